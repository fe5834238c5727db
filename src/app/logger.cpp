#include "app/logger.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "app/fileio.h"
#include "app/paths.h"
#include "text/text.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr std::string_view kLogPrefix = "pm-desktop-";
constexpr std::string_view kLogSuffix = ".log";
constexpr int64_t kMaxLogAgeSeconds = 1'209'600;  // 14 days

struct LogState {
    std::mutex mutex;
    std::optional<LogFile> file;
    std::optional<std::string> date;  // set exactly while a file is held
    std::string refused_path;         // the last path refused, warned about once
};

// Created once by start_logging() and never destroyed, so a thread that logs
// while the process ends never meets a dead object.
std::atomic<LogState*> g_state{nullptr};

// Byte length of the white-space character at `pos`, 0 when there is none.
size_t white_space_length(std::string_view s, size_t pos) {
    if (pos >= s.size()) return 0;
    size_t next = pos;
    return is_white_space(next_code_point(s, next)) ? next - pos : 0;
}

// Byte length of the token that starts at `pos`: up to white space or '"'.
size_t token_length(std::string_view s, size_t pos) {
    size_t end = pos;
    while (end < s.size() && s[end] != '"' && white_space_length(s, end) == 0) next_code_point(s, end);
    return end - pos;
}

void write_whole(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

}  // namespace

LogFile& LogFile::operator=(LogFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

LogFile::~LogFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> log_folder() {
    auto dir = app_config_dir();
    if (!dir) return std::nullopt;
    return *dir + "/logs";
}

DayLogFile open_day_log_file(const std::string& date) {
    auto folder = log_folder();
    if (!folder || !make_dirs(*folder)) return {};
    DayLogFile out;
    out.path = *folder + "/" + std::string(kLogPrefix) + date + std::string(kLogSuffix);
    OwnFileOpening opened = open_own_file_for_writing(out.path, O_APPEND);
    if (opened.fd >= 0) out.file.emplace(opened.fd);
    out.refusal = std::move(opened.refusal);
    return out;
}

UtcStamp utc_date_and_time_at(SystemTime now) {
    int64_t secs = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    if (secs < 0) secs = 0;
    int64_t days = secs / 86'400;
    int64_t rem = secs % 86'400;
    // Days since 1970-01-01 to a proleptic Gregorian date, by 400-year eras.
    int64_t z = days + 719'468;
    int64_t era = z / 146'097;
    int64_t doe = z - era * 146'097;
    int64_t yoe = (doe - doe / 1'460 + doe / 36'524 - doe / 146'096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int64_t day = doy - (153 * mp + 2) / 5 + 1;
    int64_t month = mp < 10 ? mp + 3 : mp - 9;
    int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char date[48];
    char time[16];
    std::snprintf(date, sizeof date, "%04lld-%02lld-%02lld", static_cast<long long>(year),
                  static_cast<long long>(month), static_cast<long long>(day));
    std::snprintf(time, sizeof time, "%02lld:%02lld:%02lld", static_cast<long long>(rem / 3600),
                  static_cast<long long>(rem / 60 % 60), static_cast<long long>(rem % 60));
    return {date, time};
}

UtcStamp utc_date_and_time() { return utc_date_and_time_at(std::chrono::system_clock::now()); }

std::string clean_log_message(std::string_view raw) {
    // Without its NULs first, so that a NUL cannot hide the blank before a token.
    const std::string kept = without_nul(raw);
    const std::string_view message = kept;
    constexpr std::string_view kWord = "bearer";
    const std::string lowered = ascii_lowercase_copy(message);
    std::string out;
    out.reserve(message.size());
    size_t from = 0;  // start of the text not copied yet
    size_t search = 0;
    for (size_t hit; (hit = lowered.find(kWord, search)) != std::string::npos;) {
        size_t gap = white_space_length(message, hit + kWord.size());
        if (gap == 0) {
            search = hit + 1;
            continue;
        }
        size_t token_at = hit + kWord.size() + gap;
        out.append(message.substr(from, token_at - from));
        out += "***";
        from = search = token_at + token_length(message, token_at);
    }
    out.append(message.substr(from));
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

namespace {

// The state holds the day's file, when it can be opened. A refused path
// cannot take its own WARN line: it goes to standard error, once.
void open_day(LogState& state, const UtcStamp& stamp) {
    DayLogFile fresh = open_day_log_file(stamp.date);
    state.file.reset();
    state.date.reset();
    if (fresh.file) {
        state.file = std::move(fresh.file);
        state.date = stamp.date;
    } else if (!fresh.refusal.empty() && fresh.path != state.refused_path) {
        state.refused_path = fresh.path;
        const std::string line = stamp.date + " " + stamp.time + " UTC [WARN] " +
                                 clean_log_message(refused_file_text(fresh.path, fresh.refusal)) + "\n";
        std::fputs(line.c_str(), stderr);
    }
}

// One line at the given time, or, without one, at the time read once the
// mutex is held: lines then follow each other in the order of their times,
// and the day's file changes once.
void write_log_line(std::optional<SystemTime> at, std::string_view level, std::string_view message) {
    LogState* state = g_state.load(std::memory_order_acquire);
    if (!state) return;
    try {
        const std::string text = clean_log_message(message);
        std::lock_guard lock(state->mutex);
        UtcStamp stamp = utc_date_and_time_at(at ? *at : std::chrono::system_clock::now());
        if (!state->file || state->date != stamp.date) open_day(*state, stamp);
        if (!state->file) return;
        std::string line;
        line.reserve(text.size() + 40);
        line.append(stamp.date).append(" ").append(stamp.time).append(" UTC [");
        line.append(level).append("] ").append(text).append("\n");
        write_whole(state->file->fd(), line);
    } catch (...) {
        // The logger never disturbs its caller: the line is lost.
    }
}

}  // namespace

void log_line_at(SystemTime now, std::string_view level, std::string_view message) {
    write_log_line(now, level, message);
}

void log_line(std::string_view level, std::string_view message) { write_log_line(std::nullopt, level, message); }

void start_logging() {
    if (g_state.load(std::memory_order_acquire)) return;
    UtcStamp stamp = utc_date_and_time();
    auto* fresh = new LogState;
    open_day(*fresh, stamp);
    LogState* expected = nullptr;
    if (!g_state.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) delete fresh;
}

void clean_old_logs_in(const std::string& folder, SystemTime now) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int dfd = ::dirfd(dir);
    const auto max_age = std::chrono::seconds(kMaxLogAgeSeconds);
    for (;;) {
        errno = 0;
        dirent* entry = ::readdir(dir);
        if (!entry) break;  // end of the listing or a read error: stop either way
        std::string_view name(entry->d_name);
        if (!name.starts_with(kLogPrefix) || !name.ends_with(kLogSuffix)) continue;
        struct stat st {};
        if (::fstatat(dfd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        SystemTime modified{std::chrono::duration_cast<SystemTime::duration>(
            std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec))};
        if (modified > now) continue;
        if (now - modified > max_age) ::unlinkat(dfd, entry->d_name, 0);
    }
    ::closedir(dir);
}

void clean_old_logs() {
    if (auto folder = log_folder()) clean_old_logs_in(*folder, std::chrono::system_clock::now());
}

}  // namespace pm
