import QtQuick
import QtQuick.Controls
import Pivomark

// The question mark beside a heading: indigo under the pointer; a click
// opens its bubble (closing the one it opened before), which closes again on
// a press outside it or Escape. The bubble opens below the icon, towards the
// left (`open_leftward`) or the right.
Item {
    id: tip
    property string text: ""
    property bool open_leftward: true
    readonly property bool bubble_open: bubble.opened
    implicitWidth: 15
    implicitHeight: 15

    // The 15 px mark sits centred in the box it is given (at 0.5, 0.5 in
    // the usual 16 px one).
    Icon {
        objectName: "help_tip_icon"
        x: (tip.width - width) / 2
        y: (tip.height - height) / 2
        width: 15
        height: 15
        source: Icons.circle_help
        color: touch.containsMouse ? Theme.primary : Theme.text_tertiary
    }
    MouseArea {
        id: touch
        objectName: "help_tip_touch"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            bubble.close()
            bubble.open()
        }
    }
    HelpTipPopup {
        id: bubble
        text: tip.text
        x: tip.open_leftward ? -256 : -8
        y: 22
    }
}
