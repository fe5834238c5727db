import QtQuick
import Pivomark

// A square icon button of the header: a rounded box that takes the hover
// fill (animated over 120 ms, a theme switch at once) while the pointer is
// over it and the button is active; an inactive button is drawn at 40 %
// opacity, keeps the default cursor and ignores clicks. With a tooltip text,
// resting the pointer on the button shows it, active or not.
Item {
    id: button
    property string source: ""
    property real icon_size: 17
    property bool bordered: false
    property bool active: true
    property string tooltip: ""
    readonly property bool hovered: touch.containsMouse
    readonly property var tooltip_item: tooltip_loader.item
    readonly property bool tooltip_shown: tooltip_item ? tooltip_item.showing : false
    signal clicked()

    implicitWidth: 34
    implicitHeight: 34
    opacity: active ? 1 : 0.4

    Rectangle {
        objectName: "header_button_box"
        anchors.fill: parent
        radius: 9
        border.width: button.bordered ? 1 : 0
        border.color: Theme.border
        // The fill fades with the pointer; a theme switch recolours it at once.
        property real hover_level: button.active && button.hovered ? 1 : 0
        Behavior on hover_level { NumberAnimation { duration: 120; easing.type: Easing.Linear } }
        color: Theme.mix(Qt.rgba(0, 0, 0, 0), Theme.surface_muted, hover_level)
    }
    Icon {
        objectName: "header_button_icon"
        x: (button.width - button.icon_size) / 2
        y: (button.height - button.icon_size) / 2
        width: button.icon_size
        height: button.icon_size
        source: button.source
        color: Theme.text_secondary
    }
    MouseArea {
        id: touch
        objectName: "header_button_touch"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: button.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (button.active) button.clicked()
    }
    Loader {
        id: tooltip_loader
        anchors.fill: parent
        active: button.tooltip !== ""
        visible: active
        sourceComponent: TooltipArea { text: button.tooltip }
    }
}
