// The crawl lines of a running sitemap generation, which the sitemap screen's
// console shows: appended by the discovery mode's simulated crawl and by the
// follow-up of the service's sitemap steps (the discovery tool step reports
// them too, as the service would). One list for the process, behind its own
// lock; writers hold it only to append.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace pm {

struct SitemapCrawlLine {
    std::string page;          // the page crawled, without scheme and "www."
    std::int32_t percent = 0;  // 0 to 100
    std::string time;          // local time of day, "14:05:09"
    bool operator==(const SitemapCrawlLine&) const = default;
};

struct SitemapCrawlFeed {
    std::mutex lock;
    std::vector<SitemapCrawlLine> lines;  // oldest first
};

// Appends one line under the feed's lock.
void append_crawl_line(SitemapCrawlFeed& feed, SitemapCrawlLine line);

// The lines after the first `seen` ones, oldest first, copied under the
// feed's lock: the console asks with the number of lines it shows and adds
// what comes back. A `seen` beyond the feed (the feed was emptied for a new
// generation) gives every line.
std::vector<SitemapCrawlLine> crawl_lines_since(SitemapCrawlFeed& feed, std::size_t seen);

// Empties the feed before a new generation starts.
void clear_crawl_feed(SitemapCrawlFeed& feed);

// The process's feed: created on first use and never destroyed, so a late
// worker never meets a dead object.
SitemapCrawlFeed& sitemap_crawl_feed();

}  // namespace pm
