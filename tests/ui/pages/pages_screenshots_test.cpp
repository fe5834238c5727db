// Each page with sample rows as the program fills them, at the size of the
// page area of a 1280×800 window, in both themes and in Hebrew: screenshots
// saved for a look in a private folder (PM_SCREENSHOT_DIR when set), and the
// card colour of each page checked on the pixels.
#include <gtest/gtest.h>

#include <QDir>
#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>
#include <QtTest/QTest>
#include <cstdio>
#include <functional>
#include <memory>

#include "demo/demo_admin.h"
#include "screenshot_support.h"
#include "ui/admin/admin_results.h"
#include "ui/help/release_notes.h"
#include "ui/mail/invoice_groups.h"
#include "ui/pages/pages_handlers.h"
#include "ui/window/ui_resources.h"
#include "richtext/richtext_markup.h"
#include "ui/chat/message_blocks.h"
#include "ui/window/ui_state.h"

namespace {

QVariantList sample_sites(int n) {
    QVariantList out;
    for (int i = 1; i <= n; ++i) out.append(QVariantMap{{"id", i}, {"title", QString("Site %1").arg(i)}});
    return out;
}

std::vector<SupportMessageRow> sample_messages() {
    std::vector<SupportMessageRow> out;
    const char* texts[] = {"Bonjour, mon sitemap ne se génère plus depuis hier.",
                           "Bonjour Claire, pouvez-vous nous indiquer l'adresse du site concerné ?",
                           "Il s'agit de boulangerie-martin.fr, merci !",
                           "C'est corrigé : la génération fonctionne de nouveau. Bonne journée !"};
    const char* replies[] = {"", "<p>Bonjour Claire,</p><p>Pouvez-vous nous indiquer <strong>l'adresse</strong> du site ?</p>",
                             "",
                             "<p>C'est corrigé : la génération fonctionne de nouveau.</p>[BAR:Google:100:green]"
                             "[BAR:Bing:80][ACTION:ok:Sitemap régénéré][ACTION:link:Voir l'aide:https://www.pivomark.fr/aide]"};
    for (int i = 0; i < 4; ++i) {
        const pm::MarkupMessage body = pm::parse_assistant_markup(
            i % 2 ? replies[i] : texts[i], i % 2 ? pm::MarkupProse::html : pm::MarkupProse::plain);
        SupportMessageRow row;
        row.author = i % 2 ? "SUPPORT PIVOMARK" : "CLAIRE MARTIN";
        row.blocks = pm::message_block_rows(body);
        row.date_label = QString("12/05/2026 · 10:%1").arg(10 + i * 7);
        row.from_support = i % 2 == 1;
        row.id = i + 1;
        row.text = QString::fromStdString(body.plain_text);
        out.push_back(std::move(row));
    }
    return out;
}

void fill_sample_state(UiState& ui) {
    ui.set_app_state("app");
    // Each page is drawn from its top, whatever an earlier test scrolled.
    ui.set_page_scroll_y(0);
    ui.set_app_version("14.0.6");
    ui.set_visible_sites(sample_sites(4));
    ui.set_sites_total(9);
    std::vector<InvoiceRow> invoices;
    for (int i = 1; i <= 3; ++i) invoices.push_back({.id = i, .name = QString("F-2026-%1").arg(i)});
    pm::show_invoice_groups(ui, std::move(invoices), {});
    ui.support_messages_list().replace(sample_messages());
    pm::apply_admin_live(ui, pm::demo_admin_live());
    ui.admin_clients_list().replace({{"claire@boulangerie-martin.fr", "CM", "Active", "Claire Martin", "3", "Pro",
                                      "Boulangerie Martin"},
                                     {"atelier@garage-moreau.fr", "A", "Suspendue", "", "2", "Essentiel", ""}});
    ui.set_admin_search_status("2 résultats · 128 clients actifs");
    ui.release_notes_list().replace(pm::release_note_rows());
}

void clear_sample_state(UiState& ui) {
    ui.set_dark(false);
    ui.set_right_to_left(false);
    ui.set_ui_lang("fr");
    ui.set_visible_sites({});
    ui.set_sites_total(0);
    pm::show_invoice_groups(ui, {}, {});
    ui.release_notes_list().replace({});
    ui.support_messages_list().replace({});
    pm::reset_admin_screen(ui);
    ui.set_app_version("");
    ui.set_app_state("login");
}

// A page component and, when it starts with a card, a point (from the
// page's top-left corner) on that card's blank surface.
struct PageShot {
    const char* component;
    const char* name;
    QPoint on_card;
};

// A page component drawn alone at 1032 × 700 on the app's background, once
// at rest; a null image when the component could not be made or shown.
QImage shoot_page(QQmlEngine& engine, const char* page) {
    QQmlComponent component(&engine);
    component.setData(QString("import QtQuick\nimport Pivomark\n"
                              "Rectangle { width: 1032; height: 700; color: Theme.bg_app\n"
                              "  %1 { anchors.fill: parent } }\n")
                          .arg(page)
                          .toUtf8(),
                      QUrl("qrc:/pages_screenshots.qml"));
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        ADD_FAILURE() << component.errorString().toStdString();
        return {};
    }
    QQuickWindow window;
    window.resize(1032, 700);
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !wait_until_at_rest(&window)) return {};
    return window.grabWindow();
}

// The engine and the folder of the pictures, with the sample state filled
// in; the state is cleared again at the end.
class PagesScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine.addImportPath(QStringLiteral("qrc:/"));
        pm::install_ui_resources(engine);
        folder = screenshot_folder("/tmp/pm-page-shots-XXXXXX");
        ASSERT_FALSE(folder.isEmpty());
        QDir().mkpath(folder);
        fill_sample_state(ui);
    }
    void TearDown() override { clear_sample_state(ui); }

    QQmlEngine engine;
    QString folder;
    UiState& ui = *UiState::instance();
};

TEST_F(PagesScreenshots, EveryPageInBothThemesAndInHebrew) {

    const PageShot pages[] = {
        {"SitesPage", "sites", {60, 30}},
        {"SupportChatScreen", "support", {992, 300}},
        {"InvoicesPage", "invoices", {120, 20}},
        {"HelpCenterPage", "faq", {0, 0}},
        {"WhatsNewPage", "changelog", {0, 0}},
        {"AutoUpdatePage", "majauto", {0, 0}},
        {"AdminPage", "admin", {992, 150}},
    };
    struct Look {
        bool dark;
        const char* lang;
        QColor card;
    };
    const Look looks[] = {{false, "fr", QColor("#FFFFFF")}, {true, "fr", QColor("#121A2B")}, {false, "he", QColor("#FFFFFF")}};

    for (const PageShot& p : pages) {
        for (const Look& look : looks) {
            ui.set_dark(look.dark);
            ui.set_ui_lang(look.lang);
            ui.set_right_to_left(QString(look.lang) == "he");
            const QString name = QString("page-%1-%2-%3").arg(p.name, look.dark ? "dark" : "light", look.lang);
            QImage image = shoot_page(engine, p.component);
            ASSERT_FALSE(image.isNull()) << name.toStdString();
            EXPECT_TRUE(image.save(folder + "/" + name + ".png")) << name.toStdString();
            if (!p.on_card.isNull()) EXPECT_EQ(image.pixelColor(p.on_card), look.card) << name.toStdString();
        }
    }
    std::printf("page screenshots in %s\n", qPrintable(folder));
}

// The sites page's states in both themes and in Hebrew: the placeholders
// while no list is kept, the no-sites card, the no-result card and the
// error banner above the kept cards. The point checked lies on the first
// element under the summary line.
TEST_F(PagesScreenshots, SitesPageStates) {
    struct State {
        const char* name;
        bool loading;
        const char* error;
        int total;
        int shown;
    } states[] = {
        {"loading", true, "", 0, 0},
        {"empty", false, "", 0, 0},
        {"no-result", false, "", 5, 0},
        {"error", false, "Impossible de joindre le serveur. Vérifiez votre connexion.", 5, 4},
    };
    struct Look {
        bool dark;
        const char* lang;
    } looks[] = {{false, "fr"}, {true, "fr"}, {false, "he"}};
    for (const State& st : states) {
        for (const Look& look : looks) {
            ui.set_dark(look.dark);
            ui.set_ui_lang(look.lang);
            ui.set_right_to_left(QString(look.lang) == "he");
            ui.set_sites_loading(st.loading);
            ui.set_sites_error(st.error);
            ui.set_sites_total(st.total);
            ui.set_credits_remaining(st.total > 0 ? 3 : 0);
            ui.set_visible_sites(sample_sites(st.shown));
            const QString name = QString("sites-%1-%2-%3").arg(st.name, look.dark ? "dark" : "light", look.lang);
            QImage image = shoot_page(engine, "SitesPage");
            ASSERT_FALSE(image.isNull()) << name.toStdString();
            EXPECT_TRUE(image.save(folder + "/" + name + ".png")) << name.toStdString();
            // Below the summary line (y 8 + 62 + 12 + 24 + 12 = 118), 40 px in:
            // the banner's tint, else a card's surface.
            const QColor below = image.pixelColor(32 + 40, 118 + 4);
            const QColor surface = look.dark ? QColor("#121A2B") : QColor("#FFFFFF");
            if (*st.error)
                EXPECT_NE(below, surface) << name.toStdString();
            else
                EXPECT_EQ(below, surface) << name.toStdString();
        }
    }
    ui.set_sites_loading(false);
    ui.set_sites_error("");
    ui.set_credits_remaining(0);
}

// The admin page's three live lists (website users, program users, running
// jobs with their progress) in both themes and in Hebrew, each list's tab
// chosen; the live card's surface checked beside its refresh button.
TEST_F(PagesScreenshots, AdminPageLiveTabs) {
    struct Look {
        bool dark;
        const char* lang;
    } looks[] = {{false, "fr"}, {true, "fr"}, {false, "he"}};
    for (const char* tab : {"web", "rerezez", "running"}) {
        for (const Look& look : looks) {
            ui.set_dark(look.dark);
            ui.set_ui_lang(look.lang);
            ui.set_right_to_left(QString(look.lang) == "he");
            ui.set_admin_live_tab(tab);
            const QString name = QString("admin-%1-%2-%3").arg(tab, look.dark ? "dark" : "light", look.lang);
            QImage image = shoot_page(engine, "AdminPage");
            ASSERT_FALSE(image.isNull()) << name.toStdString();
            EXPECT_TRUE(image.save(folder + "/" + name + ".png")) << name.toStdString();
            // The live panel's surface, in the 12 px between its header row and its tabs.
            EXPECT_EQ(image.pixelColor(992, 140), look.dark ? QColor("#121A2B") : QColor("#FFFFFF")) << name.toStdString();
        }
    }
    ui.set_admin_live_tab("web");
}

}  // namespace

// Every section card of the release notes is made with the page itself,
// none of them left for the frames after it.
TEST_F(PagesScreenshots, WhatsNewPageMakesEverySectionWithThePage) {
    std::vector<ReleaseSectionRow> sections(4);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        sections[i].icon = "star";
        sections[i].title = QString("Version %1").arg(i + 1);
    }
    ui.release_notes_list().replace(sections);
    // The window drives what is made between frames, as the program's does.
    QQuickWindow window;
    engine.setIncubationController(window.incubationController());
    struct Unset {
        QQmlEngine& engine;
        ~Unset() { engine.setIncubationController(nullptr); }
    } unset{engine};
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Pivomark\nWhatsNewPage { width: 1032; height: 700 }\n",
                      QUrl("qrc:/whats_new_sections.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    std::function<int(QQuickItem*)> count_cards = [&](QQuickItem* item) {
        int n = item->objectName() == QLatin1String("section_card") ? 1 : 0;
        for (QQuickItem* child : item->childItems()) n += count_cards(child);
        return n;
    };
    EXPECT_EQ(count_cards(qobject_cast<QQuickItem*>(root.get())), 4);
    ui.release_notes_list().replace({});
}

// Opening a question of the help centre changes only its own section: the
// cards of the other sections stay the same items, with what they show.
TEST_F(PagesScreenshots, OpeningAHelpQuestionKeepsTheOtherSectionsCards) {
    ui.set_ui_lang("fr");
    pm::render_help_centre(ui);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Pivomark\nHelpCenterPage { width: 1032; height: 700 }\n",
                      QUrl("qrc:/help_sections_kept.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    const auto cards = [&] {
        std::vector<QPointer<QQuickItem>> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == QLatin1String("help_section")) found.emplace_back(item);
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(qobject_cast<QQuickItem*>(root.get()));
        return found;
    };
    const std::vector<QPointer<QQuickItem>> before = cards();
    ASSERT_GE(before.size(), 2u);
    pm::toggle_help_question(ui, 0, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::vector<QPointer<QQuickItem>> after = cards();
    pm::toggle_help_question(ui, 0, 0);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 1; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(before[i]);
        EXPECT_EQ(after[i].data(), before[i].data());
    }
}

// A release-notes card holding a word wider than a narrow page leaves it:
// the page keeps the card's least width and scrolls sideways, so the word
// stays inside its card.
TEST_F(PagesScreenshots, WhatsNewPageKeepsItsCardsLeastWidth) {
    ui.set_ui_lang("fr");
    ReleaseItemRow item;
    item.icon = "bot";
    item.title = "Anticonstitutionnellementissimementoujours";
    ReleaseSectionRow section;
    section.icon = "star";
    section.title = "Version";
    section.items.append(QVariant::fromValue(item));
    ui.release_notes_list().replace({section});

    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Pivomark\nWhatsNewPage { width: 300; height: 600 }\n",
                      QUrl("qrc:/whats_new_narrow.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(300, 600);
    auto* page = qobject_cast<QQuickItem*>(root.get());
    page->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(wait_until_at_rest(&window));
    std::function<QQuickItem*(QQuickItem*)> find_title = [&](QQuickItem* item) -> QQuickItem* {
        if (item->objectName() == QLatin1String("release_item_title")) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find_title(child)) return found;
        return nullptr;
    };
    QQuickItem* title = find_title(page);
    ASSERT_NE(title, nullptr);
    EXPECT_GT(page->property("contentWidth").toReal(), 300);
    EXPECT_LE(title->property("contentWidth").toReal(), title->width() + 0.5)
        << title->property("contentWidth").toReal() << " in " << title->width();
    ui.release_notes_list().replace({});
}
