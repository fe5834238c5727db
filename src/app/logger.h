// The program's diagnostic log: one file per UTC day in the logs folder of
// the program's configuration folder, one line per call, bearer tokens
// masked, callable from any thread.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace pm {

using SystemTime = std::chrono::system_clock::time_point;

// An open day file; closed when the record is dropped.
class LogFile {
public:
    explicit LogFile(int fd) : fd_(fd) {}
    LogFile(LogFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    LogFile& operator=(LogFile&& other) noexcept;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();
    int fd() const { return fd_; }

private:
    int fd_;
};

struct UtcStamp {
    std::string date;  // YYYY-MM-DD
    std::string time;  // HH:MM:SS
};

// Writes one line "<date> <time> UTC [<level>] <message>" to today's file.
// Never fails; the line is lost before start_logging() ran or when no file
// can be opened. A day's path that holds no regular file is refused with
// one WARN line on standard error.
void log_line(std::string_view level, std::string_view message);

// log_line as if the clock read `now` (log_line reads the system clock once
// the logger's lock is held).
void log_line_at(SystemTime now, std::string_view level, std::string_view message);

// <configuration directory>/Pivomark/logs, or nothing without one.
std::optional<std::string> log_folder();

// Creates the log folder and opens "pm-desktop-<date>.log" in it for
// appending (close-on-exec, so programs we start do not inherit it) as
// open_own_file_for_writing does: without blocking, a regular file only.
// `refusal` says why a path holding anything else was left unopened.
struct DayLogFile {
    std::optional<LogFile> file;
    std::string path;  // empty without a log folder
    std::string refusal;
};
DayLogFile open_day_log_file(const std::string& date);

// The current UTC date and time from one reading of the clock.
UtcStamp utc_date_and_time();
UtcStamp utc_date_and_time_at(SystemTime now);

// The message as it is written: every token after "bearer" and one
// white-space character (ASCII case ignored) becomes "***", carriage returns
// and line feeds become blanks, NUL characters are dropped.
std::string clean_log_message(std::string_view message);

// Opens today's file and creates the logger's process-wide state; a second
// call keeps the existing state.
void start_logging();

// Deletes the day files of the log folder older than 14 days.
void clean_old_logs();
void clean_old_logs_in(const std::string& folder, SystemTime now);

}  // namespace pm
