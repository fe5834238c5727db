// The original view's window on a real X display (run under Xvfb with the
// xcb platform; on the offscreen platform it is skipped): a hostile page reaches no server
// and leaves by no navigation of its own, a clicked link makes the view
// connect nowhere, and the window follows the viewer's area, overlays and
// pages.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QUrl>

#include <dlfcn.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "fake_api.h"
#include "app/handler_context.h"
#include "app/program_module.h"
#include "mail/mail_page.h"
#include "mail/mail_prepare.h"
#include "ui/mail/mail_results.h"
#include "ui/mail/mail_web_view.h"
#include "ui/window/app_window.h"
#include "ui/window/ui_state.h"
#include "event_wait.h"
#include "modules/mail_web_module.h"
#include "offline_window.h"
#include "test_support.h"

using namespace pm;
using pm::fakeapi::FakeApi;

namespace {

// Keeps the links handed to the desktop instead of opening them.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    LinkCatcher() {
        for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~LinkCatcher() override {
        for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    Q_INVOKABLE void open(const QUrl& url) { opened.append(url.toString()); }
    QStringList opened;
};

// The longest time the event loop went without running a 10 ms timer,
// from creation on.
class LoopWatch {
public:
    LoopWatch() {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, clock_.restart());
        });
        timer_.start(10);
    }
    qint64 longest_gap() const { return std::max(longest_, clock_.elapsed()); }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

// A left click at a point of the screen, as the user's mouse gives it,
// through XTest. Its libraries are opened here rather than linked: the test
// program links what the program links and nothing more.
void click_screen_at(QPoint at) {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    ASSERT_TRUE(x11 && xtst) << "XTest is needed to click";
    using OpenDisplay = void* (*)(const char*);
    using WithDisplay = int (*)(void*);
    using Motion = int (*)(void*, int, int, int, unsigned long);
    using Button = int (*)(void*, unsigned, int, unsigned long);
    const auto open_display = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
    const auto flush = reinterpret_cast<WithDisplay>(dlsym(x11, "XFlush"));
    const auto close_display = reinterpret_cast<WithDisplay>(dlsym(x11, "XCloseDisplay"));
    const auto motion = reinterpret_cast<Motion>(dlsym(xtst, "XTestFakeMotionEvent"));
    const auto button = reinterpret_cast<Button>(dlsym(xtst, "XTestFakeButtonEvent"));
    ASSERT_TRUE(open_display && flush && close_display && motion && button);
    void* display = open_display(nullptr);
    ASSERT_NE(display, nullptr);
    motion(display, -1, at.x(), at.y(), 0);
    button(display, 1, 1, 0);  // pressed
    button(display, 1, 0, 0);  // released
    flush(display);
    close_display(display);
}

// Runs the event loop until `done` holds (at most 30 s).
bool wait_for(const std::function<bool()>& done) { return test::run_events_until(done, std::chrono::seconds(30)); }

class MailWebViewOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display";
        auto* main = new QQuickWindow;  // the handle owns it
        main->resize(1024, 680);
        main->show();
        window = std::make_unique<AppWindow>(main, UiState::instance());
        UiState& ui = window->ui();
        ui.set_current_page("emails");
        ui.set_open_mail_id(7);
        ui.set_mail_view_web_x(20);
        ui.set_mail_view_web_y(100);
        ui.set_mail_view_web_width(600);
        ui.set_mail_view_web_height(400);
        ui.set_mail_area_top(60);
        ui.set_mail_area_bottom(680);
        ui.set_mail_view_web_visible(true);
    }
    void TearDown() override {
        if (!window) return;
        reset_mail_web_view(window->ui());
        window->ui().set_open_mail_id(0);
    }
    UiState& ui() { return window->ui(); }

    std::unique_ptr<AppWindow> window;
};

TEST_F(MailWebViewOnX11, AHostilePageReachesNoServerAndStartsNoNavigation) {
    FakeApi listener;
    const std::string at = listener.base_url();
    // Not sanitised: the view itself must hold against all of this, with the
    // page's security policy and, through its own request filter, without.
    const std::string hostile = "<meta http-equiv=\"refresh\" content=\"0; url=" + at + "/refresh\">"
                                "<link rel=\"stylesheet\" href=\"" + at + "/sheet.css\">"
                                "<style>@import url(" + at + "/import.css); body{background:url(" + at + "/bg.png)}</style>"
                                "<script src=\"" + at + "/script.js\"></script><script>fetch('" + at + "/fetch')</script>"
                                "<img src=\"" + at + "/pixel.gif\"><iframe src=\"" + at + "/frame\"></iframe>"
                                "<object data=\"" + at + "/object\"></object><video src=\"" + at + "/video.mp4\"></video>"
                                "<svg><image href=\"" + at + "/svg.png\"/></svg><p>Bonjour</p>";
    const struct {
        const char* what;
        std::string page;
    } cases[] = {
        {"with the page's policy", "<!DOCTYPE html>" + std::string(MAIL_PAGE_CSP) + hostile},
        {"without it", "<!DOCTYPE html>" + hostile},
    };
    LinkCatcher desktop;
    for (const auto& c : cases) {
        show_original_mail(*window, 7, c.page, true);
        ASSERT_TRUE(ui().mail_view_web_shown()) << c.what;
        ASSERT_TRUE(wait_for([] { return mail_web_view_visible() && !mail_web_view_loading(); })) << c.what;
        EXPECT_EQ(listener.connection_count(), 0) << c.what;
        EXPECT_EQ(desktop.opened, QStringList{}) << c.what << ": nothing the page starts by itself leaves the view";
        EXPECT_TRUE(ui().mail_view_web_shown()) << c.what << ": the view keeps the e-mail";
    }
}

TEST_F(MailWebViewOnX11, ALargeEmailLeavesTheWindowAnsweringAndAClickedLinkConnectsNowhere) {
    FakeApi listener;
    const std::string link = listener.base_url() + "/offre";
    std::string html = "<p style=\"margin:0;font-size:40px\"><a href=\"" + link + "\">Voir l'offre</a></p>";
    while (html.size() < 5'000'000) html += "<p>Votre site <b>progresse</b> cette semaine.</p>";
    MailItem item;
    item.id = 7;
    item.sujet = "Votre rapport";
    item.html = html;

    LoopWatch loop;
    // What the workers do: the detail's body converted, the page prepared.
    std::atomic<bool> ready = false;
    std::optional<OpenedMail> opened;
    std::string page;
    std::thread worker([&] {
        opened = opened_mail(MailDetail{item});
        page = prepare_mail_page(html, [](std::string_view, bool, const std::optional<std::string>&) {
            return std::optional<std::string>();
        });
        ready = true;
    });
    const bool prepared = wait_for([&] { return ready.load(); });
    worker.join();
    ASSERT_TRUE(prepared);
    const HandlerContext ctx = test::offline_context();
    show_mail_detail(*window, ctx, 7, *opened, true);
    EXPECT_LT(ui().mail_view_rich_text().size(), 50'000) << "the formatted body shows the start of the e-mail";
    show_original_mail(*window, 7, page, true);
    ASSERT_TRUE(wait_for([] { return mail_web_view_visible() && !mail_web_view_loading(); }));
    EXPECT_LT(loop.longest_gap(), 1000) << "the window answered all along";

    LinkCatcher desktop;
    const QPoint origin = window->window()->mapToGlobal(QPoint(0, 0));
    click_screen_at(origin + QPoint(ui().mail_view_web_x() + 40, ui().mail_view_web_y() + 30));
    ASSERT_TRUE(wait_for([&] { return desktop.opened.contains(QString::fromStdString(link)); }));
    // The view's network side has done what it would with the click once a
    // later page has loaded.
    show_original_mail(*window, 7, "<!DOCTYPE html><p>Bonjour</p>", true);
    ASSERT_TRUE(wait_for([] { return !mail_web_view_loading(); }));
    EXPECT_EQ(listener.connection_count(), 0) << "only the desktop's browser goes to the link";
    EXPECT_TRUE(ui().mail_view_web_shown());
}

// The links the view's navigation hook handed on as clicked.
std::vector<std::string>& clicked_links() {
    static std::vector<std::string> links;
    return links;
}

// The view itself, its proxy a listener of the test: a click hands the link
// on and the view opens no connection at all, not even the one an engine
// opens ahead of time to the host of a clicked link. Run in a process of its
// own (the view is made once and keeps the proxy it was made with).
TEST(MailWebViewConnections, AClickedLinkIsHandedOnAndTheViewConnectsToNothing) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display";
    FakeApi proxy;
    const Result<const MailWebModule*, std::string> module =
        program_module_table<MailWebModule>(MAIL_WEB_MODULE_FILE, MAIL_WEB_MODULE_ENTRY, MAIL_WEB_MODULE_VERSION);
    ASSERT_TRUE(module.ok()) << module.error();
    const MailWebModule& view = **module;
    static const MailWebHooks hooks{
        [](const std::string& address, bool user_clicked, bool own_document) {
            const MailViewNavigation rule = mail_view_navigation(address, user_clicked, own_document);
            if (rule == MailViewNavigation::to_desktop) clicked_links().push_back(address);
            return rule == MailViewNavigation::load;
        },
        [](const std::string& why) { ADD_FAILURE() << "the view failed: " << why; },
        [](const std::string&) {}};
    const test::TempDir filter;
    ASSERT_EQ(view.create(hooks, true, filter.path(), proxy.base_url()), std::nullopt);
    const auto settled = [&view] {
        return test::run_events_until(
            [&view] {
                view.run_pending_events();
                return view.visible() && !view.loading();
            },
            std::chrono::seconds(30));
    };
    const std::string link = "https://offre.example/promo";
    view.show_page("<!DOCTYPE html>" + std::string(MAIL_PAGE_CSP) + "<p style=\"margin:0;font-size:40px\"><a href=\"" +
                       link + "\">Voir l'offre</a></p>",
                   "Votre rapport");
    view.place(MailWebPlacement{60, 80, 600, 400, 0, 400});
    ASSERT_TRUE(settled());

    click_screen_at(QPoint(60 + 40, 80 + 30));
    ASSERT_TRUE(test::run_events_until(
        [&view, &link] {
            view.run_pending_events();
            return clicked_links() == std::vector<std::string>{link};
        },
        std::chrono::seconds(30)));
    // The network side has done what it would with the click once a later
    // page has loaded.
    view.show_page("<!DOCTYPE html><p>Bonjour</p>", "Votre rapport");
    ASSERT_TRUE(settled());
    EXPECT_EQ(proxy.connection_count(), 0) << "the view opened a connection of its own";
    view.reset();
}

TEST(MailViewNavigationRule, OnlyItsOwnDocumentLoadsClickedLinksLeaveTheRestIsRefused) {
    const struct {
        const char* address;
        bool clicked;
        bool own;
        MailViewNavigation expected;
    } cases[] = {
        {"about:blank", false, true, MailViewNavigation::load},
        {"about:blank", false, false, MailViewNavigation::refuse},  // after its own document
        {"data:text/html,<p>x</p>", false, false, MailViewNavigation::refuse},
        {"https://exemple.fr/offre", true, false, MailViewNavigation::to_desktop},
        {"mailto:contact@exemple.fr", true, false, MailViewNavigation::to_desktop},
        {"ABOUT:blank", true, false, MailViewNavigation::to_desktop},  // the desktop's opener ignores it
        {"javascript:alert(1)", true, false, MailViewNavigation::to_desktop},
        {"https://exemple.fr/refresh", false, false, MailViewNavigation::refuse},
        {"file:///etc/passwd", false, false, MailViewNavigation::refuse},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mail_view_navigation(c.address, c.clicked, c.own), c.expected) << c.address << " " << c.own;
}

TEST_F(MailWebViewOnX11, TheWindowShowsOnlyWhileTheAreaIsInView) {
    show_original_mail(*window, 7, "<!DOCTYPE html><p>Bonjour</p>", true);
    ASSERT_TRUE(wait_for([] { return mail_web_view_visible(); }));
    const struct {
        const char* what;
        std::function<void(UiState&)> hide;
        std::function<void(UiState&)> show;
    } cases[] = {
        {"an overlay covers the area", [](UiState& u) { u.set_mail_view_web_visible(false); },
         [](UiState& u) { u.set_mail_view_web_visible(true); }},
        {"another page", [](UiState& u) { u.set_current_page("dashboard"); },
         [](UiState& u) { u.set_current_page("emails"); }},
        {"scrolled almost out of view", [](UiState& u) { u.set_mail_view_web_y(660); },
         [](UiState& u) { u.set_mail_view_web_y(100); }},
        {"the card too narrow", [](UiState& u) { u.set_mail_view_web_width(4); },
         [](UiState& u) { u.set_mail_view_web_width(600); }},
    };
    for (const auto& c : cases) {
        c.hide(ui());
        EXPECT_TRUE(wait_for([] { return !mail_web_view_visible(); })) << c.what;
        c.show(ui());
        EXPECT_TRUE(wait_for([] { return mail_web_view_visible(); })) << c.what;
    }
    reset_mail_web_view(ui());
    EXPECT_FALSE(mail_web_view_visible());
    EXPECT_FALSE(ui().mail_view_web_shown());
}

}  // namespace

#include "mail_web_view_test.moc"
