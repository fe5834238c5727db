#include "ui/jobs/history_results.h"

#include <ctime>

#include "demo/demo_history.h"
#include "files/csv.h"
#include "files/export_folder.h"
#include "jobs/history_sync.h"
#include "jobs/local_history.h"
#include "session/lead_postpone.h"
#include "text/i18n.h"
#include "text/translate.h"
#include "text/unicode.h"
#include "ui/sites/list_filters.h"
#include "ui/session/session_results.h"
#include "ui/window/language_texts.h"
#include "ui/window/post.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "ui/window/window_handlers.h"

namespace pm {

void sync_job_history(AppWindow& window, const HandlerContext& ctx) {
    const std::string account = history_account_key(ss(window.ui().user_email()));
    run_session_worker(
        window, ctx,
        [account](const HandlerContext& c, std::uint64_t epoch) {
            std::vector<Entry> pending;
            for (Entry& e : read_local_history())
                if (e.pending && e.account == account) pending.push_back(std::move(e));
            const HistorySyncOutcome outcome = sync_job_history_task(c, epoch, account, pending);
            apply_history_sync(c, epoch, outcome);
            return read_local_history_snapshot();
        },
        // After a change of account the entries it sent are cleared in the
        // file, but the list shown is the other account's: left as it is.
        [](AppWindow& w, const HandlerContext&, const LocalHistorySnapshot& file, bool current) {
            if (current) show_local_history(w, file);
        });
}

void load_local_history(AppWindow& window) {
    if (window.ui().discovery_mode()) {
        refresh_history_view(window);
        return;
    }
    if (ui_thread_state().history.rank == 0) window.ui().set_history_loading(true);
    start_worker([weak = WeakWindow(&window)] {
        LocalHistorySnapshot file = read_local_history_snapshot();
        post_ui_update(weak, [file = std::move(file)](AppWindow& w) { show_local_history(w, file); });
    });
}

void show_local_history(AppWindow& window, const LocalHistorySnapshot& file) {
    LocalHistorySnapshot& held = ui_thread_state().history;
    // Reads may answer out of order: one never replaces a later one.
    if (file.rank > held.rank) held = file;
    window.ui().set_history_loading(false);
    refresh_history_view(window);
}

void apply_history_sync(const HandlerContext& ctx, std::uint64_t epoch, const HistorySyncOutcome& outcome) {
    update_local_history([&](std::vector<Entry>& entries) {
        bool changed = !outcome.accepted.empty() && mark_accepted_entries(entries, outcome.account, outcome.accepted);
        if (outcome.history && outcome.history->stored && session_epoch(*ctx.session) == epoch) {
            entries = merge_service_history(entries, outcome.account, outcome.history->items);
            changed = true;
        }
        return changed;
    });
}

std::string history_display_date(std::string_view ts) {
    const std::string_view date = ts.substr(0, ts.find(' '));
    const std::size_t a = date.find('-');
    const std::size_t b = a == std::string_view::npos ? a : date.find('-', a + 1);
    if (b == std::string_view::npos || date.find('-', b + 1) != std::string_view::npos) return std::string(ts);
    std::string out = std::string(date.substr(b + 1)) + "/" + std::string(date.substr(a + 1, b - a - 1)) + "/" +
                      std::string(date.substr(0, a));
    if (date.size() < ts.size()) out += " à " + std::string(ts.substr(date.size() + 1));
    return out;
}

std::string history_kind_label(std::string_view kind) {
    if (kind == "new") return "Référencement";
    if (kind == "update") return "Mise à jour";
    if (kind == "ping") return "Ping URL";
    if (kind == "sitemap") return "Sitemap";
    return "Traitement";
}

std::string history_result_label(std::string_view result) {
    if (result == "ok") return "Terminé";
    if (result == "erreur") return "Échec";
    if (result == "arrete") return "Arrêté";
    if (result == "encours") return "En cours";
    return "—";
}

HistoryRow history_row(const Entry& e) {
    HistoryRow row;
    row.date = qs(translate(history_display_date(e.ts)));
    row.detail = qs(translate(e.detail));
    row.kind = qs(e.kind);
    row.kind_label = qs(translate(history_kind_label(e.kind)));
    row.result = qs(e.result);
    row.result_label = qs(translate(history_result_label(e.result)));
    row.site = qs(e.site);
    return row;
}

std::string history_count_text(size_t shown, int total) {
    return translate(std::to_string(shown) + (shown == 1 ? " traitement affiché sur " : " traitements affichés sur ") +
                     std::to_string(total));
}

void refresh_history_view(AppWindow& window) {
    UiState& ui = window.ui();
    // Discovery mode records no job of its own: it shows its sample history.
    const std::vector<Entry> jobs =
        ui.discovery_mode() ? demo_history_entries(static_cast<Instant>(std::time(nullptr)), current_lang())
                       : history_for_account(ui_thread_state().history.entries, ss(ui.user_email()));
    HistoryFilterValues values;
    values.kind = ss(ui.history_kind_filter());
    values.result = ss(ui.history_result_filter());
    values.period_days = ui.history_period_filter().toInt();
    values.today = local_today();
    values.search = to_lower_full(ss(ui.history_query()));
    std::vector<HistoryRow> rows;
    FilteredList<Entry, HistoryFilterValues> passing = filter_history_entries(jobs, std::move(values));
    while (const Entry* e = passing.next()) rows.push_back(history_row(*e));
    const int total = static_cast<int>(jobs.size());
    const QString count = qs(history_count_text(rows.size(), total));
    ui.history_rows_list().replace(std::move(rows));
    ui.set_history_total(total);
    ui.set_history_count_text(count);
    keep_language_rebuild("history", [](AppWindow& w) { refresh_history_view(w); });
}

void refresh_job_history(AppWindow& window, const HandlerContext& ctx) {
    load_local_history(window);
    sync_job_history(window, ctx);
}

std::string history_csv(const std::vector<HistoryRow>& rows) {
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows.size());
    for (const HistoryRow& r : rows)
        cells.push_back({ss(r.date), ss(r.kind_label), ss(r.site), ss(r.result_label), ss(r.detail)});
    return build_csv({"Date", "Type", "Site", "Résultat", "Détail"}, cells);
}

void export_job_history_csv(AppWindow& window) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local);
    const std::string folder = export_folder("Historique");
    const SaveResult saved = save_document(folder, std::string("historique_") + stamp + ".csv",
                                           history_csv(window.ui().history_rows_list().rows()));
    if (!saved.ok()) {
        show_toast(window, saved.error, "error");
        return;
    }
    show_toast(window, "Historique exporté dans " + folder_for_message(folder) + ".", "success");
}

}  // namespace pm
