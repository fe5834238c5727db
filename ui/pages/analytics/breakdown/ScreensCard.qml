import QtQuick
import QtQuick.Layouts
import Pivomark

// The visitors' screen sizes and languages, side by side; both come with
// the new script only.
RowLayout {
    id: card
    property bool locked: UiState.old_script_stats
    property var ecrans_rows: UiState.ecrans_items
    property var langues_rows: UiState.langues_items
    spacing: 12

    RankedListPanel {
        objectName: "ecrans_panel"
        block_key: "ecrans"
        title: Tr.t("Écrans")
        icon: Icons.smartphone
        accent: "#8B5CF6"
        locked: card.locked
        rows: card.ecrans_rows
        empty_text: Tr.t("Pas encore de données.")
    }
    RankedListPanel {
        objectName: "langues_panel"
        block_key: "langues"
        title: Tr.t("Langues")
        icon: Icons.message_square
        accent: Theme.warning
        locked: card.locked
        rows: card.langues_rows
        empty_text: Tr.t("Pas encore de données.")
    }
}
