import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import Pivomark

// One message of the support conversation as a bubble: the author, the
// message (its formatted blocks, or its plain text to select from), its
// pictures, a rule and the footer with the date, "Copier" and the switch
// between the two views. Support's replies sit at the left, the user's own
// messages at the right, in every language: the side tells who wrote it.
// A right-click offers the same two actions.
Item {
    id: body
    property var message: ({})
    property real bubble_width: width
    property bool select_mode: false
    readonly property bool from_support: message.from_support === true
    // Support's replies: a grey bubble with indigo links; the user's own: a
    // deep indigo bubble with white text.
    readonly property color support_accent: Theme.dark ? Theme.primary_text : "#4B47C2"
    readonly property color support_line: Theme.dark ? Theme.border_strong : "#DEE2E6"
    readonly property color link_color: from_support ? support_accent : Theme.white
    readonly property color soft_text: from_support ? "#868E96" : Qt.rgba(1, 1, 1, 0.75)
    readonly property color message_text: from_support ? (Theme.dark ? Theme.text_primary : "#212529") : Theme.white
    readonly property real content_width: bubble_width - 38

    implicitWidth: bubble_width
    Layout.minimumWidth: bubble_width
    implicitHeight: bubble.height

    function copy_message() { UiState.copy_text(message.text || "") }
    function toggle_mode() { select_mode = !select_mode }
    // The message menu opened last, while it is open: a new right-click
    // closes it before opening the next, so one menu at most stands open.
    property var open_menu: null
    function open_menu_at(x, y) {
        if (open_menu) open_menu.close()
        open_menu = menu_component.createObject(bubble)
        open_menu.popup(x, y)
    }

    Shadow {
        objectName: "message_shadow"
        target: bubble
        top_left_radius: bubble.top_left_radius
        top_right_radius: bubble.top_right_radius
        bottom_left_radius: bubble.bottom_left_radius
        bottom_right_radius: bubble.bottom_right_radius
        blur: 5
        offset_y: 2
        color: "#0D000000"
    }
    RoundedBox {
        id: bubble
        objectName: "message_bubble"
        x: body.from_support ? 0 : body.width - width
        width: body.bubble_width
        height: 15 + column.implicitHeight + 12
        top_left_radius: 12
        top_right_radius: 12
        bottom_left_radius: body.from_support ? 2 : 12
        bottom_right_radius: body.from_support ? 12 : 2
        color: body.from_support ? (Theme.dark ? Theme.surface_muted : "#F1F3F5") : "#4B47C2"
        border_width: body.from_support ? 1 : 0
        border_color: body.support_line

        // A box rather than a positioner: the formatted view of a message
        // without blocks keeps its 0 px cell and the 6 px after it.
        ColumnLayout {
            id: column
            x: 19
            y: 15
            width: body.content_width
            spacing: 6
            TextLabel {
                objectName: "message_author"
                Layout.preferredWidth: body.content_width
                text: body.message.author || ""
                px: 11.5
                font.weight: body.from_support ? Font.Bold : Font.Medium
                font.letterSpacing: 0.5
                color: body.from_support ? body.support_accent : Qt.rgba(1, 1, 1, 0.9)
                horizontalAlignment: body.from_support ? Text.AlignLeft : Text.AlignRight
            }
            Loader {
                objectName: "message_plain_text"
                active: body.select_mode
                visible: active
                Layout.preferredWidth: body.content_width
                sourceComponent: SelectableText {
                    text: body.message.text || ""
                    font_size: 14.5
                    color: body.message_text
                }
            }
            Loader {
                objectName: "message_blocks"
                active: !body.select_mode
                visible: active
                Layout.preferredWidth: body.content_width
                sourceComponent: Column {
                    Repeater {
                        model: body.message.blocks || []
                        // Every block after the first stands 6 px below the
                        // one before, a block with nothing to show (0 high)
                        // included.
                        Item {
                            id: block_slot
                            required property var modelData
                            required property int index
                            readonly property real gap: index > 0 ? 6 : 0
                            width: body.content_width
                            height: gap + shown_block.height
                            MessageBlock {
                                id: shown_block
                                y: block_slot.gap
                                width: block_slot.width
                                block: block_slot.modelData
                                light_surface: !(body.from_support && Theme.dark)
                                support_style: true
                                text_color: body.message_text
                                accent_color: body.link_color
                            }
                        }
                    }
                }
            }
            Repeater {
                model: body.message.images || []
                MessageImage {
                    required property var modelData
                    Layout.preferredWidth: shown_width + margin
                    Layout.preferredHeight: shown_height + margin
                    room: body.content_width
                    address: modelData
                }
            }
            Item { Layout.preferredWidth: body.content_width; Layout.preferredHeight: 2 }
            Rectangle {
                objectName: "message_rule"
                Layout.preferredWidth: body.content_width
                Layout.preferredHeight: 1
                color: body.from_support ? body.support_line : Qt.rgba(1, 1, 1, 0.2)
            }
            // A box rather than a positioner: an empty date keeps its cell
            // and the gap after it.
            RowLayout {
                id: footer
                objectName: "message_footer"
                Layout.alignment: body.from_support ? Qt.AlignLeft : Qt.AlignRight
                spacing: 10
                TextLabel {
                    objectName: "message_date"
                    text: body.message.date_label || ""
                    px: 11
                    color: body.soft_text
                }
                TextLabel {
                    objectName: "message_copy"
                    text: Tr.t("Copier")
                    px: 11
                    font.weight: Font.DemiBold
                    color: body.link_color
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: body.copy_message()
                    }
                }
                TextLabel {
                    objectName: "message_mode_switch"
                    text: body.select_mode ? Tr.t("Mise en forme") : Tr.t("Sélectionner")
                    px: 11
                    font.weight: Font.DemiBold
                    color: body.link_color
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: body.toggle_mode()
                    }
                }
            }
        }
        MouseArea {
            objectName: "message_menu_area"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: (mouse) => body.open_menu_at(mouse.x, mouse.y)
        }
    }

    Component {
        id: menu_component
        Controls.Menu {
            objectName: "message_menu"
            onClosed: {
                if (body.open_menu === this) body.open_menu = null
                destroy()
            }
            Controls.MenuItem {
                text: Tr.t("Copier le message")
                onTriggered: body.copy_message()
            }
            Controls.MenuItem {
                text: body.select_mode ? Tr.t("Revenir à la mise en forme") : Tr.t("Sélectionner une partie du texte")
                onTriggered: body.toggle_mode()
            }
        }
    }
}
