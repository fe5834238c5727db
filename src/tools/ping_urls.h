// The ping tool's logic: the pasted addresses checked line by line, the
// messages that refuse a submission, and the engine choices.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pm {

inline constexpr std::size_t MAX_INVALID_SHOWN = 5;
inline constexpr int MIN_POLL_INTERVAL_MS = 300;

struct InvalidPingLine {
    std::size_t line = 0;  // among the non-empty lines, from 1
    std::string text;      // trimmed
    bool operator==(const InvalidPingLine&) const = default;
};

struct PingUrlCheck {
    std::vector<std::string> valid;  // trimmed lines, as typed, in text order
    std::vector<InvalidPingLine> invalid;
};

// Splits at every CR and LF, trims Unicode white space, skips empty lines;
// a line is valid with an "http://" or "https://" scheme (exact bytes), a
// host (after the last "@" of the authority, before its first ":") made of
// ASCII letters, digits, "-" and "." that neither starts nor ends with ".",
// no white space anywhere and no '"', '<' or '>'.
PingUrlCheck parse_ping_urls(std::string_view text);

// The messages that refuse a submission, in the order they show; empty when
// it may go. Each message and each of its pieces is worded by `say`
// (French as written without it) before the numbers and the rejected lines
// go in, so a quoted line reads as typed and the pieces of one message share
// one language.
std::vector<std::string> ping_submit_errors(const PingUrlCheck& check, bool engine_selected,
                                            const std::function<std::string(std::string_view)>& say = {});

// The text with `address` (trimmed) added as its last line, or nothing when a
// line of the text, trimmed, is already that address in any ASCII letter case
// (a blank address adds nothing). The text's trailing white space, blank lines
// included, gives way to one line feed before the address; a text of white
// space only becomes the address alone.
std::optional<std::string> with_ping_line(std::string_view text, std::string_view address);

// The engines the ping tool offers, in the order of its choice list.
inline constexpr std::string_view PING_ENGINES[] = {"google", "bing", "yahoo", "yandex", "baidu"};

struct PingEngineChoice {
    std::string key;
    bool available = false;  // offered by the service's tool state
    bool selected = false;   // available and chosen
    bool operator==(const PingEngineChoice&) const = default;
};

// One choice per engine of PING_ENGINES.
std::vector<PingEngineChoice> ping_engine_choices(const std::vector<std::string>& known,
                                                  const std::vector<std::string>& selected);

// A key of `known` is added at the end of `selected` when absent, removed
// when present; another key changes nothing.
void toggle_ping_engine_key(const std::vector<std::string>& known, std::vector<std::string>& selected,
                            const std::string& key);

// The choice after a tool state load listing `fresh`: every engine on the
// first load (nothing known yet), else the chosen ones still listed.
std::vector<std::string> selection_after_load(const std::vector<std::string>& known,
                                              const std::vector<std::string>& selected,
                                              const std::vector<std::string>& fresh);

// Why no tool may start now: the French text while a job is followed, else
// empty.
std::string tool_start_blocker(bool process_running);

// The follow-up period for the client's step interval: at least
// MIN_POLL_INTERVAL_MS, and at most the largest period a timer takes
// (INT_MAX ms), so that a wild value cannot overflow it.
int poll_interval_ms(long long service_ms);

}  // namespace pm
