// The site guardian's reply as the lines its panel shows, in order: for each
// watched site its heading, its figures, its response-time curve, its checks
// under their group headings and its outages of the last 30 days; and the
// sites whose monitoring can be turned back on. Every text is in the UI
// language; nothing here touches the UI.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/records_admin.h"

namespace pm {

// One line of the status list. `etat` says what the line is: "site",
// "chiffres", "courbe", "groupe", or the state of a check or outage line
// ("ok", "attention", "alerte", "panne", or what the service sends).
struct GuardianLine {
    std::string etat;
    std::string libelle;
    std::string texte;
    std::string aide;
    std::string trace;  // the curve line's path (etat "courbe" only)
    bool operator==(const GuardianLine&) const = default;
};

// A site whose monitoring stopped: as shown, and its reference sent back.
struct GuardianReactivable {
    std::string site;
    std::string site_ref;
    bool operator==(const GuardianReactivable&) const = default;
};

// "850 ms" under one second, else the seconds with one decimal and a
// decimal comma in every language: "1,2 s".
std::string response_time_text(std::int64_t ms);

// The days that have a measurement, drawn in a box 100 wide and 30 high
// (y downwards): "M x y L x y ...", x from 0 to 100 in equal steps and
// y = 29 − 27 × ms / max(largest ms, 500). Fewer than two points: empty.
std::string guardian_curve_path(const std::vector<std::int64_t>& ms);

std::vector<GuardianLine> guardian_status_lines(const std::vector<GdSite>& sites);
std::vector<GuardianReactivable> guardian_reactivables(const std::vector<GdReac>& sites);

}  // namespace pm
