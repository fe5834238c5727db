// The SEO audit's rows and criteria blocks, built from the service's audit
// reply: one ordered list of titled blocks per tab of the audit page, and
// the readers of the reply's values that every part of the audit shares.
// Texts placed in rows and blocks pass through translate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace pm {

// One row of an audit list: a key figure, a criterion, a link, an image, a
// heading, a keyword bar or an external tool.
struct SeoRow {
    std::string badge;  // short verdict or type shown beside the row; empty for none
    std::string tone;   // "neutral", "success", "warning", "danger" or "primary"
    std::string label;  // the criterion's name, or the item's main text
    std::string note;   // the address the row opens (links, external tools), else empty
    std::string value;  // the measured value, or the item's second text
    std::int32_t level = 0;  // indentation of a heading-outline row
    float ratio = -1.0f;     // length of a bar row from 0 to 1; -1 without bar
    bool operator==(const SeoRow&) const = default;
};

// A titled block of a criteria tab.
struct SeoBlock {
    std::string body;      // the code text of a "code" block, else empty
    std::string kind;      // "kv", "bars", "code", "links", "list" or "hn"
    std::string subtitle;  // may be empty
    std::string title;
    std::vector<SeoRow> items;
    bool operator==(const SeoBlock&) const = default;
};

// --- Reading the reply: a missing key or a value of another type reads as
// the empty text, 0, false or an empty list.

// The member of an object; nullptr for a missing key or a non-object.
const nlohmann::json* seo_member(const nlohmann::json& object, std::string_view key);
std::string seo_text(const nlohmann::json& object, std::string_view key);
bool seo_flag(const nlohmann::json& object, std::string_view key);
// Any JSON number as a float; 0 otherwise.
double seo_number(const nlohmann::json& object, std::string_view key);
// The same cut toward zero (above the largest 64-bit integer: that integer;
// not a number: 0).
std::int64_t seo_whole(double value);
std::int64_t seo_whole(const nlohmann::json& object, std::string_view key);
// The text items of an array member, other items skipped.
std::vector<std::string> seo_texts(const nlohmann::json& object, std::string_view key);
// The reply's "analysis" object, or an empty object.
const nlohmann::json& seo_analysis(const nlohmann::json& reply);

// --- Row and block builders

SeoRow make_seo_row(std::string_view label, std::string_view value, std::string_view badge, std::string_view kind);
SeoRow make_seo_status_row(std::string_view label, std::string_view badge, std::string_view kind);
SeoBlock make_seo_block(std::string_view title, std::string_view subtitle, std::string_view kind,
                        std::vector<SeoRow> rows);

// x with exactly one decimal and a decimal comma: 3 gives "3,0", 12.5 "12,5".
std::string format_decimal_comma(double x);
// The text itself when it is not blank, else "Manquante" (feminine) or "Manquant".
std::string text_or_missing(std::string_view text, bool feminine);
// 200: ("Trouvé (200)", "success"); 404: ("Manquant (404)", "danger");
// any other code: ("Code N", "warning").
std::pair<std::string, std::string> http_status_badge(std::int64_t code);

// The blocks of a tab, in order: "text", "data", "social", "structure",
// "perf", "links", "tools", "images"; any other id ("score" too) gives none.
std::vector<SeoBlock> build_seo_blocks(std::string_view tab, const nlohmann::json& reply);

}  // namespace pm
