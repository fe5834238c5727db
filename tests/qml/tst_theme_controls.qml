import QtQuick
import QtTest
import Pivomark

// The drop-down and the switch in both themes: their surfaces and texts
// take the theme's colours, open or closed, and a switch looks the same for
// the same state before and after any number of flips.
Item {
    id: root
    width: 400
    height: 400

    ChoiceBox {
        id: choice
        x: 20
        y: 20
        model: ["Français", "English", "日本語"]
        currentIndex: 1
    }
    ToggleSwitch {
        id: toggle
        x: 20
        y: 300
    }
    SignalSpy { id: toggled_spy; target: toggle; signalName: "toggled" }

    TestCase {
        name: "ThemeControls"
        when: windowShown

        function cleanup() {
            choice.popup.close()
            UiState.dark = false
        }

        function test_choice_box_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_choice_box(row) {
            UiState.dark = row.dark
            compare(choice.background.color, Theme.surface_raised)
            var current = findChild(choice, "choice_current")
            compare(current.text, "English")
            compare(current.color, Theme.text_primary)
            mouseClick(choice)
            tryVerify(function () { return choice.popup.opened })
            compare(choice.popup.background.color, Theme.surface_raised)
            var entries = []
            tryVerify(function () {
                entries = []
                var list = choice.popup.contentItem
                for (var i = 0; i < list.count; ++i) {
                    var d = list.itemAtIndex(i)
                    if (d) entries.push(d)
                }
                return entries.length === 3
            })
            for (var k = 0; k < entries.length; ++k) {
                var label = findChild(entries[k], "choice_entry")
                compare(label.color, k === 1 ? Theme.primary_text : Theme.text_primary)
                verify(!Qt.colorEqual(label.color, entries[k].background.color), "entry " + k + " readable")
            }
        }

        function test_switch_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_switch(row) {
            UiState.dark = row.dark
            toggle.checked = false
            var track = findChild(toggle, "switch_track")
            var knob = findChild(toggle, "switch_knob")
            var looks = {}
            for (var flip = 0; flip < 4; ++flip) {
                mouseClick(toggle)
                tryCompare(track, "color", toggle.checked ? Theme.primary : Theme.border_strong)
                tryCompare(knob, "x", toggle.checked ? track.width - knob.width - 3 : 3)
                var look = String(track.color) + " " + knob.x
                if (looks[toggle.checked] !== undefined) compare(look, looks[toggle.checked])
                looks[toggle.checked] = look
            }
            // On reads stronger than off.
            verify(Qt.colorEqual(looks[true].split(" ")[0], Theme.primary))
        }

        // Space and Return flip a focused switch once and report it, the
        // keypad's Enter does not; a disabled switch ignores keys.
        function test_switch_keys_data() {
            return [
                { tag: "Space", key: Qt.Key_Space, enabled: true, flips: 1 },
                { tag: "Return", key: Qt.Key_Return, enabled: true, flips: 1 },
                { tag: "keypad Enter", key: Qt.Key_Enter, enabled: true, flips: 0 },
                { tag: "Return, disabled", key: Qt.Key_Return, enabled: false, flips: 0 },
            ]
        }
        function test_switch_keys(row) {
            toggle.checked = false
            toggle.enabled = row.enabled
            toggle.forceActiveFocus()
            toggled_spy.clear()
            keyClick(row.key)
            compare(toggled_spy.count, row.flips)
            compare(toggle.checked, row.flips === 1)
            toggle.enabled = true
        }
    }
}
