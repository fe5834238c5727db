import QtQuick
import QtQuick.Layouts
import Pivomark

// Where the visitors came from, three blocks side by side: the ring of
// origins, the AI assistants and the search engines. None of them exists
// in the old tracking pixel's statistics.
RowLayout {
    id: card
    property bool locked: UiState.old_script_stats
    property var origines_rows: UiState.origines_segments
    property var ia_rows: UiState.ia_items
    property var moteurs_rows: UiState.moteurs_items
    spacing: 12

    DonutListPanel {
        objectName: "origines_panel"
        block_key: "origines"
        title: Tr.t("Provenance")
        icon: Icons.network
        accent: Theme.primary
        locked: card.locked
        rows: card.origines_rows
        center_value: UiState.origines_total_text
    }
    RankedListPanel {
        objectName: "ia_panel"
        block_key: "ia"
        title: Tr.t("Intelligences artificielles")
        icon: Icons.brain
        accent: "#8B5CF6"
        locked: card.locked
        rows: card.ia_rows
        empty_text: Tr.t("Pas encore de visite venue d'une IA (ChatGPT, Perplexity, Gemini…).")
    }
    RankedListPanel {
        objectName: "moteurs_panel"
        block_key: "moteurs"
        title: Tr.t("Moteurs de recherche")
        icon: Icons.search
        accent: "#0EA5E9"
        locked: card.locked
        rows: card.moteurs_rows
        empty_text: Tr.t("Pas encore de données.")
    }
}
