import QtQuick
import QtQuick.Layouts
import Pivomark

// The social networks, referring sites and campaigns that brought visits,
// side by side; none of them exists in the old tracking pixel's statistics.
RowLayout {
    id: card
    property bool locked: UiState.old_script_stats
    property var reseaux_rows: UiState.reseaux_items
    property var referents_rows: UiState.referents_items
    property var campagnes_rows: UiState.campagnes_items
    spacing: 12

    RankedListPanel {
        objectName: "reseaux_panel"
        block_key: "reseaux"
        title: Tr.t("Réseaux sociaux")
        icon: Icons.users
        accent: Theme.pink
        locked: card.locked
        rows: card.reseaux_rows
        empty_text: Tr.t("Pas encore de données.")
    }
    RankedListPanel {
        objectName: "referents_panel"
        block_key: "referents"
        title: Tr.t("Sites référents")
        icon: Icons.link
        accent: Theme.success
        locked: card.locked
        rows: card.referents_rows
        empty_text: Tr.t("Pas encore de données.")
    }
    RankedListPanel {
        objectName: "campagnes_panel"
        block_key: "campagnes"
        title: Tr.t("Campagnes (utm)")
        icon: Icons.radio_tower
        accent: Theme.warning
        locked: card.locked
        rows: card.campagnes_rows
        empty_text: Tr.t("Pas encore de données.")
    }
}
