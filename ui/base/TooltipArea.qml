import QtQuick
import QtQuick.Controls.Basic
import Pivomark

// The one hover tooltip of the program, over its parent's rectangle (or the
// one it is given): once the pointer has rested `delay` ms (each movement
// restarts the wait; 0 or less shows at once), a bubble with the full `text`
// opens with its corner at the pointer, 8 px below it, in the window's popup
// layer; with `wait_restarts` false the wait runs from the pointer's entry
// and moving does not prolong it. Only leaving the area closes it, never a
// click; it takes no clicks itself, so a touch area beneath it keeps its
// clicks, hover and cursor.
// The text is plain text, shown in full whatever its length.
MouseArea {
    id: area
    property string text: ""
    property int delay: 500
    property bool wait_restarts: true
    // The pointer's last position in the area.
    property real pointer_x: 0
    property real pointer_y: 0
    readonly property bool has_hover: containsMouse
    // The bubble this area has open, or null.
    property var bubble: null
    readonly property bool showing: bubble !== null
    signal show()
    signal hide()

    anchors.fill: parent
    hoverEnabled: true
    acceptedButtons: Qt.NoButton
    Accessible.ignored: true

    function track(px, py) {
        pointer_x = px
        pointer_y = py
    }
    // A new bubble each time: an open one is closed first, so the area
    // never has two.
    function drop_bubble() {
        if (bubble === null) return false
        var old = bubble
        bubble = null
        old.close()
        old.destroy()
        return true
    }
    function open_bubble() {
        drop_bubble()
        bubble = bubble_component.createObject(area)
        bubble.open()
        area.show()
    }
    function close_bubble() {
        if (drop_bubble()) area.hide()
    }
    Component.onDestruction: drop_bubble()

    // Entering is the first movement over the area.
    function moved(px, py) {
        track(px, py)
        if (showing) return
        if (delay <= 0) open_bubble()
        else if (wait_restarts || !wait.running) wait.restart()
    }
    onEntered: moved(mouseX, mouseY)
    onPositionChanged: (mouse) => moved(mouse.x, mouse.y)
    onExited: {
        wait.stop()
        close_bubble()
    }
    onWheel: (wheel) => { track(wheel.x, wheel.y); wheel.accepted = false }

    Timer {
        id: wait
        interval: Math.max(area.delay, 1)
        onTriggered: area.open_bubble()
    }

    Component {
        id: bubble_component
        Popup {
            objectName: "tooltip_popup"
            parent: area
            x: area.pointer_x
            y: area.pointer_y + 8
            closePolicy: Popup.NoAutoClose
            padding: 0
            background: null
            contentItem: Rectangle {
                objectName: "tooltip_bubble"
                implicitWidth: bubble_text.implicitWidth + 18
                implicitHeight: bubble_text.implicitHeight + 12
                radius: 4
                border.width: 1
                border.color: Theme.bubble_border
                color: Theme.bubble_background
                TextLabel {
                    id: bubble_text
                    objectName: "tooltip_text"
                    x: 9
                    y: 6
                    text: area.text
                    px: 12
                    color: Theme.bubble_text
                    horizontalAlignment: Theme.align_start
                }
            }
        }
    }
}
