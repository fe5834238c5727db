import QtQuick
import QtQuick.Layouts
import Pivomark

// One 46 px line of a list block: the name over a smaller second line, both
// cut with "…", and the row's pill at the end when it has one; a divider
// under all lines but the last.
Item {
    id: line
    objectName: "seo_list_row"
    // A SeoRow: label, value, badge and tone.
    property var row: ({})
    property bool last: false
    height: 46

    RowLayout {
        width: line.width
        height: line.height
        spacing: 12
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            TextLabel {
                objectName: "seo_list_name"
                width: parent.width
                text: line.row.label || ""
                px: 13
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                objectName: "seo_list_detail"
                width: parent.width
                text: line.row.value || ""
                px: 12
                color: Theme.text_tertiary
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
        }
        Loader {
            objectName: "seo_list_badge"
            active: (line.row.badge || "") !== ""
            visible: active
            Layout.preferredWidth: item ? item.implicitWidth : 0
            Layout.minimumWidth: item ? Math.min(item.implicitWidth, 60) : 0
            Layout.maximumWidth: item ? item.implicitWidth : 0
            Layout.preferredHeight: 24
            Layout.alignment: Qt.AlignVCenter
            sourceComponent: Badge { kind: line.row.tone || "neutral"; label: line.row.badge || "" }
        }
    }
    Rectangle {
        objectName: "seo_list_divider"
        visible: !line.last
        y: 45
        width: line.width
        height: 1
        color: Theme.border
    }
}
