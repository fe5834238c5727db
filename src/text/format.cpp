#include "text/format.h"

#include <array>
#include <ctime>
#include <vector>

#include "text/i18n.h"
#include "text/text.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr int64_t DAY = 86400;

struct LocalFields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int weekday = 0;  // 0 Monday … 6 Sunday
};

bool is_leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && is_leap(y) ? 29 : days[m - 1];
}

bool valid_date(int y, int m, int d) { return m >= 1 && m <= 12 && d >= 1 && d <= days_in_month(y, m); }

bool valid_time(int h, int mi, int s) { return h >= 0 && h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s <= 59; }

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t days_from_civil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::optional<LocalFields> local_fields(Instant t) {
    const time_t tt = static_cast<time_t>(t);
    std::tm tm{};
    if (!localtime_r(&tt, &tm)) return std::nullopt;
    return LocalFields{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                       tm.tm_min,         tm.tm_sec,     (tm.tm_wday + 6) % 7};
}

std::optional<long> utc_offset_at(Instant t) {
    const time_t tt = static_cast<time_t>(t);
    std::tm tm{};
    if (!localtime_r(&tt, &tm)) return std::nullopt;
    return tm.tm_gmtoff;
}

// The instants whose local wall-clock time is the given one: each offset in
// force within a day of it is tried, and only candidates that read back as
// the same fields count. Zero candidates is a skipped time, two a repeated one.
std::optional<Instant> local_time_to_instant(const LocalFields& f) {
    if (!valid_date(f.year, f.month, f.day) || !valid_time(f.hour, f.minute, f.second)) return std::nullopt;
    const Instant naive = days_from_civil(f.year, f.month, f.day) * DAY + f.hour * 3600 + f.minute * 60 + f.second;
    std::optional<Instant> best;
    for (Instant probe : {naive - DAY, naive, naive + DAY}) {
        const auto offset = utc_offset_at(probe);
        if (!offset) continue;
        const Instant candidate = naive - *offset;
        const auto back = local_fields(candidate);
        if (!back || back->year != f.year || back->month != f.month || back->day != f.day ||
            back->hour != f.hour || back->minute != f.minute || back->second != f.second)
            continue;
        if (!best || candidate < *best) best = candidate;
    }
    return best;
}

// Reads 1 to max_digits decimal digits at s[pos]; exactly `max_digits` when
// `exact` is set.
std::optional<int> read_number(std::string_view s, size_t& pos, size_t max_digits, bool exact) {
    size_t n = 0;
    int value = 0;
    while (pos + n < s.size() && n < max_digits && s[pos + n] >= '0' && s[pos + n] <= '9')
        value = value * 10 + (s[pos + n++] - '0');
    if (n == 0 || (exact && n != max_digits)) return std::nullopt;
    pos += n;
    return value;
}

bool is_ascii_blank(char c) { return c == ' ' || c == '\t'; }

// Matches the whole text against a pattern of %Y (four digits), %m %d %H %M
// %S (one or two digits), blanks (one or more blanks or tabs) and literal
// bytes. Fields the pattern lacks stay 0.
std::optional<LocalFields> match_pattern(std::string_view text, std::string_view pattern) {
    LocalFields f;
    size_t pos = 0;
    for (size_t p = 0; p < pattern.size(); ++p) {
        if (pattern[p] == '%' && p + 1 < pattern.size()) {
            const char spec = pattern[++p];
            const auto v = read_number(text, pos, spec == 'Y' ? 4 : 2, spec == 'Y');
            if (!v) return std::nullopt;
            switch (spec) {
                case 'Y': f.year = *v; break;
                case 'm': f.month = *v; break;
                case 'd': f.day = *v; break;
                case 'H': f.hour = *v; break;
                case 'M': f.minute = *v; break;
                default: f.second = *v; break;
            }
        } else if (pattern[p] == ' ') {
            if (pos >= text.size() || !is_ascii_blank(text[pos])) return std::nullopt;
            while (pos < text.size() && is_ascii_blank(text[pos])) ++pos;
        } else {
            if (pos >= text.size() || text[pos] != pattern[p]) return std::nullopt;
            ++pos;
        }
    }
    if (pos != text.size()) return std::nullopt;
    return f;
}

bool expect_char(std::string_view s, size_t& pos, std::string_view allowed) {
    if (pos >= s.size() || allowed.find(s[pos]) == std::string_view::npos) return false;
    ++pos;
    return true;
}

// RFC 3339: YYYY-MM-DD, "T" (or "t" or a blank), hh:mm:ss, optional
// fraction, then "Z" or ±hh:mm.
std::optional<Instant> parse_rfc3339(std::string_view s) {
    size_t pos = 0;
    const auto num = [&](size_t digits) { return read_number(s, pos, digits, true); };
    const auto year = num(4);
    if (!year || !expect_char(s, pos, "-")) return std::nullopt;
    const auto month = num(2);
    if (!month || !expect_char(s, pos, "-")) return std::nullopt;
    const auto day = num(2);
    if (!day || !expect_char(s, pos, "Tt ")) return std::nullopt;
    const auto hour = num(2);
    if (!hour || !expect_char(s, pos, ":")) return std::nullopt;
    const auto minute = num(2);
    if (!minute || !expect_char(s, pos, ":")) return std::nullopt;
    auto second = num(2);
    if (!second) return std::nullopt;
    if (*second == 60) second = 59;  // a leap second counts as the second before it
    if (!valid_date(*year, *month, *day) || !valid_time(*hour, *minute, *second)) return std::nullopt;
    if (pos < s.size() && s[pos] == '.') {
        const size_t start = ++pos;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos;
        if (pos == start) return std::nullopt;
    }
    int64_t offset = 0;
    if (expect_char(s, pos, "Zz")) {
    } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        const int sign = s[pos++] == '-' ? -1 : 1;
        const auto oh = num(2);
        if (!oh || !expect_char(s, pos, ":")) return std::nullopt;
        const auto om = num(2);
        if (!om || *oh > 23 || *om > 59) return std::nullopt;
        offset = sign * (*oh * 3600 + *om * 60);
    } else {
        return std::nullopt;
    }
    if (pos != s.size()) return std::nullopt;
    return days_from_civil(*year, *month, *day) * DAY + *hour * 3600 + *minute * 60 + *second - offset;
}

Instant now_instant() { return static_cast<Instant>(std::time(nullptr)); }

// Local midnight of the local date of `now`: the earlier instant of two, 0
// when it does not exist.
Instant local_midnight(Instant now) {
    const auto today = local_fields(now);
    if (!today) return 0;
    LocalFields midnight{today->year, today->month, today->day, 0, 0, 0, 0};
    return local_time_to_instant(midnight).value_or(0);
}

// Text with its first character in upper case (full mapping).
std::string capitalise(std::string_view s) {
    if (s.empty()) return {};
    size_t i = 0;
    const char32_t first = next_code_point(s, i);
    return to_upper_full(first) + std::string(s.substr(i));
}

struct GreetingRow {
    std::string_view lang, morning, afternoon, evening;
};

constexpr std::array<GreetingRow, 8> GREETINGS = {{
    {"fr", "Bonjour", "Bonjour", "Bonsoir"},
    {"en", "Good morning", "Good afternoon", "Good evening"},
    {"es", "Buenos días", "Buenas tardes", "Buenas noches"},
    {"de", "Guten Morgen", "Guten Tag", "Guten Abend"},
    {"it", "Buongiorno", "Buongiorno", "Buonasera"},
    {"pt", "Bom dia", "Boa tarde", "Boa noite"},
    {"ja", "おはようございます", "こんにちは", "こんばんは"},
    {"he", "בוקר טוב", "צהריים טובים", "ערב טוב"},
}};

// Weekday names Monday first and month names January first.
struct DateNames {
    std::string_view lang;
    std::array<std::string_view, 7> weekdays;
    std::array<std::string_view, 12> months;
};

constexpr std::array<DateNames, 7> DATE_NAMES = {{
    {"fr",
     {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"},
     {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre",
      "novembre", "décembre"}},
    {"es",
     {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"},
     {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
      "noviembre", "diciembre"}},
    {"de",
     {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"},
     {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
      "November", "Dezember"}},
    {"it",
     {"lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato", "domenica"},
     {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre",
      "ottobre", "novembre", "dicembre"}},
    {"pt",
     {"segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado", "domingo"},
     {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro",
      "novembro", "dezembro"}},
    {"he",
     {"יום שני", "יום שלישי", "יום רביעי", "יום חמישי", "יום שישי", "שבת", "יום ראשון"},
     {"בינואר", "בפברואר", "במרץ", "באפריל", "במאי", "ביוני", "ביולי", "באוגוסט", "בספטמבר", "באוקטובר",
      "בנובמבר", "בדצמבר"}},
    {"en",
     {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
     {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
      "November", "December"}},
}};

constexpr std::array<std::string_view, 7> JA_WEEKDAYS = {"月", "火", "水", "木", "金", "土", "日"};

const DateNames& date_names(std::string_view lang) {
    for (const auto& names : DATE_NAMES)
        if (names.lang == lang) return names;
    return DATE_NAMES.back();  // English
}

}  // namespace

std::optional<Instant> parse_rfc3339_text(std::string_view text) { return parse_rfc3339(trim_white_space(text)); }

std::optional<Instant> parse_date_text(std::string_view raw) {
    const std::string_view text = trim_white_space(raw);
    if (text.empty()) return std::nullopt;
    // Only the four ASCII letters lower-case to "null" within four bytes.
    if (text.starts_with("0000-00-00") || (text.size() == 4 && to_lower_full(text) == "null")) return std::nullopt;
    if (auto t = parse_rfc3339(text)) return t;
    for (std::string_view pattern : {"%Y-%m-%d %H:%M:%S", "%d/%m/%Y %H:%M", "%d/%m/%Y à %H:%M"})
        if (auto f = match_pattern(text, pattern)) return local_time_to_instant(*f);
    const std::string date = first_chars(text, 10);
    for (std::string_view pattern : {"%d/%m/%Y", "%Y-%m-%d"})
        if (auto f = match_pattern(date, pattern)) return local_time_to_instant(*f);
    return std::nullopt;
}

DueKey due_sort_key(std::string_view text, int64_t period_days) {
    return due_sort_key_at(text, period_days, now_instant());
}

DueKey due_sort_key_at(std::string_view text, int64_t period_days, Instant now) {
    const auto t = parse_date_text(text);
    if (!t) return DueKey{};
    const int64_t period = period_days * DAY;
    const Instant due = *t < now - period ? local_midnight(now) : *t + period;
    return DueKey{0, due, *t};
}

std::string format_thousands(int64_t n) {
    const std::string lang = current_lang();
    if (lang != "fr") return format_grouped_integer(n, lang);
    std::string out = format_grouped_integer(n, "fr");
    replace_all(out, "\u202F", "\u00A0");
    return out;
}

std::string greeting_for_hour(std::string_view first_name) { return greeting_at(first_name, now_instant()); }

std::string greeting_at(std::string_view first_name, Instant now) {
    const std::string lang = current_lang();
    const GreetingRow* row = &GREETINGS[0];
    for (const auto& r : GREETINGS)
        if (r.lang == lang) row = &r;
    const auto local = local_fields(now);
    const int s = local ? local->hour * 3600 + local->minute * 60 + local->second : 0;
    const std::string_view greeting = s >= 5 * 3600 && s < 12 * 3600    ? row->morning
                                      : s >= 12 * 3600 && s < 18 * 3600 ? row->afternoon
                                                                        : row->evening;
    const std::string_view name = trim_white_space(first_name);
    if (name.empty()) return std::string(greeting);
    if (lang == "ja") return std::string(name) + "さん、" + std::string(greeting);
    if (lang == "he") return std::string(greeting) + ", " + std::string(name);
    return std::string(greeting) + " " + std::string(name);
}

std::string long_date_text() { return long_date_at(now_instant()); }

std::string long_date_at(Instant now) {
    const LocalFields d = local_fields(now).value_or(LocalFields{1970, 1, 1, 0, 0, 0, 3});
    const std::string lang = current_lang();
    const std::string day = std::to_string(d.day);
    const std::string year = std::to_string(d.year);
    if (lang == "ja")
        return year + "年" + std::to_string(d.month) + "月" + day + "日(" + std::string(JA_WEEKDAYS[d.weekday]) + ")";

    const DateNames& names = date_names(lang);
    const std::string weekday(names.weekdays[d.weekday]);
    const std::string month(names.months[d.month - 1]);
    if (names.lang == "en") return weekday + ", " + month + " " + day + ", " + year;
    std::string text;
    if (lang == "es" || lang == "pt")
        text = weekday + ", " + day + " de " + month + " de " + year;
    else if (lang == "de")
        text = weekday + ", " + day + ". " + month + " " + year;
    else if (lang == "he")
        text = weekday + ", " + day + " " + month + " " + year;
    else  // fr, it
        text = weekday + " " + day + " " + month + " " + year;
    return capitalise(text);
}

}  // namespace pm
