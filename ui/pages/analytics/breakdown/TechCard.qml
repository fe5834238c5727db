import QtQuick
import QtQuick.Layouts
import Pivomark

// The visitors' browsers (a ring with its legend), operating systems and
// cities, side by side. Browsers and systems come with the new script
// only; the cities are known in every statistics.
SharedWidthRow {
    id: card
    property bool columns_unavailable: UiState.old_script_stats
    property var navigateurs_rows: UiState.navigateurs_segments
    property var systemes_rows: UiState.systemes_items
    property var villes_rows: UiState.villes_items
    cards: [navigateurs_panel, systemes_panel, villes_panel]

    DonutListPanel {
        id: navigateurs_panel
        objectName: "navigateurs_panel"
        share: card.share
        list_key: "navigateurs"
        title: Tr.t("Navigateurs")
        list_icon: Icons.globe
        accent_color: Theme.primary
        unavailable: card.columns_unavailable
        rows: card.navigateurs_rows
        center_value: UiState.navigateurs_total_text
    }
    RankedListPanel {
        id: systemes_panel
        objectName: "systemes_panel"
        share: card.share
        list_key: "systemes"
        title: Tr.t("Systèmes")
        list_icon: Icons.monitor
        accent_color: "#0EA5E9"
        unavailable: card.columns_unavailable
        rows: card.systemes_rows
        empty_text: Tr.t("Pas encore de données.")
    }
    RankedListPanel {
        id: villes_panel
        objectName: "villes_panel"
        share: card.share
        list_key: "villes"
        title: Tr.t("Villes")
        list_icon: Icons.map_pin
        accent_color: Theme.success
        rows: card.villes_rows
        empty_text: Tr.t("Aucune donnée pour le moment.")
    }
}
