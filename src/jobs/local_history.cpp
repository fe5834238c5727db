#include "jobs/local_history.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "api/json_reader.h"
#include "api/records_schema.h"
#include "app/fileio.h"
#include "app/logger.h"
#include "app/paths.h"
#include "sites/site_key.h"
#include "text/unicode.h"

namespace pm {

namespace {

// Minutes since 1970-01-01 of a "%Y-%m-%d %H:%M" text (its first 16 bytes).
std::optional<std::int64_t> stamp_minutes(std::string_view ts) {
    if (ts.size() < 16 || ts[4] != '-' || ts[7] != '-' || ts[10] != ' ' || ts[13] != ':') return std::nullopt;
    auto number = [&](size_t at, size_t len) -> std::optional<int> {
        int v = 0;
        for (size_t i = at; i < at + len; ++i) {
            if (ts[i] < '0' || ts[i] > '9') return std::nullopt;
            v = v * 10 + (ts[i] - '0');
        }
        return v;
    };
    const auto y = number(0, 4), mo = number(5, 2), d = number(8, 2), h = number(11, 2), mi = number(14, 2);
    if (!y || !mo || !d || !h || !mi || *h > 23 || *mi > 59) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*y), std::chrono::month(*mo), std::chrono::day(*d)};
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    return days * 1440 + *h * 60 + *mi;
}

}  // namespace

std::optional<std::string> local_history_path() {
    const auto dir = data_dir();
    if (!dir) return std::nullopt;
    return *dir + "/Pivomark/historique.json";
}

LocalHistoryFile read_local_history_text(std::string_view text) {
    if (!is_valid_utf8(text)) return {{}, true};
    if (auto entries = read_json_text<std::vector<Entry>>(text)) return {std::move(*entries), false};
    // One bad entry costs only that entry: each element is read on its own,
    // within the same depth budget as the whole file.
    JsonReader reader(text);
    if (reader.peek() != '[') return {{}, true};
    reader.bump();
    std::vector<nlohmann::json> elements;
    for (bool first = true;;) {
        const JsonReader::Next next = reader.next_element(first);
        if (next == JsonReader::Next::failed) return {{}, true};
        if (next == JsonReader::Next::end) break;
        if (!reader.read_any(elements.emplace_back())) return {{}, true};
    }
    if (!reader.expect_end()) return {{}, true};
    LocalHistoryFile out{{}, true};
    for (const nlohmann::json& element : elements)
        if (auto entry = read_json_value<Entry>(element)) out.entries.push_back(std::move(*entry));
    return out;
}

namespace {

// One lock for every read and write of the file: a file set aside by a
// read is never one a save has just put in its place.
std::mutex& history_file_mutex() {
    static std::mutex& mutex = *new std::mutex;  // never destroyed: late workers use it
    return mutex;
}

// The file's entries, the lock held; a file refused unread is set aside.
std::vector<Entry> read_history_locked(const std::optional<std::string>& path) {
    if (!path) return {};
    const auto text = read_own_file(*path, MAX_HISTORY_FILE_BYTES);
    if (!text) return {};
    return read_local_history_text(*text).entries;
}

void save_history_locked(std::vector<Entry> entries, const std::optional<std::string>& path) {
    if (entries.size() > MAX_LOCAL_HISTORY)
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(MAX_LOCAL_HISTORY));
    if (!path) return;
    // A file that did not read whole is kept under another name before it
    // is replaced: what it held is not lost to the entries that read. One
    // that is not read at all was set aside by read_own_file.
    if (const auto old = read_own_file(*path, MAX_HISTORY_FILE_BYTES); old && read_local_history_text(*old).damaged) {
        if (const auto aside = set_file_aside(*path)) {
            log_line("WARN", "historique illisible conservé sous " + *aside);
        } else {
            log_line("ERROR", "historique illisible non remplacé : impossible de le mettre de côté");
            return;
        }
    }
    // write_file_atomic creates the folder; a failure leaves the old file.
    if (const auto failure = write_file_atomic(*path, write_local_history(entries)))
        log_line("WARN", "historique non enregistré : " + *failure);
}

}  // namespace

std::vector<Entry> read_local_history(const std::optional<std::string>& path) {
    return read_local_history_snapshot(path).entries;
}

LocalHistorySnapshot read_local_history_snapshot(const std::optional<std::string>& path) {
    static std::uint64_t reads = 0;  // under the lock
    std::lock_guard lock(history_file_mutex());
    return {read_history_locked(path), ++reads};
}

std::string write_local_history(const std::vector<Entry>& entries) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const Entry& e : entries) {
        nlohmann::ordered_json o;
        o["ts"] = e.ts;
        o["kind"] = e.kind;
        o["site"] = e.site;
        o["result"] = e.result;
        o["detail"] = e.detail;
        o["account"] = e.account;
        o["pending"] = e.pending;
        array.push_back(std::move(o));
    }
    // A text that is not UTF-8 is written with U+FFFD rather than lost.
    return array.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void save_local_history(std::vector<Entry> entries, const std::optional<std::string>& path) {
    std::lock_guard lock(history_file_mutex());
    save_history_locked(std::move(entries), path);
}

std::string history_account_key(std::string_view account) { return to_lower_full(trim_white_space(account)); }

std::vector<Entry> history_for_account(const std::vector<Entry>& entries, std::string_view account) {
    const std::string key = history_account_key(account);
    std::vector<Entry> out;
    for (const Entry& e : entries)
        if (e.account == key) out.push_back(e);
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.ts > b.ts; });
    return out;
}

std::string history_site_key(std::string_view site) {
    const std::string lowered = to_lower_full(trim_white_space(site));
    std::string key(without_web_prefixes(lowered));
    if (const size_t cut = key.find(" (+"); cut != std::string::npos) key.resize(cut);
    while (!key.empty() && key.back() == '/') key.pop_back();
    return key;
}

bool same_job(const Entry& entry, const HistoryItem& job) {
    if (entry.kind != job.kind) return false;
    if (history_site_key(entry.site) != history_site_key(job.site)) return false;
    const auto a = stamp_minutes(entry.ts), b = stamp_minutes(job.ts);
    if (!a || !b) return entry.ts == job.ts;
    return std::llabs(*a - *b) <= 10;
}

void append_finished_entry(std::vector<Entry>& entries, Entry entry) {
    entries.push_back(std::move(entry));
    if (entries.size() > MAX_FINISHED_HISTORY)
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(MAX_FINISHED_HISTORY));
}

namespace {

// The service's jobs by kind and site key, to tell in logarithmic time
// whether one of them is a local entry's job (same_job).
class ListedJobs {
public:
    explicit ListedJobs(const std::vector<HistoryItem>& jobs) {
        for (const HistoryItem& job : jobs) {
            Times& times = by_kind_and_site_[{job.kind, history_site_key(job.site)}];
            if (const auto minutes = stamp_minutes(job.ts)) times.minutes.push_back(*minutes);
            else times.texts.insert(job.ts);
        }
        for (auto& [key, times] : by_kind_and_site_) std::sort(times.minutes.begin(), times.minutes.end());
    }

    bool lists(const Entry& entry) const {
        const auto it = by_kind_and_site_.find({entry.kind, history_site_key(entry.site)});
        if (it == by_kind_and_site_.end()) return false;
        const Times& times = it->second;
        // A time that does not read can only equal a job's time that does not read.
        const auto minutes = stamp_minutes(entry.ts);
        if (!minutes) return times.texts.contains(entry.ts);
        const auto near = std::lower_bound(times.minutes.begin(), times.minutes.end(), *minutes - 10);
        return near != times.minutes.end() && *near <= *minutes + 10;
    }

private:
    struct Times {
        std::vector<std::int64_t> minutes;  // of the times that read, ascending
        std::set<std::string> texts;        // the times that do not
    };
    std::map<std::pair<std::string, std::string>, Times> by_kind_and_site_;
};

std::vector<Entry> unlisted_pending(const std::vector<Entry>& entries, std::string_view account, const ListedJobs& listed) {
    std::vector<Entry> out;
    for (Entry& e : history_for_account(entries, account))
        if (e.pending && !listed.lists(e)) out.push_back(std::move(e));
    return out;
}

}  // namespace

std::vector<Entry> merge_service_history(const std::vector<Entry>& entries, std::string_view account,
                                         const std::vector<HistoryItem>& service_jobs) {
    const std::string key = history_account_key(account);
    std::vector<Entry> mine;
    mine.reserve(service_jobs.size());
    std::size_t unnamed = 0;
    for (const HistoryItem& job : service_jobs) {
        // An item without the texts the program names a job by (another
        // service's format, or none) would be stored as an empty entry.
        if (job.ts.empty() && job.kind.empty() && job.site.empty()) {
            ++unnamed;
            continue;
        }
        mine.push_back({job.ts, job.kind, job.site, job.result, job.detail, key, false});
    }
    static std::atomic<bool> told{false};
    if (unnamed > 0 && !told.exchange(true))
        log_line("WARN", "historique du service : " + std::to_string(unnamed) +
                             " traitement(s) sans date, type ni site ignoré(s)");
    for (Entry& e : unlisted_pending(entries, account, ListedJobs(service_jobs))) mine.push_back(std::move(e));
    // Oldest first, entries of the same time in the order they came: a merge
    // of a merged list gives the same list.
    std::stable_sort(mine.begin(), mine.end(), [](const Entry& a, const Entry& b) { return a.ts < b.ts; });
    if (mine.size() > MAX_SYNCED_HISTORY) mine.erase(mine.begin(), mine.end() - static_cast<std::ptrdiff_t>(MAX_SYNCED_HISTORY));

    std::vector<Entry> out;
    out.reserve(entries.size() + mine.size());
    for (const Entry& e : entries)
        if (e.account != key) out.push_back(e);
    out.insert(out.end(), std::make_move_iterator(mine.begin()), std::make_move_iterator(mine.end()));
    return out;
}

std::vector<Entry> unlisted_pending_entries(const std::vector<Entry>& entries, std::string_view account,
                                            const std::vector<HistoryItem>& service_jobs) {
    return unlisted_pending(entries, account, ListedJobs(service_jobs));
}

void update_local_history(const std::function<bool(std::vector<Entry>&)>& change,
                          const std::optional<std::string>& path) {
    std::lock_guard lock(history_file_mutex());
    std::vector<Entry> entries = read_history_locked(path);
    if (change(entries)) save_history_locked(std::move(entries), path);
}

}  // namespace pm
