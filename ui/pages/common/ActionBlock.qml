import QtQuick
import QtQuick.Layouts
import Pivomark

// A link button of a formatted message: its label; a click follows its
// target (a web or e-mail address, a page of the program, or in the
// assistant's answers every proposal put into the form). The button stands
// at the block's left edge in every language. In the support chat it is a
// compact filled indigo button, deeper under the pointer, reached with the
// pointer only; elsewhere the outline button with its icon. (The
// assistant's answers draw their own, AssistantActionBlock.)
Item {
    id: action_block
    property var block: ({})
    property bool support_style: false
    property var follow_link: (link) => UiState.follow_message_link(link)
    readonly property Item shown: support_style ? filled.item : outline.item
    implicitWidth: shown ? shown.implicitWidth : 0
    // The button never shrinks below its caption.
    Layout.minimumWidth: implicitWidth
    implicitHeight: shown ? shown.implicitHeight : 0

    Loader {
        id: filled
        active: action_block.support_style
        visible: active
        sourceComponent: Item {
            implicitWidth: face.width
            implicitHeight: caption.height + 28
            Rectangle {
                id: face
                objectName: "action_button"
                readonly property string text: caption.text
                y: 6
                width: caption.width + 28
                height: caption.height + 16
                radius: 8
                color: touch.containsMouse ? Theme.primary_deep : Theme.primary
                Behavior on color { ColorAnimation { duration: 120 } }
                TextLabel {
                    id: caption
                    objectName: "action_caption"
                    x: 14
                    y: 8
                    width: implicitWidth
                    text: action_block.block.label || ""
                    px: 14
                    font.weight: Font.Bold
                    color: Theme.white
                    horizontalAlignment: Theme.align_start
                }
                MouseArea {
                    id: touch
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: action_block.follow_link(action_block.block.target || "")
                }
            }
        }
    }
    Loader {
        id: outline
        active: !action_block.support_style
        visible: active
        sourceComponent: Item {
            implicitWidth: button.implicitWidth
            implicitHeight: button.height + 8
            PageButton {
                id: button
                objectName: "action_button"
                y: 4
                kind: "outline"
                icon: action_block.block.target === "#applyall" ? Icons.check : Icons.external_link
                text: action_block.block.label || ""
                onClicked: action_block.follow_link(action_block.block.target || "")
            }
        }
    }
}
