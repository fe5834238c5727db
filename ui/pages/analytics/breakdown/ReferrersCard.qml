import QtQuick
import QtQuick.Layouts
import Pivomark

// The social networks, referring sites and campaigns that brought visits,
// side by side; none of them exists in the old tracking pixel's statistics.
// The three share the row equally whatever their contents, as long as each
// keeps its least width.
SharedWidthRow {
    id: card
    property bool old_pixel: UiState.old_script_stats
    property var reseaux_rows: UiState.reseaux_items
    property var referents_rows: UiState.referents_items
    property var campagnes_rows: UiState.campagnes_items
    cards: [reseaux_panel, referents_panel, campagnes_panel]

    RankedListPanel {
        id: reseaux_panel
        objectName: "reseaux_panel"
        Layout.preferredWidth: card.widest_minimum
        list_key: "reseaux"
        title: Tr.t("Réseaux sociaux")
        list_icon: Icons.users
        accent_color: Theme.pink
        unavailable: card.old_pixel
        rows: card.reseaux_rows
        empty_text: Tr.t("Pas encore de données.")
    }
    RankedListPanel {
        id: referents_panel
        objectName: "referents_panel"
        Layout.preferredWidth: card.widest_minimum
        list_key: "referents"
        title: Tr.t("Sites référents")
        list_icon: Icons.link
        accent_color: Theme.success
        unavailable: card.old_pixel
        rows: card.referents_rows
        empty_text: Tr.t("Pas encore de données.")
    }
    RankedListPanel {
        id: campagnes_panel
        objectName: "campagnes_panel"
        Layout.preferredWidth: card.widest_minimum
        list_key: "campagnes"
        title: Tr.t("Campagnes (utm)")
        list_icon: Icons.radio_tower
        accent_color: Theme.warning
        unavailable: card.old_pixel
        rows: card.campagnes_rows
        empty_text: Tr.t("Pas encore de données.")
    }
}
