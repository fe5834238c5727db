import QtQuick
import Pivomark

// The heading of the page the app shell shows: a short title and a one-line
// subtitle, chosen by the exact page id (and, on the update page, by its
// sub-view). A page id with no heading of its own shows the brand's name and
// no subtitle. Every text follows the UI language.
QtObject {
    property string page: UiState.current_page
    property string subpage: UiState.current_subpage
    property string version: UiState.app_version
    property string brand: UiState.brand_name

    readonly property var heading: {
        switch (page) {
        case "dashboard":
            return [Tr.t("Tableau de Bord"), Tr.t("Vue d'ensemble de votre compte et de vos sites.")]
        case "sites":
            return [Tr.t("Vos Sites"), Tr.t("Gérez les mises à jour, consultez les statistiques et suivez la performance de vos sites.")]
        case "add":
            return [Tr.t("Ajouter un nouveau site"), Tr.t("Ajoutez un nouveau site à votre compte pour commencer le référencement.")]
        case "update":
            if (subpage === "config")
                return [Tr.t("Mises à Jour Automatiques"), Tr.t("Configurez le titre, la description, les mots-clés et les moteurs de vos mises à jour automatiques.")]
            return [Tr.t("Mettre à jour un référencement"), Tr.t("Lancez une mise à jour de votre référencement.")]
        case "majauto":
            return [Tr.t("Mises à Jour Automatiques"), Tr.t("Gérez vos abonnements et visualisez le statut de vos sites.")]
        case "seostats":
            return [Tr.t("Analyse de Page"), Tr.t("Analyse en direct de la page d'accueil de votre site.")]
        case "progress":
            return [Tr.t("Suivi de Progression"), Tr.t("Suivi en temps réel, moteur par moteur.")]
        case "support":
            return [Tr.t("Support Technique"), Tr.t("Discutez en direct avec notre équipe d'experts SEO.")]
        case "invoices":
            return [Tr.t("Vos Factures"), Tr.t("Consultez, téléchargez et gérez l'historique de votre facturation.")]
        case "emails":
            return [Tr.t("Mes E-mails"), Tr.t("Les e-mails que nous vous avons envoyés.")]
        case "history":
            return [Tr.t("Historique des traitements"), Tr.t("Tout ce que vous avez lancé depuis ce logiciel, avec la date et le résultat.")]
        case "prefs":
            return [Tr.t("Préférences"), Tr.t("Thème, mode compact, notifications et démarrage.")]
        case "account":
            return [Tr.t("Mon Compte"), Tr.t("Vos informations, votre facturation et la sécurité de votre compte.")]
        case "ping":
            return [Tr.t("PING URL"), Tr.t("Notifiez les moteurs de l'existence ou de la mise à jour de vos URLs.")]
        case "sitemap":
            return [Tr.t("Générateur de Sitemap"), Tr.t("Générez un fichier sitemap.xml pour vos sites.")]
        case "analytics":
            return [Tr.t("Zeza Vevivozar"), Tr.t("Transformez chaque visite en informations précieuses. Découvrez ce que Google Analytics ne vous dit pas : analysez votre trafic en temps réel (IP, provenance, pages vues, appareils, zones géos...).")]
        case "admin":
            return [Tr.t("Mode admin"), Tr.t("Connectez-vous au compte d'un client pour l'assister.")]
        case "faq":
            return [Tr.t("Foire Aux Questions"), Tr.t("Comment maîtriser le logiciel ?")]
        case "changelog":
            return [Tr.t("Nouveautés (Changelog)"), Tr.t("Bienvenue dans l'ère de la Version {}.", version)]
        case "expert":
            return [Tr.t("Expert SEO Dédié"), Tr.t("Accélérez votre croissance avec un paramétrage SEO Expert.")]
        default:
            return [brand, ""]
        }
    }
    readonly property string title: heading[0]
    readonly property string subtitle: heading[1]
}
