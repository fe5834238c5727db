// The window's dialogs, the assistant panel with a conversation and the
// search palette with results, as the program draws them: screenshots
// saved for a look (in PM_SCREENSHOT_DIR when set, else a private folder),
// and the prompt cards' widths checked on the pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cstdio>
#include <functional>

#include "screenshot_support.h"
#include "ui/search/search_handlers.h"
#include "ui/window/ui_state.h"

using namespace pm;

namespace {

void close_everything(UiState& ui) {
    ui.set_search_palette_open(false);
    ui.set_assistant_open(false);
    ui.set_account_menu_open(false);
    ui.set_delete_site_id(0);
    ui.set_about_open(false);
    ui.set_discovery_email_open(false);
    ui.set_company_number_open(false);
    ui.set_cancel_job_confirm_open(false);
    ui.set_update_available(false);
    ui.set_client_card_open(false);
}

// The card's width on the picture: its colour found down the middle column,
// then its run 16 px lower (under the rounded corners, above the content),
// with the two border pixels.
int card_width_on_screen(const QImage& shot, QRgb card) {
    const int cx = shot.width() / 2;
    int top = 0;
    while (top < shot.height() && shot.pixel(cx, top) != card) ++top;
    const int y = top + 16;
    if (y >= shot.height()) return 0;
    int left = cx, right = cx;
    while (left > 0 && shot.pixel(left - 1, y) == card) --left;
    while (right + 1 < shot.width() && shot.pixel(right + 1, y) == card) ++right;
    return right - left + 1 + 2;
}

}  // namespace

TEST(DialogScreenshots, EachDialogPanelAndPalette) {
    QQmlEngine engine;
    ScreenshotWindow shots_window = open_screenshot_window(engine, "/tmp/pm-dialog-shots-XXXXXX");
    ASSERT_EQ(shots_window.problem, "");
    AppWindow& window = *shots_window.app;
    QQuickWindow* w = shots_window.window;
    const QString& folder = shots_window.folder;

    UiState& ui = window.ui();
    ui.set_app_state("app");
    ui.set_user_first_name("Claire");
    ui.set_user_email("claire.martin@boulangerie-exemple.fr");
    ui.set_app_version("14.0.6");
    ui.set_about_site_url("https://www.pivomark.fr");
    ui.set_about_contact_link("mailto:contact@pivomark.fr");
    ui.set_company_number_title("Votre numéro SIREN");
    ui.set_company_number_intro("Pour établir vos factures, nous avons besoin du numéro SIREN de votre entreprise.");
    ui.set_company_number_instruction("Saisissez les 9 chiffres figurant sur votre extrait Kbis.");
    ui.set_company_number_label("Numéro SIREN");
    ui.set_company_number_help("9 chiffres, espaces permis.");
    ui.set_company_number_example("123 456 789");
    ui.set_company_number_later_info("Vous pourrez aussi le renseigner plus tard depuis votre compte.");
    ui.set_company_number_save_text("Enregistrer");
    ui.set_company_number_later_text("Plus tard");
    ui.set_delete_site_label("boulangerie-exemple.fr");
    // Each message drawn as its one paragraph, as the program gives a
    // question and a plain answer.
    const auto said = [](QString role, QString time, QString text, int id, int feedback) {
        const QVariantList blocks{QVariantMap{{"kind", "text"}, {"text", text}, {"markdown", text}}};
        return AssistantMessageRow{std::move(role), std::move(time), text, id, feedback, blocks};
    };
    ui.assistant_messages_list().replace({
        said("bot", "", "👋 Bonjour ! Je suis Tavrin, votre assistant IA.\n\nComment puis-je vous aider ?", 0, 0),
        said("user", "10:02", "Mon site est-il bien référencé sur Google ?", 12, 0),
        said("bot", "10:02",
             "Votre site boulangerie-exemple.fr est soumis à Google, Bing et Yahoo depuis le 3 mars. Pour aller plus "
             "loin, ajoutez un sitemap et pensez à mettre à jour vos mots-clés.",
             13, 1),
        said("user", "10:04", "Comment générer le sitemap ?", 14, 0),
    });
    HandlerContext ctx{};
    run_palette_search(window, ctx, QStringLiteral("site"));

    const struct {
        const char* name;
        bool dark;
        std::function<void()> open;
        int card_width;  // 0: not measured
    } scenes[] = {
        {"company_number", false, [&] { ui.set_company_number_open(true); }, 540},
        {"company_number_dark", true, [&] { ui.set_company_number_open(true); }, 540},
        {"discovery_email", false, [&] { ui.set_discovery_email_open(true); }, 520},
        {"discovery_email_thanks", true, [&] {
             ui.set_discovery_email_state("merci");
             ui.set_discovery_email_open(true);
         }, 520},
        {"about", false, [&] { ui.set_about_open(true); }, 0},
        {"about_dark", true, [&] { ui.set_about_open(true); }, 0},
        {"delete_site", false, [&] { ui.set_delete_site_id(7); }, 0},
        {"assistant_panel", false, [&] { ui.set_assistant_open(true); }, 0},
        {"assistant_panel_dark", true, [&] {
             ui.set_assistant_input("Et pour Bing ?");
             ui.set_assistant_open(true);
         }, 0},
        {"search_palette", false, [&] {
             ui.set_search_query("site");
             ui.set_search_palette_open(true);
         }, 0},
        {"account_menu_dark", true, [&] { ui.set_account_menu_open(true); }, 0},
        {"update_dialog", false, [&] {
             ui.set_available_version("14.0.7");
             ui.set_update_available(true);
         }, 460},
        {"client_card_dark", true, [&] {
             AdminClientCard card;
             card.name = "Claire Martin";
             card.initials = "CM";
             card.email = "claire.martin@boulangerie-exemple.fr";
             card.societe = "Boulangerie Martin";
             card.siren = "123456789";
             card.resiliation = 1;
             card.sites_count = 1;
             card.sites = "boulangerie-exemple.fr";
             ui.set_client_card(card);
             ui.set_client_card_open(true);
         }, 0},
    };
    for (const auto& scene : scenes) {
        close_everything(ui);
        ui.set_dark(scene.dark);
        scene.open();
        ASSERT_TRUE(wait_until_at_rest(w)) << scene.name;
        const QImage shot = w->grabWindow();
        ASSERT_FALSE(shot.isNull()) << scene.name;
        EXPECT_TRUE(shot.save(folder + "/" + scene.name + ".png")) << scene.name;
        const QRgb card = scene.dark ? qRgb(0x12, 0x1A, 0x2B) : qRgb(0xFF, 0xFF, 0xFF);
        if (scene.card_width) EXPECT_EQ(card_width_on_screen(shot, card), scene.card_width) << scene.name;
    }
    close_everything(ui);
    ui.set_dark(false);
    ui.set_discovery_email_state(QString());
    ui.set_assistant_input(QString());
    ui.assistant_messages_list().replace({});
    ui.set_app_state("login");
    std::printf("dialog screenshots in %s\n", folder.toLocal8Bit().constData());
}
