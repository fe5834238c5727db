import QtQuick
import QtQuick.Layouts
import Pivomark

// Where the visitors came from, three blocks side by side: the ring of
// origins, the AI assistants and the search engines. None of them exists
// in the old tracking pixel's statistics. Unlike the other cards' blocks,
// these three share the row equally whatever their contents, as long as
// each keeps its least width.
SharedWidthRow {
    id: card
    property bool old_pixel: UiState.old_script_stats
    property var origines_rows: UiState.origines_segments
    property var ia_rows: UiState.ia_items
    property var moteurs_rows: UiState.moteurs_items
    cards: [origines_panel, ia_panel, moteurs_panel]

    DonutListPanel {
        id: origines_panel
        objectName: "origines_panel"
        Layout.preferredWidth: card.widest_minimum
        list_key: "origines"
        title: Tr.t("Provenance")
        list_icon: Icons.network
        accent_color: Theme.primary
        unavailable: card.old_pixel
        rows: card.origines_rows
        center_value: UiState.origines_total_text
    }
    RankedListPanel {
        id: ia_panel
        objectName: "ia_panel"
        Layout.preferredWidth: card.widest_minimum
        list_key: "ia"
        title: Tr.t("Intelligences artificielles")
        list_icon: Icons.brain
        accent_color: "#8B5CF6"
        unavailable: card.old_pixel
        rows: card.ia_rows
        empty_text: Tr.t("Pas encore de visite venue d'une IA (ChatGPT, Perplexity, Gemini…).")
    }
    RankedListPanel {
        id: moteurs_panel
        objectName: "moteurs_panel"
        Layout.preferredWidth: card.widest_minimum
        list_key: "moteurs"
        title: Tr.t("Moteurs de recherche")
        list_icon: Icons.search
        accent_color: "#0EA5E9"
        unavailable: card.old_pixel
        rows: card.moteurs_rows
        empty_text: Tr.t("Pas encore de données.")
    }
}
