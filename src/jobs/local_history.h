// The program's own record of the jobs it ran, historique.json in the
// Pivomark folder of the data directory: one JSON array of entries, oldest
// first. It shows a finished job at once, until the service's history
// lists it. Reads never fail (what does not read is left out) and
// writes are best effort: the history never blocks a job or a screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/records_history.h"

namespace pm {

inline constexpr std::size_t MAX_LOCAL_HISTORY = 2000;  // kept by a save
inline constexpr std::size_t MAX_FINISHED_HISTORY = 500;  // kept when a job ends
inline constexpr std::size_t MAX_SYNCED_HISTORY = 500;    // an account's jobs kept after a synchronisation

// <data dir>/Pivomark/historique.json; nothing without a data directory.
std::optional<std::string> local_history_path();

// What a history file's text holds: every entry that reads, in file order,
// and whether anything did not (not UTF-8, not a JSON array, an entry with
// a value of the wrong type or a key given twice). An entry that does not
// read costs only that entry; a text that is not a JSON array costs all.
struct LocalHistoryFile {
    std::vector<Entry> entries;
    bool damaged = false;
};
LocalHistoryFile read_local_history_text(std::string_view text);

// The entries of the file (read_local_history_text); empty without a file
// or a path. A file that is not a regular file or holds more than
// MAX_HISTORY_FILE_BYTES is not read: it is set aside (named in the log).
std::vector<Entry> read_local_history(const std::optional<std::string>& path = local_history_path());

// The same, with the rank of this read among all reads of the process,
// taken under the lock that orders them with every write: of two reads, the
// higher rank saw every write the other saw.
struct LocalHistorySnapshot {
    std::vector<Entry> entries;
    std::uint64_t rank = 0;
};
LocalHistorySnapshot read_local_history_snapshot(const std::optional<std::string>& path = local_history_path());

// The file's text: an array indented two spaces, keys in the order ts,
// kind, site, result, detail, account, pending; "[]" when empty.
std::string write_local_history(const std::vector<Entry>& entries);

// Keeps the newest MAX_LOCAL_HISTORY entries and writes the file through a
// temporary name renamed into place. A file there that did not read whole
// is first set aside (named in the log); when it cannot be, nothing is
// written. Failures are logged, never returned.
void save_local_history(std::vector<Entry> entries, const std::optional<std::string>& path = local_history_path());

// The account as entries store it: trimmed and lower-cased.
std::string history_account_key(std::string_view account);

// The entries of an account (compared by history_account_key), newest
// first; entries with the same time keep their file order.
std::vector<Entry> history_for_account(const std::vector<Entry>& entries, std::string_view account);

// The comparison key of a site: lower-cased, without leading schemes and
// "www.", without a " (+N)" suffix and trailing "/".
std::string history_site_key(std::string_view site);

// A local entry and a job of the service are the same job: same kind, same
// site key, times at most 10 minutes apart (both "%Y-%m-%d %H:%M"), or the
// same time text when either does not read as such a time.
bool same_job(const Entry& entry, const HistoryItem& job);

// A job's end: appends the entry and keeps the newest MAX_FINISHED_HISTORY.
void append_finished_entry(std::vector<Entry>& entries, Entry entry);

// The file once the service's history of the account is known: the other
// accounts' entries untouched, then the account's jobs as the service lists
// them together with its pending entries the service does not list yet
// (same_job), the newest MAX_SYNCED_HISTORY of them, oldest first (those of
// the same time in the service's order, then the file's): merging the
// result again with the same jobs gives it back unchanged. A job without a
// time, a kind and a site is left out (the first time, with a WARN line).
std::vector<Entry> merge_service_history(const std::vector<Entry>& entries, std::string_view account,
                                         const std::vector<HistoryItem>& service_jobs);

// The account's pending entries that the service does not list yet, newest
// first: what the history screen shows besides the service's list.
// Both take a time that grows as n log n with the entries and jobs.
std::vector<Entry> unlisted_pending_entries(const std::vector<Entry>& entries, std::string_view account,
                                            const std::vector<HistoryItem>& service_jobs);

// Reads the file, lets `change` edit the entries and saves them when it
// returns true, all under one lock: the job that ends on the UI thread and
// the synchronisation on its worker never lose each other's entries.
void update_local_history(const std::function<bool(std::vector<Entry>&)>& change,
                          const std::optional<std::string>& path = local_history_path());

}  // namespace pm
