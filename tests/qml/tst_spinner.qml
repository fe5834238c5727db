import QtQuick
import QtTest
import Pivomark

// LoadingSpinner and the loading pulse: one turn per 900 ms from the shared
// clock, every spinner in step whenever it was made; turning about its
// centre; the pulse between 0.55 and 0.90.
Rectangle {
    id: root
    width: 300
    height: 100
    color: "white"

    LoadingSpinner { id: first; x: 10; y: 10; width: 16; height: 16 }
    Component { id: spinner_component; LoadingSpinner { x: 60; y: 10 } }
    LoadingBlock { id: pulse; x: 120; y: 10; width: 60; height: 20 }

    TestCase {
        name: "LoadingSpinner"
        when: windowShown

        function test_angle_follows_the_clock() {
            wait(50)
            var t = AnimationClock.elapsed_ms
            compare(first.angle, (t % 900) / 900 * 360)
            wait(100)
            verify(AnimationClock.elapsed_ms > t, "the clock runs while a spinner shows")
        }

        function test_spinners_made_later_turn_in_step() {
            wait(137)
            var second = createTemporaryObject(spinner_component, root)
            for (var i = 0; i < 5; ++i) {
                wait(30)
                compare(second.angle, first.angle)
            }
        }

        function test_turns_about_its_centre() {
            var rotation = first.children[0].transform[0]
            compare(rotation.origin.x, 8)
            compare(rotation.origin.y, 8)
            compare(first.children[0].source, Icons.loader_circle)
        }

        function test_colour_changes_without_restarting() {
            var second = createTemporaryObject(spinner_component, root)
            compare(second.children[0].color, Qt.color("#4f46e5"))
            second.color = "white"
            verify(Qt.colorEqual(second.children[0].color, "white"))
            compare(second.angle, first.angle)
        }

        function test_pulse_stays_between_its_bounds() {
            var low = 1, high = 0
            for (var i = 0; i < 30; ++i) {
                wait(40)
                low = Math.min(low, pulse.opacity)
                high = Math.max(high, pulse.opacity)
                var t = AnimationClock.elapsed_ms
                verify(Math.abs(pulse.opacity - (0.55 + 0.35 * (0.5 + 0.5 * Math.sin(2 * Math.PI * (t % 1100) / 1100)))) < 1e-6)
            }
            verify(low >= 0.55 && high <= 0.9)
            verify(high - low > 0.2, "it swings: " + low + " to " + high)
        }
    }
}
