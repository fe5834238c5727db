import QtQuick
import Pivomark

// The brand-gradient button: the icon and the label centred over the
// gradient, white. Under the pointer the indigo base deepens, the gradient
// lets 8 % of it show through and the shadow spreads from 8 to 14 px, over
// 120 ms; half faded and inert while `enabled` is false.
Item {
    id: button
    property string label: ""
    property string icon: ""
    property real label_px: Theme.type_base
    signal clicked()

    readonly property bool hovered: pointer.containsMouse && enabled
    implicitHeight: 40
    implicitWidth: content.implicitWidth + 32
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
        objectName: "gradient_base"
        anchors.fill: parent
        radius: 10
        color: button.hovered ? Theme.primary_deep : Theme.primary
        Behavior on color { ColorAnimation { duration: 120 } }
        RoundedBox {
            objectName: "gradient_face"
            anchors.fill: parent
            radius: 10
            opacity: button.hovered ? 0.92 : 1
            gradient: Theme.brand_gradient
        }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        Icon {
            objectName: "gradient_icon"
            visible: button.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: 17
            height: 17
            source: button.icon
            color: Theme.white
        }
        Loader {
            objectName: "gradient_label"
            active: button.label !== ""
            visible: active
            sourceComponent: TextLabel {
                height: button.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
                px: button.label_px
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
