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

        // Returns once the shared clock has moved on from `since`.
        function clock_after(since) {
            tryVerify(function() { return AnimationClock.elapsed_ms > since }, 5000, "the clock runs while a spinner shows")
            return AnimationClock.elapsed_ms
        }

        function test_angle_follows_the_clock() {
            var t = clock_after(0)
            compare(first.angle, (t % 900) / 900 * 360)
            clock_after(t)
        }

        function test_spinners_made_later_turn_in_step() {
            var t = clock_after(AnimationClock.elapsed_ms)
            var second = createTemporaryObject(spinner_component, root)
            for (var i = 0; i < 5; ++i) {
                t = clock_after(t)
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
            // Sampled on each frame for one whole period of the pulse.
            var low = 1, high = 0
            var t = clock_after(AnimationClock.elapsed_ms)
            var start = t
            while (t - start < 1100) {
                t = clock_after(t)
                low = Math.min(low, pulse.opacity)
                high = Math.max(high, pulse.opacity)
                verify(Math.abs(pulse.opacity - (0.55 + 0.35 * (0.5 + 0.5 * Math.sin(2 * Math.PI * (t % 1100) / 1100)))) < 1e-6)
            }
            verify(low >= 0.55 && high <= 0.9)
            verify(high - low > 0.2, "it swings: " + low + " to " + high)
        }
    }
}
