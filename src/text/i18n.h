// The program's current UI language and the small language helpers shared
// by every module: normalising tags, locale region, eight-language records
// and digit grouping.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace pm {

// The supported language codes in the program's canonical order.
inline constexpr std::array<std::string_view, 8> SUPPORTED_LANGS = {"fr", "en", "es", "de",
                                                                    "it", "pt", "ja", "he"};

// One of the supported codes for any tag: "en_US.UTF-8" → "en", "zh" → "fr".
std::string normalize_lang(std::string_view tag);

// The current language; "fr" while none is set. Safe from any thread.
std::string current_lang();
// A number that changes whenever the current language does: a reader that
// keeps the language may read it again only when this moved.
std::uint64_t lang_generation();

// Normalises the code, stores it, tells the UI which catalogue to show and
// returns the stored code. Called on the UI thread.
std::string set_current_lang(std::string_view code);

// The UI installs this once: it is told the catalogue language ("" for
// French, the code otherwise) whenever the current language changes.
void set_catalogue_switch(std::function<void(const std::string&)> fn);

// The region of the system locale ("FR" for fr_FR.UTF-8), or "".
std::string system_locale();

// A record of eight texts in the canonical order fr, en, es, de, it, pt, ja, he.
using LocalizedTexts = std::array<std::string, 8>;

// The text for `lang`; the French text for another code or an empty text.
const std::string& pick_localized_text(const LocalizedTexts& record, std::string_view lang);

// (group separator, decimal separator) of a language.
std::pair<std::string_view, std::string_view> number_separators(std::string_view lang);

// The value's digits grouped by three with the language's group separator.
std::string format_grouped_integer(int64_t value, std::string_view lang);

}  // namespace pm
