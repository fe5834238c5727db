import QtQuick
import QtQuick.Layouts
import Pivomark

// The top countries and the top pages side by side, 12 px apart, each a
// ranked block with its search field and export pair: the
// countries on the "visiteurs" tab, the pages on the "pages" tab, both in
// the single-page view; a card alone takes the whole width. Beside each
// other each card starts from its content's width and they share the rest;
// a narrow row never squeezes a card below its header's fixed parts.
SharedWidthRow {
    id: panel
    property string shown_tab: ""
    property bool preview_all_tabs: false
    cards: [countries.item, pages.item]

    Loader {
        id: countries
        objectName: "top_countries"
        active: panel.preview_all_tabs || panel.shown_tab === "visiteurs"
        visible: active
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        Layout.minimumWidth: item ? item.minimum_width : 0
        Layout.preferredWidth: item ? item.natural_width + panel.share : 0
        Layout.preferredHeight: item ? item.implicitHeight : 0
        sourceComponent: RankedListPanel {
            list_key: "pays"
            list_icon: Icons.globe
            accent_color: "#0EA5E9"
            title: UiState.stats_loaded ? Tr.t("Pays") : Tr.t("Top 5 des pays")
            rows: UiState.pays_items
            empty_text: Tr.t("Aucune donnée pour le moment.")
        }
    }
    Loader {
        id: pages
        objectName: "top_pages"
        active: panel.preview_all_tabs || panel.shown_tab === "pages"
        visible: active
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        Layout.minimumWidth: item ? item.minimum_width : 0
        Layout.preferredWidth: item ? item.natural_width + panel.share : 0
        Layout.preferredHeight: item ? item.implicitHeight : 0
        sourceComponent: RankedListPanel {
            list_key: "pages"
            list_icon: Icons.file_text
            accent_color: "#8B5CF6"
            title: UiState.stats_loaded ? Tr.t("Pages les plus vues") : Tr.t("Top 5 des pages")
            rows: UiState.pages_items
            empty_text: Tr.t("Aucune donnée pour le moment.")
        }
    }
}
