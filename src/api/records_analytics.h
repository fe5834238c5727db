// The visitor-statistics replies read by the API requests: the status of
// every site (GET /analytics/status), one page of a site's statistics with
// the statistics of the chosen period (GET /analytics) and the e-mail alert
// settings (GET and PUT /analytics/alertes).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/records_schema.h"
#include "api/records_visit_point.h"

namespace pm {

// An object read as a map from its keys to values of one kind (the
// statistics' device counts and named options). A key given twice in the
// text keeps its later value.
template <class X>
struct Kind<std::map<std::string, X>> {
    static bool text(JsonReader& r, std::map<std::string, X>& out) {
        if (r.peek() != '{') return r.fail_invalid_type("a map");
        if (!r.enter()) return false;
        r.bump();
        out.clear();
        std::string_view key;
        for (bool first = true;;) {
            const JsonReader::Next n = r.next_member(first, key);
            if (n == JsonReader::Next::failed) return false;
            if (n == JsonReader::Next::end) break;
            std::string name(key);
            if (!r.expect_colon() || !Kind<X>::text(r, out[std::move(name)])) return false;
        }
        r.leave();
        return true;
    }
    static bool value(ValueReader& v, const nlohmann::json& j, std::map<std::string, X>& out) {
        if (!j.is_object()) return v.fail_invalid_type(j, "a map");
        out.clear();
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!Kind<X>::value(v, it.value(), out[it.key()])) return false;
        return true;
    }
};

// The visitor-tracking state of one site of the account.
struct AnalyticsStatusSite {
    std::string url;
    std::string title;
    std::string slug;    // the site's key in the statistics requests
    std::string script;  // the tracking-script text
    std::int64_t total = 0;
    std::int64_t visits_7d = 0;
    std::string last_visit_label;  // "12/03/2025 à 14:05"
    std::string state;             // "ok", "stale" or "missing"
    bool operator==(const AnalyticsStatusSite&) const = default;
};

struct AnalyticsStatus {
    std::vector<AnalyticsStatusSite> sites;
    bool operator==(const AnalyticsStatus&) const = default;
};

// A site of the account that has statistics.
struct AnalyticsSiteDto {
    std::string slug;
    std::string title;
    std::string url;
    bool operator==(const AnalyticsSiteDto&) const = default;
};

// One visit of the journal.
struct AnalyticsRowDto {
    std::int64_t row = 0;
    std::string date;  // "12/03/2025 14:05:33" or "12/03/2025 14:05"
    std::string ip;
    std::string ville;
    std::string cp;
    std::string region;
    std::string pays;
    std::string device;
    std::string url;
    bool operator==(const AnalyticsRowDto&) const = default;
};

// One ranked count of the statistics reply: a country (code) or a page (url).
struct AnalyticsRankDto {
    std::string code;
    std::string url;
    std::int64_t total = 0;
    bool operator==(const AnalyticsRankDto&) const = default;
};

// One ranked row of a breakdown of the period's statistics.
struct LaItem {
    std::string cle;
    std::string label;
    std::int64_t total = 0;
    bool operator==(const LaItem&) const = default;
};

// One day of the period's series.
struct LaPoint {
    std::string date;
    std::string label;
    std::string court;  // the short label
    std::int64_t vues = 0;
    std::int64_t visiteurs = 0;
    bool operator==(const LaPoint&) const = default;
};

// The summary figures of a period.
struct LaResume {
    double vues = 0;
    double visiteurs = 0;
    double vues_24h = 0;
    double en_direct = 0;
    double duree_moyenne = 0;  // seconds
    double pages_par_visite = 0;
    double conversions = 0;
    double taux_conversion = 0;  // percent
    bool operator==(const LaResume&) const = default;
};

// The page-speed measures of a period.
struct LaVitesse {
    double mesures = 0;
    double lcp = 0;
    double inp = 0;
    double cls = 0;
    double ttfb = 0;
    double lcp_bon = 0;
    bool operator==(const LaVitesse&) const = default;
};

// The period the current one is compared with.
struct LaPrecedent {
    std::int32_t jours = 0;
    std::string du;
    std::string au;
    LaResume resume;
    LaVitesse vitesse;
    std::vector<LaPoint> serie;
    bool operator==(const LaPrecedent&) const = default;
};

// The cross-analysis: its blocks are kept as received and read with
// read_la_x_blocs when the cross tables are built.
struct LaCroisements {
    Reserved<bool> array_position_1;  // the array form's first two elements
    Reserved<bool> array_position_2;
    nlohmann::json blocs;
    bool operator==(const LaCroisements&) const = default;
};

// One row of a cross-analysis block.
struct LaXLigne {
    std::string l;  // label
    std::string v;  // the figure as shown
    float r = 0;    // bar length, 0 to 1
    std::vector<nlohmann::json> c;  // the cells, one per column
    bool operator==(const LaXLigne&) const = default;
};

// One cross-analysis block: a small table with its title and sentences.
struct LaXBloc {
    std::string id;
    std::string titre;
    std::string aide;
    Reserved<bool> verrou;  // the lock flag: checked by kind, not kept
    std::vector<std::string> colonnes;
    std::vector<LaXLigne> lignes;
    std::vector<std::string> phrases;
    bool operator==(const LaXBloc&) const = default;
};

// One place of the live map, in the 360 x 143 space of the map drawing.
struct LaCartePoint {
    std::string ville;
    std::string pays;
    float x = 0;
    float y = 0;
    std::int32_t visiteurs = 0;
    std::int32_t actifs = 0;
    std::int32_t ia = 0;
    bool operator==(const LaCartePoint&) const = default;
};

// The visitors of the last minutes.
struct LaCarte {
    bool ok = false;
    bool ia = false;  // some visitors came from an AI assistant
    std::int32_t minutes = 0;
    std::int32_t visiteurs = 0;
    std::int32_t actifs = 0;
    std::int32_t sans_position = 0;
    std::vector<LaCartePoint> points;
    std::string maj;
    bool operator==(const LaCarte&) const = default;
};

// An active filter as the service reports it back with the statistics.
struct LaPuce {
    std::string cle;
    std::string valeur;
    std::string label;
    std::string texte;
    bool operator==(const LaPuce&) const = default;
};

// A sequence of pages followed by visits, with its share in percent.
struct LaPcSuite {
    std::vector<std::string> etapes;
    std::int32_t visites = 0;
    double part = 0;
    bool operator==(const LaPcSuite&) const = default;
};

// The path to the contact goal: "clics" or "pages" name what counts as
// reaching it; any other mode means no visit has reached it yet.
struct LaPcObjectif {
    std::string mode;
    std::int32_t visites = 0;
    double taux = 0;
    std::vector<LaPcSuite> suites;
    bool operator==(const LaPcObjectif&) const = default;
};

// One recent visit, without personal data.
struct LaPcRecent {
    std::string quand;
    std::int64_t duree = 0;  // seconds
    std::string source;
    bool ia = false;
    std::string appareil;
    std::string ville;
    std::vector<std::string> etapes;
    std::int32_t plus = 0;  // pages viewed beyond those listed
    bool contact = false;
    bool operator==(const LaPcRecent&) const = default;
};

// The visitor paths of the period.
struct LaParcours {
    bool ok = false;
    bool ia = false;
    std::int32_t jours = 0;
    bool limite = false;  // computed over the last 30 days at most
    std::int32_t visites = 0;
    std::int32_t une_page = 0;
    std::vector<LaPcSuite> suites;
    LaPcObjectif objectif;
    std::vector<LaPcRecent> recents;
    std::string note;
    bool operator==(const LaParcours&) const = default;
};

// The statistics of one site over one period.
struct LaStats {
    bool colonnes = false;
    bool evenements = false;
    std::int32_t jours = 0;
    std::string mode;
    std::vector<LaPoint> serie;
    std::vector<LaItem> appareils, pays, villes, pages, origines, ia, moteurs, reseaux, referents, campagnes,
        navigateurs, systemes, ecrans, langues, entrees, sorties, conversions, liens_sortants;
    LaVitesse vitesse;
    LaResume resume;
    std::optional<LaPrecedent> precedent;
    LaCroisements croisements;
    std::optional<LaCarte> carte;
    std::optional<LaParcours> parcours;
    std::vector<LaPuce> filtres;
    bool operator==(const LaStats&) const = default;
};

// One page of a site's statistics.
struct AnalyticsInfo {
    std::vector<AnalyticsSiteDto> sites;
    std::string site;  // the slug of the site described, chosen by the service when none was asked
    std::string site_url;
    // Checked by kind and not kept: the lock flag (key "locked") and the
    // array form's fifth element.
    Reserved<bool> locked;
    Reserved<bool> array_position_5;
    std::string script;
    std::int64_t total = 0;
    std::int32_t page = 0;
    std::int32_t pages = 0;
    std::int32_t limit = 0;
    std::int64_t total_24h = 0;
    std::map<std::string, std::int64_t> devices;  // "1" desktop, "2" mobile, "3" tablet
    std::vector<AnalyticsRankDto> countries;
    std::vector<AnalyticsRankDto> top_pages;
    std::vector<VisitPoint> series;
    std::vector<AnalyticsRowDto> rows;
    std::optional<LaStats> la;
    std::string la_resume;
    std::string script_ancien;
    Reserved<std::map<std::string, bool>> la_options;  // named on/off options: checked by kind, not kept
    bool operator==(const AnalyticsInfo&) const = default;
};

// One e-mail alert of the statistics.
struct LaAlerte {
    std::string cle;  // sent back as the key of the change
    std::string libelle;
    std::string aide;
    Reserved<bool> array_position_4;  // the array form's fourth element
    bool actif = false;
    Reserved<std::string> after_actif;  // the array form's sixth element
    bool operator==(const LaAlerte&) const = default;
};

struct LaAlertesResp {
    std::vector<LaAlerte> alertes;
    bool operator==(const LaAlertesResp&) const = default;
};

template <>
struct RecordDecl<AnalyticsStatusSite> {
    static constexpr std::string_view name = "AnalyticsStatusSite";
    static constexpr std::tuple fields{
        Field{"url", &AnalyticsStatusSite::url},
        Field{"title", &AnalyticsStatusSite::title},
        Field{"slug", &AnalyticsStatusSite::slug},
        Field{"script", &AnalyticsStatusSite::script},
        Field{"total", &AnalyticsStatusSite::total},
        Field{"visits_7d", &AnalyticsStatusSite::visits_7d},
        Field{"last_visit_label", &AnalyticsStatusSite::last_visit_label},
        Field{"state", &AnalyticsStatusSite::state},
    };
};

template <>
struct RecordDecl<AnalyticsStatus> {
    static constexpr std::string_view name = "AnalyticsStatus";
    // The service answers with an object; an array is no such reply.
    static constexpr bool objects_only = true;
    static constexpr std::tuple fields{
        Field{"sites", &AnalyticsStatus::sites},
    };
};

template <>
struct RecordDecl<AnalyticsSiteDto> {
    static constexpr std::string_view name = "AnalyticsSiteDto";
    static constexpr std::tuple fields{
        Field{"slug", &AnalyticsSiteDto::slug},
        Field{"url", &AnalyticsSiteDto::url},
        Field{"title", &AnalyticsSiteDto::title},
    };
};

template <>
struct RecordDecl<AnalyticsRowDto> {
    static constexpr std::string_view name = "AnalyticsRowDto";
    static constexpr std::tuple fields{
        Field{"row", &AnalyticsRowDto::row},
        Field{"date", &AnalyticsRowDto::date},
        Field{"ip", &AnalyticsRowDto::ip},
        Field{"ville", &AnalyticsRowDto::ville},
        Field{"cp", &AnalyticsRowDto::cp},
        Field{"region", &AnalyticsRowDto::region},
        Field{"pays", &AnalyticsRowDto::pays},
        Field{"device", &AnalyticsRowDto::device},
        Field{"url", &AnalyticsRowDto::url},
    };
};

template <>
struct RecordDecl<AnalyticsRankDto> {
    static constexpr std::string_view name = "AnalyticsRankDto";
    static constexpr std::tuple fields{
        Field{"code", &AnalyticsRankDto::code},
        Field{"url", &AnalyticsRankDto::url},
        Field{"total", &AnalyticsRankDto::total},
    };
};

template <>
struct RecordDecl<LaItem> {
    static constexpr std::string_view name = "LaItem";
    static constexpr std::tuple fields{
        Field{"cle", &LaItem::cle},
        Field{"label", &LaItem::label},
        Field{"total", &LaItem::total},
    };
};

template <>
struct RecordDecl<LaPoint> {
    static constexpr std::string_view name = "LaPoint";
    static constexpr std::tuple fields{
        Field{"date", &LaPoint::date},
        Field{"label", &LaPoint::label},
        Field{"court", &LaPoint::court},
        Field{"vues", &LaPoint::vues},
        Field{"visiteurs", &LaPoint::visiteurs},
    };
};

template <>
struct RecordDecl<LaResume> {
    static constexpr std::string_view name = "LaResume";
    static constexpr std::tuple fields{
        Field{"vues", &LaResume::vues},
        Field{"visiteurs", &LaResume::visiteurs},
        Field{"vues_24h", &LaResume::vues_24h},
        Field{"en_direct", &LaResume::en_direct},
        Field{"duree_moyenne", &LaResume::duree_moyenne},
        Field{"pages_par_visite", &LaResume::pages_par_visite},
        Field{"conversions", &LaResume::conversions},
        Field{"taux_conversion", &LaResume::taux_conversion},
    };
};

template <>
struct RecordDecl<LaVitesse> {
    static constexpr std::string_view name = "LaVitesse";
    static constexpr std::tuple fields{
        Field{"mesures", &LaVitesse::mesures},
        Field{"lcp", &LaVitesse::lcp},
        Field{"inp", &LaVitesse::inp},
        Field{"cls", &LaVitesse::cls},
        Field{"ttfb", &LaVitesse::ttfb},
        Field{"lcp_bon", &LaVitesse::lcp_bon},
    };
};

template <>
struct RecordDecl<LaPrecedent> {
    static constexpr std::string_view name = "LaPrecedent";
    static constexpr std::tuple fields{
        Field{"jours", &LaPrecedent::jours},
        Field{"du", &LaPrecedent::du},
        Field{"au", &LaPrecedent::au},
        Field{"resume", &LaPrecedent::resume},
        Field{"vitesse", &LaPrecedent::vitesse},
        Field{"serie", &LaPrecedent::serie},
    };
};

template <>
struct RecordDecl<LaCroisements> {
    static constexpr std::string_view name = "LaCroisements";
    static constexpr std::tuple fields{
        Field{"", &LaCroisements::array_position_1},
        Field{"", &LaCroisements::array_position_2},
        Field{"blocs", &LaCroisements::blocs},
    };
};

template <>
struct RecordDecl<LaXLigne> {
    static constexpr std::string_view name = "LaXLigne";
    static constexpr std::tuple fields{
        Field{"l", &LaXLigne::l},
        Field{"v", &LaXLigne::v},
        Field{"r", &LaXLigne::r},
        Field{"c", &LaXLigne::c},
    };
};

template <>
struct RecordDecl<LaXBloc> {
    static constexpr std::string_view name = "LaXBloc";
    static constexpr std::tuple fields{
        Field{"id", &LaXBloc::id},
        Field{"titre", &LaXBloc::titre},
        Field{"aide", &LaXBloc::aide},
        Field{"verrou", &LaXBloc::verrou},
        Field{"colonnes", &LaXBloc::colonnes},
        Field{"lignes", &LaXBloc::lignes},
        Field{"phrases", &LaXBloc::phrases},
    };
};

template <>
struct RecordDecl<LaCartePoint> {
    static constexpr std::string_view name = "LaCartePoint";
    static constexpr std::tuple fields{
        Field{"ville", &LaCartePoint::ville},   Field{"pays", &LaCartePoint::pays},
        Field{"x", &LaCartePoint::x},           Field{"y", &LaCartePoint::y},
        Field{"visiteurs", &LaCartePoint::visiteurs}, Field{"actifs", &LaCartePoint::actifs},
        Field{"ia", &LaCartePoint::ia},
    };
};

template <>
struct RecordDecl<LaCarte> {
    static constexpr std::string_view name = "LaCarte";
    static constexpr std::tuple fields{
        Field{"ok", &LaCarte::ok},
        Field{"ia", &LaCarte::ia},
        Field{"minutes", &LaCarte::minutes},
        Field{"visiteurs", &LaCarte::visiteurs},
        Field{"actifs", &LaCarte::actifs},
        Field{"sans_position", &LaCarte::sans_position},
        Field{"points", &LaCarte::points},
        Field{"maj", &LaCarte::maj},
    };
};

template <>
struct RecordDecl<LaPuce> {
    static constexpr std::string_view name = "LaPuce";
    static constexpr std::tuple fields{
        Field{"cle", &LaPuce::cle},
        Field{"valeur", &LaPuce::valeur},
        Field{"label", &LaPuce::label},
        Field{"texte", &LaPuce::texte},
    };
};

template <>
struct RecordDecl<LaPcSuite> {
    static constexpr std::string_view name = "LaPcSuite";
    static constexpr std::tuple fields{
        Field{"etapes", &LaPcSuite::etapes},
        Field{"visites", &LaPcSuite::visites},
        Field{"part", &LaPcSuite::part},
    };
};

template <>
struct RecordDecl<LaPcObjectif> {
    static constexpr std::string_view name = "LaPcObjectif";
    static constexpr std::tuple fields{
        Field{"mode", &LaPcObjectif::mode},
        Field{"visites", &LaPcObjectif::visites},
        Field{"taux", &LaPcObjectif::taux},
        Field{"suites", &LaPcObjectif::suites},
    };
};

template <>
struct RecordDecl<LaPcRecent> {
    static constexpr std::string_view name = "LaPcRecent";
    static constexpr std::tuple fields{
        Field{"quand", &LaPcRecent::quand},
        Field{"duree", &LaPcRecent::duree},
        Field{"source", &LaPcRecent::source},
        Field{"ia", &LaPcRecent::ia},
        Field{"appareil", &LaPcRecent::appareil},
        Field{"ville", &LaPcRecent::ville},
        Field{"etapes", &LaPcRecent::etapes},
        Field{"plus", &LaPcRecent::plus},
        Field{"contact", &LaPcRecent::contact},
    };
};

template <>
struct RecordDecl<LaParcours> {
    static constexpr std::string_view name = "LaParcours";
    static constexpr std::tuple fields{
        Field{"ok", &LaParcours::ok},
        Field{"ia", &LaParcours::ia},
        Field{"jours", &LaParcours::jours},
        Field{"limite", &LaParcours::limite},
        Field{"visites", &LaParcours::visites},
        Field{"une_page", &LaParcours::une_page},
        Field{"suites", &LaParcours::suites},
        Field{"objectif", &LaParcours::objectif},
        Field{"recents", &LaParcours::recents},
        Field{"note", &LaParcours::note},
    };
};

template <>
struct RecordDecl<LaStats> {
    static constexpr std::string_view name = "LaStats";
    static constexpr std::tuple fields{
        Field{"colonnes", &LaStats::colonnes},
        Field{"evenements", &LaStats::evenements},
        Field{"jours", &LaStats::jours},
        Field{"mode", &LaStats::mode},
        Field{"serie", &LaStats::serie},
        Field{"appareils", &LaStats::appareils},
        Field{"pays", &LaStats::pays},
        Field{"villes", &LaStats::villes},
        Field{"pages", &LaStats::pages},
        Field{"origines", &LaStats::origines},
        Field{"ia", &LaStats::ia},
        Field{"moteurs", &LaStats::moteurs},
        Field{"reseaux", &LaStats::reseaux},
        Field{"referents", &LaStats::referents},
        Field{"campagnes", &LaStats::campagnes},
        Field{"navigateurs", &LaStats::navigateurs},
        Field{"systemes", &LaStats::systemes},
        Field{"ecrans", &LaStats::ecrans},
        Field{"langues", &LaStats::langues},
        Field{"entrees", &LaStats::entrees},
        Field{"sorties", &LaStats::sorties},
        Field{"conversions", &LaStats::conversions},
        Field{"liens_sortants", &LaStats::liens_sortants},
        Field{"vitesse", &LaStats::vitesse},
        Field{"resume", &LaStats::resume},
        Field{"precedent", &LaStats::precedent},
        Field{"croisements", &LaStats::croisements},
        Field{"carte", &LaStats::carte},
        Field{"parcours", &LaStats::parcours},
        Field{"filtres", &LaStats::filtres},
    };
};

template <>
struct RecordDecl<AnalyticsInfo> {
    static constexpr std::string_view name = "AnalyticsInfo";
    static constexpr std::tuple fields{
        Field{"sites", &AnalyticsInfo::sites},
        Field{"site", &AnalyticsInfo::site},
        Field{"site_url", &AnalyticsInfo::site_url},
        Field{"locked", &AnalyticsInfo::locked},
        Field{"", &AnalyticsInfo::array_position_5},
        Field{"script", &AnalyticsInfo::script},
        Field{"total", &AnalyticsInfo::total},
        Field{"page", &AnalyticsInfo::page},
        Field{"pages", &AnalyticsInfo::pages},
        Field{"limit", &AnalyticsInfo::limit},
        Field{"total_24h", &AnalyticsInfo::total_24h},
        Field{"devices", &AnalyticsInfo::devices},
        Field{"countries", &AnalyticsInfo::countries},
        Field{"top_pages", &AnalyticsInfo::top_pages},
        Field{"series", &AnalyticsInfo::series},
        Field{"rows", &AnalyticsInfo::rows},
        Field{"la", &AnalyticsInfo::la},
        Field{"la_resume", &AnalyticsInfo::la_resume},
        Field{"script_ancien", &AnalyticsInfo::script_ancien},
        Field{"la_options", &AnalyticsInfo::la_options},
    };
};

template <>
struct RecordDecl<LaAlerte> {
    static constexpr std::string_view name = "LaAlerte";
    static constexpr std::tuple fields{
        Field{"cle", &LaAlerte::cle},
        Field{"libelle", &LaAlerte::libelle},
        Field{"aide", &LaAlerte::aide},
        Field{"", &LaAlerte::array_position_4},
        Field{"actif", &LaAlerte::actif},
        Field{"", &LaAlerte::after_actif},
    };
};

template <>
struct RecordDecl<LaAlertesResp> {
    static constexpr std::string_view name = "LaAlertesResp";
    // The service answers with an object; an array is no such reply.
    static constexpr bool objects_only = true;
    static constexpr std::tuple fields{
        Field{"alertes", &LaAlertesResp::alertes},
    };
};

PM_LIST_READERS(AnalyticsStatusSite, analytics_status_site);
PM_FIELD_MATCHER(AnalyticsStatusSite, analytics_status_site)
PM_LIST_READERS(LaAlerte, la_alerte);
PM_FIELD_MATCHER(LaAlerte, la_alerte)
PM_RECORD_READERS(AnalyticsInfo, analytics_info);
PM_FIELD_MATCHER(AnalyticsInfo, analytics_info)
PM_RECORD_READERS(LaStats, la_stats);
PM_FIELD_MATCHER(LaStats, la_stats)
PM_FIELD_MATCHER(LaPrecedent, la_precedent)
PM_LIST_READERS(LaItem, la_item);
PM_LIST_READERS(LaPoint, la_point);
PM_RECORD_READERS(LaXBloc, la_x_bloc);

// The blocks of a cross-analysis as records: the elements of an array in
// order, or the values of an object in byte order of their keys; a block
// that cannot be read is left out. Never fails.
std::vector<LaXBloc> read_la_x_blocs(const LaCroisements& crossings);

}  // namespace pm
