import QtQuick
import QtQuick.Layouts
import Pivomark

// A top list of the statistics (countries, pages): its icon, title and
// export pair, the list's search field, then the ranked rows (pulsing bars
// while the statistics load, a short text while there is none). At least
// 230 px high; a search typed here is lost with the card.
DashboardCard {
    id: card
    property string block: ""
    property string icon: ""
    property color accent: Theme.primary
    property string title_text: ""
    property var rows: null
    property string search_text: ""

    implicitHeight: Math.max(230, column.implicitHeight + 28)

    ColumnLayout {
        id: column
        x: 16
        y: 14
        width: card.width - 32
        spacing: 12

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Icon {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                source: card.icon
                color: card.accent
            }
            TextLabel {
                objectName: "top_list_title"
                Layout.fillWidth: true
                text: card.title_text
                px: 14
                font.weight: Font.Bold
                color: Theme.text_primary
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
                elide: Text.ElideRight
            }
            BlockExportButton { block_key: card.block }
        }
        BlockSearchField {
            objectName: "top_list_search"
            Layout.fillWidth: true
            block_key: card.block
            text: card.search_text
            onTextChanged: card.search_text = text
        }
        CardRowsList {
            objectName: "top_list_rows"
            Layout.fillWidth: true
            block_key: card.block
            rows: card.rows
            loading: UiState.analytics_loading
            searching: card.search_text !== ""
            empty_text: Tr.t("Aucune donnée pour le moment.")
            bar_color: card.accent
        }
    }
}
