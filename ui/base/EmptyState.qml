import QtQuick
import QtQuick.Layouts
import Pivomark

// What a screen shows in place of an empty list or result: the icon in a
// 76 px round badge, a bold title on one line, never shortened, and a
// wrapped message, centred 32 px inside the block and 10 px apart. Items given to the block (a
// button row, for instance) come 10 px under the message. In a block taller
// than its content the group stands centred vertically. A screen reader
// meets the icon as a picture and reads the two texts; the badge behind the
// icon is not announced.
Item {
    id: empty
    property string icon: ""
    property string title: ""
    property string message: ""
    default property alias extra: extra_row.data
    readonly property real content_width: width - 64
    readonly property real group_height: column.implicitHeight

    // As wide as its widest part (the texts on one line, the items given
    // to it) and the badge at least, with the 32 px on each side.
    implicitWidth: Math.max(76, title_label.implicitWidth, message_text.implicitWidth, extra_row.implicitWidth) + 64
    // The narrowest a layout may make it: the whole title, the message's
    // longest unbreakable piece and the given items' least widths.
    Layout.minimumWidth: Math.ceil(Math.max(76, title_label.implicitWidth, longest_piece.implicitWidth,
                                            extra_row.Layout.minimumWidth)) + 64
    implicitHeight: group_height + 64
    // Its texts are measured at its own width: a layout never makes it
    // shorter than what they need there.
    Layout.minimumHeight: implicitHeight

    Column {
        id: column
        objectName: "empty_column"
        x: 32
        y: Math.max(32, (empty.height - empty.group_height) / 2)
        width: empty.content_width
        spacing: 10

        Item {
            objectName: "empty_icon_holder"
            width: parent.width
            height: 76
            RoundedBox {
                objectName: "empty_badge"
                x: Math.max(empty.content_width - 76, 0) / 2
                width: 76
                height: 76
                radius: 38
                gradient: Theme.brand_gradient_soft
                Accessible.ignored: true
                Icon {
                    objectName: "empty_icon"
                    x: 22
                    y: 22
                    width: 32
                    height: 32
                    source: empty.icon
                    color: Theme.primary_text
                }
            }
        }
        TextLabel {
            id: title_label
            objectName: "empty_title"
            width: parent.width
            text: empty.title
            px: Theme.type_lg
            font.weight: Font.Bold
            color: Theme.text_primary
            horizontalAlignment: Text.AlignHCenter
        }
        TextLabel {
            id: message_text
            objectName: "empty_message"
            width: parent.width
            text: empty.message
            px: Theme.type_base
            color: Theme.text_secondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            id: extra_row
            objectName: "empty_extra"
            width: parent.width
            height: childrenRect.height
            implicitWidth: {
                var w = 0
                var cells = children
                for (var i = 0; i < cells.length; ++i) w = Math.max(w, cells[i].implicitWidth)
                return w
            }
            Layout.minimumWidth: {
                var w = 0
                var cells = children
                for (var i = 0; i < cells.length; ++i) w = Math.max(w, cells[i].Layout.minimumWidth)
                return w
            }
            // Items that hold nothing (an inactive Loader) take no room.
            visible: childrenRect.height > 0
        }
    }
    // Measures only: the message's longest piece on one line.
    TextLabel {
        id: longest_piece
        visible: false
        text: Graphemes.longest_unbreakable(empty.message)
        px: Theme.type_base
    }
}
