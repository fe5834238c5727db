import QtQuick
import Pivomark

// The sites list (page "sites"): the toolbar card with the add-site button
// and, under it, the summary line that tells how many sites are shown out of
// the account's total, or that they are loading.
PageScrollView {
    id: page
    readonly property real side: Theme.page_inset
    readonly property real column_width: contentWidth - 2 * side
    readonly property int shown: UiState.visible_sites.length
    readonly property string add_label: Tr.t("Ajouter un site")
    readonly property string summary: UiState.sites_loading
        ? Tr.t("Chargement de vos sites…")
        : Tr.t(shown === 1 ? "{} site affiché sur {}" : "{} sites affichés sur {}", shown, UiState.sites_total)

    content_height: summary_row.y + summary_row.height + 112
    content_min_width: add_button.width + 2 * 16 + 2 * side

    PageCard {
        id: toolbar
        objectName: "sites_toolbar"
        x: page.side
        y: 8
        width: page.column_width
        height: 62

        PageButton {
            id: add_button
            objectName: "add_site_button"
            kind: "primary"
            x: parent.width - width - 16
            y: 12
            height: 32
            icon: Icons.circle_plus
            text: page.add_label
            onClicked: UiState.open_page("add")
        }
    }

    Item {
        id: summary_row
        x: page.side
        y: toolbar.y + toolbar.height + 12
        width: page.column_width
        height: Math.max(24, summary_text.implicitHeight)

        TextLabel {
            id: summary_text
            objectName: "sites_summary"
            width: parent.width
            height: parent.height
            text: page.summary
            px: 13
            color: Theme.text_secondary
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
    }
}
