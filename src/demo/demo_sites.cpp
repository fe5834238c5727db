#include "demo/demo_sites.h"

#include <algorithm>

#include "demo/demo_dates.h"
#include "demo/demo_reply.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode.h"

namespace pm {
namespace {

std::size_t lang_column(std::string_view lang) {
    for (std::size_t col = 0; col < DEMO_DOMAIN_LANGS.size(); ++col)
        if (DEMO_DOMAIN_LANGS[col] == lang) return col;
    return 0;
}

bool contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<std::string_view> comma_items(std::string_view text) {
    std::vector<std::string_view> items;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        items.push_back(trim_white_space(text.substr(start, comma - start)));
        if (comma == std::string_view::npos) return items;
        start = comma + 1;
    }
}

// How long ago an update of `days` days ago was; a site updated today was
// updated by the job that has just ended.
std::string updated_ago_text(int64_t days) {
    if (days <= 0) return "à l'instant";
    if (days == 1) return "hier";
    if (days <= 30) return "il y a " + std::to_string(days) + " jours";
    return "il y a " + std::to_string(days / 30) + " mois";
}

std::string status_label(std::string_view status) {
    if (status == "auto_expiree") return "MAJ auto à renouveler";
    if (status == "auto") return "MAJ auto active";
    return "Mise à jour manuelle";
}

nlohmann::json added_site_object(const AddedDemoSite& site, Instant now) {
    int32_t keywords = 0;
    for (std::string_view item : comma_items(site.keywords)) keywords += item.empty() ? 0 : 1;
    return {
        {"id", site.id},
        {"url", site.url},
        {"title", site.title},
        {"description", site.description},
        {"updated_label", demo_date_label(now, 0, true)},
        {"created_label", demo_date_label(now, 0, false)},
        {"updated_ago", "à l'instant"},
        {"status", "manuel"},
        {"status_label", status_label("manuel")},
        {"maj_auto", false},
        {"maj_auto_active", false},
        {"screenshot_url", ""},
        {"domain", domain_of_url(site.url)},
        {"is_new", true},
        {"can_delete", true},
        {"keywords_count", keywords},
        {"engines", site.engines},
        {"nbr_maj", 0},
        {"keywords_csv", site.keywords},
    };
}

nlohmann::json builtin_site_object(const BuiltinDemoSite& row, const DemoState& state, Instant now,
                                   std::string_view lang) {
    const bool updated = contains(state.updated_site_ids, row.id);
    const bool story = row.id == 103 && state.lesgard_scenario.load(std::memory_order_relaxed);
    const int64_t age = updated ? 0 : story ? 2 : row.updated_days_ago;
    const std::string status = story ? "auto" : row.status;
    std::string csv;
    const std::vector<std::string_view> items = comma_items(row.keywords);
    for (std::size_t i = 0; i < items.size(); ++i) csv.append(i == 0 ? "" : ", ").append(items[i]);
    return {
        {"id", row.id},
        {"url", row.url},
        {"title", translate_for_language(row.title, lang)},
        {"description", translate_for_language(row.description, lang)},
        {"updated_label", demo_date_label(now, age, true)},
        {"created_label", demo_date_label(now, row.created_days_ago, false)},
        {"updated_ago", updated_ago_text(age)},
        {"status", status},
        {"status_label", status_label(status)},
        {"maj_auto", status != "manuel"},
        {"maj_auto_active", status == "auto"},
        {"screenshot_url", row.screenshot_url},
        {"domain", domain_of_url(row.url)},
        {"is_new", row.created_days_ago < 6},
        {"can_delete", status != "auto"},
        {"keywords_count", static_cast<int32_t>(items.size())},
        {"engines", row.engines},
        {"nbr_maj", row.nbr_maj + (updated ? 1 : 0)},
        {"keywords_csv", translate_for_language(csv, lang)},
    };
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string percent_decode(std::string_view value) {
    std::string bytes;
    bytes.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '+') {
            bytes.push_back(' ');
        } else if (value[i] == '%' && i + 2 < value.size() && hex_value(value[i + 1]) >= 0 && hex_value(value[i + 2]) >= 0) {
            bytes.push_back(static_cast<char>(hex_value(value[i + 1]) * 16 + hex_value(value[i + 2])));
            i += 2;
        } else {
            bytes.push_back(value[i]);
        }
    }
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) append_utf8(text, next_code_point(bytes, i));
    return text;
}

}  // namespace

const std::vector<BuiltinDemoSite>& builtin_demo_sites() {
    // Never destroyed: a worker may still answer a request while the program exits.
    static const auto& sites = *new std::vector<BuiltinDemoSite>{
        {demo_site_address(DemoTrade::bakery, "fr"), "Boulangerie Corvel — pain artisanal à Lyon",
         "Boulangerie artisanale à Lyon : pains au levain, viennoiseries pur beurre et pâtisseries maison, "
         "préparés chaque matin.",
         "demo://boulangerie", "auto",
         "boulangerie lyon, pain artisanal, pain au levain, viennoiseries, croissant pur beurre, pâtisserie lyon, "
         "boulangerie bio, baguette tradition, gâteau anniversaire lyon, boulangerie lyon 6, pain complet, "
         "brioche maison",
         {"google", "bing", "yahoo"}, 210, 1, 101, 31},
        {demo_site_address(DemoTrade::woodwork, "fr"), "Atelier Bois & Design — mobilier sur mesure",
         "Conception et fabrication de mobilier en bois massif sur mesure : tables, bibliothèques, agencements de "
         "cuisine.",
         "demo://atelier", "manuel",
         "mobilier sur mesure, ébéniste, table bois massif, bibliothèque sur mesure, agencement cuisine bois, "
         "menuisier, meuble chêne, atelier bois, dressing sur mesure, escalier bois",
         {"google", "bing"}, 95, 3, 102, 12},
        {demo_site_address(DemoTrade::law_firm, "fr"), "Cabinet Lesgard — avocats en droit des affaires",
         "Cabinet d'avocats à Paris : droit des affaires, droit du travail et droit de la famille. Premier "
         "rendez-vous rapide.",
         "demo://avocat", "auto_expiree",
         "avocat paris, avocat droit des affaires, avocat droit du travail, avocat divorce, cabinet avocat, "
         "conseil juridique entreprise, avocat prud'hommes, avocat famille paris, rupture conventionnelle avocat, "
         "avocat contrat commercial",
         {"google", "bing", "yahoo"}, 400, 46, 103, 48},
        {demo_site_address(DemoTrade::yoga, "fr"), "Studio Lumière — yoga & méditation à Bordeaux",
         "Cours de yoga vinyasa, hatha et méditation guidée à Bordeaux, tous niveaux. Premier cours offert.",
         "demo://yoga", "manuel",
         "yoga bordeaux, cours de yoga, méditation bordeaux, yoga vinyasa, hatha yoga, yoga débutant, studio yoga, "
         "yoga prénatal, cours méditation, yoga en ligne",
         {"google", "chatgpt"}, 3, 3, 104, 0},
        {demo_site_address(DemoTrade::garage, "fr"), "Garage Auto Rapide — entretien sans rendez-vous",
         "Révision, vidange, pneus et freins sans rendez-vous. Devis immédiat et prix transparents.",
         "demo://garage", "auto",
         "garage auto, entretien voiture, vidange pas cher, changement pneus, réparation freins, révision voiture, "
         "garage sans rendez-vous, contrôle technique, garage mécanique, diagnostic auto",
         {"google", "bing", "yahoo"}, 160, 6, 105, 22},
    };
    return sites;
}

std::string demo_site_domain(DemoTrade trade, std::string_view lang) {
    return std::string(DEMO_DOMAINS[static_cast<std::size_t>(trade)][lang_column(lang)]);
}

std::string demo_site_address(DemoTrade trade, std::string_view lang) {
    const bool www = trade != DemoTrade::woodwork && trade != DemoTrade::yoga;
    return (www ? "https://www." : "https://") + demo_site_domain(trade, lang);
}

nlohmann::json demo_site_list(const DemoState& state, Instant now, std::string_view lang) {
    nlohmann::json list = nlohmann::json::array();
    for (auto it = state.added_sites.rbegin(); it != state.added_sites.rend(); ++it)
        list.push_back(added_site_object(*it, now));

    const bool story = state.lesgard_scenario.load(std::memory_order_relaxed);
    std::vector<const BuiltinDemoSite*> rows;
    for (const BuiltinDemoSite& row : builtin_demo_sites())
        if (!contains(state.removed_site_ids, row.id)) rows.push_back(&row);
    auto recency = [&](const BuiltinDemoSite* row) -> int64_t {
        if (row->id == 103 && story) return -2;
        if (contains(state.updated_site_ids, row->id)) return -1;
        return row->updated_days_ago;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](auto* a, auto* b) { return recency(a) < recency(b); });
    for (const BuiltinDemoSite* row : rows) list.push_back(builtin_site_object(*row, state, now, lang));
    return list;
}

const nlohmann::json* find_demo_site(const nlohmann::json& sites, std::int32_t id) {
    for (const nlohmann::json& site : sites) {
        const nlohmann::json& value = member(site, "id");
        if (value.is_number_integer() && value.get<int64_t>() == id) return &site;
    }
    return nullptr;
}

std::string domain_of_url(std::string_view url) {
    strip_prefix_repeatedly(url, "https://");
    strip_prefix_repeatedly(url, "http://");
    url = url.substr(0, url.find('/'));
    strip_prefix_repeatedly(url, "www.");
    return std::string(url);
}

namespace {

// Calls `each` with the name and the value, both as written, of every entry
// of the query that holds a "=", in order, until it returns true.
template <class Each>
void for_each_query_entry(std::string_view query, Each each) {
    for (std::size_t start = 0; start <= query.size();) {
        std::size_t amp = query.find('&', start);
        if (amp == std::string_view::npos) amp = query.size();
        const std::string_view piece = query.substr(start, amp - start);
        if (const std::size_t eq = piece.find('='); eq != std::string_view::npos)
            if (each(piece.substr(0, eq), piece.substr(eq + 1))) return;
        start = amp + 1;
    }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> query_pairs(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for_each_query_entry(query, [&](std::string_view name, std::string_view value) {
        pairs.emplace_back(percent_decode(name), percent_decode(value));
        return false;
    });
    return pairs;
}

std::string query_param(std::string_view query, std::string_view key) {
    // The name is compared as written: only the value is decoded.
    std::string found;
    for_each_query_entry(query, [&](std::string_view name, std::string_view value) {
        if (name != key) return false;
        found = percent_decode(value);
        return true;
    });
    return found;
}

}  // namespace pm
