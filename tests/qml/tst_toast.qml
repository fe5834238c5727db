import QtQuick
import QtTest
import Pivomark

// The toast panel rises and fades in over 220 ms on the ease-out curve,
// and sinks and fades out the same way.
Item {
    id: root
    width: 800
    height: 600

    ToastPanel {
        id: toast
        window_height: root.height
        width: 400
    }

    TestCase {
        name: "ToastPanel"
        when: windowShown

        function cleanup() {
            UiState.toast_visible = false
            wait(300)
        }

        function test_starts_hidden_below_the_window() {
            compare(toast.y, root.height + 10)
            compare(toast.opacity, 0)
        }

        function test_rises_and_fades_in() {
            UiState.toast_message = "Site enregistré."
            UiState.toast_visible = true
            wait(110)
            // Ease-out: past the linear half-way point at half time.
            verify(toast.opacity > 0.52 && toast.opacity < 0.95, "opacity at 110 ms: " + toast.opacity)
            var share = (root.height + 10 - toast.y) / (root.height + 10 - (root.height - toast.height - 24))
            verify(Math.abs(share - toast.opacity) < 0.15, "position and opacity move in step")
            wait(200)
            compare(toast.opacity, 1)
            compare(toast.y, root.height - toast.height - 24)
        }

        function test_hides_the_same_way() {
            UiState.toast_visible = true
            wait(300)
            UiState.toast_visible = false
            wait(300)
            compare(toast.opacity, 0)
            compare(toast.y, root.height + 10)
        }

        function test_follows_a_taller_message_and_a_resize() {
            UiState.toast_visible = true
            wait(300)
            var h = toast.height
            UiState.toast_message = "Une phrase très longue qui ne tient pas sur une seule ligne du panneau, " +
                    "et qui doit donc passer à la ligne plusieurs fois pour tout dire."
            verify(toast.height > h)
            root.height = 500
            wait(300)
            compare(toast.y, 500 - toast.height - 24)
            root.height = 600
            wait(300)
        }

        function test_turns_back_during_the_hiding_run() {
            UiState.toast_visible = true
            wait(300)
            UiState.toast_visible = false
            wait(100)
            var mid = toast.y
            verify(mid > root.height - toast.height - 24 && mid < root.height + 10)
            UiState.toast_visible = true
            wait(120)
            verify(toast.y < mid, "turned back up from where it was")
            wait(150)
            compare(toast.y, root.height - toast.height - 24)
        }
    }
}
