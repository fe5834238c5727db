// A change of language rewrites at once every text on screen that the
// program built from the data a page holds, without asking for it again:
// every page of a window started in French and then switched reads exactly
// as the same page of a window started in that language, while it is open
// and again once the user left it and came back. The switch is the
// language menu's, or a discovery scene's language step.
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/demo_hook.h"
#include "demo/demo_files.h"
#include "demo/demo_router.h"
#include "discovery_window_support.h"
#include "help/help.h"
#include "offline_window.h"
#include "screenshot_support.h"
#include "test_support.h"
#include "text/text.h"
#include "text/translate.h"
#include "ui/admin/admin_results.h"
#include "ui/chat/teaser_results.h"
#include "ui/nav/nav_hooks.h"
#include "ui/sites/site_form_results.h"
#include "ui/window/startup_ui.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"

using namespace pm;

namespace {

// How a case shows its page, and when that page holds its data.
struct PageCase {
    const char* name;
    std::function<void(AppWindow&, const HandlerContext&)> show;
    std::function<bool(UiState&)> ready;
    // The language comes from a discovery scene's step rather than the menu.
    bool by_scene = false;
    // Played in the sample law firm's story (PM_DEMO_LESGARD).
    bool law_firm = false;
    // The screen is one of the menu's pages, left and come back to; the
    // login screens have no menu.
    bool in_menu = true;
};

// A page as a discovery scene leaves it: a sub-page, a tab, an item open.
PageCase scene_case(const char* scene, std::function<bool(UiState&)> ready) {
    return {scene, [scene](AppWindow& w, const HandlerContext& ctx) { schedule_demo_scene(w, ctx, scene); },
            std::move(ready)};
}

PageCase law_firm_case(const char* scene, std::function<bool(UiState&)> ready) {
    PageCase c = scene_case(scene, std::move(ready));
    c.law_firm = true;
    return c;
}

PageCase login_case(const char* scene, std::function<bool(UiState&)> ready) {
    PageCase c = scene_case(scene, std::move(ready));
    c.in_menu = false;
    return c;
}

struct SwitchCase {
    PageCase page;
    const char* lang;
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.lang << ":" << c.page.name; }

// What a scene types in, in French or in the language of the start: the
// user's own words, which a change of language leaves as they were typed.
constexpr const char* TYPED_BY_SCENES[] = {
    // The questions asked to the assistant, as the user's own messages, and
    // the one whose answer was lost, offered to be asked again.
    "Quels mots-clés choisir pour mon site de yoga ?",
    "Comment passer à 100/100 ?",
    "🚀 Optimise tout mon formulaire",
    "Combien de temps pour être visible sur Google ?",
    // The first question of a new conversation, and the same question put
    // back into the input for correcting.
    "Comment choisir mes mots-clés ?",
};

bool typed_by_a_scene(const QString& text) {
    for (const char* french : TYPED_BY_SCENES) {
        if (text == QString::fromUtf8(french)) return true;
        for (const char* lang : {"de", "he", "ja"})
            if (const TranslationTable* table = translation_table(lang))
                if (auto found = table->exact.find(french); found != table->exact.end() &&
                                                            text == QString::fromStdString(found->second))
                    return true;
    }
    return false;
}

// A text as the comparison reads it: its figures replaced by "#", since the
// clock may turn between the two windows, each sample site's domain, which
// discovery mode gives in the language of the start, by the site's trade,
// and what a scene typed by a mark. None is the French a language change
// leaves behind.
QString compared_text(QString text) {
    if (typed_by_a_scene(text)) return QStringLiteral("[typed by the scene]");
    static const QRegularExpression figures(QStringLiteral("\\d+"));
    for (size_t trade = 0; trade < DEMO_DOMAINS.size(); ++trade)
        for (std::string_view domain : DEMO_DOMAINS[trade])
            text.replace(QString::fromUtf8(domain.data(), qsizetype(domain.size())),
                         QStringLiteral("sample-site-") + QString::number(trade));
    return text.replace(figures, QStringLiteral("#"));
}

// The texts of the visible text items under `item` that reach into the
// part of the window they can be seen in, in the order of the tree, as the
// comparison reads them. A page makes its blocks as they come into view:
// one made below the window is not on screen, nor is one scrolled out of
// a view that clips it (a panel's conversation below its composer).
void collect_texts(const QQuickItem* item, QRectF seen, QStringList& out) {
    if (!item->isVisible() || item->opacity() < 0.01) return;
    if (item->clip()) seen = seen.intersected(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
        const QString text = item->property("text").toString();
        const QRectF area = item->mapRectToScene(
            QRectF(0, 0, std::max<qreal>(item->width(), 1), std::max<qreal>(item->height(), 1)));
        if (!text.trimmed().isEmpty() && area.intersects(seen)) out.append(compared_text(text));
    }
    for (const QQuickItem* child : item->childItems()) collect_texts(child, seen, out);
}

// The texts of the side menu, the header, the page and the panels and
// dialogs open over it. The toast, which goes after a while, is compared on
// its own.
QStringList screen_texts(AppWindow& window) {
    QStringList texts;
    if (const QQuickItem* root = find_item(window.window()->contentItem(), QStringLiteral("key_root")))
        for (const QQuickItem* layer : root->childItems())
            if (layer->objectName() != QLatin1String("toast_panel"))
                collect_texts(layer, QRectF(0, 0, window.window()->width(), window.window()->height()), texts);
    return texts;
}

// The sample data's requests being answered at the moment.
std::atomic<int> requests_in_flight{0};

// The sample data answers as discovery mode answers, each request counted
// while it is answered.
void count_sample_requests() {
    set_demo_answerer([](std::string_view method, std::string_view path, const nlohmann::json& body) {
        ++requests_in_flight;
        DemoAnswer answer = [&] {
            if (std::optional<DemoAnswer> file = demo_file_reply(method, path)) return std::move(*file);
            return demo_respond(process_demo_state(), method, path, body);
        }();
        --requests_in_flight;
        return answer;
    });
}

// The texts on screen once no request is being answered and they no longer
// change from one frame at rest to the next: a page's blocks come in one by
// one, each from its own request.
QStringList settled_texts(AppWindow& window) {
    QStringList before, now = screen_texts(window);
    QTest::qWaitFor(
        [&] {
            const bool answered = requests_in_flight == 0;
            wait_until_at_rest(window.window());
            before = std::exchange(now, screen_texts(window));
            return answered && requests_in_flight == 0 && before == now;
        },
        20000);
    return now;
}

// Waits until the screen shows `expected`, and says what differs if it
// never does.
::testing::AssertionResult shows(AppWindow& window, const QStringList& expected) {
    QStringList shown;
    QTest::qWaitFor(
        [&] {
            wait_until_at_rest(window.window());
            return (shown = screen_texts(window)) == expected;
        },
        10000);
    if (shown == expected) return ::testing::AssertionSuccess();
    QStringList left, missing;
    for (const QString& text : shown)
        if (!expected.contains(text)) left.append(text);
    for (const QString& text : expected)
        if (!shown.contains(text)) missing.append(text);
    return ::testing::AssertionFailure() << "shown but not at a start in that language:\n  "
                                         << left.join("\n  ").toStdString() << "\nshown at the start only:\n  "
                                         << missing.join("\n  ").toStdString()
                                         << (left.isEmpty() && missing.isEmpty() ? "\n(the same texts in another order)" : "");
}

class LanguageSwitch : public ::testing::TestWithParam<SwitchCase> {
protected:
    void TearDown() override { close_window(); }

    // A discovery window started in `lang`, its page shown and holding its
    // data.
    ::testing::AssertionResult start(const std::string& lang) {
        close_window();
        restore_sample_account();
        restore_ui_state();
        suppress_chat_teaser();
        engine = std::make_unique<QQmlEngine>();
        auto opened = open_discovery_window(*engine, ctx, QSize(1280, 800), lang);
        if (auto* problem = std::get_if<std::string>(&opened)) return ::testing::AssertionFailure() << *problem;
        window = std::move(std::get<std::unique_ptr<AppWindow>>(opened));
        // The new-site form's engine choice lives beside UiState: none
        // chosen, as a new process finds it (a scene toggles one).
        clear_new_site_engines(*window);
        count_sample_requests();
        UiState& ui = window->ui();
        // The start's own dashboard first, as a user finds it.
        if (!QTest::qWaitFor([&] { return !ui.activity_entries_list().rows().empty() && !ui.dashboard_loading(); }, 30000))
            return ::testing::AssertionFailure() << "the dashboard never came";
        const PageCase& page = GetParam().page;
        page.show(*window, ctx);
        return ready();
    }

    // Away to another page of the menu, and back to this one, its texts
    // settled.
    ::testing::AssertionResult leave_and_come_back() {
        UiState& ui = window->ui();
        const QString page = ui.current_page();
        const QString away = page == QLatin1String("sites") ? QStringLiteral("dashboard") : QStringLiteral("sites");
        emit ui.open_page(away);
        if (!QTest::qWaitFor([&] { return ui.current_page() == away && current_page_built(*window); }, 30000))
            return ::testing::AssertionFailure() << "the window never showed " << away.toStdString();
        wait_until_at_rest(window->window());
        emit ui.open_page(page);
        if (!QTest::qWaitFor([&] { return ui.current_page() == page && current_page_built(*window); }, 30000))
            return ::testing::AssertionFailure() << "the window never came back to " << page.toStdString();
        settled_texts(*window);
        return ::testing::AssertionSuccess();
    }

    // The case's page shown, holding its data, its texts settled.
    ::testing::AssertionResult ready() {
        const PageCase& page = GetParam().page;
        UiState& ui = window->ui();
        if (!QTest::qWaitFor(
                [&] { return (!page.in_menu || current_page_built(*window)) && (!page.ready || page.ready(ui)); }, 30000))
            return ::testing::AssertionFailure() << page.name << " never held its data";
        settled_texts(*window);
        return ::testing::AssertionSuccess();
    }

    void close_window() {
        if (!window) return;
        leave_discovery_mode(*window, ctx);
        close_ui_dispatch();
        window.reset();
        engine.reset();
    }

    PrivateHome home;
    test::ScopedLang lang{"fr"};
    HandlerContext ctx = test::offline_context();
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<AppWindow> window;
};

TEST_P(LanguageSwitch, TextsBuiltFromThePagesDataFollowTheLanguage) {
    const SwitchCase& c = GetParam();
    std::optional<test::ScopedEnv> law_firm;
    if (c.page.law_firm) law_firm.emplace("PM_DEMO_LESGARD", "1");
    ASSERT_TRUE(start(c.lang));
    const QStringList expected = settled_texts(*window);
    // The login screens hold a form and little more.
    ASSERT_GT(expected.size(), c.page.in_menu ? 20 : 10) << "the page shows too few texts to compare";
    // The start's welcome toast, or the last one the page showed.
    const QString expected_toast = window->ui().toast_text();
    // The same page once the user left it and came back to it.
    QStringList expected_back;
    if (c.page.in_menu) {
        ASSERT_TRUE(leave_and_come_back());
        expected_back = screen_texts(*window);
    }

    ASSERT_TRUE(start("fr"));
    UiState& ui = window->ui();
    if (c.page.by_scene)
        schedule_demo_scene(*window, ctx, std::string(c.lang) + ":admin");
    else
        emit ui.set_language(QString::fromLatin1(c.lang));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.lang_code() == QLatin1String(c.lang); }, 30000));
    ASSERT_TRUE(ready());
    EXPECT_TRUE(shows(*window, expected)) << "while the page is open";
    EXPECT_EQ(compared_text(ui.toast_text()).toStdString(), compared_text(expected_toast).toStdString()) << "the toast";

    if (!c.page.in_menu) return;
    ASSERT_TRUE(leave_and_come_back());
    EXPECT_TRUE(shows(*window, expected_back)) << "after leaving the page and coming back";
}

bool rows_in(QAbstractItemModel& model) { return model.rowCount() > 0; }

const PageCase PAGES[] = {
    {"seo-audit",
     [](AppWindow& w, const HandlerContext& ctx) { open_page(w, ctx, "seostats"); },
     [](UiState& ui) {
         return ui.seo_has_analysis() && !ui.seo_loading() && !ui.seo_score_label().isEmpty() &&
                rows_in(ui.seo_summary_rows_list());
     }},
    {"emails",
     [](AppWindow& w, const HandlerContext& ctx) { open_page(w, ctx, "emails"); },
     [](UiState& ui) { return !ui.mail_list_loading() && rows_in(ui.mail_rows_list()); }},
    {"admin",
     [](AppWindow& w, const HandlerContext& ctx) {
         // As the support staff's scene shows it.
         w.ui().set_discovery_mode(false);
         show_demo_admin_data(w, false);
         open_page(w, ctx, "admin");
     },
     [](UiState& ui) { return rows_in(ui.admin_clients_list()) && !ui.admin_live_updated_at().isEmpty(); }},
    // A user who is not of the support staff asks for the admin screen and
    // is shown the dashboard.
    {"dashboard",
     [](AppWindow&, const HandlerContext&) {},
     [](UiState& ui) { return ui.current_page() == QLatin1String("dashboard") && rows_in(ui.activity_entries_list()); },
     true},
    {"analytics",
     [](AppWindow& w, const HandlerContext& ctx) { open_page(w, ctx, "analytics"); },
     [](UiState& ui) { return ui.stats_loaded(); }},
};

// The pages as the discovery scenes leave them.
const PageCase SCENE_PAGES[] = {
    // The site's details and the e-mail's original view come from workers
    // whose requests are counted only while answered: their pages wait for
    // them to be done.
    scene_case("update-form",
               [](UiState& ui) { return ui.update_site_id() == 102 && !ui.update_url().isEmpty() && !ui.update_form_loading(); }),
    scene_case("majauto-config", [](UiState& ui) { return ui.current_subpage() == QLatin1String("config"); }),
    scene_case("ping-form", [](UiState& ui) { return ui.ping_valid_count() == 6; }),
    scene_case("emails-open",
               [](UiState& ui) { return ui.open_mail_id() == 1 && !ui.mail_view_subject().isEmpty() && !ui.mail_view_loading() &&
                                 !ui.mail_view_preparing(); }),
    scene_case("history-filtered", [](UiState& ui) { return ui.history_kind_filter() == QLatin1String("update"); }),
    scene_case("faq-open", [](UiState& ui) { return ui.current_page() == QLatin1String("faq") && help_state().open; }),
    scene_case("account-securite", [](UiState& ui) { return ui.account_tab() == QLatin1String("securite"); }),
    scene_case("seostats-text", [](UiState& ui) { return ui.seo_tab() == QLatin1String("text") && ui.seo_has_analysis(); }),
    scene_case("seostats-perf", [](UiState& ui) { return ui.seo_tab() == QLatin1String("perf") && ui.seo_has_analysis(); }),
    scene_case("seostats-structure",
               [](UiState& ui) { return ui.seo_tab() == QLatin1String("structure") && ui.seo_has_analysis(); }),
    scene_case("analytics-script", [](UiState& ui) { return ui.analytics_script_open() && ui.stats_loaded(); }),
    scene_case("admin-fiche", [](UiState& ui) { return ui.client_card_open(); }),
    scene_case("search", [](UiState& ui) { return ui.search_palette_open() && ui.search_results_list().rowCount() > 0; }),
    scene_case("search-site", [](UiState& ui) { return ui.search_palette_open() && ui.search_query() == QLatin1String("plomb"); }),
    scene_case("admin-banner", [](UiState& ui) { return ui.admin_acting_as_client(); }),
    scene_case("chat-seo", [](UiState& ui) { return ui.assistant_messages_list().rowCount() >= 2 && !ui.assistant_busy(); }),
    scene_case("chat-form", [](UiState& ui) { return ui.assistant_messages_list().rowCount() >= 2 && !ui.assistant_busy(); }),
    scene_case("chat-retry", [](UiState& ui) { return !ui.assistant_failed_question().isEmpty(); }),
    scene_case("chat", [](UiState& ui) { return ui.assistant_open() && ui.assistant_messages_list().rowCount() >= 2 && !ui.assistant_busy(); }),
    scene_case("chat-new", [](UiState& ui) { return ui.assistant_open() && ui.assistant_messages_list().rowCount() >= 2 && !ui.assistant_busy(); }),
    scene_case("chat-edit", [](UiState& ui) { return ui.assistant_open() && ui.assistant_edit_message_id() > 0; }),
    scene_case("chat-teaser", [](UiState& ui) { return !ui.assistant_teaser().isEmpty(); }),
    scene_case("add2", [](UiState& ui) { return ui.new_site_current_step() == 2 && !ui.new_site_title().isEmpty(); }),
    scene_case("add3", [](UiState& ui) { return ui.new_site_current_step() == 3 && !ui.new_site_title().isEmpty(); }),
    // The sample law firm is a site of the account: the service refuses it.
    scene_case("add-submit",
               [](UiState& ui) {
                   return ui.new_site_problems().join("").contains(QString::fromStdString(translate(
                       "Ce nom de domaine est déjà dans votre compte. Vous pouvez mettre à jour le référencement existant.")));
               }),
    scene_case("faq-search", [](UiState& ui) {
        return ui.current_page() == QLatin1String("faq") && !ui.help_query().isEmpty() && help_state().open;
    }),
    scene_case("majauto-cancel", [](UiState& ui) { return !ui.cancel_subscription_site().isEmpty(); }),
    scene_case("analytics-search", [](UiState& ui) { return !ui.analytics_visit_search().isEmpty() && ui.stats_loaded(); }),
    law_firm_case("lesgard-add", [](UiState& ui) { return !ui.new_site_url().isEmpty(); }),
    law_firm_case("lesgard-update-form",
                  [](UiState& ui) { return ui.update_site_id() == 103 && !ui.update_url().isEmpty() && !ui.update_form_loading(); }),
    law_firm_case("lesgard-majauto", [](UiState& ui) { return ui.current_subpage() == QLatin1String("config") && ui.update_site_id() == 103; }),
    law_firm_case("lesgard-analytics", [](UiState& ui) { return ui.stats_loaded() && !ui.analytics_compare_to().isEmpty(); }),
    login_case("login", [](UiState& ui) { return ui.app_state() == QLatin1String("login") && !ui.login_email().isEmpty(); }),
    login_case("forgot", [](UiState& ui) { return ui.app_state() == QLatin1String("login") && ui.login_view() == QLatin1String("forgot"); }),
};

// The other pages of the side menu, opened from it.
constexpr const char* MENU_PAGES[] = {"sites",    "add",      "update",  "majauto", "progress",  "ping",
                                      "sitemap",  "invoices", "history", "prefs",   "account",   "support",
                                      "faq",      "changelog", "expert"};

std::vector<SwitchCase> switch_cases() {
    std::vector<SwitchCase> cases;
    std::vector<PageCase> pages(std::begin(PAGES), std::end(PAGES));
    pages.insert(pages.end(), std::begin(SCENE_PAGES), std::end(SCENE_PAGES));
    for (const char* id : MENU_PAGES)
        pages.push_back({id, [id](AppWindow& w, const HandlerContext& ctx) { open_page(w, ctx, id); }, nullptr});
    for (const char* lang : {"de", "he", "ja"})
        for (const PageCase& page : pages) cases.push_back({page, lang});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Pages, LanguageSwitch, ::testing::ValuesIn(switch_cases()),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) {
                             std::string name = std::string(info.param.lang) + "_" + info.param.page.name;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

}  // namespace
