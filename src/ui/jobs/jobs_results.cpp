#include "ui/jobs/jobs_results.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <ctime>

#include "desktop/audio.h"
#include "ui/desktop/desktop_handlers.h"
#include "files/export_folder.h"
#include "ui/window/failure_results.h"
#include "jobs/local_history.h"
#include "jobs/step_gate.h"
#include "jobs/step_text.h"
#include "ui/session/session_results.h"
#include "tools/ping_urls.h"
#include "tools/sitemap_tool.h"
#include "text/translate.h"
#include "text/unicode.h"
#include "ui/window/ui_state.h"
#include "text/view.h"
#include "ui/window/window_handlers.h"

namespace pm {

namespace {

constexpr int PAUSED_POLL_MS = 2500;
constexpr int WARN_AFTER_FAILURES = 5;

// What the UI thread keeps of the followed job.
struct FollowedJob {
    QPointer<QTimer> timer;
    int interval_ms = 0;  // 0 while stopped
    std::uint64_t timer_generation = 0;
    int failures = 0;     // failed steps in a row
    std::string site;  // the site the job runs on, as the service names it
    StepLines lines;
    std::string sitemap_site;  // the address of the site whose sitemap is generated
};

FollowedJob& followed() {
    static FollowedJob* job = new FollowedJob;
    return *job;
}

std::string local_time_text(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char buf[32] = "";
    if (localtime_r(&now, &local)) std::strftime(buf, sizeof buf, format, &local);
    return buf;
}

const char* finish_toast(const std::string& kind) {
    if (kind == "new") return "Référencement terminé avec succès !";
    if (kind == "ping") return "PING terminé : les moteurs ont été notifiés de vos URLs.";
    return "Mise à jour terminée avec succès !";
}

// The end of a sitemap job: the file saved where the user finds it.
void save_finished_sitemap(AppWindow& window, const StepOutcome& outcome) {
    const std::string text = finished_sitemap_text(outcome);
    if (trim_white_space(text).empty()) {
        show_toast(window, "Sitemap généré : il vous a été envoyé par e-mail.", "success");
        return;
    }
    const SaveResult saved = save_sitemap_file(sitemaps_dir(), followed().sitemap_site, text);
    if (saved.ok()) {
        window.ui().set_sitemap_saved_path(qs(saved.path));
        show_toast(window, "Sitemap généré et enregistré sur votre ordinateur.", "success");
    } else {
        show_toast(window, "Sitemap généré, mais l'enregistrement a échoué : " + saved.error, "error");
    }
}

// The console rows, newest first, rebuilt only when their count changed.
void refresh_sitemap_console(UiState& ui) {
    const std::vector<SitemapConsoleEntry> entries = sitemap_console().entries();
    if (!console_rows_stale(static_cast<std::size_t>(ui.sitemap_console().size()), entries.size())) return;
    QVariantList rows;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        QVariantMap row;
        row[QStringLiteral("engine")] = QString();
        row[QStringLiteral("percent")] = qs(translate(std::to_string(it->percent)));
        row[QStringLiteral("page")] = qs(translate(it->page));
        row[QStringLiteral("time")] = qs(translate(it->time));
        rows << row;
    }
    ui.set_sitemap_console(rows);
}

void end_followed_job(AppWindow& window, const HandlerContext& ctx, const StepOutcome& outcome) {
    UiState& ui = window.ui();
    ctx.follow_generation->fetch_add(1);
    stop_process_polling(ctx);
    const ProcessDto process = outcome.process.process.value_or(ProcessDto{});
    const std::string kind = ss(ui.job_kind()).empty() ? job_kind(process.process_type) : ss(ui.job_kind());
    const std::string site = !process.process_url.empty() ? process.process_url : followed().site;
    const bool finished = step_finished(outcome);
    ui.set_job_running(false);
    ui.set_job_finished(finished);
    ui.set_job_paused(false);
    if (finished) ui.set_job_progress(100);

    if (!finished) {
        send_music_command(MusicCommand::stop());
        record_finished_process(window, kind, site, "arrete", "Le traitement s'est arrêté avant la fin.");
        show_toast(window, "Le traitement s'est arrêté avant la fin.", "warning");
    } else {
        send_music_command(ui.sound_muted() ? MusicCommand::stop() : MusicCommand::chime());
        const int steps = outcome.tool ? outcome.tool->total_steps : process.total_steps;
        record_finished_process(window, kind, site, "ok", std::to_string(steps) + " étapes réalisées.");
        if (kind == "sitemap")
            save_finished_sitemap(window, outcome);
        else
            show_toast(window, finish_toast(kind), "success");
    }
    if (kind == "sitemap") emit ui.refresh_sitemap_tool();
    if (kind == "ping") emit ui.refresh_ping_tool();
}

void show_step(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation, const StepOutcome& outcome) {
    UiState& ui = window.ui();
    const ProcessDto& process = *outcome.process.process;
    const std::string kind = job_kind(process.process_type);
    ui.set_job_kind(qs(kind));
    ui.set_job_running(true);
    if (!process.process_url.empty()) followed().site = process.process_url;
    std::optional<double> percent;
    if (outcome.tool) percent = outcome.tool->progress;
    else if (process.progress > 0) percent = process.progress;
    ui.set_job_progress(step_progress(ui.job_progress(), percent, outcome.tool ? outcome.tool->step : process.step,
                                      outcome.tool ? outcome.tool->total_steps : process.total_steps, false));
    const bool paused = process.paused || (outcome.tool && outcome.tool->paused);
    if (paused != ui.job_paused()) {
        ui.set_job_paused(paused);
        update_music(window);
    }

    bool added = false;
    auto add_line = [&](std::string_view text) {
        if (auto line = shorten_log_line(text)) added |= followed().lines.add(std::move(*line));
    };
    for (const LogDto& log : process.logs) add_line(log.text);
    if (outcome.tool)
        for (const ToolLogDto& log : outcome.tool->logs) add_line(log.text);
    if (added) {
        QStringList lines;
        for (auto it = followed().lines.lines().rbegin(); it != followed().lines.lines().rend(); ++it)
            lines << qs(translate(*it));
        ui.set_job_log(lines);
    }
    if (kind == "sitemap" && outcome.tool) {
        sitemap_console().add_pages(outcome.tool->new_urls_found, ui.job_progress(), local_time_text("%H:%M:%S"));
        refresh_sitemap_console(ui);
    }

    const int interval = paused ? PAUSED_POLL_MS : poll_interval_ms(process.temps_etape_ms);
    if (interval != followed().interval_ms) start_process_polling(window, ctx, interval, generation);
}

}  // namespace

void toggle_process_pause(AppWindow& window, const HandlerContext& ctx, bool pause) {
    UiState& ui = window.ui();
    if (ui.process_action_busy()) return;
    ui.set_process_action_busy(true);
    run_session_worker(
        window, ctx,
        [pause](const HandlerContext& c, std::uint64_t epoch) { return pause_process_task(c, epoch, pause); },
        [pause](AppWindow& w, const HandlerContext& c, const ApiResult<OkResponse>& result, bool current) {
            apply_pause_result(w, c, pause, result, current);
        });
}

void apply_pause_result(AppWindow& window, const HandlerContext& ctx, bool pause, const ApiResult<OkResponse>& result,
                        bool current) {
    UiState& ui = window.ui();
    ui.set_process_action_busy(false);
    if (!current) return;
    if (!result) {
        if (std::optional<std::string> text = unhandled_failure_text(window, ctx, result.error()))
            show_toast(window, *text, "error");
        return;
    }
    ui.set_job_paused(pause);
    ui.set_process_step_text(pause ? qs(translate("En pause")) : QString());
    update_music(window);
    show_toast(window, pause ? "Traitement mis en pause." : "Reprise du traitement.", "info");
    // The new state shows at once, not a period later.
    poll_process_step(window, ctx, ctx.follow_generation->load());
}

void show_process_started(AppWindow& window, const std::string& kind) {
    UiState& ui = window.ui();
    followed().lines.clear();
    followed().failures = 0;
    followed().site.clear();
    clear_job_log();
    ui.set_job_kind(qs(kind));
    ui.set_job_progress(0);
    ui.set_job_paused(false);
    ui.set_job_finished(false);
    ui.set_job_running(true);
    ui.set_job_log({});
    ui.set_process_step_text(QString());
    if (kind != "sitemap") emit ui.open_page(QStringLiteral("progress"));
}

void begin_process_follow_up(AppWindow& window, const HandlerContext& ctx, long long service_interval_ms) {
    const std::uint64_t generation = ctx.follow_generation->fetch_add(1) + 1;
    process_step_gate().reset();
    ctx.step_in_flight->store(false);
    start_process_polling(window, ctx, poll_interval_ms(service_interval_ms), generation);
    poll_process_step(window, ctx, generation);
}

void start_process_polling(AppWindow& window, const HandlerContext& ctx, int interval_ms, std::uint64_t generation) {
    FollowedJob& job = followed();
    delete job.timer.data();  // a newer generation stops the older timer
    job.interval_ms = interval_ms;
    job.timer_generation = generation;
    ctx.poll_interval_ms->store(static_cast<std::uint64_t>(interval_ms));
    auto* timer = new QTimer(&window.ui());
    timer->setInterval(std::chrono::seconds(interval_ms / 1000) + std::chrono::milliseconds(interval_ms % 1000));
    QObject::connect(timer, &QTimer::timeout, timer, [weak = WeakWindow(&window), ctx, generation]() {
        if (AppWindow* w = weak.data()) poll_process_step(*w, ctx, generation);
    });
    timer->start();
    job.timer = timer;
}

void stop_process_polling(const HandlerContext&) {
    FollowedJob& job = followed();
    delete job.timer.data();
    job.timer = nullptr;
    job.interval_ms = 0;
}

void poll_process_step(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation) {
    if (ctx.follow_generation->load() != generation) {
        // A job followed before a sign-out, an account switch or its end:
        // its timer, when it is still the one running, stops.
        if (followed().timer_generation == generation) stop_process_polling(ctx);
        return;
    }
    if (!process_step_gate().try_take(generation)) return;
    ctx.step_in_flight->store(true);
    run_session_worker(
        window, ctx, [](const HandlerContext& c, std::uint64_t epoch) { return run_tool_steps_task(c, epoch); },
        [generation](AppWindow& w, const HandlerContext& c, const ApiResult<StepOutcome>& result, bool current) {
            apply_step_reply(w, c, generation, result, current);
        });
}

void apply_step_reply(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation,
                      const ApiResult<StepOutcome>& result, bool current) {
    if (process_step_gate().release(generation)) ctx.step_in_flight->store(false);
    if (!current || ctx.follow_generation->load() != generation) return;
    if (!result) {
        if (handle_session_expiry(window, ctx, result.error())) return;
        if (++followed().failures == WARN_AFTER_FAILURES)
            show_toast(window, "Connexion instable : le suivi reprendra automatiquement.", "warning");
        return;
    }
    followed().failures = 0;
    if (step_ends_job(*result)) {
        end_followed_job(window, ctx, *result);
        return;
    }
    show_step(window, ctx, generation, *result);
}

void cancel_running_process(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.cancel_job_busy()) return;
    ui.set_cancel_job_busy(true);
    run_session_worker(
        window, ctx, [](const HandlerContext& c, std::uint64_t epoch) { return cancel_process_task(c, epoch); },
        [](AppWindow& w, const HandlerContext& c, const ApiResult<OkResponse>& result, bool current) {
            UiState& state = w.ui();
            state.set_cancel_job_busy(false);
            state.set_cancel_job_confirm_open(false);
            if (!current) return;
            if (!result) {
                // The follow-up goes on: the job still runs.
                if (std::optional<std::string> text = unhandled_failure_text(w, c, result.error()))
                    show_toast(w, *text, "error");
                return;
            }
            c.follow_generation->fetch_add(1);
            stop_process_polling(c);
            send_music_command(MusicCommand::stop());
            record_finished_process(w, ss(state.job_kind()), followed().site, "arrete", "Annulé depuis le logiciel.");
            state.set_job_running(false);
            state.set_job_finished(false);
            state.set_job_paused(false);
            state.set_job_progress(0);
            show_toast(w, "Le traitement a été annulé.", "info");
        });
}

void remember_sitemap_site(const std::string& address) { followed().sitemap_site = address; }

void record_finished_process(AppWindow& window, const std::string& kind, const std::string& site,
                             const std::string& result, const std::string& detail) {
    UiState& ui = window.ui();
    if (ui.demo_mode()) return;
    const auto path = local_history_path();
    std::vector<Entry> entries = read_local_history(path);
    append_finished_entry(entries, Entry{local_time_text("%Y-%m-%d %H:%M"), kind, site, result, detail,
                                         history_account_key(ss(ui.user_email())), true});
    save_local_history(std::move(entries), path);
    emit ui.refresh_job_history();
}

}  // namespace pm
