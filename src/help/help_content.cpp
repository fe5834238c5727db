// The help centre's built-in articles, written in French; the translation
// tables carry them into the other languages.
#include "help/help.h"

namespace pm {
namespace {

std::vector<HelpSection> build_sections() {
    std::vector<HelpSection> sections;

    sections.push_back(HelpSection{
        "Nouveautés de la version 14",
        "Zeza Vevivozar en onglets, Croisements, Gardien du site, IndexNow, suivi ChatGPT, mode sombre, mises à "
        "jour automatiques.",
        "star",
        0,
        {
            {"Zeza Vevivozar",
             "Quoi de neuf dans Zeza Vevivozar ?",
             {HelpParagraph{"Zeza Vevivozar, le module de statistiques de visites, s'organise désormais en onglets : "
                            "vue d'ensemble, provenance, pages, carte en direct, parcours et journal des visites. "
                            "Chaque onglet s'exporte en CSV, Excel ou PDF."}}},
            {"Visites (IP)",
             "À quoi sert l'onglet « Visites (IP) » ?",
             {HelpParagraph{"L'onglet « Visites (IP) » liste chaque visite avec son heure, sa page d'arrivée, sa "
                            "provenance et son pays, pour suivre le parcours d'un visiteur sur votre site."}}},
            {"ChatGPT",
             "Puis-je voir les visiteurs envoyés par ChatGPT ?",
             {HelpParagraph{"Oui. Zeza Vevivozar reconnaît les visites qui arrivent depuis ChatGPT, Gemini, "
                            "Perplexity et les autres intelligences artificielles, et les regroupe dans la carte "
                            "« Intelligences artificielles »."}}},
            {"Croisements",
             "Qu'est-ce que le module Croisements ?",
             {HelpParagraph{"Le module Croisements met deux critères face à face, par exemple la provenance et la "
                            "page visitée, pour voir quelles sources amènent des visiteurs sur quelles pages."}}},
            {"Gardien",
             "Qu'est-ce que le Gardien du site ?",
             {HelpParagraph{"Le Gardien du site surveille la disponibilité, la vitesse, le certificat TLS et le nom "
                            "de domaine de vos sites, et vous prévient par e-mail dès qu'un problème apparaît."}}},
            {"IndexNow",
             "Qu'est-ce qu'IndexNow ?",
             {HelpParagraph{"IndexNow est un protocole qui signale immédiatement vos pages nouvelles ou modifiées à "
                            "Bing, Yandex et aux autres moteurs compatibles, sans attendre leur prochain passage."}}},
            {"Alertes",
             "Serai-je prévenu si le script Zeza Vevivozar disparaît ?",
             {HelpParagraph{"Oui. Si le script de suivi n'est plus détecté sur votre site, par exemple après un "
                            "changement de thème, vous recevez une alerte par e-mail pour le remettre en place."}}},
            {"WordPress",
             "Existe-t-il une extension WordPress pour Zeza Vevivozar ?",
             {HelpParagraph{"Oui. Dans Zeza Vevivozar, téléchargez l'extension WordPress de votre site, puis "
                            "installez-la dans WordPress avec Extensions › Ajouter › Téléverser : le script de suivi "
                            "est ajouté automatiquement."}}},
            {"Thème",
             "Comment passer en mode sombre ?",
             {HelpParagraph{"Ouvrez les préférences et activez le thème sombre. Le logiciel retient votre choix et "
                            "l'applique aussi sur vos autres ordinateurs."}}},
            {"Mises à jour",
             "Le logiciel se met-il à jour tout seul ?",
             {HelpParagraph{"Oui. Le logiciel vérifie régulièrement si une nouvelle version existe et vous la "
                            "propose dans les préférences ; l'installation se fait en un clic."},
              HelpParagraph{"Après l'installation, le logiciel redémarre tout seul. Si la nouvelle version ne "
                            "démarre pas correctement, la version précédente est remise en place automatiquement."}}},
            {"Langues",
             "Dans quelles langues le logiciel est-il disponible ?",
             {HelpParagraph{"Le logiciel est disponible en français, anglais, espagnol, allemand, italien, portugais, "
                            "japonais et hébreu. Changez de langue à tout moment dans les préférences."}}},
            {"Dev Arur",
             "Comment modifier mon pays et mon numéro de téléphone ?",
             {HelpSteps{"Pour modifier votre fiche :",
                        {"Ouvrez « Dev Arur » dans le menu de gauche.",
                         "Choisissez votre pays dans la liste, puis l'indicatif de votre téléphone avec son drapeau.",
                         "Saisissez votre numéro : le champ affiche un numéro d'exemple adapté au pays.",
                         "Cliquez sur « Enregistrer mes informations »."}}}},
        }});

    sections.push_back(HelpSection{
        "Le Référencement",
        "Lancer et maintenir vos positions.",
        "rocket",
        1,
        {
            {"Nouveau Site",
             "Comment lancer un premier référencement ?",
             {HelpParagraph{"Le premier référencement présente votre site aux moteurs de recherche et aux "
                            "intelligences artificielles."},
              HelpSteps{"Les étapes :",
                        {"Cliquez sur « Nouveau site » dans le menu de gauche.",
                         "Saisissez l'adresse de votre site.",
                         "Indiquez son titre et une description courte de votre activité.",
                         "Ajoutez vos mots-clés, séparés par des virgules.",
                         "Choisissez les moteurs de recherche et les intelligences artificielles.",
                         "Vérifiez le récapitulatif.",
                         "Cliquez sur « Lancer le référencement »."}},
              HelpParagraph{"Vous suivez ensuite l'avancement moteur par moteur dans l'écran de progression."}}},
            {"Mise à Jour",
             "Pourquoi faire des mises à jour régulières ? (Crucial)",
             {HelpParagraph{"Les moteurs de recherche favorisent les sites qui vivent : une mise à jour régulière de "
                            "votre référencement leur montre que votre site est actif."},
              HelpHeading{"1. Le facteur \"Fraîcheur\" (QDF)"},
              HelpParagraph{"Les moteurs donnent plus de poids aux informations récentes. Un site mis à jour souvent "
                            "est visité plus souvent par leurs robots."},
              HelpHeading{"2. La Fréquence Idéale"},
              HelpInfoTip{"La Règle d'Or :",
                          "une mise à jour tous les trois jours garde votre site en haut des résultats sans effort."},
              HelpHeading{"3. L'Impact Concret"},
              HelpParagraph{"Des mises à jour régulières apportent des positions plus stables et davantage de "
                            "visiteurs au fil des semaines."}}},
            {"MAJ Auto",
             "Qu'est-ce que le \"Pilote Automatique\" ?",
             {HelpParagraph{"Le Pilote Automatique relance la mise à jour du référencement de vos sites tous les "
                            "trois jours, sans que vous ayez à y penser."},
              HelpParagraph{"Vous choisissez les sites concernés et leurs réglages dans l'écran « MAJ Auto »."},
              HelpParagraph{"Chaque mise à jour automatique apparaît dans l'historique, comme une mise à jour lancée "
                            "à la main."},
              HelpParagraph{"Vous pouvez suspendre ou arrêter le Pilote Automatique à tout moment."}}},
        }});

    sections.push_back(HelpSection{
        "Outils Techniques",
        "Indexer et scanner votre site.",
        "toolbox",
        2,
        {
            {"Ping URL",
             "Comment indexer mes pages profondes ?",
             {HelpParagraph{"Les pages profondes sont les pages éloignées de l'accueil : articles, fiches produits, "
                            "pages de services. Les moteurs les découvrent parfois tard."},
              HelpParagraph{"L'outil Ping URL signale directement ces pages aux moteurs de recherche pour accélérer "
                            "leur indexation."},
              HelpSteps{"Pour envoyer un ping :",
                        {"Ouvrez « Ping URL » dans le menu de gauche.",
                         "Collez les adresses des pages, une par ligne.",
                         "Choisissez les moteurs puis cliquez sur « Envoyer »."}}}},
            {"Sitemap",
             "À quoi sert le générateur XML ?",
             {HelpParagraph{"Le générateur XML crée le plan de votre site (sitemap.xml), la liste de toutes vos pages "
                            "lisible par les moteurs de recherche."},
              HelpParagraph{"Le logiciel parcourt votre site et enregistre le fichier sitemap.xml sur votre "
                            "ordinateur."},
              HelpBullets{{"Toutes les pages trouvées sont listées.",
                           "La date de dernière modification de chaque page est indiquée.",
                           "Le fichier est prêt à être déposé à la racine de votre site."}},
              HelpParagraph{"Déclarez ensuite ce fichier dans la Search Console de Google pour aider l'exploration "
                            "de votre site."}}},
        }});

    sections.push_back(HelpSection{
        "Analyse & Données",
        "Comprendre votre trafic et votre technique.",
        "chart-pie",
        3,
        {
            {"DIR Uviro",
             "Comment obtenir un score de 100/100 ?",
             {HelpParagraph{"DIR Uviro analyse chaque page de votre site et note sa qualité technique sur 100."},
              HelpSteps{"Pour atteindre 100/100 :",
                        {"Donnez à chaque page un titre unique de 50 à 60 caractères.",
                         "Rédigez une méta-description de 120 à 160 caractères.",
                         "Utilisez un seul titre principal (H1) par page.",
                         "Ajoutez un texte alternatif à chaque image.",
                         "Corrigez les liens cassés signalés par l'audit."}},
              HelpParagraph{"Relancez ensuite l'audit pour vérifier votre nouveau score."}}},
            {"Zeza Vevivozar",
             "Différence avec Google Analytics ?",
             {HelpParagraph{"Zeza Vevivozar est pensé pour les petites entreprises : il montre l'essentiel sans "
                            "configuration."},
              HelpBullets{{"Aucun bandeau de cookies n'est nécessaire pour le suivi.",
                           "Les visites venues des intelligences artificielles sont reconnues.",
                           "Les chiffres se lisent en un coup d'œil, sans rapport à construire."}},
              HelpParagraph{"Vous pouvez utiliser les deux outils en même temps sans conflit."}}},
        }});

    sections.push_back(HelpSection{
        "Gestion de Compte",
        "Contacter l'assistance et retrouver vos factures.",
        "user-cog",
        4,
        {
            {"Factures",
             "Où télécharger mes documents ?",
             {HelpParagraph{"Vos documents se trouvent dans l'écran « Factures » du menu de gauche."},
              HelpBullets{{"Chaque facture se télécharge en PDF d'un clic.",
                           "Les fichiers sont enregistrés dans le dossier Pivomark de vos téléchargements.",
                           "Les rapports et exports de statistiques sont rangés dans le même dossier."}}}},
            {"Support",
             "Comment contacter l'assistance ?",
             {HelpParagraph{"Ouvrez l'écran « Support » du menu de gauche et écrivez votre message : l'équipe vous "
                            "répond directement dans le logiciel et vous recevez une notification dès qu'une "
                            "réponse arrive."}}},
        }});

    return sections;
}

}  // namespace

const std::vector<HelpSection>& help_sections() {
    static const auto* sections = new std::vector<HelpSection>(build_sections());
    return *sections;
}

}  // namespace pm
