import QtQuick
import QtTest
import Pivomark

// The toast panel rises and fades in over one 220 ms ease-out run, and
// sinks and fades out the same way; a change of target mid-run turns back
// from where the panel is.
Item {
    id: root
    width: 800
    height: 600

    ToastPanel {
        id: toast
        window_width: root.width
        window_height: root.height
    }

    ValueTrail { id: trail; target: toast }

    TestCase {
        name: "ToastPanel"
        when: windowShown

        readonly property real shown_y: root.height - toast.height - 24

        function cleanup() {
            trail.stop()
            UiState.toast_visible = false
            tryVerify(function() { return toast.opacity === 0 && !toast.motion.running }, 5000)
        }

        function test_starts_hidden_below_the_window() {
            compare(toast.y, root.height + 10)
            compare(toast.opacity, 0)
        }

        function test_one_run_on_the_ease_out_curve() {
            compare(toast.motion.duration, 220)
            compare(toast.motion.easing.type, Easing.Bezier)
            var c = toast.motion.easing.bezierCurve
            compare([c[0], c[1], c[2], c[3], c[4], c[5]], [0, 0, 0.58, 1, 1, 1])
        }

        function test_rises_and_fades_in_then_sinks() {
            UiState.toast_text = "Site enregistré."
            trail.property_name = "opacity"
            trail.start()
            UiState.toast_visible = true
            tryCompare(toast, "opacity", 1, 5000)
            verify(trail.passed_between(0, 1), "moves through the run: " + trail.values)
            tryCompare(toast, "y", shown_y, 5000)
            UiState.toast_visible = false
            tryCompare(toast, "opacity", 0, 5000)
            tryCompare(toast.motion, "running", false, 5000)
            compare(toast.y, root.height + 10)
        }

        function test_follows_a_taller_message_and_a_resize() {
            UiState.toast_visible = true
            tryCompare(toast, "opacity", 1, 5000)
            var h = toast.height
            UiState.toast_text = "Une phrase très longue qui ne tient pas sur une seule ligne du panneau, " +
                    "et qui doit donc passer à la ligne plusieurs fois pour tout dire."
            verify(toast.height > h)
            root.height = 500
            tryCompare(toast, "y", 500 - toast.height - 24, 5000)
            root.height = 600
            tryCompare(toast, "y", 600 - toast.height - 24, 5000)
        }

        function test_turns_back_during_the_hiding_run() {
            UiState.toast_visible = true
            tryCompare(toast, "y", shown_y, 5000)
            tryCompare(toast.motion, "running", false, 5000)
            // Turned back on the first frame of the fall, wherever it is then.
            var hidden_y = root.height + 10
            var mid = -1
            trail.property_name = "y"
            trail.on_value = function(y) {
                if (mid < 0 && y > shown_y && y < hidden_y) {
                    mid = y
                    UiState.toast_visible = true
                }
            }
            trail.start()
            UiState.toast_visible = false
            tryVerify(function() { return mid > 0 }, 5000, "sinking: " + trail.values)
            tryCompare(toast, "y", shown_y, 5000)
            var highest = Math.max.apply(null, trail.values)
            compare(highest, mid, "turned back up from where it was: " + trail.values)
        }
    }
}
