#include "update/heartbeat.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

#include "api/http.h"
#include "app/fileio.h"
#include "text/sha256.h"
#include "text/text.h"
#include "app/paths.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr uint64_t MAX_U64 = std::numeric_limits<uint64_t>::max();

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Decimal digits only.
std::optional<uint64_t> digits_value(std::string_view s) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return parse_unsigned(s);
}

// The zone of an RFC 2822 date as an offset east of UTC, in seconds.
std::optional<int64_t> zone_offset(std::string_view zone) {
    if (zone.size() == 5 && (zone[0] == '+' || zone[0] == '-')) {
        auto hhmm = digits_value(zone.substr(1));
        if (!hhmm) return std::nullopt;
        const int64_t minutes = static_cast<int64_t>(*hhmm / 100) * 60 + static_cast<int64_t>(*hhmm % 100);
        if (*hhmm % 100 >= 60) return std::nullopt;
        return (zone[0] == '-' ? -60 : 60) * minutes;
    }
    static constexpr std::pair<std::string_view, int> named[] = {
        {"gmt", 0}, {"ut", 0}, {"est", -5}, {"edt", -4}, {"cst", -6}, {"cdt", -5},
        {"mst", -7}, {"mdt", -6}, {"pst", -8}, {"pdt", -7}};
    const std::string z = ascii_lowercase_copy(zone);
    for (const auto& [name, hours] : named)
        if (z == name) return int64_t{hours} * 3600;
    return std::nullopt;
}

// "[Www, ]DD Mon YYYY HH:MM[:SS] ZONE" as seconds since the epoch (may be negative).
std::optional<int64_t> rfc2822_seconds(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t i = 0; i < text.size();) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    if (!words.empty() && words[0].size() == 4 && words[0].back() == ',') {
        static constexpr std::string_view days[] = {"mon,", "tue,", "wed,", "thu,", "fri,", "sat,", "sun,"};
        const std::string w = ascii_lowercase_copy(words[0]);
        bool known = false;
        for (auto d : days) known = known || w == d;
        if (!known) return std::nullopt;
        words.erase(words.begin());
    }
    if (words.size() != 5) return std::nullopt;
    auto day = digits_value(words[0]);
    static constexpr std::string_view months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                                  "jul", "aug", "sep", "oct", "nov", "dec"};
    unsigned month = 0;
    const std::string m = ascii_lowercase_copy(words[1]);
    for (unsigned i = 0; i < 12; ++i)
        if (m == months[i]) month = i + 1;
    auto year = digits_value(words[2]);
    if (!day || words[0].size() > 2 || month == 0 || !year || words[2].size() != 4) return std::nullopt;

    std::string_view clock = words[3];
    uint64_t parts[3] = {0, 0, 0};
    int count = 0;
    while (count < 3) {
        const size_t colon = clock.find(':');
        const std::string_view piece = clock.substr(0, colon);
        auto v = piece.size() == 2 ? digits_value(piece) : std::nullopt;
        if (!v) return std::nullopt;
        parts[count++] = *v;
        if (colon == std::string_view::npos) break;
        clock.remove_prefix(colon + 1);
    }
    if (count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 60) return std::nullopt;
    auto offset = zone_offset(words[4]);
    if (!offset) return std::nullopt;

    using namespace std::chrono;
    const year_month_day ymd{std::chrono::year(static_cast<int>(*year)), std::chrono::month(month),
                             std::chrono::day(static_cast<unsigned>(*day))};
    if (!ymd.ok()) return std::nullopt;
    const int64_t days = sys_days(ymd).time_since_epoch().count();
    return days * 86400 + static_cast<int64_t>(parts[0] * 3600 + parts[1] * 60 + parts[2]) - *offset;
}

nlohmann::json day_record(std::string_view etat, const std::string& today) {
    return nlohmann::json{{"etat", etat}, {"jour", today}};
}

nlohmann::json waiting_record(const heartbeat::Waiting& w, const std::string& today) {
    return nlohmann::json{{"echecs", w.echecs}, {"etat", "attente"}, {"jour", today},
                          {"premier", w.premier}, {"prochain", w.prochain}};
}

}  // namespace

std::string usage_report_url() { return std::string(UPDATE_SITE) + "/logiciel/rerezez/stats.php"; }

std::string usage_report_body(std::string_view event, std::string_view detail, std::string_view id) {
    return compact_json(nlohmann::json{{"channel", update_channel()},
                                       {"detail", first_chars(detail, 250)},
                                       {"event", event},
                                       {"install_id", id},
                                       {"os", "linux"},
                                       {"version", RUNNING_VERSION}});
}

ReportOutcome classify_report_status(int status, const std::optional<std::string>& retry_after, uint64_t now) {
    if (status >= 200 && status <= 299) return report::Accepted{};
    if (status == 429 || (status >= 500 && status <= 599)) {
        if (retry_after)
            if (auto at = parse_retry_after(*retry_after, now)) return report::RetryAfter{*at};
        return report::Retry{};
    }
    return report::Refused{};
}

ReportOutcome send_usage_report_to(const std::string& url, std::string_view event, std::string_view detail) {
    if (auto off = env_var("PM_NO_STATS"); off && is_valid_utf8(*off)) return report::Disabled{};
    if (!is_allowed_api_base(url)) return report::Refused{};
    HttpAgent agent = updater_agent(15);
    agent.max_body_bytes = std::size_t{1} << 20;
    HttpRequest request{"POST", url, {{"Content-Type", "application/json"}}, usage_report_body(event, detail, install_id())};
    HttpOutcome outcome = http_send(agent, std::move(request));
    const auto* reply = std::get_if<HttpReply>(&outcome);
    if (!reply) return report::Retry{};
    return classify_report_status(reply->status(), reply->header("Retry-After"), system_update_clock().now());
}

ReportOutcome send_usage_report(std::string_view event, std::string_view detail) {
    return send_usage_report_to(usage_report_url(), event, detail);
}

std::string install_id() {
    const std::string path = update_data_folder() + "/install_id";
    if (auto text = read_own_file(path, MAX_SETTING_FILE_BYTES)) {
        const std::string_view id = trim_white_space(*text);
        bool hex = id.size() == 32;
        for (char c : id) hex = hex && is_hex_digit(c);
        if (hex) return std::string(id);
    }
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    std::ostringstream seed;
    seed << std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() << '/'
         << std::this_thread::get_id() << '/' << ::getpid();
    const auto digest = sha256_bytes(seed.str());
    std::string id = hex_lower(digest.data(), 16);
    write_file_atomic(path, id);  // a failure still gives this report an identifier
    return id;
}

std::optional<uint64_t> parse_retry_after(std::string_view text, uint64_t now) {
    text = trim_white_space(text);
    if (text.empty()) return std::nullopt;
    if (auto secs = parse_unsigned(text)) return *secs > MAX_U64 - now ? MAX_U64 : now + *secs;
    if (auto at = rfc2822_seconds(text)) return *at < 0 ? 0 : static_cast<uint64_t>(*at);
    return std::nullopt;
}

HeartbeatState heartbeat_state_from_text(std::string_view raw, const std::string& date) {
    const std::string_view text = trim_white_space(raw);
    if (text.empty()) return heartbeat::NoRecord{};
    if (text == date) return heartbeat::Done{};
    if (text.size() == 10 && text.find_first_not_of("0123456789-") == std::string_view::npos)
        return heartbeat::NoRecord{};
    auto parsed = parse_json_text(text);
    const auto* record = std::get_if<nlohmann::json>(&parsed);
    if (!record || !record->is_object()) return heartbeat::NoRecord{};
    const std::string* jour = json_text(*record, "jour");
    if (!jour || *jour != date) return heartbeat::NoRecord{};
    const std::string* etat = json_text(*record, "etat");
    if (!etat) return heartbeat::NoRecord{};
    if (*etat == "ok") return heartbeat::Done{};
    if (*etat == "abandon") return heartbeat::Abandoned{};
    if (*etat == "attente") {
        const uint32_t echecs = static_cast<uint32_t>(json_unsigned(*record, "echecs").value_or(0));
        const uint64_t premier = json_unsigned(*record, "premier").value_or(0);
        if (echecs != 0 && premier != 0)
            return heartbeat::Waiting{echecs, premier, json_unsigned(*record, "prochain").value_or(0)};
    }
    return heartbeat::NoRecord{};
}

HeartbeatState read_heartbeat_state(const std::string& path, const std::string& date) {
    auto text = read_own_file(path, MAX_SETTING_FILE_BYTES);
    if (!text) return heartbeat::NoRecord{};
    return heartbeat_state_from_text(*text, date);
}

std::optional<std::string> heartbeat_state_after(const HeartbeatState& before, const ReportOutcome& outcome,
                                                 const std::string& today, uint64_t now, int64_t jitter) {
    const auto* waiting = std::get_if<heartbeat::Waiting>(&before);
    if (std::holds_alternative<report::Accepted>(outcome)) return compact_json(day_record("ok", today));
    if (std::holds_alternative<report::Refused>(outcome)) return compact_json(day_record("abandon", today));
    if (std::holds_alternative<report::Disabled>(outcome)) {
        if (std::holds_alternative<heartbeat::NoRecord>(before)) return std::string();
        if (waiting) return compact_json(waiting_record(*waiting, today));
        return std::nullopt;
    }
    // Retry or RetryAfter: about 1, 3 and 6 hours after the day's first failure.
    const uint32_t n = waiting ? waiting->echecs : 0;
    const uint64_t base = waiting ? waiting->premier : now;
    if (n > 2) return compact_json(day_record("abandon", today));
    static constexpr uint64_t delays[] = {3600, 10800, 21600};
    uint64_t next = base > MAX_U64 - delays[n] ? MAX_U64 : base + delays[n];
    if (jitter < 0)
        next = next < static_cast<uint64_t>(-jitter) ? 0 : next - static_cast<uint64_t>(-jitter);
    else
        next = next > MAX_U64 - static_cast<uint64_t>(jitter) ? MAX_U64 : next + static_cast<uint64_t>(jitter);
    if (const auto* later = std::get_if<report::RetryAfter>(&outcome)) next = std::max(next, later->at);
    return compact_json(waiting_record(heartbeat::Waiting{n + 1, base, next}, today));
}

int64_t retry_jitter() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const std::string seed = std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count()) +
                             "/" + std::to_string(::getpid());
    const auto digest = sha256_bytes(seed);
    const unsigned value = static_cast<unsigned>(digest[0]) | (static_cast<unsigned>(digest[1]) << 8);
    return static_cast<int64_t>(value % 1201) - 600;
}

uint64_t scheduler_pass(const SchedulerDeps& deps) {
    const std::string today = deps.clock.today();
    const HeartbeatState state = read_heartbeat_state(deps.state_file, today);
    const auto* waiting = std::get_if<heartbeat::Waiting>(&state);
    const bool due = std::holds_alternative<heartbeat::NoRecord>(state) ||
                     (waiting && deps.clock.now() >= waiting->prochain);
    bool disabled = false;
    if (due) {
        const ReportOutcome outcome = deps.report("heartbeat", "");
        disabled = std::holds_alternative<report::Disabled>(outcome);
        if (auto content = heartbeat_state_after(state, outcome, today, deps.clock.now(), retry_jitter()))
            write_file_atomic(deps.state_file, *content);
    }
    const UpdateCheckResult checked = deps.check();
    if (const auto* available = std::get_if<check::Available>(&checked)) deps.announce(available->version);

    const HeartbeatState after = read_heartbeat_state(deps.state_file, deps.clock.today());
    const auto* planned = std::get_if<heartbeat::Waiting>(&after);
    if (!planned || disabled) return SCHEDULER_SLEEP;
    const uint64_t now = deps.clock.now();
    const uint64_t wait = planned->prochain > now ? planned->prochain - now : 1;
    // A retry planned at the end of time is slept towards as far as a sleep
    // can be told.
    constexpr uint64_t longest = static_cast<uint64_t>(std::numeric_limits<std::chrono::seconds::rep>::max());
    return std::min(wait, longest);
}

void update_scheduler_task(const SchedulerDeps& deps) {
    deps.clock.sleep(std::chrono::seconds(20));
    for (;;) deps.clock.sleep(std::chrono::seconds(scheduler_pass(deps)));
}

SchedulerDeps default_scheduler_deps(std::function<void(const std::string& version)> announce) {
    return SchedulerDeps{system_update_clock(), &send_usage_report, &check_for_update, std::move(announce),
                         update_data_folder() + "/heartbeat"};
}

}  // namespace pm
