import QtQuick
import QtQuick.Layouts
import Pivomark

// One entry of the expert offer's list: a check in a circle beside the
// first line of a bold title, the description under the title. The icon
// stays at the left in every language; the texts follow the reading
// direction.
Item {
    id: row
    property string title: ""
    property string description: ""

    implicitHeight: Math.max(19, title_text.height + 3 + description_text.height)
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight
    // The text column's widths, with the icon and its 12 px gap (31 px).
    Layout.minimumWidth: Math.max(Math.ceil(title_word.implicitWidth), Math.ceil(description_word.implicitWidth)) + 31
    implicitWidth: Math.max(Math.ceil(title_text.implicitWidth), Math.ceil(description_text.implicitWidth)) + 31
    Text { id: title_word; visible: false; textFormat: Text.PlainText; font: title_text.font; text: Graphemes.longest_unbreakable(row.title) }
    Text { id: description_word; visible: false; textFormat: Text.PlainText; font: description_text.font; text: Graphemes.longest_unbreakable(row.description) }

    Icon {
        objectName: "benefit_icon"
        y: 2
        width: 19
        height: 19
        source: Icons.circle_check
        color: Theme.dark ? "#A5B4FC" : "#4B47C2"
    }
    Column {
        x: 31
        width: row.width - 31
        spacing: 3
        TextLabel {
            id: title_text
            objectName: "benefit_title"
            width: parent.width
            px: 14.5
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
            text: row.title
        }
        TextLabel {
            id: description_text
            objectName: "benefit_description"
            width: parent.width
            px: 13
            color: Theme.text_secondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
            text: row.description
        }
    }
}
