// The SEO audit page's handlers on a window: only the newest request's
// reply is applied, a failure keeps the audit shown, the site, page and tab
// choices, and the CSV and PDF reports written into the DIR Uviro folder.
#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <memory>

#include "api/errors.h"
#include "ui/window/app_window.h"
#include "demo/demo_seo.h"
#include "app/fileio.h"
#include "app/handler_context.h"
#include "files/images.h"
#include "seo/seo_audit.h"
#include "ui/seo/seo_handlers.h"
#include "pdf_check.h"
#include "test_support.h"
#include "ui/window/post.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"
#include "offline_window.h"

using namespace pm;
using pm::test::ScopedEnv;
using pm::test::TempDir;

namespace {

const std::string SITE = "https://www.boulangerie-corvel.fr";

nlohmann::json sample_reply() {
    return demo_seo_audit(nlohmann::json::array({{{"url", SITE}, {"title", "Boulangerie Corvel"}},
                                                 {{"url", "https://garage-lefort.fr"}, {"title", "Garage Lefort"}}}),
                          "");
}

std::vector<std::string> files_in(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) names.push_back(entry.path().filename());
    return names;
}

class SeoPage : public ::testing::Test {
protected:
    SeoPage() {
        reset_seo_audit(*window);
        ui().set_seo_loading(false);
        ui().set_seo_fetch_error(QString());
        ui().set_seo_tab(QStringLiteral("score"));
        ui().set_seo_pdf_busy(false);
        ui().set_toast_text(QString());
        // The export folder: Pivomark/DIR Uviro in the user's download folder.
        home.write("config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n");
        open_ui_dispatch();  // the PDF worker's result reaches the window
    }
    ~SeoPage() override { close_ui_dispatch(); }
    UiState& ui() { return window->ui(); }

    // A request's reply applied (no request is sent: nothing else can land
    // while a test waits for a report's worker).
    void show_audit(const nlohmann::json& reply) {
        apply_seo_audit(*window, ctx, begin_seo_audit_request(seo_stats_state()).seq, reply, true);
    }
    // The PDF report asked for and its worker's result shown.
    void save_pdf() {
        save_seo_pdf_report(*window, ctx);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ui().seo_pdf_busy(); }, 60000));
    }
    std::string export_folder() const { return home.path() + "/Téléchargements/Pivomark/DIR Uviro"; }

    test::ScopedLang french{"fr"};
    TempDir home;
    ScopedEnv home_env{"HOME", home.path()};
    ScopedEnv config_env{"XDG_CONFIG_HOME", home.path() + "/config"};
    HandlerContext ctx = test::offline_context();
    std::unique_ptr<AppWindow> window = std::make_unique<AppWindow>(nullptr, UiState::instance());
};

TEST_F(SeoPage, OnlyTheNewestRequestsReplyIsApplied) {
    load_seo_audit(*window, ctx);
    const std::uint64_t first = seo_stats_state().request_seq;
    load_seo_audit(*window, ctx);
    const std::uint64_t second = seo_stats_state().request_seq;
    EXPECT_EQ(second, first + 1);

    apply_seo_audit(*window, ctx, first, sample_reply(), true);
    EXPECT_TRUE(ui().seo_loading()) << "an older reply changes nothing, not even the loading mark";
    EXPECT_FALSE(ui().seo_has_analysis());

    apply_seo_audit(*window, ctx, second, sample_reply(), true);
    EXPECT_FALSE(ui().seo_loading());
    EXPECT_TRUE(ui().seo_has_analysis());
    EXPECT_EQ(ui().seo_score(), 78);
    EXPECT_EQ(ui().seo_score_label(), "Moyen");
    EXPECT_EQ(ui().seo_sites(), (QStringList{qs(SITE), "https://garage-lefort.fr"}));
    EXPECT_EQ(ui().seo_site_url(), qs(SITE));
    EXPECT_EQ(ui().seo_summary_rows_list().rows().size(), 5u);
    EXPECT_EQ(ui().seo_good_points().size(), 11);

    apply_seo_audit(*window, ctx, first, nlohmann::json{{"score", 10}}, true);  // arrives late
    EXPECT_EQ(ui().seo_score(), 78);
}

TEST_F(SeoPage, AFailureKeepsTheAuditShownUntilTheNextRequest) {
    show_audit(sample_reply());
    load_seo_audit(*window, ctx);
    const ApiError failure = ApiNetworkError{"délai dépassé"};
    apply_seo_audit(*window, ctx, seo_stats_state().request_seq, ApiResult<nlohmann::json>(failure), true);
    EXPECT_FALSE(ui().seo_loading());
    EXPECT_EQ(ss(ui().seo_fetch_error()), "Impossible de réaliser l'audit : " + user_message_for_api_error(failure));
    EXPECT_TRUE(ui().seo_has_analysis());
    EXPECT_EQ(ui().seo_score(), 78);

    load_seo_audit(*window, ctx);
    EXPECT_TRUE(ui().seo_fetch_error().isEmpty());
    EXPECT_TRUE(ui().seo_loading());
}

TEST_F(SeoPage, AReplyForAnotherSessionOnlyEndsTheLoading) {
    load_seo_audit(*window, ctx);
    apply_seo_audit(*window, ctx, seo_stats_state().request_seq, sample_reply(), false);
    EXPECT_FALSE(ui().seo_loading());
    EXPECT_FALSE(ui().seo_has_analysis());
    EXPECT_TRUE(seo_stats_state().last_reply.is_null());
}

TEST_F(SeoPage, ChoosingASiteOrAPageStartsARequestAndATabDoesNot) {
    show_audit(sample_reply());
    ui().set_seo_custom_url(QStringLiteral("https://www.boulangerie-corvel.fr/tarifs"));
    const std::uint64_t before = seo_stats_state().request_seq;

    select_seo_site(*window, ctx, 2);  // past the list
    EXPECT_EQ(seo_stats_state().request_seq, before);
    EXPECT_FALSE(ui().seo_loading());

    select_seo_site(*window, ctx, -1);
    EXPECT_EQ(seo_stats_state().request_seq, before + 1);
    EXPECT_EQ(ui().seo_site_index(), -1) << "the index as given until the reply names the site's place";
    EXPECT_EQ(seo_stats_state().site_url, SITE);
    EXPECT_TRUE(ui().seo_custom_url().isEmpty());
    EXPECT_TRUE(ui().seo_loading());

    ui().set_seo_tab(QStringLiteral("links"));
    start_custom_page_audit(*window, ctx, "  https://www.boulangerie-corvel.fr/tarifs \n");
    EXPECT_EQ(seo_stats_state().page_url, "https://www.boulangerie-corvel.fr/tarifs");
    EXPECT_EQ(ui().seo_tab(), "score");
    EXPECT_EQ(seo_stats_state().request_seq, before + 2);

    apply_seo_audit(*window, ctx, seo_stats_state().request_seq, sample_reply(), true);
    select_seo_tab(*window, "links");
    EXPECT_EQ(seo_stats_state().request_seq, before + 2);
    EXPECT_FALSE(ui().seo_loading());
    ASSERT_EQ(ui().seo_blocks_list().rows().size(), 2u);
    EXPECT_EQ(ui().seo_blocks_list().rows()[1].title, "Liste des Liens");
    EXPECT_EQ(ui().seo_blocks_list().rows()[1].items.size(), 9);
    select_seo_tab(*window, "score");
    EXPECT_TRUE(ui().seo_blocks_list().rows().empty());
}

TEST_F(SeoPage, TheCallbacksReachTheirHandlers) {
    install_seo_handlers(*window, ctx);
    show_audit(sample_reply());
    const std::uint64_t before = seo_stats_state().request_seq;
    emit ui().seo_select_site(1);
    EXPECT_EQ(seo_stats_state().request_seq, before + 1);
    EXPECT_EQ(seo_stats_state().site_url, "https://garage-lefort.fr");
    emit ui().seo_audit_page_url(QStringLiteral(" https://garage-lefort.fr/atelier "));
    EXPECT_EQ(seo_stats_state().page_url, "https://garage-lefort.fr/atelier");
    emit ui().seo_refresh();
    EXPECT_EQ(seo_stats_state().request_seq, before + 3);
    emit ui().seo_select_tab(QStringLiteral("perf"));
    EXPECT_EQ(ui().seo_tab(), "perf");
    EXPECT_EQ(ui().seo_blocks_list().rows().size(), 3u);
}

TEST_F(SeoPage, TheSessionResetDropsTheAudit) {
    show_audit(sample_reply());
    select_seo_tab(*window, "text");
    reset_seo_audit(*window);
    EXPECT_FALSE(ui().seo_has_analysis());
    EXPECT_TRUE(ui().seo_blocks_list().rows().empty());
    EXPECT_TRUE(seo_stats_state().last_reply.is_null());
    EXPECT_TRUE(seo_stats_state().site_urls.empty());
}

TEST_F(SeoPage, TheScreenshotShowsOnceThePictureIsStored) {
    const std::string shot = "https://captures.example/seo-" + std::to_string(seo_stats_state().request_seq) + ".png";
    install_seo_handlers(*window, ctx);
    nlohmann::json reply = sample_reply();
    reply["site"]["thumb"] = shot;
    show_audit(reply);
    EXPECT_FALSE(ui().seo_thumb_ready());

    store_refreshed_picture(shot, CachedImage{1, 1, std::make_shared<std::vector<std::uint8_t>>(4, 0xFF)});
    ui().set_pictures_revision(ui().pictures_revision() + 1);
    EXPECT_TRUE(ui().seo_thumb_ready());
    EXPECT_EQ(ss(ui().seo_thumb()), shot);
}

TEST_F(SeoPage, ExportsDoNothingWithoutAnAuditShownOrWhileOneLoads) {
    save_seo_csv_report(*window);
    save_seo_pdf_report(*window, ctx);
    show_audit(sample_reply());
    ui().set_seo_loading(true);
    save_seo_csv_report(*window);
    save_seo_pdf_report(*window, ctx);
    ui().set_seo_loading(false);
    ui().set_seo_pdf_busy(true);
    save_seo_pdf_report(*window, ctx);
    EXPECT_TRUE(files_in(export_folder()).empty());
    EXPECT_TRUE(ui().toast_text().isEmpty());
    EXPECT_TRUE(ui().seo_pdf_busy());
}

TEST_F(SeoPage, TheSavedToastNamesTheFolderReallyUsed) {
    const struct {
        const char* user_dirs;
        const char* folder;  // under the home folder
    } cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "Documents/Pivomark/DIR Uviro"},
        {"", "Pivomark/DIR Uviro"},
    };
    show_audit(sample_reply());
    for (const auto& c : cases) {
        home.write("config/user-dirs.dirs", c.user_dirs);
        save_seo_csv_report(*window);
        EXPECT_EQ(ss(ui().toast_text()), std::string("Export CSV enregistré dans ~/") + c.folder + ".");
        save_pdf();
        EXPECT_EQ(ss(ui().toast_text()), std::string("Rapport PDF enregistré dans ~/") + c.folder + ".");
        EXPECT_EQ(files_in(home.path() + "/" + c.folder).size(), 2u) << c.folder;
    }
}

TEST_F(SeoPage, TheReportsAreWrittenIntoTheDirUviroFolder) {
    show_audit(sample_reply());
    save_seo_csv_report(*window);
    EXPECT_EQ(ui().toast_kind(), "success");
    EXPECT_EQ(ss(ui().toast_text()), "Export CSV enregistré dans ~/Téléchargements/Pivomark/DIR Uviro.");
    save_pdf();
    EXPECT_EQ(ss(ui().toast_text()), "Rapport PDF enregistré dans ~/Téléchargements/Pivomark/DIR Uviro.");
    EXPECT_FALSE(ui().seo_pdf_busy());

    const std::vector<std::string> names = files_in(export_folder());
    ASSERT_EQ(names.size(), 2u) << "no temporary file is left behind";
    for (const std::string& name : names) {
        const std::optional<std::string> bytes = read_file(export_folder() + "/" + name);
        ASSERT_TRUE(bytes);
        if (name.ends_with(".csv")) {
            EXPECT_TRUE(name.starts_with("audit_seo_https-www-boulangerie-corvel-fr_")) << name;
            EXPECT_TRUE(bytes->starts_with("\xEF\xBB\xBFSection;Indicateur;Valeur;État\r\nPage auditée;" + SITE + ";"));
        } else {
            EXPECT_TRUE(name.starts_with("Audit-SEO-www.boulangerie-corvel.fr-") && name.ends_with(".pdf")) << name;
            EXPECT_NE(pm::test::checked_pdf_text(*bytes).find("Audit SEO : " + SITE), std::string::npos);
        }
    }
}

TEST_F(SeoPage, AFolderThatCannotBeMadeGivesTheErrorToast) {
    show_audit(sample_reply());
    home.write("Téléchargements/Pivomark", "un fichier à la place du dossier");
    // The system's words follow the message's own, not a second message.
    const auto said_once = [&](const QString& start) {
        const QString message = ui().toast_text();
        EXPECT_EQ(ui().toast_kind(), "error");
        EXPECT_TRUE(message.startsWith(start)) << ss(message);
        EXPECT_FALSE(message.mid(start.size()).isEmpty()) << ss(message);
        EXPECT_FALSE(message.mid(start.size()).contains(QStringLiteral("Impossible"))) << ss(message);
    };
    save_seo_csv_report(*window);
    said_once(QStringLiteral("Export CSV impossible : "));
    save_pdf();
    said_once(QStringLiteral("Erreur lors de la création du PDF : "));
    EXPECT_FALSE(ui().seo_pdf_busy());
}

TEST_F(SeoPage, ScriptedExportsWriteWhereTheSceneSaysAndFailSilently) {
    TempDir out;
    ScopedEnv tmp("TMPDIR", out.path());
    show_audit(sample_reply());
    {
        ScopedEnv csv("PM_CSV_OUT", out.file("rapport.csv"));
        demo_export_seo_csv(*window);
    }
    EXPECT_TRUE(read_file(out.file("rapport.csv")).value_or("").starts_with("\xEF\xBB\xBFSection;"));
    {
        ScopedEnv pdf("PM_PDF_OUT", std::string("\xFF\xFE.pdf"));  // not UTF-8: the temporary folder
        demo_export_seo_pdf(*window);
    }
    EXPECT_TRUE(read_file(out.file("audit-seo-demo.pdf")).value_or("").starts_with("%PDF"));
    {
        ScopedEnv pdf("PM_PDF_OUT", out.file("absent/rapport.pdf"));
        demo_export_seo_pdf(*window);
    }
    EXPECT_FALSE(std::filesystem::exists(out.file("absent")));
    EXPECT_TRUE(ui().toast_text().isEmpty());
}

}  // namespace
