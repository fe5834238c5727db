import QtQuick
import QtQuick.Templates as T
import Pivomark

// An on/off switch in the theme's colours: on, the brand-coloured track
// with the knob at its end; off, the muted track with the knob at its
// start. The track reads the same way in every language. Greyed while
// disabled. Space flips it, as the toolkit's switch does, and so does
// Return: once per key press, a held key's repeats aside. The keypad's
// Enter does not. A screen reader's "Toggle" or "Press" flips it too, and
// every flip made by the user is reported with `toggled`, as a click is.
T.Switch {
    id: toggle
    function flip_by_user() {
        if (!toggle.enabled) return
        toggle.toggle()
        toggle.toggled()
    }
    function flip_from_key(event) {
        event.accepted = true
        if (event.isAutoRepeat) return
        flip_by_user()
    }
    Keys.onReturnPressed: (event) => flip_from_key(event)
    Accessible.onToggleAction: flip_by_user()
    Accessible.onPressAction: flip_by_user()
    implicitWidth: 44
    implicitHeight: 24
    padding: 0
    opacity: enabled ? 1 : 0.5

    indicator: Rectangle {
        objectName: "switch_track"
        width: toggle.width
        height: toggle.height
        radius: height / 2
        color: toggle.checked ? Theme.primary : Theme.border_strong
        Behavior on color { ColorAnimation { duration: 120 } }

        Rectangle {
            objectName: "switch_knob"
            x: toggle.checked ? parent.width - width - 3 : 3
            y: 3
            width: parent.height - 6
            height: width
            radius: width / 2
            color: Theme.white
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
    contentItem: Item {}
}
