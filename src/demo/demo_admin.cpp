#include "demo/demo_admin.h"

#include <string>

#include "text/text.h"

namespace pm {
namespace {

std::string domain(std::size_t business) { return std::string(DEMO_DOMAINS[business][0]); }

AdminClientInfo client(std::string email, std::string name, std::string societe, std::string pack,
                       std::string pack_label, std::string licence) {
    return {std::move(email), std::move(name), std::move(societe), std::move(pack), std::move(pack_label),
            std::move(licence), "actif"};
}

AdminLiveUser user(std::string email, std::string name, std::string pack, std::string session,
                   std::string session_total, bool seo, std::string version = {}, std::int32_t devices = 1,
                   std::string os = {}) {
    return {std::move(email), std::move(name),          std::move(pack), "Active", std::move(session),
            std::move(session_total), seo, std::move(version), devices, std::move(os)};
}

}  // namespace

AdminClients demo_admin_clients() {
    AdminClients found;
    found.total = 248;
    found.matches = 5;
    found.clients = {
        client("claire@" + domain(0), "Claire Martin", "Boulangerie Martin", "3", "Pro", "Active"),
        client("julien@" + domain(1), "Julien Durand", "Atelier Bois Durand", "2", "Essentiel", "Active"),
        client("contact@" + domain(2), "Sophie Lefèvre", "Cabinet Lefèvre Avocats", "3", "Pro", "Essai"),
        client("emma@" + domain(3), "Emma Rousseau", "", "1", "Découverte", "Active"),
        client("atelier@" + domain(4), "", "Garage Moreau", "2", "Essentiel", "Suspendue"),
    };
    return found;
}

AdminLive demo_admin_live() {
    AdminLive live;
    live.web.count = 3;
    live.web.seo = 2;
    live.web.users = {
        user("claire@" + domain(0), "Claire Martin", "Pro", "12 min", "3 h 40", true),
        user("contact@" + domain(2), "Sophie Lefèvre", "Pro", "4 min", "1 h 05", true),
        user("emma@" + domain(3), "Emma Rousseau", "Découverte", "26 min", "26 min", false),
    };
    live.rerezez.count = 3;
    live.rerezez.users = {
        user("julien@" + domain(1), "Julien Durand", "Essentiel", "48 min", "12 h 10", false, "14.0.6", 2, "windows"),
        user("atelier@" + domain(4), "", "Essentiel", "7 min", "2 h 30", false, "14.0.5", 1, "macos"),
        user("claire@" + domain(0), "Claire Martin", "Pro", "9 min", "3 h 40", false, "14.0.6", 1, "linux"),
    };
    AdminLiveRun bakery{"Claire@" + domain(0), "Claire Martin", "Pro", "Active", "referencement", "Référencement",
                        "https://" + domain(0) + "/", 64, 3, 5, false, true, ""};
    AdminLiveRun law_firm{"contact@" + domain(2), "Sophie Lefèvre", "Pro", "Essai", "sitemap", "Sitemap",
                          "https://" + domain(2), 20, 0, 0, false, false, "3 min"};
    AdminLiveRun yoga{"emma@" + domain(3), "Emma Rousseau", "Découverte", "Active", "maj", "Mise à jour",
                      "https://" + domain(3), 90, 4, 5, true, false, ""};
    live.running.count = 3;
    live.running.live = 1;
    live.running.items = {bakery, law_firm, yoga};
    return live;
}

AdminFicheInfo demo_admin_client_card() {
    AdminFicheInfo card;
    card.email = "julien@" + domain(1);
    card.name = "Julien Durand";
    card.societe = "Atelier Bois Durand";
    card.siren = "812 345 678";
    card.telephone = "04 72 18 36 90";
    card.ville = "69003 Lyon";
    card.pays = "France";
    card.pack = 2;
    card.pack_label = "Essentiel · annuel";
    card.licence = "Active";
    card.etat = "actif";
    card.debut = "15/01/2025";
    card.fin = "15/01/2026";
    card.resiliation = 1;
    card.resiliation_label = "Demandée, en attente de validation";
    card.sites = {"https://" + domain(1), "http://www." + domain(1) + "/", "https://boutique." + domain(1),
                  "https://blog." + domain(1) + "/"};
    card.sites_count = 3;
    card.messages_count = 7;
    card.messages_last = "12/03/2025 à 14:05";
    card.crm_url = "https://crm.pivomark.fr/clients?email=julien%40" + domain(1);
    return card;
}

}  // namespace pm
