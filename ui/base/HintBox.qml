import QtQuick
import Pivomark

// A small bordered box with one formatted message (the UI's own text, links
// in pure blue), in the hover bubble's colours; its height follows the
// message wrapped at the given width.
Rectangle {
    id: hint
    property string text: ""
    signal link_activated(string link)
    implicitHeight: message.implicitHeight + 12
    radius: 4
    color: Theme.bubble_background
    border.width: 1
    border.color: Theme.bubble_border

    TextLabel {
        id: message
        objectName: "hint_message"
        x: 9
        y: 6
        width: Math.max(0, hint.width - 18)
        text: hint.text
        textFormat: Text.StyledText
        linkColor: "#0000FF"
        px: Theme.type_sm
        color: Theme.bubble_text
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
        onLinkActivated: (link) => hint.link_activated(link)
    }
}
