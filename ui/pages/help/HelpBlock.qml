import QtQuick
import Pivomark

// One block of an open help article, drawn by its kind: a paragraph ("p",
// an empty one is a spacer), a heading ("h"), a steps box title, a numbered
// step, a bullet, a tip or an information tip, a two-column comparison
// (its second column's title in `position`, its text in `extra`), or up to
// two neutral tags (`title`, then `extra`) packed at the line's start.
Item {
    id: block
    property var row: ({})
    readonly property string kind: row.kind || ""
    readonly property bool boxed: kind === "tip" || kind === "tip-info"
    readonly property bool lead: kind === "step" || kind === "bullet"
    // A box title and the steps under it share one tinted box with an
    // accent strip down its left side; "first", "last" and "only" in
    // `position` say where a step sits in its group.
    readonly property bool in_box: kind === "box-title" || kind === "step"
    readonly property string place: row.position || ""
    readonly property bool box_top: kind === "box-title" || (in_box && (place === "first" || place === "only"))
    readonly property bool box_bottom: in_box && (place === "last" || place === "only")
    readonly property real pad_top: box_top ? 16 : in_box ? 4 : 0
    readonly property real pad_bottom: in_box ? (box_bottom ? 16 : 6) : 12
    implicitHeight: pad_top + inner.height + pad_bottom

    RoundedBox {
        objectName: "help_block_box"
        visible: block.in_box
        width: block.width
        height: block.height
        color: Theme.surface_subtle
        top_right_radius: block.box_top ? 8 : 0
        bottom_right_radius: block.box_bottom ? 8 : 0
        Rectangle {
            objectName: "help_block_accent"
            width: 4
            height: parent.height
            color: Theme.primary
        }
    }
    Item {
        id: inner
        x: block.in_box ? 22 : 0
        y: block.pad_top
        width: block.width - (block.in_box ? 40 : 0)
        height: block.kind === "compare" ? compare.height : block.boxed ? tip.height
            : block.kind === "tags" ? tags.height : body.height

        // Paragraphs, headings, box titles, steps and bullets.
        Loader {
            active: block.lead
            visible: active
            sourceComponent: Component {
                Item {
                    width: 22
                    height: 22
                    Rectangle {
                        anchors.centerIn: parent
                        width: block.kind === "step" ? 22 : 6
                        height: width
                        radius: width / 2
                        color: block.kind === "step" ? Theme.primary_soft : Theme.primary
                    }
                    TextLabel {
                        anchors.centerIn: parent
                        visible: block.kind === "step"
                        text: String(block.row.number || 0)
                        px: Theme.type_xs
                        font.weight: Font.Bold
                        color: Theme.primary_text
                    }
                }
            }
        }
        TextLabel {
            id: body
            objectName: "help_block_text"
            visible: !block.boxed && block.kind !== "compare" && block.kind !== "tags"
            x: block.lead ? 32 : 0
            width: inner.width - (block.lead ? 32 : 0)
            height: block.kind === "p" && text === "" ? 0 : implicitHeight
            text: block.row.text || ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            px: block.kind === "h" ? Theme.type_base : Theme.type_sm
            font.weight: block.kind === "h" || block.kind === "box-title" ? Font.Bold : Font.Normal
            color: block.kind === "h" || block.kind === "box-title" ? Theme.text_primary : Theme.text_secondary
            horizontalAlignment: Theme.align_start
        }

        Rectangle {
            id: tip
            visible: block.boxed
            width: inner.width
            height: visible ? tip_column.implicitHeight + 24 : 0
            radius: Theme.radius_sm
            color: block.kind === "tip-info" ? Theme.info_soft : Theme.warning_soft
            Column {
                id: tip_column
                x: 14
                y: 12
                width: parent.width - 28
                spacing: 4
                TextLabel {
                    width: parent.width
                    text: block.row.title || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    px: Theme.type_sm
                    font.weight: Font.Bold
                    color: block.kind === "tip-info" ? Theme.info_text : Theme.warning_text
                    horizontalAlignment: Theme.align_start
                }
                TextLabel {
                    width: parent.width
                    text: block.row.text || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    px: Theme.type_sm
                    color: Theme.text_secondary
                    horizontalAlignment: Theme.align_start
                }
            }
        }

        Item {
            id: compare
            visible: block.kind === "compare"
            width: inner.width
            height: visible ? Math.max(first.implicitHeight, second.implicitHeight) + 20 : 0
            readonly property real side_width: (width - 12) / 2
            HelpCompareSide {
                id: first
                width: compare.side_width
                height: compare.height
                title: block.row.title || ""
                text: block.row.text || ""
            }
            HelpCompareSide {
                id: second
                x: compare.side_width + 12
                width: compare.side_width
                height: compare.height
                title: block.row.position || ""
                text: block.row.extra || ""
            }
        }
        Row {
            id: tags
            objectName: "help_block_tags"
            visible: block.kind === "tags"
            height: visible ? (tag_repeater.count > 0 ? 26 : 2) : 0
            topPadding: 2
            spacing: 8
            // Too narrow a line takes the lack out of the tags evenly; a tag
            // never shrinks below 60 px (or its own width when smaller).
            readonly property real natural_width: {
                var total = 0
                for (var i = 0; i < children.length; ++i)
                    if (children[i].objectName === "help_tag") total += children[i].implicitWidth + spacing
                return Math.max(0, total - spacing)
            }
            readonly property real lack_each: tag_repeater.count > 0
                ? Math.max(0, natural_width - inner.width) / tag_repeater.count : 0
            Repeater {
                id: tag_repeater
                model: [block.row.title || "", block.row.extra || ""].filter(t => t !== "")
                delegate: Badge {
                    required property string modelData
                    objectName: "help_tag"
                    kind: "neutral"
                    width: Math.max(Math.min(implicitWidth, 60), implicitWidth - tags.lack_each)
                    text: modelData
                }
            }
        }
    }
}
