import QtQuick
import QtQuick.Layouts
import Pivomark

// The visitor paths tab: its title, the most followed page sequences with
// the sentence on the period's visits under them, then side by side the
// paths that led to a contact (after their lead sentence) and the latest
// visits one by one. The lists are the state's models or, in tests, arrays.
ColumnLayout {
    id: panel
    property var top_rows: UiState.path_rows
    property var contact_rows: UiState.goal_path_rows
    property var recent_rows: UiState.recent_visit_rows
    property string summary: UiState.paths_header
    property string contact_summary: UiState.goal_text
    readonly property string tab_title: Tr.t("Parcours des visiteurs")
    readonly property string top_paths_title: Tr.t("Chemins les plus suivis")
    readonly property string contact_paths_title: Tr.t("Parcours jusqu'au contact")
    readonly property string recent_paths_title: Tr.t("Derniers parcours")
    readonly property string top_paths_help: Tr.t("Les enchaînements de pages les plus fréquents : la première page est celle par laquelle le visiteur arrive, la dernière celle d'où il repart. Une visite s'arrête après 30 minutes sans nouvelle page. Le pourcentage compte seulement les visites de 2 pages ou plus.")
    readonly property string contact_paths_help: Tr.t("Le chemin suivi par les visiteurs qui vous contactent : jusqu'au clic sur votre téléphone, e-mail ou formulaire si ces clics sont suivis (nouveau script), sinon jusqu'à une page contact, devis ou rendez-vous.")
    readonly property string recent_paths_help: Tr.t("Les dernières visites, une par une, sans aucune donnée personnelle (pas d'adresse IP) : heure, provenance, appareil, ville et pages vues dans l'ordre. Mis à jour toutes les 2 minutes.")
    // The narrowest the tab can be, which the page keeps by scrolling
    // sideways: the icon and the whole title, the first card's minimum, or
    // the two lower cards at their minimums side by side. Each card's
    // minimum holds its rows at their least (a visit's caption line whole,
    // a path's longest word beside its figure).
    readonly property real minimum_width: Math.max(24 + Math.ceil(tab_title_text.implicitWidth), top_card.minimum_width,
                                                   contact_card.minimum_width + pair.spacing + recent_card.minimum_width)
    spacing: 12

    RowLayout {
        spacing: 8
        Layout.fillWidth: true
        Icon {
            source: Icons.network
            color: Theme.primary
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
        }
        TextLabel {
            id: tab_title_text
            objectName: "paths_tab_title"
            text: panel.tab_title
            px: 15
            font.weight: Font.Bold
            horizontalAlignment: Theme.align_start
            verticalAlignment: Text.AlignVCenter
            // Never cut: a long title widens the tab instead.
            Layout.minimumWidth: Math.ceil(implicitWidth)
            Layout.fillWidth: true
        }
    }

    AnalyticsCard {
        id: top_card
        objectName: "top_paths_card"
        title: panel.top_paths_title
        help_text: panel.top_paths_help
        icon: Icons.network
        icon_tint: "#4B47C2"
        body_spacing: 8
        content_minimum_width: Math.ceil(top_list.least_width)
        Layout.fillWidth: true

        VisitorPathList {
            id: top_list
            rows: panel.top_rows
            empty_text: Tr.t("Pas encore de visite de 2 pages ou plus.")
            width: parent.width
        }
        PathsSentence {
            objectName: "paths_summary"
            text: panel.summary
        }
    }

    // Each card starts from the width of its widest part (its header, a
    // sentence or a row on one line) and they share the rest, never
    // narrower than their minimums.
    SharedWidthRow {
        id: pair
        Layout.fillWidth: true
        cards: [contact_card, recent_card]
        AnalyticsCard {
            id: contact_card
            objectName: "contact_paths_card"
            title: panel.contact_paths_title
            help_text: panel.contact_paths_help
            icon: Icons.zap
            icon_tint: "#16A34A"
            body_spacing: 8
            natural_width: 32 + Math.ceil(Math.max(header_natural_width, contact_sentence.implicitWidth,
                                                   contact_list.natural_width))
            content_minimum_width: Math.ceil(contact_list.least_width)
            share: pair.share
            Layout.fillWidth: true
            Layout.minimumWidth: minimum_width
            Layout.preferredWidth: natural_width + share
            Layout.alignment: Qt.AlignTop

            PathsSentence {
                id: contact_sentence
                objectName: "paths_contact_summary"
                text: panel.contact_summary
            }
            VisitorPathList {
                id: contact_list
                rows: panel.contact_rows
                width: parent.width
            }
        }
        AnalyticsCard {
            id: recent_card
            objectName: "recent_paths_card"
            title: panel.recent_paths_title
            help_text: panel.recent_paths_help
            icon: Icons.network
            icon_tint: "#0EA5E9"
            body_spacing: 8
            natural_width: 32 + Math.ceil(Math.max(header_natural_width, recent_list.natural_width))
            content_minimum_width: Math.ceil(recent_list.least_width)
            share: pair.share
            Layout.fillWidth: true
            Layout.minimumWidth: minimum_width
            Layout.preferredWidth: natural_width + share
            Layout.alignment: Qt.AlignTop

            VisitorPathList {
                id: recent_list
                rows: panel.recent_rows
                empty_text: Tr.t("Pas encore de visite.")
                width: parent.width
            }
        }
    }

    component PathsSentence: TextLabel {
        width: parent ? parent.width : 0
        px: 12
        color: Theme.text_secondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
}
