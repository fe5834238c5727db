import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Pivomark

// The assistant's floating chat panel above the launcher: the header with
// the assistant's picture, name and status and the new-conversation and
// close buttons, the conversation, which only the reader scrolls, with
// the offer to ask a lost question again and the suggested questions,
// the correction band, the composer with its character counter and send
// button, and the disclaimer. The rest of the window stays usable around
// it; on the support page it sits higher, clear of that page's composer.
// Its top never rises above 8 px under the header's lowest button, the
// 44 px account button 12 px down (5 px in compact mode), so that the
// header's buttons stay in reach: a low window or the lift shortens the
// panel instead.
Item {
    id: root
    readonly property real panel_width: Math.min(400, width - 48)
    readonly property real lift: UiState.current_page === "support" ? 150 : 0
    readonly property real highest_top: (Theme.compact ? 5 : 12) + 44 + 8
    readonly property real panel_height: Math.min(640, height - 120 - lift, height - 96 - lift - highest_top)
    readonly property real counter_value: Graphemes.count(UiState.assistant_input)
    readonly property bool can_send: !UiState.assistant_busy && UiState.assistant_input !== ""
    signal new_conversation_clicked()
    signal close_clicked()
    onNew_conversation_clicked: UiState.assistant_new_conversation()
    onClose_clicked: UiState.toggle_assistant()

    Shadow {
        target: panel
        radius: 18
        offset_y: 14
        blur: 40
        color: Theme.dark_mode ? "#A0000000" : "#380F172A"
    }
    Rectangle {
        id: panel
        objectName: "assistant_panel"
        width: root.panel_width
        height: root.panel_height
        x: root.width - width - 24
        y: root.height - height - 96 - root.lift
        radius: 18
        color: Theme.surface_raised
        border.width: 1
        border.color: Theme.border
        clip: true

        MouseArea { anchors.fill: parent }

        Item {
            id: header
            width: parent.width
            height: 66
            // The brand gradient under the name; its top corners follow the card's.
            RoundedBox {
                objectName: "assistant_header_background"
                anchors.fill: parent
                top_left_radius: panel.radius
                top_right_radius: panel.radius
                gradient: Theme.brand_gradient
            }
            Rectangle {
                objectName: "assistant_header_avatar"
                x: 16
                y: 13
                width: 40
                height: 40
                radius: 20
                color: Theme.white
                // The header's own disc: no outline, the sparkles larger
                // than beside the answers.
                border.width: 0
                Image {
                    objectName: "assistant_header_picture"
                    x: 6
                    y: 6
                    width: 28
                    height: 28
                    sourceSize: Qt.size(56, 56)
                    source: Icons.ai_sparkle
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }
                Rectangle {
                    objectName: "assistant_online_dot"
                    x: 29
                    y: 29
                    width: 11
                    height: 11
                    radius: 6
                    color: "#22C55E"
                    border.width: 2
                    border.color: Theme.white
                }
            }
            Column {
                x: 59
                width: parent.width - 59 - 3 - 34 - 3 - 34 - 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                TextLabel {
                    width: parent.width
                    text: Tr.t("Tavrin")
                    px: 15
                    font.weight: Font.Bold
                    color: Theme.white
                    horizontalAlignment: Theme.align_start
                }
                TextLabel {
                    width: parent.width
                    objectName: "assistant_status"
                    text: Tr.t("Votre assistant IA SEO & GEO · en ligne")
                    px: 11.5
                    color: "#D0FFFFFF"
                    elide: Text.ElideRight
                    horizontalAlignment: Theme.align_start
                }
            }
            Row {
                x: parent.width - width - 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                AssistantIconButton {
                    objectName: "assistant_new_conversation"
                    icon: Icons.refresh_cw
                    enabled: !UiState.assistant_busy
                    onClicked: root.new_conversation_clicked()
                }
                AssistantIconButton {
                    objectName: "assistant_close"
                    icon: Icons.x
                    onClicked: root.close_clicked()
                }
            }
        }

        // The conversation scrolls under the wheel, its scroll bars and a
        // drag of the mouse.
        Flickable {
            id: scroller
            objectName: "assistant_scroller"
            y: header.height
            width: parent.width
            height: separator.y - y
            clip: true
            interactive: true
            boundsBehavior: Flickable.StopAtBounds
            // As wide as the view, or as the widest row's least width.
            contentWidth: Math.max(width, Math.ceil(conversation.Layout.minimumWidth) + 28)
            contentHeight: conversation.implicitHeight + 28
            ScrollBar.vertical: ScrollBar {
                policy: scroller.contentHeight > scroller.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }
            ScrollBar.horizontal: ScrollBar {
                policy: scroller.contentWidth > scroller.width ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }
            // Only the reader moves the conversation: a new panel shows its
            // top, and messages added later leave the view where it is.
            // The parts stand 12 px apart, 14 px in from the top and the
            // bottom. A layout, not a positioner: the suggestions row keeps
            // its cell and the gap before it while it holds no question.
            ColumnLayout {
                id: conversation
                objectName: "assistant_conversation"
                x: 14
                y: 14
                width: scroller.contentWidth - 28
                spacing: 12

                Loader {
                    active: UiState.assistant_loading
                    visible: active
                    Layout.fillWidth: true
                    Layout.minimumWidth: item ? item.implicitWidth : 0
                    sourceComponent: Component {
                        // 30 px round the spinner and its one-line text, at
                        // least as high as the 18 px spinner: the spinner
                        // keeps to the top, the text centres on the line.
                        Item {
                            objectName: "assistant_loading"
                            implicitWidth: Math.ceil(loading_text.implicitWidth) + 86
                            implicitHeight: Math.max(18, loading_text.implicitHeight) + 60
                            Row {
                                anchors.centerIn: parent
                                spacing: 8
                                LoadingSpinner { objectName: "assistant_loading_spinner"; width: 18; height: 18 }
                                TextLabel {
                                    id: loading_text
                                    objectName: "assistant_loading_text"
                                    text: Tr.t("Chargement de la conversation…")
                                    px: 12.5
                                    color: Theme.text_tertiary
                                    horizontalAlignment: Theme.align_start
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                            }
                        }
                    }
                }
                Repeater {
                    model: UiState.assistant_messages
                    AssistantMessage {
                        id: shown_message
                        Layout.fillWidth: true
                        Layout.minimumWidth: shown_message.least_width
                    }
                }
                Loader {
                    active: UiState.assistant_busy
                    visible: active
                    Layout.fillWidth: true
                    Layout.minimumWidth: item ? item.implicitWidth : 0
                    sourceComponent: Component {
                        AssistantTypingRow {
                            status: UiState.assistant_progress_text
                        }
                    }
                }
                Loader {
                    objectName: "assistant_retry_slot"
                    active: UiState.assistant_failed_question !== "" && !UiState.assistant_busy
                    visible: active
                    Layout.fillWidth: true
                    Layout.minimumWidth: item ? item.implicitWidth : 0
                    sourceComponent: Component { AssistantRetryRow {} }
                }
                Loader {
                    objectName: "assistant_suggestions_slot"
                    active: !UiState.assistant_busy && !UiState.assistant_loading
                    visible: active
                    Layout.fillWidth: true
                    // Its width even while it holds no question.
                    Layout.preferredWidth: conversation.width
                    Layout.minimumWidth: item ? item.least_width : 0
                    sourceComponent: Component { AssistantSuggestions {} }
                }
            }
        }

        Rectangle {
            id: separator
            objectName: "assistant_separator"
            y: composer.y - height - (edit_slot.item ? edit_slot.item.height : 0)
            width: parent.width
            height: 1
            color: Theme.border
        }
        Loader {
            id: edit_slot
            objectName: "assistant_edit_slot"
            active: UiState.assistant_edit_message_id > 0
            visible: active
            y: separator.y + 1
            width: parent.width
            sourceComponent: Component {
                AssistantEditBanner {
                    action_label: Tr.t("Annuler")
                    onAction_clicked: UiState.clear_assistant_input()
                }
            }
        }
        // The composer row: 12 px round the input box and the send button,
        // 8 px between them, right above the disclaimer.
        Item {
            id: composer
            objectName: "assistant_composer"
            y: disclaimer.y - height
            width: parent.width
            height: 66
            Rectangle {
                id: input_box
                objectName: "assistant_input_box"
                x: 12
                y: 12
                width: composer.width - 12 - 8 - 42 - 12
                height: 42
                radius: 21
                border.width: 1
                border.color: input.activeFocus ? Theme.primary : Theme.border
                color: Theme.surface_subtle
                // The input and its hint end where the counter begins: 40 px
                // are left for it, or its width when its number is longer.
                readonly property real text_width: width - 16 - 14 - Math.max(40, counter.width)
                Loader {
                    objectName: "assistant_placeholder_slot"
                    active: UiState.assistant_input === ""
                    visible: active
                    x: 16
                    width: input_box.text_width
                    height: parent.height
                    sourceComponent: Component {
                        TextLabel {
                            objectName: "assistant_placeholder"
                            text: Tr.t("Écrivez votre message…")
                            px: 13.5
                            color: Theme.text_tertiary
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Theme.align_start
                        }
                    }
                }
                TextInput {
                    id: input
                    objectName: "assistant_input"
                    x: 16
                    width: input_box.text_width
                    height: 42
                    verticalAlignment: TextInput.AlignVCenter
                    font.pointSize: 13.5 * 72 / 96
                    color: Theme.text_primary
                    selectionColor: palette.highlight
                    selectedTextColor: palette.highlightedText
                    clip: true
                    enabled: !UiState.assistant_busy
                    text: UiState.assistant_input
                    onTextEdited: UiState.assistant_input = text
                    onAccepted: if (UiState.assistant_input !== "") UiState.assistant_send(UiState.assistant_input)
                }
                TextLabel {
                    id: counter
                    objectName: "assistant_counter"
                    x: input_box.width - width - 14
                    height: parent.height
                    text: root.counter_value + "/2000"
                    px: 10.5
                    color: root.counter_value > 2000 ? Theme.danger_text : Theme.text_tertiary
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Theme.align_start
                }
            }
            Item {
                objectName: "assistant_send"
                x: input_box.x + input_box.width + 8
                y: 12
                width: 42
                height: 42
                opacity: !root.can_send ? 0.5 : send_area.containsMouse ? 0.9 : 1
                RoundedBox {
                    anchors.fill: parent
                    radius: 21
                    gradient: Theme.brand_gradient
                }
                // White on the gradient disc, whatever the theme.
                Icon {
                    objectName: "assistant_send_icon"
                    x: 12
                    y: 12
                    width: 18
                    height: 18
                    source: Icons.send
                    color: Theme.white
                }
                MouseArea {
                    id: send_area
                    anchors.fill: parent
                    enabled: root.can_send
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: UiState.assistant_send(UiState.assistant_input)
                }
            }
        }
        TextLabel {
            id: disclaimer
            objectName: "assistant_disclaimer"
            y: parent.height - height
            width: parent.width
            height: 22
            text: Tr.t("Assistant IA · vérifiez les informations importantes auprès du support.")
            px: 10.5
            color: Theme.text_tertiary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
        }
        // The card's outline drawn over its content: the header's gradient
        // and the rows end inside the 1 px border, as if clipped to it.
        Rectangle {
            objectName: "assistant_panel_outline"
            anchors.fill: parent
            radius: panel.radius
            color: "transparent"
            border.width: 1
            border.color: panel.border.color
        }
    }
}
