#include "demo/demo_guardian.h"

#include <algorithm>
#include <string>

#include "demo/demo_dates.h"
#include "sites/site_key.h"

namespace pm {
namespace {

struct DemoAlert {
    const char* cle;
    const char* libelle;
    const char* aide;
    bool actif;  // before the user changes it
};

constexpr DemoAlert DEMO_ALERTS[] = {
    {"gardien", "Site hors ligne ou très lent",
     "Un e-mail dès que le Gardien trouve votre site hors ligne ou très lent, puis un autre quand tout est revenu.",
     true},
    {"echeances", "Certificat SSL ou nom de domaine bientôt expiré",
     "Un e-mail 30 jours puis 7 jours avant l'échéance.", true},
    {"baisse", "Forte baisse des visites",
     "Un e-mail quand les visites d'une journée tombent à moins de la moitié de la normale.", false},
    {"rapport", "Bilan mensuel des statistiques", "Le bilan de vos visites du mois, le 1er de chaque mois.", true},
};

// The n-th demo site: its address without scheme and the reference the
// guardian gives it; empty when the account has fewer sites.
struct WatchedSite {
    std::string name;
    std::string ref;
};
WatchedSite demo_watched_site(const nlohmann::json& sites, std::size_t n) {
    if (!sites.is_array() || n >= sites.size()) return {};
    const nlohmann::json& site = sites[n];
    const nlohmann::json& id = member(site, "id");
    return {strip_site_url(text_of(member(site, "url"))), "gd-" + (id.is_number_integer() ? id.dump() : "0")};
}

nlohmann::json check(const char* groupe, const char* cle, const char* libelle, const char* etat,
                     const std::string& texte, const char* aide) {
    return {{"groupe", groupe}, {"cle", cle}, {"libelle", libelle}, {"etat", etat}, {"texte", texte}, {"aide", aide}};
}

// 30 days of mean response time, today last: `base` with a small daily
// swing, one day without measurement and, with `slow_day`, a day near 1.9 s.
nlohmann::json demo_curve(Instant now, std::int64_t base, bool slow_day) {
    nlohmann::json points = nlohmann::json::array();
    const int64_t today = utc_day_number(now);
    for (int64_t i = 0; i < 30; ++i) {
        nlohmann::json point = {{"court", day_month_text(today - 29 + i)}};
        if (i == 6) point["ms"] = nullptr;
        else if (slow_day && i == 21) point["ms"] = 1870;
        else point["ms"] = base + (i * 37) % 90;
        points.push_back(std::move(point));
    }
    return points;
}

const char* const HELP_ONLINE = "Vérifié toutes les 5 minutes, jour et nuit.";
const char* const HELP_CERTIFICATE =
    "Le certificat donne le cadenas du navigateur. Expiré, le site affiche une alerte de sécurité.";
const char* const HELP_DOMAIN = "Un nom de domaine non renouvelé rend le site et ses e-mails injoignables.";
const char* const HELP_BLACKLIST = "Google avertit les internautes avant d'ouvrir un site piraté ou dangereux.";

std::string expires_text(Instant now, int64_t days) {
    return "Expire le " + demo_date_label(now, -days, false) + ", dans " + std::to_string(days) + " jours";
}

std::string valid_until_text(Instant now, int64_t days) {
    return "Valide jusqu'au " + demo_date_label(now, -days, false);
}

nlohmann::json watched_site(Instant now, const WatchedSite& site, nlohmann::json lines, nlohmann::json stats) {
    return {{"site", site.name},
            {"site_ref", site.ref},
            {"verifie_le", demo_date_label(now, 0, true)},
            {"lignes", std::move(lines)},
            {"stats", std::move(stats)}};
}

// The site with an outage, a slow day and two expiries to come.
nlohmann::json troubled_site(Instant now, const WatchedSite& site) {
    nlohmann::json lines = {
        check("Disponibilité", "http", "Le site répond", "ok", "Le site répond normalement.", HELP_ONLINE),
        check("Disponibilité", "redirections", "Redirections", "ok", "Toutes mènent à la bonne adresse", ""),
        check("Sécurité", "ssl", "Certificat SSL", "attention", expires_text(now, 12), HELP_CERTIFICATE),
        check("Sécurité", "domaine", "Nom de domaine", "attention", expires_text(now, 26), HELP_DOMAIN),
        check("Sécurité", "liste_noire", "Liste noire Google", "ok", "Aucun signalement", HELP_BLACKLIST),
        check("Référencement", "sitemap", "Sitemap", "ok", "Trouvé, 48 adresses", ""),
        check("Référencement", "robots", "robots.txt", "ok", "N'interdit rien d'important", ""),
        check("Référencement", "noindex", "Balise « noindex »", "ok", "Absente des pages suivies", ""),
        check("Référencement", "liens", "Liens cassés", "alerte", "3 liens renvoient une erreur 404", ""),
    };
    nlohmann::json outage = {{"debut", demo_date_label(now, 8, true)}, {"duree", "42 min"}, {"en_cours", false}};
    nlohmann::json stats = {{"dispo", 99.86},
                            {"temps_moy", 412},
                            {"courbe", demo_curve(now, 340, true)},
                            {"pannes", nlohmann::json::array({std::move(outage)})},
                            {"pannes_nb", 1},
                            {"psi_mobile", 78},
                            {"psi_rerezez", 94}};
    return watched_site(now, site, std::move(lines), std::move(stats));
}

nlohmann::json healthy_site(Instant now, const WatchedSite& site) {
    nlohmann::json lines = {
        check("Disponibilité", "http", "Le site répond", "ok", "Le site répond normalement.", HELP_ONLINE),
        check("Sécurité", "ssl", "Certificat SSL", "ok", valid_until_text(now, 74), HELP_CERTIFICATE),
        check("Sécurité", "domaine", "Nom de domaine", "ok", valid_until_text(now, 290), HELP_DOMAIN),
        check("Référencement", "liens", "Liens cassés", "ok", "Aucun lien cassé", ""),
    };
    nlohmann::json stats = {{"dispo", 100.0},
                            {"temps_moy", 286},
                            {"courbe", demo_curve(now, 250, false)},
                            {"pannes", nlohmann::json::array()},
                            {"pannes_nb", 0},
                            {"psi_mobile", 91},
                            {"psi_rerezez", 99}};
    return watched_site(now, site, std::move(lines), std::move(stats));
}

// A site whose watch was just turned on again: no check yet, so no
// figures, only the wait for the first one.
nlohmann::json reactivated_site(Instant now, const WatchedSite& site) {
    nlohmann::json lines = {check("Disponibilité", "http", "Le site répond", "attente",
                                  "Première vérification dans les 5 minutes.", HELP_ONLINE)};
    nlohmann::json watched = watched_site(now, site, std::move(lines), nlohmann::json::object());
    watched["verifie_le"] = "";
    return watched;
}

bool reactivated(const DemoState& state, const std::string& ref) {
    const auto& refs = state.reactivated_guardian_refs;
    return std::find(refs.begin(), refs.end(), ref) != refs.end();
}

nlohmann::json guardian_reply(DemoCall& call) {
    nlohmann::json watched = nlohmann::json::array();
    nlohmann::json reactivables = nlohmann::json::array();
    for (std::size_t n = 0; n < 3; ++n) {
        const WatchedSite site = demo_watched_site(call.sites, n);
        if (site.name.empty()) continue;
        if (n < 2) watched.push_back(n == 0 ? troubled_site(call.now, site) : healthy_site(call.now, site));
        else if (reactivated(call.state, site.ref)) watched.push_back(reactivated_site(call.now, site));
        else reactivables.push_back({{"site", site.name}, {"site_ref", site.ref}});
    }
    return {{"droit", true}, {"actif", true}, {"message", ""}, {"sites", std::move(watched)},
            {"reactivables", std::move(reactivables)}};
}

nlohmann::json alerts_reply(const DemoState& state) {
    nlohmann::json alerts = nlohmann::json::array();
    for (const DemoAlert& a : DEMO_ALERTS) {
        const auto set = state.alert_switches.find(a.cle);
        alerts.push_back({{"cle", a.cle},
                          {"libelle", a.libelle},
                          {"aide", a.aide},
                          {"droit", true},
                          {"actif", set == state.alert_switches.end() ? a.actif : set->second}});
    }
    return {{"alertes", std::move(alerts)}};
}

}  // namespace

DemoAnswer reply_guardian(DemoCall& call) { return guardian_reply(call); }

DemoAnswer reply_guardian_reactivation(DemoCall& call) {
    const std::string ref = body_text(call.body, "reactiver");
    const WatchedSite dropped = demo_watched_site(call.sites, 2);
    const bool accepted = !ref.empty() && ref == dropped.ref && !reactivated(call.state, ref);
    if (accepted) call.state.reactivated_guardian_refs.push_back(ref);
    nlohmann::json reply = guardian_reply(call);
    reply["reactive"] = accepted;
    return reply;
}

DemoAnswer reply_alerts(DemoCall& call) { return alerts_reply(call.state); }

DemoAnswer reply_alert_change(DemoCall& call) {
    if (call.body.is_object())
        for (const DemoAlert& a : DEMO_ALERTS)
            if (const nlohmann::json& on = member(call.body, a.cle); on.is_boolean())
                call.state.alert_switches[a.cle] = on.get<bool>();
    return alerts_reply(call.state);
}

}  // namespace pm
