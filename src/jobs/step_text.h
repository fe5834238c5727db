// How the follow-up shows a job's log lines and progress: lines decoded,
// shortened and listed once, the percentage never going back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace pm {

inline constexpr std::size_t MAX_LINE_CHARS = 70;
inline constexpr std::size_t MAX_STEP_LINES = 1000;

// The number of Unicode scalar values of a UTF-8 text (bytes that are not
// continuation bytes).
std::size_t char_count(std::string_view text);

// The text followed by "...".
std::string append_ellipsis(std::string text);

// A job's text without its decoration: entities decoded, trimmed, one
// leading "https://" or "http://" and then one "www." removed.
std::string bare_log_text(std::string_view text);

// The first `n` characters of a UTF-8 text (all of it when shorter).
std::string_view first_n_chars(std::string_view text, std::size_t n);

// A service's log line beyond 70 characters shortened to 70 followed by
// "...": the longest address inside the line gives up what is over when it
// has enough to give and words follow it (the characters before its last
// path segment, the page, or else its end); else a keyword quoted in
// "« ... »" gives up its end when it keeps 3 characters; else the line ends
// after its first 70.
std::string cut_log_line(std::string_view line);

// A log line as the follow-up shows it: entities decoded, trimmed, one
// leading "https://", "http://" and "www." removed, cut (cut_log_line), then
// translated into the UI language (a cut line that matches no row has its
// whole translation cut instead); in a right-to-left language each address
// is isolated (U+2068 ... U+2069) so that it reads left to right whole;
// nothing for an empty line.
std::optional<std::string> shorten_log_line(std::string_view text);

// The job's shown lines: each distinct line once, the newest 1000 kept.
class StepLines {
public:
    // False when the line was already listed.
    bool add(std::string line);
    const std::deque<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::deque<std::string> lines_;
};

// The percentage shown after a step: the service's when it gives one, else
// the share of steps done, at most 99 until the job has finished, and never
// below what was shown before.
int step_progress(int previous, std::optional<double> service_percent, std::int32_t step, std::int32_t total_steps,
                  bool finished);

// The time-left line of a running job, translated: "En pause" while paused,
// "Finalisation…" when no step is left, else the steps left times the
// period between two steps, rounded up to whole seconds under a minute,
// whole minutes under an hour and whole hours beyond ("≈ 45 s", "≈ 3 min",
// "≈ 2 h").
std::string time_left_text(bool paused, std::int32_t steps_left, int step_ms);

}  // namespace pm
