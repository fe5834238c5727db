// The back/forward history: recording what is shown, stepping, the restore
// window, the bound of 60 entries, keys, titles and saved values.
#include <gtest/gtest.h>

#include "nav/nav_history.h"
#include "test_support.h"

using namespace pm;
using Clock = NavHistory::Clock;
using namespace std::chrono_literals;

namespace {

NavShown shown(std::string key, std::string page, NavState state = {}, float scroll = 0) {
    return {std::move(key), std::move(page), std::move(state), scroll};
}
NavShown page(const std::string& id, float scroll = 0) { return shown(id, id, {}, scroll); }

class NavHistoryTest : public ::testing::Test {
protected:
    NavRecordOutcome record(const NavShown& s) { return nav_record(h, s, now); }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const NavEntry& e : h.entries) out.push_back(e.key);
        return out;
    }
    test::ScopedLang french{"fr"};
    NavHistory h;
    Clock::time_point now = Clock::time_point{} + 1h;
};

}  // namespace

TEST_F(NavHistoryTest, FirstPassRecordsOneEntryAndControlsStayOff) {
    auto out = record(page("dashboard", 12.5f));
    EXPECT_TRUE(out.changed);
    ASSERT_EQ(h.entries.size(), 1u);
    EXPECT_EQ(h.entries[0], (NavEntry{"dashboard", "dashboard", {}, 12.5f}));
    NavControls c = nav_controls(h);
    EXPECT_FALSE(c.back);
    EXPECT_FALSE(c.forward);
}

TEST_F(NavHistoryTest, SamePlaceRefreshesTheEntryWithoutAddingOne) {
    record(page("sites"));
    auto out = record(shown("sites", "sites", {{"sites-search", "boul"}}, 40));
    EXPECT_FALSE(out.changed);
    ASSERT_EQ(h.entries.size(), 1u);
    EXPECT_EQ(nav_state_text(h.entries[0].state, "sites-search"), "boul");
    EXPECT_EQ(h.entries[0].scroll, 40);
}

TEST_F(NavHistoryTest, BackThenAnotherPageDropsTheForwardEntries) {
    record(page("dashboard"));
    record(page("sites"));
    record(page("ping"));
    ASSERT_TRUE(nav_begin_step(h, -1, now));
    now += 1s;
    record(page("sites"));  // the marker's window is over: cleared
    record(page("history"));
    EXPECT_EQ(keys(), (std::vector<std::string>{"dashboard", "sites", "history"}));
    EXPECT_EQ(h.cursor, 2u);
    EXPECT_FALSE(nav_controls(h).forward);
}

TEST_F(NavHistoryTest, StepsBeyondEitherEndDoNothing) {
    record(page("dashboard"));
    record(page("sites"));
    ASSERT_TRUE(nav_begin_step(h, -1, now));
    EXPECT_FALSE(nav_begin_step(h, -1, now));
    EXPECT_EQ(h.cursor, 0u);
    EXPECT_EQ(h.entries.size(), 2u);
    ASSERT_TRUE(nav_begin_step(h, 1, now));
    EXPECT_FALSE(nav_begin_step(h, 1, now));
    EXPECT_EQ(h.cursor, 1u);
}

TEST_F(NavHistoryTest, ControlsNameTheEntriesAroundTheCursor) {
    record(page("dashboard"));
    record(page("sites"));
    NavControls c = nav_controls(h);
    ASSERT_TRUE(c.back);
    EXPECT_EQ(nav_entry_title(*c.back_entry), "Tableau de Bord");
    nav_begin_step(h, -1, now);
    c = nav_controls(h);
    EXPECT_FALSE(c.back);
    ASSERT_TRUE(c.forward);
    EXPECT_EQ(nav_entry_title(*c.forward_entry), "Vos Sites");
}

TEST_F(NavHistoryTest, NewSubPageOfTheSamePageStartsAtTheTop) {
    record(page("emails", 300));
    auto out = record(shown("emails/42", "emails", {{"ml-open-id", "42"}, {"ml-open-sujet", "Votre facture"}}, 300));
    EXPECT_TRUE(out.changed);
    ASSERT_TRUE(out.set_scroll);
    EXPECT_EQ(*out.set_scroll, 0);
    EXPECT_EQ(h.entries.back().scroll, 0);
    EXPECT_EQ(nav_entry_title(h.entries.back()), "Mes E-mails › Votre facture");
    // Another page is not reset to the top.
    EXPECT_FALSE(record(page("sites", 50)).set_scroll);
}

TEST_F(NavHistoryTest, KeepsTheNewestSixtyEntries) {
    for (int id = 1; id <= 61; ++id) record(shown("emails/" + std::to_string(id), "emails"));
    ASSERT_EQ(h.entries.size(), NAV_MAX_ENTRIES);
    EXPECT_EQ(h.entries.front().key, "emails/2");
    EXPECT_EQ(h.cursor, NAV_MAX_ENTRIES - 1);
}

TEST_F(NavHistoryTest, RestoreWindowKeepsTheRestoredScroll) {
    record(page("sites", 0));
    h.entries[0].scroll = 200;
    record(page("ping"));
    ASSERT_TRUE(nav_begin_step(h, -1, now));
    struct Case {
        std::chrono::milliseconds after;
        float scroll;
        std::optional<float> put_back;
        bool marker_left;
    };
    const Case cases[] = {
        {100ms, 200.4f, std::nullopt, false},  // within the tolerance
        {200ms, 0.0f, 200.0f, false},          // the page reloaded and moved
        {899ms, 250.0f, 200.0f, false},
        {901ms, 250.0f, std::nullopt, true},   // window over: recorded as usual
    };
    const auto step_time = now;
    for (const Case& c : cases) {
        auto out = nav_record(h, page("sites", c.scroll), step_time + c.after);
        EXPECT_EQ(out.set_scroll, c.put_back) << c.after.count();
        EXPECT_EQ(out.restore_marker_left, c.marker_left) << c.after.count();
    }
    EXPECT_EQ(h.entries[0].scroll, 250.0f);
    EXPECT_EQ(h.entries.size(), 2u);
}

TEST_F(NavHistoryTest, MarkerEndsWhenTheShownPlaceDiffers) {
    record(page("sites"));
    record(page("ping"));
    nav_begin_step(h, -1, now);
    auto out = record(page("history"));
    EXPECT_TRUE(out.restore_marker_left);
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(keys(), (std::vector<std::string>{"sites", "history"}));
}

TEST_F(NavHistoryTest, FinishingAStepAdoptsTheShownKey) {
    record(shown("update/0", "update"));
    record(page("ping"));
    nav_begin_step(h, -1, now);
    nav_finish_step(h, "sites", "sites");
    EXPECT_EQ(h.entries[0].key, "sites");
    EXPECT_EQ(h.entries[0].page, "sites");
    EXPECT_EQ(h.restore_key, "sites");
}

TEST_F(NavHistoryTest, ResetEmptiesEverything) {
    record(page("dashboard"));
    record(page("sites"));
    nav_begin_step(h, -1, now);
    nav_reset(h);
    EXPECT_TRUE(h.entries.empty());
    EXPECT_EQ(h.cursor, 0u);
    EXPECT_FALSE(h.restore_key);
    EXPECT_FALSE(nav_controls(h).back);
    EXPECT_FALSE(nav_controls(h).forward);
}

TEST(NavKeys, SubPageKeys) {
    struct Case {
        NavPlace place;
        const char* key;
    };
    const Case cases[] = {
        {{"admin", "c-17"}, "admin/c-17"},
        {{"admin", ""}, "admin"},
        {{"emails", "", 42}, "emails/42"},
        {{"emails", "", 0}, "emails"},
        {{"update", "", 0, 9, "manual"}, "update/9"},
        {{"update", "", 0, 0, "config"}, "update:config"},
        {{"sites", "c-17", 42, 9}, "sites"},
    };
    for (const Case& c : cases) EXPECT_EQ(nav_sub_page_key(c.place), c.key);
}

TEST(NavTitles, TitleOfEachKindOfEntry) {
    test::ScopedLang french{"fr"};
    struct Case {
        NavEntry entry;
        const char* title;
    };
    const Case cases[] = {
        {{"dashboard", "dashboard"}, "Tableau de Bord"},
        {{"ping", "ping"}, "PING URL"},
        {{"x", "nosuchpage"}, "Page précédente"},
        {{"update/3", "update", {{"upd-domain", "boulangerie.fr"}}}, "Mettre à jour un référencement › boulangerie.fr"},
        {{"update:config", "update", {{"upd-mode", "config"}}}, "Mises à Jour Automatiques"},
        {{"update:manual", "update", {{"upd-mode", "manual"}}}, "Mettre à jour un référencement"},
        {{"emails/5", "emails", {{"ml-open-id", "5"}, {"ml-open-sujet", ""}}}, "Mes E-mails › E-mail"},
        {{"emails", "emails", {{"ml-open-id", "0"}, {"ml-open-sujet", "Bienvenue"}}}, "Mes E-mails"},
        {{"admin/c", "admin", {{"adm-fiche", "c-17"}}}, "c-17 › Fiche client"},
        {{"admin", "admin", {{"adm-fiche", ""}}}, "Mode admin"},
    };
    for (const Case& c : cases) EXPECT_EQ(nav_entry_title(c.entry), c.title) << c.entry.key;
}

TEST(NavState, SavedValues) {
    const NavState state = {{"a", "12"},  {"b", "+7"},          {"c", "-2147483648"}, {"d", "2147483648"},
                            {"e", "-"},   {"f", "1x"},          {"g", ""},            {"h", " 3"},
                            {"i", "2147483647"}};
    struct Case {
        const char* key;
        std::int32_t value;
    };
    const Case cases[] = {{"a", 12}, {"b", 7}, {"c", INT32_MIN}, {"d", 0}, {"e", 0},
                          {"f", 0},  {"g", 0}, {"h", 0},         {"i", INT32_MAX}, {"missing", 0}};
    for (const Case& c : cases) EXPECT_EQ(nav_state_int(state, c.key), c.value) << c.key;
    EXPECT_EQ(nav_state_text(state, "b"), "+7");
    EXPECT_EQ(nav_state_text(state, "missing"), "");
}
