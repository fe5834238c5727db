import QtQuick
import QtTest
import Pivomark

// The assistant's count bubble: its place over the carrier's corner, the
// count centred in the circle (a wide one overflowing both sides alike),
// and the ring in the window's background colour; the launcher shows it
// only for a positive count while the panel is closed.
Item {
    id: root
    width: 200
    height: 100

    Component {
        id: carrier_component
        Item {
            x: 20
            y: 20
            width: 58
            height: 58
            AssistantCountBubble { objectName: "bubble" }
        }
    }

    Component { id: launcher_component; AssistantLauncher {} }

    TestCase {
        name: "PageAssistantBubble"
        when: windowShown

        function init() { UiState.app_state = "app"; UiState.dark = false; UiState.right_to_left = false }
        function cleanupTestCase() {
            init()
            UiState.assistant_unread_count = 0
            UiState.assistant_open = false
            UiState.app_state = "login"
        }

        function test_launcher_badge_data() {
            return [
                { tag: "closed with answers", count: 2, open: false, badge: true },
                { tag: "open with answers", count: 2, open: true, badge: false },
                { tag: "nothing new", count: 0, open: false, badge: false },
                { tag: "negative", count: -1, open: false, badge: false },
            ]
        }
        function test_launcher_badge(row) {
            UiState.assistant_unread_count = row.count
            UiState.assistant_open = row.open
            var launcher = createTemporaryObject(launcher_component, root)
            var slot = findChild(launcher, "launcher_badge_slot")
            compare(slot.active, row.badge)
            if (row.badge) compare(findChild(slot.item, "bubble_text").text, String(row.count))
            compare(findChild(launcher, "launcher_icon").source, row.open ? Icons.x : Icons.bot)
        }

        function test_count_data() {
            return [
                { tag: "three light", count: 3, dark: false, ring: "#f4f6fb" },
                { tag: "three dark", count: 3, dark: true, ring: "#0b1020" },
                { tag: "one hundred twenty-five", count: 125, dark: false, ring: "#f4f6fb" },
                { tag: "wider than the circle", count: 123456, dark: false, ring: "#f4f6fb" },
                { tag: "right to left", count: 7, dark: false, ring: "#f4f6fb", rtl: true },
            ]
        }
        function test_count(row) {
            UiState.assistant_unread_count = row.count
            UiState.dark = row.dark
            UiState.right_to_left = row.rtl === true
            var carrier = createTemporaryObject(carrier_component, root)
            var bubble = findChild(carrier, "bubble")
            compare(Qt.rect(bubble.x, bubble.y, bubble.width, bubble.height), Qt.rect(40, -2, 20, 20))
            var circle = findChild(bubble, "bubble_circle")
            compare(circle.radius, 10)
            compare(String(circle.color), "#ef4444")
            compare(circle.border.width, 2)
            compare(String(circle.border.color), row.ring)
            var text = findChild(bubble, "bubble_text")
            compare(text.text, String(row.count))
            compare(text.Accessible.name, String(row.count))
            compare(String(text.color), "#ffffff")
            fuzzyCompare(text.x, (20 - text.width) / 2, 0.01)
            fuzzyCompare(text.y, (20 - text.height) / 2, 0.01)
            if (row.count === 123456) {
                verify(text.width > 20)
                fuzzyCompare(-text.x, text.x + text.width - 20, 0.01)
            }
        }
    }
}
