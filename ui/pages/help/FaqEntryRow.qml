import QtQuick
import QtQuick.Layouts
import Pivomark

// One question of a help section: its optional tag chip, the question and a
// chevron; a click asks for the question by its section and its place in it
// (help_toggle).
// While open the row shows its answer's blocks under the question and the
// chevron points up. The row is tinted, and its question takes the brand
// colour, while open or under the pointer; every row but the card's last
// ends with a line. It reports its widths to its card: the narrowest
// (the chip, the question's longest word, the chevron and the paddings, or
// the answer's narrowest block + 52) and its natural one (the question on
// one line).
Item {
    id: article
    property var entry: ({})
    property bool last: false
    // The card's corner radius, which the last row's lower corners follow.
    property real corner_radius: Theme.radius_lg
    // The width of the card's border the last row's tint stays inside of.
    property real border_inset: 0
    readonly property bool open: entry.open === true
    readonly property bool active: open || pointer.containsMouse
    objectName: "help_article_" + entry.id
    // Its height for its width: the question's row, the open answer and
    // the line, reported to the card.
    implicitHeight: question_row.height + (open ? answer.height : 0) + (last ? 0 : 1)
    Layout.minimumHeight: implicitHeight
    readonly property real chip_width: tag.item ? tag.item.width + 12 : 0
    // The question's longest word, and its whole line: the question's own
    // width unwrapped.
    readonly property real header_min_width: chip_width + Math.ceil(question_word.implicitWidth) + 12 + 16 + 50
    readonly property real header_width: chip_width + Math.ceil(question.implicitWidth) + 12 + 16 + 50
    readonly property real answer_min_width: open && answer.item ? answer.item.Layout.minimumWidth : 0
    Layout.minimumWidth: Math.max(header_min_width, answer_min_width)
    implicitWidth: Math.max(Layout.minimumWidth, header_width)
    // The card's last row keeps its rounded lower corners when tinted.
    RoundedBox {
        objectName: "help_article_background"
        anchors.fill: parent
        anchors.leftMargin: article.last ? article.border_inset : 0
        anchors.rightMargin: article.last ? article.border_inset : 0
        anchors.bottomMargin: article.last ? article.border_inset : 0
        bottom_left_radius: article.last ? article.corner_radius - article.border_inset : 0
        bottom_right_radius: article.last ? article.corner_radius - article.border_inset : 0
        // The tint fades in and out with the pointer and the opening; a new
        // theme recolours it at once.
        property real tint_level: article.active ? 1 : 0
        Behavior on tint_level { NumberAnimation { duration: 120 } }
        color: Theme.mix(Qt.rgba(0, 0, 0, 0), Theme.surface_subtle, tint_level)
    }

    Item {
        id: question_row
        objectName: "help_question_row"
        width: parent.width
        height: Math.max(58, Math.max(tag.active ? 22 : 0, question.implicitHeight, 16) + 32)
        Loader {
            id: tag
            objectName: "help_entry_tag"
            active: (article.entry.tag || "") !== ""
            visible: active
            x: 26
            y: 16
            sourceComponent: FaqEntryTag { text: article.entry.tag }
        }
        TextLabel {
            id: question
            objectName: "help_question"
            readonly property real start: tag.active ? 26 + tag.width + 12 : 26
            x: start
            y: 16
            width: parent.width - start - 12 - 16 - 24
            height: parent.height - 32
            verticalAlignment: Text.AlignVCenter
            text: article.entry.question
            px: Theme.type_md
            font.weight: Font.Bold
            color: article.active ? Theme.primary_text : Theme.text_primary
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
        Text { id: question_word; visible: false; textFormat: Text.PlainText; font: question.font; text: Graphemes.longest_unbreakable(question.text) }
        Icon {
            objectName: "help_chevron"
            x: parent.width - 24 - 16
            y: 16
            width: 16
            height: 16
            source: Icons.chevron_down
            color: article.open ? Theme.primary_text : Theme.text_tertiary
            rotation: article.open ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
        MouseArea {
            id: pointer
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: UiState.help_toggle(article.entry.section, article.entry.article)
        }
    }
    // Every question but the card's last ends with a line.
    Loader {
        active: !article.last
        y: article.height - 1
        width: article.width
        sourceComponent: FaqEntryDivider {}
    }
    // The open answer, as wide as the row and as tall as it reports.
    Loader {
        id: answer
        active: article.open
        visible: active
        y: question_row.height
        width: parent.width
        sourceComponent: FaqEntryAnswer { blocks: article.entry.blocks }
    }

    // The tag chip: its label on one line, 9 px of chip on either side.
    component FaqEntryTag: Rectangle {
        property string text: ""
        width: tag_label.implicitWidth + 18
        height: 22
        radius: 6
        color: Theme.surface_muted
        border.width: 1
        border.color: Theme.border
        TextLabel {
            id: tag_label
            objectName: "help_tag_label"
            x: (parent.width - width) / 2
            y: (22 - height) / 2
            px: 10.5
            font.weight: Font.ExtraBold
            font.letterSpacing: 0.4
            color: Theme.text_secondary
            horizontalAlignment: Theme.align_start
            text: parent.text
        }
    }
    // The answer: its blocks one under the other, 26 px in from both sides,
    // 2 px under the question and 14 px above the line. It reports its
    // height (the blocks' + 16) and its least width (the widest block's
    // least width + 52).
    component FaqEntryAnswer: Item {
        id: answer_part
        property var blocks: []
        implicitHeight: blocks_column.implicitHeight + 16
        Layout.minimumHeight: implicitHeight
        Layout.minimumWidth: {
            var widest = 0
            var cells = blocks_column.children
            for (var i = 0; i < cells.length; ++i)
                widest = Math.max(widest, cells[i].Layout.minimumWidth)
            return widest + 52
        }
        Column {
            id: blocks_column
            objectName: "help_answer"
            x: 26
            y: 2
            width: answer_part.width - 52
            Repeater {
                model: answer_part.blocks
                delegate: ArticleBlock {
                    required property var modelData
                    width: blocks_column.width
                    block: modelData
                }
            }
        }
    }
    component FaqEntryDivider: Divider {
        objectName: "help_article_divider"
    }
}
