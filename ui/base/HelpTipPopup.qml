import QtQuick
import QtQuick.Controls
import Pivomark

// The bubble of a help tip: a 280 px box in the page's inverse colours with
// a soft shadow, holding the help text wrapped at 256 px, 12 px from the
// sides and 10 px from the top and bottom. Opened at x, y of the icon; only a
// press outside it (or its icon's next click) closes it. A bubble that would
// run past the window's edge is moved back inside it.
Popup {
    id: popup
    property string text: ""
    padding: 0
    margins: 0
    width: 280
    height: box.height
    closePolicy: Popup.CloseOnPressOutside
    background: Item { }

    contentItem: Item {
        Shadow {
            target: box
            radius: 10
            offset_y: 6
            blur: 18
            color: Theme.shadow
        }
        Rectangle {
            id: box
            objectName: "help_bubble_box"
            width: 280
            // The text's lines, one for an empty text, and 10 px above and below.
            height: words.height + 20
            radius: 10
            color: Theme.dark ? "#F1F5F9" : "#0F172A"
            TextLabel {
                id: words
                objectName: "help_bubble_text"
                x: 12
                y: 10
                width: 256
                text: popup.text
                px: Theme.type_sm
                color: Theme.dark ? "#0F172A" : Theme.white
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
                Accessible.name: popup.text
            }
        }
    }
}
