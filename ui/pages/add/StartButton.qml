import QtQuick
import Pivomark

// The wizard's start button: the brand gradient with a rocket and the
// label, centred; half faded and inert while `enabled` is false. Under the
// pointer the base deepens, the face lets it show through and the shadow
// spreads, over 120 ms.
Item {
    id: button
    property string label: Tr.t("Démarrer le Référencement")
    signal clicked()

    readonly property bool hovered: pointer.containsMouse && enabled
    implicitHeight: 48
    opacity: enabled ? 1 : 0.5

    Shadow {
        target: base
        radius: 10
        offset_y: 3
        blur: button.hovered ? 14 : 8
        color: "#404F46E5"
        Behavior on blur { NumberAnimation { duration: 120 } }
    }
    Rectangle {
        id: base
        objectName: "start_base"
        anchors.fill: parent
        radius: 10
        color: button.hovered ? Theme.primary_deep : Theme.primary
        Behavior on color { ColorAnimation { duration: 120 } }
        RoundedBox {
            objectName: "start_face"
            anchors.fill: parent
            radius: 10
            opacity: button.hovered ? 0.92 : 1
            gradient: Theme.brand_gradient
        }
    }
    Row {
        anchors.centerIn: parent
        spacing: 8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 17
            height: 17
            source: Icons.rocket
            color: Theme.white
        }
        Loader {
            objectName: "start_label"
            active: button.label !== ""
            visible: active
            sourceComponent: TextLabel {
                height: 48
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
                px: Theme.type_md
                font.weight: Font.DemiBold
                color: Theme.white
                text: button.label
            }
        }
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        enabled: button.enabled
        hoverEnabled: true
        cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.clicked()
    }
    Accessible.role: Accessible.Button
    Accessible.name: label
}
