// The crawl lines of a running sitemap generation, as the sitemap screen's
// console shows them: appended by the job (the discovery mode's simulated
// crawl among them) and read by the screen's progress logic. One list for
// the process, behind its own lock; writers hold it only to append.
#pragma once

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

// The process's feed: created on first use and never destroyed, so a late
// worker never meets a dead object.
SitemapCrawlFeed& sitemap_crawl_feed();

}  // namespace pm
