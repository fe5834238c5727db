#include "analytics/guardian_rows.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "analytics/analytics_cards.h"
#include "text/translate.h"

namespace pm {
namespace {

constexpr std::string_view FIGURES_GAP = "   ·   ";
constexpr std::string_view NO_VALUE = "—";

// A coordinate of the curve: at most two decimals, none when whole, a point
// whatever the locale.
std::string coordinate_text(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (error != std::errc()) return "0";
    std::string text(buffer, end);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string score_text(const std::optional<std::int64_t>& score) {
    return score ? std::to_string(*score) + "/100" : std::string(NO_VALUE);
}

std::optional<GuardianLine> figures_line(const GdStats& stats) {
    std::vector<std::string> figures;
    if (stats.dispo) figures.push_back(translate("En ligne : " + percent_text(*stats.dispo) + " (30 jours)"));
    if (stats.temps_moy) figures.push_back(translate("Réponse : " + response_time_text(*stats.temps_moy)));
    if (stats.psi_mobile || stats.psi_rerezez)
        figures.push_back(translate("Google : mobile " + score_text(stats.psi_mobile) + ", ordinateur " +
                                    score_text(stats.psi_rerezez)));
    if (figures.empty()) return std::nullopt;
    std::string joined = figures.front();
    for (std::size_t i = 1; i < figures.size(); ++i) joined.append(FIGURES_GAP).append(figures[i]);
    return GuardianLine{"chiffres", std::move(joined), "",
                        translate("En ligne : part du temps où le site a répondu. Réponse : temps moyen du serveur. "
                                  "Google : note PageSpeed (0 à 100), mesurée chaque semaine."),
                        ""};
}

std::optional<GuardianLine> curve_line(const std::vector<GdPoint>& points) {
    std::vector<const GdPoint*> measured;
    for (const GdPoint& p : points)
        if (p.ms) measured.push_back(&p);
    if (measured.size() < 2) return std::nullopt;
    std::vector<std::int64_t> ms;
    for (const GdPoint* p : measured) ms.push_back(*p->ms);
    const std::int64_t largest = *std::max_element(ms.begin(), ms.end());
    return GuardianLine{"courbe", translate("Temps de réponse, 30 jours"),
                        translate("du " + measured.front()->court + " au " + measured.back()->court + ", au plus " +
                                  response_time_text(largest)),
                        translate("Moyenne par jour. Une courbe qui monte : le serveur ralentit, parlez-en à votre "
                                  "hébergeur."),
                        guardian_curve_path(ms)};
}

// The status list and the group its last heading names: a check line gets a
// heading only when its group differs from that one, across the sites too.
struct StatusList {
    std::vector<GuardianLine> lines;
    std::string last_heading;

    void add_heading(const std::string& name) {
        lines.push_back({"groupe", translate(name), "", "", ""});
        last_heading = name;
    }
};

void append_site(StatusList& list, const GdSite& site) {
    std::vector<GuardianLine>& lines = list.lines;
    // The time goes into the sentence as the service words it.
    lines.push_back({"site", translate(site.site),
                     site.verifie_le.empty() ? "" : translate("Dernière vérification : " + site.verifie_le), "", ""});
    const GdStats& stats = site.stats;
    if (auto figures = figures_line(stats)) lines.push_back(std::move(*figures));
    if (auto curve = curve_line(stats.courbe)) lines.push_back(std::move(*curve));
    for (const GdLigne& line : site.lignes) {
        if (!line.groupe.empty() && line.groupe != list.last_heading) list.add_heading(line.groupe);
        lines.push_back({line.etat, translate(line.libelle), translate(line.texte), translate(line.aide), ""});
    }
    // Without an availability figure the site has not been watched yet:
    // "Aucune panne" would claim more than is known.
    if (!stats.dispo) return;
    list.add_heading("Pannes des 30 derniers jours");
    for (const GdPanne& outage : stats.pannes) {
        if (outage.en_cours)
            lines.push_back({"alerte", translate(outage.debut), translate("en cours (" + outage.duree + ")"), "", ""});
        else
            lines.push_back({"panne", translate(outage.debut), translate(outage.duree), "", ""});
    }
    if (stats.pannes.empty()) lines.push_back({"ok", translate("Aucune panne"), "", "", ""});
}

}  // namespace

std::string response_time_text(std::int64_t ms) {
    if (ms < 1000) return std::to_string(ms) + " ms";
    std::string seconds = one_decimal_text(static_cast<double>(ms) / 1000.0);
    std::replace(seconds.begin(), seconds.end(), '.', ',');
    return seconds + " s";
}

std::string guardian_curve_path(const std::vector<std::int64_t>& ms) {
    if (ms.size() < 2) return {};
    const double scale = static_cast<double>(std::max<std::int64_t>(*std::max_element(ms.begin(), ms.end()), 500));
    const double last = static_cast<double>(ms.size() - 1);
    std::string path;
    for (std::size_t i = 0; i < ms.size(); ++i) {
        const double x = 100.0 * static_cast<double>(i) / last;
        const double y = 29.0 - 27.0 * static_cast<double>(ms[i]) / scale;
        path.append(i == 0 ? "M " : " L ").append(coordinate_text(x)).append(" ").append(coordinate_text(y));
    }
    return path;
}

std::vector<GuardianLine> guardian_status_lines(const std::vector<GdSite>& sites) {
    StatusList list;
    for (const GdSite& site : sites) append_site(list, site);
    return list.lines;
}

std::vector<GuardianReactivable> guardian_reactivables(const std::vector<GdReac>& sites) {
    std::vector<GuardianReactivable> rows;
    rows.reserve(sites.size());
    // The reference goes back to the service as it came.
    for (const GdReac& site : sites) rows.push_back({translate(site.site), site.site_ref});
    return rows;
}

}  // namespace pm
