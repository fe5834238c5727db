import QtQuick
import QtQuick.Layouts
import Pivomark

// A value that support proposes for the user to paste elsewhere: the field's
// name, the value wrapped in full and a "📋 Copier" button that copies it.
// A proposal whose colour word is exactly "green" adds to a field: a green
// card and "➕ " before the name; any other word gives the indigo card. The
// colours are the same in both themes. The texts align to the reading side,
// the button stays at the card's left in every language.
Item {
    id: card
    property var block: ({})
    readonly property bool adds: block && block.color === "green"
    // At least the title, the value's longest word and the button, whole.
    Layout.minimumWidth: Math.max(title.implicitWidth, value_word_width, copy_button.width) + 22
    implicitWidth: Math.max(title.implicitWidth, value.implicitWidth, copy_button.width) + 22
    readonly property real value_word_width: TextWidths.widest_on_one_line([Graphemes.longest_unbreakable(value.text)], value.font)
    implicitHeight: box.height

    Rectangle {
        id: box
        objectName: "prefill_box"
        width: card.width
        height: 10 + title.height + 6 + value.height + 6 + copy_button.height + 10
        radius: 10
        color: card.adds ? "#F0FDF4" : "#EEF2FF"
        border.width: 1
        border.color: card.adds ? "#86EFAC" : "#C7D2FE"

        TextLabel {
            id: title
            objectName: "prefill_label"
            x: 12
            y: 10
            width: box.width - 22
            text: (card.adds ? "\u2795 " : "") + (card.block.label || "")
            px: 11.5
            font.weight: Font.Bold
            color: card.adds ? "#16A34A" : "#4F46E5"
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: value
            objectName: "prefill_value"
            x: 12
            y: title.y + title.height + 6
            width: box.width - 22
            text: card.block.text || ""
            px: 14
            color: "#1E293B"
            wrapMode: Text.Wrap
            horizontalAlignment: Theme.align_start
        }
        Rectangle {
            id: copy_button
            objectName: "prefill_copy"
            x: 12
            y: value.y + value.height + 6
            width: copy_label.implicitWidth + 20
            height: copy_label.implicitHeight + 10
            radius: 6
            border.width: 1
            border.color: "#C7D2FE"
            color: copy_touch.containsMouse ? "#E0E7FF" : "#FFFFFF"
            TextLabel {
                id: copy_label
                objectName: "prefill_copy_label"
                anchors.centerIn: parent
                text: Tr.t("📋 Copier")
                px: 12
                font.weight: Font.DemiBold
                color: "#4F46E5"
                horizontalAlignment: Theme.align_start
            }
            MouseArea {
                id: copy_touch
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                // The copy handler's own toast says whether it went through.
                onClicked: UiState.copy_text(card.block.text || "")
            }
        }
    }
}
