import QtQuick
import QtQuick.Layouts
import Pivomark

// One step of the expert offer: a round badge with the step's icon, then
// its title and description, centred and wrapping. The row gives the
// three cards one height; a card that needs less keeps its content at the
// top.
Item {
    id: card
    property string title: ""
    property string description: ""
    property string icon: ""

    // The height the content asks for at the card's width.
    implicitHeight: 60 + title_text.height + description_text.height + 48
    Layout.minimumHeight: implicitHeight
    // The narrowest the card can be: its badge, or the longest piece of the
    // title or the description that a line cannot break; its natural width
    // holds both texts on one line.
    Layout.minimumWidth: Math.max(60, Math.ceil(title_piece.implicitWidth),
                                  Math.ceil(description_piece.implicitWidth)) + 32
    implicitWidth: Math.max(60, Math.ceil(title_text.implicitWidth), Math.ceil(description_text.implicitWidth)) + 32

    Rectangle {
        objectName: "step_face"
        anchors.fill: parent
        radius: 14
        color: Theme.surface_raised
        border.width: 1
        border.color: Theme.border
    }
    Column {
        x: 16
        y: 14
        width: card.width - 32
        spacing: 10
        Item {
            width: parent.width
            height: 60
            Rectangle {
                objectName: "step_badge"
                x: Math.max(card.width - 32 - 60, 0) / 2
                width: 60
                height: 60
                radius: 30
                color: Theme.dark ? "#334B47C2" : "#E8EAF6"
                Icon {
                    objectName: "step_icon"
                    x: 17
                    y: 17
                    width: 26
                    height: 26
                    source: card.icon
                    color: Theme.dark ? "#A5B4FC" : "#4B47C2"
                }
            }
        }
        TextLabel {
            id: title_text
            objectName: "step_title"
            width: parent.width
            px: 16
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.title
        }
        TextLabel {
            id: description_text
            objectName: "step_description"
            width: parent.width
            px: 13
            color: Theme.text_secondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.description
        }
    }
    // Measures only: the longest unbreakable pieces of the two texts.
    TextLabel {
        id: title_piece
        visible: false
        px: 16
        font.weight: Font.Bold
        text: Graphemes.longest_unbreakable(card.title)
    }
    TextLabel {
        id: description_piece
        visible: false
        px: 13
        text: Graphemes.longest_unbreakable(card.description)
    }
}
