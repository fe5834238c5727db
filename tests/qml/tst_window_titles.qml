import QtQuick
import QtTest
import Pivomark

// The heading of the current page: one row per page id, compared exactly;
// the update page's configuration view; the changelog's version; the
// brand's name for any other id; every text in the UI language.
TestCase {
    name: "WindowPageTitles"

    PageHeading {
        id: heading
        page: ""
        subpage: ""
        version: "14.0.6"
        brand: "Pivomark"
    }

    function cleanup() {
        UiState.ui_lang = "fr"
        heading.subpage = ""
        heading.version = "14.0.6"
        heading.brand = "Pivomark"
    }

    function test_headings_data() {
        return [
            { tag: "dashboard", page: "dashboard", sub: "", title: "Tableau de Bord", subtitle: "Vue d'ensemble de votre compte et de vos sites." },
            { tag: "sites", page: "sites", sub: "", title: "Vos Sites", subtitle: "Gérez les mises à jour, consultez les statistiques et suivez la performance de vos sites." },
            { tag: "add", page: "add", sub: "", title: "Ajouter un nouveau site", subtitle: "Ajoutez un nouveau site à votre compte pour commencer le référencement." },
            { tag: "update", page: "update", sub: "", title: "Mettre à jour un référencement", subtitle: "Lancez une mise à jour de votre référencement." },
            { tag: "update, other view", page: "update", sub: "details", title: "Mettre à jour un référencement", subtitle: "Lancez une mise à jour de votre référencement." },
            { tag: "update, config", page: "update", sub: "config", title: "Mises à Jour Automatiques", subtitle: "Configurez le titre, la description, les mots-clés et les moteurs de vos mises à jour automatiques." },
            { tag: "majauto", page: "majauto", sub: "config", title: "Mises à Jour Automatiques", subtitle: "Gérez vos abonnements et visualisez le statut de vos sites." },
            { tag: "seostats", page: "seostats", sub: "", title: "Analyse de Page", subtitle: "Analyse en direct de la page d'accueil de votre site." },
            { tag: "progress", page: "progress", sub: "", title: "Suivi de Progression", subtitle: "Suivi en temps réel, moteur par moteur." },
            { tag: "support", page: "support", sub: "", title: "Support Technique", subtitle: "Discutez en direct avec notre équipe d'experts SEO." },
            { tag: "invoices", page: "invoices", sub: "", title: "Vos Factures", subtitle: "Consultez, téléchargez et gérez l'historique de votre facturation." },
            { tag: "emails", page: "emails", sub: "", title: "Mes E-mails", subtitle: "Les e-mails que nous vous avons envoyés." },
            { tag: "history", page: "history", sub: "", title: "Historique des traitements", subtitle: "Tout ce que vous avez lancé depuis ce logiciel, avec la date et le résultat." },
            { tag: "prefs", page: "prefs", sub: "", title: "Préférences", subtitle: "Thème, mode compact, notifications et démarrage." },
            { tag: "account", page: "account", sub: "", title: "Mon Compte", subtitle: "Vos informations, votre facturation et la sécurité de votre compte." },
            { tag: "ping", page: "ping", sub: "", title: "PING URL", subtitle: "Notifiez les moteurs de l'existence ou de la mise à jour de vos URLs." },
            { tag: "sitemap", page: "sitemap", sub: "", title: "Générateur de Sitemap", subtitle: "Générez un fichier sitemap.xml pour vos sites." },
            { tag: "analytics", page: "analytics", sub: "", title: "Zeza Vevivozar", subtitle: "Transformez chaque visite en informations précieuses. Découvrez ce que Google Analytics ne vous dit pas : analysez votre trafic en temps réel (IP, provenance, pages vues, appareils, zones géos...)." },
            { tag: "admin", page: "admin", sub: "", title: "Mode admin", subtitle: "Connectez-vous au compte d'un client pour l'assister." },
            { tag: "faq", page: "faq", sub: "", title: "Foire Aux Questions", subtitle: "Comment maîtriser le logiciel ?" },
            { tag: "changelog", page: "changelog", sub: "", title: "Nouveautés (Changelog)", subtitle: "Bienvenue dans l'ère de la Version 14.0.6." },
            { tag: "expert", page: "expert", sub: "", title: "Expert SEO Dédié", subtitle: "Accélérez votre croissance avec un paramétrage SEO Expert." },
            // Any other id: the brand's name and no subtitle.
            { tag: "other case", page: "Dashboard", sub: "", title: "Pivomark", subtitle: "" },
            { tag: "trailing blank", page: "faq ", sub: "", title: "Pivomark", subtitle: "" },
            { tag: "config alone", page: "config", sub: "config", title: "Pivomark", subtitle: "" },
            { tag: "login", page: "login", sub: "", title: "Pivomark", subtitle: "" },
            { tag: "empty", page: "", sub: "", title: "Pivomark", subtitle: "" },
        ]
    }
    function test_headings(row) {
        heading.page = row.page
        heading.subpage = row.sub
        compare(heading.title, row.title)
        compare(heading.subtitle, row.subtitle)
    }

    function test_changelog_with_an_empty_version() {
        heading.page = "changelog"
        heading.version = ""
        compare(heading.subtitle, "Bienvenue dans l'ère de la Version .")
    }

    function test_brand_change_shows_only_without_a_row() {
        heading.page = "sites"
        heading.brand = "Quillstone"
        compare(heading.title, "Vos Sites")
        heading.page = "inconnue"
        compare(heading.title, "Quillstone")
    }

    function test_language_switch_changes_both_texts() {
        heading.page = "dashboard"
        UiState.ui_lang = "en"
        compare(heading.title, "Dashboard")
        compare(heading.subtitle, "Overview of your account and your sites.")
        UiState.ui_lang = "es"
        compare(heading.title, "Panel de control")
    }
}
