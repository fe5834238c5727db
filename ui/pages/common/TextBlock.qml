import QtQuick
import QtQuick.Layouts
import Pivomark

// A paragraph of a formatted message, wrapped to the block's width: in the
// support chat the styled text that the program wrote itself from the
// message (never the service's own markup), whose links open what they
// point to; in the assistant's conversation the block's text as it is.
TextLabel {
    id: text_block
    property var block: ({})
    property color text_color: Theme.text_primary
    property color accent_color: Theme.primary_text
    property var follow_link: (link) => UiState.follow_message_link(link)
    // In the support chat the paragraph is never shorter than its plain text
    // in medium weight + 2 px, so a bold run that wraps sooner than the
    // styled layout reports still has its room.
    property bool support_style: false
    // The assistant's messages read a step smaller than the support's.
    property bool assistant: false
    // The user's own words in the assistant's conversation: as typed, in
    // white on the brand colour.
    property bool user_message: false
    objectName: "text_block_paragraph"
    // In the support chat the paragraph asks for no width of its own and
    // takes what it is given. In the assistant's conversation it asks for
    // its text's width on one line, measured apart so that its wrapping
    // never feeds back into it.
    Layout.preferredWidth: assistant ? Math.ceil(natural_measure.implicitWidth) : support_style ? 0 : -1
    Layout.fillWidth: support_style
    height: support_style ? Math.max(implicitHeight, plain_measure.implicitHeight + 2) : implicitHeight
    text: (assistant ? block.text : block.markdown) || ""
    textFormat: assistant ? Text.PlainText : Text.RichText
    px: assistant ? 13.5 : 14.5
    color: user_message ? Theme.white : text_color
    linkColor: accent_color
    wrapMode: Text.Wrap
    // The support chat leaves the paragraph to the text's own direction.
    horizontalAlignment: support_style ? undefined : Theme.align_start
    Accessible.name: block.text || ""
    onLinkActivated: (link) => follow_link(link)

    TextLabel {
        id: natural_measure
        visible: false
        text: text_block.assistant ? text_block.text : ""
        textFormat: Text.PlainText
        px: text_block.px
        font.weight: text_block.font.weight
    }
    TextLabel {
        id: plain_measure
        objectName: "text_block_measure"
        visible: false
        width: text_block.width
        text: text_block.block.text || ""
        px: 14.5
        font.weight: Font.Medium
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
    // The text leaves the pointer as it is, save for the hand over a link.
    HoverHandler {
        objectName: "text_block_cursor"
        enabled: text_block.hoveredLink !== ""
        cursorShape: Qt.PointingHandCursor
    }
}
