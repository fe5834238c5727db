// The statistics screen's exports and copies as the window runs them: the
// clipboard (a block, the summary, the tracking script), the saved files,
// the journal export's busy flag, the journal search callback and the
// live-map refresh's newest-fetch rule.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

#include <filesystem>
#include <memory>

#include "analytics/live_map.h"
#include "ui/analytics/analytics_exports.h"
#include "ui/analytics/analytics_handlers.h"
#include "ui/analytics/analytics_results.h"
#include "app/logger.h"
#include "api/endpoints_analytics.h"
#include "api/errors.h"
#include "files/export_folder.h"
#include "ui/window/app_window.h"
#include "log_watch.h"
#include "test_support.h"
#include "ui/window/ui_state.h"
#include "offline_window.h"

using namespace pm;

namespace {

class AnalyticsExports : public ::testing::Test {
protected:
    void SetUp() override {
        ui().set_toast_text("");
        ui().set_toast_kind("");
        AnalyticsState& screen = analytics_state();
        screen.query = default_analytics_query();
        screen.query.site = "boulangerie";
        screen.data = AnalyticsData{};
        ui().set_analytics_summary_text("");
        ui().set_journal_export_busy(false);
        ui().set_map_shown(false);
        ui().set_map_markers({});
        ui().set_script_tag("");
        QGuiApplication::clipboard()->setText("avant");
    }
    void TearDown() override { ++analytics_state().generation; }

    UiState& ui() { return window->ui(); }
    static std::string clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
    std::string toast() { return ui().toast_text().toStdString() + " [" + ui().toast_kind().toStdString() + "]"; }

    test::ScopedLang french{"fr"};
    HandlerContext ctx = test::offline_context();
    std::unique_ptr<AppWindow> window = std::make_unique<AppWindow>(nullptr, UiState::instance());
};

TEST_F(AnalyticsExports, ABlockIsCopiedOnlyWhenItHasRows) {
    AnalyticsData& data = analytics_state().data;
    data.block_rows["pays"] = {{"France", 3}, {"Belgique", 1}};
    data.block_search["pays"] = "zzz";
    const struct {
        const char* key;
        const char* toast;
        const char* clipboard;
    } cases[] = {
        {"villes", "Rien à copier dans ce bloc pour le moment. [error]", "avant"},
        {"pays", "Rien à copier dans ce bloc pour le moment. [error]", "avant"},  // the search hides every row
        {"", "Rien à copier dans ce bloc pour le moment. [error]", "avant"},
    };
    for (const auto& c : cases) {
        copy_analytics_block(*window, c.key);
        EXPECT_EQ(toast(), c.toast) << c.key;
        EXPECT_EQ(clipboard(), c.clipboard) << c.key;
    }
    data.block_search.clear();
    copy_analytics_block(*window, "pays");
    EXPECT_EQ(toast(), "Bloc copié : collez-le dans Excel ou Word (Ctrl+V). [success]");
    EXPECT_EQ(clipboard(), "Pays\tVisites\tPart (%)\r\nFrance\t3\t75\r\nBelgique\t1\t25");
}

TEST_F(AnalyticsExports, TheSummaryIsCopiedAsTheServiceWroteIt) {
    ui().set_analytics_summary_text(" \t ");
    copy_analytics_summary(*window);
    EXPECT_EQ(toast(), "Aucun résumé à copier pour le moment. [error]");
    EXPECT_EQ(clipboard(), "avant");

    // The reply's summary is what the copy takes, blanks included.
    AnalyticsInfo info;
    info.la_resume = "  12 visites cette semaine. ";
    show_analytics_info(*window, ctx, ++analytics_state().generation,
                        analytics_reply_view(info, analytics_state().query, {}), true);
    copy_analytics_summary(*window);
    EXPECT_EQ(toast(), "Résumé copié : collez-le dans un e-mail ou un document (Ctrl+V). [success]");
    EXPECT_EQ(clipboard(), "  12 visites cette semaine. ");
}

TEST_F(AnalyticsExports, TheTrackingScriptIsCopiedOnlyWhenThereIsOne) {
    install_analytics_handlers(*window, ctx);
    for (const char* blank : {"", " \n\t "}) {
        ui().set_script_tag(blank);
        emit ui().copy_tracking_script();
        EXPECT_EQ(toast(), "Aucun script à copier pour le moment. [error]");
        EXPECT_EQ(clipboard(), "avant");
    }
    const char* script = "<script src=\"https://pivomark.fr/la.js\" data-site=\"boulangerie\" defer></script>";
    ui().set_script_tag(script);
    emit ui().copy_tracking_script();
    EXPECT_EQ(toast(), "Script copié dans le presse-papiers. [success]");
    EXPECT_EQ(clipboard(), script);
}

TEST_F(AnalyticsExports, TheJournalSearchCallbackResetsThePageAndFetchesOnlyOnAChange) {
    install_analytics_handlers(*window, ctx);
    AnalyticsState& screen = analytics_state();
    screen.query.page = 4;
    const std::uint64_t before = screen.generation;
    emit ui().set_visit_journal_filter("  paris ");
    EXPECT_EQ(screen.query.search, "paris");
    EXPECT_EQ(screen.query.page, 1);
    EXPECT_EQ(screen.generation, before + 1);
    screen.query.page = 3;
    emit ui().set_visit_journal_filter("paris");
    EXPECT_EQ(screen.query.page, 3);
    EXPECT_EQ(screen.generation, before + 1);
}

// The range card raises its callback with nothing: what is applied is what
// its four fields hold.
TEST_F(AnalyticsExports, TheRangeCallbackAppliesTheFourFieldTexts) {
    install_analytics_handlers(*window, ctx);
    AnalyticsState& screen = analytics_state();
    ui().set_analytics_range_from("01/01/2020");
    ui().set_analytics_range_to("31.01.2020");
    ui().set_analytics_compare_from("2019-12-01");
    ui().set_analytics_compare_to("31 12 2019");
    emit ui().apply_analytics_date_range();
    EXPECT_EQ(screen.query.du, "2020-01-01");
    EXPECT_EQ(screen.query.au, "2020-01-31");
    EXPECT_EQ(screen.query.cmp_du, "2019-12-01");
    EXPECT_EQ(screen.query.cmp_au, "2019-12-31");
    EXPECT_EQ(ui().analytics_range_to(), "31/01/2020");
    EXPECT_TRUE(ui().analytics_custom_range_active());

    // A field emptied since is read as empty: only one comparison date.
    ui().set_analytics_compare_to("");
    emit ui().apply_analytics_date_range();
    EXPECT_EQ(toast(), "Période de comparaison : indiquez deux dates JJ/MM/AAAA (un an au plus), ou laissez vide. [error]");
    EXPECT_EQ(screen.query.cmp_au, "2019-12-31");
}

TEST_F(AnalyticsExports, ATableRowClickFiltersByTheRowsItemKey) {
    install_analytics_handlers(*window, ctx);
    AnalyticsState& screen = analytics_state();
    emit ui().analytics_click_filter("pays", "FR");
    EXPECT_EQ(screen.query.filters, (std::vector<std::pair<std::string, std::string>>{{"pays", "FR"}}));
    const std::uint64_t before = screen.generation;
    emit ui().analytics_click_filter("conversions", "Appel");  // a block that filters nothing
    EXPECT_EQ(screen.generation, before);
    EXPECT_EQ(screen.query.filters.size(), 1u);
}

// A chip's click and "Tout effacer" change the filters asked for and fetch
// again from the first page; the chips stay as the last reply gave them
// until the next one comes.
TEST_F(AnalyticsExports, AChipOrClearAllDropsFiltersAndTheChipsWaitForTheReply) {
    install_analytics_handlers(*window, ctx);
    AnalyticsState& screen = analytics_state();
    using Filters = std::vector<std::pair<std::string, std::string>>;
    const QVariantList shown{QVariantMap{{"key", "pays"}, {"label", "Pays"}, {"text", "France"}},
                             QVariantMap{{"key", "source"}, {"label", "Source"}, {"text", "Google"}}};
    const struct {
        const char* what;
        void (*click)(UiState&);
        Filters left;
    } cases[] = {
        {"the country chip", [](UiState& ui) { emit ui.remove_analytics_filter("pays"); }, {{"source", "google"}}},
        {"a chip of no filter", [](UiState& ui) { emit ui.remove_analytics_filter("ville"); },
         {{"pays", "FR"}, {"source", "google"}}},
        {"clear all", [](UiState& ui) { emit ui.clear_analytics_filters(); }, {}},
    };
    for (const auto& c : cases) {
        screen.query.filters = {{"pays", "FR"}, {"source", "google"}};
        screen.query.page = 3;
        ui().set_analytics_click_filters(shown);
        ui().set_analytics_loading(false);
        const std::uint64_t before = screen.generation;
        c.click(ui());
        EXPECT_EQ(screen.query.filters, c.left) << c.what;
        EXPECT_EQ(screen.query.page, 1) << c.what;
        EXPECT_EQ(screen.generation, before + 1) << c.what;
        EXPECT_TRUE(ui().analytics_loading()) << c.what;
        EXPECT_EQ(ui().analytics_click_filters(), shown) << c.what;
    }
}

TEST_F(AnalyticsExports, ABlocksSearchFiltersOnlyThatBlocksCopyAndFetchesNothing) {
    install_analytics_handlers(*window, ctx);
    AnalyticsData& data = analytics_state().data;
    data.block_rows["pays"] = {{"France", 3, "FR"}, {"Belgique", 1, "BE"}};
    data.block_rows["villes"] = {{"Bruxelles", 2, "Bruxelles"}};
    const std::uint64_t before = analytics_state().generation;
    emit ui().block_search_changed("pays", "BEL");
    emit ui().block_search_changed("x_villes", " lyon ");
    EXPECT_EQ(analytics_state().generation, before);
    EXPECT_EQ(data.block_search, (std::map<std::string, std::string>{{"pays", "BEL"}, {"x_villes", " lyon "}}));
    copy_analytics_block(*window, "pays");
    EXPECT_EQ(clipboard().find("France"), std::string::npos) << clipboard();
    EXPECT_NE(clipboard().find("Belgique"), std::string::npos) << clipboard();
    copy_analytics_block(*window, "villes");  // another block keeps every row
    EXPECT_NE(clipboard().find("Bruxelles"), std::string::npos) << clipboard();
    emit ui().block_search_changed("pays", "");
    copy_analytics_block(*window, "pays");
    EXPECT_NE(clipboard().find("France"), std::string::npos) << clipboard();
}

TEST_F(AnalyticsExports, TheJournalExportRunsOnceAndItsFlagClearsOnFailure) {
    export_analytics_data(*window, ctx, "journal", "pdf");
    EXPECT_TRUE(ui().journal_export_busy());
    apply_journal_export_result(*window, ctx, "pdf", ApiResult<std::string>{ApiNetworkError{"délai dépassé"}}, true);
    EXPECT_FALSE(ui().journal_export_busy());
    EXPECT_TRUE(ui().toast_text().startsWith("Export impossible : ")) << toast();
    EXPECT_EQ(ui().toast_kind(), "error");

    // A result for another session only clears the flag.
    ui().set_journal_export_busy(true);
    ui().set_toast_text("");
    apply_journal_export_result(*window, ctx, "pdf", std::string("N°;Date\n1;x\n"), false);
    EXPECT_FALSE(ui().journal_export_busy());
    EXPECT_TRUE(ui().toast_text().isEmpty());
}

TEST_F(AnalyticsExports, FilesGoIntoTheAnalyticsFolderUnderASafeName) {
    test::TempDir home;
    test::ScopedEnv home_env("HOME", home.path());
    test::ScopedEnv config_env("XDG_CONFIG_HOME", home.file("config"));
    analytics_state().data.block_rows["pays"] = {{"France", 3}};
    analytics_state().query.site = "../../evil";
    const std::string folder = home.path() + "/Pivomark/Analytics";
    namespace fs = std::filesystem;
    const struct {
        const char* key;
        const char* format;
        const char* extension;
        const char* toast;
    } cases[] = {
        {"pays", "csv", ".csv", "Export CSV enregistré dans Téléchargements › Pivomark › Analytics. [success]"},
        {"../resume", "xlsx", ".xlsx", "Fichier Excel enregistré dans Téléchargements › Pivomark › Analytics. [success]"},
        {"vitesse", "pdf", ".pdf", "PDF enregistré dans Téléchargements › Pivomark › Analytics. [success]"},
    };
    for (const auto& c : cases) {
        export_analytics_data(*window, ctx, c.key, c.format);
        EXPECT_EQ(toast(), c.toast) << c.key;
    }
    export_complete_workbook(*window);
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(home.path()))
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.path().parent_path().string(), folder) << entry.path();
            names.push_back(entry.path().filename().string());
        }
    ASSERT_EQ(names.size(), 4u);  // no temporary file left behind
    std::sort(names.begin(), names.end());
    EXPECT_TRUE(names[0].ends_with(".csv") || names[0].ends_with(".pdf") || names[0].ends_with(".xlsx"));
    for (const std::string& name : names) EXPECT_TRUE(name.starts_with("zezavevivozar_")) << name;

    // A folder that cannot be made is said, nothing is written.
    test::ScopedEnv blocked("HOME", home.file("Pivomark/Analytics/" + names[0]));
    export_analytics_data(*window, ctx, "pays", "csv");
    const QString start = QStringLiteral("Impossible d'enregistrer l'export : ");
    EXPECT_TRUE(ui().toast_text().startsWith(start)) << toast();
    // The system's words follow, not a second message of their own.
    EXPECT_FALSE(ui().toast_text().mid(start.size()).isEmpty()) << toast();
    EXPECT_FALSE(ui().toast_text().mid(start.size()).contains(QStringLiteral("Impossible"))) << toast();
}

// What the offscreen platform was asked to open: it opens nothing and says
// so for each document.
std::vector<std::string>& asked_to_open() {
    static std::vector<std::string> paths;
    return paths;
}

void note_open_request(QtMsgType, const QMessageLogContext&, const QString& message) {
    static const QString marker = QStringLiteral("openDocument() for '");
    const qsizetype at = message.indexOf(marker);
    if (at < 0) return;
    const QString url = message.mid(at + marker.size()).section(QLatin1Char('\''), 0, 0);
    asked_to_open().push_back(QUrl(url).toLocalFile().toStdString());
}

// Nothing opens offscreen, so each opening fails: the file, then the export
// folder in its place; the folder the job asked for, then the same folder
// once more. The job's hook runs first, whatever the result.
TEST_F(AnalyticsExports, AFinishedDownloadOpensTheFileOrTheFolderItAskedFor) {
    test::TempDir home;
    test::ScopedEnv home_env("HOME", home.path());
    test::ScopedEnv config_env("XDG_CONFIG_HOME", home.file("config"));
    start_logging();
    const std::string folder = get_analytics_export_dir();
    const std::string file = folder + "/rapport.pdf";
    const std::string warn = "WARN ouverture impossible: aucune application n'a ouvert ";
    const ApiResult<FileSaved> saved = FileSaved{};
    const ApiResult<FileSaved> failed = ApiError(ApiDecodeError{"x"});
    const struct {
        bool open_folder;
        const ApiResult<FileSaved>* result;
        std::string toast;
        std::vector<std::string> warnings;
        std::vector<std::string> opened;
    } cases[] = {
        {false, &saved, "Rapport enregistré. [success]", {warn + file}, {file, folder}},
        {true, &saved, "Rapport enregistré. [success]", {warn + folder}, {folder, folder}},
        {true, &failed, "Téléchargement impossible : " + user_message_for_api_error(ApiDecodeError{"x"}) + " [error]",
         {}, {}},
    };
    const QtMessageHandler previous = qInstallMessageHandler(note_open_request);
    for (const auto& c : cases) {
        asked_to_open().clear();
        const test::LogWatch log;
        std::string toast_at_hook = "unset";
        const AnalyticsDownloadRecord record{
            file, [&](AppWindow& w) { toast_at_hook = w.ui().toast_text().toStdString(); }, "Rapport enregistré.",
            c.open_folder};
        ui().set_toast_text("");
        finish_analytics_download(*window, ctx, record, *c.result, true);
        EXPECT_EQ(toast_at_hook, "") << c.open_folder;
        EXPECT_EQ(toast(), c.toast) << c.open_folder;
        EXPECT_EQ(log.lines_starting(warn), c.warnings) << c.open_folder;
        EXPECT_EQ(asked_to_open(), c.opened) << c.open_folder;
    }
    qInstallMessageHandler(previous);
}

// The refusal discovery mode gives for the extension is the program's own
// text: its toast reads in the UI language, not in French.
TEST_F(AnalyticsExports, TheDiscoveryRefusalOfTheExtensionReadsInTheUiLanguage) {
    ApiContext demo;
    demo.demo = true;
    const ApiResult<std::string> refused = download_wordpress_extension(demo, "t", "boulangerie");
    ASSERT_FALSE(refused);
    const ApiResult<FileSaved> failed = refused.error();
    for (const char* lang : {"en", "de", "es", "he", "it", "ja", "pt"}) {
        const test::ScopedLang shown(lang);
        ui().set_toast_text("");
        finish_analytics_download(*window, ctx, {"", [](AppWindow&) {}, "", false}, failed, true);
        EXPECT_EQ(toast().find("démonstration"), std::string::npos) << lang << ": " << toast();
    }
}

TEST(AnalyticsFileNames, TheSiteIsOneComponentOfTheName) {
    const struct {
        const char* slug;
        const char* start;
    } cases[] = {
        {"mysite", "zezavevivozar_export_mysite_"},
        {"", "zezavevivozar_export__"},
        {"a/b", "zezavevivozar_export_a_b_"},
    };
    for (const auto& c : cases) {
        const std::string name = analytics_file_name("zezavevivozar_export_", c.slug, "csv");
        EXPECT_TRUE(name.starts_with(c.start)) << name;
        // "_" + YYYYmmdd_HHMMSS + ".csv"
        ASSERT_EQ(name.size(), std::string(c.start).size() + 15 + 4) << name;
        EXPECT_EQ(name[std::string(c.start).size() + 8], '_') << name;
        EXPECT_TRUE(name.ends_with(".csv")) << name;
    }
}

TEST_F(AnalyticsExports, OnlyTheNewestFetchsLiveMapIsKept) {
    LaCarteResp reply;
    reply.carte.visiteurs = 3;
    reply.carte.actifs = 1;
    reply.carte.points = {{"Paris", "FR", 182.3f, 36.1f, 3, 1, 0}};
    const std::uint64_t started = analytics_state().generation;
    const std::uint64_t first = analytics_state().live_map_shown + 1;
    ++analytics_state().generation;  // a statistics fetch started meanwhile
    apply_live_map_result(*window, {started, first}, reply, true);
    EXPECT_FALSE(ui().map_shown());
    const std::uint64_t now = analytics_state().generation;
    apply_live_map_result(*window, {now, first}, reply, false);  // another session's
    EXPECT_FALSE(ui().map_shown());
    apply_live_map_result(*window, {now, first}, ApiResult<LaCarteResp>{ApiNetworkError{"x"}}, true);
    EXPECT_FALSE(ui().map_shown());
    apply_live_map_result(*window, {now, first}, reply, true);
    EXPECT_TRUE(ui().map_shown());
    ASSERT_EQ(ui().map_markers().size(), 1);
    const QVariantMap paris = ui().map_markers().front().toMap();
    EXPECT_NEAR(paris.value("x").toDouble(), 0.5, 1e-4);
    EXPECT_EQ(paris.value("colour").toString(), "#16a34a");
    EXPECT_NEAR(ui().map_view_width(), 40, 1e-4);
    EXPECT_NEAR(ui().map_aspect(), 0.5, 1e-4);
    EXPECT_EQ(ui().map_summary(), "3 visiteurs dans les 30 dernières minutes, dont 1 en ce moment.");
    EXPECT_EQ(ui().map_places().size(), 1);
}

// Two refreshes out at once: whichever answer comes last, the map shows the
// later refresh's.
TEST_F(AnalyticsExports, AnEarlierRefreshsLateAnswerLeavesTheLaterOne) {
    const auto reply_of = [](std::int64_t visitors) {
        LaCarteResp reply;
        reply.carte.visiteurs = visitors;
        reply.carte.points = {{"Paris", "FR", 182.3f, 36.1f, 3, 1, 0}};
        return reply;
    };
    const std::uint64_t now = analytics_state().generation;
    const std::uint64_t earlier = analytics_state().live_map_shown + 1, later = earlier + 1;
    const auto summary_of = [&](std::int64_t visitors) {
        return QString::fromStdString(live_map_view(reply_of(visitors).carte).summary);
    };
    apply_live_map_result(*window, {now, later}, reply_of(7), true);
    apply_live_map_result(*window, {now, earlier}, reply_of(2), true);
    EXPECT_EQ(ui().map_summary(), summary_of(7));
    apply_live_map_result(*window, {now, later + 1}, reply_of(4), true);
    EXPECT_EQ(ui().map_summary(), summary_of(4));
}

}  // namespace
