// The UI side of the job-history synchronisation: the account's pending
// local entries sent to the service, then its history read back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "api/records_history.h"
#include "jobs/local_history.h"
#include "api/workers_chat.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"
#include "ui/window/ui_rows.h"

namespace pm {

// Starts the synchronisation for the signed-in account's pending entries.
void sync_job_history(AppWindow& window, const HandlerContext& ctx);

// On the synchronisation's worker: the entries the service accepted are
// pending no more in the local file (whichever account signed in since);
// then, while the session of `epoch` lasts, the service's history of the
// account replaces its part of the file, its pending entries the service
// does not list yet kept.
void apply_history_sync(const HandlerContext& ctx, std::uint64_t epoch, const HistorySyncOutcome& outcome);

// A stored time stamp "YYYY-MM-DD HH:MM" as the list shows it: "DD/MM/YYYY
// à HH:MM", the date alone without a time, the text unchanged when its date
// does not split into three parts at "-".
std::string history_display_date(std::string_view ts);

// The French labels of a job kind and of a job result (untranslated).
std::string history_kind_label(std::string_view kind);
std::string history_result_label(std::string_view result);

// A stored job as a row of the list, labels translated.
HistoryRow history_row(const Entry& entry);

// The count line over the list, translated: "3 traitements affichés sur 7",
// the singular for exactly one job shown.
std::string history_count_text(size_t shown, int total);

// Rebuilds the history list from the local file as last read: the shown
// account's jobs, newest first, that pass the page's kind, result, period
// and search filters, with the total and the count line. Local only:
// neither the file nor the service is read. A change of language builds
// them again, labels and count line in the new language.
void refresh_history_view(AppWindow& window);

// Reads the local file on a worker, then shows it (show_local_history);
// `history_loading` is set while no read has answered yet. Discovery mode
// reads no file: its sample history is shown at once.
void load_local_history(AppWindow& window);

// A read of the local file kept, unless a later read is already kept, and
// the list rebuilt; `history_loading` cleared.
void show_local_history(AppWindow& window, const LocalHistorySnapshot& file);

// The refresh callback (entering the page, the end of a job): the local
// file read, then the synchronisation with the service, whose worker reads
// the file again once it has written it.
void refresh_job_history(AppWindow& window, const HandlerContext& ctx);

// The CSV file of the list's rows (Date, Type, Site, Résultat, Détail).
std::string history_csv(const std::vector<HistoryRow>& rows);

// Saves the list's rows as "historique_<local time>.csv" in the Historique
// export folder, with a success or failure toast.
void export_job_history_csv(AppWindow& window);

}  // namespace pm
