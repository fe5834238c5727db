import QtQuick
import QtQuick.Layouts
import Pivomark

// One block of an open help article, drawn by its kind: a paragraph ("p",
// an empty one is a spacer), a heading ("h"), a steps box title, a numbered
// step, a bullet, a tip or an information tip, a two-column comparison
// (its second column's title in `title2`, its text in `text2`), or up to
// two neutral tags (`title`, then `text2`) packed at the line's start.
Item {
    id: host
    property var block: ({})
    readonly property string kind: block.kind || ""
    readonly property bool tip_kind: kind === "tip" || kind === "tip-info"
    readonly property bool lead: kind === "step" || kind === "bullet"
    // A box title and the steps under it share one tinted box with an
    // accent strip down its left side; "first", "last" and "only" in
    // `title2` say where a step sits in its group. Whatever the kind, a
    // row placed "first" or "only" takes a group's top space (a comparison
    // whose second heading reads so too).
    readonly property bool in_box: kind === "box-title" || kind === "step"
    readonly property string place: block.title2 || ""
    readonly property bool box_top: kind === "box-title" || place === "first" || place === "only"
    readonly property bool box_bottom: in_box && (place === "last" || place === "only")
    readonly property real pad_top: box_top ? 16 : in_box ? 4 : 0
    readonly property real pad_bottom: in_box ? (box_bottom ? 16 : 6) : 12
    implicitHeight: pad_top + inner.height + pad_bottom
    // Across, the block asks for its part's natural width and its least
    // width, each with the box's 40 px of padding. A wrapped text can narrow
    // to nothing, so a part's least width is what stands beside its text:
    // a bullet's dot and gap, a step's disc and gap, a tip's icon and insets.
    readonly property real part_width: kind === "compare" ? 85 : tip_kind ? (tip.item ? tip.item.implicitWidth : 0)
        : kind === "tags" ? (tags.item ? tags.item.natural_width : 0)
        : body.item ? body.lead_width + body.item.implicitWidth : 0
    readonly property real part_min_width: kind === "compare" ? 85 : tip_kind ? 59
        : kind === "tags" ? (tags.item ? tags.item.min_width : 0)
        : body.item ? body.lead_width : 0
    implicitWidth: part_width + (in_box ? 40 : 0)
    Layout.minimumWidth: part_min_width + (in_box ? 40 : 0)

    RoundedBox {
        objectName: "help_block_box"
        visible: host.in_box
        width: host.width
        height: host.height
        color: Theme.surface_subtle
        top_right_radius: host.box_top ? 8 : 0
        bottom_right_radius: host.box_bottom ? 8 : 0
        Rectangle {
            objectName: "help_block_accent"
            width: 4
            height: parent.height
            color: Theme.primary
        }
    }
    Item {
        id: inner
        x: host.in_box ? 22 : 0
        y: host.pad_top
        width: host.width - (host.in_box ? 40 : 0)
        height: host.kind === "compare" ? compare.height : host.tip_kind ? tip.height
            : host.kind === "tags" ? tags.height : body.item ? body.item.height : 0

        // Paragraphs, headings, box titles, steps and bullets.
        Loader {
            objectName: "help_block_mark"
            active: host.lead
            visible: active
            sourceComponent: Component {
                Rectangle {
                    // A step's numbered disc, or a bullet's dot beside the first line.
                    y: host.kind === "step" ? 0 : 8
                    width: host.kind === "step" ? 24 : 6
                    height: width
                    radius: width / 2
                    color: Theme.primary
                    TextLabel {
                        anchors.centerIn: parent
                        visible: host.kind === "step"
                        text: String(host.block.number || 0)
                        px: 12
                        font.weight: Font.Bold
                        color: Theme.white
                    }
                }
            }
        }
        Loader {
            id: body
            readonly property real lead_width: host.kind === "step" ? 36 : host.kind === "bullet" ? 16 : 0
            // Only the text kinds draw here, and an empty paragraph draws
            // nothing; a kind word the block does not know (or knows only
            // in another case) leaves just the block's spacing.
            readonly property bool shown: (host.kind === "p" && (host.block.text || "") !== "")
                || host.kind === "h" || host.kind === "box-title" || host.lead
            active: shown
            visible: active
            x: lead_width
            width: inner.width - lead_width
            sourceComponent: Component {
                TextLabel {
                    objectName: "help_block_text"
                    height: host.kind === "step" ? Math.max(24, implicitHeight) : implicitHeight
                    text: host.block.text || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    px: host.kind === "h" ? 14.5 : 14
                    font.weight: host.kind === "h" || host.kind === "box-title" ? Font.Bold : Font.Normal
                    color: host.kind === "h" || host.kind === "box-title" ? Theme.text_primary : Theme.text_secondary
                    verticalAlignment: host.kind === "step" ? Text.AlignVCenter : Text.AlignTop
                    horizontalAlignment: Theme.align_start
                }
            }
        }

        // A tip in amber with the information mark, an information tip in
        // blue with the calendar.
        Loader {
            id: tip
            active: host.tip_kind
            visible: active
            width: inner.width
            sourceComponent: Component {
                Rectangle {
                    id: tip_card
                    objectName: "help_block_tip"
                    readonly property bool info: host.kind === "tip-info"
                    readonly property color ink: info ? (Theme.dark ? "#93C5FD" : "#0D47A1") : (Theme.dark ? "#FCD34D" : "#B76E00")
                    width: inner.width
                    implicitWidth: 59 + Math.max(tip_title.item ? tip_title.item.implicitWidth : 0, tip_text.implicitWidth)
                    height: Math.max(19, tip_column.implicitHeight) + 28
                    radius: 10
                    color: info ? (Theme.dark ? "#220984E3" : "#E3F2FD") : (Theme.dark ? "#22F59E0B" : "#FFF8E1")
                    border.width: 1
                    border.color: info ? (Theme.dark ? "#550984E3" : "#BBDEFB") : (Theme.dark ? "#55F59E0B" : "#FFEEBA")
                    Icon {
                        objectName: "help_tip_icon"
                        x: 14
                        y: 14
                        width: 19
                        height: 19
                        source: tip_card.info ? Icons.calendar : Icons.info
                        color: tip_card.ink
                    }
                    Column {
                        id: tip_column
                        x: 45
                        y: 14
                        width: parent.width - 59
                        spacing: 3
                        // The title line exists only while the row has a title.
                        Loader {
                            id: tip_title
                            active: (host.block.title || "") !== ""
                            visible: active
                            width: parent.width
                            sourceComponent: TextLabel {
                                objectName: "help_tip_title"
                                text: host.block.title || ""
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                px: 14
                                font.weight: Font.Bold
                                color: tip_card.ink
                                horizontalAlignment: Theme.align_start
                            }
                        }
                        TextLabel {
                            id: tip_text
                            objectName: "help_tip_text"
                            width: parent.width
                            text: host.block.text || ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            px: 13.5
                            color: tip_card.info ? (Theme.dark ? "#BFDBFE" : "#0D47A1") : (Theme.dark ? "#FDE68A" : "#8A5300")
                            horizontalAlignment: Theme.align_start
                        }
                    }
                }
            }
        }

        // Two ways side by side on one card, a rule between them: the old
        // one muted, the better one in the brand colour.
        Loader {
            id: compare
            active: host.kind === "compare"
            visible: active
            width: inner.width
            sourceComponent: Component {
                Rectangle {
                    id: compare_card
                    objectName: "help_block_compare"
                    width: inner.width
                    height: Math.max(first.implicitHeight, second.implicitHeight) + 28
                    radius: 12
                    color: Theme.surface_subtle
                    border.width: 1
                    border.color: Theme.border
                    readonly property real side_width: Math.max(0, (width - 85) / 2)
                    HelpCompareSide {
                        id: first
                        x: 16
                        y: 14
                        width: compare_card.side_width
                        icon: Icons.history
                        accent: Theme.text_tertiary
                        body_color: Theme.text_secondary
                        title: host.block.title || ""
                        text: host.block.text || ""
                    }
                    Rectangle {
                        objectName: "help_compare_rule"
                        x: 16 + compare_card.side_width + 26
                        y: 14
                        width: 1
                        height: Math.max(0, compare_card.height - 28)
                        color: Theme.border
                    }
                    HelpCompareSide {
                        id: second
                        x: 16 + compare_card.side_width + 26 + 1 + 26
                        y: 14
                        width: compare_card.side_width
                        icon: Icons.wand_sparkles
                        accent: Theme.primary_text
                        body_color: Theme.text_primary
                        title: host.block.title2 || ""
                        text: host.block.text2 || ""
                    }
                }
            }
        }

        Loader {
            id: tags
            active: host.kind === "tags"
            visible: active
            sourceComponent: Component {
                Row {
                    id: tags_row
                    objectName: "help_block_tags"
                    // Two slots, the first tag then the second, each holding its
                    // badge only while its text is not empty; a badge stays the
                    // same while its text changes.
                    readonly property var badges: [first_tag.item, second_tag.item].filter(b => b)
                    height: badges.length > 0 ? 26 : 2
                    topPadding: 2
                    spacing: 8
                    // What the tags ask for side by side, and the least they
                    // take once each has shrunk to its floor.
                    readonly property var tag_naturals: badges.map(b => b.implicitWidth)
                    readonly property real gaps: spacing * Math.max(0, tag_naturals.length - 1)
                    readonly property real natural_width: tag_naturals.reduce((sum, w) => sum + w, 0) + gaps
                    readonly property real min_width: tag_naturals.reduce((sum, w) => sum + Math.min(w, 60), 0) + gaps
                    // Too narrow a line takes the lack out of the tags evenly; a tag
                    // never shrinks below 60 px (or its own width when smaller), and
                    // what one tag cannot give up the other gives instead.
                    readonly property var tag_widths: {
                        var widths = tag_naturals.slice()
                        var floors = widths.map(w => Math.min(w, 60))
                        var lack = natural_width - inner.width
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
                        active: (host.block.title || "") !== ""
                        visible: active
                        sourceComponent: Badge {
                            objectName: "help_tag"
                            kind: "neutral"
                            width: tags_row.tag_widths[0] !== undefined ? tags_row.tag_widths[0] : implicitWidth
                            label: host.block.title || ""
                        }
                    }
                    Loader {
                        id: second_tag
                        active: (host.block.text2 || "") !== ""
                        visible: active
                        sourceComponent: Badge {
                            objectName: "help_tag"
                            kind: "neutral"
                            readonly property int place: first_tag.item ? 1 : 0
                            width: tags_row.tag_widths[place] !== undefined ? tags_row.tag_widths[place] : implicitWidth
                            label: host.block.text2 || ""
                        }
                    }
                }
            }
        }
    }
}
