import QtQuick
import Pivomark

// A quiet text button of the dialogs ("Plus tard", "Fermer", "Ouvrir le
// CRM"): framed, an optional icon before its text, the muted surface under
// the pointer; dimmed and inert while disabled.
Item {
    id: button
    property string text: ""
    property string icon: ""
    signal clicked()

    readonly property bool hovered: area.containsMouse && enabled

    implicitWidth: content.implicitWidth + 32
    implicitHeight: 40
    opacity: enabled ? 1 : 0.5

    Rectangle {
        anchors.fill: parent
        radius: 10
        border.width: 1
        border.color: Theme.border_strong
        color: button.hovered ? Theme.surface_muted : Theme.surface_raised
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    // Centred on the exact half pixel (the 17 px icon at 11.5 px in the
    // 40 px button), never rounded to a whole one; the label spans the
    // button's height.
    Row {
        id: content
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        spacing: 8
        Loader {
            objectName: "dialog_button_icon"
            active: button.icon !== ""
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            anchors.alignWhenCentered: false
            sourceComponent: Icon { width: 17; height: 17; source: button.icon; color: Theme.text_primary }
        }
        TextLabel {
            objectName: "dialog_button_label"
            height: button.height
            verticalAlignment: Text.AlignVCenter
            visible: text !== ""
            text: button.text
            font.weight: Font.DemiBold
            horizontalAlignment: Theme.align_start
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
