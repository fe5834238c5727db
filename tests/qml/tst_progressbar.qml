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

        // The fill has its own round ends, held inside the track's rounded
        // shape. `fill` pixels are the fill's colour; `not_fill` ones show
        // the track or the page (in part at least). The 8 px bar starts at
        // (20, 20).
        function test_fill_keeps_round_ends_inside_the_track_data() {
            return [
                { tag: "half: a round leading end", value: 0.5, width: 200,
                  fill: [[120, 20], [218, 24]], not_fill: [[219, 20], [219, 27], [20, 20]] },
                { tag: "narrower than the bar is high: inside the track's round start", value: 0.0075, width: 3,
                  fill: [[22, 24]], not_fill: [[20, 23], [20, 24], [22, 20]] },
                { tag: "full: the track's round end", value: 1, width: 400,
                  fill: [[418, 24]], not_fill: [[419, 20], [419, 27]] },
            ]
        }
        function test_fill_keeps_round_ends_inside_the_track(row) {
            bar.value = row.value
            tryCompare(fill(), "width", row.width, 5000)
            var image = grabImage(root)
            for (var p of row.fill)
                verify(Qt.colorEqual(image.pixel(p[0], p[1]), "#4f46e5"), "fill at " + p + ": " + image.pixel(p[0], p[1]))
            for (var q of row.not_fill)
                verify(!Qt.colorEqual(image.pixel(q[0], q[1]), "#4f46e5"), "no fill at " + q + ": " + image.pixel(q[0], q[1]))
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
