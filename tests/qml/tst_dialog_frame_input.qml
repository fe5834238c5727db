import QtQuick
import QtTest
import Pivomark

// A modal dialog's frame keeps every pointer input from the window beneath:
// presses of any button, the wheel and hover, over its scrim and its card.
Item {
    id: root
    width: 800
    height: 600

    Flickable {
        id: page
        anchors.fill: parent
        contentHeight: 3000
        MouseArea {
            id: beneath
            width: root.width
            height: 3000
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            property int presses: 0
            onPressed: presses += 1
        }
    }
    Component {
        id: frame_component
        DialogFrame {
            anchors.fill: parent
            scrim_closes: false
            Item { width: 100; height: 200 }
        }
    }

    TestCase {
        name: "DialogFrameInput"
        when: windowShown

        function init() {
            page.contentY = 0
            beneath.presses = 0
        }

        function test_nothing_reaches_the_window_beneath_data() {
            return [
                { tag: "over the scrim", x: 30, y: 300 },
                { tag: "over the card", x: 400, y: 300 },
            ]
        }
        function test_nothing_reaches_the_window_beneath(row) {
            var frame = createTemporaryObject(frame_component, root)
            verify(frame !== null)
            mouseMove(root, row.x, row.y)
            verify(!beneath.containsMouse, "no hover beneath")
            mouseWheel(root, row.x, row.y, 0, -240)
            compare(page.contentY, 0, "the page beneath does not scroll")
            mouseClick(root, row.x, row.y, Qt.RightButton)
            mouseClick(root, row.x, row.y, Qt.MiddleButton)
            mouseClick(root, row.x, row.y, Qt.LeftButton)
            compare(beneath.presses, 0, "no press beneath")
        }

        // A right or middle click beside the card is not a click that
        // dismisses the dialog.
        function test_only_the_left_button_dismisses() {
            var frame = createTemporaryObject(frame_component, root, { scrim_closes: true })
            var dismissed = 0
            frame.dismissed.connect(function() { dismissed += 1 })
            mouseClick(root, 30, 300, Qt.RightButton)
            mouseClick(root, 30, 300, Qt.MiddleButton)
            compare(dismissed, 0)
            mouseClick(root, 30, 300, Qt.LeftButton)
            compare(dismissed, 1)
        }
    }
}
