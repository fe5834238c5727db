import QtQuick
import QtQuick.Layouts
import Pivomark

// The round button at the end of the help search box: a circled cross,
// filled under the pointer (at once, no fade); a click empties the search.
Rectangle {
    id: clear_button
    signal clicked()
    objectName: "help_search_clear"
    implicitWidth: 26
    implicitHeight: 26
    width: 26
    height: 26
    Layout.minimumWidth: 26
    Layout.maximumWidth: 26
    Layout.minimumHeight: 26
    Layout.maximumHeight: 26
    radius: 13
    color: clear_area.containsMouse ? Theme.surface_muted : "transparent"
    Icon {
        x: 4
        y: 4
        width: 18
        height: 18
        source: Icons.circle_x
        color: Theme.text_tertiary
    }
    MouseArea {
        id: clear_area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: clear_button.clicked()
    }
}
