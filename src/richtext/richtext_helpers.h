// Readers of pieces of the service's HTML: character references, one
// attribute of a tag, CSS colours and picture addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pm {

// The text with its character references replaced: a fixed set of names
// (case-sensitive, "&nbsp;" as an ordinary blank) and decimal or
// hexadecimal numbers that are Unicode scalar values. A reference is at
// most 9 bytes between "&" and ";"; anything else stays as written.
// `strict`, for the assistant's answers: only the names the assistant
// writes (no "&copy;", "&middot;", "&bull;", "&reg;", "&trade;"), and a
// numeric reference is "&#", an optional lower-case "x" and hexadecimal
// digits, then ";"; its number (hexadecimal after the "x", else decimal)
// gives its character when it is a scalar value, and the reference is
// removed otherwise; every numeric reference is read before the names,
// which are then replaced one name at a time, "&amp;" last.
enum class EntityReading { lenient, strict };
std::string decode_html_entities(std::string_view text, EntityReading reading = EntityReading::lenient);

// The value of attribute `name` (lower case) in what stands between "<"
// and ">" of one tag, decoded; nothing when the attribute is absent.
std::optional<std::string> html_attribute_value(std::string_view tag_inside, std::string_view name);

// A CSS colour as "#" and 3 or 6 lower-case hexadecimal digits: from
// "#rgb", "#rrggbb", "rgb(r, g, b)" or one of twelve colour names.
std::optional<std::string> css_color_to_hex(std::string_view value);

// The address to keep for a picture source: absolute http or https, no
// data or script source, no tracking address.
std::optional<std::string> accept_image_url(std::string_view src);

}  // namespace pm
