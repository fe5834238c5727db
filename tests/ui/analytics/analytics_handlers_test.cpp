// The statistics screen: the query its controls build, the dates typed in
// the custom range, and the replies applied to the window.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>
#include <optional>

#include "demo/demo_analytics.h"
#include "demo/demo_sites.h"
#include "files/images.h"
#include "ui/analytics/analytics_results.h"
#include "ui/session/session_results.h"
#include "ui/window/app_window.h"
#include "event_wait.h"
#include "test_support.h"
#include "text/translate.h"
#include "ui/window/ui_state.h"
#include "offline_window.h"

using namespace pm;

namespace {

using Filters = std::vector<std::pair<std::string, std::string>>;

TEST(AnalyticsQueryEdits, ThePeriodIsOneOfTheFivePresetsAndDropsTheRangesButNotThePage) {
    const std::pair<int, int> cases[] = {{1, 1}, {7, 7}, {14, 30}, {30, 30}, {90, 90}, {365, 365}, {0, 30}, {-7, 30}};
    for (const auto& [days, expected] : cases) {
        AnalyticsQuery query = default_analytics_query();
        query.page = 4;
        query.du = "2025-01-01";
        query.au = "2025-01-31";
        query.cmp_du = "2024-12-01";
        query.cmp_au = "2024-12-31";
        set_query_period(query, days);
        EXPECT_EQ(query.jours, expected) << days;
        EXPECT_EQ(query.page, 4);
        EXPECT_TRUE(query.du.empty() && query.au.empty() && query.cmp_du.empty() && query.cmp_au.empty());
    }
}

TEST(AnalyticsQueryEdits, AClickReplacesTheFilterOfItsKeyAndKeepsTheOthers) {
    AnalyticsQuery query = default_analytics_query();
    query.page = 3;
    EXPECT_TRUE(add_click_filter(query, "moteurs", "google"));
    EXPECT_EQ(query.page, 1);
    EXPECT_TRUE(add_click_filter(query, "moteurs", "qwant"));
    EXPECT_EQ(query.filters, (Filters{{"source", "google"}, {"detail", "qwant"}}));
    EXPECT_TRUE(add_click_filter(query, "origines", "social"));
    EXPECT_EQ(query.filters, (Filters{{"detail", "qwant"}, {"source", "social"}}));

    query.page = 5;
    EXPECT_FALSE(add_click_filter(query, "conversions", "achat"));
    EXPECT_FALSE(add_click_filter(query, "Pays", "FR"));  // keys are exact
    EXPECT_EQ(query.page, 5);
    EXPECT_EQ(query.filters.size(), 2u);

    remove_click_filter(query, "ville");  // no such filter: still back to page 1
    EXPECT_EQ(query.page, 1);
    remove_click_filter(query, "detail");
    EXPECT_EQ(query.filters, (Filters{{"source", "social"}}));

    add_click_filter(query, "pays", "FR");
    query.page = 4;
    clear_click_filters(query);
    EXPECT_TRUE(query.filters.empty());
    EXPECT_EQ(query.page, 1);
}

TEST(AnalyticsQueryEdits, ACustomRangeKeepsTheDaysAndThePageAndReplacesTheComparison) {
    const CheckedRange range{{2025, 1, 5}, {2025, 2, 4}};
    const struct {
        CheckedComparison comparison;
        const char* cmp_du;
        const char* cmp_au;
    } cases[] = {{CheckedRange{{2024, 12, 1}, {2024, 12, 31}}, "2024-12-01", "2024-12-31"}, {std::nullopt, "", ""}};
    for (const auto& c : cases) {
        AnalyticsQuery query = default_analytics_query();
        query.jours = 90;
        query.page = 3;
        query.cmp_du = query.cmp_au = "2020-01-01";
        set_analytics_custom_range(query, range, c.comparison);
        EXPECT_EQ(query.du, "2025-01-05");
        EXPECT_EQ(query.au, "2025-02-04");
        EXPECT_EQ(query.cmp_du, c.cmp_du);
        EXPECT_EQ(query.cmp_au, c.cmp_au);
        EXPECT_EQ(query.jours, 90);
        EXPECT_EQ(query.page, 3);
    }
}

TEST(AnalyticsQueryEdits, AJournalPageBelowOneAsksForTheFirst) {
    const std::pair<int, int> cases[] = {{3, 3}, {1, 1}, {0, 1}, {-2, 1}};
    for (const auto& [page, asked] : cases) {
        AnalyticsQuery query = default_analytics_query();
        go_to_visits_page(query, page);
        EXPECT_EQ(query.page, asked) << page;
    }
}

TEST(AnalyticsQueryEdits, EachBlockFiltersByItsKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"ia", "detail"},          {"reseaux", "detail"},    {"referents", "detail"}, {"campagnes", "campagne"},
        {"pays", "pays"},          {"villes", "ville"},      {"pages", "page"},       {"entrees", "page"},
        {"sorties", "page"},       {"appareils", "appareil"}, {"navigateurs", "navigateur"},
        {"systemes", "systeme"},   {"ecrans", "ecran"},      {"langues", "langue"},   {"origines", "source"},
    };
    for (const auto& [block, key] : cases) EXPECT_EQ(click_filter_key(block, "x"), std::optional<std::string>(key));
    EXPECT_EQ(click_filter_key("moteurs", "bing"), std::optional<std::string>("source"));
    EXPECT_EQ(click_filter_key("moteurs", "Google"), std::optional<std::string>("detail"));
}

TEST(AnalyticsQueryEdits, TheSearchIsTrimmedAndAnUnchangedOneAsksNothing) {
    AnalyticsQuery query = default_analytics_query();
    query.page = 2;
    EXPECT_TRUE(set_visit_search(query, "  paris \t"));
    EXPECT_EQ(query.search, "paris");
    EXPECT_EQ(query.page, 1);
    query.page = 2;
    EXPECT_FALSE(set_visit_search(query, "paris"));
    EXPECT_EQ(query.page, 2);
}

TEST(AnalyticsQueryEdits, SortingFlipsTheShownColumnAndStartsAnotherDescending) {
    AnalyticsQuery query = default_analytics_query();
    const struct {
        const char* column;
        const char* sorted_by;
        bool ascending;
    } steps[] = {{"date", "date", true}, {"date", "date", false}, {"ville", "ville", false}, {"ville", "ville", true},
                 {"date", "date", false}};
    for (const auto& step : steps) {
        query.page = 4;
        sort_visits_by(query, step.column);
        EXPECT_EQ(query.sort_col, step.sorted_by);
        EXPECT_EQ(query.sort_ascending, step.ascending) << step.column;
        EXPECT_EQ(query.page, 1);
    }
}

TEST(AnalyticsQueryEdits, APageSizeIsOneOfTheChoicesOrTen) {
    const std::pair<int, int> cases[] = {{-1, -1}, {25, 25}, {50, 50}, {100, 100}, {200, 200},
                                         {500, 500}, {30, 10}, {0, 10}, {-5, 10}, {1000, 10}};
    for (const auto& [rows, kept] : cases) {
        AnalyticsQuery query = default_analytics_query();
        query.page = 3;
        EXPECT_EQ(set_visits_page_size(query, rows), kept) << rows;
        EXPECT_EQ(query.limit, kept);
        EXPECT_EQ(query.page, 1);
    }
}

TEST(AnalyticsQueryEdits, AnotherSiteStartsFromPageOneWithoutSearchOrFilters) {
    AnalyticsQuery query = default_analytics_query();
    query.site = "boulangerie";
    query.search = "paris";
    query.page = 3;
    query.filters = {{"pays", "FR"}};
    EXPECT_FALSE(set_query_site(query, "boulangerie"));
    EXPECT_EQ(query.page, 3);
    EXPECT_TRUE(set_query_site(query, "garage"));
    EXPECT_EQ(query.site, "garage");
    EXPECT_EQ(query.page, 1);
    EXPECT_TRUE(query.search.empty());
    EXPECT_TRUE(query.filters.empty());
}

TEST(UserDates, DayMonthYearThenYearMonthDayWithAnySeparator) {
    const CalendarDate march5{2025, 3, 5};
    const std::pair<const char*, std::optional<CalendarDate>> cases[] = {
        {"05.03.2025", march5}, {"05-03-2025", march5},  {"2025-03-05", march5},
        {" 5/3/2025 ", march5}, {"05 03 2025", march5},  {"29/02/2024", CalendarDate{2024, 2, 29}},
        {"29/02/2025", {}},     {"31/04/2025", {}},      {"mars 2025", {}},
        {"", {}},               {"05/13/2025", {}},      {"05/03/25", {}},
        {"05/03/2025/1", {}},   {"0x/03/2025", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parse_user_date(text), expected) << text;
    EXPECT_EQ(format_user_date(march5), "05/03/2025");
    EXPECT_EQ(format_iso_date(march5), "2025-03-05");
}

TEST(UserDates, ACustomRangeIsCheckedAgainstTodayAndAYear) {
    const CalendarDate today{2025, 6, 15};
    const char* bad_format = "Indiquez une date de début et de fin au format JJ/MM/AAAA.";
    const char* bad_order = "La date de fin doit être après la date de début, et le début avant aujourd'hui.";
    const char* too_long = "Choisissez une période d'un an au plus.";
    struct Case {
        const char* from;
        const char* to;
        const char* error;  // null: accepted
    } cases[] = {
        {"01/06/2025", "10/06/2025", nullptr}, {"01/06/2025", "", nullptr},  // an empty end is today
        {"15/06/2025", "20/06/2025", nullptr},                               // start today, end after it
        {"10/06/2025", "10/06/2025", nullptr}, {"", "10/06/2025", bad_format},
        {"juin", "10/06/2025", bad_format},    {"01/06/2025", "10 juin", bad_format},
        {"10/06/2025", "01/06/2025", bad_order}, {"16/06/2025", "20/06/2025", bad_order},
        {"01/01/2024", "31/12/2024", nullptr},  // 365 days apart in a leap year
        {"01/01/2024", "01/01/2025", too_long},
    };
    for (const Case& c : cases) {
        const auto checked = check_custom_range(c.from, c.to, today);
        if (!c.error) {
            EXPECT_TRUE(std::holds_alternative<CheckedRange>(checked)) << c.from << " " << c.to;
            continue;
        }
        EXPECT_EQ(std::get<RangeError>(checked).message, c.error) << c.from << " " << c.to;
        // The toast shows it in every language.
        for (const char* lang : {"en", "de", "es", "he", "it", "ja", "pt"})
            EXPECT_NE(translate_for_language(c.error, lang), c.error) << lang;
    }
    EXPECT_EQ(std::get<CheckedRange>(check_custom_range("01/06/2025", "", today)).to, today);
}

TEST(AnalyticsDates, AComparisonRangeIsBlankOrTwoDatesInOrderWithinAYear) {
    const char* refused = "Période de comparaison : indiquez deux dates JJ/MM/AAAA (un an au plus), ou laissez vide.";
    const struct {
        const char* from;
        const char* to;
        const char* error;  // nullptr: accepted
        bool compared;
    } cases[] = {
        {"", "", nullptr, false},          {" ", "\t", nullptr, false},
        {"01/05/2025", "31/05/2025", nullptr, true},
        {"01/01/2030", "02/01/2030", nullptr, true},  // the future is not checked
        {"01/01/2024", "31/12/2024", nullptr, true},  // 365 days apart
        {"01/01/2024", "01/01/2025", refused, false}, {"01/05/2025", "", refused, false},
        {"", "31/05/2025", refused, false},           {"31/05/2025", "01/05/2025", refused, false},
        {"mai", "31/05/2025", refused, false},
    };
    for (const auto& c : cases) {
        const auto checked = check_comparison_range(c.from, c.to);
        if (c.error) {
            EXPECT_EQ(std::get<RangeError>(checked).message, c.error) << c.from << " " << c.to;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<CheckedComparison>(checked)) << c.from << " " << c.to;
        EXPECT_EQ(std::get<CheckedComparison>(checked).has_value(), c.compared) << c.from << " " << c.to;
    }
}

class AnalyticsUi : public ::testing::Test {
protected:
    void SetUp() override {
        UiState& ui = window->ui();
        ui.set_discovery_mode(false);
        ui.set_toast_text("");
        ui.set_analytics_site_index(0);
        ui.set_analytics_site_names({});
        ui.set_analytics_loading(false);
        ui.set_analytics_refreshing(false);
        ui.set_analytics_error("");
        analytics_state().query = default_analytics_query();
        analytics_state().sites.clear();
    }
    // Replies of the fetches a test started are not the newest any more.
    void TearDown() override { ++analytics_state().generation; }

    UiState& ui() { return window->ui(); }

    // The reply as the fetch's worker builds it for the screen's query.
    static ApiResult<AnalyticsReplyView> built(const AnalyticsInfo& info) {
        return analytics_reply_view(info, analytics_state().query, analytics_state().data.block_search);
    }

    static AnalyticsInfo two_sites_reply() {
        AnalyticsInfo info;
        info.sites = {{"boulangerie", "Boulangerie Martin", "https://boulangerie.fr"},
                      {"garage", "", "https://garage.fr"}};
        info.site = "garage";
        info.page = 2;
        info.pages = 4;
        info.rows.resize(3);
        return info;
    }

    // The garage's statistics on screen, with one country, a block search
    // and its screenshot.
    void show_garage_statistics() {
        AnalyticsInfo info = two_sites_reply();
        info.la = LaStats{};
        info.la->pays = {LaItem{.cle = "FR", .total = 3}};
        show_analytics_info(*window, ctx, ++analytics_state().generation, built(info), true);
        analytics_state().data.block_search["pays"] = "fr";
        analytics_state().capture_address = "https://garage.fr";
    }

    // Statistics of 30 days, 50 views against 40 the period before.
    static AnalyticsInfo compared_reply() {
        AnalyticsInfo info = two_sites_reply();
        info.la = LaStats{};
        info.la->colonnes = true;
        info.la->jours = 30;
        info.la->resume.vues = 50;
        info.la->precedent = LaPrecedent{};
        info.la->precedent->resume.vues = 40;
        return info;
    }

    test::ScopedLang french{"fr"};
    HandlerContext ctx = test::offline_context();
    std::unique_ptr<AppWindow> window = std::make_unique<AppWindow>(nullptr, UiState::instance());
};

TEST_F(AnalyticsUi, TheNewestReplyGivesTheSitesTheChosenSiteAndTheJournal) {
    const std::uint64_t generation = ++analytics_state().generation;
    ui().set_analytics_loading(true);
    show_analytics_info(*window, ctx, generation, built(two_sites_reply()), true);
    EXPECT_FALSE(ui().analytics_loading());
    EXPECT_EQ(ui().analytics_site_names(), (QStringList{"Boulangerie Martin", ""})) << "a title as sent, even empty";
    EXPECT_EQ(ui().analytics_site_index(), 1);
    EXPECT_EQ(analytics_state().query.site, "garage");
    EXPECT_EQ(analytics_state().query.page, 2);
    EXPECT_EQ(ui().visit_journal_rows_list().rows().size(), 3u);
    EXPECT_EQ(ui().visit_journal_page_count(), 4);
}

TEST_F(AnalyticsUi, AnOlderReplyChangesNothingAndLeavesTheScreenLoading) {
    const std::uint64_t older = ++analytics_state().generation;
    ++analytics_state().generation;
    ui().set_analytics_loading(true);
    show_analytics_info(*window, ctx, older, built(two_sites_reply()), true);
    EXPECT_TRUE(ui().analytics_loading());
    EXPECT_TRUE(analytics_state().sites.empty());
    EXPECT_TRUE(analytics_state().query.site.empty());
}

TEST_F(AnalyticsUi, AFailedReplyIsShownAndKeepsTheQuery) {
    const std::uint64_t generation = ++analytics_state().generation;
    show_analytics_info(*window, ctx, generation, ApiResult<AnalyticsReplyView>{ApiNetworkError{"délai dépassé"}}, true);
    EXPECT_FALSE(ui().analytics_error().isEmpty());
    EXPECT_EQ(analytics_state().query.page, 1);
}

TEST_F(AnalyticsUi, PickingASiteFetchesOnlyWhenItChanges) {
    show_analytics_info(*window, ctx, ++analytics_state().generation, built(two_sites_reply()), true);
    const std::uint64_t before = analytics_state().generation;
    select_analytics_site(*window, ctx, 1);  // the site shown
    select_analytics_site(*window, ctx, 2);  // past the end
    EXPECT_EQ(analytics_state().generation, before);
    EXPECT_EQ(ui().analytics_site_index(), 1);

    ui().set_analytics_visit_search("paris");
    select_analytics_site(*window, ctx, -3);  // counts as the first
    EXPECT_EQ(analytics_state().generation, before + 1);
    EXPECT_EQ(analytics_state().query.site, "boulangerie");
    EXPECT_EQ(ui().analytics_site_index(), -3) << "the index as asked until the reply gives the site's place";
    EXPECT_TRUE(ui().analytics_visit_search().isEmpty());
    EXPECT_TRUE(ui().analytics_loading());
}

// The toolbar's picker drops the statistics of the site shown before the
// new site's own arrive, so that a failed load shows none of them under the
// picker naming the new site; picking the site shown keeps them.
TEST_F(AnalyticsUi, PickingAnotherSiteDropsTheStatisticsShownPickingTheSameKeepsThem) {
    const struct {
        int index;
        bool kept;
    } cases[] = {{1, true}, {0, false}};
    for (const auto& c : cases) {
        show_garage_statistics();
        ASSERT_TRUE(ui().stats_loaded());
        ASSERT_EQ(analytics_state().query.site, "garage");

        select_analytics_site(*window, ctx, c.index);
        EXPECT_EQ(ui().analytics_loading(), !c.kept) << c.index;
        show_analytics_info(*window, ctx, analytics_state().generation,
                            ApiResult<AnalyticsReplyView>{ApiNetworkError{"délai dépassé"}}, true);
        EXPECT_EQ(ui().stats_loaded(), c.kept) << c.index;
        EXPECT_EQ(ui().pays_items_list().rows().size(), c.kept ? 1u : 0u) << c.index;
        EXPECT_EQ(analytics_state().data.last_stats.has_value(), c.kept) << c.index;
        EXPECT_EQ(analytics_state().data.block_search.empty(), !c.kept) << c.index;
        EXPECT_EQ(analytics_state().capture_address.empty(), !c.kept) << c.index;
        EXPECT_EQ(ui().analytics_site_names(), (QStringList{"Boulangerie Martin", ""})) << c.index;
        EXPECT_EQ(ui().analytics_site_index(), c.index) << "the picker names the site picked";
        analytics_state().query = default_analytics_query();
    }
}

TEST_F(AnalyticsUi, AFailureGoesToTheErrorLineWhichTheNextFetchEmpties) {
    show_analytics_info(*window, ctx, ++analytics_state().generation, built(two_sites_reply()), true);
    start_analytics_fetch(*window, ctx, false);
    EXPECT_TRUE(ui().analytics_refreshing());
    EXPECT_FALSE(ui().analytics_loading());
    show_analytics_info(*window, ctx, analytics_state().generation,
                        ApiResult<AnalyticsReplyView>{ApiNetworkError{"délai dépassé"}}, true);
    EXPECT_FALSE(ui().analytics_refreshing());
    EXPECT_TRUE(ui().analytics_error().startsWith("Impossible de charger vos statistiques : ")) << ui().analytics_error().toStdString();
    EXPECT_EQ(ui().toast_text(), "");
    EXPECT_EQ(ui().analytics_site_names().size(), 2) << "what was shown stays";
    start_analytics_fetch(*window, ctx, true);
    EXPECT_EQ(ui().analytics_error(), "");
    EXPECT_TRUE(ui().analytics_loading());
}

TEST_F(AnalyticsUi, TheFiltersInForceBecomeChipsUntilAReplyWithoutStatistics) {
    AnalyticsInfo info = two_sites_reply();
    info.la = LaStats{};
    info.la->filtres = {{"pays", "FR", "Pays", "France"}, {"source", "google", "Source", "Google"}};
    show_analytics_info(*window, ctx, ++analytics_state().generation, built(info), true);
    const QVariantList chips = ui().analytics_click_filters();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips[0].toMap(), (QVariantMap{{"key", "pays"}, {"label", "Pays"}, {"text", "France"}}));
    EXPECT_EQ(chips[1].toMap().value("key"), "source");
    {
        // The chip names the filter and its value as the blocks do, in the UI language.
        test::ScopedLang german("de");
        info.la->filtres = {{"source", "direct", "Source", "Accès direct"}};
        show_analytics_info(*window, ctx, ++analytics_state().generation, built(info), true);
        const QVariantMap chip = ui().analytics_click_filters().value(0).toMap();
        EXPECT_EQ(chip.value("label").toString().toStdString(), "Quelle");
        EXPECT_EQ(chip.value("text").toString().toStdString(), "Direktzugriff");
    }
    show_analytics_info(*window, ctx, ++analytics_state().generation, built(two_sites_reply()), true);
    EXPECT_TRUE(ui().analytics_click_filters().isEmpty());
}

TEST_F(AnalyticsUi, TheScriptModeIsStoredInTheUiLanguageWhereTheCatalogueHasIt) {
    test::ScopedLang german("de");
    const struct {
        std::string mode;
        QString stored;
    } cases[] = {{"nouveau", "neu"}, {"ancien", "ancien"}, {"mixte", "mixte"}, {"aucun", "aucun"}, {"Mixte", "Mixte"}};
    for (const auto& c : cases) {
        AnalyticsInfo info = two_sites_reply();
        info.la = LaStats{};
        info.la->mode = c.mode;
        show_analytics_info(*window, ctx, ++analytics_state().generation, built(info), true);
        EXPECT_EQ(ui().analytics_script_mode(), c.stored) << c.mode;
    }
}

TEST_F(AnalyticsUi, AChangeOfAccountForgetsTheQueryTheRepliesAndTheScreen) {
    AnalyticsInfo info = two_sites_reply();
    info.la = LaStats{};
    info.la->pays = {LaItem{.cle = "FR", .total = 3}};
    info.la->filtres = {{"pays", "FR", "Pays", "France"}};
    info.la->mode = "mixte";
    show_analytics_info(*window, ctx, ++analytics_state().generation, built(info), true);
    ASSERT_TRUE(ui().stats_loaded());
    ASSERT_EQ(ui().analytics_script_mode(), "mixte");
    ui().set_analytics_script_open(true);
    ASSERT_EQ(ui().pays_items_list().rows().size(), 1u);
    AnalyticsState& screen = analytics_state();
    add_click_filter(screen.query, "pays", "FR");
    set_visit_search(screen.query, "paris");
    screen.data.block_search["pays"] = "fr";
    ui().set_analytics_visit_search("paris");
    ui().set_analytics_range_from("01/06/2025");
    ui().set_analytics_compare_to("31/05/2025");
    const std::uint64_t pending = screen.generation;

    reset_session_ui(*window);
    EXPECT_FALSE(ui().analytics_script_open());
    EXPECT_EQ(screen.query.site, "");
    EXPECT_EQ(screen.query.search, "");
    EXPECT_TRUE(screen.query.filters.empty());
    EXPECT_EQ(screen.query.page, 1);
    EXPECT_TRUE(screen.sites.empty());
    EXPECT_TRUE(screen.data.block_rows.empty());
    EXPECT_TRUE(screen.data.block_search.empty());
    EXPECT_FALSE(screen.data.last_stats);
    EXPECT_TRUE(ui().analytics_site_names().isEmpty());
    EXPECT_TRUE(ui().analytics_click_filters().isEmpty());
    EXPECT_EQ(ui().analytics_visit_search(), "");
    EXPECT_EQ(ui().analytics_range_from(), "");  // the typed dates go with the account
    EXPECT_EQ(ui().analytics_compare_to(), "");
    EXPECT_EQ(ui().analytics_site_index(), 0);
    EXPECT_FALSE(ui().stats_loaded());
    EXPECT_EQ(ui().analytics_script_mode(), "");
    EXPECT_FALSE(ui().analytics_script_open());
    EXPECT_TRUE(ui().pays_items_list().rows().empty());

    // The previous account's reply, arriving late, is not applied.
    show_analytics_info(*window, ctx, pending, built(two_sites_reply()), true);
    EXPECT_TRUE(screen.sites.empty());
}

TEST_F(AnalyticsUi, TwoSitesOfOneTitleArePickedByTheirPlace) {
    AnalyticsInfo info = two_sites_reply();
    info.sites = {{"martin-paris", "Boulangerie Martin", "https://paris.fr"},
                  {"martin-lyon", "Boulangerie Martin", "https://lyon.fr"}};
    info.site = "martin-paris";
    show_analytics_info(*window, ctx, ++analytics_state().generation, built(info), true);
    select_analytics_site(*window, ctx, 1);
    EXPECT_EQ(analytics_state().query.site, "martin-lyon");
    EXPECT_EQ(ui().analytics_site_index(), 1);
}

TEST_F(AnalyticsUi, ASiteCardOpensItsStatisticsAndFetchesEvenForTheSiteShown) {
    analytics_state().query.site = "https-mon-cafe-ete";
    analytics_state().query.page = 3;
    ui().set_current_page("sites");
    const std::uint64_t before = analytics_state().generation;
    open_site_analytics(*window, ctx, "https://Mon Café/Été");
    EXPECT_EQ(analytics_state().query.page, 3);  // the same site keeps its page
    EXPECT_EQ(ui().current_page(), "analytics");
    EXPECT_EQ(analytics_state().generation, before + 1);

    open_site_analytics(*window, ctx, "https://garage.fr");
    EXPECT_EQ(analytics_state().query.site, "https-garage-fr");
    EXPECT_EQ(analytics_state().query.page, 1);
}

// Each sample site's card asks for the key the sample statistics give that
// site, so the reply is its own and not the first site's.
TEST_F(AnalyticsUi, ASampleSiteCardOpensThatSitesStatistics) {
    for (const char* lang : {"fr", "en", "ja"}) {
        nlohmann::json sites = nlohmann::json::array();
        for (const DemoTrade trade : {DemoTrade::bakery, DemoTrade::woodwork, DemoTrade::law_firm, DemoTrade::yoga,
                                      DemoTrade::garage})
            sites.push_back({{"url", demo_site_address(trade, lang)}, {"title", nullptr}});
        for (const nlohmann::json& site : sites) {
            const std::string address = site["url"].get<std::string>();
            open_site_analytics(*window, ctx, address);
            EXPECT_EQ(demo_analytics_site(sites, analytics_state().query.site).url, address) << address;
        }
    }
}

// A card of another site drops the statistics of the site shown before its
// own arrive; the card of the site shown keeps them while they are fetched again.
TEST_F(AnalyticsUi, AnotherSitesCardDropsTheStatisticsShownTheSameSitesKeepsThem) {
    const struct {
        const char* address;
        bool kept;
    } cases[] = {{"Garage", true}, {"https://boulangerie.fr", false}};
    for (const auto& c : cases) {
        show_garage_statistics();
        ASSERT_TRUE(ui().stats_loaded());
        ASSERT_EQ(analytics_state().query.site, "garage");

        open_site_analytics(*window, ctx, c.address);
        EXPECT_TRUE(ui().analytics_loading()) << c.address;
        EXPECT_EQ(ui().stats_loaded(), c.kept) << c.address;
        EXPECT_EQ(ui().pays_items_list().rows().size(), c.kept ? 1u : 0u) << c.address;
        EXPECT_EQ(analytics_state().data.last_stats.has_value(), c.kept) << c.address;
        EXPECT_EQ(analytics_state().data.block_search.empty(), !c.kept) << c.address;
        analytics_state().query = default_analytics_query();
    }
}

TEST_F(AnalyticsUi, AnInvalidRangeIsRefusedWithAToastAndAValidOneReplacesThePeriod) {
    const CalendarDate today{2025, 6, 15};
    ui().set_analytics_period_days(7);
    apply_analytics_date_range(*window, ctx, "20/06/2025", "", "", "", today);
    EXPECT_EQ(ui().toast_text(), "La date de fin doit être après la date de début, et le début avant aujourd'hui.");
    EXPECT_EQ(ui().analytics_period_days(), 7);
    EXPECT_TRUE(analytics_state().query.du.empty());

    apply_analytics_date_range(*window, ctx, "31/02/2025", "", "", "", today);  // no such day
    EXPECT_EQ(ui().toast_text(), "Indiquez une date de début et de fin au format JJ/MM/AAAA.");
    EXPECT_FALSE(ui().analytics_custom_range_active());

    apply_analytics_date_range(*window, ctx, "1.6.2025", "", "", "", today);
    EXPECT_EQ(ui().analytics_range_from(), "01/06/2025");  // the fields show what was applied
    EXPECT_EQ(ui().analytics_range_to(), "15/06/2025");
    EXPECT_EQ(analytics_state().query.du, "2025-06-01");
    EXPECT_EQ(analytics_state().query.au, "2025-06-15");
    EXPECT_EQ(analytics_state().query.jours, 30);  // both are sent
    EXPECT_TRUE(ui().analytics_custom_range_active());
    EXPECT_EQ(ui().analytics_period_days(), 0);

    const std::uint64_t before = analytics_state().generation;
    apply_analytics_date_range(*window, ctx, "1.6.2025", "", "01/05/2025", "", today);
    EXPECT_EQ(ui().toast_text(), "Période de comparaison : indiquez deux dates JJ/MM/AAAA (un an au plus), ou laissez vide.");
    EXPECT_EQ(analytics_state().generation, before);
    apply_analytics_date_range(*window, ctx, "1.6.2025", "", "01/05/2025", "31/05/2025", today);
    EXPECT_EQ(analytics_state().query.cmp_du, "2025-05-01");
    EXPECT_EQ(analytics_state().query.cmp_au, "2025-05-31");
    EXPECT_EQ(ui().analytics_compare_from(), "01/05/2025");  // as typed
    EXPECT_EQ(ui().analytics_compare_to(), "31/05/2025");
    EXPECT_EQ(analytics_state().generation, before + 1);
    apply_analytics_date_range(*window, ctx, "1.6.2025", "", "", "", today);
    EXPECT_TRUE(analytics_state().query.cmp_du.empty() && analytics_state().query.cmp_au.empty());

    set_analytics_period(*window, ctx, 14);
    EXPECT_FALSE(ui().analytics_custom_range_active());
    EXPECT_EQ(ui().analytics_period_days(), 30);
    EXPECT_TRUE(analytics_state().query.du.empty());
}

TEST_F(AnalyticsUi, EachReplyReplacesTheTrendsOfTheOneBefore) {
    AnalyticsInfo info = compared_reply();
    show_analytics_info(*window, ctx, ++analytics_state().generation, built(info), true);
    EXPECT_TRUE(ui().stats_loaded());
    EXPECT_EQ(ui().views_trend().kind, "bon");
    EXPECT_EQ(ui().views_trend().text, "+25 %");
    EXPECT_TRUE(ui().comparison_shown());

    // Another period with no views before it: no badge is left from the first.
    info.la->precedent->resume.vues = 0;
    show_analytics_info(*window, ctx, ++analytics_state().generation, built(info), true);
    EXPECT_EQ(ui().views_trend(), TrendValue{});
    EXPECT_TRUE(ui().comparison_legend().startsWith("Flèches de comparaison")) << ui().comparison_legend().toStdString();

    // A reply without statistics hides what they showed.
    show_analytics_info(*window, ctx, ++analytics_state().generation, built(two_sites_reply()), true);
    EXPECT_FALSE(ui().stats_loaded());
    EXPECT_FALSE(ui().comparison_shown());
    EXPECT_TRUE(ui().summary_sentences().isEmpty());
}

// The blocks that need statistics are made when they come in: by then
// every figure of the reply is in place, so that none is made with the
// figures of no reply and then made again. The fetch ends with them: the
// blocks shown without statistics never see it over, and those made for
// the statistics never see it running.
TEST_F(AnalyticsUi, TheStatisticsComeInWithEveryFigureOfTheReply) {
    AnalyticsInfo info = compared_reply();
    info.la->croisements.blocs = nlohmann::json::array(
        {{{"id", "x_villes"}, {"titre", "Villes"}, {"lignes", {{{"l", "Lyon"}, {"v", "3"}, {"r", 1}}}}}});
    struct Seen {
        QString mode, period, views;
        TrendValue trend;
        bool comparison = false, crossings = false, loading = true;
        qsizetype sentences = 0;
    };
    std::optional<Seen> seen;
    std::optional<bool> loaded_when_over;
    const QMetaObject::Connection watch = QObject::connect(&ui(), &UiState::stats_loaded_changed, [&] {
        if (ui().stats_loaded())
            seen = Seen{ui().analytics_script_mode(), ui().period_label(), ui().views_text(), ui().views_trend(),
                        ui().comparison_shown(), ui().cross_tables_shown(), ui().analytics_loading(),
                        ui().summary_sentences().size()};
    });
    const QMetaObject::Connection over = QObject::connect(&ui(), &UiState::analytics_loading_changed, [&] {
        if (!ui().analytics_loading()) loaded_when_over = ui().stats_loaded();
    });
    show_analytics_info(*window, ctx, ++analytics_state().generation, built(two_sites_reply()), true);
    ui().set_analytics_loading(true);
    loaded_when_over.reset();
    show_analytics_info(*window, ctx, ++analytics_state().generation, built(info), true);
    QObject::disconnect(watch);
    QObject::disconnect(over);
    EXPECT_FALSE(ui().analytics_loading());
    EXPECT_EQ(loaded_when_over, std::optional<bool>(true));
    ASSERT_TRUE(seen.has_value());
    EXPECT_FALSE(seen->loading);
    EXPECT_EQ(seen->mode, ui().analytics_script_mode());
    EXPECT_FALSE(seen->period.isEmpty());
    EXPECT_EQ(seen->period, ui().period_label());
    EXPECT_EQ(seen->views, ui().views_text());
    EXPECT_EQ(seen->trend.text, "+25 %");
    EXPECT_TRUE(seen->comparison);
    EXPECT_TRUE(seen->crossings);
    EXPECT_GT(seen->sentences, 0);
    EXPECT_EQ(seen->sentences, ui().summary_sentences().size());
}

TEST_F(AnalyticsUi, ABlockSearchShowsThatBlockAgainWithItsItemsKeys) {
    AnalyticsInfo info = two_sites_reply();
    info.la = LaStats{};
    info.la->pays = {{"FR", "", 30}, {"BE", "", 10}, {"CH", "", 5}};
    info.la->croisements.blocs = nlohmann::json::array(
        {{{"id", "x_villes"}, {"titre", "Villes"}, {"lignes", {{{"l", "Lyon"}, {"v", "3"}, {"r", 1}}, {{"l", "Paris"}, {"v", "2"}, {"r", 0.5}}}}}});
    show_analytics_info(*window, ctx, ++analytics_state().generation, built(info), true);
    ASSERT_EQ(ui().pays_items_list().rows().size(), 3u);
    EXPECT_EQ(ui().pays_items_list().rows()[1].key, "BE");

    set_block_search(*window, "pays", "belg");
    ASSERT_EQ(ui().pays_items_list().rows().size(), 1u);
    EXPECT_EQ(ui().pays_items_list().rows()[0].key, "BE");
    EXPECT_FLOAT_EQ(ui().pays_items_list().rows()[0].ratio, 10.f / 30.f) << "against the largest of every row";

    ASSERT_EQ(ui().cross_tables_first_list().rows().size(), 1u);
    set_block_search(*window, "x_villes", "par");
    EXPECT_EQ(ui().cross_tables_first_list().rows()[0].lines.size(), 1);
    set_block_search(*window, "pays", "");
    set_block_search(*window, "x_villes", "");

    // From the block's own field (which may raise it while the list that
    // holds the block is being updated), the list follows once that event
    // is over, and a search dropped brings every row back.
    set_block_search_later(*window, "pays", "belg");
    EXPECT_EQ(analytics_state().data.block_search.at("pays"), "belg") << "copies and exports follow at once";
    ASSERT_TRUE(test::run_events_until([&] { return ui().pays_items_list().rows().size() == 1u; }));
    set_block_search_later(*window, "pays", "");
    ASSERT_TRUE(test::run_events_until([&] { return ui().pays_items_list().rows().size() == 3u; }));
}

TEST_F(AnalyticsUi, TheSiteScreenshotIsShownWhenStoredAndForgottenWithTheAccount) {
    AnalyticsInfo info = two_sites_reply();
    info.site_url = "https://garage-capture.fr";
    const std::string shot = screenshot_url(info.site_url);
    store_refreshed_picture(shot, CachedImage{1, 1, std::make_shared<std::vector<std::uint8_t>>(4, 0xFF)});
    show_analytics_info(*window, ctx, ++analytics_state().generation, built(info), true);
    EXPECT_TRUE(ui().analytics_capture_ready());
    EXPECT_EQ(ui().analytics_capture().toStdString(), shot);
    EXPECT_EQ(ui().site_address(), "https://garage-capture.fr");

    reset_session_ui(*window);
    EXPECT_FALSE(ui().analytics_capture_ready());
    EXPECT_EQ(ui().analytics_capture(), "");
    EXPECT_EQ(ui().site_address(), "");
}

}  // namespace

TEST_F(AnalyticsUi, TheGuardianReplyFillsItsListsAFailureTakesTheTabAwayAndTheAccountChangeEmpties) {
    GdResp reply;
    reply.actif = true;
    reply.message = "Première vérification dans quelques minutes.";
    GdSite site;
    site.site = "boulangerie.fr";
    site.stats.dispo = 100;
    reply.sites = {site};
    reply.reactivables = {{"ref-7", "garage.fr"}};
    show_guardian_result(*window, ctx, reply, true);
    EXPECT_TRUE(ui().guardian_loaded());
    EXPECT_TRUE(ui().guardian_emails_on());
    EXPECT_EQ(ui().guardian_status_rows_list().rows().size(), 4u);
    EXPECT_EQ(ui().guardian_status_rows_list().rows().front(), (GuardianStatusRow{"", "site", "boulangerie.fr", "", ""}));
    EXPECT_EQ(ui().guardian_reactivables_list().rows(), (std::vector<GuardianReacRow>{{"garage.fr", "ref-7"}}));

    // A failed refresh takes the tab away, the panel's lists left as they
    // were; the next reply brings the tab back.
    show_guardian_result(*window, ctx, ApiError(ApiNetworkError{"hors ligne"}), true);
    EXPECT_FALSE(ui().guardian_loaded());
    EXPECT_TRUE(ui().guardian_emails_on());
    EXPECT_EQ(ui().guardian_status_rows_list().rows().size(), 4u);
    EXPECT_EQ(ui().guardian_reactivables_list().rows().size(), 1u);
    // Even an ended session only takes the tab away: the window stays where
    // it is and nothing is said.
    show_guardian_result(*window, ctx, reply, true);
    ui().set_app_state("app");
    show_guardian_result(*window, ctx, ApiError(ApiSessionError{"Session expirée — reconnectez-vous."}), true);
    EXPECT_FALSE(ui().guardian_loaded());
    EXPECT_EQ(ui().app_state(), "app");
    EXPECT_EQ(ui().guardian_status_rows_list().rows().size(), 4u);
    EXPECT_EQ(ui().toast_text(), "");
    // Each reply rebuilds every row of the card, even an unchanged one.
    QSignalSpy status_rebuilt(ui().guardian_status_rows(), &QAbstractItemModel::modelReset);
    QSignalSpy reactivables_rebuilt(ui().guardian_reactivables(), &QAbstractItemModel::modelReset);
    show_guardian_result(*window, ctx, reply, true);
    EXPECT_TRUE(ui().guardian_loaded());
    EXPECT_EQ(status_rebuilt.count(), 1);
    EXPECT_EQ(reactivables_rebuilt.count(), 1);
    EXPECT_EQ(ui().guardian_status_rows_list().rows().size(), 4u);

    reset_session_ui(*window);
    EXPECT_FALSE(ui().guardian_loaded());
    EXPECT_FALSE(ui().guardian_emails_on());
    EXPECT_TRUE(ui().guardian_status_rows_list().rows().empty());
    EXPECT_TRUE(ui().guardian_reactivables_list().rows().empty());
}

TEST_F(AnalyticsUi, AlertSettingsAreShownTranslatedAndAFailedReadOnlySaysThereAreNone) {
    test::ScopedLang english{"en"};
    const LaAlerte alert{.cle = "gardien", .libelle = "Site hors ligne ou très lent", .actif = true};
    show_analytics_alerts_result(*window, ctx, LaAlertesResp{{alert}}, true);
    EXPECT_TRUE(ui().alerts_present());
    ASSERT_EQ(ui().alert_rows().size(), 1);
    const QVariantMap row = ui().alert_rows().at(0).toMap();
    // A row is the help, the key, the label and the switch, nothing more.
    EXPECT_EQ(row.keys(), (QStringList{"actif", "aide", "cle", "libelle"}));
    EXPECT_EQ(row.value("libelle").toString(), "Site offline or very slow");
    EXPECT_EQ(row.value("cle").toString(), "gardien");  // sent back as it came
    EXPECT_TRUE(row.value("actif").toBool());

    show_analytics_alerts_result(*window, ctx, ApiError(ApiNetworkError{"hors ligne"}), true);
    EXPECT_FALSE(ui().alerts_present());
    EXPECT_EQ(ui().alert_rows().size(), 1);

    show_analytics_alerts_result(*window, ctx, LaAlertesResp{}, true);
    EXPECT_FALSE(ui().alerts_present());
    EXPECT_TRUE(ui().alert_rows().isEmpty());
}

TEST_F(AnalyticsUi, AReactivationEndsWithItsToastWhateverTheOutcome) {
    GdResp refused;
    refused.reactive = false;
    GdResp done;
    done.reactive = true;
    const struct {
        ApiResult<GdResp> result;
        const char* toast;
        const char* kind;
    } cases[] = {
        {refused, "La réactivation n'a pas pu se faire. Réessayez dans un instant.", "error"},
        {GdResp{}, "La réactivation n'a pas pu se faire. Réessayez dans un instant.", "error"},
        {done, "Surveillance réactivée : première vérification dans les 5 minutes.", "success"},
        {ApiError(ApiHttpError{500, "", "Service indisponible", {}, 0}),
         "Impossible de réactiver la surveillance : Erreur du serveur (code 500). Réessayez dans un instant.", "error"},
    };
    for (const auto& c : cases) {
        ui().set_guardian_reactivating_site("gd-2");
        ui().set_toast_text("");
        apply_guardian_reactivation_result(*window, ctx, c.result, true);
        EXPECT_TRUE(ui().guardian_reactivating_site().isEmpty());
        EXPECT_EQ(ui().toast_text().toStdString(), c.toast);
        EXPECT_EQ(ui().toast_kind().toStdString(), c.kind);
    }
}
