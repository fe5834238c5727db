import QtQuick
import QtQuick.Layouts
import Pivomark

// The visitors' browsers (a ring with its legend), operating systems and
// cities, side by side. Browsers and systems come with the new script
// only; the cities are known in every statistics.
RowLayout {
    id: card
    property bool columns_unavailable: UiState.old_script_stats
    property var navigateurs_rows: UiState.navigateurs_segments
    property var systemes_rows: UiState.systemes_items
    property var villes_rows: UiState.villes_items
    spacing: 12

    DonutListPanel {
        objectName: "navigateurs_panel"
        list_key: "navigateurs"
        title: Tr.t("Navigateurs")
        list_icon: Icons.globe
        accent_color: Theme.primary
        unavailable: card.columns_unavailable
        rows: card.navigateurs_rows
        center_value: UiState.navigateurs_total_text
    }
    RankedListPanel {
        objectName: "systemes_panel"
        list_key: "systemes"
        title: Tr.t("Systèmes")
        list_icon: Icons.monitor
        accent_color: "#0EA5E9"
        unavailable: card.columns_unavailable
        rows: card.systemes_rows
        empty_text: Tr.t("Pas encore de données.")
    }
    RankedListPanel {
        objectName: "villes_panel"
        list_key: "villes"
        title: Tr.t("Villes")
        list_icon: Icons.map_pin
        accent_color: Theme.success
        rows: card.villes_rows
        empty_text: Tr.t("Aucune donnée pour le moment.")
    }
}
