import QtQuick
import QtTest
import Pivomark

// The indigo call-to-action button: colour by pointer state (three states,
// or two for the banners), shadow spread on hover, both over 120 ms; and the
// two-state icon control drawn 9 px in from its sides.
Rectangle {
    id: root
    width: 400
    height: 200
    color: "white"

    Component { id: button_component; CtaButton { x: 40; y: 40; width: 200; text: "Se connecter" } }
    ValueTrail { id: trail; property_name: "color" }
    Component { id: toggle_component; TwoStateIcon { x: 300; y: 40; on_source: Icons.sun; off_source: Icons.moon } }

    TestCase {
        name: "CtaButton"
        when: windowShown

        function make(props) {
            var b = createTemporaryObject(button_component, root, props || {})
            waitForRendering(b)
            return b
        }
        function face(b) { return findChild(b, "cta_face") }

        function test_three_states() {
            var b = make()
            verify(Qt.colorEqual(face(b).color, "#4f46e5"))
            compare(findChild(b, "cta_shadow").blur, 8)
            mouseMove(b, 100, 20)
            tryVerify(function() { return Qt.colorEqual(face(b).color, "#4338ca") }, 5000)
            tryCompare(findChild(b, "cta_shadow"), "blur", 14, 5000)
            mousePress(b, 100, 20)
            tryVerify(function() { return Qt.colorEqual(face(b).color, "#3730a3") }, 5000, "pressed wins over hovered")
            mouseRelease(b, 100, 20)
            tryVerify(function() { return Qt.colorEqual(face(b).color, "#4338ca") }, 5000, "released over the button")
            mouseMove(root, 380, 180)
            tryVerify(function() { return Qt.colorEqual(face(b).color, "#4f46e5") }, 5000)
        }

        function cleanup() { trail.stop() }

        function test_colour_glides() {
            var b = make()
            trail.target = face(b)
            trail.start()
            mouseMove(b, 100, 20)
            tryVerify(function() { return Qt.colorEqual(face(b).color, "#4338ca") }, 5000)
            var between = trail.values.filter(function(c) {
                return !Qt.colorEqual(c, "#4f46e5") && !Qt.colorEqual(c, "#4338ca")
            })
            verify(between.length > 0, "through the colours between the two: " + trail.values)
        }

        function test_two_state_variant_has_no_pressed_colour() {
            var b = make({ two_state: true })
            mouseMove(b, 100, 20)
            tryVerify(function() { return Qt.colorEqual(face(b).color, "#4338ca") }, 5000, "hovered")
            mousePress(b, 100, 20)
            verify(Qt.colorEqual(b.fill, "#4338ca"), "the hovered colour stays the target: " + b.fill)
            verify(Qt.colorEqual(face(b).color, "#4338ca"))
            mouseRelease(b, 100, 20)
        }

        function test_clicks() {
            var b = make()
            var clicks = 0
            b.clicked.connect(function() { clicks++ })
            mouseClick(b)
            compare(clicks, 1)
            b.enabled = false
            mouseClick(b)
            compare(clicks, 1, "a disabled button raises nothing")
            compare(b.Accessible.name, "Se connecter")
        }

        function test_two_state_icon() {
            var t = createTemporaryObject(toggle_component, root, { width: 40, height: 30 })
            var image = t.children[0]
            compare([image.x, image.y, image.width, image.height], [9, 9, 22, 12])
            compare(image.source, Icons.moon)
            t.on = true
            compare(image.source, Icons.sun)
        }
    }
}
