import QtQuick
import QtTest
import Pivomark

// ProgressBar: the fill is the clamped share of the track and glides to a
// new value over 350 ms; track and fill colours; the brand gradient.
Rectangle {
    id: root
    width: 500
    height: 100
    color: "white"

    ProgressBar { id: bar; x: 20; y: 20; width: 400 }
    ValueTrail { id: trail; property_name: "width" }

    TestCase {
        name: "ProgressBar"
        when: windowShown

        function cleanup() {
            UiState.dark = false
            UiState.app_state = "login"
            bar.gradient = false
            trail.stop()
            bar.value = 0
            tryCompare(fill(), "width", 0, 5000)
        }
        function fill() { return findChild(bar, "progress_fill") }

        function test_fill_is_the_clamped_share_data() {
            return [
                { tag: "below zero", value: -0.5, width: 0 },
                { tag: "a quarter", value: 0.25, width: 100 },
                { tag: "above one", value: 1.7, width: 400 },
            ]
        }
        function test_fill_is_the_clamped_share(row) {
            bar.value = row.value
            tryCompare(fill(), "width", row.width, 5000)
            compare(bar.height, 8)
            compare(fill().radius, 4)
            compare(findChild(bar, "progress_track").radius, 4)
        }

        function test_a_change_glides() {
            bar.value = 0.2
            tryCompare(fill(), "width", 80, 5000)
            trail.target = fill()
            trail.start()
            bar.value = 0.8
            compare(fill().width, 80, "no jump")
            tryCompare(fill(), "width", 320, 5000)
            verify(trail.passed_between(80, 320), "through the widths between: " + trail.values)
            for (var i = 1; i < trail.values.length; ++i)
                verify(trail.values[i] >= trail.values[i - 1], "never back: " + trail.values)
        }

        function test_colours() {
            bar.value = 0.5
            tryCompare(fill(), "width", 200, 5000)
            var image = grabImage(root)
            verify(Qt.colorEqual(image.pixel(120, 24), "#4f46e5"), "fill " + image.pixel(120, 24))
            verify(Qt.colorEqual(image.pixel(320, 24), "#f1f4f9"), "track " + image.pixel(320, 24))
            UiState.app_state = "app"
            UiState.dark = true
            verify(Qt.colorEqual(grabImage(root).pixel(320, 24), "#1d2842"), "dark track")
        }

        // The fill is the track's rounded outline cut at the fill's width:
        // square at its leading edge mid-track, round where the track is.
        function test_fill_is_cut_from_the_tracks_outline() {
            bar.value = 0.5
            tryCompare(fill(), "width", 200, 5000)
            var image = grabImage(root)
            verify(Qt.colorEqual(image.pixel(219, 20), "#4f46e5"), "the leading edge's top corner " + image.pixel(219, 20))
            verify(Qt.colorEqual(image.pixel(219, 27), "#4f46e5"), "the leading edge's bottom corner " + image.pixel(219, 27))
            verify(!Qt.colorEqual(image.pixel(20, 20), "#4f46e5"), "the track's rounded start " + image.pixel(20, 20))
            bar.value = 1
            tryCompare(fill(), "width", 400, 5000)
            image = grabImage(root)
            verify(!Qt.colorEqual(image.pixel(419, 20), "#4f46e5"), "the track's rounded end " + image.pixel(419, 20))
        }

        function test_brand_gradient_runs_from_indigo_to_pink() {
            bar.value = 1
            bar.gradient = true
            tryCompare(fill(), "width", 400, 5000)
            var image = grabImage(root)
            var start = image.pixel(26, 24), end = image.pixel(414, 24)
            verify(start.b > start.r, "indigo at the start: " + start)
            verify(end.r > end.b, "pink at the end: " + end)
        }
    }
}
