import QtQuick
import QtQuick.Layouts
import Pivomark

// One line of the update-mode legend: the mode's colour, its name and its
// number of sites in plain digits.
RowLayout {
    id: row
    property string label: ""
    property color dot_color: Theme.primary
    property int count: 0
    spacing: 8
    Rectangle {
        objectName: "legend_dot"
        Layout.preferredWidth: 10
        Layout.minimumWidth: 10
        Layout.maximumWidth: 10
        Layout.preferredHeight: 10
        Layout.alignment: Qt.AlignVCenter
        radius: 3
        color: row.dot_color
    }
    TextLabel {
        objectName: "legend_label"
        // The name is shown whole: the row is never narrower than its texts.
        Layout.fillWidth: true
        Layout.minimumWidth: implicitWidth
        text: row.label
        px: Theme.type_sm
        color: Theme.text_secondary
        horizontalAlignment: Theme.align_start
    }
    TextLabel {
        objectName: "legend_count"
        Layout.minimumWidth: implicitWidth
        text: row.count.toString()
        px: Theme.type_sm
        font.weight: Font.Bold
        color: Theme.text_primary
        horizontalAlignment: Theme.align_start
        Accessible.name: text
    }
}
