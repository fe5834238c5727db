import QtQuick
import Pivomark

// The frame of the window's modal dialogs: a scrim over the whole window
// with its touch area, a key scope that can hold the keyboard, and a centred
// card min(W − 40, card_max_width) wide, so 20 px of scrim stay on each side
// of a narrow window. The card is as high as its content, at most
// H − `margin_y` (both unless `fits_window` is false), and stops every
// click on it. `dismissed` is a click on the scrim (when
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
    // False leaves Escape to the window beneath: the dialog cannot be left now.
    property bool escape_closes: true
    // False takes Escape only while the key scope holds the keyboard, not
    // from a field of the card.
    property bool escape_from_card: true
    // False keeps Tab from ever reaching the key scope: only a click beside
    // the card gives it the keyboard.
    property bool scope_takes_tab: holds_input && keyboard
    // False: the dialog takes no keyboard focus and handles no key, Escape
    // included; the window's keys stay in charge.
    property bool keyboard: true
    // False: the card keeps `card_max_width` and its content's height
    // whatever the window; one larger than the window is centred and runs
    // past its edges.
    property bool fits_window: true
    default property alias content: column.data
    readonly property real card_width: fits_window ? Math.max(0, Math.min(width - 40, card_max_width)) : card_max_width
    readonly property real content_width: card_width - 2 * padding
    readonly property real card_height: fits_window ? Math.min(column.implicitHeight + 2 * padding_y, Math.max(0, height - margin_y))
                                                    : column.implicitHeight + 2 * padding_y
    readonly property real card_x: (width - card_width) / 2
    readonly property real card_y: (height - card_height) / 2
    signal dismissed()

    // Escape from the key scope or, unless the dialog says otherwise, from
    // any field of the card.
    Keys.onEscapePressed: (event) => {
        event.accepted = frame.keyboard && frame.escape_closes && (frame.escape_from_card || key_scope.activeFocus)
        if (event.accepted) frame.dismissed()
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
        // No pointer input reaches the window beneath: no press of any
        // button, no wheel, no hover.
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: (wheel) => { wheel.accepted = true }
        // A click beside the card that does not close it hands the keyboard
        // back to the key scope, where Escape works again.
        onClicked: (mouse) => {
            if (mouse.button !== Qt.LeftButton) return
            if (frame.scrim_closes) frame.dismissed()
            else if (frame.keyboard) key_scope.forceActiveFocus()
        }
    }
    FocusScope {
        id: key_scope
        objectName: "dialog_key_scope"
        anchors.fill: parent
        activeFocusOnTab: frame.scope_takes_tab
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

        MouseArea {
            objectName: "dialog_card_area"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => { wheel.accepted = true }
        }

        Column {
            id: column
            x: frame.padding
            y: frame.padding_y
            width: frame.content_width
            spacing: frame.spacing
        }
    }
}
