#include "seo/seo_blocks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <tuple>

#include <nlohmann/json.hpp>

#include "text/format.h"
#include "text/translate.h"
#include "text/unicode.h"
#include "text/unicode_count.h"

namespace pm {

const nlohmann::json* seo_member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string seo_text(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = seo_member(object, key);
    const std::string* s = v ? v->get_ptr<const std::string*>() : nullptr;
    return s ? *s : std::string();
}

bool seo_flag(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = seo_member(object, key);
    return v && v->is_boolean() && v->get<bool>();
}

double seo_number(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = seo_member(object, key);
    return v && v->is_number() ? v->get<double>() : 0.0;
}

std::int64_t seo_whole(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::int64_t seo_whole(const nlohmann::json& object, std::string_view key) {
    return seo_whole(seo_number(object, key));
}

std::vector<std::string> seo_texts(const nlohmann::json& object, std::string_view key) {
    std::vector<std::string> texts;
    const nlohmann::json* v = seo_member(object, key);
    if (!v || !v->is_array()) return texts;
    for (const nlohmann::json& item : *v)
        if (const std::string* s = item.get_ptr<const std::string*>()) texts.push_back(*s);
    return texts;
}

const nlohmann::json& seo_analysis(const nlohmann::json& reply) {
    static const nlohmann::json* const empty = new nlohmann::json(nlohmann::json::object());
    const nlohmann::json* a = seo_member(reply, "analysis");
    return a && a->is_object() ? *a : *empty;
}

SeoRow make_seo_row(std::string_view label, std::string_view value, std::string_view badge, std::string_view kind) {
    return SeoRow{translate(badge), std::string(kind), translate(label), {}, translate(value), 0, -1.0f};
}

namespace {
// The texts of the audited page and of the service's measures (a heading,
// an anchor, an address, a header) are translated only where the whole text
// is a catalogue entry, never rewritten piece by piece.
SeoRow make_seo_content_row(std::string_view label, std::string_view value, std::string_view badge,
                            std::string_view kind) {
    return SeoRow{translate(badge), std::string(kind), translate_whole(label), {}, translate_whole(value), 0, -1.0f};
}
// A named criterion whose value is such a text.
SeoRow make_seo_value_row(std::string_view label, std::string_view value, std::string_view badge,
                          std::string_view kind) {
    SeoRow row = make_seo_row(label, "", badge, kind);
    row.value = translate_whole(value);
    return row;
}
}  // namespace

SeoRow make_seo_status_row(std::string_view label, std::string_view badge, std::string_view kind) {
    return make_seo_row(label, "", badge, kind);
}

SeoBlock make_seo_block(std::string_view title, std::string_view subtitle, std::string_view kind,
                        std::vector<SeoRow> rows) {
    return SeoBlock{{}, std::string(kind), translate(subtitle), translate(title), std::move(rows)};
}

namespace {

std::string decimal_comma(double x, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
    std::string text = buffer;
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// Sizes read in kilo-octets in every language.
std::string kilo_octets(double bytes) { return format_decimal_comma(bytes / 1024.0) + " Ko"; }

std::string count_text(const nlohmann::json& object, std::string_view key) {
    return format_thousands(seo_whole(object, key));
}

// A root value that counts only when it is a JSON integer.
std::int64_t integer_or_zero(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = seo_member(object, key);
    if (!v || !v->is_number_integer()) return 0;
    return v->is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                         v->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
                                   : v->get<std::int64_t>();
}

const nlohmann::json& array_or_empty(const nlohmann::json& object, std::string_view key) {
    static const nlohmann::json* const empty = new nlohmann::json(nlohmann::json::array());
    const nlohmann::json* v = seo_member(object, key);
    return v && v->is_array() ? *v : *empty;
}

std::string first_code_points(std::string_view text, size_t limit) {
    size_t i = 0;
    for (size_t n = 0; n < limit && i < text.size(); ++n) next_code_point(text, i);
    return std::string(text.substr(0, i));
}

// Neutral rows of named values, each value given by `shown` for its key.
template <class Shown>
std::vector<SeoRow> named_rows(std::initializer_list<std::pair<const char*, const char*>> rows, Shown shown) {
    std::vector<SeoRow> out;
    for (const auto& [label, key] : rows) out.push_back(make_seo_row(label, shown(key), "", "neutral"));
    return out;
}

std::vector<SeoRow> count_rows(const nlohmann::json& a, std::initializer_list<std::pair<const char*, const char*>> rows) {
    return named_rows(rows, [&](const char* key) { return count_text(a, key); });
}

std::vector<SeoRow> missing_or_text_rows(const nlohmann::json& a,
                                         std::initializer_list<std::pair<const char*, const char*>> rows) {
    std::vector<SeoRow> out;
    for (const auto& [label, key] : rows)
        out.push_back(make_seo_value_row(label, text_or_missing(seo_text(a, key), false), "", "neutral"));
    return out;
}

// --- Tab "text"

std::string ratio_text(double ratio) {
    std::string text = format_decimal_comma(ratio);
    while (text.size() >= 2 && text.ends_with(",0")) text.resize(text.size() - 2);
    return text + "%";
}

std::vector<SeoRow> make_bar_rows(const nlohmann::json* entries) {
    std::vector<SeoRow> rows;
    if (!entries || !entries->is_array()) return rows;
    double largest = 1.0;
    for (const nlohmann::json& e : *entries) largest = std::max(largest, seo_number(e, "value"));
    for (const nlohmann::json& e : *entries) {
        const double value = seo_number(e, "value");
        const std::string shown = value == std::trunc(value) ? std::to_string(seo_whole(value)) : format_decimal_comma(value);
        SeoRow row = make_seo_content_row(seo_text(e, "word"), shown, "", "primary");
        row.ratio = static_cast<float>(value / largest);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<SeoBlock> text_blocks(const nlohmann::json& a) {
    const double ratio = seo_number(a, "text_to_code_ratio");
    const bool ratio_ok = ratio >= 15.0;
    std::vector<SeoBlock> blocks;
    blocks.push_back(make_seo_block(
        "Statistiques du Contenu", "", "kv",
        {make_seo_row("Nombre de mots (Body)", count_text(a, "word_count"), "", "neutral"),
         make_seo_row("Ratio Texte/Code", ratio_text(ratio), ratio_ok ? "OK" : "Faible", ratio_ok ? "success" : "warning"),
         make_seo_row("Taille HTML totale", kilo_octets(seo_number(a, "raw_html_size")), "", "neutral"),
         make_seo_row("Taille Texte extrait", kilo_octets(seo_number(a, "text_content_size")), "", "neutral")}));
    blocks.push_back(make_seo_block("Pondération des Mots (Top 20)",
                                    "Titre ×10, H1 ×8, H2 ×5, gras ×3, occurrences ×0,5", "bars",
                                    make_bar_rows(seo_member(a, "weighted_keywords"))));
    const nlohmann::json* ngrams = seo_member(a, "ngrams");
    const nlohmann::json no_ngrams = nlohmann::json::object();
    const nlohmann::json& grams = ngrams ? *ngrams : no_ngrams;
    for (const auto& [title, key] : {std::pair{"Expressions — 1 mot", "one_word"},
                                     std::pair{"Expressions — 2 mots", "two_words"},
                                     std::pair{"Expressions — 3 mots", "three_words"}})
        blocks.push_back(make_seo_block(title, "Top 20 des occurrences", "bars", make_bar_rows(seo_member(grams, key))));
    return blocks;
}

// --- Tab "data"

std::vector<SeoBlock> data_blocks(const nlohmann::json& a) {
    std::vector<SeoBlock> blocks;
    int number = 0;
    for (const std::string& script : seo_texts(a, "json_ld")) {
        SeoBlock block = make_seo_block("Script #" + std::to_string(++number), "Données Structurées (JSON-LD)", "code", {});
        block.body = first_code_points(script, 6000);
        blocks.push_back(std::move(block));
    }
    if (blocks.empty())
        blocks.push_back(make_seo_block("Données Structurées (JSON-LD)", "Aucune donnée structurée (JSON-LD) détectée.",
                                        "kv", {}));
    return blocks;
}

// --- Tab "social"

std::vector<SeoBlock> social_blocks(const nlohmann::json& a) {
    return {make_seo_block("Open Graph (Facebook, LinkedIn...)", "", "kv",
                           missing_or_text_rows(a, {{"og:title", "og_title"},
                                                    {"og:description", "og_description"},
                                                    {"og:image", "og_image"},
                                                    {"og:type", "og_type"}})),
            make_seo_block("Twitter Cards", "", "kv",
                           missing_or_text_rows(a, {{"twitter:card", "twitter_card"},
                                                    {"twitter:title", "twitter_title"},
                                                    {"twitter:description", "twitter_description"}}))};
}

// --- Tab "structure"

std::string folded(std::string_view text) { return to_lower_full(trim_white_space(text)); }

// The live text against the declared one: the live text's length within
// [min, max], then whether both agree once trimmed and lower-cased.
std::pair<SeoRow, SeoRow> make_meta_compare_rows(const std::string& live, const std::string& declared,
                                                 const std::string& name, size_t min, size_t max) {
    const size_t n = code_point_count(live);
    SeoRow measured = make_seo_value_row(name + " — Live", live.empty() ? "Aucun" : live, "",
                                         n < min || n > max ? "warning" : "success");
    // The length reads "N chars" in every language.
    if (n > 0) measured.badge = std::to_string(n) + " chars";
    const bool in_sync = folded(live) == folded(declared);
    return {std::move(measured),
            make_seo_value_row(name + " — Déclaré", declared.empty() ? "Aucun" : declared,
                               in_sync ? "Synchro" : "Désynchronisé", in_sync ? "success" : "warning")};
}

// The level of a heading tag: what follows its leading "h" characters read
// as an integer (an optional sign allowed); 1 when that is not an integer.
std::int64_t heading_level(std::string_view tag) {
    std::string_view rest = tag.substr(std::min(tag.find_first_not_of('h'), tag.size()));
    const bool plus = rest.starts_with('+');
    if (plus) rest.remove_prefix(1);
    if (rest.empty() || (plus && rest.starts_with('-'))) return 1;
    std::int64_t level = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), level);
    if (error != std::errc() || end != rest.data() + rest.size()) return 1;
    return level;
}

std::vector<SeoBlock> structure_blocks(const nlohmann::json& reply, const nlohmann::json& a) {
    const nlohmann::json* site = seo_member(reply, "site");
    const nlohmann::json no_site = nlohmann::json::object();
    const nlohmann::json& declared = site ? *site : no_site;

    const auto [title_live, title_declared] =
        make_meta_compare_rows(seo_text(a, "title"), seo_text(declared, "title"), "Titre", 30, 65);
    const auto [description_live, description_declared] = make_meta_compare_rows(
        seo_text(a, "description"), seo_text(declared, "description"), "Description", 70, 160);
    std::vector<SeoRow> meta = {title_live, title_declared, description_live, description_declared};
    for (const auto& [label, key, feminine] : {std::tuple{"Langue déclarée", "lang", true},
                                               std::tuple{"Encodage (Charset)", "charset", false},
                                               std::tuple{"Balise \"Canonical\"", "canonical", true}}) {
        const std::string text = seo_text(a, key);
        meta.push_back(
            make_seo_value_row(label, text_or_missing(text, feminine), "", text.empty() ? "warning" : "neutral"));
    }

    std::vector<SeoRow> headings;
    const std::int64_t h1 = seo_whole(a, "h1_count");
    headings.push_back(h1 == 0   ? make_seo_status_row("Balises H1", "Manquant (0)", "danger")
                       : h1 == 1 ? make_seo_status_row("Balises H1", "Parfait (1)", "success")
                                 : make_seo_status_row("Balises H1", "Multiple (" + std::to_string(h1) + ")", "warning"));
    for (int level = 2; level <= 6; ++level) {
        const std::string tag = std::to_string(level);
        headings.push_back(make_seo_row("Balises H" + tag, count_text(a, "h" + tag + "_count"), "", "neutral"));
    }

    std::vector<SeoRow> outline;
    for (const nlohmann::json& entry : array_or_empty(a, "h_structure")) {
        if (outline.size() == 300) break;
        const std::string tag = seo_text(entry, "tag");
        const std::int64_t level = heading_level(tag);
        SeoRow row = make_seo_content_row(to_upper_full(tag), seo_text(entry, "text"), "",
                                          level == 1 ? "primary" : "neutral");
        // Indented one step per level below H1; a level under 1 stays at the
        // start of the row rather than left of it.
        row.level = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(level, 1, std::numeric_limits<std::int32_t>::max()) - 1);
        outline.push_back(std::move(row));
    }

    return {make_seo_block("Meta Tags (Live vs. Déclaré)",
                           "Comparaison entre la page en ligne et les informations déclarées dans le logiciel", "kv",
                           std::move(meta)),
            make_seo_block("Titres Hn", "", "kv", std::move(headings)),
            make_seo_block("Plan de la Page (Structure Hn)", "", "hn", std::move(outline))};
}

// --- Tab "perf"

SeoRow status_code_row(std::string_view label, std::int64_t code) {
    const auto [badge, kind] = http_status_badge(code);
    return make_seo_status_row(label, badge, kind);
}

std::vector<SeoBlock> perf_blocks(const nlohmann::json& reply, const nlohmann::json& a) {
    std::vector<SeoRow> network = {
        make_seo_row("Temps de chargement", decimal_comma(seo_number(a, "total_time"), 2) + " s", "", "neutral"),
        make_seo_row("Poids de la page (HTML)", kilo_octets(seo_number(a, "raw_html_size")), "", "neutral"),
        make_seo_value_row("Adresse IP", seo_text(reply, "ip_address"), "", "neutral"),
        make_seo_value_row("Reverse IP", seo_text(reply, "reverse_ip"), "", "neutral"),
        status_code_row("robots.txt", integer_or_zero(reply, "robots_status")),
        status_code_row("sitemap.xml", integer_or_zero(reply, "sitemap_status")),
        make_seo_value_row("Meta robots", text_or_missing(seo_text(a, "meta_robots"), true), "", "neutral"),
        make_seo_value_row("Viewport", text_or_missing(seo_text(a, "viewport"), false), "", "neutral"),
        make_seo_value_row("Favicon", text_or_missing(seo_text(a, "favicon"), false), "", "neutral"),
        make_seo_row("Iframes", count_text(a, "iframe_count"), "", "neutral"),
    };
    std::vector<SeoRow> headers;
    for (const nlohmann::json& h : array_or_empty(reply, "http_headers"))
        headers.push_back(make_seo_content_row(seo_text(h, "name"), seo_text(h, "value"), "", "neutral"));
    return {make_seo_block("Réseau & Fichiers", "", "kv", std::move(network)),
            make_seo_block("Ressources (Scripts & Styles)", "", "kv",
                           count_rows(a, {{"Scripts JS Externes", "js_external"},
                                          {"Scripts JS Internes", "js_internal"},
                                          {"Fichiers CSS Externes", "css_external"},
                                          {"Styles CSS Internes", "css_internal"}})),
            make_seo_block("En-têtes HTTP", "", "kv", std::move(headers))};
}

// --- Tab "links"

std::vector<SeoBlock> links_blocks(const nlohmann::json& a) {
    std::vector<SeoRow> list;
    for (const nlohmann::json& link : array_or_empty(a, "links_list")) {
        const std::string anchor = seo_text(link, "anchor");
        const bool external = seo_flag(link, "is_external");
        std::string badge = external ? "Externe" : "Interne";
        if (seo_flag(link, "is_nofollow")) badge += " · nofollow";
        list.push_back(make_seo_content_row(anchor.empty() ? "(sans texte)" : anchor, seo_text(link, "href"), badge,
                                            external ? "primary" : "neutral"));
    }
    return {make_seo_block("Analyse des Liens", "", "kv",
                           count_rows(a, {{"Total Liens (<a>)", "links_total"},
                                          {"Liens Internes", "links_internal"},
                                          {"Liens Externes", "links_external"},
                                          {"Liens \"nofollow\"", "links_nofollow"}})),
            make_seo_block("Liste des Liens", "Texte d'ancre, URL (href), type et attribut", "list", std::move(list))};
}

// --- Tab "tools"

std::vector<SeoBlock> tools_blocks(const nlohmann::json& reply) {
    const nlohmann::json* tools = seo_member(reply, "tools");
    std::vector<std::pair<std::string, std::vector<SeoRow>>> groups;
    if (!tools || !tools->is_array()) return {};
    for (const nlohmann::json& tool : *tools) {
        const std::string group = seo_text(tool, "group");
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == group; });
        if (it == groups.end()) {
            groups.emplace_back(group, std::vector<SeoRow>{});
            it = std::prev(groups.end());
        }
        SeoRow row = make_seo_content_row(seo_text(tool, "title"), "", "", "neutral");
        row.note = seo_text(tool, "url");
        it->second.push_back(std::move(row));
    }
    std::vector<SeoBlock> blocks;
    // The groups and titles are the service's names of the tools.
    for (auto& [group, rows] : groups) {
        SeoBlock block = make_seo_block("", "Ouvre l'outil externe dans votre navigateur", "links", std::move(rows));
        block.title = translate_whole(group);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

// --- Tab "images"

std::pair<std::string, std::string> alt_verdict(std::int64_t total, std::int64_t missing) {
    if (total == 0) return {"Aucune image", "neutral"};
    if (total < 0) return {"Excellent (0%)", "success"};
    const std::int64_t p = seo_whole(std::round(static_cast<double>(missing) / static_cast<double>(total) * 100.0));
    if (p <= 0) return {"Excellent (0%)", "success"};
    if (p < 20) return {"OK (" + std::to_string(p) + "%)", "warning"};
    return {"Problème (" + std::to_string(p) + "%)", "danger"};
}

std::vector<SeoBlock> images_blocks(const nlohmann::json& a) {
    const std::int64_t total = seo_whole(a, "img_total");
    const std::int64_t missing = seo_whole(a, "img_missing_alt");
    const auto [verdict, verdict_kind] = alt_verdict(total, missing);
    std::vector<SeoRow> list;
    for (const nlohmann::json& image : array_or_empty(a, "images_list")) {
        const std::string alt = seo_text(image, "alt");
        const bool has_alt = !trim_white_space(alt).empty();
        list.push_back(make_seo_content_row(has_alt ? alt : "(alt manquant)", seo_text(image, "src"),
                                            has_alt ? "" : "Sans alt", has_alt ? "neutral" : "warning"));
    }
    return {make_seo_block("Statistiques des Images", "", "kv",
                           {make_seo_row("Total Images (<img>)", format_thousands(total), "", "neutral"),
                            make_seo_row("Images sans attribut `alt`", format_thousands(missing), "",
                                         missing > 0 ? "warning" : "success"),
                            make_seo_row("Attributs `alt` dupliqués", count_text(a, "duplicate_alt_count"), "", "neutral"),
                            make_seo_status_row("Statut `alt`", verdict, verdict_kind)}),
            make_seo_block("Liste des Images", "Texte alternatif (alt) et chemin (src)", "list", std::move(list))};
}

}  // namespace

std::string format_decimal_comma(double x) { return decimal_comma(x, 1); }

std::string text_or_missing(std::string_view text, bool feminine) {
    if (!trim_white_space(text).empty()) return std::string(text);
    return feminine ? "Manquante" : "Manquant";
}

std::pair<std::string, std::string> http_status_badge(std::int64_t code) {
    if (code == 200) return {"Trouvé (200)", "success"};
    if (code == 404) return {"Manquant (404)", "danger"};
    return {"Code " + std::to_string(code), "warning"};
}

std::vector<SeoBlock> build_seo_blocks(std::string_view tab, const nlohmann::json& reply) {
    const nlohmann::json& a = seo_analysis(reply);
    if (tab == "text") return text_blocks(a);
    if (tab == "data") return data_blocks(a);
    if (tab == "social") return social_blocks(a);
    if (tab == "structure") return structure_blocks(reply, a);
    if (tab == "perf") return perf_blocks(reply, a);
    if (tab == "links") return links_blocks(a);
    if (tab == "tools") return tools_blocks(reply);
    if (tab == "images") return images_blocks(a);
    return {};
}

}  // namespace pm
