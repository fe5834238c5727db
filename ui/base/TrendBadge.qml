import QtQuick
import QtQuick.Layouts
import Pivomark

// The pill after a key figure that tells how it moved: `text` (a signed
// percentage, as a rule) in the success colour for "bon" and "nouveau", the
// danger colour for "mauvais", muted otherwise; "bon" and "mauvais" add an
// arrow, up or down by `up` alone. The pill hugs its content, and a layout
// never gives it less.
Rectangle {
    id: badge
    property string rating: ""
    property string text: ""
    property bool up: false
    readonly property bool show_arrow: rating === "bon" || rating === "mauvais"
    readonly property color tone: rating === "bon" || rating === "nouveau" ? Theme.kind_text_color("success")
                                : rating === "mauvais" ? Theme.kind_text_color("danger") : Theme.text_tertiary

    implicitWidth: 7 + (show_arrow ? 12 + 3 : 0) + label.implicitWidth + 8
    implicitHeight: 22
    width: implicitWidth
    height: implicitHeight
    Layout.minimumWidth: implicitWidth
    radius: 11
    color: Qt.rgba(tone.r, tone.g, tone.b, Theme.dark ? 0.2 : 0.1)

    Loader {
        objectName: "trend_arrow"
        active: badge.show_arrow
        visible: active
        x: 7
        y: 5
        sourceComponent: Icon {
            width: 12
            height: 12
            source: badge.up ? Icons.arrow_up : Icons.arrow_down
            color: badge.tone
        }
    }
    TextLabel {
        id: label
        objectName: "trend_text"
        x: 7 + (badge.show_arrow ? 15 : 0)
        height: 22
        text: badge.text
        px: 11.5
        font.weight: Font.Bold
        color: badge.tone
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
    }
}
