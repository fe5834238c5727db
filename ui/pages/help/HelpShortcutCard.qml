import QtQuick
import QtQuick.Layouts
import Pivomark

// A quick-action chip of the help centre's banner: a white pill with an
// indigo icon and label, lavender while the pointer is over it (over
// 120 ms); the same in both themes, on the banner's gradient. Screen
// readers meet its label as text and its icon as a picture.
Item {
    id: chip
    property string text: ""
    property string icon: ""
    signal clicked()

    readonly property bool hovered: pointer.containsMouse
    implicitHeight: 32
    implicitWidth: row.implicitWidth + 2 * 12
    // The label keeps one line, so the least width is the natural one.
    Layout.minimumWidth: implicitWidth

    Rectangle {
        objectName: "chip_face"
        anchors.fill: parent
        radius: 9
        color: chip.hovered ? "#F1F2FF" : Theme.white
        border.width: 0
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Icon {
            width: 15
            height: 15
            anchors.verticalCenter: parent.verticalCenter
            source: chip.icon
            color: Theme.primary
        }
        // No label, no room for one: an empty text leaves the icon alone.
        // The label exists only while there is a text to show.
        Loader {
            active: chip.text !== ""
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: TextLabel {
                objectName: "chip_label"
                text: chip.text
                px: Theme.type_sm
                font.weight: Font.DemiBold
                color: Theme.primary
            }
        }
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.clicked()
    }
}
