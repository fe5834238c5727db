// The two brands (Pivomark in French, Quillstone in every other language),
// the optional brand.json override, links to the brand's web site and the
// tracking-script snippet.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace pm {

inline constexpr std::string_view PIVOMARK_SITE = "https://www.pivomark.fr";
inline constexpr std::string_view QUILLSTONE_SITE = "https://www.quillstone.com";
inline constexpr std::string_view PIVOMARK_CONTACT_LINK = "mailto:contact@pivomark.fr";
inline constexpr std::string_view QUILLSTONE_CONTACT_LINK = "mailto:contact@quillstone.com";
// The web service's JSON API, the same for both brands.
inline constexpr std::string_view BUILTIN_API_BASE = "https://www.pivomark.fr/api/v1";

// One brand, as brand.json spells its keys: "site", "name", "short", "api".
struct BrandEntry {
    std::string site;
    std::string name;
    std::string short_name;
    std::string api;

    bool operator==(const BrandEntry&) const = default;
};

// The content of brand.json: the entry for French and the one for every
// other language, each optional (an absent entry is an empty one; null
// is refused).
struct BrandFile {
    BrandEntry fr;
    BrandEntry other;
};

// Reads one brand: an object with the keys "name", "short", "site" and
// "api" (each a JSON string, absent ones empty, other keys skipped), or an
// array of at most four strings in that order. Fails with a message on
// malformed JSON, null or a value of another type, or a key given twice
// ("duplicate field `name` at line 1 column 20").
std::variant<BrandEntry, std::string> read_brand_entry_json(std::string_view json);

// The index of a brand key in the order above ("name" 0 to "api" 3), 4 for
// any other key.
std::size_t match_brand_entry_field(std::string_view key);

// Reads brand.json: an object with the optional keys "fr" and "default", or
// an array of at most two entries (fr first). Nothing when it is not valid.
std::optional<BrandFile> read_brand_file(std::string_view json);

// The built-in brand of a language: Pivomark for "fr", Quillstone otherwise.
BrandEntry builtin_brand(std::string_view lang);

// The brand of a language: built-in values with the overrides of the first
// readable brand.json (next to the running program, then in the configuration
// folder) applied. A file is read once, and again once it changes; one
// that is not a regular file or holds more than MAX_SETTING_FILE_BYTES is
// not read (one WARN line) and counts as unreadable. Safe from any thread.
BrandEntry brand_for_lang(std::string_view lang);

// Sets `field` to `value` trimmed and without trailing "/", unless the
// trimmed value is empty.
void apply_brand_override(std::string& field, std::string_view value);

// The path of a known page ("home", "software", "privacy-policy") on the
// Quillstone site in `lang`; nothing for an unknown page.
std::optional<std::string> localized_page_path(std::string_view lang, std::string_view page);

// The link to open for the current language: links to the Pivomark site's
// known pages and its contact address lead to the Quillstone ones outside
// French; any other link is returned unchanged.
std::string localize_site_link(std::string_view link);

// The snippet that loads the visitor-statistics script on `site`.
std::string tracking_script_tag(std::string_view site);

// The older tracking code: an invisible one-pixel image of the French
// brand's site (in every language) that names the site.
std::string tracking_pixel_tag(std::string_view site);

}  // namespace pm
