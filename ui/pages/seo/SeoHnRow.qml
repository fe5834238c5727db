import QtQuick
import QtQuick.Layouts
import Pivomark

// One heading of the page's outline: indented 22 px per level, its tag in a
// 34 × 22 badge (the brand colour for the "primary" tone) and its text on
// one line, cut with "…".
Item {
    id: line
    objectName: "seo_heading_row"
    // A SeoRow: label (the tag), value (the heading), level and tone.
    property var row: ({})
    readonly property bool primary: row.tone === "primary"
    readonly property real indent: SeoRowSizes.heading_indent(row.level)
    // The heading gives way down to "…" (or its whole text when shorter).
    implicitWidth: SeoRowSizes.heading_natural(row.level, heading.implicitWidth)
    implicitHeight: Math.max(22, heading.implicitHeight)
    Layout.minimumWidth: SeoRowSizes.heading_least(row.level, heading.implicitWidth, ellipsis.advanceWidth)
    Layout.preferredWidth: implicitWidth
    height: implicitHeight

    Rectangle {
        objectName: "seo_heading_badge"
        x: line.indent
        width: 34
        height: 22
        radius: 6
        color: line.primary ? Theme.primary : Theme.surface_muted
        TextLabel {
            objectName: "seo_heading_tag"
            anchors.centerIn: parent
            text: line.row.label || ""
            px: Theme.type_xs
            font.weight: Font.ExtraBold
            color: line.primary ? Theme.white : Theme.text_secondary
            horizontalAlignment: Theme.align_start
        }
    }
    TextLabel {
        id: heading
        objectName: "seo_heading_text"
        x: SeoRowSizes.heading_start(line.row.level)
        // However narrow the block, the text keeps room for its "…".
        width: Math.max(line.Layout.minimumWidth, line.width) - x
        height: line.height
        text: line.row.value || ""
        px: 13
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
        elide: Text.ElideRight
        TextMetrics {
            id: ellipsis
            font: heading.font
            text: "…"
        }
    }
}
