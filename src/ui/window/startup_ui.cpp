#include "ui/window/startup_ui.h"

#include "ui/scenes/scene_handlers.h"

#include <sys/resource.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "api/context.h"
#include "api/vault.h"
#include "text/brand.h"
#include "demo/demo_account.h"
#include "demo/demo_router.h"
#include "demo/demo_scene_words.h"
#include "ui/session/discovery_results.h"
#include "text/i18n.h"
#include "text/sample_domains.h"
#include "app/logger.h"
#include "app/paths.h"
#include "ui/session/session_results.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "ui/window/window_handlers.h"

namespace pm {

void install_catalogue_switch() {
    set_catalogue_switch([](const std::string& code) {
        UiState::instance()->set_ui_lang(code.empty() ? QStringLiteral("fr") : qs(code));
    });
}

HandlerContext make_startup_context() {
    std::string base = startup_api_base();
    return make_handler_context(base, new_api_client(base));
}

std::string startup_language(const std::string& prefs_lang, const StartupArgs& args) {
    if (args.demo && args.page)
        if (const auto scene = scene_language_prefix(*args.page)) return scene->first;
    return args.lang ? *args.lang : prefs_lang;
}

void apply_startup_prefs(UiState& ui, Prefs prefs, const StartupArgs& args) {
    ui.set_app_version(QStringLiteral("14.0.6"));
    ui.set_login_email(qs(prefs.last_email));
    ui.set_sidebar_collapsed(prefs.sidebar_collapsed);
    if (!prefs.la_onglet.empty()) ui.set_analytics_active_tab(qs(prefs.la_onglet));
    ui.set_login_remember(prefs.remember);
    set_remember_flag(prefs.remember);
    ui.set_dark(prefs.dark || args.theme_dark);
    ui.set_sound_muted(prefs.sound_muted || args.mute);
    ui.set_sound_volume(usable_volume(prefs.sound_volume));
    ui.set_compact(prefs.compact || args.compact);
    ui.set_notifications_on(prefs.notifications);
    ui_thread_state().prefs = std::move(prefs);
}

namespace {

class CloseFilter : public QObject {
public:
    explicit CloseFilter(AppWindow& window) : QObject(&window), window_(&window) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close) return false;
        AppWindow* w = window_.data();
        // The discovery mode's e-mail prompt may keep the window open once.
        if (w && (!on_close_requested(*w) || keep_window_for_discovery_prompt(*w))) {
            event->ignore();
            return true;
        }
        return false;
    }

private:
    WeakWindow window_;
};

}  // namespace

void install_close_handler(AppWindow& window) { window.window()->installEventFilter(new CloseFilter(window)); }

namespace {

void delete_old_session() {
    if (auto entry = open_vault_entry("session_v1")) {
        if (auto text = entry->read(); text && read_stored_session(*text)) {
            delete_stored_session();
            log_line("INFO", "démarrage: ancienne session mémorisée supprimée (connexion manuelle demandée)");
        }
    }
}

}  // namespace

bool saved_login_expected(const Prefs& prefs) { return prefs.remember && !prefs.last_email.empty(); }

void show_login_screen(AppWindow& window) {
    // The old stored session goes on this thread, before any input, so no
    // sign-in can store a session first: at once when a saved login is to
    // fill the form (the credential store, probed while the window was
    // built, answers already), otherwise once the screen shows, so that
    // the store is first reached after the first frame.
    const bool saved_login = saved_login_expected(ui_thread_state().prefs);
    if (saved_login)
        delete_old_session();
    else
        after_first_frame(delete_old_session);
    UiState& ui = window.ui();
    ui.set_app_state(QStringLiteral("login"));
    ui.set_login_message(QString());
    if (saved_login)
        prefill_login_form(window);
    else
        after_first_frame([weak = WeakWindow(&window)] {
            if (AppWindow* w = weak.data()) prefill_login_form(*w);
        });
}

void start_discovery_mode(AppWindow& window, const HandlerContext& ctx) {
    log_line("INFO", "mode découverte: démarrage");
    install_demo_answerer();  // every request is answered from the sample data
    set_sample_domains_translated(true);
    {
        std::lock_guard lock(ctx.api->mutex);
        ctx.api->value.demo = true;
    }
    ctx.poll_interval_ms->store(350);
    UiState& ui = window.ui();
    ui.set_discovery_mode(true);
    // Nothing the window still shows from before carries into the sample account.
    reset_session_ui(window);
    // The sample account enters the app as a signed-in user would, with a
    // session of its own so that every loader runs (the answerer ignores the
    // tokens, and this session is never written to the vault); nothing of
    // the network kind starts in discovery mode.
    const StoredSession sample{"discovery", "discovery", std::string(DEMO_EMAIL), "Elvane", ""};
    std::uint64_t epoch = 0;
    {
        auto lock = lock_session(*ctx.session);
        begin_session(ctx.session->value, sample);
        epoch = ctx.session->value.epoch;
    }
    enter_app(window, ctx, sample, epoch);
    show_toast(window, "Bienvenue dans le mode découverte : explorez librement, rien n'est envoyé.", "info");
}

void schedule_demo_scene(AppWindow& window, const HandlerContext& ctx, const std::string& scene) {
    QTimer::singleShot(900, &window, [weak = WeakWindow(&window), ctx, scene]() {
        if (AppWindow* w = weak.data()) play_demo_scene(*w, ctx, scene);
    });
}

namespace {

// What the probe waits for: the first frame whose scene was taken after the
// screen was ready (set on the UI thread, read on the render thread).
struct FrameProbe {
    std::atomic<bool> ready = false;
    std::atomic<bool> drawn_ready = false;
};

struct FirstFrameWork {
    bool shown = false;
    std::vector<std::function<void()>> waiting;
};

FirstFrameWork& first_frame_work() {
    static FirstFrameWork work;
    return work;
}

// A probe line: what happened, and when on the monotonic clock.
void print_probe_time(const char* what) {
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%s %ld.%09ld\n", what, static_cast<long>(now.tv_sec), now.tv_nsec);
    std::fflush(stdout);
}

// Every shared object mapped so far, one line: the start-up benchmark and
// its test compare what the first frame has loaded.
void print_shared_objects() {
    std::FILE* maps = std::fopen("/proc/self/maps", "re");
    if (!maps) return;
    std::set<std::string> objects;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        const char* path = std::strchr(line, '/');
        if (!path) continue;
        std::string name(path, std::strcspn(path, "\n"));
        if (name.find(".so") != std::string::npos) objects.insert(std::move(name));
    }
    std::fclose(maps);
    std::printf("shared-objects");
    for (const std::string& name : objects) std::printf(" %s", name.c_str());
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

void after_first_frame(std::function<void()> work) {
    FirstFrameWork& w = first_frame_work();
    if (w.shown)
        work();
    else
        w.waiting.push_back(std::move(work));
}

void watch_first_frame(AppWindow& window, bool demo) {
    QObject::connect(window.window(), &QQuickWindow::frameSwapped, &window, []() {
        FirstFrameWork& w = first_frame_work();
        w.shown = true;
        for (auto& work : std::exchange(w.waiting, {})) work();
    }, static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    if (!env_var("PM_STARTUP_PROBE")) return;
    auto probe = std::make_shared<FrameProbe>();
    probe->ready = !demo;
    QQuickWindow* w = window.window();
    if (demo) {
        // The dashboard is filled once its answer has been applied (the
        // queued call runs after the whole answer).
        UiState* ui = &window.ui();
        // The answer's arrival: the first change it makes, as it is applied.
        QObject::connect(ui, &UiState::dashboard_loading_changed, &window, [ui, printed = false]() mutable {
            if (ui->dashboard_loading() || std::exchange(printed, true)) return;
            print_probe_time("dashboard-reply");
        }, Qt::DirectConnection);
        QObject::connect(ui, &UiState::dashboard_loading_changed, &window, [ui, w, probe]() {
            if (ui->dashboard_loading() || ui->dashboard_alerts()->count() + ui->activity_entries()->count() == 0) return;
            probe->ready = true;
            w->update();
        }, Qt::QueuedConnection);
    }
    // Both run where the scene is taken and drawn, so the frame that counts
    // is the one synchronised after the screen was ready.
    QObject::connect(w, &QQuickWindow::afterSynchronizing, w, [probe]() {
        if (probe->ready) probe->drawn_ready = true;
    }, Qt::DirectConnection);
    QObject::connect(w, &QQuickWindow::frameSwapped, w, [probe]() {
        if (!probe->drawn_ready.exchange(false)) return;
        probe->ready = false;
        // What the start has taken, before the work that waits for this frame.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak-kib %ld\n", usage.ru_maxrss);
        print_probe_time("first-frame");
        print_shared_objects();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }, Qt::DirectConnection);
}

QSize logical_window_size(const WindowSize& physical, qreal device_pixel_ratio, const QSize& screen) {
    static constexpr double LARGEST_SIDE = (1 << 24) - 1;  // Qt's largest window side
    const double ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
    const auto side = [ratio](uint32_t pixels, int screen_side) {
        const double largest = screen_side > 0 ? std::min<double>(screen_side, LARGEST_SIDE) : LARGEST_SIDE;
        return static_cast<int>(std::clamp(std::round(pixels / ratio), 1.0, largest));
    };
    return QSize(side(physical.width, screen.width()), side(physical.height, screen.height()));
}

}  // namespace pm
