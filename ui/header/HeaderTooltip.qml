import QtQuick
import QtQuick.Controls.Basic
import Pivomark

// The header's hover tooltip: once the pointer has rested 500 ms on the
// element that feeds it (each movement restarts the wait), a bubble opens
// 8 px below the pointer; only leaving the element closes it, never a click.
// The text is shown as plain text, whatever it holds.
Item {
    id: tip
    property string text: ""
    readonly property bool shown: popup.visible
    readonly property alias bubble_label: bubble_text
    property point anchor: Qt.point(0, 0)

    // The pointer moved over the element, at (px, py) in this item's
    // coordinates.
    function pointer_moved(px, py) {
        anchor = Qt.point(px, py)
        if (!popup.visible) wait.restart()
    }
    function pointer_left() {
        wait.stop()
        popup.close()
    }
    // Opens the bubble at the last pointer position; an open bubble is
    // replaced, never doubled.
    function show_now() {
        popup.close()
        popup.x = anchor.x
        popup.y = anchor.y + 8
        popup.open()
    }

    Timer {
        id: wait
        interval: 500
        onTriggered: tip.show_now()
    }

    Popup {
        id: popup
        objectName: "header_tooltip_popup"
        closePolicy: Popup.NoAutoClose
        padding: 0
        background: null
        contentItem: Rectangle {
            objectName: "header_tooltip_bubble"
            implicitWidth: bubble_text.implicitWidth + 18
            implicitHeight: bubble_text.implicitHeight + 12
            radius: 4
            border.width: 1
            border.color: Theme.border
            color: Theme.surface_raised
            TextLabel {
                id: bubble_text
                objectName: "header_tooltip_text"
                x: 9
                y: 6
                text: tip.text
                px: 12
                color: Theme.text_primary
                horizontalAlignment: Theme.align_start
            }
        }
    }
}
