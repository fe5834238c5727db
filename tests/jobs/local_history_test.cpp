#include "jobs/local_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "app/fileio.h"
#include "test_support.h"

namespace pm {
namespace {

Entry entry(std::string ts, std::string kind, std::string site, std::string account = "ana@exemple.fr",
            bool pending = true) {
    return Entry{std::move(ts), std::move(kind), std::move(site), "ok", "3 étapes réalisées.", std::move(account),
                 pending};
}

TEST(LocalHistoryFile, WrittenIndentedWithKeysInOrderAndReadBack) {
    const std::vector<Entry> entries = {entry("2026-03-01 10:00", "ping", "boulangerie.fr")};
    EXPECT_EQ(write_local_history(entries),
              "[\n  {\n    \"ts\": \"2026-03-01 10:00\",\n    \"kind\": \"ping\",\n    \"site\": \"boulangerie.fr\",\n"
              "    \"result\": \"ok\",\n    \"detail\": \"3 étapes réalisées.\",\n"
              "    \"account\": \"ana@exemple.fr\",\n    \"pending\": true\n  }\n]");
    EXPECT_EQ(write_local_history({}), "[]");

    test::TempDir dir;
    const std::string path = dir.file("Pivomark/historique.json");
    save_local_history(entries, path);
    EXPECT_EQ(read_local_history(path), entries);
}

TEST(LocalHistoryFile, DamagedFilesKeepTheEntriesThatRead) {
    struct Case {
        const char* text;
        std::vector<const char*> times;  // of the entries kept
        bool damaged;
    } cases[] = {
        {"{\"ts\": \"x\"}", {}, true},                                  // one object, no array
        {"[1]", {}, true},                                              // a number in the array
        {"[] []", {}, true},                                            // text after the array
        {"[{\"ts\": \"a\", \"pending\": \"false\"}, {\"ts\": \"b\"}]", {"b"}, true},  // pending as a string
        {"[{\"ts\": \"a\"}, {\"kind\": 3}, 2, {\"ts\": \"c\"}]", {"a", "c"}, true},   // one bad entry, one number
        {"[\"\xff\"]", {}, true},                                        // not UTF-8
        {"[{\"ts\": \"a\"", {}, true},                                    // cut short
        {"  [ {\"ts\": \"a\", \"autre\": [1, {}]} ]  \n", {"a"}, false},  // white space around, unknown keys
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LocalHistoryFile read = read_local_history_text(c.text);
        std::vector<std::string> times;
        for (const Entry& e : read.entries) times.push_back(e.ts);
        EXPECT_EQ(times, std::vector<std::string>(c.times.begin(), c.times.end()));
        EXPECT_EQ(read.damaged, c.damaged);
    }
    test::TempDir dir;
    EXPECT_TRUE(read_local_history(dir.file("absent.json")).empty());
    EXPECT_TRUE(read_local_history(std::nullopt).empty());
}

// Nesting past the depth budget makes the text no history file (it is set
// aside by the next save), and is read in little time and memory; nesting
// within it costs only its entry.
TEST(LocalHistoryFile, NestingPastTheDepthBudgetIsNoHistoryFile) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const LocalHistoryFile deep = read_local_history_text("[{\"ts\": \"a\"}, " + nested(200) + "]");
    EXPECT_TRUE(deep.entries.empty());
    EXPECT_TRUE(deep.damaged);
    const LocalHistoryFile within = read_local_history_text("[{\"ts\": \"a\"}, " + nested(100) + ", {\"ts\": \"b\"}]");
    ASSERT_EQ(within.entries.size(), 2u);
    EXPECT_EQ(within.entries[1].ts, "b");
    EXPECT_TRUE(within.damaged);
    const LocalHistoryFile all = read_local_history_text(std::string(MAX_HISTORY_FILE_BYTES, '['));
    EXPECT_TRUE(all.entries.empty());
    EXPECT_TRUE(all.damaged);
}

// Whatever stands where the file should be, the read answers at once with
// no entries, the thing set aside; the next save writes a good file.
TEST(LocalHistoryFile, WhatIsNotAHistoryFileIsSetAsideUnread) {
    const std::string valid = write_local_history({entry("2026-03-01 10:00", "ping", "a.fr")});
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"a FIFO without a writer", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }},
        {"valid entries past the cap",
         [&](const std::string& p) {
             std::string big = valid;
             big.insert(1, std::string(MAX_HISTORY_FILE_BYTES, ' '));
             ASSERT_FALSE(write_file_atomic(p, big));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string path = dir.file("historique.json");
        c.make(path);
        EXPECT_TRUE(read_local_history(path).empty());
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
        update_local_history([](std::vector<Entry>& entries) {
            append_finished_entry(entries, entry("2026-03-02 10:00", "new", "b.fr"));
            return true;
        }, path);
        EXPECT_EQ(read_local_history(path).size(), 1u);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2);
    }
    // Exactly at the cap, the file reads.
    test::TempDir dir;
    std::string full = valid;
    full.insert(1, std::string(MAX_HISTORY_FILE_BYTES - valid.size(), ' '));
    EXPECT_EQ(read_local_history(dir.write("historique.json", full)).size(), 1u);
}

TEST(LocalHistoryFile, ADamagedFileIsSetAsideBeforeTheFirstSave) {
    // Five entries of two accounts, one of them with a volume where a text
    // belongs: the job that ends next keeps the four that read, and the
    // file as it was stays beside it.
    const std::string damaged =
        "[{\"ts\": \"2026-03-01 10:00\", \"account\": \"ana@exemple.fr\"},"
        " {\"ts\": \"2026-03-01 11:00\", \"account\": \"bob@exemple.fr\", \"pending\": false},"
        " {\"ts\": \"2026-03-01 12:00\", \"account\": \"ana@exemple.fr\", \"detail\": 7},"
        " {\"ts\": \"2026-03-01 13:00\", \"account\": \"bob@exemple.fr\"},"
        " {\"ts\": \"2026-03-01 14:00\", \"account\": \"ana@exemple.fr\"}]";
    test::TempDir dir;
    const std::string path = dir.write("historique.json", damaged);
    std::vector<Entry> entries = read_local_history(path);
    ASSERT_EQ(entries.size(), 4u);
    append_finished_entry(entries, entry("2026-03-01 15:00", "ping", "a.fr"));
    save_local_history(entries, path);
    EXPECT_EQ(read_local_history(path), entries);

    std::vector<std::string> aside;
    for (const auto& f : std::filesystem::directory_iterator(dir.path()))
        if (f.path().filename().string().starts_with("historique.json.illisible-")) aside.push_back(f.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(read_file(aside[0]), damaged);

    // A whole file is replaced as before, nothing more set aside.
    save_local_history({entry("2026-03-02 10:00", "new", "b.fr")}, path);
    EXPECT_EQ(read_local_history(path).size(), 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2);
}

TEST(LocalHistoryFile, MissingKeysReadAsEmptyTextsAndPending) {
    test::TempDir dir;
    const auto read = read_local_history(dir.write("h.json", "[{\"ts\": \"2026-03-01 10:00\"}]"));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], (Entry{"2026-03-01 10:00", "", "", "", "", "", true}));
}

TEST(LocalHistoryFile, SaveKeepsTheNewest2000AndReplacesTheFileWhole) {
    std::vector<Entry> many;
    for (int i = 0; i < 2001; ++i) many.push_back(entry(std::to_string(i), "ping", "s"));
    test::TempDir dir;
    const std::string path = dir.file("historique.json");
    save_local_history(many, path);
    const auto read = read_local_history(path);
    ASSERT_EQ(read.size(), 2000u);
    EXPECT_EQ(read.front().ts, "1");
    EXPECT_EQ(read.back().ts, "2000");

    save_local_history({entry("seul", "new", "s")}, path);
    EXPECT_EQ(read_local_history(path).size(), 1u);
}

TEST(LocalHistoryFile, PathIsInThePivomarkFolderOfTheDataDirectory) {
    test::TempDir dir;
    test::ScopedEnv data("XDG_DATA_HOME", dir.path());
    EXPECT_EQ(local_history_path(), dir.path() + "/Pivomark/historique.json");
}

TEST(LocalHistoryFile, JobEndKeepsTheNewest500) {
    std::vector<Entry> entries;
    for (int i = 0; i < 500; ++i) entries.push_back(entry(std::to_string(i), "ping", "s"));
    append_finished_entry(entries, entry("new", "ping", "s"));
    ASSERT_EQ(entries.size(), 500u);
    EXPECT_EQ(entries.front().ts, "1");
    EXPECT_EQ(entries.back().ts, "new");
}

TEST(LocalHistoryAccount, EntriesOfTheTrimmedLowerCasedAccountNewestFirst) {
    const std::vector<Entry> entries = {entry("2026-03-01 10:00", "ping", "a"),
                                        entry("2026-03-02 10:00", "ping", "b", "autre@exemple.fr"),
                                        entry("2026-03-03 10:00", "ping", "c"),
                                        entry("2026-03-01 10:00", "new", "d")};
    const auto mine = history_for_account(entries, "  Ana@Exemple.FR ");
    ASSERT_EQ(mine.size(), 3u);
    EXPECT_EQ(mine[0].site, "c");
    EXPECT_EQ(mine[1].site, "a");  // same time: file order kept
    EXPECT_EQ(mine[2].site, "d");
}

TEST(LocalHistorySiteKey, Table) {
    struct Case {
        const char* site;
        const char* key;
    } cases[] = {
        {"HTTPS://www.Boulangerie.fr/ (+2)", "boulangerie.fr"},
        {"  https://www.www.boulangerie.fr///", "boulangerie.fr"},
        {"http://boulangerie.fr/menu", "boulangerie.fr/menu"},
        {"boulangerie.fr", "boulangerie.fr"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(history_site_key(c.site), c.key) << c.site;
}

TEST(LocalHistoryMatching, PendingEntryMatchedWithinTenMinutesIsHiddenAndCleared) {
    struct Case {
        const char* service_ts;
        const char* service_kind;
        bool same;
    } cases[] = {
        {"2026-03-01 10:09", "ping", true},
        {"2026-03-01 09:50", "ping", true},
        {"2026-03-01 10:11", "ping", false},
        {"2026-03-01 10:09", "sitemap", false},
        {"2026-03-02 00:05", "ping", false},
        {"pas une date", "ping", false},
    };
    for (const Case& c : cases) {
        std::vector<Entry> entries = {entry("2026-03-01 10:00", "ping", "www.boulangerie.fr/")};
        const std::vector<HistoryItem> service = {{c.service_ts, c.service_kind, "https://boulangerie.fr", "ok", ""}};
        // Hidden and merged away by the same test: an entry is never both
        // hidden and left pending for ever.
        EXPECT_EQ(unlisted_pending_entries(entries, "ana@exemple.fr", service).empty(), c.same) << c.service_ts;
        const std::vector<Entry> merged = merge_service_history(entries, "ana@exemple.fr", service);
        EXPECT_EQ(merged.size(), c.same ? 1u : 2u) << c.service_ts;
        EXPECT_EQ(std::count_if(merged.begin(), merged.end(), [](const Entry& e) { return e.pending; }),
                  c.same ? 0 : 1)
            << c.service_ts;
    }
}

TEST(LocalHistoryMatching, TimesThatDoNotReadCompareAsText) {
    const Entry local = entry("hier", "ping", "a.fr");
    EXPECT_TRUE(same_job(local, {"hier", "ping", "a.fr", "ok", ""}));
    EXPECT_FALSE(same_job(local, {"avant-hier", "ping", "a.fr", "ok", ""}));
}

TEST(LocalHistoryMerge, ServiceListReplacesTheAccountsPartAndKeepsUnlistedPendingEntries) {
    const std::vector<Entry> entries = {entry("2026-03-01 10:00", "ping", "a.fr", "autre@exemple.fr"),
                                        entry("2026-02-01 10:00", "ping", "vieux.fr", "ana@exemple.fr", false),
                                        entry("2026-03-01 10:00", "ping", "a.fr"),
                                        entry("2026-03-03 08:00", "sitemap", "b.fr")};
    const std::vector<HistoryItem> service = {{"2026-03-01 10:04", "ping", "https://www.a.fr/", "ok", "détail"},
                                              {"2026-03-02 09:00", "new", "c.fr", "erreur", ""}};
    const std::vector<Entry> merged = merge_service_history(entries, " ANA@exemple.fr", service);
    const std::vector<Entry> expected = {
        entry("2026-03-01 10:00", "ping", "a.fr", "autre@exemple.fr"),
        {"2026-03-01 10:04", "ping", "https://www.a.fr/", "ok", "détail", "ana@exemple.fr", false},
        {"2026-03-02 09:00", "new", "c.fr", "erreur", "", "ana@exemple.fr", false},
        entry("2026-03-03 08:00", "sitemap", "b.fr"),
    };
    // The old job the service no longer lists is gone; the pending job it
    // lists is its copy; the one it does not list yet stays pending.
    EXPECT_EQ(merged, expected);
}

// An item of the service without a time, a kind and a site (another
// format, or nothing) is left out, never stored as an empty entry.
TEST(LocalHistoryMerge, JobsWithoutTheirNamingTextsAreLeftOut) {
    const std::vector<HistoryItem> service = {{"", "", "", "ok", "détail"},
                                              {"2026-03-02 09:00", "new", "c.fr", "erreur", ""},
                                              {},
                                              {"", "ping", "", "", ""},
                                              {"", "", "d.fr", "", ""},
                                              {"2026-03-03 09:00", "", "", "", ""}};
    std::vector<std::string> kept;
    for (const Entry& e : merge_service_history({}, "ana@exemple.fr", service)) kept.push_back(e.ts + "|" + e.kind + "|" + e.site);
    EXPECT_EQ(kept, (std::vector<std::string>{"|ping|", "||d.fr", "2026-03-02 09:00|new|c.fr", "2026-03-03 09:00||"}));
}

TEST(LocalHistoryMerge, KeepsTheNewestJobsOfTheAccount) {
    std::vector<HistoryItem> service;
    for (int i = 0; i < 600; ++i) {
        char ts[32];
        std::snprintf(ts, sizeof ts, "2026-03-01 %02d:%02d", i / 60, i % 60);
        service.push_back({ts, "ping", "a.fr", "ok", ""});
    }
    const std::vector<Entry> merged =
        merge_service_history({entry("2020-01-01 00:00", "ping", "x.fr", "autre@exemple.fr")}, "ana@exemple.fr", service);
    ASSERT_EQ(merged.size(), 1 + MAX_SYNCED_HISTORY);
    EXPECT_EQ(merged[0].account, "autre@exemple.fr");
    EXPECT_EQ(merged[1].ts, "2026-03-01 01:40");  // the 101st job: the 100 oldest dropped
    EXPECT_EQ(merged.back().ts, "2026-03-01 09:59");
}

TEST(LocalHistoryMerge, AMergedListMergesToItself) {
    // Pending entries and jobs of the same minute keep their order.
    const std::vector<Entry> entries = {entry("2026-03-01 10:00", "ping", "a.fr"),
                                        entry("2026-03-01 10:00", "sitemap", "b.fr"),
                                        entry("2026-03-01 10:00", "new", "c.fr"),
                                        entry("2026-03-01 09:00", "ping", "d.fr", "autre@exemple.fr")};
    const std::vector<HistoryItem> service = {{"2026-03-01 09:30", "update", "e.fr", "ok", ""},
                                              {"2026-03-01 09:30", "update", "f.fr", "ok", ""},
                                              {"2026-03-01 10:00", "update", "g.fr", "ok", ""}};
    const std::vector<Entry> once = merge_service_history(entries, "ana@exemple.fr", service);
    EXPECT_EQ(merge_service_history(once, "ana@exemple.fr", service), once);
    std::vector<std::string> sites;
    for (const Entry& e : once) sites.push_back(e.site);
    EXPECT_EQ(sites, (std::vector<std::string>{"d.fr", "e.fr", "f.fr", "g.fr", "a.fr", "b.fr", "c.fr"}));
}

TEST(LocalHistoryMerge, ManyJobsAndPendingEntriesTakeLittleTime) {
    // 50,000 jobs of the service against 2,000 pending entries, half of them
    // listed: every entry compared with every job takes seconds.
    std::vector<HistoryItem> service;
    for (int i = 0; i < 50'000; ++i) {
        char ts[32];
        std::snprintf(ts, sizeof ts, "2026-%02d-%02d %02d:%02d", 1 + i / 4000 % 12, 1 + i / 150 % 28, i / 60 % 24, i % 60);
        service.push_back({ts, "ping", "site" + std::to_string(i % 1000) + ".fr", "ok", ""});
    }
    std::vector<Entry> entries;
    for (int i = 0; i < 2000; ++i) {
        const HistoryItem& job = service[static_cast<std::size_t>(i * 25)];
        entries.push_back(entry(job.ts, "ping", i % 2 ? job.site : "inconnu" + std::to_string(i) + ".fr"));
    }
    const std::vector<Entry> unlisted = unlisted_pending_entries(entries, "ana@exemple.fr", service);
    EXPECT_EQ(unlisted.size(), 1000u);
    for (const Entry& e : unlisted) EXPECT_TRUE(e.site.starts_with("inconnu")) << e.site;
    EXPECT_EQ(merge_service_history(entries, "ana@exemple.fr", service).size(), MAX_SYNCED_HISTORY);
}

}  // namespace
}  // namespace pm
