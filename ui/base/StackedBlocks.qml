import QtQuick
import QtQuick.Layouts
import Pivomark

// A vertical stack of rows or optional blocks whose height follows from its
// children: the sum of their heights, `spacing` between present children and
// the top and bottom padding. Children are laid out `side_padding` in from
// either side, at `row_width`; a child that must not shrink below a height
// says so with Layout.minimumHeight, a fixed one with Layout.minimumHeight
// and Layout.maximumHeight. Conditional blocks are Loaders: an inactive one
// takes no room and no spacing. The stack reports to its own parent the sum
// of its children's least and largest heights, with the same spacing and
// padding.
Item {
    id: stack
    property real spacing: 12
    property real top_padding: 0
    property real bottom_padding: 0
    property real side_padding: 0
    readonly property real row_width: Math.max(0, width - 2 * side_padding)
    default property alias blocks: column.data

    implicitWidth: column.implicitWidth + 2 * side_padding
    implicitHeight: column.visible_count > 0 ? column.implicitHeight + top_padding + bottom_padding : 0
    readonly property var heights: StackSizes.vertical(column.children, spacing, top_padding + bottom_padding)
    Layout.minimumHeight: heights.least
    Layout.maximumHeight: heights.largest

    ColumnLayout {
        id: column
        // Children that take part in the layout: Repeaters and Loaders that
        // hold nothing are left out, as the layout itself leaves them out.
        readonly property int visible_count: {
            var n = 0
            var cells = children
            for (var i = 0; i < cells.length; ++i)
                if (cells[i].visible) ++n
            return n
        }
        x: stack.side_padding
        y: stack.top_padding
        width: stack.row_width
        height: Math.max(0, stack.height - stack.top_padding - stack.bottom_padding)
        spacing: stack.spacing
    }
}
