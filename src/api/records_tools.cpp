#include "api/records_tools.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "text/text.h"

namespace pm {

PM_DEFINE_LIST_READERS(ToolLogDto, tool_log_dto)
PM_DEFINE_LIST_READERS(SitemapSiteDto, sitemap_site_dto)

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool all_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), is_digit);
}

// An optional sign, then digits with an optional point and fraction (or a
// point and digits), then an optional exponent; or inf, infinity, nan.
bool is_decimal_text(std::string_view s) {
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    std::string lower(s);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "inf" || lower == "infinity" || lower == "nan") return true;
    const std::size_t exp = s.find_first_of("eE");
    const std::string_view mantissa = s.substr(0, exp);
    if (exp != std::string_view::npos) {
        std::string_view e = s.substr(exp + 1);
        if (!e.empty() && (e[0] == '+' || e[0] == '-')) e.remove_prefix(1);
        if (!all_digits(e)) return false;
    }
    const std::size_t point = mantissa.find('.');
    if (point == std::string_view::npos) return all_digits(mantissa);
    const std::string_view whole = mantissa.substr(0, point), fraction = mantissa.substr(point + 1);
    if (whole.empty()) return all_digits(fraction);
    return all_digits(whole) && (fraction.empty() || all_digits(fraction));
}

std::int32_t clamp_to_i32(double d) {
    if (std::isnan(d)) return 0;
    d = std::round(d);
    if (d >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (d <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(d);
}

}  // namespace

// The kinds of a parsed value are told by its type: nlohmann's pointer
// access to a signed integer also answers for an unsigned one.
using ValueType = nlohmann::json::value_t;

std::int64_t tool_log_line_id(const nlohmann::json& id) {
    if (id.type() == ValueType::number_integer) return *id.get_ptr<const std::int64_t*>();
    if (id.type() == ValueType::number_unsigned) {
        const std::uint64_t u = *id.get_ptr<const std::uint64_t*>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? static_cast<std::int64_t>(u)
                   : 0;
    }
    if (id.type() != ValueType::string) return 0;
    const auto* s = id.get_ptr<const std::string*>();
    std::string_view text = *s;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || negative)) text.remove_prefix(1);
    if (!all_digits(text)) return 0;
    // Parsed with its sign so that the lowest value fits.
    const std::string digits = (negative ? "-" : "") + std::string(text);
    std::int64_t value = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return r.ec == std::errc() ? value : 0;
}

std::int32_t tool_log_line_percent(const nlohmann::json& percent) {
    switch (percent.type()) {
    case ValueType::number_integer:
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            *percent.get_ptr<const std::int64_t*>(), std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max()));
    case ValueType::number_unsigned:
        return static_cast<std::int32_t>(std::min<std::uint64_t>(
            *percent.get_ptr<const std::uint64_t*>(), std::numeric_limits<std::int32_t>::max()));
    case ValueType::number_float: return clamp_to_i32(*percent.get_ptr<const double*>());
    case ValueType::string: break;
    default: return -1;
    }
    const auto* s = percent.get_ptr<const std::string*>();
    if (!is_decimal_text(*s)) return -1;
    // from_chars takes no "+" sign.
    const std::string_view text =
        !s->empty() && (*s)[0] == '+' ? std::string_view(*s).substr(1) : std::string_view(*s);
    const std::optional<double> d = decimal_value(text);
    return d ? clamp_to_i32(*d) : -1;
}

std::vector<LogDto> tool_log_lines(const std::vector<ToolLogDto>& lines) {
    std::vector<LogDto> out;
    out.reserve(lines.size());
    for (const ToolLogDto& line : lines)
        out.push_back(LogDto{tool_log_line_id(line.id), strip_html(line.text), "", "", line.time,
                             tool_log_line_percent(line.percent)});
    return out;
}

}  // namespace pm
