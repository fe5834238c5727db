// The completions on the UI thread: each result shown once, a result that
// arrives after its window is gone dropped, and the handlers never waiting
// for the service.
#include <gtest/gtest.h>

#include <QTextLayout>
#include <QVariantMap>

#include <chrono>

#include "ui/admin/admin_results.h"
#include "ui/analytics/analytics_results.h"
#include "ui/session/discovery_results.h"
#include "app/fileio.h"
#include "ui/jobs/jobs_results.h"
#include "ui/mail/invoice_groups.h"
#include "ui/mail/mail_results.h"
#include "ui/pages/pages_handlers.h"
#include "session/session_support.h"
#include "test_support.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "text/i18n.h"
#include "../../text/l10n_support.h"

namespace pm {
namespace {

using fakeapi::FakeApi;
using Clock = std::chrono::steady_clock;

// The files handed to the desktop: the offscreen platform opens nothing,
// so each shows as the opener's WARN line.
std::vector<std::string> opened_files(const test::LogWatch& log) {
    const std::string prefix = "WARN ouverture du fichier impossible: aucune application n'a ouvert ";
    std::vector<std::string> paths;
    for (const std::string& line : log.lines_starting(prefix)) paths.push_back(line.substr(prefix.size()));
    return paths;
}

// An administrator signed in to a service that answers an entry into a
// client's account with `status` and `body`, and every other request with an
// empty object.
struct ClientEntryService {
    ClientEntryService(int status, std::string body) {
        server.on("POST", "/admin/impersonate", fakeapi::json(status, std::move(body)));
        server.otherwise([](const fakeapi::Request&) { return fakeapi::json(200, "{}"); });
    }
    FakeApi server;
    const HandlerContext ctx = test::context_for_server(server, "admin-a", "admin-r");
    AppWindow window{nullptr, UiState::instance()};
    UiState& ui = window.ui();
};

class Results : public ::testing::Test {
protected:
    void SetUp() override {
        UiState& ui = *UiState::instance();
        ui.set_toast_visible(false);
        ui.set_toast_text(QString());
        show_invoice_groups(ui, {}, {});
        ui.set_process_action_busy(false);
        ui.set_job_running(false);
        ui.set_job_paused(false);
        ui.set_process_step_text(QString());
        reset_admin_screen(ui);
        // An entry into a client's account by an earlier test leaves its name.
        ui.set_client_session_name(QString());
    }
    test::TempDir home_;
    test::ScopedEnv home_env_{"HOME", home_.path()};
    test::LogWatch log_;
};

InvoiceRow invoice_row(std::int32_t id) {
    for (const InvoiceRow& row : UiState::instance()->invoice_rows_list().rows())
        if (row.id == id) return row;
    return {};
}

size_t invoice_count() { return UiState::instance()->invoice_rows_list().rows().size(); }

TEST(InvoiceFileName, StaysInItsFolder) {
    const struct {
        const char* service;
        const char* saved;
    } cases[] = {
        {"Facture 2025-03.pdf", "Facture 2025-03.pdf"},
        {"../../.bashrc", "-..-.bashrc.pdf"},
        {"Facture 12.exe", "Facture 12.exe.pdf"},
        {"Facture 12", "Facture 12.pdf"},
        {"Facture 12.PDF", "Facture 12.PDF"},
        {"Facture\u202Efdp.exe", "Facturefdp.exe.pdf"},
        {"  Facture <mars>: \"Pro\"?.pdf  ", "Facture -mars-- -Pro--.pdf"},
        {"a/b\\c|d*e\x01\x7f.pdf", "a-b-c-d-e--.pdf"},
        {"fin\xC2\x85.pdf", "fin-.pdf"},
        {" ... ", "facture.pdf"},
        {"", "facture.pdf"},
        {"..", "facture.pdf"},
        {". .", "facture.pdf"},
        {" . . . . ", "facture.pdf"},
        // Blanks then dots are trimmed once each: what they held stays.
        {". Facture .", "Facture .pdf"},
        {"  Facture 12 . ", "Facture 12 .pdf"},
    };
    for (const auto& c : cases) EXPECT_EQ(invoice_file_name(c.service), c.saved) << c.service;
}

// Invoices whose names come out the same each take their number; a
// numbered name never takes one another invoice was given.
TEST(InvoiceFileName, OneFilePerInvoiceOfTheList) {
    const auto invoice = [](std::int32_t id, const char* file_name) {
        InvoiceDto dto;
        dto.id = id;
        dto.file_name = file_name;
        return dto;
    };
    const struct {
        std::vector<InvoiceDto> invoices;
        std::vector<std::string> names;
    } cases[] = {
        {{invoice(1, "Facture.pdf"), invoice(2, "Facture.pdf"), invoice(3, "Autre")},
         {"Facture (1).pdf", "Facture (2).pdf", "Autre.pdf"}},
        {{invoice(5, "a/b"), invoice(6, "a-b.pdf")}, {"a-b (5).pdf", "a-b (6).pdf"}},
        {{invoice(1, "F.pdf"), invoice(2, "F.pdf"), invoice(3, "F (2).pdf")},
         {"F (1).pdf", "F (2-2).pdf", "F (2).pdf"}},
        {{invoice(1, ""), invoice(2, " . ")}, {"facture (1).pdf", "facture (2).pdf"}},
        {{invoice(4, ""), invoice(5, "Autre")}, {"facture.pdf", "Autre.pdf"}},
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(unique_invoice_file_names(c.invoices), c.names);
}

// Two invoices that would share one file, without a usable name or with
// the same one, each keep a file of their own: the one saved marks and
// opens only itself.
TEST_F(Results, InvoicesOfOneNameKeepTheirOwnFiles) {
    const struct {
        const char* invoices;
        const char* first_file;
        const char* second_file;
    } cases[] = {
        {R"([{"id":1,"name":"A","file_name":""},{"id":2,"name":"B","file_name":" . "}])", "facture (1).pdf",
         "facture (2).pdf"},
        {R"([{"id":1,"name":"A","file_name":"Facture.pdf"},{"id":2,"name":"B","file_name":"Facture.pdf"}])",
         "Facture (1).pdf", "Facture (2).pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.invoices);
        FakeApi server;
        server.on("GET", "/invoices", fakeapi::json(200, std::string(R"({"invoices":)") + c.invoices + "}"));
        server.on("GET", "/invoices/2/pdf", [](const fakeapi::Request&) {
            fakeapi::Reply reply;
            reply.body = "%PDF-1.4 two";
            return reply;
        });
        const HandlerContext ctx = test::context_for_server(server, "t", "r");
        AppWindow window(nullptr, UiState::instance());
        UiState& ui = window.ui();
        show_invoice_groups(ui, {}, {});
        const std::string first = home_.write(std::string("Pivomark/") + c.first_file, "%PDF-1.4 one");

        load_invoices(window, ctx);
        ASSERT_TRUE(test::run_events_until([&] { return invoice_count() == 2; }));
        EXPECT_TRUE(invoice_row(1).saved);
        EXPECT_FALSE(invoice_row(2).saved);

        const std::size_t opened_before = opened_files(log_).size();
        download_invoice(window, ctx, 2);
        const std::string second = home_.file(std::string("Pivomark/") + c.second_file);
        ASSERT_TRUE(test::run_events_until([&] { return opened_files(log_).size() > opened_before; }));
        EXPECT_EQ(opened_files(log_).back(), second);
        EXPECT_EQ(read_file(second), "%PDF-1.4 two");
        EXPECT_EQ(read_file(first), "%PDF-1.4 one");
    }
}

TEST_F(Results, InvoiceDownloadedOpenedAndMarked) {
    FakeApi server;
    server.on("GET", "/invoices",
              fakeapi::json(200, R"({"invoices":[{"id":7,"name":"Mars","file_name":"../Facture mars.pdf"}]})"));
    server.on("GET", "/invoices/7/pdf", [](const fakeapi::Request&) {
        fakeapi::Reply reply;
        reply.body = "%PDF-1.4 mars";
        reply.delay_before_head = std::chrono::milliseconds(300);
        return reply;
    });
    const HandlerContext ctx = test::context_for_server(server, "t", "r");
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();

    load_invoices(window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return invoice_count() > 0; }));
    EXPECT_FALSE(invoice_row(7).saved);

    const Clock::time_point before = Clock::now();
    download_invoice(window, ctx, 7);
    EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(150)) << "the UI thread waited for the service";
    EXPECT_TRUE(invoice_row(7).downloading);

    const std::string saved = home_.file("Pivomark/-Facture mars.pdf");
    ASSERT_TRUE(test::run_events_until([&] { return !opened_files(log_).empty(); }));
    EXPECT_EQ(opened_files(log_), std::vector<std::string>{saved});
    EXPECT_EQ(read_file(saved), "%PDF-1.4 mars");
    EXPECT_FALSE(invoice_row(7).downloading);
    EXPECT_TRUE(invoice_row(7).saved);
    EXPECT_EQ(ui.toast_kind(), "success");
    EXPECT_EQ(ui.toast_text(), "Facture enregistrée dans vos Téléchargements.");

    // Saved once: a second click opens the file without a request.
    const std::size_t requests = server.request_count();
    download_invoice(window, ctx, 7);
    EXPECT_EQ(server.request_count(), requests);
    EXPECT_EQ(opened_files(log_).size(), 2u);
}

// The groups come newest year and month first, every invoice once in the
// order of the reply; a first list opens the newest year and month, a
// reload keeps the groups the user opened.
TEST_F(Results, InvoicesGroupedNewestFirstAndTheirOpenGroupsKept) {
    FakeApi server;
    server.on("GET", "/invoices",
              fakeapi::json(200, R"({"invoices":[
                  {"id":1,"name":"A","date_label":"05/11/2023","year":"2023","month":"Novembre"},
                  {"id":2,"name":"B","date_label":"14/02/2024","year":"2024","month":"Février"},
                  {"id":3,"name":"C","date_label":"30/11/2024","year":"2024","month":"Novembre"}]})"));
    const HandlerContext ctx = test::context_for_server(server, "t", "r");
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    // Each month, with its year's open mark and its own.
    auto shown = [&ui] {
        std::vector<std::string> out;
        for (const InvoiceYearRow& year : ui.invoice_years_list().rows())
            for (const InvoiceMonthRow& month : year.months->rows())
                out.push_back(month.key.toStdString() + (year.expanded ? " Y" : " -") + (month.expanded ? "M" : "-"));
        return out;
    };

    load_invoices(window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return invoice_count() > 0; }));
    EXPECT_EQ(shown(), (std::vector<std::string>{"2024-11 YM", "2024-02 Y-", "2023-11 --"}));
    EXPECT_EQ(ui.invoice_rows_list().rows().at(0).month_label, QStringLiteral("Novembre"));
    std::vector<int> ids;
    for (const InvoiceRow& row : ui.invoice_rows_list().rows()) ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3})) << "the invoices in the order of the reply";

    toggle_invoice_year(ui, "2023");
    server.on("GET", "/invoices",
              fakeapi::json(200, R"({"invoices":[
                  {"id":4,"name":"D","date_label":"02/01/2025","year":"2025","month":"Janvier"},
                  {"id":3,"name":"C","date_label":"30/11/2024","year":"2024","month":"Novembre"},
                  {"id":1,"name":"A","date_label":"05/11/2023","year":"2023","month":"Novembre"}]})"));
    load_invoices(window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return invoice_count() == 3 && shown().front() == "2025-01 --"; }));
    // 2024's month stays open inside its closed year, 2023 stays open; the
    // new year starts closed.
    EXPECT_EQ(shown(), (std::vector<std::string>{"2025-01 --", "2024-11 -M", "2023-11 Y-"}));
}

TEST_F(Results, AFailedInvoiceDownloadKeepsTheRowUsable) {
    FakeApi server;
    server.on("GET", "/invoices/9/pdf", fakeapi::html(200, "<html>erreur</html>"));
    const HandlerContext ctx = test::context_for_server(server, "t", "r");
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    show_invoice_groups(ui, {InvoiceRow{.id = 9, .saved = true}}, {});
    download_invoice(window, ctx, 9);
    ASSERT_TRUE(test::run_events_until([&] { return ui.toast_visible(); }));
    EXPECT_EQ(ui.toast_kind(), "error");
    EXPECT_EQ(ui.toast_text(), "Téléchargement impossible : Réponse inattendue du serveur. Réessayez dans un instant.");
    EXPECT_FALSE(invoice_row(9).downloading);
    EXPECT_TRUE(invoice_row(9).saved);
    EXPECT_TRUE(opened_files(log_).empty());
}

// The visit journal's CSV: saved into the analytics folder and said so,
// the folder offered when no application opens the file; a reply that is
// no CSV is an export that failed.
// A file the service sends: `body` as `content_type`.
fakeapi::Reply file_reply(const char* content_type, std::string body) {
    fakeapi::Reply reply;
    reply.headers = {{"Content-Type", content_type}};
    reply.body = std::move(body);
    return reply;
}

// The statistics screen on the bakery's site, no toast shown.
void show_bakery_statistics(UiState& ui) {
    ui.set_toast_visible(false);
    analytics_state().query = default_analytics_query();
    analytics_state().query.site = "boulangerie";
}

TEST_F(Results, TheJournalCsvIsSavedAndOpenedOrSaysWhyNot) {
    const struct {
        const char* name;
        const char* body;
        const char* toast;
        const char* kind;
    } cases[] = {
        {"saved", "N°;Date\n1;2026-03-05\n", "Export CSV enregistré dans Téléchargements › Pivomark › Analytics.",
         "success"},
        {"not a CSV", "{\"error\":\"x\"}",
         "Export impossible : Réponse inattendue du serveur. Réessayez dans un instant.", "error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeApi server;
        server.on("GET", "/analytics/export", file_reply("text/csv; charset=utf-8", c.body));
        const HandlerContext ctx = test::context_for_server(server, "t", "r");
        AppWindow window(nullptr, UiState::instance());
        UiState& ui = window.ui();
        show_bakery_statistics(ui);
        const std::string unopened_prefix = "WARN ouverture de l'export impossible: aucune application n'a ouvert " +
                                            home_.file("Pivomark/Analytics/zezavevivozar_export_boulangerie_");
        const std::size_t unopened_before = log_.lines_starting(unopened_prefix).size();
        start_visits_csv_save(window, ctx);
        EXPECT_TRUE(ui.analytics_csv_busy());
        start_visits_csv_save(window, ctx);  // once at a time
        ASSERT_TRUE(test::run_events_until([&] { return ui.toast_visible(); }));
        EXPECT_FALSE(ui.analytics_csv_busy());
        EXPECT_EQ(ui.toast_text(), c.toast);
        EXPECT_EQ(ui.toast_kind(), c.kind);
        EXPECT_EQ(test::requests_to(server, "/analytics/export", "GET"), 1u);
        EXPECT_EQ(log_.lines_starting(unopened_prefix).size() - unopened_before,
                  std::string_view(c.kind) == "success" ? 1u : 0u);
    }
}

// The report opens as a file, the extension's folder opens instead of the
// archive; when no application opens it, one WARN line names what failed.
TEST_F(Results, ASavedReportOpensItselfAndASavedExtensionItsFolder) {
    const std::string folder = home_.file("Pivomark/Analytics");
    const struct {
        const char* name;
        const char* route;
        const char* content_type;
        const char* body;
        void (*start)(AppWindow&, const HandlerContext&);
        const char* toast;
        std::string unopened;
    } cases[] = {
        {"report", "/analytics/pdf", "application/pdf", "%PDF-1.4\n%%EOF\n", save_analytics_pdf_report,
         "Rapport PDF enregistré dans Téléchargements › Pivomark › Analytics.",
         folder + "/zezavevivozar_rapport_boulangerie_"},
        {"extension", "/analytics/wordpress", "application/zip", "PK\x03\x04zip", save_wordpress_extension,
         "Extension enregistrée. Dans WordPress : Extensions › Ajouter › Téléverser, choisissez ce fichier .zip puis "
         "Activer.",
         folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeApi server;
        server.on("GET", c.route, file_reply(c.content_type, c.body));
        const HandlerContext ctx = test::context_for_server(server, "t", "r");
        AppWindow window(nullptr, UiState::instance());
        UiState& ui = window.ui();
        show_bakery_statistics(ui);
        const std::string prefix = "WARN ouverture impossible: aucune application n'a ouvert ";
        const std::size_t before = log_.lines_starting(prefix).size();
        c.start(window, ctx);
        ASSERT_TRUE(test::run_events_until([&] { return ui.toast_visible(); }));
        EXPECT_EQ(ui.toast_text(), c.toast);
        const std::vector<std::string> lines = log_.lines_starting(prefix);
        ASSERT_EQ(lines.size() - before, 1u) << ::testing::PrintToString(log_.lines());
        EXPECT_TRUE(lines.back().starts_with(prefix + c.unopened)) << lines.back();
        if (std::string_view(c.name) == "extension") {
            EXPECT_EQ(lines.back(), prefix + folder);
        }
    }
}

TEST_F(Results, AResultForAClosedWindowIsDropped) {
    FakeApi server;
    server.on("GET", "/invoices", [](const fakeapi::Request&) {
        fakeapi::Reply reply = fakeapi::json(200, R"({"invoices":[{"id":1}]})");
        reply.delay_before_head = std::chrono::milliseconds(100);
        return reply;
    });
    const HandlerContext ctx = test::context_for_server(server, "t", "r");
    auto window = std::make_unique<AppWindow>(nullptr, UiState::instance());
    load_invoices(*window, ctx);
    EXPECT_TRUE(UiState::instance()->invoices_loading());
    window.reset();
    ASSERT_TRUE(test::run_events_until([&] { return server.request_count() == 1; }));
    test::drain_events();
    test::drain_events();
    EXPECT_EQ(invoice_count(), 0u);
    EXPECT_TRUE(UiState::instance()->invoices_loading());
    UiState::instance()->set_invoices_loading(false);
}

TEST_F(Results, PauseAndResume) {
    FakeApi server;
    int answers = 0;
    server.on("POST", "/process/pause", [&answers](const fakeapi::Request&) {
        // The first answer says ok false: the requested state still applies.
        return ++answers == 3 ? fakeapi::json(500, "{}") : fakeapi::json(200, R"({"ok":false})");
    });
    const HandlerContext ctx = test::context_for_server(server, "t", "r");
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    ui.set_process_step_text("Soumission à Google");
    ui.set_job_time_left_text("≈ 2 min");

    toggle_process_pause(window, ctx, true);
    toggle_process_pause(window, ctx, true);  // a second press while the first runs
    ASSERT_TRUE(test::run_events_until([&] { return !ui.process_action_busy(); }));
    EXPECT_EQ(test::requests_to(server, "/process/pause"), 1u);
    EXPECT_TRUE(ui.job_paused());
    EXPECT_EQ(ui.process_step_text(), "En pause");
    EXPECT_EQ(ui.job_time_left_text(), "En pause") << "the estimate line says so at once";
    EXPECT_EQ(ui.toast_text(), "Traitement mis en pause.");
    // The answer asks for no step of its own: the polling brings the next one.
    EXPECT_FALSE(ctx.step_in_flight->load());

    toggle_process_pause(window, ctx, false);
    ASSERT_TRUE(test::run_events_until([&] { return !ui.process_action_busy(); }));
    EXPECT_FALSE(ui.job_paused());
    EXPECT_EQ(ui.process_step_text(), "");
    EXPECT_EQ(ui.job_time_left_text(), "") << "no estimate until the next step";
    EXPECT_EQ(ui.toast_text(), "Reprise du traitement.");
    EXPECT_FALSE(ctx.step_in_flight->load());

    // A failure changes nothing but lets the user press again.
    ui.set_process_step_text("Soumission à Bing");
    ui.set_job_time_left_text("≈ 40 s");
    toggle_process_pause(window, ctx, true);
    ASSERT_TRUE(test::run_events_until([&] { return !ui.process_action_busy(); }));
    EXPECT_FALSE(ui.job_paused());
    EXPECT_EQ(ui.process_step_text(), "Soumission à Bing");
    EXPECT_EQ(ui.job_time_left_text(), "≈ 40 s");
    EXPECT_EQ(ui.toast_kind(), "error");
    EXPECT_EQ(ui.toast_text(), "Erreur du serveur (code 500). Réessayez dans un instant.");
}

// Pause, resume and cancel of the running job share one busy flag: while
// one of them is under way the others are refused.
TEST_F(Results, OneRequestAboutTheRunningJobAtATime) {
    FakeApi server;
    server.on("POST", "/process/pause", fakeapi::json(200, R"({"ok":true})"));
    server.on("POST", "/process/cancel", fakeapi::json(500, "{}"));
    const HandlerContext ctx = test::context_for_server(server, "t", "r");
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();

    ui.set_cancel_job_confirm_open(true);
    cancel_running_process(window, ctx);
    EXPECT_TRUE(ui.process_action_busy());
    EXPECT_FALSE(ui.cancel_job_confirm_open()) << "the question closes as soon as it is answered";
    toggle_process_pause(window, ctx, true);  // refused: the cancel runs
    cancel_running_process(window, ctx);      // refused as well
    ui.set_cancel_job_confirm_open(true);     // asked again while the cancel runs
    ASSERT_TRUE(test::run_events_until([&] { return !ui.process_action_busy(); }));
    EXPECT_TRUE(ui.cancel_job_confirm_open()) << "the reply leaves a question asked again open";
    EXPECT_EQ(test::requests_to(server, "/process/cancel"), 1u);
    EXPECT_EQ(test::requests_to(server, "/process/pause"), 0u);
    EXPECT_EQ(ui.toast_kind(), "error");

    toggle_process_pause(window, ctx, true);
    EXPECT_TRUE(ui.process_action_busy());
    ui.set_cancel_job_confirm_open(true);
    cancel_running_process(window, ctx);  // refused: the pause runs
    EXPECT_FALSE(ui.cancel_job_confirm_open()) << "closed even when nothing is sent";
    ASSERT_TRUE(test::run_events_until([&] { return !ui.process_action_busy(); }));
    EXPECT_EQ(test::requests_to(server, "/process/cancel"), 1u);
    EXPECT_EQ(test::requests_to(server, "/process/pause"), 1u);
    stop_process_polling(ctx);  // the refused cancellation took the follow-up up again
}

// A cancelled job leaves nothing of itself on the job's screen, and the
// sites and the dashboard are asked for again to show its end.
TEST_F(Results, ACancelledJobIsClearedAndTheSitesAndDashboardRefreshed) {
    FakeApi server;
    server.on("POST", "/process/cancel", fakeapi::json(200, R"({"ok":true,"cancelled":true})"));
    const HandlerContext ctx = test::context_for_server(server, "t", "r");
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    ui.set_job_running(true);
    ui.set_job_progress(40);
    ui.set_job_time_left_text("2 min");
    ui.engine_progress_list().replace({EngineProgressItem{"google", "Google", "running", 2, 5, 40}});
    ui.job_log_rows_list().replace({LogLineRow{"1", "40", "boulangerie.fr/pain", "10:00"}});
    int dashboards = 0, site_lists = 0;
    QObject::connect(&ui, &UiState::refresh_dashboard, &window, [&] { ++dashboards; });
    QObject::connect(&ui, &UiState::refresh_sites_list, &window, [&] { ++site_lists; });

    cancel_running_process(window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui.process_action_busy(); }));
    EXPECT_EQ(ui.toast_text(), "Le traitement a été annulé.");
    EXPECT_FALSE(ui.job_running());
    EXPECT_EQ(ui.job_progress(), 0);
    EXPECT_EQ(ui.job_time_left_text(), "");
    EXPECT_EQ(ui.engine_progress()->count(), 0);
    EXPECT_EQ(ui.job_log_rows()->count(), 0);
    EXPECT_EQ(dashboards, 1);
    EXPECT_EQ(site_lists, 1);
}

// The follow-up stops as the cancellation is sent: no step is asked for
// while it runs; one the service refuses lets the follow-up take up again.
TEST_F(Results, CancellingStopsFollowingTheJobBeforeItsRequest) {
    FakeApi server;
    server.on("POST", "/process/cancel", fakeapi::json(500, "{}"));
    server.on("GET", "/process",
              fakeapi::json(200, R"({"active":true,"process":{"process_type":"update","running":true,)"
                                 R"("advanceable":true,"temps_etape_ms":60000}})"));
    const HandlerContext ctx = test::context_for_server(server, "t", "r");
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    ui.set_job_running(true);
    begin_process_follow_up(window, ctx, 60'000);
    ASSERT_TRUE(test::run_events_until([&] { return !ctx.step_in_flight->load(); }));
    const std::size_t steps = test::requests_to(server, "/process");
    const std::uint64_t followed = ctx.session_generation->load();

    cancel_running_process(window, ctx);
    EXPECT_NE(ctx.session_generation->load(), followed);
    poll_process_step(window, ctx, followed);  // a tick of the timer that ran
    EXPECT_FALSE(ctx.step_in_flight->load()) << "no step request beside the cancellation";

    ASSERT_TRUE(test::run_events_until([&] { return !ui.process_action_busy(); }));
    EXPECT_EQ(ui.toast_kind(), "error");
    EXPECT_TRUE(ui.job_running());
    ASSERT_TRUE(test::run_events_until([&] { return test::requests_to(server, "/process") == steps + 1; }))
        << "the job is followed again at once";
    ASSERT_TRUE(test::run_events_until([&] { return !ctx.step_in_flight->load(); }));
    stop_process_polling(ctx);
    ui.set_job_running(false);
}

// Only an administrator in their own account enters a client's, and a
// double click enters it once.
TEST_F(Results, ADoubleClickEntersTheClientsAccountOnce) {
    ClientEntryService service(200, test::login_reply("client-a", "client-r", " Zoé "));
    auto& [server, ctx, window, ui] = service;
    const auto entries = [&] {
        std::size_t n = 0;
        for (const fakeapi::Request& r : server.requests()) n += r.path == "/admin/impersonate";
        return n;
    };
    ui.set_is_admin(false);
    start_client_impersonation(window, ctx, "client@b.fr");
    EXPECT_TRUE(ui.admin_connecting_email().isEmpty()) << "not an administrator: nothing starts";
    ui.set_is_admin(true);
    start_client_impersonation(window, ctx, "client@b.fr");
    start_client_impersonation(window, ctx, "client@b.fr");
    ASSERT_TRUE(test::run_events_until([&] { return ui.admin_connecting_email().isEmpty(); }));
    EXPECT_EQ(entries(), 1u);
    EXPECT_TRUE(ui.admin_acting_as_client());
    EXPECT_EQ(ui.client_session_name(), "Zoé");
    EXPECT_EQ(ui.toast_text(), "Vous êtes connecté au compte de \u2068Zoé\u2069.");
    EXPECT_EQ(ctx.session->value.current.access_token, "client-a");
    ASSERT_TRUE(ctx.session->value.admin_saved);
    EXPECT_EQ(ctx.session->value.admin_saved->access_token, "admin-a");
}

// In a right-to-left sentence the client's name keeps its own order: the
// final "!" of "Martin & Fils!" stays after "Fils" instead of joining the
// sentence's full stop at the far end.
TEST_F(Results, TheClientsNameKeepsItsOrderInARightToLeftToast) {
    ClientEntryService service(200, test::login_reply("client-a", "client-r", "Martin & Fils!"));
    auto& [server, ctx, window, ui] = service;
    test::ScopedLang hebrew("he");
    ui.set_is_admin(true);
    start_client_impersonation(window, ctx, "martin@b.fr");
    ASSERT_TRUE(test::run_events_until([&] { return ui.admin_connecting_email().isEmpty(); }));
    const QString toast = ui.toast_text();
    ASSERT_TRUE(toast.contains(QStringLiteral("Fils!"))) << toast.toStdString();
    QTextLayout layout(toast);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const int mark = static_cast<int>(toast.indexOf(QStringLiteral("Fils!"))) + 4;
    const auto left_edge = [&](int at) {
        const QList<QGlyphRun> runs = line.glyphRuns(at, 1);
        return runs.isEmpty() ? -1.0 : runs.front().boundingRect().left();
    };
    EXPECT_GT(left_edge(mark), left_edge(mark - 1)) << "the mark stands right of the s before it";
}

// A client whose first and last names are both empty is named by the
// address, in the banner and in the toast.
TEST_F(Results, ANamelessClientIsShownByTheAddress) {
    ClientEntryService service(200, R"({"tokens":{"access_token":"client-a","refresh_token":"client-r","expires_in":3600},)"
                                    R"("user":{"email":"zoe@b.fr","prenom":" ","nom":""}})");
    auto& [server, ctx, window, ui] = service;
    ui.set_is_admin(true);
    start_client_impersonation(window, ctx, "zoe@b.fr");
    ASSERT_TRUE(test::run_events_until([&] { return ui.admin_connecting_email().isEmpty(); }));
    ASSERT_TRUE(ui.admin_acting_as_client());
    EXPECT_EQ(ui.client_session_email(), "zoe@b.fr");
    EXPECT_EQ(ui.client_session_name(), "zoe@b.fr");
    EXPECT_EQ(ui.toast_text(), "Vous êtes connecté au compte de \u2068zoe@b.fr\u2069.");
}

// An entry into a client's account that the service refuses, fails or
// answers without a session leaves the administrator in their own account:
// no client banner, the admin mode kept, the administrator's session in use.
TEST_F(Results, AnEntryThatDidNotSucceedLeavesTheAdministratorInTheirOwnAccount) {
    const struct {
        const char* name;
        int status;
        const char* body;
    } cases[] = {
        {"refused", 403, R"({"code":"forbidden","message":"Accès refusé."})"},
        {"server error", 500, R"({"message":"Erreur interne"})"},
        {"no session in the reply", 200, "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClientEntryService service(c.status, c.body);
        auto& [server, ctx, window, ui] = service;
        ui.set_is_admin(true);
        ui.set_admin_acting_as_client(false);
        ui.set_client_session_name(QString());  // an earlier test's client left no banner
        ui.set_toast_visible(false);
        start_client_impersonation(window, ctx, "client@b.fr");
        ASSERT_TRUE(test::run_events_until([&] { return ui.admin_connecting_email().isEmpty(); }));
        EXPECT_FALSE(ui.admin_acting_as_client());
        EXPECT_TRUE(ui.is_admin());
        EXPECT_TRUE(ui.client_session_name().isEmpty());
        EXPECT_EQ(ctx.session->value.current.access_token, "admin-a");
        EXPECT_FALSE(ctx.session->value.admin_saved);
        EXPECT_TRUE(ui.toast_visible());
        EXPECT_EQ(ui.toast_kind(), "error");
    }
    UiState::instance()->set_is_admin(false);
}

// The answer to the validation of a client's cancellation request closes the
// question, tells the outcome and, whatever it is, has the banner read the
// client's state again: a refused validation may be one already made.
TEST_F(Results, TheCancellationStateIsReadAgainAfterItsValidation) {
    const struct {
        const char* name;
        int status;
        const char* body;
        const char* toast_kind;
        const char* toast;
    } cases[] = {
        {"validated", 200, R"({"email_sent":true,"message":"Demande validée."})", "success", "Demande validée."},
        {"validated without a message", 200, "{}", "success", "Résiliation validée."},
        {"refused", 400, R"({"message":"Demande déjà traitée."})", "error", "Demande déjà traitée."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeApi server;
        server.on("POST", "/admin/resiliation/confirm", fakeapi::json(c.status, c.body));
        server.on("GET", "/admin/status",
                  fakeapi::json(200, R"({"is_admin":false,"impersonated_by":"admin@p.fr","client_resiliation":3})"));
        server.otherwise([](const fakeapi::Request&) { return fakeapi::json(200, "{}"); });
        const HandlerContext ctx = test::context_for_server(server, "client-a", "client-r");
        {
            auto lock = lock_session(*ctx.session);
            ctx.session->value.admin_saved = ctx.session->value.current;
        }
        AppWindow window(nullptr, UiState::instance());
        UiState& ui = window.ui();
        ui.set_admin_acting_as_client(true);
        ui.set_client_session_email(QStringLiteral("client@b.fr"));
        ui.set_client_resiliation(1);
        ui.set_validate_cancellation_open(true);
        start_resiliation_confirmation(window, ctx);
        ASSERT_TRUE(test::run_events_until([&] { return !ui.validate_cancellation_busy(); }));
        EXPECT_FALSE(ui.validate_cancellation_open());
        EXPECT_EQ(ui.toast_kind(), c.toast_kind);
        EXPECT_EQ(ui.toast_text(), c.toast);
        ASSERT_TRUE(test::run_events_until([&] { return ui.client_resiliation() == 3; }))
            << "the state the service holds now";
        EXPECT_EQ(test::requests_to(server, "/admin/status"), 1u);
    }
    UiState& ui = *UiState::instance();
    ui.set_admin_acting_as_client(false);
    ui.set_client_session_email(QString());
    ui.set_client_resiliation(0);
}

TEST_F(Results, DiscoveryLeadPrompt) {
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    ui.set_discovery_email_address(QStringLiteral("lea@exemple.fr"));
    ui.set_discovery_email_consent(false);
    send_discovery_lead(window);
    EXPECT_EQ(ui.discovery_email_error(), "Cochez la case pour recevoir les offres.");
    ui.set_discovery_email_consent(true);
    ui.set_discovery_email_address(QStringLiteral("lea@"));
    send_discovery_lead(window);
    EXPECT_EQ(ui.discovery_email_error(), "Cette adresse mail ne semble pas valide.");
    EXPECT_FALSE(ui.discovery_email_sending());

    ui.set_discovery_email_at_exit(true);
    show_discovery_lead_result(window, DiscoveryLeadOutcome::not_sent);
    EXPECT_EQ(ui.discovery_email_error(), "Envoi impossible pour le moment. Réessayez, ou cliquez sur « Non merci ».");
    show_discovery_lead_result(window, DiscoveryLeadOutcome::sent);
    EXPECT_EQ(ui.discovery_email_state(), "merci");
    EXPECT_EQ(ui_thread_state().prefs.lead_decouverte, "envoye");
}

// In every language the address goes to the French brand's site, never to
// the site of the language's own brand.
TEST_F(Results, DiscoveryLeadGoesToTheFrenchBrandsSiteInEveryLanguage) {
    FakeApi french;
    FakeApi other;
    french.on("POST", "/lead_decouverte.php", fakeapi::empty(204));
    other.on("POST", "/lead_decouverte.php", fakeapi::empty(204));
    test::BrandPlaces places;
    places.in_config_folder(R"({"fr": {"site": ")" + french.base_url() + R"("}, "default": {"site": ")" +
                            other.base_url() + R"("}})");
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    for (const char* lang : {"en", "fr"}) {
        SCOPED_TRACE(lang);
        set_current_lang(lang);
        ui.set_discovery_email_state(QStringLiteral("form"));
        ui.set_discovery_email_address(QStringLiteral("lea@exemple.fr"));
        ui.set_discovery_email_consent(true);
        send_discovery_lead(window);
        ASSERT_TRUE(test::run_events_until([&] { return !ui.discovery_email_sending(); }));
        EXPECT_EQ(ui.discovery_email_state(), "merci");
    }
    set_current_lang("fr");
    EXPECT_EQ(test::requests_to(french, "/lead_decouverte.php", "POST"), 2u);
    EXPECT_EQ(test::requests_to(other, "/lead_decouverte.php"), 0u);
    ui_thread_state().prefs.lead_decouverte.clear();
}

TEST(AdminCountLine, Texts) {
    const struct {
        std::int64_t total, matches;
        std::size_t rows;
        const char* text;
    } cases[] = {
        {12, 0, 0, "Aucun résultat · 12 clients actifs"},
        {12, 1, 1, "1 résultat · 12 clients actifs"},
        {12, 0, 3, "3 résultats · 12 clients actifs"},
        {120, 57, 50, "57 résultats (les 50 premiers sont affichés, affinez la recherche) · 120 clients actifs"},
        {12, 5, 0, "Aucun résultat · 12 clients actifs"},
        {12, 2, 3, "3 résultats · 12 clients actifs"},
        {12, 3, 3, "3 résultats · 12 clients actifs"},
    };
    for (const auto& c : cases) {
        AdminClients found{c.total, c.matches, std::vector<AdminClientInfo>(c.rows)};
        EXPECT_EQ(admin_clients_count_text(found), c.text);
    }
}

// The client card lists the client's sites one per line.
TEST_F(Results, ClientCardSitesOnePerLine) {
    AppWindow window(nullptr, UiState::instance());
    const struct {
        std::vector<std::string> sites;
        const char* shown;
    } cases[] = {
        {{}, ""},
        {{"boulangerie.fr"}, "boulangerie.fr"},
        {{"boulangerie.fr", "garage.fr", "yoga.fr"}, "boulangerie.fr\ngarage.fr\nyoga.fr"},
    };
    for (const auto& c : cases) {
        AdminFicheResp reply;
        reply.client.name = "Claire Martin";
        reply.client.sites = c.sites;
        reply.client.sites_count = static_cast<std::int64_t>(c.sites.size());
        show_admin_fiche_result(window, HandlerContext{}, ApiResult<AdminFicheResp>(reply), true);
        EXPECT_EQ(window.ui().client_card().sites.toStdString(), c.shown);
    }
}

// One client card at a time, and only for an administrator; the card takes
// the e-mail asked for at once, keeps the rest of the previous card until the
// reply fills it, and opens only then.
TEST_F(Results, TheClientCardLoadsOnceAtATimeForAnAdministrator) {
    FakeApi server;
    server.on("GET", "/admin/client",
              fakeapi::json(200, R"({"client":{"email":"zoe@b.fr","name":"Zoé Roux","ville":"Lyon","pays":"France"}})"));
    const HandlerContext ctx = test::context_for_server(server, "admin-a", "admin-r");
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    const auto requests = [&] {
        std::size_t n = 0;
        for (const fakeapi::Request& r : server.requests()) n += r.path == "/admin/client";
        return n;
    };
    ui.set_client_card_open(false);
    AdminClientCard previous;
    previous.email = "paul@b.fr";
    previous.name = "Paul Martin";
    previous.sites_count = 2;
    ui.set_client_card(previous);
    ui.set_is_admin(false);
    load_admin_client_card(window, ctx, "zoe@b.fr");
    EXPECT_FALSE(ui.admin_card_loading());
    EXPECT_FALSE(ui.client_card_open());
    EXPECT_EQ(ui.client_card().email, "paul@b.fr");

    ui.set_is_admin(true);
    load_admin_client_card(window, ctx, "zoe@b.fr");
    load_admin_client_card(window, ctx, "paul@b.fr");  // ignored: a card loads
    EXPECT_EQ(ui.client_card().email, "zoe@b.fr");
    EXPECT_EQ(ui.client_card().name, "Paul Martin");
    EXPECT_EQ(ui.client_card().sites_count, 2);
    EXPECT_FALSE(ui.client_card_open());
    ASSERT_TRUE(test::run_events_until([&] { return !ui.admin_card_loading(); }));
    EXPECT_TRUE(ui.client_card_open());
    EXPECT_EQ(requests(), 1u);
    EXPECT_EQ(ui.client_card().name, "Zoé Roux");
    EXPECT_EQ(ui.client_card().initials, "ZR");
    EXPECT_EQ(ui.client_card().ville, "Lyon (France)");
    EXPECT_EQ(ui.client_card().sites_count, 0);
    ui.set_is_admin(false);
    ui.set_client_card_open(false);
}

// A card that cannot be read opens nothing: the failure is a toast.
TEST_F(Results, AFailedClientCardOpensNothing) {
    FakeApi server;
    server.on("GET", "/admin/client", fakeapi::json(500, R"({"error":"indisponible"})"));
    const HandlerContext ctx = test::context_for_server(server, "admin-a", "admin-r");
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    ui.set_is_admin(true);
    ui.set_client_card_open(false);
    load_admin_client_card(window, ctx, "zoe@b.fr");
    ASSERT_TRUE(test::run_events_until([&] { return !ui.admin_card_loading(); }));
    EXPECT_FALSE(ui.client_card_open());
    EXPECT_TRUE(ui.toast_visible());
    EXPECT_EQ(ui.toast_kind(), "error");
    ui.set_is_admin(false);
    ui.set_toast_visible(false);
}

// The CRM button opens only an https address on the CRM's own host: a host
// that merely starts like it, a user part before it, another port or plain
// http is refused.
TEST(ClientCrm, OnlyTheCrmsOwnHttpsAddresses) {
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://crm.pivomark.fr/clients?email=a%40b.fr", true},
        {"https://CRM.Pivomark.fr/clients", true},
        {"https://crm.pivomark.fr:443/c/12", true},
        {"https://crm.pivomark.fr.evil.example/c/12", false},
        {"https://crm.pivomark.fr@evil.example/c/12", false},
        {"https://user@crm.pivomark.fr/c/12", false},
        {"https://crm.pivomark.fr:8443/c/12", false},
        {"http://crm.pivomark.fr/c/12", false},
        {"https://evil.example/https://crm.pivomark.fr/", false},
        {"javascript:alert(1)//crm.pivomark.fr", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_crm_address(QString::fromUtf8(c.url)), c.opens) << c.url;
}

TEST_F(Results, TheCrmOpensOnlyForAnAdministrator) {
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    const std::string refused = "WARN mode admin: adresse du CRM refusée";
    const std::string handed = "WARN ouverture du lien impossible";  // the offscreen desktop opens nothing
    ui.set_is_admin(false);
    handle_open_link_request(window, QStringLiteral("https://crm.pivomark.fr/c/12"));
    EXPECT_TRUE(log_.lines_starting(handed).empty());
    ui.set_is_admin(true);
    handle_open_link_request(window, QStringLiteral("https://crm.pivomark.fr.evil.example/c/12"));
    EXPECT_EQ(log_.lines_starting(refused).size(), 1u);
    EXPECT_TRUE(log_.lines_starting(handed).empty());
    handle_open_link_request(window, QStringLiteral("https://crm.pivomark.fr/c/12"));
    EXPECT_EQ(log_.lines_starting(handed).size(), 1u);
    ui.set_is_admin(false);
}

// The card's record: initials from the name's first two words, the town with
// its country as one text (translated only as a whole), every label in the
// UI language (a French word the service sends as a company name too), names
// and addresses as they are; the counts and the cancellation mark as sent.
TEST(ClientCardRecord, LabelsTranslatedTownWithCountry) {
    AdminFicheInfo client;
    client.email = "jean@b.fr";
    client.name = " jean  paul sartre";
    client.societe = "Particulier";
    client.siren = "123 456 789";
    client.telephone = "+33 6 12 34 56 78";
    client.ville = "Lyon ";
    client.pays = "France";
    client.resiliation_label = "Demandée, en attente de validation";
    client.messages_last = "12/03/2025 à 14:05";
    client.crm_url = "https://crm.pivomark.fr/c/1";
    client.sites = {"https://a.fr", "b.fr"};
    client.sites_count = 5;
    client.messages_count = 4;
    client.resiliation = 1;
    test::ScopedLang german("de");
    const AdminClientCard card = show_admin_client_card(client);
    EXPECT_EQ(card.messages_count, 4);
    EXPECT_EQ(card.resiliation, 1);
    EXPECT_EQ(card.sites_count, 5);
    EXPECT_EQ(card.messages_last, "12/03/2025 14:05");
    EXPECT_EQ(card.initials, "JP");
    EXPECT_EQ(card.ville, "Lyon (France)");
    EXPECT_EQ(card.resiliation_label, "Beantragt, wartet auf Bestätigung");
    EXPECT_EQ(card.sites, "a.fr\nb.fr\nund 3 weitere");
    EXPECT_EQ(card.email, "jean@b.fr");
    EXPECT_EQ(card.crm_url, "https://crm.pivomark.fr/c/1");
    EXPECT_EQ(card.name, " jean  paul sartre");
    EXPECT_EQ(card.societe, "Privatperson");
    EXPECT_EQ(card.siren, "123 456 789");
    EXPECT_EQ(card.telephone, "+33 6 12 34 56 78");
    // A client's own text is never rewritten in part, the brand in it neither.
    client.societe = "Boulangerie Pivomark";
    EXPECT_EQ(show_admin_client_card(client).societe, "Boulangerie Pivomark");
}

// The discovery mode's admin sample fills the screen as a live reply and a
// search reply would, and its card opens on one of the clients.
TEST_F(Results, TheDiscoverySampleFillsTheAdminScreen) {
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    show_demo_admin_client_card(window);
    EXPECT_TRUE(ui.is_admin());
    EXPECT_FALSE(ui.admin_acting_as_client());
    EXPECT_EQ(ui.admin_clients_list().rows().size(), 5u);
    EXPECT_EQ(ui.admin_live_web_list().rows().size(), 3u);
    EXPECT_EQ(ui.admin_live_rerezez_list().rows().size(), 3u);
    ASSERT_EQ(ui.admin_live_running_list().rows().size(), 2u) << "the jobs of the users on the progress page";
    EXPECT_EQ(ui.admin_live_running_count(), 2);
    EXPECT_EQ(ui.admin_live_platforms(), "Windows 1 · Mac 1 · Linux 1");
    EXPECT_EQ(ui.admin_live_message(), "WEB 3 · WINDOWS 1 · MAC 1 · LINUX 1 · TOTAL 6");
    EXPECT_FALSE(ui.admin_live_updated_at().isEmpty());
    EXPECT_TRUE(ui.client_card_open());
    EXPECT_EQ(ui.client_card().sites_count, 3);
    EXPECT_EQ(ui.client_card().resiliation, 1);

    show_demo_admin_data(window, true);
    EXPECT_FALSE(ui.is_admin());
    EXPECT_TRUE(ui.admin_acting_as_client());
    EXPECT_FALSE(ui.client_session_name().isEmpty());
    reset_admin_screen(ui);
    ui.set_admin_acting_as_client(false);
    ui.set_client_card_open(false);
}

}  // namespace
}  // namespace pm
