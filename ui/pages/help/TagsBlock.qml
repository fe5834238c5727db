import QtQuick
import Pivomark

// Up to two neutral tags of a record (`title`, then `text2`) packed at the
// line's start; each slot holds its badge only while its text is not
// empty, and a badge stays the same while its text changes.
Row {
    id: tags_row
    property var block: ({})
    objectName: "help_block_tags"
    readonly property var badges: [first_tag.item, second_tag.item].filter(b => b)
    height: badges.length > 0 ? 26 : 2
    topPadding: 2
    spacing: 8
    // What the tags ask for side by side, and the least they take once
    // each has shrunk to its floor.
    readonly property var tag_naturals: badges.map(b => b.implicitWidth)
    readonly property real gaps: spacing * Math.max(0, tag_naturals.length - 1)
    readonly property real natural_width: tag_naturals.reduce((sum, w) => sum + w, 0) + gaps
    readonly property real min_width: tag_naturals.reduce((sum, w) => sum + Math.min(w, 60), 0) + gaps
    // Too narrow a line takes the lack out of the tags evenly; a tag never
    // shrinks below 60 px (or its own width when smaller), and what one tag
    // cannot give up the other gives instead.
    readonly property var tag_widths: {
        var widths = tag_naturals.slice()
        var floors = widths.map(w => Math.min(w, 60))
        var lack = natural_width - width
        while (lack > 0.001) {
            var open = []
            for (var k = 0; k < widths.length; ++k)
                if (widths[k] > floors[k]) open.push(k)
            if (open.length === 0) break
            var share = lack / open.length
            for (var j = 0; j < open.length; ++j) {
                var cut = Math.min(share, widths[open[j]] - floors[open[j]])
                widths[open[j]] -= cut
                lack -= cut
            }
        }
        return widths
    }
    Loader {
        id: first_tag
        active: (tags_row.block.title || "") !== ""
        visible: active
        sourceComponent: Badge {
            objectName: "help_tag"
            kind: "neutral"
            width: tags_row.tag_widths[0] !== undefined ? tags_row.tag_widths[0] : implicitWidth
            text: tags_row.block.title || ""
        }
    }
    Loader {
        id: second_tag
        active: (tags_row.block.text2 || "") !== ""
        visible: active
        sourceComponent: Badge {
            objectName: "help_tag"
            kind: "neutral"
            readonly property int place: first_tag.item ? 1 : 0
            width: tags_row.tag_widths[place] !== undefined ? tags_row.tag_widths[place] : implicitWidth
            text: tags_row.block.text2 || ""
        }
    }
}
