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

    implicitHeight: kind === "compare" ? compare.height : boxed ? tip.height
                    : kind === "tags" ? tags.height : body.height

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
        width: block.width - (block.lead ? 32 : 0)
        height: block.kind === "p" && text === "" ? 6 : implicitHeight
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
        width: block.width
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
        width: block.width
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
        Repeater {
            id: tag_repeater
            model: [block.row.title || "", block.row.extra || ""].filter(t => t !== "")
            delegate: Badge {
                required property string modelData
                objectName: "help_tag"
                kind: "neutral"
                text: modelData
            }
        }
    }
}
