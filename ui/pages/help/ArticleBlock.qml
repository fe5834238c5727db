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
    readonly property real lead_width: kind === "step" ? 36 : kind === "bullet" ? 16 : 0
    readonly property real part_width: !part.item ? 0 : kind === "compare" ? 85
        : kind === "tags" ? part.item.natural_width : lead_width + part.item.implicitWidth
    readonly property real part_min_width: !part.item ? 0 : kind === "compare" ? 85 : tip_kind ? 59
        : kind === "tags" ? part.item.min_width : lead_width
    implicitWidth: part_width + (in_box ? 40 : 0)
    Layout.minimumWidth: part_min_width + (in_box ? 40 : 0)

    // The tinted box with its accent strip, behind a box title or a step,
    // and the mark in front of a step or a bullet are made only for the
    // kinds that draw them: most blocks are plain paragraphs.
    property Item box_item: null
    property Item mark_item: null
    function dress() {
        if (in_box !== (box_item !== null)) {
            if (box_item) box_item.destroy()
            box_item = in_box ? box_part.createObject(host) : null
        }
        if (lead !== (mark_item !== null)) {
            if (mark_item) mark_item.destroy()
            mark_item = lead ? mark_part.createObject(inner) : null
        }
    }
    onIn_boxChanged: dress()
    onLeadChanged: dress()
    Component.onCompleted: dress()
    Component {
        id: box_part
        RoundedBox {
            objectName: "help_block_box"
            z: -1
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
    }
    // A step's numbered disc, or a bullet's dot beside the first line.
    Component {
        id: mark_part
        Rectangle {
            objectName: "help_block_mark"
            y: host.kind === "step" ? 0 : 8
            width: host.kind === "step" ? 24 : 6
            height: width
            radius: width / 2
            color: Theme.primary
            TextLabel {
                objectName: "help_step_number"
                // At the disc's exact centre, half pixels kept.
                anchors.centerIn: parent
                anchors.alignWhenCentered: false
                visible: host.kind === "step"
                text: String(host.block.number || 0)
                px: 12
                font.weight: Font.Bold
                color: Theme.white
            }
        }
    }
    Item {
        id: inner
        objectName: "help_block_content"
        x: host.in_box ? 22 : 0
        y: host.pad_top
        width: host.width - (host.in_box ? 40 : 0)
        height: part.item ? part.item.height : 0

        // The one part that draws the record's kind. An empty paragraph
        // draws nothing, and a kind word the block does not know (or knows
        // only in another case) leaves just the block's spacing.
        Loader {
            id: part
            x: host.lead_width
            width: inner.width - host.lead_width
            sourceComponent: host.kind === "p" ? ((host.block.text || "") !== "" ? paragraph : null)
                : host.kind === "h" ? heading : host.kind === "box-title" ? box_title
                : host.kind === "bullet" ? bullet : host.kind === "step" ? step
                : host.tip_kind ? tip : host.kind === "compare" ? compare : host.kind === "tags" ? tags : null
            visible: item !== null
        }
        Component { id: paragraph; ParagraphBlock { block: host.block } }
        Component { id: heading; HelpHeadingBlock { block: host.block } }
        Component { id: box_title; BoxTitleBlock { block: host.block } }
        Component { id: bullet; BulletBlock { block: host.block } }
        Component { id: step; StepBlock { block: host.block } }
        Component { id: tip; TipBlock { block: host.block } }
        Component { id: compare; CompareBlock { block: host.block } }
        Component { id: tags; TagsBlock { block: host.block } }
    }
}
