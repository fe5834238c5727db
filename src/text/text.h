// Small pure text helpers shared by screens and exports: e-mail checks,
// Base64, HTML to plain text, XML escaping, keyword lists, accent folding,
// slugs, initials and the discovery-mode sample domains.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pm {

// Replaces every occurrence of `from` (not empty) by `to`, left to right,
// without rescanning replaced text.
void replace_all(std::string& text, std::string_view from, std::string_view to);
// The same for each pair {from, to} in turn, in the order given.
void replace_all(std::string& text, std::initializer_list<std::pair<std::string_view, std::string_view>> pairs);

// The byte lower-cased when it is one of "A" to "Z", else unchanged.
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// A copy with the bytes "A" to "Z" lower-cased; every other byte, those of
// multi-byte characters included, unchanged.
std::string ascii_lowercase_copy(std::string_view text);
// True when the texts are equal but for the case of their ASCII letters
// ("Content-Type" and "content-type").
bool equals_no_case(std::string_view a, std::string_view b);

// An unsigned decimal number: digits only, one leading "+" allowed, within
// 64 bits; nothing otherwise (an empty text included).
std::optional<std::uint64_t> parse_unsigned(std::string_view text);

// A plausible e-mail address, as given (the caller trims): 1 to 190 bytes, no blank or
// control character, a non-empty part before the first "@" and a domain
// with a dot, no second "@", no leading dot, no "..", no final dot.
bool is_valid_email(std::string_view text);

// Decodes Base64 in the standard or URL-safe alphabet (both may be mixed);
// blanks, line breaks and "=" are skipped. Nothing when another character
// appears.
std::optional<std::string> base64_decode(std::string_view text);

// True when `text` starts with `lower_prefix`, ASCII letters of `text` in
// either case ("HTTPS://x" starts with "https://").
bool starts_with_no_case(std::string_view text, std::string_view lower_prefix);
// The same at the end ("x.PDF" ends with ".pdf").
bool ends_with_no_case(std::string_view text, std::string_view lower_suffix);
// The words of a text (split at Unicode white space) joined with single
// blanks.
std::string collapse_white_space(std::string_view text);

// Plain text of an HTML fragment: tags dropped, a few entities decoded,
// white space collapsed to single blanks.
std::string strip_html(std::string_view html);

// The entities of a crawled page address or a service's short text:
// "&amp;" undone in up to 4 passes (so an address escaped several times
// comes back), then "&quot;", "&apos;", "&#39;", "&lt;" and "&gt;", each
// over the whole text; no other entity.
std::string decode_page_entities(std::string_view text);

// The text with only characters XML 1.0 allows: control characters but
// tab, line feed and carriage return dropped, U+FFFE, U+FFFF and each byte
// that starts no well-formed UTF-8 sequence made U+FFFD.
std::string xml_chars(std::string_view text);

// xml_chars of the text, safe inside XML element content and double-quoted
// attributes.
std::string xml_escape(std::string_view text);

// The keywords of a list separated by line breaks, "," or ";", trimmed,
// empty ones dropped, joined with ", ".
std::string split_keywords(std::string_view text);

// The pieces of the text between any of the three separator characters,
// each trimmed of Unicode white space, empty ones dropped, in order.
std::vector<std::string> split_trimmed_on_chars(std::string_view text, char32_t a, char32_t b, char32_t c);

// The pieces of the text between occurrences of `separator`, each trimmed
// of Unicode white space, empty ones dropped, in order; an empty separator
// leaves the whole text as one piece.
std::vector<std::string> split_trimmed_on_text(std::string_view text, std::string_view separator);

// Lower-cased text with the common accented letters of the Latin-script
// languages (French, Spanish, Italian, Portuguese, German) made plain, for
// comparisons.
std::string fold_accents(std::string_view text);

// Text folded for the search palette: ASCII upper case and the French
// accented letters become plain small letters; nothing else changes.
std::string fold_search_text(std::string_view text);

// The slug of a site address: "HTTPS://Mon Café/Été" gives "mon-cafe-ete".
std::string site_slug(std::string_view site);

// The key of a site in the visitor statistics, from its address or name:
// lower case, the common French and Latin accents made plain, every other
// byte that is no ASCII letter or digit a "-", no doubled or edge "-". The
// scheme stays: "https://Café.fr" gives "https-cafe-fr".
std::string make_site_slug(std::string_view text);

// Avatar initials from the first and last name, else the e-mail address's
// first character, else "PM".
std::string user_initials(std::string_view first_name, std::string_view last_name, std::string_view email);
// The same from a full name: its first two words, split at Unicode white
// space, stand for the first and last name.
std::string name_initials(std::string_view full_name, std::string_view email);

// The discovery mode's five sample businesses (bakery, woodwork studio, law
// firm, yoga studio, car garage), one domain per language in the column
// order of DEMO_DOMAIN_LANGS. The sample data is written with the French ones.
inline constexpr std::array<std::string_view, 8> DEMO_DOMAIN_LANGS = {"fr", "en", "es", "de",
                                                                      "pt", "it", "ja", "he"};
inline constexpr std::array<std::array<std::string_view, 8>, 5> DEMO_DOMAINS = {{
    {"boulangerie-martin.fr", "martins-bakery.co.uk", "panaderia-martin.es", "baeckerei-martin.de",
     "padaria-martin.pt", "panetteria-martin.it", "martin-bakery.jp", "martin-bakery.co.il"},
    {"atelier-bois-durand.fr", "durand-woodworks.co.uk", "taller-madera-durand.es", "holzwerkstatt-durand.de",
     "oficina-madeira-durand.pt", "falegnameria-durand.it", "durand-mokko.jp", "durand-wood.co.il"},
    {"cabinet-lefevre-avocats.fr", "lefevre-law.co.uk", "lefevre-abogados.es", "kanzlei-lefevre.de",
     "lefevre-advogados.pt", "studio-legale-lefevre.it", "lefevre-law.jp", "lefevre-law.co.il"},
    {"studio-yoga-lumiere.fr", "lumiere-yoga.co.uk", "yoga-lumiere.es", "yoga-lumiere.de", "yoga-lumiere.pt",
     "yoga-lumiere.it", "lumiere-yoga.jp", "lumiere-yoga.co.il"},
    {"garage-moreau.fr", "moreau-motors.co.uk", "taller-moreau.es", "autowerkstatt-moreau.de",
     "oficina-moreau.pt", "officina-moreau.it", "moreau-auto.jp", "moreau-garage.co.il"},
}};

// Every foreign sample domain replaced by the French one of its business.
std::string demo_domain_to_french(std::string_view text);

// Every French sample domain replaced by the one of `lang` (exactly one of
// en, es, de, pt, it, ja, he; any other code leaves the text unchanged).
std::string demo_domain_for_lang(std::string_view lang, std::string_view text);

}  // namespace pm
