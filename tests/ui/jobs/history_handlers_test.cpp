// The job history list on the UI thread: the rows built from the local
// file for the shown account, and their CSV export.
#include <gtest/gtest.h>

#include <dirent.h>

#include <ctime>
#include <memory>

#include "ui/window/app_window.h"
#include "files/export_folder.h"
#include "app/fileio.h"
#include "ui/jobs/history_results.h"
#include "jobs/local_history.h"
#include "event_wait.h"
#include "test_support.h"
#include "ui/window/language_texts.h"
#include "ui/window/post.h"
#include "ui/window/ui_thread_state.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"

using namespace pm;

namespace {

TEST(HistoryRows, DisplayDates) {
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"2026-03-13 09:30", "13/03/2026 à 09:30"},
        {"2026-03-13", "13/03/2026"},
        {"13/03/2026 09:30", "13/03/2026 09:30"},  // not a stored form: unchanged
        {"2026-03 09:30", "2026-03 09:30"},
        {"2026-03-13-01 09:30", "2026-03-13-01 09:30"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(history_display_date(c.stored), c.shown) << c.stored;
}

TEST(HistoryRows, LabelsOfKindsAndResults) {
    test::ScopedLang french{"fr"};
    const Entry e{"2026-03-13 09:30", "new", "boulangerie.fr", "erreur", "3 étapes réalisées.", "lea@exemple.fr", false};
    const HistoryRow row = history_row(e);
    EXPECT_EQ(row.kind, "new");
    EXPECT_EQ(row.kind_label, "Référencement");
    EXPECT_EQ(row.result, "erreur");
    EXPECT_EQ(row.result_label, "Échec");
    EXPECT_EQ(row.site, "boulangerie.fr");
    EXPECT_EQ(row.detail, "3 étapes réalisées.");
    EXPECT_EQ(history_kind_label("module"), "Traitement");
    EXPECT_EQ(history_result_label(""), "—");
    EXPECT_EQ(history_result_label("encours"), "En cours");
}

// The rows' labels follow the language: each kind and result in English.
TEST(HistoryRows, EnglishLabels) {
    test::ScopedLang english{"en"};
    const struct {
        const char* kind;
        const char* kind_label;
        const char* result;
        const char* result_label;
    } cases[] = {
        {"new", "Submission", "ok", "Done"},
        {"update", "Update", "erreur", "Failed"},
        {"ping", "Ping URL", "arrete", "Stopped"},
        {"sitemap", "Sitemap", "encours", "In progress"},
        {"module", "Job", "", "—"},
    };
    for (const auto& c : cases) {
        const HistoryRow row =
            history_row({"2026-03-13 09:30", c.kind, "boulangerie.fr", c.result, "", "lea@exemple.fr", false});
        EXPECT_EQ(ss(row.kind_label), c.kind_label) << c.kind;
        EXPECT_EQ(ss(row.result_label), c.result_label) << c.result;
        EXPECT_EQ(ss(row.date), "13/03/2026 at 09:30");
    }
}

class HistoryUi : public ::testing::Test {
protected:
    void SetUp() override {
        ui().set_user_email("Lea@Exemple.fr ");
        ui().set_history_kind_filter("");
        ui().set_history_result_filter("");
        ui().set_history_period_filter("0");
        ui().set_history_query("");
        ui().set_toast_text("");
        save_local_history({
            {"2026-03-10 08:00", "ping", "boulangerie.fr", "ok", "", "lea@exemple.fr", false},
            {"2026-03-12 10:00", "new", "fleuriste.fr", "arrete", "Annulé depuis le logiciel.", "lea@exemple.fr", true},
            {"2026-03-11 09:00", "ping", "autre.fr", "ok", "", "paul@exemple.fr", false},
            {"2026-03-13 11:15", "ping", "=cmd|calc", "erreur", "a;b \"c\"", "lea@exemple.fr", false},
        });
        show_file();
    }
    // The list is built from the file as last read.
    void show_file() { show_local_history(*window, read_local_history_snapshot()); }
    void TearDown() override {
        save_local_history({});
        ui().set_discovery_mode(false);
    }

    UiState& ui() { return window->ui(); }
    std::vector<std::string> sites() {
        std::vector<std::string> out;
        for (const HistoryRow& r : ui().history_rows_list().rows()) out.push_back(ss(r.site));
        return out;
    }

    test::ScopedLang french{"fr"};
    std::unique_ptr<AppWindow> window = std::make_unique<AppWindow>(nullptr, UiState::instance());
};

TEST_F(HistoryUi, TheShownAccountsJobsNewestFirstAndTheKindFilter) {
    refresh_history_view(*window);
    EXPECT_EQ(sites(), (std::vector<std::string>{"=cmd|calc", "fleuriste.fr", "boulangerie.fr"}));
    EXPECT_EQ(ui().history_total(), 3);

    ui().set_history_kind_filter("ping");
    refresh_history_view(*window);
    EXPECT_EQ(sites(), (std::vector<std::string>{"=cmd|calc", "boulangerie.fr"}));
    EXPECT_EQ(ui().history_total(), 3);  // before the filter

    ui().set_user_email("personne@exemple.fr");
    refresh_history_view(*window);
    EXPECT_TRUE(sites().empty());
    EXPECT_EQ(ui().history_total(), 0);
}

// The four filters together, applied to the shown account's jobs only; the
// total stays the count before any filter.
TEST_F(HistoryUi, KindResultPeriodAndSearchFilters) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char today[32];
    std::strftime(today, sizeof today, "%Y-%m-%d %H:%M", &local);
    std::vector<Entry> entries = read_local_history();
    entries.push_back({today, "sitemap", "Atelier-Bois.fr", "ok", "", "lea@exemple.fr", false});
    save_local_history(entries);
    show_file();
    const struct {
        const char* kind;
        const char* result;
        const char* period;
        const char* query;
        std::vector<std::string> sites;
    } cases[] = {
        {"", "", "0", "", {"Atelier-Bois.fr", "=cmd|calc", "fleuriste.fr", "boulangerie.fr"}},
        {"", "erreur", "0", "", {"=cmd|calc"}},
        {"ping", "ok", "0", "", {"boulangerie.fr"}},
        {"", "", "7", "", {"Atelier-Bois.fr"}},
        {"new", "", "7", "", {}},
        {"", "", "0", "atelier", {"Atelier-Bois.fr"}},
        {"", "", "0", "LOGICIEL", {"fleuriste.fr"}},  // found in the detail
        {"", "", "0", "autre", {}},                    // another account's site
        {"", "", "0", "arrete", {}},                   // the result is not searched
    };
    for (const auto& c : cases) {
        ui().set_history_kind_filter(c.kind);
        ui().set_history_result_filter(c.result);
        ui().set_history_period_filter(c.period);
        ui().set_history_query(c.query);
        refresh_history_view(*window);
        EXPECT_EQ(sites(), c.sites) << c.kind << "|" << c.result << "|" << c.period << "|" << c.query;
        EXPECT_EQ(ui().history_total(), 4);
    }
}

// The file is read off the UI thread: the page shows it loading, then its
// entries; of reads that answer out of order, a later one is never
// replaced by an earlier one.
TEST_F(HistoryUi, TheFileIsReadOffTheUiThreadAndTheLatestReadKept) {
    ui_thread_state().history = {};
    ui().history_rows_list().replace({});
    open_ui_dispatch();
    load_local_history(*window);
    EXPECT_TRUE(ui().history_loading());
    ASSERT_TRUE(test::run_events_until([&] { return !ui().history_loading(); }));
    EXPECT_EQ(sites(), (std::vector<std::string>{"=cmd|calc", "fleuriste.fr", "boulangerie.fr"}));
    // A read once loaded shows no loading state again.
    load_local_history(*window);
    EXPECT_FALSE(ui().history_loading());
    const std::uint64_t rank = ui_thread_state().history.rank;
    ASSERT_TRUE(test::run_events_until([&] { return ui_thread_state().history.rank > rank; }));
    close_ui_dispatch();

    const LocalHistorySnapshot earlier = read_local_history_snapshot();
    save_local_history({{"2026-03-14 09:00", "new", "atelier.fr", "ok", "", "lea@exemple.fr", true}});
    const LocalHistorySnapshot later = read_local_history_snapshot();
    show_local_history(*window, later);
    show_local_history(*window, earlier);
    EXPECT_EQ(sites(), (std::vector<std::string>{"atelier.fr"}));
}

// The count line is written with the rows; a change of language writes
// the rows' labels and the count line again, in the new language, with the
// same filters.
TEST_F(HistoryUi, ALanguageChangeRewritesTheLabelsAndTheCountLine) {
    const struct {
        const char* kind;
        const char* french_count;
        const char* english_count;
        const char* english_kind;
        const char* english_result;
    } cases[] = {
        {"", "3 traitements affichés sur 3", "3 jobs shown of 3", "Ping URL", "Failed"},
        {"new", "1 traitement affiché sur 3", "1 job shown of 3", "Submission", "Stopped"},
        {"sitemap", "0 traitements affichés sur 3", "0 jobs shown of 3", "", ""},
    };
    for (const auto& c : cases) {
        switch_ui_language(*window, "fr");
        ui().set_history_kind_filter(c.kind);
        refresh_history_view(*window);
        EXPECT_EQ(ss(ui().history_count_text()), c.french_count);
        switch_ui_language(*window, "en");
        EXPECT_EQ(ss(ui().history_count_text()), c.english_count);
        const std::vector<HistoryRow>& rows = ui().history_rows_list().rows();
        EXPECT_EQ(rows.empty() ? "" : ss(rows.front().kind_label), c.english_kind) << c.kind;
        EXPECT_EQ(rows.empty() ? "" : ss(rows.front().result_label), c.english_result) << c.kind;
    }
    switch_ui_language(*window, "fr");
    forget_language_rebuilds();
}

// Discovery mode shows its seven sample jobs, never the local file, with
// the filters applied and the details in the UI language.
TEST_F(HistoryUi, DiscoveryModeShowsItsSampleJobs) {
    ui().set_discovery_mode(true);
    refresh_history_view(*window);
    EXPECT_EQ(ui().history_total(), 7);
    ASSERT_EQ(ui().history_rows_list().rows().size(), 7u);
    EXPECT_EQ(ss(ui().history_rows_list().rows().front().kind), "update");

    test::ScopedLang english{"en"};
    ui().set_history_kind_filter("update");
    ui().set_history_period_filter("30");
    refresh_history_view(*window);
    const std::vector<HistoryRow>& rows = ui().history_rows_list().rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(ss(rows[0].detail), "12 steps completed.");
    EXPECT_EQ(ss(rows[1].detail), "Cancelled from the app.");
    EXPECT_EQ(ss(rows[1].result_label), "Stopped");
}

TEST_F(HistoryUi, TheCsvHoldsTheShownRowsWithCellsEscaped) {
    refresh_history_view(*window);
    const std::string csv = history_csv(ui().history_rows_list().rows());
    EXPECT_EQ(csv,
              "\xEF\xBB\xBF"
              "Date;Type;Site;Résultat;Détail\r\n"
              "13/03/2026 à 11:15;Ping URL;\"'=cmd|calc\";Échec;\"a;b \"\"c\"\"\"\r\n"
              "12/03/2026 à 10:00;Référencement;fleuriste.fr;Arrêté;Annulé depuis le logiciel.\r\n"
              "10/03/2026 à 08:00;Ping URL;boulangerie.fr;Terminé;\r\n");
}

// The only file of a folder, or "" when it holds none or several.
std::string only_file(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (dirent* e = ::readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        ::closedir(d);
    }
    return names.size() == 1 ? names[0] : "";
}

TEST_F(HistoryUi, ExportSavesTheListInTheHistoryFolder) {
    test::TempDir home;
    test::ScopedEnv h("HOME", home.path());
    test::ScopedEnv c("XDG_CONFIG_HOME", home.path() + "/.config");
    refresh_history_view(*window);
    export_job_history_csv(*window);

    const std::string folder = export_folder("Historique");
    ASSERT_EQ(folder.rfind(home.path(), 0), 0u) << folder;
    const std::string name = only_file(folder);
    ASSERT_EQ(name.size(), std::string("historique_20260313_111500.csv").size()) << name;
    EXPECT_EQ(name.rfind("historique_", 0), 0u);
    EXPECT_EQ(read_file(folder + "/" + name).value_or(""), history_csv(ui().history_rows_list().rows()));
    EXPECT_EQ(ui().toast_kind(), "success");
    EXPECT_EQ(ui().toast_text(), qs("Historique exporté dans " + folder_for_message(folder) + "."));
}

TEST_F(HistoryUi, ExportThatCannotWriteSaysSo) {
    test::TempDir home;
    test::ScopedEnv h("HOME", home.path());
    test::ScopedEnv c("XDG_CONFIG_HOME", home.path() + "/.config");
    const std::string folder = export_folder("Historique");
    const std::string parent = folder.substr(0, folder.rfind('/'));
    ASSERT_TRUE(make_dirs(parent));
    ASSERT_FALSE(write_file_atomic(folder, "un fichier à la place du dossier"));
    refresh_history_view(*window);
    export_job_history_csv(*window);
    EXPECT_EQ(ui().toast_kind(), "error");
    EXPECT_TRUE(ui().toast_text().startsWith("Impossible de créer le dossier : ")) << ss(ui().toast_text());
}

}  // namespace
