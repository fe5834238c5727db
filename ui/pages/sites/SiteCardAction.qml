import QtQuick
import Pivomark

// A button of a site card's action bar: the wide update button (tinted face,
// icon and label centred) or a 34 px square icon button, transparent until
// hovered. A button that is not enabled takes no pointer and shows no hover.
// Only its label and icon are seen by screen readers, as text and picture.
Item {
    id: action
    property string icon: ""
    property string text: ""
    property bool wide: false
    property bool danger: false
    readonly property bool hovered: pointer.containsMouse && enabled
    signal clicked()

    Rectangle {
        objectName: "action_face"
        anchors.fill: parent
        radius: 9
        color: action.wide
               ? (action.hovered ? Theme.primary_soft_hover : Theme.primary_soft)
               : !action.hovered ? "transparent"
               : action.danger ? Theme.danger_soft : Theme.surface_muted
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
    }
    Row {
        anchors.centerIn: parent
        spacing: 8
        LayoutMirroring.enabled: false
        Icon {
            objectName: "action_icon"
            width: action.wide ? 15 : 17
            height: width
            anchors.verticalCenter: parent.verticalCenter
            source: action.icon
            color: action.wide ? Theme.primary_text : action.danger ? Theme.danger_text : Theme.text_secondary
        }
        Loader {
            objectName: "action_label"
            active: action.wide && action.text !== ""
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: TextLabel {
                width: Math.min(implicitWidth, Math.max(0, action.width - 24 - 15 - 8))
                text: action.text
                px: 12.5
                font.weight: Font.DemiBold
                color: Theme.primary_text
                horizontalAlignment: Theme.align_start
            }
        }
    }
    MouseArea {
        id: pointer
        objectName: "action_area"
        anchors.fill: parent
        enabled: action.enabled
        hoverEnabled: true
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: action.clicked()
    }
}
