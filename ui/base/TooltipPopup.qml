import QtQuick
import QtQuick.Controls.Basic
import Pivomark

// The popup that carries a tooltip's bubble in the window's popup layer:
// exactly as large as the bubble asks, placed by its opener, closed only by
// its opener (never by a click inside or outside it), without animation. A
// bubble that would run past the window's edge is moved back inside it.
Popup {
    id: popup
    property string text: ""
    closePolicy: Popup.NoAutoClose
    padding: 0
    margins: 0
    background: null
    contentItem: TooltipBubble {
        objectName: "tooltip_bubble"
        text: popup.text
    }
}
