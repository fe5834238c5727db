import QtQuick
import QtQuick.Layouts
import Pivomark

// The visitors' screen sizes and languages, side by side; both come with
// the new script only. Each block is never lower than its whole content
// (230 at least) and says so; the row asks for the taller of the two.
SharedWidthRow {
    id: card
    property bool unavailable: UiState.old_script_stats
    property var ecrans_rows: UiState.ecrans_items
    property var langues_rows: UiState.langues_items
    cards: [ecrans_panel, langues_panel]
    Layout.minimumHeight: Math.max(ecrans_panel.Layout.minimumHeight, langues_panel.Layout.minimumHeight)

    RankedListPanel {
        id: ecrans_panel
        objectName: "ecrans_panel"
        Layout.minimumHeight: implicitHeight
        share: card.share
        list_key: "ecrans"
        title: Tr.t("Écrans")
        list_icon: Icons.smartphone
        accent_color: "#8B5CF6"
        unavailable: card.unavailable
        rows: card.ecrans_rows
        empty_text: Tr.t("Pas encore de données.")
    }
    RankedListPanel {
        id: langues_panel
        objectName: "langues_panel"
        Layout.minimumHeight: implicitHeight
        share: card.share
        list_key: "langues"
        title: Tr.t("Langues")
        list_icon: Icons.message_square
        accent_color: Theme.warning
        unavailable: card.unavailable
        rows: card.langues_rows
        empty_text: Tr.t("Pas encore de données.")
    }
}
