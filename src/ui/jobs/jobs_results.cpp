#include "ui/jobs/jobs_results.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <ctime>

#include "demo/demo_pictures.h"
#include "demo/sitemap_crawl_feed.h"
#include "desktop/audio.h"
#include "files/images.h"
#include "ui/desktop/desktop_handlers.h"
#include "files/export_folder.h"
#include "ui/window/failure_results.h"
#include "ui/pictures/pictures_results.h"
#include "jobs/local_history.h"
#include "jobs/step_gate.h"
#include "jobs/step_text.h"
#include "ui/session/session_results.h"
#include "ui/jobs/tools_handlers.h"
#include "sites/site_key.h"
#include "tools/ping_urls.h"
#include "tools/sitemap_tool.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "text/view.h"
#include "ui/window/window_handlers.h"

namespace pm {

namespace {

constexpr int WATCH_POLL_MS = 2500;
constexpr int WARN_AFTER_FAILURES = 5;

// What the UI thread keeps of the followed job.
struct FollowedJob {
    std::uint64_t timer_generation = 0;
    std::string site;  // the site the job runs on, as the service names it
    std::size_t crawl_lines_shown = 0;  // lines of the crawl feed in the sitemap console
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

// The end of a sitemap job: the file saved where the user finds it. Gives
// the text the toast showed.
std::string save_finished_sitemap(AppWindow& window, const StepOutcome& outcome) {
    const std::string text = finished_sitemap_text(outcome);
    std::string told = "Sitemap généré : il vous a été envoyé par e-mail.";
    const char* kind = "success";
    if (!trim_white_space(text).empty()) {
        const SaveResult saved = save_sitemap_file(sitemaps_dir(), ui_thread_state().sitemap_site, text);
        if (saved.ok()) {
            window.ui().set_last_sitemap_path(qs(saved.path));
            told = "Sitemap généré et enregistré sur votre ordinateur.";
        } else {
            told = "Sitemap généré, mais l'enregistrement a échoué : " + saved.error;
            kind = "error";
        }
    }
    show_toast(window, told, kind);
    return told;
}

// The console rows, newest first, rebuilt only when their count changed.
void refresh_sitemap_console(UiState& ui) {
    const std::vector<SitemapConsoleEntry> entries = sitemap_console().entries();
    if (!console_rows_stale(static_cast<std::size_t>(ui.sitemap_console()->count()), entries.size())) return;
    std::vector<LogLineRow> rows;
    rows.reserve(entries.size());
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        rows.push_back({QString(), qs(translate(std::to_string(it->percent))), qs(translate(it->page)),
                        qs(translate(it->time))});
    ui.sitemap_console_list().replace(std::move(rows));
}

// The tool's own step of a ping or sitemap job, when it reports one (a
// web-only reply leaves the process record to tell the progress).
const ToolStep* tool_step(const StepOutcome& outcome) {
    return outcome.tool && !outcome.tool->web_only ? &*outcome.tool : nullptr;
}

std::vector<EngineProgressItem> engine_items(const ProcessDto& process, bool all_done) {
    std::vector<EngineProgressItem> items;
    for (const EngineProgressRow& row : engine_progress_rows(process)) {
        EngineProgressItem item{qs(row.key), qs(row.label), qs(row.state), row.done, row.total, row.progress};
        if (all_done) {
            item.state = QStringLiteral("done");
            item.done = item.total;
            item.progress = 100;
        }
        items.push_back(std::move(item));
    }
    return items;
}

void end_followed_job(AppWindow& window, const HandlerContext& ctx, const StepOutcome& outcome) {
    UiState& ui = window.ui();
    ctx.session_generation->fetch_add(1);
    stop_process_polling(ctx);
    const ProcessDto process = outcome.process.process.value_or(ProcessDto{});
    const std::string kind = ss(ui.job_kind()).empty() ? job_kind(process.process_type) : ss(ui.job_kind());
    const std::string site = !process.process_url.empty() ? process.process_url : followed().site;
    const bool finished = step_finished(outcome);
    const bool was_running = ui.job_running();
    ui.set_job_running(false);
    ui.set_job_finished(finished);
    ui.set_job_paused(false);
    ui.set_job_time_left_text(QString());
    if (finished) {
        // Only a job that went to its end shows 100 % and every engine done.
        const int steps = tool_step(outcome) ? tool_step(outcome)->total_steps : process.total_steps;
        ui.set_job_progress(100);
        ui.set_job_step(steps);
        ui.set_job_total_steps(steps);
        ui.engine_progress_list().reset(engine_items(process, true));
        show_job_site(window, site);
    }

    // The toast's text is also told to the desktop, for a window in the background.
    std::string told;
    if (!finished) {
        send_music_command(MusicCommand::stop());
        record_finished_process(window, kind, site, "arrete", "Le traitement s'est arrêté avant la fin.");
        told = "Le traitement s'est arrêté avant la fin.";
        show_toast(window, told, "warning");
    } else {
        // Only a job marked running ends with the chime.
        send_music_command(was_running && !ui.sound_muted() ? MusicCommand::chime() : MusicCommand::stop());
        const int steps = tool_step(outcome) ? tool_step(outcome)->total_steps : process.total_steps;
        record_finished_process(window, kind, site, "ok", std::to_string(steps) + " étapes réalisées.");
        if (kind == "sitemap") {
            told = save_finished_sitemap(window, outcome);
        } else {
            told = finish_toast(kind);
            show_toast(window, told, "success");
        }
    }
    show_rerezez_notification(told, site);
    if (kind == "sitemap") emit ui.refresh_sitemap_tool();
    if (kind == "ping") emit ui.refresh_ping_tool();
    // The sites and the dashboard show what the job changed.
    refresh_sites_list(window, ctx, false);
    emit ui.refresh_dashboard();
}

void show_step(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation, const StepOutcome& outcome) {
    UiState& ui = window.ui();
    const ProcessDto& process = *outcome.process.process;
    const std::string kind = job_kind(process.process_type);
    ui.set_job_kind(qs(kind));
    // A job that runs shows its run panel, not an earlier job's result.
    ui.set_job_running(true);
    ui.set_job_finished(false);
    if (!process.process_url.empty()) followed().site = process.process_url;
    std::optional<double> percent;
    const ToolStep* tool = tool_step(outcome);
    if (tool) percent = tool->progress;
    else if (process.progress > 0) percent = process.progress;
    // A sitemap run counts the pages it found rather than steps.
    const bool sitemap_step = tool && kind == "sitemap";
    const std::int32_t step = sitemap_step ? tool->sitemap_found : tool ? tool->step : process.step;
    const std::int32_t total = tool ? tool->total_steps : process.total_steps;
    ui.set_job_progress(step_progress(ui.job_progress(), percent, step, total, false));
    const bool paused = tool ? tool->paused : process.paused;
    ui.set_job_paused(paused);
    update_music(window);
    ui.set_job_step(step);
    ui.set_job_total_steps(total);
    ui.set_job_web_driven(!process.advanceable);
    if (!process.process_label.empty()) ui.set_job_title(qs(translate(process.process_label)));
    // The address as the service gives it (a ping's record names its URLs
    // in a sentence, which the UI language translates).
    if (!process.process_url.empty()) ui.set_job_target(qs(translate(process.process_url)));
    // The tool's step takes the place of the process record: its action
    // comes as a small HTML text; the step line is plain.
    const std::string action = tool ? strip_html(tool->current_action_text) : process.current_action;
    if (!action.empty()) ui.set_process_step_text(qs(translate(action)));
    // The service's step time, when it gives one, paces the follow-up from
    // now on; the discovery mode keeps its own pace.
    if (process.temps_etape_ms > 0 && !ui.discovery_mode())
        ctx.poll_interval_ms->store(static_cast<std::uint64_t>(process.temps_etape_ms));
    const std::uint64_t client_step_ms = ctx.poll_interval_ms->load();
    const int step_ms = poll_interval_ms(static_cast<long long>(client_step_ms));
    const std::int32_t steps_left = sitemap_step ? tool->sitemap_queue : tool ? total - step : process.remaining;
    // The service's steps last the client's step time; the tool's own steps
    // come one a tick.
    const int steps_ms = tool ? step_ms : static_cast<int>(client_step_ms);
    ui.set_job_time_left_text(qs(time_left_text(paused, steps_left, steps_ms)));
    // The tool's step names the engine it works on now (none when it names
    // none). Each answer is a new list: the engine cards are built again
    // and show its states at once, without fading from the last answer's.
    if (tool) {
        ProcessDto shown = process;
        shown.active_engine = tool->active_moteur;
        ui.engine_progress_list().reset(engine_items(shown, false));
    } else {
        ui.engine_progress_list().reset(engine_items(process, false));
    }
    show_job_site(window, followed().site);

    std::vector<LogDto> logs;
    auto add_line = [&](std::int64_t id, std::string_view text, const std::string& time, std::int32_t percent) {
        // Kept as the service wrote it: the rows cut it and translate it in
        // the UI language of the moment.
        logs.push_back(LogDto{id, std::string(text), "", "", time, percent});
    };
    // The lines of a ping's or sitemap's own step take the place of those of
    // the process record (a step that brings none leaves the record's).
    const bool tool_lines = tool && !tool->logs.empty();
    for (const LogDto& log : tool_lines ? tool_log_lines(tool->logs) : process.logs)
        add_line(log.id, log.text, log.time, log.percent);
    if (!logs.empty() || ui.job_log_rows()->count() == 0) {
        std::vector<LogLineRow> rows;
        const auto shown = [](std::string_view text) { return shorten_log_line(text).value_or(""); };
        for (const JobLogRow& row : job_log_rows(logs, shown))
            rows.push_back({QString(), qs(row.percent), qs(row.text), qs(row.time)});
        if (rows != ui.job_log_rows_list().rows()) ui.job_log_rows_list().replace(std::move(rows));
    }
    if (kind == "sitemap") {
        // The pages the service's step found join the crawl feed; the console
        // shows the feed's new lines, each with its own percent and time.
        SitemapCrawlFeed& feed = sitemap_crawl_feed();
        if (sitemap_step) {
            const std::string now = local_time_text("%H:%M:%S");
            for (const std::string& address : tool->new_urls_found)
                append_crawl_line(feed, {sitemap_console_page(address), static_cast<std::int32_t>(ui.job_progress()), now});
        }
        const std::vector<SitemapCrawlLine> lines = crawl_lines_since(feed, followed().crawl_lines_shown);
        followed().crawl_lines_shown += lines.size();
        for (const SitemapCrawlLine& line : lines) sitemap_console().add_pages({line.page}, line.percent, line.time);
        refresh_sitemap_console(ui);
    }

    // A job that this client does not advance (paused, or driven by the web
    // app's page) only needs to be watched.
    const int interval = paused || !process.advanceable ? WATCH_POLL_MS : step_ms;
    if (interval != ui_thread_state().polling_interval_ms) start_process_polling(window, ctx, interval, generation);
}

}  // namespace

void toggle_process_pause(AppWindow& window, const HandlerContext& ctx, bool pause) {
    UiState& ui = window.ui();
    if (ui.process_action_busy()) return;
    ui.set_process_action_busy(true);
    run_session_worker(
        window, ctx, bind_task(pause_process_task, pause),
        [pause](AppWindow& w, const HandlerContext& c, const ApiResult<OkResponse>& result, bool current) {
            apply_pause_result(w, c, pause, result, current);
        });
}

void apply_pause_result(AppWindow& window, const HandlerContext& ctx, bool pause, const ApiResult<OkResponse>& result,
                        bool current) {
    UiState& ui = window.ui();
    ui.set_process_action_busy(false);
    if (!current || failure_toasted(window, ctx, result)) return;
    ui.set_job_paused(pause);
    // The step line and the estimate line say so at once; a resumed job
    // shows no estimate until its next step brings one.
    const QString paused_text = pause ? qs(translate("En pause")) : QString();
    ui.set_process_step_text(paused_text);
    ui.set_job_time_left_text(paused_text);
    update_music(window);
    show_toast(window, pause ? "Traitement mis en pause." : "Reprise du traitement.", "info");
}

std::string job_kind_title(const std::string& kind) {
    return kind == "new"       ? "Nouveau référencement"
           : kind == "ping"    ? "Ping URL"
           : kind == "sitemap" ? "Générateur de sitemap"
                               : "Mise à jour du référencement";
}

void show_process_started(AppWindow& window, const std::string& kind) {
    UiState& ui = window.ui();
    ui_thread_state().failed_step_requests = 0;
    followed().site.clear();
    followed().crawl_lines_shown = 0;
    clear_job_log();
    ui.set_job_kind(qs(kind));
    ui.set_job_title(qs(translate(job_kind_title(kind))));
    ui.set_job_target(qs(translate(kind == "sitemap" ? "Exploration du site"
                                   : kind == "ping"  ? "Envoi du PING aux moteurs"
                                                     : "")));
    ui.set_job_progress(0);
    ui.set_job_step(0);
    ui.set_job_total_steps(0);
    ui.set_job_paused(false);
    ui.set_job_web_driven(false);
    ui.set_job_time_left_text(QString());
    ui.set_job_finished(false);
    ui.set_job_running(true);
    update_music(window);
    ui.engine_progress_list().replace({});
    ui.job_log_rows_list().replace({});
    ui.set_job_site_domain(QString());
    ui.set_job_screenshot(QString());
    ui.set_job_screenshot_ready(false);
    ui.set_job_screenshot_loading(false);
    ui.set_process_step_text(qs(translate("Démarrage du traitement…")));
    if (kind != "sitemap") emit ui.open_page(QStringLiteral("progress"));
}

void begin_process_follow_up(AppWindow& window, const HandlerContext& ctx, long long service_interval_ms) {
    const std::uint64_t generation = ctx.session_generation->fetch_add(1) + 1;
    // A step of the last follow-up still out keeps the gate: its reply frees
    // it, so no second step that advances the job goes beside it.
    ui_thread_state().failed_step_requests = 0;
    start_process_polling(window, ctx, poll_interval_ms(service_interval_ms), generation);
    poll_process_step(window, ctx, generation);
}

void start_process_polling(AppWindow& window, const HandlerContext& ctx, int interval_ms, std::uint64_t generation) {
    UiThreadState& st = ui_thread_state();
    delete st.polling_timer.data();  // a newer generation stops the older timer
    st.polling_interval_ms = interval_ms;
    followed().timer_generation = generation;
    auto* timer = new QTimer(&window.ui());
    timer->setObjectName(QStringLiteral("process_polling"));
    timer->setInterval(std::chrono::seconds(interval_ms / 1000) + std::chrono::milliseconds(interval_ms % 1000));
    QObject::connect(timer, &QTimer::timeout, timer, [weak = WeakWindow(&window), ctx, generation]() {
        if (AppWindow* w = weak.data()) poll_process_step(*w, ctx, generation);
    });
    timer->start();
    st.polling_timer = timer;
}

void stop_process_polling(const HandlerContext&) {
    UiThreadState& st = ui_thread_state();
    delete st.polling_timer.data();
    st.polling_timer = nullptr;
    st.polling_interval_ms = 0;
}

void poll_process_step(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation) {
    if (ctx.session_generation->load() != generation) {
        // A job followed before a sign-out, an account switch or its end:
        // its timer, when it is still the one running, stops.
        if (followed().timer_generation == generation) stop_process_polling(ctx);
        return;
    }
    if (!process_step_gate().try_take(generation)) return;
    ctx.step_in_flight->store(true);
    run_session_worker(
        window, ctx, run_tool_steps_task,
        [generation](AppWindow& w, const HandlerContext& c, const ApiResult<StepOutcome>& result, bool current) {
            apply_step_reply(w, c, generation, result, current);
        });
}

void apply_step_reply(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation,
                      const ApiResult<StepOutcome>& result, bool current) {
    if (process_step_gate().release(generation)) ctx.step_in_flight->store(false);
    if (!current || ctx.session_generation->load() != generation) return;
    if (!result) {
        if (handle_session_expiry(window, ctx, result.error())) return;
        if (++ui_thread_state().failed_step_requests == WARN_AFTER_FAILURES)
            show_toast(window, "Connexion instable : le suivi reprendra automatiquement.", "warning");
        return;
    }
    ui_thread_state().failed_step_requests = 0;
    if (step_ends_job(*result)) {
        end_followed_job(window, ctx, *result);
        return;
    }
    show_step(window, ctx, generation, *result);
}

void cancel_running_process(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    // The answered question closes at once; the job's panel shows the rest.
    ui.set_cancel_job_confirm_open(false);
    // Pause, resume and cancel share one flag: one request about the job at a time.
    if (ui.process_action_busy()) return;
    ui.set_process_action_busy(true);
    // No step request follows the cancellation, nor runs beside it.
    ctx.session_generation->fetch_add(1);
    stop_process_polling(ctx);
    run_session_worker(
        window, ctx, cancel_process_task,
        [](AppWindow& w, const HandlerContext& c, const ApiResult<OkResponse>& result, bool current) {
            UiState& state = w.ui();
            // The question was closed when it was answered; one asked again
            // meanwhile stays open for the user to answer.
            state.set_process_action_busy(false);
            if (!current) return;
            if (!result) {
                // The job still runs: its follow-up takes up again.
                std::optional<std::string> text = unhandled_failure(w, c, result.error());
                if (!text) return;
                show_toast(w, *text, "error");
                begin_process_follow_up(w, c, static_cast<long long>(c.poll_interval_ms->load()));
                return;
            }
            send_music_command(MusicCommand::stop());
            record_finished_process(w, ss(state.job_kind()), followed().site, "arrete", "Annulé depuis le logiciel.");
            state.set_job_running(false);
            state.set_job_finished(false);
            state.set_job_paused(false);
            state.set_job_progress(0);
            state.set_job_time_left_text(QString());
            state.engine_progress_list().replace({});
            state.job_log_rows_list().replace({});
            show_toast(w, "Le traitement a été annulé.", "info");
            // The sites and the dashboard show the job's end.
            emit state.refresh_dashboard();
            emit state.refresh_sites_list();
        });
}

void remember_sitemap_site(const std::string& address) { ui_thread_state().sitemap_site = address; }

std::string site_screenshot(const UiState& ui, const std::string& site) {
    return ui.discovery_mode() ? demo_capture_url(site) : screenshot_url(site);
}

void show_job_site(AppWindow& window, const std::string& site) {
    UiState& ui = window.ui();
    if (!site.empty()) followed().site = site;
    ui.set_job_site_domain(qs(job_site_host(site)));
    const std::string kind = ss(ui.job_kind());
    const std::string picture = site.empty() || kind == "ping" ? std::string() : site_screenshot(ui, site);
    if (ss(ui.job_screenshot()) == picture) return;
    ui.set_job_screenshot(qs(picture));
    const bool held = !picture.empty() && find_cached_image(picture);
    ui.set_job_screenshot_ready(held);
    ui.set_job_screenshot_loading(!picture.empty() && !held);
    // A new site's first screenshot is being made: in discovery mode it
    // comes from the refresh alone, as it would from the service.
    if (!picture.empty() && !held) refresh_site_screenshot(window, picture, false, !(ui.discovery_mode() && kind == "new"));
}

void record_finished_process(AppWindow& window, const std::string& kind, const std::string& site,
                             const std::string& result, const std::string& detail) {
    UiState& ui = window.ui();
    if (ui.discovery_mode()) return;
    Entry finished{local_time_text("%Y-%m-%d %H:%M"), kind, site, result, detail,
                   history_account_key(ss(ui.user_email())), true};
    // Written off the UI thread; the lists are refreshed once it is, so that
    // their read finds the new entry.
    start_worker([weak = WeakWindow(&window), finished = std::move(finished)]() mutable {
        update_local_history([&finished](std::vector<Entry>& entries) {
            append_finished_entry(entries, std::move(finished));
            return true;
        });
        post_ui_update(weak, [](AppWindow& w) { emit w.ui().refresh_job_history(); });
    });
}

}  // namespace pm
