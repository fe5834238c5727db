#include "ui/selftest/page_probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>
#include <unistd.h>

#include "app/paths.h"
#include "ui/selftest/probe_rows.h"
#include "ui/window/ui_state.h"

namespace pm {
namespace {

// Every page of the shell, in the side menu's order; "admin" only for an
// administrator.
constexpr const char* PAGES[] = {"dashboard", "sites",   "add",     "update",    "majauto",   "progress", "ping",
                                 "sitemap",   "analytics", "seostats", "invoices", "emails",    "history",  "prefs",
                                 "account",   "support", "faq",     "changelog", "expert",    "admin"};
constexpr int VISITS = 2;
constexpr int WATCH_MS = 1000;  // how long blocks are watched after the frame
constexpr int TICK_MS = 2;      // the watch's timer: a longer gap is a block
// With many rows held, a visit is watched until nothing has been made for
// REST_QUIET_MS, for at most REST_LIMIT_MS.
constexpr int REST_QUIET_MS = 300;
constexpr int REST_LIMIT_MS = 120000;

// The memory the program holds now (resident set), in KiB.
long resident_kib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Probe {
    QQuickWindow* window = nullptr;
    UiState* ui = nullptr;
    std::vector<QString> pages;
    size_t next = 0;
    QElapsedTimer clock;
    qint64 changed_at = 0;
    std::atomic<bool> waiting{false}, synced{false};
    std::atomic<qint64> frame_at{-1};
    QTimer tick;
    qint64 last_tick = 0, longest_gap = 0, watch_end = 0;
    qint64 busy_at = -1;  // the last tick that found items still being made between frames, or the last
                          // frame that showed items made (or dropped) since the frame before
    int items = 0;        // the window's items at the frame before
    int held_rows = 0;    // PM_PROBE_ROWS: the rows every list holds, 0 for the lists as they come
    long resident_before = 0, resident_most = 0;  // KiB, before the change and at most during the watch
};

void visit_next(const std::shared_ptr<Probe>& p);

// How many items stand under `item`, itself included.
int item_count(const QQuickItem* item) {
    int n = 1;
    for (const QQuickItem* child : item->childItems()) n += item_count(child);
    return n;
}

// At a frame during the watch: a page that makes its items at once when
// its data comes (no asynchronous loader) is still being made up to the
// frame whose item count changed last.
void on_frame(const std::shared_ptr<Probe>& p) {
    if (!p->tick.isActive()) return;
    const int items = item_count(p->window->contentItem());
    if (items == p->items) return;
    p->items = items;
    p->busy_at = p->clock.elapsed();
}

// After the frame: the longest gap between the timer's ticks for a second.
void watch_blocks(const std::shared_ptr<Probe>& p) {
    p->last_tick = p->clock.elapsed();
    p->longest_gap = 0;
    p->busy_at = -1;
    p->items = item_count(p->window->contentItem());
    p->watch_end = p->last_tick + WATCH_MS;
    p->tick.start();
}

void on_tick(const std::shared_ptr<Probe>& p) {
    const qint64 now = p->clock.elapsed();
    p->longest_gap = std::max(p->longest_gap, now - p->last_tick);
    p->last_tick = now;
    if (p->window->incubationController()->incubatingObjectCount() > 0) p->busy_at = now;
    if (p->held_rows > 0) {
        p->resident_most = std::max(p->resident_most, resident_kib());
        const bool quiet = p->busy_at < 0 || now - p->busy_at >= REST_QUIET_MS;
        if ((now < p->watch_end || !quiet) && now - p->changed_at / 1000000 < REST_LIMIT_MS) return;
    } else if (now < p->watch_end) {
        return;
    }
    p->tick.stop();
    const size_t visit = p->next / p->pages.size() + 1;
    // At rest: nothing more made between frames after the first frame, or
    // since the last tick that found something still being made.
    const double frame_ms = (p->frame_at - p->changed_at) / 1e6;
    const double rest_ms = p->busy_at < 0 ? frame_ms : std::max(frame_ms, p->busy_at - p->changed_at / 1e6);
    std::printf("page %s %zu %.1f %lld %.1f %ld %ld\n", qPrintable(p->pages[p->next % p->pages.size()]), visit,
                frame_ms, static_cast<long long>(std::max<qint64>(0, p->longest_gap - TICK_MS)), rest_ms,
                p->resident_before, p->resident_most);
    std::fflush(stdout);
    ++p->next;
    visit_next(p);
}

void visit_next(const std::shared_ptr<Probe>& p) {
    if (p->next >= p->pages.size() * VISITS) {
        std::printf("page-probe-end\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
        return;
    }
    p->frame_at = -1;
    if (p->held_rows > 0) p->resident_before = p->resident_most = resident_kib();
    p->changed_at = p->clock.nsecsElapsed();
    emit p->ui->open_page(p->pages[p->next % p->pages.size()]);
    p->waiting = true;
    p->window->update();
}

// `only`: the pages to visit, comma-separated ("1": every page).
void start(const std::shared_ptr<Probe>& p, const QString& only) {
    p->clock.start();
    const QStringList chosen = only == QLatin1String("1") ? QStringList() : only.split(u',', Qt::SkipEmptyParts);
    for (const char* page : PAGES)
        if ((QLatin1String(page) != QLatin1String("admin") || p->ui->is_admin()) &&
            (chosen.isEmpty() || chosen.contains(QLatin1String(page)))) {
            p->pages.emplace_back(page);
            // With many rows, each visit starts from a page without a list.
            if (p->held_rows > 0) p->pages.emplace_back(QStringLiteral("prefs"));
        }
    p->tick.setTimerType(Qt::PreciseTimer);
    p->tick.setInterval(TICK_MS);
    QObject::connect(&p->tick, &QTimer::timeout, p->window, [p] { on_tick(p); });
    // The frame that counts is the first one synchronised after the change
    // (both run where the scene is taken and drawn).
    QObject::connect(p->window, &QQuickWindow::afterSynchronizing, p->window, [p] {
        if (p->waiting.exchange(false)) p->synced = true;
    }, Qt::DirectConnection);
    QObject::connect(p->window, &QQuickWindow::frameSwapped, p->window, [p] {
        if (!p->synced.exchange(false)) {
            QMetaObject::invokeMethod(p->window, [p] { on_frame(p); }, Qt::QueuedConnection);
            return;
        }
        p->frame_at = p->clock.nsecsElapsed();
        QMetaObject::invokeMethod(p->window, [p] { watch_blocks(p); }, Qt::QueuedConnection);
    }, Qt::DirectConnection);
    visit_next(p);
}

}  // namespace

void watch_page_changes(AppWindow& window) {
    const std::optional<std::string> only = env_var("PM_PAGE_PROBE");
    if (!only) return;
    auto p = std::make_shared<Probe>();
    p->window = window.window();
    p->ui = &window.ui();
    p->held_rows = std::max(0, env_var("PM_PROBE_ROWS") ? std::atoi(env_var("PM_PROBE_ROWS")->c_str()) : 0);
    // The dashboard's answer applied and drawn, and a moment for the rest of
    // the start-up to settle.
    auto* ready = new QTimer(p->window);
    ready->setInterval(200);
    QObject::connect(ready, &QTimer::timeout, p->window, [p, ready, pages = QString::fromStdString(*only)] {
        if (p->ui->dashboard_loading() || p->ui->dashboard_alerts()->count() + p->ui->activity_entries()->count() == 0)
            return;
        ready->deleteLater();
        if (p->held_rows == 0) {
            QTimer::singleShot(1500, p->window, [p, pages] { start(p, pages); });
            return;
        }
        // Many rows are taken in on a page without a list, and the visits
        // start once that has settled.
        emit p->ui->open_page(QStringLiteral("prefs"));
        QTimer::singleShot(1000, p->window, [p, pages] {
            hold_rows(*p->ui, p->held_rows);
            QTimer::singleShot(1500, p->window, [p, pages] { start(p, pages); });
        });
    });
    ready->start();
}

}  // namespace pm
