#include "tools/sitemap_tool.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/fileio.h"
#include "test_support.h"

namespace pm {
namespace {

TEST(SitemapFolder, ResultFolderHoldsTheSavedFile) {
    struct Case {
        const char* saved;
        const char* folder;
    } cases[] = {
        {"/home/lea/Sitemaps/boulangerie.fr/sitemap.xml", "/home/lea/Sitemaps/boulangerie.fr"},
        {"/home/lea//sitemap.xml", "/home/lea"},
        {"/sitemap.xml", "/"},
        {"//sitemap.xml", "/"},
        {"/home/lea/Sitemaps/", "/home/lea"},  // a trailing "/" names the folder itself
        {"/", "/root/Sitemaps"},               // the root has no parent folder
        {"//", "/root/Sitemaps"},
        {"Sitemaps/a.fr/sitemap.xml", "/root/Sitemaps"},  // relative: the sitemaps folder
        {"", "/root/Sitemaps"},
    };
    for (const Case& c : cases) EXPECT_EQ(sitemap_result_folder(c.saved, "/root/Sitemaps"), c.folder) << c.saved;
}

TEST(SitemapFolder, NamedAfterTheHost) {
    struct Case {
        const char* address;
        const char* folder;
    } cases[] = {
        {"https://www.www.boulangerie.fr/menu/pain", "boulangerie.fr"},
        {"https://http://boulangerie.fr", "boulangerie.fr"},
        {"https://boulangerie.fr:8080/", "boulangerie.fr-8080"},
        {"https://café-crème.fr", "caf--cr-me.fr"},
        {"", "site"},
        {"https://", "site"},
        {"https://../etc", "site"},
        {"https://./", "site"},
        {"...", "..."},
        {"https://..", "site"},
        {"https://a b\\c", "a-b-c"},
    };
    for (const Case& c : cases) EXPECT_EQ(sitemap_folder_name(c.address), c.folder) << c.address;
}

TEST(SitemapFile, SavedInItsSiteFolderAndReplacedByTheNextGeneration) {
    test::TempDir dir;
    const std::string root = dir.file("Pivomark/Sitemaps");
    const SaveResult first = save_sitemap_file(root, "https://www.boulangerie.fr/", "<urlset>1</urlset>");
    ASSERT_TRUE(first.ok()) << first.error;
    EXPECT_EQ(first.path, root + "/boulangerie.fr/sitemap.xml");
    const SaveResult second = save_sitemap_file(root, "https://boulangerie.fr/x", "<urlset>2</urlset>");
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.path, first.path);
    EXPECT_EQ(read_file(first.path), "<urlset>2</urlset>");
}

TEST(SitemapFile, AnAddressOfDotsStaysInTheSitemapsFolder) {
    test::TempDir dir;
    const std::string root = dir.file("Sitemaps");
    const SaveResult saved = save_sitemap_file(root, "https://..", "<urlset/>");
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.path, root + "/site/sitemap.xml");
    struct stat st {};
    EXPECT_NE(stat(dir.file("sitemap.xml").c_str(), &st), 0);
}

TEST(SitemapFile, AFolderThatCannotBeMadeGivesTheErrorText) {
    test::TempDir dir;
    const std::string blocker = dir.write("Sitemaps", "a file where the folder should be");
    const SaveResult saved = save_sitemap_file(blocker, "https://boulangerie.fr", "<urlset/>");
    EXPECT_FALSE(saved.ok());
    EXPECT_TRUE(saved.path.empty());
}

TEST(SitemapThumb, BlankOrNamelessPicturesFallBack) {
    EXPECT_FALSE(usable_sitemap_thumb("   "));
    EXPECT_FALSE(usable_sitemap_thumb(""));
    EXPECT_FALSE(usable_sitemap_thumb("https://cdn.exemple.fr/shots/.png"));
    EXPECT_TRUE(usable_sitemap_thumb("https://cdn.exemple.fr/shots/42.png"));
    EXPECT_TRUE(usable_sitemap_thumb("https://cdn.exemple.fr/shots/42.jpg"));
}

TEST(SitemapConsole, PagesShortenedListedOnceNewestThousandKept) {
    SitemapConsole console;
    console.add_pages({"https://www.boulangerie.fr/pain", " boulangerie.fr/pain ", "http://boulangerie.fr/&amp;x"}, 12,
                      "10:00:00");
    const std::vector<SitemapConsoleEntry> expected = {{"boulangerie.fr/pain", 12, "10:00:00"},
                                                       {"boulangerie.fr/&x", 12, "10:00:00"}};
    EXPECT_EQ(console.entries(), expected);

    console.add_pages({"https://https://www.www.boulangerie.fr/&amp;lt;b&amp;gt;"}, 12, "10:00:00");
    EXPECT_EQ(console.entries().back().page, "boulangerie.fr/<b>");

    console.add_pages({"https://" + std::string(80, 'p')}, 13, "10:00:01");
    EXPECT_EQ(console.entries().back().page, std::string(70, 'p'));  // cut, no "..."

    std::vector<std::string> many;
    for (int i = 0; i < 1100; ++i) many.push_back("a.fr/" + std::to_string(i));
    console.add_pages(many, 50, "10:00:02");
    const auto entries = console.entries();
    ASSERT_EQ(entries.size(), 1000u);
    EXPECT_EQ(entries.back().page, "a.fr/1099");
    console.clear();
    EXPECT_TRUE(console.entries().empty());
}

TEST(SitemapConsole, RowsRebuiltOnlyWhenTheirCountChanged) {
    EXPECT_FALSE(console_rows_stale(3, 3));
    EXPECT_TRUE(console_rows_stale(3, 4));
    EXPECT_TRUE(console_rows_stale(0, 0));
    EXPECT_TRUE(console_rows_stale(5, 0));
}

}  // namespace
}  // namespace pm
