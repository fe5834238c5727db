import QtQuick
import QtQuick.Layouts
import Pivomark

// One entry of the live map's legend: a 10 px disc of the dots' colour,
// then what that colour means.
RowLayout {
    property color dot_color: "#16A34A"
    property string text: ""
    spacing: 5

    Rectangle {
        Layout.preferredWidth: 10
        Layout.preferredHeight: 10
        Layout.alignment: Qt.AlignVCenter
        radius: 5
        color: parent.dot_color
    }
    TextLabel {
        objectName: "legend_label"
        text: parent.text
        px: 12
        color: Theme.text_secondary
        horizontalAlignment: Theme.align_start
    }
}
