import QtQuick
import Pivomark

// One step of the how-it-works card: the numbered title on one line over
// its explanation wrapped at the card's width, 16 px inside a muted panel.
// The card asks for its content's height; a row of steps keeps each card at
// its own height, tops aligned.
Rectangle {
    id: card
    property string title: ""
    property string description: ""
    // The narrowest the card can be: the unwrappable title, or the longest
    // piece of the explanation that a line cannot break (a word, or a
    // character or two in Japanese).
    readonly property real minimum_width: Math.ceil(Math.max(title_text.implicitWidth, longest_word.implicitWidth)) + 32
    implicitWidth: Math.ceil(Math.max(title_text.implicitWidth, body_line.implicitWidth)) + 32
    implicitHeight: title_text.implicitHeight + body_text.implicitHeight + 38
    radius: 12
    color: Theme.surface_subtle

    TextLabel {
        id: title_text
        objectName: "step_title"
        x: 16
        y: 16
        width: card.width - 32
        text: card.title
        px: 14
        font.weight: Font.Bold
        color: Theme.text_primary
        horizontalAlignment: Theme.align_start
    }
    TextLabel {
        id: body_text
        objectName: "step_text"
        x: 16
        y: title_text.y + title_text.implicitHeight + 6
        width: card.width - 32
        text: card.description
        px: Theme.type_sm
        color: Theme.text_secondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
    // Measures only: the explanation on one line and its longest piece.
    TextLabel {
        id: body_line
        visible: false
        text: card.description
        px: Theme.type_sm
    }
    TextLabel {
        id: longest_word
        visible: false
        text: Graphemes.longest_unbreakable(card.description)
        px: Theme.type_sm
    }
}
