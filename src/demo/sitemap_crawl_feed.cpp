#include "demo/sitemap_crawl_feed.h"

namespace pm {

void append_crawl_line(SitemapCrawlFeed& feed, SitemapCrawlLine line) {
    std::lock_guard guard(feed.lock);
    feed.lines.push_back(std::move(line));
}

SitemapCrawlFeed& sitemap_crawl_feed() {
    static SitemapCrawlFeed* const feed = new SitemapCrawlFeed();
    return *feed;
}

}  // namespace pm
