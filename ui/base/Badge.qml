import QtQuick
import QtQuick.Layouts
import Pivomark

// A pill-shaped status label tinted by a status kind: an optional dot, an
// optional icon and the label, 5 px apart, 9 px in from the start and 10 px
// from the end. A badge never grows beyond its natural width; a layout may
// squeeze it to 60 px (never below its content with the label cut to "…"),
// eliding the label. A screen reader meets the label as text, unless
// `announced` is false.
Item {
    id: badge
    property string kind: "neutral"
    property string text: ""
    property bool show_dot: false
    property bool show_icon: false
    property string icon: ""
    property bool announced: true

    readonly property color tint: Theme.kind_text_color(kind)
    readonly property real lead_width: (show_dot ? 7 + 5 : 0) + (show_icon ? 13 + 5 : 0)
    readonly property real frame_width: 9 + 10 + lead_width
    // Squeezed, the label keeps "…" (or its whole text when that is shorter).
    readonly property real content_minimum: frame_width + Math.min(label_text.implicitWidth, Math.ceil(ellipsis.advanceWidth))

    implicitHeight: 24
    // Whole pixels: a layout rounds a fractional width down, which would cut
    // the label to "…" by a fraction of a pixel.
    implicitWidth: natural_width(label_text.implicitWidth)
    // The natural width of a badge whose label is `label` px wide.
    function natural_width(label) { return Math.ceil(frame_width + label) }
    // Shrinkable in a layout (Qt's layouts hold an item that does not fill
    // at its preferred width), but never beyond its natural width.
    Layout.fillWidth: true
    Layout.preferredWidth: implicitWidth
    Layout.maximumWidth: implicitWidth
    Layout.minimumWidth: Math.max(content_minimum, Math.min(implicitWidth, 60))

    // The label's font, for a list that measures labels of badges not made.
    readonly property font label_font: label_text.font

    TextMetrics { id: ellipsis; text: "…"; font: label_text.font }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.kind_background_color(badge.kind)
    }
    Loader {
        objectName: "badge_dot"
        active: badge.show_dot
        visible: active
        x: 9
        y: (badge.height - 7) / 2
        sourceComponent: Rectangle { width: 7; height: 7; radius: 4; color: badge.tint }
    }
    Loader {
        objectName: "badge_icon"
        active: badge.show_icon
        visible: active
        x: 9 + (badge.show_dot ? 12 : 0)
        y: (badge.height - 13) / 2
        sourceComponent: Icon { width: 13; height: 13; source: badge.icon; color: badge.tint }
    }
    TextLabel {
        id: label_text
        objectName: "badge_label"
        x: 9 + badge.lead_width
        width: Math.max(0, badge.width - x - 10)
        height: badge.height
        text: badge.text
        px: 11.5
        font.weight: Font.DemiBold
        color: badge.tint
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
        elide: Text.ElideRight
        Accessible.ignored: !badge.announced
    }
}
