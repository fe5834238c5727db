import QtQuick
import QtQuick.Layouts
import Pivomark

// The pages where visits begin and end, and the conversions (calls, e-mails
// and forms sent), side by side. Entry and exit pages need the new script's
// page columns; conversions also need its events, so they can be missing
// alone.
RowLayout {
    id: card
    property bool columns_locked: UiState.old_script_stats
    property bool events_locked: UiState.conversions_unavailable
    property var entrees_rows: UiState.entrees_items
    property var sorties_rows: UiState.sorties_items
    property var conversions_rows: UiState.conversions_items
    spacing: 12

    RankedListPanel {
        objectName: "entrees_panel"
        block_key: "entrees"
        title: Tr.t("Pages d'arrivée")
        icon: Icons.sign_in
        accent: "#6366F1"
        locked: card.columns_locked
        rows: card.entrees_rows
        empty_text: Tr.t("Pas encore de données.")
    }
    RankedListPanel {
        objectName: "sorties_panel"
        block_key: "sorties"
        title: Tr.t("Pages de sortie")
        icon: Icons.sign_out
        accent: "#64748B"
        locked: card.columns_locked
        rows: card.sorties_rows
        empty_text: Tr.t("Pas encore de données.")
    }
    RankedListPanel {
        objectName: "conversions_panel"
        block_key: "conversions"
        title: Tr.t("Conversions")
        icon: Icons.trophy
        accent: Theme.pink
        locked: card.events_locked
        rows: card.conversions_rows
        empty_text: Tr.t("Pas encore d'appel, d'e-mail ni de formulaire envoyé.")
    }
}
