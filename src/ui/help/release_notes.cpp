#include "ui/help/release_notes.h"

#include <QString>

#include "help/help.h"
#include "text/translate.h"
#include "ui/window/ui_rows.h"
#include "ui/window/ui_state.h"

namespace pm {

namespace {

std::vector<ReleaseSection> make_sections() {
    return {
        {"Version 14.0.6 — novembre 2026",
         "Langues, confort de lecture et petites corrections partout dans le logiciel.",
         "star",
         {
             {"sliders", "8 langues au choix",
              "Le logiciel parle français, allemand, anglais, espagnol, hébreu, italien, japonais et portugais ; "
              "la langue se change à tout moment dans les préférences.", "", ""},
             {"globe", "Hébreu de droite à gauche",
              "En hébreu, les textes s'alignent à droite et les écrans gardent leur disposition habituelle.", "", ""},
             {"table", "Historique des tâches filtrable",
              "Filtrez l'historique par type, par résultat, par période ou par site, puis exportez-le en CSV.", "",
              ""},
             {"bell", "Notifications du bureau",
              "Une notification vous prévient à la fin d'un référencement, même quand la fenêtre est réduite.", "",
              ""},
             {"pen", "Champs de saisie retravaillés",
              "Les champs montrent clairement le focus et les erreurs ; le mot de passe peut être affiché d'un clic.",
              "", ""},
             {"timer", "Démarrage plus rapide",
              "La fenêtre s'ouvre plus vite : les données du tableau de bord se chargent en arrière-plan.", "", ""},
             {"shield", "Session mieux protégée",
              "Les identifiants restent dans le trousseau du système et ne sont jamais écrits en clair sur le disque.",
              "", ""},
             {"file-text", "Journal en direct plus lisible",
              "Le journal d'une tâche compte ses lignes et reste à l'endroit où vous l'avez fait défiler.", "", ""},
             {"menu", "Menu latéral repliable",
              "Repliez le menu latéral pour ne garder que ses icônes ; le logiciel s'en souvient au prochain démarrage.",
              "", ""},
             {"search", "Recherche globale",
              "Ctrl+K ouvre la recherche : pages, sites et articles d'aide se trouvent en quelques lettres.", "", ""},
             {"cog", "Corrections diverses",
              "Plusieurs corrections de mise en page en mode compact et dans le thème sombre.", "", ""},
         },
         0},
        {"Version 14.0.5 — novembre 2026",
         "Statistiques de visite plus riches et exports complets.",
         "star",
         {
             {"chart-pie", "Carte des visiteurs en direct",
              "Voyez d'où viennent les visiteurs des trente dernières minutes sur une carte qui se met à jour seule.",
              "", ""},
             {"table", "Croisements de données",
              "Croisez les pages et les sources de trafic pour savoir quel canal amène vers quelle page.", "", ""},
             {"file-text", "Rapport PDF des statistiques",
              "Un rapport PDF complet de vos statistiques s'enregistre dans le dossier Téléchargements.", "", ""},
             {"sitemap", "Parcours des visiteurs",
              "Suivez les enchaînements de pages les plus fréquents, de l'entrée jusqu'à la sortie du site.", "", ""},
             {"stethoscope", "Gardien de site",
              "Disponibilité, vitesse, certificat et nom de domaine de chaque site sont surveillés en continu.", "",
              ""},
             {"bell", "Alertes par e-mail",
              "Recevez un e-mail quand un site ne répond plus ou quand son certificat arrive à échéance.", "", ""},
             {"smartphone", "Appareils et écrans",
              "La répartition des visites par type d'appareil et par taille d'écran apparaît dans un bloc dédié.", "",
              ""},
             {"search", "Moteurs de recherche",
              "Les visites venues de chaque moteur de recherche et des assistants d'IA sont comptées séparément.", "",
              ""},
             {"globe", "Villes et pays",
              "Les villes et les pays de vos visiteurs sont classés avec leur part du trafic total.", "", ""},
             {"timer", "Vitesse des pages",
              "Le temps de chargement de vos pages est mesuré et noté, page par page.", "", ""},
             {"card", "Conversions",
              "Les objectifs atteints sur vos sites (formulaires, appels, achats) sont suivis jour après jour.", "",
              ""},
             {"pen", "Filtres par clic",
              "Un clic sur une ligne d'un tableau filtre toutes les statistiques sur cette valeur.", "", ""},
             {"cog", "Période personnalisée",
              "Choisissez une plage de dates libre et comparez-la avec la période précédente.", "", ""},
         },
         0},
        {"Version 14.0.4 — octobre 2026",
         "Mises à jour automatiques plus souples.",
         "star",
         {
             {"timer", "Mises à jour tous les trois jours",
              "Les sites abonnés sont de nouveau soumis aux moteurs tous les trois jours, sans aucune action.", "",
              ""},
             {"sliders", "Réglages par site",
              "Chaque site garde ses propres mots-clés et ses moteurs pour la mise à jour automatique.", "", ""},
             {"bell", "Fin d'abonnement signalée",
              "Un bandeau prévient quelques jours avant la fin de la mise à jour automatique d'un site.", "", ""},
         },
         0},
        {"Version 14.0.3 — octobre 2026",
         "Audit SEO amélioré.",
         "star",
         {
             {"stethoscope", "Audit SEO par catégorie",
              "Les contrôles de l'audit sont rangés par catégorie, avec les actions à mener en premier.", "", ""},
             {"file-text", "Rapports CSV et PDF de l'audit",
              "Exportez l'audit d'une page en CSV ou en PDF pour le partager avec votre équipe.", "", ""},
         },
         0},
        {"Version 14.0.2 — octobre 2026",
         "Outils de ping et de sitemap.",
         "star",
         {
             {"rocket", "Ping d'URL",
              "Signalez aux moteurs une liste d'adresses modifiées ; le quota restant s'affiche avant l'envoi.", "",
              ""},
             {"sitemap", "Générateur de sitemap",
              "Le logiciel explore votre site et enregistre un fichier sitemap prêt à envoyer aux moteurs.", "", ""},
             {"file-text", "Console d'exploration",
              "Suivez en direct les adresses trouvées pendant l'exploration du site.", "", ""},
             {"menu", "Raccourcis vers vos sites",
              "Ajoutez en un clic toutes les adresses d'un de vos sites à la liste de ping.", "", ""},
             {"search", "Profondeur d'exploration",
              "Choisissez jusqu'où le générateur suit les liens de votre site avant de s'arrêter.", "", ""},
             {"timer", "Reprise après coupure",
              "Une tâche interrompue par une coupure réseau reprend d'elle-même au retour de la connexion.", "", ""},
             {"cog", "Dossier des exports",
              "Les sitemaps et les rapports s'enregistrent dans le dossier Pivomark de vos Téléchargements.", "", ""},
         },
         0},
        {"Version 14.0.1 — octobre 2026",
         "Compte, factures et assistance.",
         "star",
         {
             {"user-cog", "Compte et facturation",
              "Modifiez vos informations de facturation, votre adresse e-mail et votre mot de passe depuis le logiciel.",
              "", ""},
             {"card", "Factures téléchargeables",
              "Toutes vos factures, classées par année, se téléchargent en PDF d'un clic.", "", ""},
             {"phone", "Assistance intégrée",
              "Écrivez à l'assistance sans quitter le logiciel et retrouvez toute la conversation.", "", ""},
             {"bot", "Assistant IA",
              "Posez vos questions sur le référencement à l'assistant : il répond et propose des actions.", "", ""},
             {"file-text", "E-mails reçus",
              "Les e-mails envoyés par le service se lisent dans le logiciel, avec une recherche dans leur sujet.", "",
              ""},
             {"star", "Centre d'aide",
              "Des articles pas à pas répondent aux questions les plus fréquentes, avec une recherche.", "", ""},
             {"shield", "Connexion mémorisée",
              "Cochez « Se souvenir de moi » pour retrouver votre adresse et votre mot de passe au prochain "
              "démarrage.", "", ""},
             {"cog", "Thème sombre",
              "Le thème sombre s'applique à tout le logiciel ; l'écran de connexion reste clair.", "", ""},
         },
         0},
        {"Version 14.0 — 14 octobre 2026",
         "Une nouvelle génération du logiciel de bureau.",
         "star",
         {
             {"rocket", "Nouvel assistant de référencement",
              "Adresse, titre, description, mots-clés et moteurs : le premier référencement d'un site se lance en "
              "quatre étapes.", "", ""},
             {"chart-pie", "Progression moteur par moteur",
              "Suivez chaque moteur pendant le référencement, mettez la tâche en pause ou annulez-la.", "", ""},
             {"table", "Tableau de bord",
              "Sites, tâches récentes, alertes et statistiques de la semaine sont réunis sur un seul écran.", "", ""},
             {"globe", "Liste des sites",
              "Retrouvez vos sites avec leur capture d'écran, leurs mots-clés et leur dernière mise à jour.", "", ""},
             {"search", "Recherche et filtres",
              "Cherchez un site par son nom, son adresse ou sa description, et filtrez les sites actifs.", "", ""},
             {"wand", "Mode découverte",
              "Essayez tout le logiciel sans compte grâce à des données d'exemple, sans connexion au réseau.", "", ""},
             {"cog", "Mise à jour du logiciel",
              "Le logiciel se met à jour de lui-même et revient à la version précédente en cas de problème.", "", ""},
         },
         0},
        {"Noyau V13 : Une Puissance Décuplée",
         "Un moteur réécrit pour traiter plus de sites en moins de temps.",
         "cpu",
         {
             {"server", "Traitement parallèle",
              "Les soumissions aux moteurs partent en parallèle : un référencement complet prend quelques minutes.",
              "Multi-thread", ""},
             {"shield", "Connexions chiffrées",
              "Chaque échange avec le service passe par une connexion chiffrée et vérifiée.", "", ""},
             {"timer", "Reprise automatique",
              "Les requêtes qui échouent sont répétées avant qu'une erreur ne vous soit montrée.", "", ""},
         },
         0},
        {"Module G.E.O. (Generative Engine Optimization)",
         "Soyez cité par les moteurs de réponse des assistants d'IA.",
         "brain",
         {
             {"bot", "Support Natif des LLM (Large Language Models)",
              "Vos sites sont présentés aux moteurs de réponse des assistants d'IA, en plus des moteurs de recherche "
              "classiques.", "IA Connectors", "Semantic Data"},
             {"file-text", "Données structurées",
              "Les informations clés de vos pages sont décrites dans un format que les assistants d'IA lisent "
              "directement.", "Schema.org", "JSON-LD"},
             {"search", "Suivi des citations",
              "Les visites venues d'assistants d'IA sont comptées à part dans vos statistiques.", "", ""},
         },
         1},
        {"Expérience Mobile-First Révolutionnaire",
         "Des sites pensés d'abord pour le téléphone.",
         "smartphone",
         {
             {"smartphone", "Contrôle mobile",
              "L'audit vérifie l'affichage de vos pages sur téléphone et signale ce qui gêne la lecture.", "", ""},
             {"timer", "Vitesse sur mobile",
              "Le temps de chargement sur un réseau mobile est mesuré pour chaque page auditée.", "", ""},
             {"pen", "Conseils de mise en page",
              "Des conseils précis indiquent comment corriger les éléments trop petits ou trop serrés.", "", ""},
         },
         4},
        {"Analytics & Reporting Professionnels",
         "Des statistiques de visite complètes, sans outil tiers.",
         "chart-pie",
         {
             {"chart-pie", "Rapports prêts à partager",
              "Exportez vos statistiques en PDF, en Excel ou en CSV, pour un bloc ou pour tout le site.", "Export PDF",
              "Excel"},
             {"table", "Journal des visites",
              "Chaque visite apparaît avec sa localisation, son appareil et la page consultée.", "", ""},
             {"sliders", "Filtres et périodes",
              "Filtrez par source, par page ou par appareil, sur la période de votre choix.", "", ""},
         },
         3},
        {"Outils Système & Automatisation",
         "Le logiciel travaille pour vous, même quand vous n'y pensez pas.",
         "cog",
         {
             {"timer", "Mises à jour automatiques",
              "Vos sites sont soumis de nouveau aux moteurs à intervalle régulier, sans intervention.", "", ""},
             {"bell", "Démarrage avec la session",
              "Le logiciel peut s'ouvrir tout seul à l'ouverture de votre session de travail.", "", ""},
             {"toolbox", "Liens directs",
              "Les liens pivomark:// ouvrent directement la bonne page du logiciel depuis un e-mail ou un navigateur.",
              "", ""},
         },
         2},
    };
}

QString tr_ui(const std::string& french) { return QString::fromStdString(translate(french)); }

QVariant block_value(const HelpBlockRow& row) {
    HelpBlockItem item;
    item.kind = QString::fromStdString(row.kind);
    item.title = QString::fromStdString(row.title);
    item.text = QString::fromStdString(row.text);
    item.title2 = QString::fromStdString(row.title2);
    item.text2 = QString::fromStdString(row.text2);
    item.number = row.number;
    return QVariant::fromValue(item);
}

}  // namespace

const std::vector<ReleaseSection>& release_sections() {
    static const auto* sections = new std::vector<ReleaseSection>(make_sections());
    return *sections;
}

std::vector<ReleaseSectionRow> release_note_rows() {
    std::vector<ReleaseSectionRow> rows;
    for (const ReleaseSection& section : release_sections()) {
        ReleaseSectionRow row;
        row.icon = QString::fromStdString(section.icon);  // a name of the icon table, never translated
        row.summary = tr_ui(section.summary);
        row.title = tr_ui(section.title);
        row.accent = section.accent;
        int index = 0;
        for (const ReleaseItem& item : section.items) {
            ReleaseItemRow item_row;
            item_row.icon = QString::fromStdString(item.icon);
            item_row.title = tr_ui(item.title);
            item_row.blocks.append(block_value(make_help_block("p", "", item.body, "", "", 0)));
            if (!item.tag.empty()) item_row.blocks.append(block_value(make_help_block("tags", item.tag, "", "", item.tag2, 0)));
            item_row.section = 0;
            item_row.index = index++;
            item_row.open = true;
            row.items.append(QVariant::fromValue(item_row));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void build_release_notes(AppWindow& window) {
    // Built anew at each opening, in the current language; the list keeps
    // its rows (and the page its sections) when they come out the same.
    window.ui().release_notes_list().replace(release_note_rows());
}

}  // namespace pm
