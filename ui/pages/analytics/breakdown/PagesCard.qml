import QtQuick
import QtQuick.Layouts
import Pivomark

// The pages where visits begin and end, and the conversions (calls, e-mails
// and forms sent), side by side. Entry and exit pages need the new script's
// page columns; conversions also need its events, so they can be missing
// alone.
SharedWidthRow {
    id: card
    property bool columns_unavailable: UiState.old_script_stats
    property bool events_unavailable: UiState.conversions_unavailable
    property var entrees_rows: UiState.entrees_items
    property var sorties_rows: UiState.sorties_items
    property var conversions_rows: UiState.conversions_items
    cards: [entrees_panel, sorties_panel, conversions_panel]

    RankedListPanel {
        id: entrees_panel
        objectName: "entrees_panel"
        share: card.share
        list_key: "entrees"
        title: Tr.t("Pages d'arrivée")
        list_icon: Icons.sign_in
        accent_color: "#6366F1"
        unavailable: card.columns_unavailable
        rows: card.entrees_rows
        empty_text: Tr.t("Pas encore de données.")
    }
    RankedListPanel {
        id: sorties_panel
        objectName: "sorties_panel"
        share: card.share
        list_key: "sorties"
        title: Tr.t("Pages de sortie")
        list_icon: Icons.log_out
        accent_color: "#64748B"
        unavailable: card.columns_unavailable
        rows: card.sorties_rows
        empty_text: Tr.t("Pas encore de données.")
    }
    RankedListPanel {
        id: conversions_panel
        objectName: "conversions_panel"
        share: card.share
        list_key: "conversions"
        title: Tr.t("Conversions")
        list_icon: Icons.trophy
        accent_color: Theme.pink
        unavailable: card.events_unavailable
        rows: card.conversions_rows
        empty_text: Tr.t("Pas encore d'appel, d'e-mail ni de formulaire envoyé.")
    }
}
