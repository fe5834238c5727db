import QtQuick
import QtQuick.Layouts
import Pivomark

// The heading of a card, a list or a form section: a bold title and, while
// it is not empty, a muted subtitle 2 px under it, each on one line, never
// wrapped nor shortened. The block asks for its wider line (`implicitWidth`,
// and as its minimum in a layout); a user that places it by hand counts
// that width in its own least width: a narrower page scrolls sideways.
Item {
    id: heading
    property string title: ""
    property string subtitle: ""
    // False leaves the subtitle out of what screen readers meet (a hint a
    // list's own title already says enough without).
    property bool subtitle_announced: true
    implicitHeight: subtitle_line.active ? subtitle_line.y + subtitle_line.height : title_line.height
    implicitWidth: Math.ceil(Math.max(title_metrics.advanceWidth, subtitle_line.active ? subtitle_metrics.advanceWidth : 0))
    Layout.minimumWidth: implicitWidth
    // The lines' widths, measured apart from the width they are given.
    TextMetrics { id: title_metrics; font: title_line.font; text: heading.title }
    TextMetrics {
        id: subtitle_metrics
        font: subtitle_line.item ? subtitle_line.item.font : title_line.font
        text: heading.subtitle
    }
    TextLabel {
        id: title_line
        objectName: "heading_title"
        width: heading.width
        text: heading.title
        px: Theme.type_md
        font.weight: Font.Bold
        color: Theme.text_primary
        horizontalAlignment: Theme.align_start
    }
    Loader {
        id: subtitle_line
        objectName: "heading_subtitle"
        active: heading.subtitle !== ""
        visible: active
        y: title_line.height + 2
        width: heading.width
        sourceComponent: TextLabel {
            text: heading.subtitle
            px: Theme.type_sm
            color: Theme.text_tertiary
            horizontalAlignment: Theme.align_start
            Accessible.ignored: !visible || !heading.subtitle_announced
        }
    }
}
