import QtQuick
import Pivomark

// The frame of the window's modal dialogs: a scrim over the whole window
// with its touch area, a key scope that can hold the keyboard, and a centred
// card min(W − 40, card_max_width) wide, so 20 px of scrim stay on each side
// of a narrow window. The card is as high as its content, at most
// H − `margin_y`, and stops every click on it. `dismissed` is a click on the scrim (when
// `scrim_closes`) or Escape; the dialog decides what closing means.
// Opening a dialog leaves the keyboard focus where it was: the key scope
// takes it from a click beside the card or from Tab, and Escape works from
// there.
Item {
    id: frame
    property real card_max_width: 520
    property real padding: 26
    property real padding_y: padding
    property real spacing: 12
    property real margin_y: 40
    property bool scrim_closes: true
    // A dialog that only dims the window: presses outside its card reach the
    // window below, and it takes no keyboard focus.
    property bool holds_input: true
    // A card too low for its content cuts it at its edge, unless the dialog
    // lets the content run past the card instead.
    property bool clip_content: true
    default property alias content: column.data
    readonly property real card_width: Math.max(0, Math.min(width - 40, card_max_width))
    readonly property real content_width: card_width - 2 * padding
    readonly property real card_height: Math.min(column.implicitHeight + 2 * padding_y, Math.max(0, height - margin_y))
    readonly property real card_x: (width - card_width) / 2
    readonly property real card_y: (height - card_height) / 2
    // False while Escape means nothing to the dialog: the key is then left
    // to the window.
    property bool escape_closes: true
    signal dismissed()

    // Escape from the key scope or from any field of the card.
    Keys.onEscapePressed: (event) => {
        if (frame.escape_closes) frame.dismissed()
        else event.accepted = false
    }

    Rectangle {
        objectName: "dialog_scrim"
        anchors.fill: parent
        color: Theme.scrim
    }
    MouseArea {
        objectName: "dialog_backdrop"
        anchors.fill: parent
        enabled: frame.holds_input
        // A click beside the card that does not close it hands the keyboard
        // back to the key scope, where Escape works again.
        onClicked: frame.scrim_closes ? frame.dismissed() : key_scope.forceActiveFocus()
    }
    FocusScope {
        id: key_scope
        objectName: "dialog_key_scope"
        anchors.fill: parent
        activeFocusOnTab: frame.holds_input
    }
    BoxShadow {
        x: card.x - reach
        y: card.y - reach
        width: card.width + 2 * reach
        height: card.height + 2 * reach
        radius: Theme.radius_lg
        offset_y: 1
        blur: 2
        color: Theme.shadow
    }
    Rectangle {
        id: card
        objectName: "dialog_card"
        x: frame.card_x
        y: frame.card_y
        width: frame.card_width
        height: frame.card_height
        radius: Theme.radius_lg
        color: Theme.surface_raised
        border.width: 1
        border.color: Theme.border
        clip: frame.clip_content

        MouseArea { anchors.fill: parent }

        Column {
            id: column
            x: frame.padding
            y: frame.padding_y
            width: frame.content_width
            spacing: frame.spacing
        }
    }
}
