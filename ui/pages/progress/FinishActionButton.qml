import QtQuick
import QtQuick.Layouts
import Pivomark

// One action of the finish card: 40 px high, an icon and its label, white
// with an indigo label ("accent") or transparent ("neutral"), lighter
// under the pointer.
ContentButton {
    property bool accent: true
    Layout.minimumWidth: implicitWidth
    label_px: 13.5
    content_color: accent ? Theme.primary : Theme.text_primary
    face_color: accent ? "#FFFFFF" : "transparent"
    hover_color: accent ? "#F1F2FF" : Theme.surface_muted
}
