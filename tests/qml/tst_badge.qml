import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// Badge: a pill whose width is its content's, tinted by its kind, the dot
// and the icon before the label 5 px apart; squeezed by a layout to 60 px at
// most, never widened.
Rectangle {
    id: root
    width: 600
    height: 200
    color: "white"

    Component { id: badge_component; Badge { } }

    RowLayout {
        id: narrow
        y: 100
        width: 40
        Badge { id: squeezed; text: "Un libellé bien trop long pour tenir dans la place" }
    }
    RowLayout {
        y: 150
        width: 10
        Badge { id: small; text: "ok" }
    }

    TestCase {
        name: "Badge"
        when: windowShown

        function init() { UiState.app_state = "app" }
        function cleanup() {
            UiState.dark = false
            UiState.app_state = "login"
        }

        function make(props) {
            var b = createTemporaryObject(badge_component, root, props)
            waitForRendering(b)
            return b
        }

        function test_layout_data() {
            return [
                { tag: "empty label", props: {}, width: 19, dot: false, icon: false, label_x: 9 },
                { tag: "dot", props: { show_dot: true }, width: 31, dot: true, icon: false, label_x: 21 },
                { tag: "icon", props: { show_icon: true, icon: Icons.info }, width: 37, dot: false, icon: true, label_x: 27 },
                { tag: "dot and icon", props: { show_dot: true, show_icon: true, icon: Icons.info }, width: 49, dot: true, icon: true, label_x: 39 },
            ]
        }
        function test_layout(row) {
            var b = make(row.props)
            compare(b.height, 24)
            compare(b.implicitWidth, row.width)
            var dot = findChild(b, "badge_dot")
            var icon = findChild(b, "badge_icon")
            compare(dot.active, row.dot)
            compare(icon.active, row.icon)
            if (row.dot) {
                compare(dot.x, 9)
                compare(dot.item.width, 7)
                compare(dot.y, 8.5)
            }
            if (row.icon) {
                compare(icon.x, row.dot ? 21 : 9)
                compare(icon.y, 5.5)
                compare(icon.item.width, 13)
            }
            compare(findChild(b, "badge_label").x, row.label_x)
        }

        function test_width_grows_with_the_label() {
            var b = make({ text: "Actif" })
            var label = findChild(b, "badge_label")
            compare(b.implicitWidth, Math.ceil(19 + label.implicitWidth))
            compare(label.font.pointSize * 96 / 72, 11.5)
            compare(label.font.weight, Font.DemiBold)
            compare(label.verticalAlignment, Text.AlignVCenter)
        }

        function test_colours_data() {
            return [
                { tag: "default is neutral", props: {}, bg: "#f1f4f9", fg: "#475569" },
                { tag: "Success falls back", props: { kind: "Success" }, bg: "#f1f4f9", fg: "#475569" },
                { tag: "success", props: { kind: "success" }, bg: "#e7f8f1", fg: "#047857" },
                { tag: "danger", props: { kind: "danger" }, bg: "#fdecec", fg: "#b91c1c" },
            ]
        }
        function test_colours(row) {
            row.props.show_dot = true
            row.props.text = "Statut"
            var b = make(row.props)
            var image = grabImage(b)
            verify(Qt.colorEqual(image.pixel(b.width / 2, 2), row.bg), "background " + image.pixel(b.width / 2, 2))
            verify(Qt.colorEqual(image.pixel(12, 12), row.fg), "dot " + image.pixel(12, 12))
            verify(Qt.colorEqual(findChild(b, "badge_label").color, row.fg))
        }

        function test_dark_theme_recolours() {
            var b = make({ kind: "primary", text: "Nouveau" })
            UiState.dark = true
            verify(Qt.colorEqual(findChild(b, "badge_label").color, "#a5b4fc"))
        }

        function test_a_layout_squeezes_to_sixty_and_never_widens() {
            verify(squeezed.implicitWidth > 140)
            compare(squeezed.Layout.minimumWidth, 60)
            compare(squeezed.width, 60)
            verify(findChild(squeezed, "badge_label").truncated, "the label ends with an ellipsis")
            compare(small.width, small.implicitWidth)
            compare(small.Layout.minimumWidth, small.implicitWidth, "a short badge is never squeezed")
            narrow.width = 600
            compare(squeezed.width, squeezed.implicitWidth, "never wider than its content")
            verify(!findChild(squeezed, "badge_label").truncated, "given its width, the label is whole")
            narrow.width = 40
        }

        function test_content_minimum_beats_sixty() {
            var b = make({ show_dot: true, show_icon: true, icon: Icons.info, text: "x" })
            verify(b.implicitWidth < 60)
            compare(b.Layout.minimumWidth, b.implicitWidth)
        }
    }
}
