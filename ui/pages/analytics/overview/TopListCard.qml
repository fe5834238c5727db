import QtQuick
import QtQuick.Layouts
import Pivomark

// A top list of the statistics (countries, pages): its icon and title, then
// its ranked rows; at least 230 px high.
DashboardCard {
    id: card
    property string block: ""
    property string icon: ""
    property color accent: Theme.primary
    property string title_text: ""
    property var rows: null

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
        }
    }
}
