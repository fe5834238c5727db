#include "demo/sitemap_crawl_feed.h"

namespace pm {

void append_crawl_line(SitemapCrawlFeed& feed, SitemapCrawlLine line) {
    std::lock_guard guard(feed.lock);
    feed.lines.push_back(std::move(line));
}

std::vector<SitemapCrawlLine> crawl_lines_since(SitemapCrawlFeed& feed, std::size_t seen) {
    std::lock_guard guard(feed.lock);
    if (seen > feed.lines.size()) seen = 0;
    return {feed.lines.begin() + static_cast<std::ptrdiff_t>(seen), feed.lines.end()};
}

void clear_crawl_feed(SitemapCrawlFeed& feed) {
    std::lock_guard guard(feed.lock);
    feed.lines.clear();
}

SitemapCrawlFeed& sitemap_crawl_feed() {
    static SitemapCrawlFeed* const feed = new SitemapCrawlFeed();
    return *feed;
}

}  // namespace pm
