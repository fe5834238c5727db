#include "sites/site_list.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace pm {
namespace {

SiteItem site(std::int32_t id, std::string title, std::string status = "manuel", std::string updated_at = "",
              std::string updated_label = "") {
    SiteItem s;
    s.id = id;
    s.title = std::move(title);
    s.url = "https://site" + std::to_string(id) + ".fr";
    s.status = std::move(status);
    s.updated_at = std::move(updated_at);
    s.updated_label = std::move(updated_label);
    return s;
}

std::vector<std::int32_t> ids(const std::vector<SiteItem>& sites) {
    std::vector<std::int32_t> out;
    for (const SiteItem& s : sites) out.push_back(s.id);
    return out;
}

class SiteListTest : public ::testing::Test {
protected:
    test::ScopedEnv tz{"TZ", std::string("Europe/Paris")};
    // 2024-03-20 12:00:00 UTC
    static constexpr Instant NOW = 1710936000;
};

TEST_F(SiteListTest, SitesPageTabAndAccentFoldedSearch) {
    std::vector<SiteItem> cached = {site(1, "Boulangerie Été", "auto"), site(2, "Garage", "manuel"),
                                    site(3, "Menuiserie", "auto")};
    cached[1].description = "Réparation rapide";
    struct Case {
        const char* search;
        const char* tab;
        std::vector<std::int32_t> shown;
    } cases[] = {
        {"", "all", {1, 2, 3}},
        {"", "", {1, 2, 3}},
        {"", "auto", {1, 3}},
        {"", "Auto", {}},  // byte for byte
        {"  ete ", "all", {1}},
        {"REPARATION", "", {2}},
        {"site3.fr", "", {3}},  // the address
        {"e", "", {1, 2, 3}},
        {"garage", "auto", {}},
    };
    for (const Case& c : cases) {
        SiteListInputs in{"sites", c.search, c.tab, "", ""};
        EXPECT_EQ(ids(visible_sites_for(cached, in, NOW)), c.shown) << c.search << " / " << c.tab;
    }
}

TEST_F(SiteListTest, UpdatePageIgnoresTheSitesTabAndFiltersByAutomaticUpdate) {
    const std::vector<SiteItem> cached = {site(1, "A", "auto"), site(2, "B", "manuel"), site(3, "C", "auto")};
    struct Case {
        const char* filter;
        std::vector<std::int32_t> shown;
    } cases[] = {{"active", {1, 3}}, {"inactive", {2}}, {"", {1, 2, 3}}, {"autre", {1, 2, 3}}};
    for (const Case& c : cases) {
        SiteListInputs in{"update", "ignored search", "manuel", "", c.filter};
        EXPECT_EQ(ids(visible_sites_for(cached, in, NOW)), c.shown) << c.filter;
    }
}

TEST_F(SiteListTest, UpdatePageOrderOverdueFirstOldestFirstUndatedLast) {
    const std::vector<SiteItem> cached = {
        site(1, "undated", "auto", "null", "pas de date"),
        site(2, "3 days ago", "auto", "2024-03-17T12:00:00Z"),
        site(3, "10 days ago", "auto", "2024-03-10T12:00:00Z"),
        site(4, "30 days ago", "auto", "2024-02-19T12:00:00+01:00"),
        site(5, "zero date, label", "auto", "0000-00-00 00:00:00", "01/03/2024 à 10:00"),
        site(6, "NULL, label date with extra text", "auto", "NULL", "18/03/2024 (lundi)"),
        site(7, "undated too", "auto", "", ""),
    };
    SiteListInputs in{"update", "", "", "", ""};
    EXPECT_EQ(ids(visible_sites_for(cached, in, NOW)), (std::vector<std::int32_t>{4, 5, 3, 2, 6, 1, 7}));
}

TEST_F(SiteListTest, SiteHostTable) {
    struct Case {
        const char* address;
        const char* host;
    } cases[] = {
        {"https://www.Boulangerie.fr/pain?x=1", "boulangerie.fr"},
        {"  WWW.BOULANGERIE.FR  ", "boulangerie.fr"},
        {"boulangerie.fr:8080", "boulangerie.fr"},
        {"http://boulangerie.fr#top", "boulangerie.fr"},
        {"www", "www"},
        {"https://", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(site_host(c.address), c.host) << c.address;
}

TEST_F(SiteListTest, NextUpdateSevenDaysAfterTheLastOne) {
    // 2024-03-04 12:00 UTC
    constexpr Instant MARCH_4 = 1709553600;
    struct Case {
        const char* updated_at;
        Instant now;
        const char* label;
        bool now_possible;
    } cases[] = {
        {"2024-03-01T10:00:00+01:00", MARCH_4, "08/03/2024", false},
        {"2024-02-26T12:00:00Z", MARCH_4, "Aujourd'hui", true},  // exactly 7 days
        {"2024-02-26T12:00:01Z", MARCH_4, "04/03/2024", false},
        {"", MARCH_4, "Aujourd'hui", true},
        {"pas une date", MARCH_4, "Aujourd'hui", true},
        {"2024-03-10T08:00:00Z", MARCH_4, "17/03/2024", false},  // in the future
        {" 2024-03-01t10:00:00.250+01:00 ", MARCH_4, "08/03/2024", false},
        {"2024-03-01 10:00:00+01:00", MARCH_4, "08/03/2024", false},
        // Only a date-time with its offset is read; the update page's other
        // forms count as never updated.
        {"2024-03-03 10:00:00", MARCH_4, "Aujourd'hui", true},
        {"03/03/2024 10:00", MARCH_4, "Aujourd'hui", true},
        {"2024-03-03", MARCH_4, "Aujourd'hui", true},
    };
    for (const Case& c : cases) {
        const NextUpdate next = next_update(c.updated_at, c.now);
        EXPECT_EQ(next.label, c.label) << c.updated_at;
        EXPECT_EQ(next.can_update_now, c.now_possible) << c.updated_at;
    }
}

}  // namespace
}  // namespace pm
