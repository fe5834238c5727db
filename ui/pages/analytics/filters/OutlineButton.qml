import QtQuick
import Pivomark

// The small secondary button of the statistics filters ("Tout effacer",
// "Effacer"): a thin-bordered face 32 px high, tinted under the pointer over
// 120 ms, as wide as its label (rounded up to a whole pixel) plus 12 px on
// each side.
ContentButton {
    property string label: ""
    text: label
    height: 32
    implicitHeight: 32
    padding: 12
    radius: 9
    label_px: Theme.type_sm
    whole_pixel_label: true
    border_width: 1
    border_color: Theme.border_strong
    face_color: Theme.surface_raised
    hover_color: Theme.surface_muted
}
