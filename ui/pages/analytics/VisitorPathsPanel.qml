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
            objectName: "paths_tab_title"
            text: Tr.t("Parcours des visiteurs")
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
        objectName: "top_paths_card"
        title: Tr.t("Chemins les plus suivis")
        help_text: Tr.t("Les enchaînements de pages les plus fréquents : la première page est celle par laquelle le visiteur arrive, la dernière celle d'où il repart. Une visite s'arrête après 30 minutes sans nouvelle page. Le pourcentage compte seulement les visites de 2 pages ou plus.")
        icon: Icons.network
        icon_tint: "#4B47C2"
        body_spacing: 8
        Layout.fillWidth: true

        VisitorPathList {
            rows: panel.top_rows
            empty_text: Tr.t("Pas encore de visite de 2 pages ou plus.")
            width: parent.width
        }
        PathsSentence {
            objectName: "paths_summary"
            text: panel.summary
        }
    }

    // Each card starts from its header's width and they share the rest.
    SharedWidthRow {
        id: pair
        Layout.fillWidth: true
        cards: [contact_card, recent_card]
        AnalyticsCard {
            id: contact_card
            objectName: "contact_paths_card"
            title: Tr.t("Parcours jusqu'au contact")
            help_text: Tr.t("Le chemin suivi par les visiteurs qui vous contactent : jusqu'au clic sur votre téléphone, e-mail ou formulaire si ces clics sont suivis (nouveau script), sinon jusqu'à une page contact, devis ou rendez-vous.")
            icon: Icons.zap
            icon_tint: "#16A34A"
            body_spacing: 8
            share: pair.share
            Layout.fillWidth: true
            Layout.preferredWidth: natural_width + share
            Layout.alignment: Qt.AlignTop

            PathsSentence {
                objectName: "paths_contact_summary"
                text: panel.contact_summary
            }
            VisitorPathList {
                rows: panel.contact_rows
                width: parent.width
            }
        }
        AnalyticsCard {
            id: recent_card
            objectName: "recent_paths_card"
            title: Tr.t("Derniers parcours")
            help_text: Tr.t("Les dernières visites, une par une, sans aucune donnée personnelle (pas d'adresse IP) : heure, provenance, appareil, ville et pages vues dans l'ordre. Mis à jour toutes les 2 minutes.")
            icon: Icons.network
            icon_tint: "#0EA5E9"
            body_spacing: 8
            share: pair.share
            Layout.fillWidth: true
            Layout.preferredWidth: natural_width + share
            Layout.alignment: Qt.AlignTop

            VisitorPathList {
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
