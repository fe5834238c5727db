#include "demo/demo_la_stats.h"

#include <algorithm>
#include <array>
#include <span>

#include "demo/demo_dates.h"
#include "demo/demo_la_series.h"
#include "demo/demo_reply.h"

namespace pm {
namespace {

struct Origin {
    std::uint64_t below;  // x mod 100 under this value
    std::string_view key, label;
};

constexpr std::array<Origin, 8> ORIGINS = {{
    {40, "google", "Google"},
    {58, "direct", "Accès direct"},
    {70, "ia", "Intelligences artificielles"},
    {78, "social", "Réseaux sociaux"},
    {85, "bing", "Bing"},
    {93, "site", "Sites référents"},
    {97, "campagne", "Campagnes (utm)"},
    {100, "moteur", "Autres moteurs"},
}};

// One band of a sampled attribute: values under `below` give `key`.
struct Band {
    std::uint64_t below;
    std::string_view key;
};

std::string_view band_of(std::span<const Band> bands, std::uint64_t value) {
    for (const Band& band : bands)
        if (value < band.below) return band.key;
    return bands.back().key;
}

constexpr std::array<Band, 3> OTHER_ENGINES = {{{2, "Qwant"}, {4, "DuckDuckGo"}, {5, "Ecosia"}}};
constexpr std::array<Band, 4> AI_ASSISTANTS = {{{6, "ChatGPT"}, {9, "Perplexity"}, {11, "Gemini"}, {12, "Copilot"}}};
constexpr std::array<Band, 3> NETWORKS = {{{5, "Facebook"}, {8, "LinkedIn"}, {10, "Instagram"}}};
constexpr std::array<Band, 3> REFERRERS = {
    {{4, "annuaire-pro-exemple.fr"}, {6, "guide-local-exemple.fr"}, {7, "forum-seo-exemple.fr"}}};
constexpr std::array<Band, 5> BROWSERS = {
    {{58, "Chrome"}, {80, "Safari"}, {90, "Edge"}, {98, "Firefox"}, {100, "Samsung Internet"}}};
constexpr std::array<Band, 3> DESKTOP_SYSTEMS = {{{70, "Windows"}, {95, "macOS"}, {100, "Linux"}}};
constexpr std::array<Band, 2> MOBILE_SYSTEMS = {{{60, "Android"}, {100, "iOS"}}};
constexpr std::array<Band, 3> DESKTOP_SCREENS = {{{6, "1920x1080"}, {9, "1536x864"}, {10, "2560x1440"}}};
constexpr std::array<Band, 3> MOBILE_SCREENS = {{{5, "390x844"}, {9, "412x915"}, {10, "820x1180"}}};
constexpr std::array<Band, 4> LANGUAGES = {{{85, "fr-FR"}, {91, "fr-BE"}, {96, "fr-CA"}, {100, "en-US"}}};
constexpr std::array<Band, 4> CONVERSIONS = {
    {{5, "Appel téléphone"}, {8, "Formulaire envoyé"}, {10, "E-mail"}, {12, "Itinéraire / plan"}}};

// The second-level count of an origin: its dimension and key; none for a
// direct visit.
std::pair<std::string_view, std::string_view> origin_detail(std::string_view origin, std::uint64_t y) {
    if (origin == "google") return {"moteurs", "Google"};
    if (origin == "bing") return {"moteurs", "Bing"};
    if (origin == "moteur") return {"moteurs", band_of(OTHER_ENGINES, y % 5)};
    if (origin == "ia") return {"ia", band_of(AI_ASSISTANTS, y % 12)};
    if (origin == "social") return {"reseaux", band_of(NETWORKS, y % 10)};
    if (origin == "site") return {"referents", band_of(REFERRERS, y % 7)};
    if (origin == "campagne") return {"campagnes", y % 4 == 3 ? "promo-automne" : "newsletter-octobre"};
    return {};
}

void count(DemoTally& tally, std::string_view dimension, std::string_view key) {
    auto it = tally.find(dimension);
    if (it == tally.end()) it = tally.emplace(std::string(dimension), DemoCounts{}).first;
    DemoCounts& counts = it->second;
    if (const auto found = counts.find(key); found != counts.end())
        ++found->second;
    else
        counts.emplace(std::string(key), 1);
}

// What a visit is counted under, by the keys of the click filters.
struct VisitTraits {
    std::string_view source, detail_dimension, detail, device, browser, system, screen, language;
    const DemoVisit* visit = nullptr;
};

bool kept_by(const VisitTraits& t, const DemoFilters& filters) {
    for (const auto& [key, value] : filters) {
        std::string_view have;
        if (key == "source") have = t.source;
        else if (key == "detail") have = t.detail_dimension == "campagnes" ? std::string_view() : t.detail;
        else if (key == "campagne") have = t.detail_dimension == "campagnes" ? t.detail : std::string_view();
        else if (key == "pays") have = t.visit->pays;
        else if (key == "ville") have = t.visit->ville;
        else if (key == "page") have = t.visit->url;
        else if (key == "appareil") have = t.device;
        else if (key == "navigateur") have = t.browser;
        else if (key == "systeme") have = t.system;
        else if (key == "ecran") have = t.screen;
        else if (key == "langue") have = t.language;
        else continue;  // a key the statistics do not know filters nothing
        if (have != value) return false;
    }
    return true;
}

const DemoCounts& counts_of(const DemoTally& tally, std::string_view dimension) {
    static const DemoCounts none;
    const auto it = tally.find(dimension);
    return it == tally.end() ? none : it->second;
}

}  // namespace

std::vector<std::pair<std::string_view, int64_t>> rank_counts(const DemoCounts& counts, std::size_t limit) {
    std::vector<std::pair<std::string_view, int64_t>> ranked(counts.begin(), counts.end());
    // The map gives byte order; a stable sort by count keeps it among equals.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (ranked.size() > limit) ranked.resize(limit);
    return ranked;
}

nlohmann::json demo_top_items(const DemoCounts& counts, std::size_t limit) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& [key, total] : rank_counts(counts, limit))
        rows.push_back({{"cle", key}, {"label", key}, {"total", total}});
    return rows;
}

nlohmann::json demo_page_items(DemoTally& tally, std::string_view site, std::string_view dimension,
                               std::size_t limit) {
    DemoCounts pages;
    if (const auto it = tally.find(dimension); it != tally.end()) {
        pages = std::move(it->second);
        tally.erase(it);
    }
    const std::string_view prefix = without_trailing_slashes(site);
    nlohmann::json rows = demo_top_items(pages, limit);
    for (nlohmann::json& row : rows) {
        const std::string& key = row["cle"].get_ref<const std::string&>();
        if (!key.starts_with(prefix)) continue;
        const std::string path = key.substr(prefix.size());
        row["label"] = path.empty() ? "/" : path;
    }
    return rows;
}

nlohmann::json demo_la_stats(const std::vector<DemoVisit>& visits, std::string_view site, int64_t days, Instant now,
                             const DemoFilters& filters, std::string_view lang) {
    now = std::max<Instant>(now, 0);
    const Instant cutoff = now - days * DAY_SECONDS;
    DemoWindow window{now, days, {}, 0, 0, {}, {}, std::string(lang)};
    for (const auto& [key, value] : filters) {
        if (key == "source") window.source = value;
        if (key == "detail") window.detail = value;
    }
    DemoTally tally;
    std::uint64_t position = 0;
    for (const DemoVisit& visit : visits) {
        if (visit.ts <= cutoff) continue;
        // Numbered among all the visits of the period and known by its age,
        // so that neither a filter nor the seconds between two requests
        // change what a visit is: only which visits count.
        const std::uint64_t i = position++;
        const std::uint64_t age = static_cast<std::uint64_t>(now - visit.ts);
        const std::uint64_t x = (age * 0x9E3779B1ULL + i * 0x9E37ULL) ^ 0x9E3779B9ULL;

        const auto origin = std::find_if(ORIGINS.begin(), ORIGINS.end(), [&](const Origin& o) { return x % 100 < o.below; });
        const auto [detail_dimension, detail] = origin_detail(origin->key, x >> 8);
        const bool desktop = visit.device == 1;  // any other device reads the mobile tables
        const VisitTraits traits{
            origin->key,
            detail_dimension,
            detail,
            visit.device == 3 ? "3" : visit.device == 2 ? "2" : "1",
            band_of(BROWSERS, (x >> 12) % 100),
            band_of(desktop ? std::span<const Band>(DESKTOP_SYSTEMS) : MOBILE_SYSTEMS, (x >> 16) % 100),
            band_of(desktop ? std::span<const Band>(DESKTOP_SCREENS) : MOBILE_SCREENS, (x >> 18) % 10),
            band_of(LANGUAGES, (x >> 20) % 100),
            &visit,
        };
        if (!kept_by(traits, filters)) continue;
        window.times.push_back(visit.ts);

        count(tally, "origines", traits.source);
        if (!detail_dimension.empty()) count(tally, detail_dimension, detail);
        count(tally, "appareils", traits.device);
        count(tally, "navigateurs", traits.browser);
        count(tally, "systemes", traits.system);
        count(tally, "ecrans", traits.screen);
        count(tally, "langues", traits.language);
        if (visit.pays != "-") count(tally, "pays", visit.pays);
        if (visit.ville != "-") count(tally, "villes", visit.ville);
        count(tally, "pages", visit.url);
        if (i % 3 == 0) count(tally, "entrees", visit.url);
        if (i % 3 == 2) count(tally, "sorties", visit.url);
        if ((x >> 28 & 0xF) == 0) {
            count(tally, "conversions", band_of(CONVERSIONS, (x >> 32) % 12));
            ++window.conversions;
        }
        window.duration_sum += static_cast<int64_t>((x >> 24) % 150 + 15);
    }

    nlohmann::json origins = demo_top_items(counts_of(tally, "origines"), 10);
    for (nlohmann::json& row : origins) {
        const auto origin = std::find_if(ORIGINS.begin(), ORIGINS.end(), [&](const Origin& o) { return row["cle"] == o.key; });
        if (origin != ORIGINS.end()) row["label"] = origin->label;
    }
    nlohmann::json devices = demo_top_items(counts_of(tally, "appareils"), 3);
    for (nlohmann::json& row : devices)
        row["label"] = row["cle"] == "2" ? "Mobile" : row["cle"] == "3" ? "Tablette" : "Ordinateur";

    nlohmann::json stats = {
        {"colonnes", true},
        {"evenements", true},
        {"jours", days},
        {"mode", "nouveau"},
        {"origines", std::move(origins)},
        {"appareils", std::move(devices)},
        {"liens_sortants", nlohmann::json::array()},
    };
    stats["pages"] = demo_page_items(tally, site, "pages", 10);
    stats["entrees"] = demo_page_items(tally, site, "entrees", 8);
    stats["sorties"] = demo_page_items(tally, site, "sorties", 8);
    for (const auto& [field, limit] : std::initializer_list<std::pair<std::string_view, std::size_t>>{
             {"pays", 10}, {"villes", 10}, {"ia", 8}, {"moteurs", 8}, {"reseaux", 8}, {"referents", 8},
             {"campagnes", 8}, {"navigateurs", 6}, {"systemes", 6}, {"ecrans", 6}, {"langues", 6}, {"conversions", 10}})
        stats[std::string(field)] = demo_top_items(counts_of(tally, field), limit);
    add_period_figures(stats, window);
    return stats;
}

}  // namespace pm
