import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pivomark

// A drop-down choice in the theme's colours: the current entry on the
// raised surface with a chevron, and the list of `model` (plain texts)
// opening under it, the current entry tinted: every entry while the window
// has room for them, otherwise as many as fit, with a scroll bar that shows
// the list scrolls. `activated(index)` reports
// a choice made by the user, as the toolkit's combo box does. A screen
// reader is told the shown entry as the box's name (Qt Quick gives a combo
// box no value of its own) and opens the list with the box's press action
// (Qt Quick offers no separate "expand" action). The toolkit's own combo
// box is not used: it draws the entry under the pointer white on a
// near-white face, and in the dark theme its chevron nearly as dark as its
// field.
T.ComboBox {
    id: box
    Accessible.name: box.displayText
    Accessible.onPressAction: box.popup.open()
    implicitWidth: 150
    implicitHeight: 36
    leftPadding: 12
    rightPadding: 32
    font.pointSize: Theme.type_base * 72 / 96

    background: Rectangle {
        radius: Theme.radius_sm
        color: Theme.surface_raised
        border.width: 1
        border.color: box.visualFocus || box.down ? Theme.primary : Theme.border_strong
    }
    contentItem: TextLabel {
        objectName: "choice_current"
        text: box.displayText
        color: box.enabled ? Theme.text_primary : Theme.text_tertiary
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
        elide: Text.ElideRight
    }
    indicator: Icon {
        x: Theme.rtl ? 10 : box.width - width - 10
        y: (box.height - height) / 2
        width: 16
        height: 16
        source: Icons.chevron_down
        color: Theme.text_secondary
    }
    readonly property real entry_height: 32
    delegate: T.ItemDelegate {
        id: entry
        required property int index
        required property var modelData
        width: box.width - 8
        implicitHeight: box.entry_height
        leftPadding: 10
        rightPadding: 10
        highlighted: box.highlightedIndex === index
        background: Rectangle {
            radius: Theme.radius_xs
            color: entry.highlighted ? Theme.primary_soft_hover
                 : box.currentIndex === entry.index ? Theme.primary_soft : "transparent"
        }
        contentItem: TextLabel {
            objectName: "choice_entry"
            text: String(entry.modelData)
            color: box.currentIndex === entry.index ? Theme.primary_text : Theme.text_primary
            font.weight: box.currentIndex === entry.index ? Font.DemiBold : Font.Normal
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
    }
    popup: T.Popup {
        objectName: "choice_popup"
        y: box.height + 4
        width: box.width
        // Kept 6 px inside the window, as the toolkit's own list is.
        topMargin: 6
        bottomMargin: 6
        readonly property real room: box.Window.height > 0 ? box.Window.height - topMargin - bottomMargin : Infinity
        implicitHeight: Math.min(list.contentHeight + 8, room)
        padding: 4
        background: Rectangle {
            radius: Theme.radius_sm
            color: Theme.surface_raised
            border.width: 1
            border.color: Theme.border_strong
        }
        contentItem: ListView {
            id: list
            objectName: "choice_list"
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            highlightMoveDuration: 0
            ScrollBar.vertical: ScrollBar {
                objectName: "choice_scroll_bar"
                policy: list.contentHeight > list.height + 0.5 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
        }
    }
}
