#include "analytics/analytics_data.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "text/translate.h"
#include "text/unicode.h"

namespace pm {

const std::vector<BlockInfo>& breakdown_blocks() {
    static const std::vector<BlockInfo> blocks = {
        {"origines", "Provenance", "Source", 7},
        {"ia", "Intelligences artificielles", "IA", 8},
        {"moteurs", "Moteurs de recherche", "Moteur", 8},
        {"reseaux", "Réseaux sociaux", "Réseau", 8},
        {"referents", "Sites référents", "Site", 8},
        {"campagnes", "Campagnes (utm)", "Campagne", 8},
        {"appareils", "Appareils", "Appareil", 3},
        {"navigateurs", "Navigateurs", "Navigateur", 5},
        {"systemes", "Systèmes", "Système", 6},
        {"pays", "Pays", "Pays", 8},
        {"villes", "Villes", "Ville", 8},
        {"pages", "Pages les plus vues", "Page", 10},
        {"entrees", "Pages d'arrivée", "Page", 8},
        {"sorties", "Pages de sortie", "Page", 8},
        {"conversions", "Conversions", "Type", 10},
        {"ecrans", "Écrans", "Écran", 6},
        {"langues", "Langues", "Langue", 6},
    };
    return blocks;
}

const BlockInfo* find_breakdown_block(std::string_view key) {
    const auto& blocks = breakdown_blocks();
    const auto it = std::find_if(blocks.begin(), blocks.end(), [&](const BlockInfo& b) { return b.key == key; });
    return it == blocks.end() ? nullptr : &*it;
}

const std::vector<LaItem>& stats_items(const LaStats& stats, std::string_view key) {
    static const std::pair<std::string_view, std::vector<LaItem> LaStats::*> kLists[] = {
        {"appareils", &LaStats::appareils},   {"origines", &LaStats::origines}, {"navigateurs", &LaStats::navigateurs},
        {"pays", &LaStats::pays},             {"pages", &LaStats::pages},       {"villes", &LaStats::villes},
        {"ia", &LaStats::ia},                 {"moteurs", &LaStats::moteurs},   {"reseaux", &LaStats::reseaux},
        {"referents", &LaStats::referents},   {"campagnes", &LaStats::campagnes}, {"systemes", &LaStats::systemes},
        {"ecrans", &LaStats::ecrans},         {"langues", &LaStats::langues},   {"entrees", &LaStats::entrees},
        {"sorties", &LaStats::sorties},       {"conversions", &LaStats::conversions},
    };
    for (const auto& [name, member] : kLists)
        if (name == key) return stats.*member;
    static const std::vector<LaItem> none;
    return none;
}

std::string country_name(std::string_view code) {
    // The countries the statistics name; any other code is shown as sent.
    static constexpr std::pair<std::string_view, std::string_view> kCountries[] = {
        {"FR", "France"},       {"BE", "Belgique"},       {"CH", "Suisse"},        {"CA", "Canada"},
        {"US", "États-Unis"},   {"ES", "Espagne"},        {"IT", "Italie"},        {"DE", "Allemagne"},
        {"GB", "Royaume-Uni"},  {"NL", "Pays-Bas"},       {"PT", "Portugal"},      {"LU", "Luxembourg"},
        {"MC", "Monaco"},       {"IE", "Irlande"},        {"MA", "Maroc"},         {"DZ", "Algérie"},
        {"TN", "Tunisie"},      {"SN", "Sénégal"},        {"CI", "Côte d'Ivoire"}, {"CM", "Cameroun"},
        {"BR", "Brésil"},       {"CN", "Chine"},          {"JP", "Japon"},         {"IN", "Inde"},
        {"RU", "Russie"},       {"TR", "Turquie"},        {"AU", "Australie"},     {"PL", "Pologne"},
        {"AT", "Autriche"},     {"SE", "Suède"},          {"NO", "Norvège"},       {"DK", "Danemark"},
        {"FI", "Finlande"},     {"GR", "Grèce"},          {"RO", "Roumanie"},      {"MX", "Mexique"},
        {"AR", "Argentine"},    {"ZA", "Afrique du Sud"}, {"KR", "Corée du Sud"},  {"NZ", "Nouvelle-Zélande"},
    };
    std::string upper(code);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const auto& [known, name] : kCountries)
        if (known == upper) return translate(name);
    return std::string(code);
}

std::string item_label(const LaItem& item) {
    return translate(trim_white_space(item.label).empty() ? item.cle : item.label);
}

namespace {

void strip_repeated_prefix(std::string_view& text, std::string_view prefix) {
    while (text.starts_with(prefix)) text.remove_prefix(prefix.size());
}

std::string_view normalise_site_address(std::string_view text) {
    strip_repeated_prefix(text, "https://");
    strip_repeated_prefix(text, "http://");
    strip_repeated_prefix(text, "www.");
    while (text.ends_with('/')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string page_label(std::string_view site_address, const LaItem& item) {
    const std::string_view text = trim_white_space(item.cle.empty() ? item.label : item.cle);
    const std::string_view site = normalise_site_address(site_address);
    const std::string_view page = normalise_site_address(text);
    if (!site.empty() && page.starts_with(site)) {
        const std::string_view rest = page.substr(site.size());
        return rest.empty() ? "/" : std::string(rest);
    }
    return std::string(text);
}

namespace {

// The devices of the plain reply, as the devices ring names them.
std::vector<BlockRow> device_rows(const std::map<std::string, std::int64_t>& devices) {
    static constexpr std::pair<std::string_view, std::string_view> kDevices[] = {
        {"1", "Ordinateur"}, {"2", "Mobile"}, {"3", "Tablette"}};
    std::vector<BlockRow> rows;
    for (const auto& [code, label] : kDevices) {
        const auto it = devices.find(std::string(code));
        if (it != devices.end() && it->second > 0) {
            std::string shown = translate(label);
            rows.push_back({shown, it->second, shown});
        }
    }
    return rows;
}

std::string shown_label(std::string_view key, std::string_view site_address, const LaItem& item) {
    if (key == "pays") return country_name(item.cle);
    if (key == "pages" || key == "entrees" || key == "sorties") return page_label(site_address, item);
    return item_label(item);
}

std::vector<LaXBloc> kept_cross_blocks(const LaCroisements& crossings) {
    const std::vector<LaXBloc> read = read_la_x_blocs(crossings);
    std::vector<LaXBloc> kept;
    for (std::string_view id : {"x_ia", "x_sources", "x_rebond", "x_villes"}) {
        const auto it = std::find_if(read.begin(), read.end(), [&](const LaXBloc& b) { return b.id == id; });
        if (it != read.end()) kept.push_back(*it);
    }
    return kept;
}

std::int64_t non_negative(std::int64_t n) { return n < 0 ? 0 : n; }

}  // namespace

void store_analytics_reply(AnalyticsData& data, const AnalyticsInfo& info) {
    data.sites = info.sites;
    data.series = info.series;
    data.rows = info.rows;
    data.last_stats.reset();
    std::vector<BlockRow>& countries = data.block_rows["pays"];
    countries.clear();
    for (const AnalyticsRankDto& rank : info.countries)
        countries.push_back({country_name(rank.code), rank.total, rank.code});
    std::vector<BlockRow>& pages = data.block_rows["pages"];
    pages.clear();
    for (const AnalyticsRankDto& rank : info.top_pages) pages.push_back({rank.url, rank.total, rank.url});
    data.block_rows["appareils"] = device_rows(info.devices);
    if (!info.la) {
        data.cross_blocks.clear();
        return;
    }
    const LaStats& stats = *info.la;
    for (std::string_view key : {"appareils", "origines", "navigateurs", "pays", "pages", "villes", "ia", "moteurs",
                                 "reseaux", "referents", "campagnes", "systemes", "ecrans", "langues", "entrees",
                                 "sorties", "conversions"}) {
        std::vector<BlockRow> rows;
        for (const LaItem& item : stats_items(stats, key))
            rows.push_back({shown_label(key, info.site_url, item), non_negative(item.total), item.cle});
        data.block_rows[std::string(key)] = std::move(rows);
    }
    data.last_stats = stats;
    data.cross_blocks = kept_cross_blocks(stats.croisements);
}

std::string fold_block_search(std::string_view text) {
    const std::string lower = to_lower_full(text);
    std::string out;
    out.reserve(lower.size());
    for (std::size_t i = 0; i < lower.size();) {
        const char32_t c = next_code_point(lower, i);
        char plain = 0;
        switch (c) {
            case U'à': case U'á': case U'â': case U'ã': case U'ä': case U'å': plain = 'a'; break;
            case U'ç': plain = 'c'; break;
            case U'è': case U'é': case U'ê': case U'ë': plain = 'e'; break;
            case U'ì': case U'í': case U'î': case U'ï': plain = 'i'; break;
            case U'ñ': plain = 'n'; break;
            case U'ò': case U'ó': case U'ô': case U'õ': case U'ö': plain = 'o'; break;
            case U'ù': case U'ú': case U'û': case U'ü': plain = 'u'; break;
            case U'ÿ': plain = 'y'; break;
            default: break;
        }
        if (plain)
            out.push_back(plain);
        else
            append_utf8(out, c);
    }
    return out;
}

namespace {

std::string folded_search_of(const AnalyticsData& data, const std::string& key) {
    const auto it = data.block_search.find(key);
    return it == data.block_search.end() ? std::string() : fold_block_search(trim_white_space(it->second));
}

}  // namespace

std::int64_t add_count(std::int64_t total, std::int64_t count) {
    std::int64_t sum = 0;
    if (count <= 0) return total;
    return __builtin_add_overflow(total, count, &sum) ? std::numeric_limits<std::int64_t>::max() : sum;
}

VisibleBlockRows visible_block_rows(const AnalyticsData& data, const std::string& key) {
    VisibleBlockRows visible;
    const auto it = data.block_rows.find(key);
    if (it == data.block_rows.end()) return visible;
    const std::string folded = folded_search_of(data, key);
    visible.searching = !folded.empty();
    for (const BlockRow& row : it->second) {
        visible.max_count = std::max(visible.max_count, row.count);
        visible.total = add_count(visible.total, row.count);
        if (folded.empty() || fold_block_search(row.label).find(folded) != std::string::npos)
            visible.rows.push_back(row);
    }
    return visible;
}

std::vector<LaXLigne> filter_cross_lines(const std::vector<LaXLigne>& lines, std::string_view search) {
    const std::string folded = fold_block_search(trim_white_space(search));
    std::vector<LaXLigne> kept;
    const auto contains = [&](std::string_view text) {
        return fold_block_search(text).find(folded) != std::string::npos;
    };
    for (const LaXLigne& line : lines)
        if (folded.empty() || contains(line.l) ||
            (!line.c.empty() && line.c.front().is_string() && contains(line.c.front().get_ref<const std::string&>())))
            kept.push_back(line);
    return kept;
}

const LaXBloc* find_cross_block(const AnalyticsData& data, std::string_view id) {
    const auto it = std::find_if(data.cross_blocks.begin(), data.cross_blocks.end(),
                                 [&](const LaXBloc& b) { return b.id == id; });
    return it == data.cross_blocks.end() ? nullptr : &*it;
}

}  // namespace pm
