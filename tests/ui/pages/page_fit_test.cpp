// Every page of the signed-in window, in discovery mode, in each of the
// eight languages, at the smallest window and at the usual one:
// nothing runs past the right edge of the window, or of the page's content
// where the page's rows keep widths that make it scroll sideways,
// no text is cut short but those allowed to be, the side menu opens at its first
// heading, and once the page is scrolled to its end nothing the user reads
// or clicks lies under the floating assistant button.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <QTimer>

#include "demo/demo_scene_plan.h"
#include "clear_text_support.h"
#include "cut_text_support.h"
#include "screenshot_support.h"
#include "text/i18n.h"
#include "discovery_window_support.h"
#include "ui/chat/teaser_results.h"
#include "ui/nav/nav_hooks.h"
#include "ui/window/startup_ui.h"
#include "ui/window/window_handlers.h"
#include "offline_window.h"

using namespace pm;

namespace {

struct FitCase {
    const char* lang;
    int width;
    int height;
    bool dark = false;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.lang << " " << c.width << "x" << c.height << (c.dark ? " dark" : "");
}

// The pages a discovery user opens from the menu, the header and the
// dashboard.
const char* const PAGES[] = {"dashboard", "sites",  "add",     "update",    "progress", "ping",  "sitemap",
                             "analytics", "majauto", "seostats", "history",   "emails",   "invoices", "support",
                             "account",   "prefs",   "faq",      "changelog", "expert"};

// Pages in the states whose controls reach furthest: the forms filled, an
// e-mail and an article open, the administrator's screen, a cancellation to
// confirm, a question being edited, the statistics' sources and their lower
// cards; and the login screen. Each is a discovery scene and the page it
// ends on (empty: the page it leaves open; none: the login screen).
struct SceneState {
    const char* scene;
    const char* page;
};
const SceneState SCENE_STATES[] = {
    {"update-form", "update"},
    {"majauto-config", "update"},
    {"add-submit", "add"},
    {"emails-open", "emails"},
    {"faq-open", "faq"},
    {"admin", "admin"},
    {"majauto-cancel", "majauto"},
    {"lesgard-antab:sources", "analytics"},
    {"analytics-outils::x:y:400", "analytics"},
    {"chat-edit", ""},  // the assistant's panel stays open: last but the login
    {"login", nullptr},
};

bool class_has(const QObject* object, const char* word) {
    return QByteArray(object->metaObject()->className()).contains(word);
}

// What a failure names: where the item sits, its name or type, and its text.
std::string describe(const QQuickItem* item) {
    std::string out = cut_text_detail::place_of(item);
    if (item->objectName().isEmpty()) out += std::string(" > ") + item->metaObject()->className();
    const QString text = item->property("text").toString();
    if (!text.isEmpty()) out += " \"" + text.left(40).toStdString() + "\"";
    return out;
}

using clear_text_detail::painted_rect;

bool is_text(const QQuickItem* item) { return item->inherits("QQuickText"); }

// Whether a text runs past its own box: not wrapped, not elided.
bool overflows_its_box(const QQuickItem* text) {
    return is_text(text) && text->property("wrapMode").toInt() == 0 && text->property("elide").toInt() == 0;
}

// A control or a text the user reads: what must not lie under the button.
bool user_facing(const QQuickItem* item) {
    if (item->inherits("QQuickMouseArea"))
        return item->isEnabled() && item->property("acceptedButtons").toInt() != Qt::NoButton;
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) return true;
    return is_text(item) && !item->property("text").toString().trimmed().isEmpty();
}

struct Walk {
    qreal window_width = 0;
    // The right edge of what the page view shows once scrolled sideways to
    // its end, the limit for the items inside it.
    qreal content_right = 0;
    const QQuickItem* page_view = nullptr;  // its own clip is not counted
    QRectF launcher;                        // empty: not checked
    bool check_edges = true;
    std::vector<std::string> faults;
};

// Walks the visible items under `item`, `clip` being the scene rectangle
// the clipping ancestors leave (the page view's own clip left out for the
// right edge, counted for what lies under the button).
void walk(const QQuickItem* item, QRectF clip, QRectF seen, Walk& w, bool in_page = false) {
    if (!item->isVisible() || item->opacity() < 0.01) return;
    if (class_has(item, "Shadow") || item->inherits("QQuickScrollBar")) return;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (w.check_edges && item->width() > 0 && item->height() > 0) {
        QRectF drawn = box;
        if (overflows_its_box(item)) drawn = drawn.united(item->mapRectToScene(painted_rect(item)));
        const qreal right = std::min(drawn.right(), clip.right());
        const qreal limit = in_page ? w.content_right : w.window_width;
        if (right > limit + 0.5 && drawn.left() < clip.right())
            w.faults.push_back("past the right edge by " + std::to_string(int(right - limit)) +
                               " px: " + describe(item));
    }
    if (!w.launcher.isEmpty() && user_facing(item)) {
        const QRectF area = is_text(item) ? item->mapRectToScene(painted_rect(item)) : box;
        if (area.intersected(seen).intersects(w.launcher))
            w.faults.push_back("under the assistant button: " + describe(item));
    }
    if (item->clip()) {
        seen = seen.intersected(box);
        if (item != w.page_view) clip = clip.intersected(box);
    }
    in_page = in_page || item == w.page_view;
    for (const QQuickItem* child : item->childItems()) walk(child, clip, seen, w, in_page);
}

const QRectF EVERYWHERE(-1e6, -1e6, 2e6, 2e6);

class PageFit : public ::testing::TestWithParam<FitCase> {
protected:
    void SetUp() override {
        suppress_chat_teaser();  // its bubble would stand over the pages
        auto opened =
            open_discovery_window(engine, ctx, QSize(GetParam().width, GetParam().height), GetParam().lang);
        if (auto* problem = std::get_if<std::string>(&opened)) FAIL() << *problem;
        window = std::move(std::get<std::unique_ptr<AppWindow>>(opened));
        window->ui().set_dark(GetParam().dark);
    }
    void TearDown() override {
        close_ui_dispatch();
        if (window) window->ui().set_dark(false);
        window.reset();
    }

    QQuickItem* root() { return window->window()->contentItem(); }

    const QQuickItem* page_item() {
        const QQuickItem* slot = find_item(root(), QStringLiteral("page_slot_") + window->ui().current_page());
        return slot ? slot->property("item").value<QQuickItem*>() : nullptr;
    }

    // The page's own scroll view: the page itself, or the first one in it.
    QQuickItem* page_view(const QQuickItem* page) {
        if (page->inherits("QQuickFlickable")) return const_cast<QQuickItem*>(page);
        for (QQuickItem* child : page->childItems())
            if (QQuickItem* found = page_view(child)) return found;
        return nullptr;
    }

    void settle() {
        wait_until_at_rest(window->window());  // a spinner may turn for good
    }

    // The faults of the page shown, as they read after settling; then the
    // same page scrolled to its end, for what lies under the button.
    std::vector<std::string> page_faults(const std::string& page) {
        const QQuickItem* item = page_item();
        if (!item) return {"the page was not built"};
        QQuickItem* view = page_view(item);
        Walk w;
        w.window_width = window->window()->width();
        w.page_view = view;
        // A page whose rows keep their minimum widths scrolls sideways
        // when the window is narrower: then its content's right edge, as
        // far right of the window's as the page scrolls, is the limit for
        // what the page holds; the rest of the window keeps to its edge.
        const qreal wider = view ? std::max(0.0, view->property("contentWidth").toReal() - view->width()) : 0;
        w.content_right = w.window_width + wider;
        walk(find_item(root(), QStringLiteral("layer_app")), EVERYWHERE, EVERYWHERE, w);
        // A layout still settling on a busy machine gets its while.
        std::vector<std::string> cut;
        QTest::qWaitFor([&] { return (cut = cut_texts(root())).empty(); }, 5000);
        w.faults.insert(w.faults.end(), cut.begin(), cut.end());

        const QQuickItem* launcher = find_item(root(), QStringLiteral("layer_assistant_launcher"));
        if (view && launcher && launcher->isVisible()) {
            // At the end once the page stops growing (a list may come in
            // after the first scroll, a sample answer after the page is made).
            auto end_y = [&] { return std::max(0.0, view->property("contentHeight").toReal() - view->height()); };
            auto at_end = [&] { return view->property("contentY").toReal() == end_y(); };
            // What lies under the button counts only while the page is
            // still at its end once walked: a page that grew meanwhile is
            // scrolled to its new end and walked again.
            QElapsedTimer growing;
            growing.start();
            Walk under;
            do {
                while (!at_end() && growing.elapsed() < 30000) {
                    view->setProperty("contentY", end_y());
                    view->setProperty("contentX",
                                      std::max(0.0, view->property("contentWidth").toReal() - view->width()));
                    settle();
                }
                if (!at_end()) return {page + ": the page did not stop growing"};
                under = Walk{};
                under.window_width = w.window_width;
                under.content_right = w.content_right;
                under.page_view = view;
                under.check_edges = false;
                under.launcher = launcher->mapRectToScene(QRectF(0, 0, launcher->width(), launcher->height()));
                walk(item, EVERYWHERE, EVERYWHERE, under);
                settle();
            } while (!at_end());
            w.faults.insert(w.faults.end(), under.faults.begin(), under.faults.end());
        }
        for (std::string& f : w.faults) f = page + ": " + f;
        return w.faults;
    }

    PrivateHome home;
    QQmlEngine engine;
    HandlerContext ctx = test::offline_context();
    std::unique_ptr<AppWindow> window;
};

TEST_P(PageFit, EveryPageFitsAndLeavesTheButtonFree) {
    ASSERT_TRUE(window);
    std::vector<std::string> faults;
    auto add = [&](std::vector<std::string> more) { faults.insert(faults.end(), more.begin(), more.end()); };
    settle();
    const QQuickItem* menu = find_item(root(), QStringLiteral("menu_scroll"));
    ASSERT_TRUE(menu);
    if (const int y = int(std::round(menu->property("contentY").toReal())); y != 0)
        faults.push_back("the side menu opens scrolled by " + std::to_string(y) + " px");
    for (const char* page : PAGES) {
        open_page(*window, ctx, page);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page_item() != nullptr; }, 30000)) << page;
        settle();
        add(page_faults(page));
    }
    for (const SceneState& state : SCENE_STATES) {
        // The scene's last step, as the scene tour waits for it.
        int last_ms = 0;
        for (const SceneStep& step : demo_scene_plan(state.scene, false)) last_ms = std::max(last_ms, step.at_ms);
        bool steps_done = false;
        QTimer mark;
        mark.setSingleShot(true);
        QObject::connect(&mark, &QTimer::timeout, [&] { steps_done = true; });
        schedule_demo_scene(*window, ctx, state.scene);
        mark.start(900 + last_ms + last_ms / 16 + 50);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (!steps_done) return false;
                if (!state.page) return window->ui().app_state() == QLatin1String("login");
                return (!*state.page || window->ui().current_page() == QLatin1String(state.page)) &&
                       page_item() != nullptr;
            },
            60000))
            << state.scene;
        settle();
        if (state.page) {
            add(page_faults(state.scene));
        } else {
            for (std::string& cut : cut_texts(root())) faults.push_back(state.scene + (": " + cut));
        }
    }

    std::string all;
    for (size_t i = 0; i < faults.size() && i < 400; ++i) all += "\n  " + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
}

// The assistant's invitation stands above the launcher whenever its text is
// set and the panel is closed, wherever the page is scrolled: its right edge
// 24 px from the window's, its bottom 92 px above the window's, 150 px higher
// on the support page.
class TeaserLane : public PageFit {};

TEST_P(TeaserLane, TheInvitationStandsAboveTheLauncherWhereverThePageIsScrolled) {
    ASSERT_TRUE(window);
    open_page(*window, ctx, "dashboard");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page_item() != nullptr; }, 30000));
    settle();
    QQuickItem* view = page_view(page_item());
    ASSERT_TRUE(view);
    ASSERT_GT(view->property("contentHeight").toReal(), view->height() + 200) << "the dashboard scrolls here";
    const QQuickItem* teaser = find_item(root(), QStringLiteral("layer_assistant_teaser"));
    ASSERT_TRUE(teaser);
    auto shown = [&] { return teaser->property("active").toBool() && teaser->width() > 0; };
    const qreal W = root()->width(), H = root()->height();
    auto placed_at = [&](qreal lift) {
        return std::abs(teaser->x() + teaser->width() - (W - 24)) < 0.5 &&
               std::abs(teaser->y() + teaser->height() - (H - 92 - lift)) < 0.5;
    };

    view->setProperty("contentY", 0);
    window->ui().set_assistant_teaser(QStringLiteral("Besoin d'aide pour votre référencement ?"));
    EXPECT_TRUE(QTest::qWaitFor(shown, 10000)) << "over the page's content";
    EXPECT_TRUE(placed_at(0)) << teaser->x() << "," << teaser->y() << " " << teaser->width() << "x" << teaser->height();

    view->setProperty("contentY", view->property("contentHeight").toReal() - view->height());
    settle();
    EXPECT_TRUE(shown()) << "at the end of the page";

    open_page(*window, ctx, "support");
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() && placed_at(150); }, 10000)) << "on the support page";

    window->ui().set_assistant_open(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !teaser->property("active").toBool(); }, 10000)) << "the panel open";
    window->ui().set_assistant_open(false);
    window->ui().set_assistant_teaser(QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !teaser->property("active").toBool(); }, 10000)) << "no text";
}

INSTANTIATE_TEST_SUITE_P(Smallest, TeaserLane, ::testing::Values(FitCase{"fr", 1024, 680}),
                         [](const ::testing::TestParamInfo<FitCase>&) { return std::string("fr_1024x680"); });

// Each language at the smallest window and the usual one, light and dark.
std::vector<FitCase> fit_cases() {
    std::vector<FitCase> cases;
    for (const bool dark : {false, true})
        for (const QSize size : {QSize(1024, 680), QSize(1280, 800)})
            for (const char* lang : {"fr", "de", "en", "es", "he", "it", "ja", "pt"})
                cases.push_back({lang, size.width(), size.height(), dark});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Languages, PageFit, ::testing::ValuesIn(fit_cases()),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             return std::string(info.param.lang) + "_" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + (info.param.dark ? "_dark" : "");
                         });

}  // namespace
