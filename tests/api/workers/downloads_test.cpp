// Files the service sends, saved by their workers: the invoice PDF and the
// statistics screen's report, extension and journal.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "api/workers_analytics.h"
#include "api/workers_files.h"
#include "api/workers_mail.h"
#include "app/fileio.h"
#include "files/export_folder.h"
#include "session/session_support.h"
#include "ui/analytics/analytics_results.h"
#include "ui/window/app_window.h"
#include "ui/window/ui_state.h"
#include "test_support.h"
#include "replies.h"

namespace pm {
namespace {

using fakeapi::FakeApi;

constexpr const char* kPdf = "%PDF-1.4\n1 0 obj\n%%EOF\n";

// The text a failure carries (UserText, Decode), or its log description.
std::string failure_text_of(const ApiError& error) {
    if (const auto* user = std::get_if<ApiUserTextError>(&error)) return user->text;
    if (const auto* decode = std::get_if<ApiDecodeError>(&error)) return decode->text;
    return describe_api_error(error);
}

// The invoice download as its handler starts it: the mode and the API base
// read when it is asked for.
ApiResult<FileSaved> invoice_download(const HandlerContext& ctx, std::int32_t invoice_id, const std::string& target) {
    const ApiContext api = snapshot_api_context(ctx);
    return download_invoice_task(ctx, session_epoch(*ctx.session), api.base_url, target, invoice_id, api.demo);
}

// The names in a folder, sorted.
std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(InvoiceDownload, SavesThePdfUnderItsNameInAFolderMadeForIt) {
    FakeApi server;
    server.on("GET", "/invoices/12/pdf", test::file_reply(200, kPdf));
    const HandlerContext ctx = test::context_for_server(server, "t", "r");
    test::TempDir dir;
    const std::string target = dir.file("Téléchargements/Pivomark/Facture 12.pdf");
    const ApiResult<FileSaved> saved = invoice_download(ctx, 12, target);
    ASSERT_TRUE(saved) << describe_api_error(saved.error());
    EXPECT_EQ(read_file(target), kPdf);
    EXPECT_EQ(names_in(dir.file("Téléchargements/Pivomark")), std::vector<std::string>{"Facture 12.pdf"});
    EXPECT_EQ(server.last_request().header("Accept"), "application/pdf");
}

TEST(InvoiceDownload, Failures) {
    test::TempDir dir;
    const std::string blocked = dir.write("not-a-folder", "x");
    const std::string locked = dir.file("locked");
    ASSERT_TRUE(make_dirs(locked));
    ::chmod(locked.c_str(), 0500);
    const std::string busy = dir.file("busy/Facture.pdf");
    ASSERT_TRUE(make_dirs(busy + "/inside"));  // a non-empty folder where the file should go
    const struct {
        const char* name;
        fakeapi::Reply reply;
        std::string target;
        std::string error_start;  // the text of the UserText failure, or of the Decode one
    } cases[] = {
        {"an HTML page", fakeapi::html(200, "<html>"), dir.file("a/Facture.pdf"), "réponse inattendue (text/html)"},
        {"a file where the folder should be", test::file_reply(200, kPdf), blocked + "/Facture.pdf",
         "Impossible de créer le dossier : "},
        {"a folder that cannot be written", test::file_reply(200, kPdf), locked + "/Facture.pdf",
         "Impossible d'enregistrer la facture : "},
        {"the rename refused", test::file_reply(200, kPdf), busy, "Impossible d'enregistrer la facture : "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (geteuid() == 0 && c.target.starts_with(locked)) continue;  // root writes anywhere
        FakeApi server;
        server.on("GET", "/invoices/3/pdf", c.reply);
        const HandlerContext ctx = test::context_for_server(server, "t", "r");
        const ApiResult<FileSaved> saved = invoice_download(ctx, 3, c.target);
        ASSERT_FALSE(saved);
        const std::string text = failure_text_of(saved.error());
        EXPECT_EQ(text.rfind(c.error_start, 0), 0u) << text;
    }
    ::chmod(locked.c_str(), 0700);
}

TEST(InvoiceDownload, ThePartFileIsNamedAfterTheTarget) {
    const struct {
        const char* target;
        const char* part;
    } cases[] = {
        {"/d/Facture 12.pdf", "/d/Facture 12.part"},
        {"/d/Facture", "/d/Facture.part"},
        {"/d/Facture.2025.pdf", "/d/Facture.2025.part"},
        {"/d.x/Facture", "/d.x/Facture.part"},
    };
    for (const auto& c : cases) EXPECT_EQ(part_file_path(c.target), c.part) << c.target;
}

// The bytes go to the part file, renamed into place once whole: a rename
// that fails leaves it, and the next download empties and reuses it.
TEST(InvoiceDownload, AFailedRenameLeavesThePartFileForTheNextDownload) {
    test::TempDir dir;
    const std::string target = dir.file("Facture.pdf");
    dir.write("Facture.part", std::string(200, 'x'));  // a longer one, left by an earlier failure
    ASSERT_TRUE(make_dirs(target + "/inside"));        // a non-empty folder where the file should go
    FakeApi server;
    server.on("GET", "/invoices/3/pdf", test::file_reply(200, kPdf));
    const HandlerContext ctx = test::context_for_server(server, "t", "r");
    const ApiResult<FileSaved> refused = invoice_download(ctx, 3, target);
    ASSERT_FALSE(refused);
    EXPECT_EQ(failure_text_of(refused.error()).rfind("Impossible d'enregistrer la facture : ", 0), 0u);
    EXPECT_EQ(read_file(dir.file("Facture.part")), kPdf);

    std::filesystem::remove_all(target);
    ASSERT_TRUE(invoice_download(ctx, 3, target));
    EXPECT_EQ(read_file(target), kPdf);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"Facture.pdf"});
}

// A file of the user's that happens to bear the name of an older
// version's temporary is never touched.
TEST(InvoiceDownload, AUsersPartFileIsNeverTouched) {
    test::TempDir dir;
    const std::string target = dir.file("Facture.pdf");
    dir.write("Facture.pdf.part", "a file of the user's");
    FakeApi server;
    server.on("GET", "/invoices/3/pdf", test::file_reply(200, kPdf));
    const HandlerContext ctx = test::context_for_server(server, "t", "r");
    ASSERT_TRUE(invoice_download(ctx, 3, target));
    EXPECT_EQ(read_file(target), kPdf);
    EXPECT_EQ(read_file(dir.file("Facture.pdf.part")), "a file of the user's");
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"Facture.pdf", "Facture.pdf.part"}));
}

TEST(InvoiceDownload, RenewsOnceThenGivesTheSecond401Text) {
    FakeApi server;
    server.on("GET", "/invoices/3/pdf", fakeapi::json(401, R"({"code":"unauthorized"})"));
    server.on("POST", "/auth/refresh", fakeapi::json(200, test::login_reply("t2", "r2")));
    const HandlerContext ctx = test::context_for_server(server, "t1", "r1");
    test::TempDir dir;
    const ApiResult<FileSaved> saved =
        invoice_download(ctx, 3, dir.file("Facture.pdf"));
    ASSERT_FALSE(saved);
    ASSERT_TRUE(std::holds_alternative<ApiUserTextError>(saved.error()));
    EXPECT_EQ(std::get<ApiUserTextError>(saved.error()).text.rfind("Le serveur n'a pas reconnu votre session.", 0), 0u);
    EXPECT_EQ(server.request_count(), 3u);  // the download, the renewal, the download again
    EXPECT_FALSE(read_file(dir.file("Facture.pdf")));
}

TEST(InvoiceDownload, NothingIsSentWithoutASession) {
    FakeApi server;
    const HandlerContext ctx = test::context_for_server(server);
    test::TempDir dir;
    const ApiResult<FileSaved> saved =
        invoice_download(ctx, 3, dir.file("Facture.pdf"));
    ASSERT_FALSE(saved);
    EXPECT_TRUE(std::holds_alternative<ApiSessionError>(saved.error()));
    EXPECT_EQ(server.request_count(), 0u);
}

TEST(AnalyticsFiles, SavedOnceAfterTheDownloadWentThrough) {
    AnalyticsQuery query;
    query.site = "boulangerie";
    using Save = std::function<ApiResult<FileSaved>(const HandlerContext&, std::uint64_t, const std::string&)>;
    const struct {
        const char* name;
        const char* path;
        std::string body;
        Save save;
        const char* write_failure;
    } cases[] = {
        {"report", "/analytics/pdf", kPdf,
         [&](auto& c, auto e, auto& d) { return save_analytics_pdf_report_task(c, e, query, d); },
         "Impossible d'enregistrer le fichier : "},
        {"extension", "/analytics/wordpress", "PK\x03\x04zip",
         [](auto& c, auto e, auto& d) { return download_wordpress_extension_task(c, e, "boulangerie", d); },
         "Impossible d'enregistrer le fichier : "},
        {"journal", "/analytics/export", "Ligne;Date\n1;x\n",
         [&](auto& c, auto e, auto& d) { return save_analytics_csv_task(c, e, query, d); },
         "Impossible d'enregistrer l'export : "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeApi server;
        int downloads = 0;
        const std::string body = c.body;
        server.on("GET", c.path, [&downloads, body](const fakeapi::Request&) {
            // The first answer asks for a renewal, the second is the file.
            return ++downloads == 1 ? fakeapi::json(401, "{}") : test::file_reply(200, body);
        });
        server.on("POST", "/auth/refresh", fakeapi::json(200, test::login_reply("t2", "r2")));
        const HandlerContext ctx = test::context_for_server(server, "t1", "r1");
        test::TempDir dir;
        const std::string target = dir.file("Pivomark/Analytics/file");
        dir.write("Pivomark/Analytics/file", "an older file of the same name");
        const ApiResult<FileSaved> saved = c.save(ctx, session_epoch(*ctx.session), target);
        ASSERT_TRUE(saved) << describe_api_error(saved.error());
        EXPECT_EQ(downloads, 2);
        EXPECT_EQ(read_file(target), c.body);

        // A folder in the way of the file: the save fails with its own text.
        const std::string in_the_way = dir.file("Pivomark/Analytics/folder");
        ASSERT_TRUE(make_dirs(in_the_way + "/inside"));
        const ApiResult<FileSaved> refused = c.save(ctx, session_epoch(*ctx.session), in_the_way);
        ASSERT_FALSE(refused);
        EXPECT_EQ(failure_text_of(refused.error()).rfind(c.write_failure, 0), 0u) << failure_text_of(refused.error());
    }
}

// The statistics screen's journal button: a second click while the journal
// is being fetched starts nothing; once the result is in, a click starts a
// new download.
TEST(AnalyticsFiles, TheServicesJournalIsDownloadedOnceAtATime) {
    test::TempDir home;
    test::ScopedEnv home_env("HOME", home.path());
    FakeApi server;
    std::atomic<bool> released{false};
    server.on("GET", "/analytics/export", [&released](const fakeapi::Request&) {
        for (int i = 0; i < 3000 && !released; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return test::file_reply(200, "Ligne;Date\n1;x\n");
    });
    const HandlerContext ctx = test::context_for_server(server, "t", "r");
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    analytics_state().query = default_analytics_query();
    analytics_state().query.site = "boulangerie";
    ui.set_analytics_csv_busy(false);

    start_visits_csv_save(window, ctx);
    EXPECT_TRUE(ui.analytics_csv_busy());
    start_visits_csv_save(window, ctx);
    released = true;
    ASSERT_TRUE(test::run_events_until([&] { return !ui.analytics_csv_busy(); }));
    EXPECT_EQ(test::requests_to(server, "/analytics/export"), 1u);
    EXPECT_EQ(ui.toast_kind(), "success");

    start_visits_csv_save(window, ctx);
    EXPECT_TRUE(ui.analytics_csv_busy());
    ASSERT_TRUE(test::run_events_until([&] { return !ui.analytics_csv_busy(); }));
    EXPECT_EQ(test::requests_to(server, "/analytics/export"), 2u);
    for (const auto& entry : std::filesystem::directory_iterator(get_analytics_export_dir())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.starts_with("zezavevivozar_export_boulangerie_") && name.ends_with(".csv")) << name;
        EXPECT_EQ(read_file(entry.path().string()), "Ligne;Date\n1;x\n");
    }
}

}  // namespace
}  // namespace pm
