// The crawl feed read by the sitemap console: only the lines it has not
// shown yet, in their order, while a job keeps appending from its thread.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "demo/sitemap_crawl_feed.h"

namespace pm::test {
namespace {

SitemapCrawlLine line(int k) { return {"site.example/page-" + std::to_string(k), k, "14:05:0" + std::to_string(k % 10)}; }

TEST(SitemapCrawlFeed, ReadsWhatTheConsoleHasNotShown) {
    SitemapCrawlFeed feed;
    for (int k = 0; k < 4; ++k) append_crawl_line(feed, line(k));
    const struct {
        std::size_t seen;
        std::vector<int> want;
    } cases[] = {
        {0, {0, 1, 2, 3}},
        {1, {1, 2, 3}},
        {4, {}},
        {9, {0, 1, 2, 3}},  // the feed was emptied and refilled since
    };
    for (const auto& c : cases) {
        std::vector<SitemapCrawlLine> want;
        for (int k : c.want) want.push_back(line(k));
        EXPECT_EQ(crawl_lines_since(feed, c.seen), want) << c.seen;
    }
    clear_crawl_feed(feed);
    EXPECT_TRUE(crawl_lines_since(feed, 0).empty());
}

TEST(SitemapCrawlFeed, AReaderMeetsWholeLinesInOrderWhileAJobAppends) {
    SitemapCrawlFeed feed;
    constexpr int COUNT = 2000;
    std::thread writer([&] {
        for (int k = 0; k < COUNT; ++k) append_crawl_line(feed, line(k));
    });
    std::vector<SitemapCrawlLine> shown;
    while (shown.size() < COUNT) {
        std::vector<SitemapCrawlLine> more = crawl_lines_since(feed, shown.size());
        shown.insert(shown.end(), more.begin(), more.end());
    }
    writer.join();
    for (int k = 0; k < COUNT; ++k) ASSERT_EQ(shown[k], line(k)) << k;
}

}  // namespace
}  // namespace pm::test
