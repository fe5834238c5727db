// Every discovery scene played on the real main window, as `--demo --page`
// plays it: after the scene's last delayed step the one thing that shows
// it worked is there (the page, the filled form, the running job, the open
// e-mail, the chosen tab, the written report), no step was skipped for want
// of a handler, no label it shows is cut short, and the screens it showed
// raised no QML warning. The tour
// runs in French and again in each of the seven other languages, light and
// dark, with untranslated texts reported: any text the report names fails
// the run, but the sample account's data named below, and so does any text
// the screen shows that is a French text of the catalogue with a
// translation in that language. In the light theme the screen's texts are
// then walked at 1280 x 800 and again at 1024 x 680: none over another, past
// its card, its clip or the window, and the side menu and the page at their
// start.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>

#include "app/handler_context.h"
#include "app/logger.h"
#include "demo/demo_scene_plan.h"
#include "demo/demo_scene_words.h"
#include "demo/demo_sites.h"
#include "demo/demo_state.h"
#include "clear_text_support.h"
#include "cut_text_support.h"
#include "discovery_window_support.h"
#include "help/help.h"
#include "log_watch.h"
#include "screenshot_support.h"
#include "test_support.h"
#include "text/brand.h"
#include "text/i18n.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode.h"
#include "ui/window/app_window.h"
#include "ui/window/post.h"
#include "ui/scenes/scene_handlers.h"
#include "ui/sites/site_form_results.h"
#include "ui/window/startup_ui.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"
#include "ui/wiring/wiring.h"
#include "offline_window.h"

using namespace pm;

namespace {

using Check = std::function<bool(UiState&)>;

QString text_of(UiState& ui, const char* property) { return ui.property(property).toString(); }

Check is(const char* property, QVariant value) {
    return [=](UiState& ui) { return ui.property(property) == value; };
}
Check filled(const char* property) {
    return [=](UiState& ui) { return !text_of(ui, property).isEmpty(); };
}
Check rows(const char* property, int at_least) {
    return [=](UiState& ui) {
        auto* model = qobject_cast<QAbstractItemModel*>(ui.property(property).value<QObject*>());
        return model && model->rowCount() >= at_least;
    };
}
Check all(std::vector<Check> checks) {
    return [checks = std::move(checks)](UiState& ui) {
        for (const Check& c : checks)
            if (!c(ui)) return false;
        return true;
    };
}
Check page(const char* id, std::vector<Check> more = {}) {
    more.push_back(is("current_page", id));
    return all(std::move(more));
}
Check help_article(size_t section, size_t article) {
    return [=](UiState&) {
        const HelpState& h = help_state();
        return h.open && h.section == section && h.article == article;
    };
}
Check file_written(const char* name) {
    return [=](UiState&) {
        std::error_code error;
        return std::filesystem::file_size(std::filesystem::path(qEnvironmentVariable("TMPDIR").toStdString()) / name,
                                          error) > 0;
    };
}

struct SceneCase {
    const char* scene;
    Check shown;
    const char* what;     // said when it fails
    bool law_firm = false;  // PM_DEMO_LESGARD set for the run
    bool page_built = true;  // false: the scene names no page of the table
};

// One scene in one UI language, in the light or the dark theme.
struct TourCase {
    SceneCase scene;
    const char* lang = "fr";
    bool dark = false;
};

void PrintTo(const TourCase& c, std::ostream* out) { *out << c.lang << (c.dark ? ":dark:" : ":") << c.scene.scene; }

// A path of a sample site's page: "/", "/contact.html", "/blog/".
bool is_page_path(std::string_view text) { return text.starts_with("/") && text.find(' ') == std::string_view::npos; }

// A visit's pages as the journal joins them, "/  ›  /contact.html  +2".
bool is_page_journey(std::string_view text) {
    if (const size_t more = text.rfind("  +"); more != std::string_view::npos) text = text.substr(0, more);
    for (size_t at = text.find("  \u203A  "); at != std::string_view::npos; at = text.find("  \u203A  ")) {
        if (!is_page_path(text.substr(0, at))) return false;
        text.remove_prefix(at + std::string_view("  \u203A  ").size());
    }
    return is_page_path(text);
}

// An address on one of the five sample sites, in any language's domain, or
// its host at the sample hosting company.
bool is_sample_site_address(std::string_view text) {
    const std::string domain = domain_of_url(text);
    for (const auto& domains : DEMO_DOMAINS)
        for (std::string_view d : domains)
            if (domain == d || domain.starts_with(std::string(d) + ".")) return true;
    return false;
}

// Texts that reach `translate` as they are and rightly stay so: the brand's
// names and the sample account's data, which the service hands over as it
// is. Each is named here; any other reported text is the program's own.
bool is_user_data(const std::string& text, std::string_view lang) {
    // The cities and regions the sample visits come from.
    static const std::set<std::string_view> places = {
        "Paris", "Lyon", "Marseille", "Bordeaux", "Toulouse", "Nantes", "Lille", "Bruxelles", "Genève", "Montréal",
        "Casablanca", "Neuilly-sur-Seine", "Boulogne-Billancourt", "Versailles", "Île-de-France",
        "Auvergne-Rhône-Alpes", "Provence-Alpes-Côte d'Azur", "Nouvelle-Aquitaine", "Occitanie", "Pays de la Loire",
        "Hauts-de-France", "Québec", "Bruxelles-Capitale", "Casablanca-Settat",
    };
    static const std::set<std::string_view> data = {
        // People and businesses of the sample account, the name that signs
        // the support's and the assistant's messages, and the clients' pack.
        "Elvane", "Julien Durand", "Boulangerie Corvel", "Tavrin", "Pro",
        // What the scenes type into the search fields: the scenes give these
        // words as the user types them, untranslated, like the law firm's
        // list of addresses, which its form keeps as it is.
        "plomb", "lesgard", "mobile paris", "sitemap",
        // The engines' keys as the service names them: a job's engine rows
        // pass them through translate as they came, and no row holds one.
        "google", "bing", "yahoo", "yandex", "baidu", "chatgpt", "gemini", "perplexity",
        // The dashboard alerts' levels and targets and the activity entries'
        // kinds as the service sends them: the dashboard passes them through
        // translate with the alerts' and entries' texts, and no row holds one.
        "warning", "info", "page:majauto", "page:progress", "new", "update",
        // The visits' language and country codes.
        "fr", "fr-FR", "fr-CA", "fr-BE", "en-US", "FR", "CA", "CH", "BE", "MA",
        // The campaigns of the sample visits' links, and the sites that link to the samples.
        "promo-automne", "newsletter-octobre", "annuaire-pro-exemple.fr", "forum-seo-exemple.fr",
        "guide-local-exemple.fr",
        // The audited sample page as the site serves it: its meta tags, its
        // answer's headers, its links' texts and outside addresses.
        "og:title", "og:description", "og:image", "og:type", "twitter:card", "twitter:title", "twitter:description",
        "website", "index, follow", "nofollow", "width=device-width, initial-scale=1", "text/html; charset=UTF-8",
        "Cache-Control", "Content-Type", "Server", "Strict-Transport-Security", "Status-Code", "nginx", "max-age=600",
        "max-age=31536000", "Accueil", "Nos services", "Tarifs", "Contact", "Blog", "Mentions légales",
        "https://www.facebook.com/", "https://www.instagram.com/",
    };
    // The assistants that sent a visitor, before the page it landed on.
    static constexpr std::string_view REFERRERS[] = {"ChatGPT \u2192 ", "Gemini \u2192 ", "Perplexity \u2192 ",
                                                     "Copilot \u2192 "};
    const BrandEntry brand = brand_for_lang(lang);
    if (data.count(text) || places.count(text) || text == brand.name || text == brand.short_name) return true;
    if (is_sample_site_address(text) || is_page_journey(text)) return true;
    for (std::string_view referrer : REFERRERS)
        if (text.starts_with(referrer) && is_page_path(std::string_view(text).substr(referrer.size()))) return true;
    // A city with its postal code: "Paris (75008)", "Montréal (H2X)"; a
    // country named in words ("Genève (Suisse)") is the program's to translate.
    const size_t code = text.find(" (");
    if (code == std::string::npos || !text.ends_with(")") || !places.count(std::string_view(text).substr(0, code)))
        return false;
    const std::string_view inner = std::string_view(text).substr(code + 2, text.size() - code - 3);
    return !inner.empty() && inner.size() <= 8 && std::any_of(inner.begin(), inner.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           std::all_of(inner.begin(), inner.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// The visible texts under `item` (labels and read-only texts) that are
// French texts of the catalogue with a translation of their own in the
// language `table` holds, but the user data and the language's own words
// (Italian "visite" is a French key too): each shows in French, whether it
// went through translate or not.
// Each as "<where> \"<text>\"".
void collect_french_texts(const QQuickItem* item, const TranslationTable& table, const std::set<std::string>& own,
                          std::string_view lang, std::vector<std::string>& out) {
    if (!item->isVisible() || item->opacity() < 0.01) return;
    // Labels, and the read-only texts a user can select (an e-mail, a
    // message, a client card's values); an editable field holds the user's.
    if (item->inherits("QQuickText") || (item->inherits("QQuickTextEdit") && item->property("readOnly").toBool())) {
        const std::string text(trim_white_space(item->property("text").toString().toStdString()));
        if (table.exact.count(text) && !own.count(text) && !is_user_data(text, lang))
            out.push_back(cut_text_detail::place_of(item) + " \"" + text + "\"");
    }
    for (const QQuickItem* child : item->childItems()) collect_french_texts(child, table, own, lang, out);
}

std::vector<std::string> french_texts_shown(const QQuickItem* root, std::string_view lang) {
    std::vector<std::string> out;
    const TranslationTable* table = translation_table(lang);
    if (!table || !root) return out;
    std::set<std::string> own;
    for (const auto& [french, translation] : table->exact) own.insert(translation);
    collect_french_texts(root, *table, own, lang, out);
    return out;
}

// Every text `translate` reported since the watch began but the user data:
// each is a text of the program's own that shows untranslated.
std::vector<std::string> reported_untranslated(const test::LogWatch& log, std::string_view lang) {
    std::vector<std::string> out;
    for (const std::string& line : log.lines_starting("WARN " + std::string(UNTRANSLATED_REPORT_PREFIX))) {
        const size_t at = line.find(") : ");
        const std::string piece = at == std::string::npos ? line : line.substr(at + 4);
        if (!is_user_data(piece, lang) && std::find(out.begin(), out.end(), piece) == out.end()) out.push_back(piece);
    }
    return out;
}

// The page views under `item` whose content is wider than the view, each
// as "<where> is N px wider than the window".
void collect_wide_pages(const QQuickItem* item, std::vector<std::string>& out) {
    if (!item->isVisible() || item->opacity() < 0.01) return;
    if (cut_text_detail::made_from(item, "PageScrollView")) {
        const qreal over = item->property("contentWidth").toReal() - item->width();
        if (over > 0.5)
            out.push_back(cut_text_detail::place_of(item) + " > " + item->objectName().toStdString() + " is " +
                          std::to_string(int(std::ceil(over))) + " px wider than the window");
    }
    for (const QQuickItem* child : item->childItems()) collect_wide_pages(child, out);
}
std::vector<std::string> wider_than_window(const QQuickItem* root) {
    std::vector<std::string> out;
    if (root) collect_wide_pages(root, out);
    return out;
}

// The QML warnings raised while a scene plays (any thread).
struct QmlWarnings {
    std::mutex mutex;
    std::vector<std::string> lines;
    QtMessageHandler previous = nullptr;
};
QmlWarnings& qml_warnings() {
    static auto* w = new QmlWarnings;
    return *w;
}
void collect_warning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A picture not fetched yet is a miss of the screenshot provider: the
    // screens show the site's logo meanwhile.
    if (message.contains(QStringLiteral("Failed to get image from provider: image://shot/"))) return;
    const bool qml = message.startsWith(QStringLiteral("qrc:")) || message.startsWith(QStringLiteral("file:")) ||
                     (context.category && std::string_view(context.category).starts_with("qml"));
    if (type != QtDebugMsg && type != QtInfoMsg && qml) {
        std::lock_guard lock(qml_warnings().mutex);
        qml_warnings().lines.push_back(message.toStdString());
    }
    if (qml_warnings().previous) qml_warnings().previous(type, context, message);
}

// The scenes that scroll their page on purpose, down by the pixels they
// name. Their side menu stays at its start.
const std::set<std::string_view> SCROLLED_SCENES = {"analytics-outils::x:y:400"};

class SceneTour : public ::testing::TestWithParam<TourCase> {
protected:
    void SetUp() override {
        start_logging();  // into the private home: the skipped steps are read back
        qml_warnings().previous = qInstallMessageHandler(collect_warning);
        if (GetParam().scene.law_firm) law_firm_env.emplace("PM_DEMO_LESGARD", "1");
        if (std::string_view(GetParam().lang) != "fr") report_env.emplace(REPORT_UNTRANSLATED_ENV, "1");
        // Each scene plays as in a process of its own: the job an earlier
        // scene started would make the tools refuse this scene's own, the
        // site it added would make the form refuse the same site again, and
        // the page, forms and flags it left would greet this one.
        restore_sample_account();
        restore_ui_state();
        // The language the program starts in for `--demo --page SCENE`
        // with this language in its preferences.
        StartupArgs args;
        args.demo = true;
        args.page = GetParam().scene.scene;
        auto opened = open_discovery_window(engine, ctx, QSize(1280, 800), startup_language(GetParam().lang, args));
        if (auto* problem = std::get_if<std::string>(&opened)) FAIL() << *problem;
        window = std::move(std::get<std::unique_ptr<AppWindow>>(opened));
        // The new-site form's engine choice lives beside UiState: as a new
        // process finds it, no engine chosen (a scene that picks one toggles
        // it, so a choice an earlier case left would be taken back).
        clear_new_site_engines(*window);
        window->ui().set_dark(GetParam().dark);
    }
    void TearDown() override {
        close_ui_dispatch();
        if (window) window->ui().set_dark(false);
        window.reset();
        qInstallMessageHandler(qml_warnings().previous);
    }

    // The window's texts clear to read and its views at their start, each
    // fault named with the window's size.
    void expect_clear(const char* size) {
        QQuickItem* root = window->window()->contentItem();
        // A layout still settling on a busy machine, or a toast coming in,
        // gets its while.
        ClearTexts found;
        QElapsedTimer settling;
        settling.start();
        do {
            wait_until_at_rest(window->window());
            found = unclear_texts(root);
        } while (!found.faults.empty() && settling.elapsed() < 2000);
        for (const std::string& fault : found.faults) ADD_FAILURE() << size << ": " << fault;
        for (const std::string& fault : not_at_start(root, std::string_view(GetParam().lang) == "he",
                                                     SCROLLED_SCENES.count(GetParam().scene.scene) > 0))
            ADD_FAILURE() << size << ": " << fault;
    }

    PrivateHome home;
    // From before the window exists: its first screens are read back too.
    const test::LogWatch log;
    std::optional<test::ScopedEnv> law_firm_env;
    std::optional<test::ScopedEnv> report_env;
    test::ScopedLang lang{"fr"};
    QQmlEngine engine;
    HandlerContext ctx = test::offline_context();
    std::unique_ptr<AppWindow> window;
};

TEST_P(SceneTour, TheSceneShowsWhatItPrepares) {
    const SceneCase& c = GetParam().scene;
    ASSERT_TRUE(window);
    // The scene's last delayed step, plus the time its actions take.
    int last_ms = 0;
    for (const SceneStep& step : demo_scene_plan(c.scene, c.law_firm)) last_ms = std::max(last_ms, step.at_ms);
    schedule_demo_scene(*window, ctx, c.scene);  // as --page does, 0.9 s after the start
    last_ms += 900;
    // A mark due after the last step, even when that step's timer is a
    // coarse one (up to 5 % late): the loop reaches it once every step ran.
    bool steps_done = false;
    QTimer mark;
    mark.setSingleShot(true);
    mark.setTimerType(Qt::PreciseTimer);
    QObject::connect(&mark, &QTimer::timeout, [&] { steps_done = true; });
    mark.start(last_ms + last_ms / 16 + 50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps_done; }, last_ms + 120000));
    UiState& ui = window->ui();
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.shown(ui); }, 90000))
        << c.what << " (page " << ss(ui.current_page()) << ", toast \"" << ss(ui.toast_text()) << "\", form problems: "
        << ss(ui.new_site_problems().join(" | ")) << ")";
    if (ui.app_state() == QLatin1String("app") && c.page_built) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return current_page_built(*window); }, 90000)) << "the page area shows "
                                                                         << ss(ui.current_page());
    }
    // No label of the screen it shows is cut short (a layout still settling
    // gets its while).
    std::vector<std::string> cut;
    QTest::qWaitFor([&] { return (cut = cut_texts(window->window()->contentItem())).empty(); }, 5000);
    for (const std::string& text : cut) ADD_FAILURE() << text;
    // In French and in English no page is wider than the window: nothing
    // scrolls sideways at the usual window size.
    if (std::string_view lang = GetParam().lang; lang == "fr" || lang == "en") {
        wait_until_at_rest(window->window());  // the page's blocks come in one by one
        for (const std::string& page : wider_than_window(window->window()->contentItem())) ADD_FAILURE() << page;
    }
    // In the light theme every text of the screen is clear to read, at the
    // usual window size and again at the smallest, and the side menu and the
    // page are at their start unless the scene scrolls them.
    if (!GetParam().dark) {
        expect_clear("1280x800");
        window->window()->resize(1024, 680);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->window()->contentItem()->width() == 1024; }, 5000))
            << "the window takes 1024x680";
        wait_until_at_rest(window->window());
        (void)QTest::qWaitFor([&] { return (cut = cut_texts(window->window()->contentItem())).empty(); }, 5000);
        for (const std::string& text : cut) ADD_FAILURE() << "1024x680: " << text;
        expect_clear("1024x680");
    }
    EXPECT_TRUE(log.lines_starting("INFO scène : étape non disponible").empty())
        << log.lines_starting("INFO scène : étape non disponible").front();
    for (const std::string& piece : reported_untranslated(log, GetParam().lang))
        ADD_FAILURE() << "shown untranslated: \"" << piece << "\"";
    // What the screen shows, read back from its items: a text that never
    // reached translate is caught too.
    for (const std::string& shown : french_texts_shown(window->window()->contentItem(), GetParam().lang))
        ADD_FAILURE() << "shown in French: " << shown;
    std::lock_guard lock(qml_warnings().mutex);
    EXPECT_TRUE(qml_warnings().lines.empty()) << qml_warnings().lines.front();
}

// A scene that names its language shows its screens in that language from
// the window's first frame, and so does the first frame that shows the
// page it names: no frame in French first, its toasts included.
class SceneFirstFrame : public SceneTour {};

TEST_P(SceneFirstFrame, ShowsItsLanguageFromTheFirstFrame) {
    const SceneCase& c = GetParam().scene;
    ASSERT_TRUE(window);
    const std::string lang = scene_language_prefix(c.scene)->first;
    UiState& ui = window->ui();
    // The window is exposed: what it shows now is its first frame.
    EXPECT_EQ(ss(ui.lang_code()), lang) << "at the first frame";
    for (const std::string& shown : french_texts_shown(window->window()->contentItem(), lang))
        ADD_FAILURE() << "the first frame shows in French: " << shown;
    // The first frame that shows what the scene prepares.
    std::vector<std::string> french;
    QString lang_then;
    bool seen = false;
    const auto connection = QObject::connect(window->window(), &QQuickWindow::afterAnimating, [&] {
        if (seen || !c.shown(ui)) return;
        seen = true;
        lang_then = ui.lang_code();
        french = french_texts_shown(window->window()->contentItem(), lang);
    });
    schedule_demo_scene(*window, ctx, c.scene);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, 90000)) << c.what;
    QObject::disconnect(connection);
    EXPECT_EQ(ss(lang_then), lang) << "at the scene's first frame";
    for (const std::string& shown : french) ADD_FAILURE() << "the scene's first frame shows in French: " << shown;
}

const SceneCase SCENES[] = {
    {"add", page("add", {filled("new_site_url"), filled("new_site_title")}), "the new-site form filled"},
    {"add2", page("add", {is("new_site_current_step", 2)}), "the wizard's second step"},
    {"add3", page("add", {is("new_site_current_step", 3)}), "the wizard's third step"},
    // The sample form is the law firm's, a site of the account: the service
    // refuses it and offers to update that site instead.
    {"add-submit",
     page("add", {[](UiState& ui) {
              return ui.new_site_problems().join("").contains(QString::fromStdString(translate(
                  "Ce nom de domaine est déjà dans votre compte. Vous pouvez mettre à jour le référencement existant.")));
          }}),
     "the form sent and answered"},
    {"lesgard-add", page("add", {filled("new_site_url")}), "the law firm's form"},
    {"lesgard-add2", page("add", {is("new_site_current_step", 2)}), "the law firm's second step"},
    {"lesgard-add3", page("add", {is("new_site_current_step", 3)}), "the law firm's third step"},
    {"lesgard-add-site",
     page("add", {filled("new_site_url"), is("new_site_title", ""), is("add_engines_selected", 0)}),
     "only the address kept, no engine chosen"},
    {"update", page("update", {is("update_site_id", 0)}), "the site chooser"},
    {"update-form", page("update", {is("update_site_id", 102), filled("update_url")}), "the update form of site 102"},
    {"lesgard-update-form", page("update", {is("update_site_id", 103), filled("update_url")}),
     "the law firm's update form"},
    {"majauto-config", page("update", {is("current_subpage", "config")}), "the automatic-update settings"},
    {"lesgard-majauto", page("update", {is("current_subpage", "config"), is("update_site_id", 103)}),
     "the law firm's automatic-update settings"},
    {"progress", all({is("job_running", true)}), "an update job running"},
    {"lesgard-progress", all({is("job_running", true)}), "the law firm's update running"},
    {"ping-form", page("ping", {filled("ping_urls"), is("ping_valid_count", 6)}), "six addresses to ping"},
    {"ping-run", all({is("job_running", true), is("job_kind", "ping")}), "a ping running"},
    {"sitemap-run", all({is("job_running", true), is("job_kind", "sitemap")}), "a sitemap being made"},
    {"sitemap-progress", page("progress", {is("job_kind", "sitemap")}), "the sitemap job's progress page"},
    {"emails-open", page("emails", {is("open_mail_id", 1), filled("mail_view_subject")}), "e-mail 1 open"},
    {"history-filtered", page("history", {is("history_kind_filter", "update")}), "the history of updates"},
    {"faq-open", page("faq", {help_article(2, 0)}), "the help article open"},
    {"faq-search", page("faq", {filled("help_query"), help_article(3, 1)}), "the searched article open"},
    {"chat", all({is("assistant_open", true), rows("assistant_messages", 2), is("assistant_busy", false)}),
     "the assistant's answer"},
    {"chat-seo", page("seostats", {rows("assistant_messages", 2), is("assistant_busy", false)}),
     "the answer on the SEO page"},
    {"chat-form",
     page("add", {filled("new_site_url"), is("new_site_title", ""),
                  rows("assistant_messages", 2), is("assistant_busy", false)}),
     "the form answer, the bakery's form holding nothing of another site"},
    {"chat-new", all({is("assistant_open", true), rows("assistant_messages", 2), is("assistant_busy", false)}),
     "the first question and its answer"},
    {"chat-edit", all({is("assistant_open", true), [](UiState& ui) { return ui.assistant_edit_message_id() > 0; }}),
     "the last question in edit mode"},
    {"chat-retry", all({is("assistant_open", true), filled("assistant_failed_question")}), "the question to ask again"},
    {"chat-teaser", filled("assistant_teaser"), "the teaser bubble"},
    {"search", all({is("search_palette_open", true), rows("search_results", 1)}), "the search results"},
    {"search-site", all({is("search_palette_open", true), is("search_query", "plomb")}), "the palette on its query"},
    {"login", all({is("app_state", "login"), filled("login_email")}), "the login screen with the e-mail"},
    {"forgot", all({is("app_state", "login"), is("login_view", "forgot")}), "the forgotten-password form"},
    {"dark", is("dark", true), "the dark theme"},
    {"admin", page("admin", {is("discovery_mode", false), rows("admin_clients", 1)}), "the admin screen"},
    {"admin-banner", page("dashboard", {is("admin_acting_as_client", true)}), "the client-session banner"},
    {"admin-fiche", page("admin", {is("client_card_open", true)}), "a client's card open"},
    {"account-compte", page("account", {is("account_tab", "compte")}), "the account tab"},
    {"account-securite", page("account", {is("account_tab", "securite")}), "the security tab"},
    {"majauto-cancel", page("majauto", {filled("cancel_subscription_site")}), "the cancellation to confirm"},
    {"seostats-pdf", page("seostats", {file_written("audit-seo-demo.pdf")}), "the PDF report written"},
    {"seostats-csv", page("seostats", {file_written("audit-seo-demo.csv")}), "the CSV report written"},
    {"seostats-text", page("seostats", {is("seo_tab", "text")}), "the audit's text tab"},
    {"seostats-perf", page("seostats", {is("seo_tab", "perf")}), "the audit's speed tab"},
    {"seostats-structure", page("seostats", {is("seo_tab", "structure")}), "the audit's structure tab"},
    {"en:dashboard", page("dashboard", {is("lang_code", "en")}), "the dashboard in English"},
    {"he:login", all({is("app_state", "login"), is("lang_code", "he")}), "the login screen in Hebrew"},
    {"fr:dashboard", is("lang_code", "fr"), "no language change for fr:", false, false},
    {"sites", page("sites"), "the sites list"},
    {"expert", page("expert"), "the expert page"},
    {"changelog", page("changelog"), "the release notes"},
    {"prefs", page("prefs"), "the settings"},
    {"account", page("account"), "the account"},
    {"invoices", page("invoices"), "the invoices"},
    {"support", page("support"), "the support chat"},
    {"sitemap", page("sitemap"), "the sitemap page"},
    {"dashboard", page("dashboard"), "the dashboard"},
    {"history", page("history"), "the job history"},
    {"faq", page("faq"), "the help centre"},
    {"emails", page("emails"), "the e-mails"},
    {"majauto", page("majauto"), "the automatic updates"},
    {"ping", page("ping"), "the ping page"},
    {"seostats", page("seostats"), "the SEO audit"},
    {"analytics", page("analytics", {is("stats_loaded", true)}), "the statistics page"},
    {"analytics-script", page("analytics", {is("analytics_script_open", true)}), "the statistics with the script panel"},
    {"analytics-search", page("analytics", {is("analytics_visit_search", "mobile paris"), is("stats_loaded", true)}),
     "the visits searched"},
    {"lesgard-analytics",
     page("analytics", {is("analytics_custom_range_active", false), is("stats_loaded", true),
                        [](UiState& ui) {
                            return !ui.analytics_range_from().isEmpty() && !ui.analytics_compare_to().isEmpty();
                        },
                        [](UiState& ui) {
                            const QStringList sites = ui.analytics_site_names();
                            const int i = ui.analytics_site_index();
                            return i >= 0 && i < sites.size() && sites[i].contains("lesgard", Qt::CaseInsensitive);
                        }}),
     "the law firm's site, its two periods in the range fields"},
    {"lesgard-croisement",
     page("analytics", {[](UiState& ui) { return !ui.analytics_click_filters().isEmpty(); }}), "filtered on Google"},
    {"lesgard-antab:pages", page("analytics", {is("analytics_active_tab", "pages")}), "the law firm's pages tab"},
    {"lesgard-antab:carte", page("analytics", {is("analytics_active_tab", "carte")}), "the law firm's live map"},
    {"lesgard-antab:sources", page("analytics", {is("analytics_active_tab", "sources")}),
     "the law firm's sources tab"},
    {"lesgard-antab:visiteurs", page("analytics", {is("analytics_active_tab", "visiteurs")}),
     "the law firm's visitors tab"},
    {"lesgard-antab:ip", page("analytics", {is("analytics_active_tab", "ip")}), "the law firm's visit journal"},
    {"lesgard-antab:croisements", page("analytics", {is("analytics_active_tab", "croisements")}),
     "the law firm's cross-analysis tab"},
    {"lesgard-antab:gardien", page("analytics", {is("analytics_active_tab", "gardien")}),
     "the law firm's site guardian tab"},
    {"analytics-outils:a:b", page("analytics", {is("search_block_key", "a"), is("search_block_text", "b"),
                                               is("export_menu_block_key", "")}),
     "the three selections"},
    {"analytics-outils::x:y:400", page("analytics", {is("analytics_scroll_y", -400.0), is("export_menu_block_key", "y")}),
     "the statistics scrolled down"},
};

// The scenes in one language and theme; in another language than French
// the scenes that switch the language themselves are left out, and in the
// dark theme the scene that turns it on.
std::vector<TourCase> tour_in(const char* lang, bool dark = false) {
    std::vector<TourCase> cases;
    for (const SceneCase& scene : SCENES) {
        const bool switches_language = std::string_view(scene.scene).find(':') == 2;
        if ((std::string_view(lang) == "fr" || !switches_language) && !(dark && std::string_view(scene.scene) == "dark"))
            cases.push_back({scene, lang, dark});
    }
    return cases;
}

std::string case_name(const ::testing::TestParamInfo<TourCase>& info) {
    std::string name;
    for (char ch : std::string(info.param.scene.scene)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

// Scenes that name their language, from a start in French: the language's
// own scenes of the table and one page of the menu in each language that
// the menu's pages do not otherwise open in.
std::vector<TourCase> language_scenes() {
    std::vector<TourCase> cases;
    for (const SceneCase& scene : SCENES)
        if (scene_language_prefix(scene.scene)) cases.push_back({scene, "fr"});
    static const SceneCase MORE[] = {
        {"de:sites", page("sites", {is("lang_code", "de")}), "the sites list in German"},
        {"ja:analytics", page("analytics", {is("lang_code", "ja"), is("stats_loaded", true)}),
         "the statistics in Japanese"},
        {"he:seostats", page("seostats", {is("lang_code", "he")}), "the SEO audit in Hebrew"},
        {"es:invoices", page("invoices", {is("lang_code", "es")}), "the invoices in Spanish"},
        {"it:support", page("support", {is("lang_code", "it")}), "the support chat in Italian"},
        {"pt:add", page("add", {is("lang_code", "pt"), filled("new_site_title")}), "the new-site form in Portuguese"},
        {"en:analytics-outils:pays:a", page("analytics", {is("lang_code", "en"), is("search_block_key", "pays")}),
         "the statistics' list searched, in English"},
    };
    for (const SceneCase& scene : MORE) cases.push_back({scene, "fr"});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneTour, ::testing::ValuesIn(tour_in("fr")), case_name);
INSTANTIATE_TEST_SUITE_P(LanguageScenes, SceneFirstFrame, ::testing::ValuesIn(language_scenes()), case_name);
INSTANTIATE_TEST_SUITE_P(en, SceneTour, ::testing::ValuesIn(tour_in("en")), case_name);
INSTANTIATE_TEST_SUITE_P(de, SceneTour, ::testing::ValuesIn(tour_in("de")), case_name);
INSTANTIATE_TEST_SUITE_P(es, SceneTour, ::testing::ValuesIn(tour_in("es")), case_name);
INSTANTIATE_TEST_SUITE_P(he, SceneTour, ::testing::ValuesIn(tour_in("he")), case_name);
INSTANTIATE_TEST_SUITE_P(it, SceneTour, ::testing::ValuesIn(tour_in("it")), case_name);
INSTANTIATE_TEST_SUITE_P(ja, SceneTour, ::testing::ValuesIn(tour_in("ja")), case_name);
INSTANTIATE_TEST_SUITE_P(pt, SceneTour, ::testing::ValuesIn(tour_in("pt")), case_name);
INSTANTIATE_TEST_SUITE_P(DarkScenes, SceneTour, ::testing::ValuesIn(tour_in("fr", true)), case_name);
INSTANTIATE_TEST_SUITE_P(en_dark, SceneTour, ::testing::ValuesIn(tour_in("en", true)), case_name);
INSTANTIATE_TEST_SUITE_P(de_dark, SceneTour, ::testing::ValuesIn(tour_in("de", true)), case_name);
INSTANTIATE_TEST_SUITE_P(es_dark, SceneTour, ::testing::ValuesIn(tour_in("es", true)), case_name);
INSTANTIATE_TEST_SUITE_P(he_dark, SceneTour, ::testing::ValuesIn(tour_in("he", true)), case_name);
INSTANTIATE_TEST_SUITE_P(it_dark, SceneTour, ::testing::ValuesIn(tour_in("it", true)), case_name);
INSTANTIATE_TEST_SUITE_P(ja_dark, SceneTour, ::testing::ValuesIn(tour_in("ja", true)), case_name);
INSTANTIATE_TEST_SUITE_P(pt_dark, SceneTour, ::testing::ValuesIn(tour_in("pt", true)), case_name);

}  // namespace
