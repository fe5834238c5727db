import QtQuick
import QtQuick.Layouts
import Pivomark

// The background music of a running job: a 34 px button that mutes or
// unmutes it, an 84 px volume slider (pressed or dragged, it sets the
// volume from the pointer's place) and the label "Musique" or "Son coupé".
// Muted, the slider shows empty and everything is grey. A click on the
// button raises `toggled`, which mutes or unmutes the music. Towards a
// layout it asks for its three parts side by side and takes any width more
// (the label's cell grows); its height is 34 px unless the label needs more.
Item {
    id: toggle
    signal toggled()
    onToggled: UiState.toggle_music_mute()
    readonly property real shown_volume: UiState.sound_muted ? 0 : UiState.sound_volume
    readonly property color accent: UiState.sound_muted ? Theme.text_tertiary : Theme.primary
    readonly property string icon: UiState.sound_muted || UiState.sound_volume <= 0 ? Icons.speaker_off
        : UiState.sound_volume < 0.5 ? Icons.speaker_low : Icons.speaker_high

    implicitWidth: 34 + 6 + 84 + 6 + Math.ceil(label.implicitWidth)
    implicitHeight: Math.max(34, label.implicitHeight)
    Layout.minimumWidth: implicitWidth
    Layout.preferredWidth: implicitWidth
    Layout.fillWidth: true
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight

    function volume_at(x) { return Math.min(1, Math.max(0, x / 84)) }

    Item {
        id: button
        objectName: "sound_button"
        y: (toggle.height - 34) / 2
        width: 34
        height: 34
        Rectangle {
            anchors.fill: parent
            radius: 9
            border.width: 1
            border.color: Theme.border
            color: button_touch.containsMouse ? Theme.surface_muted : "transparent"
            Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
        }
        Icon {
            objectName: "sound_icon"
            x: 8.5
            y: 8.5
            width: 17
            height: 17
            source: toggle.icon
            color: toggle.accent
        }
        MouseArea {
            id: button_touch
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: toggle.toggled()
        }
    }
    Item {
        id: slider
        objectName: "sound_slider"
        x: 40
        width: 84
        height: 34
        Rectangle {
            y: 15
            width: 84
            height: 4
            radius: 2
            color: Theme.border
        }
        Rectangle {
            objectName: "sound_fill"
            y: 15
            width: toggle.shown_volume * 84
            height: 4
            radius: 2
            color: toggle.accent
        }
        Rectangle {
            objectName: "sound_knob"
            x: toggle.shown_volume * 72
            y: 11
            width: 12
            height: 12
            radius: 6
            color: "#FFFFFF"
            border.width: 2
            border.color: toggle.accent
        }
        MouseArea {
            objectName: "sound_slider_touch"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onPressed: (mouse) => UiState.set_music_volume(toggle.volume_at(mouse.x))
            onPositionChanged: (mouse) => { if (pressed) UiState.set_music_volume(toggle.volume_at(mouse.x)) }
        }
    }
    TextLabel {
        id: label
        objectName: "sound_label"
        x: 130
        width: Math.max(0, toggle.width - 130)
        height: toggle.height
        text: UiState.sound_muted ? Tr.t("Son coupé") : Tr.t("Musique")
        px: 12
        color: Theme.text_tertiary
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
    }
}
