import QtQuick
import QtQuick.Layouts
import Pivomark

// The top countries and the top pages side by side, 12 px apart: the
// countries on the "visiteurs" tab, the pages on the "pages" tab, both in
// the single-page view; a card alone takes the whole width.
RowLayout {
    id: panel
    property string shown_tab: ""
    property bool preview_all_tabs: false
    spacing: 12

    Loader {
        objectName: "top_countries"
        active: panel.preview_all_tabs || panel.shown_tab === "visiteurs"
        visible: active
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 1
        Layout.preferredHeight: item ? item.implicitHeight : 0
        sourceComponent: TopListCard {
            block: "pays"
            icon: Icons.globe
            accent: "#0EA5E9"
            title_text: UiState.stats_loaded ? Tr.t("Pays") : Tr.t("Top 5 des pays")
            rows: UiState.pays_items
        }
    }
    Loader {
        objectName: "top_pages"
        active: panel.preview_all_tabs || panel.shown_tab === "pages"
        visible: active
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 1
        Layout.preferredHeight: item ? item.implicitHeight : 0
        sourceComponent: TopListCard {
            block: "pages"
            icon: Icons.file_text
            accent: "#8B5CF6"
            title_text: UiState.stats_loaded ? Tr.t("Pages les plus vues") : Tr.t("Top 5 des pages")
            rows: UiState.pages_items
        }
    }
}
