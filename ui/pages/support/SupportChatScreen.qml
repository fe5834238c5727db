import QtQuick
import QtQuick.Layouts
import Pivomark

// The support chat (page "support"): the header card (title, message
// counter, refresh), the conversation, and the composer bar with the draft and the send button. The screen keeps
// its own vertical offset. The composer and its notice take the page's width
// less its margins; on this page the assistant launcher stands above the
// composer bar, clear of it. Towards its parent the screen asks for what
// its column of two asks for: across, the wider of the conversation view
// (50 px at the least, no preferred width) and the composer bar; down, the
// view's 50 px at the least (it prefers nothing) over the bar's own height;
// all the room it is given.
Item {
    id: screen
    Layout.minimumWidth: Math.max(view.Layout.minimumWidth, composer_bar.least_width)
    Layout.minimumHeight: view.Layout.minimumHeight + composer_bar.height
    Layout.preferredWidth: Math.max(view.Layout.preferredWidth, composer_bar.preferred_width)
    Layout.preferredHeight: view.Layout.preferredHeight + composer_bar.height
    Layout.fillWidth: view.Layout.fillWidth
    Layout.fillHeight: view.Layout.fillHeight
    readonly property real side: Theme.page_margin
    // The visible width less the margins (the skeleton, the bubbles), and
    // the scrolled content's width less the margins (the cards): the
    // content is never narrower than the least width of its widest card
    // (the conversation's included) or of the skeleton (its widest block),
    // and the page then scrolls sideways.
    readonly property real content_width: view.width - 2 * side
    readonly property real card_width: view.contentWidth - 2 * side
    // The conversation's rows: the UI state's list model, or a plain list.
    property var messages: UiState.support_messages
    readonly property int message_count: !messages ? 0 : messages.count !== undefined ? messages.count : (messages.length || 0)
    readonly property bool can_send: UiState.support_draft !== "" && !UiState.support_sending
    // While the conversation loads only the skeleton shows under the header;
    // the handler keeps the flag down while it refreshes a shown conversation.
    readonly property bool history_visible: !UiState.support_loading && message_count > 0
    readonly property alias conversation: view
    // Where the skeleton, the welcome or the conversation starts, under the header card.
    readonly property real content_top: header_card.y + header_card.height + 12

    PageScrollView {
        id: view
        objectName: "support_conversation_view"
        shares_offset: false
        // Never under 50 px either way, however small the window: the
        // composer then reaches past the page's bottom edge.
        width: Math.max(screen.width, 50)
        height: Math.max(screen.height - composer_bar.height, 50)
        content_min_width: 2 * screen.side + Math.max(header_card.Layout.minimumWidth,
                                                      skeleton_loader.item ? skeleton_loader.item.implicitWidth : 0,
                                                      empty_loader.item ? empty_loader.item.Layout.minimumWidth : 0,
                                                      conversation_card.Layout.minimumWidth)
        // The conversation card's cell stays while the card is hidden: 0 px
        // high, with its 12 px gap after the skeleton or the welcome.
        content_height: (conversation_card.visible ? conversation_card.y + conversation_card.height
                         : skeleton_loader.active ? skeleton_loader.y + skeleton_loader.height + 12
                         : empty_loader.active ? empty_loader.y + empty_loader.height + 12
                         : screen.content_top) + 18

        // The view opens at its top and moves only when the user scrolls it:
        // arriving messages and a resize leave the offset where it is. The
        // one exception is the message the user has just sent, which comes
        // into view once the conversation holds it.

        // A flat card: no shadow under it, like the conversation card.
        Rectangle {
            id: header_card
            objectName: "support_header_card"
            x: screen.side
            y: 8
            width: screen.card_width
            height: Math.max(titles.implicitHeight, counter.implicitHeight, 32) + 28
            // 94 px of icon, paddings and spacings, plus the blocks: the
            // title on its one line at the least, both texts unwrapped by
            // preference; the counter and the button at their own widths.
            readonly property real blocks_width: 94 + counter.width + refresh_button.implicitWidth
            Layout.minimumWidth: blocks_width + title_text.implicitWidth
            implicitWidth: blocks_width + Math.max(title_text.implicitWidth, subtitle_text.implicitWidth)
            radius: Theme.radius_md
            color: Theme.surface_raised
            border.width: 1
            border.color: Theme.border

            Icon {
                x: 22
                y: 14
                width: 20
                height: 20
                source: Icons.circle_help
                color: Theme.primary
            }
            Column {
                id: titles
                x: 22 + 20 + 12
                width: counter.x - 12 - x
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                TextLabel {
                    id: title_text
                    objectName: "support_title"
                    width: parent.width
                    text: Tr.t("Une question technique ?")
                    px: Theme.type_md
                    font.weight: Font.Bold
                    horizontalAlignment: Theme.align_start
                }
                TextLabel {
                    id: subtitle_text
                    objectName: "support_subtitle"
                    width: parent.width
                    text: Tr.t("Nous sommes là pour vous aider à configurer votre logiciel et optimiser votre référencement.")
                    px: Theme.type_sm
                    color: Theme.text_secondary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Theme.align_start
                }
            }
            Column {
                id: counter
                x: refresh_button.x - 12 - width
                width: Math.max(counter_ring.width, history_label.implicitWidth)
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                // A 64 px ring; where its caption is wider than the ring's
                // inside at the caption's lower edge, the ring grows sideways
                // into a pill that holds the caption whole at its size.
                Rectangle {
                    id: counter_ring
                    objectName: "support_counter_ring"
                    readonly property real caption_bottom: (64 + counter_number.height + counter_caption.height) / 2
                    readonly property real inside_across: 2 * Math.sqrt(Math.max(0, 26 * 26 - Math.pow(caption_bottom - 32, 2)))
                    anchors.horizontalCenter: parent.horizontalCenter
                    // An even width, so that the caption stands in its middle.
                    width: Math.max(64, 2 * Math.ceil((counter_caption.implicitWidth + 64 - inside_across) / 2))
                    height: 64
                    radius: 32
                    color: Theme.surface_raised
                    border.width: 6
                    border.color: Theme.primary
                    Column {
                        anchors.centerIn: parent
                        TextLabel {
                            id: counter_number
                            objectName: "support_counter_number"
                            width: 64
                            text: String(screen.message_count)
                            px: 19
                            font.weight: Font.Bold
                            color: "#4B47C2"
                            horizontalAlignment: Text.AlignHCenter
                        }
                        TextLabel {
                            id: counter_caption
                            objectName: "support_counter_caption"
                            width: 64
                            text: Tr.t("MESSAGES")
                            px: 7.5
                            font.weight: Font.DemiBold
                            color: Theme.text_secondary
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
                TextLabel {
                    id: history_label
                    width: parent.width
                    text: Tr.t("Historique des échanges")
                    px: Theme.type_xs
                    color: Theme.text_secondary
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            PageButton {
                id: refresh_button
                objectName: "support_refresh_button"
                x: parent.width - 16 - width
                y: 14
                kind: "outline"
                // The 15 px icon sits 8.5 px down the 32 px body, not on a whole pixel.
                snap_to_pixels: false
                icon: Icons.refresh_cw
                icon_color: Theme.text_primary
                // The label names the button; its pictogram is not announced.
                icon_announced: false
                text: Tr.t("Actualiser")
                onClicked: UiState.support_refresh()
            }
        }

        Loader {
            id: skeleton_loader
            objectName: "support_skeleton"
            active: UiState.support_loading
            visible: active
            x: screen.side
            y: screen.content_top
            width: screen.content_width
            sourceComponent: Column {
                spacing: 12
                Repeater {
                    model: [{ start: true, share: 0.6, tall: 64 }, { start: false, share: 0.5, tall: 54 },
                            { start: true, share: 0.65, tall: 80 }]
                    // Each row is as wide as its block, so the placeholder
                    // reports the widest block's width.
                    Item {
                        required property var modelData
                        width: skeleton_loader.width * modelData.share
                        height: modelData.tall
                        x: modelData.start ? 0 : Math.max(0, skeleton_loader.width - width)
                        LoadingBlock {
                            anchors.fill: parent
                            radius: 8
                        }
                    }
                }
            }
        }

        Loader {
            id: empty_loader
            objectName: "support_empty_state"
            active: !UiState.support_loading && screen.message_count === 0
            visible: active
            x: screen.side
            y: screen.content_top
            width: screen.card_width
            sourceComponent: EmptyState {
                icon: Icons.message_square
                title: Tr.t("Bienvenue sur le support.")
                message: Tr.t("Posez votre question ci-dessous, un expert vous répondra rapidement.")
            }
        }

        // Made with the page and hidden, 0 px high, while there is no
        // conversation to show.
        Rectangle {
            id: conversation_card
            objectName: "support_conversation"
            visible: screen.history_visible
            x: screen.side
            y: screen.content_top
            width: screen.card_width
            // 14 px above the first message, 16 px between messages,
            // none under the last.
            height: visible ? 14 + list.implicitHeight : 0
            // Across it asks for the widest least width of its messages (each
            // asks for its bubble's width) and the list's 16 px either side.
            Layout.minimumWidth: list.widest_least_width + 32
            radius: 12
            color: Theme.surface_raised
            border.width: 1
            border.color: Theme.dark_mode ? Theme.border : "#E0E0E0"
            // Only the messages in view are made, each measured as it is;
            // their heights differ widely, so the page follows the
            // estimate of those above the part shown.
            InViewList {
                id: list
                objectName: "support_message_list"
                keep_shown_rows: true
                x: 16
                y: 14
                width: parent.width - 32
                spacing: 16
                model: screen.messages
                delegate: MessageBody {
                    required property var model
                    objectName: "support_message"
                    width: list.width
                    bubble_width: 0.85 * (screen.content_width - 48)
                    message: model.modelData !== undefined ? model.modelData : model
                }
            }
        }
    }

    // A send that ends with its draft cleared went through: the rebuilt
    // conversation then holds the message, the newest of the user's. A
    // failed send keeps its draft and leaves the view alone.
    Connections {
        target: UiState
        function onSupport_sendingChanged() {
            if (!UiState.support_sending) Qt.callLater(screen.show_sent_message)
        }
    }
    function show_sent_message() {
        if (UiState.support_sending || UiState.support_draft !== "" || !conversation_card.visible) return
        var index = newest_from_user()
        if (index < 0) return
        var sent = list.bring_row(index)
        if (sent) view.show_item(sent)
    }
    // The index of the user's newest message, read from the rows themselves:
    // the messages out of view have no element.
    function newest_from_user() {
        for (var i = message_count - 1; i >= 0; --i) {
            var row = messages.get !== undefined ? messages.get(i) : messages[i]
            if (row && row.from_support !== true) return i
        }
        return -1
    }

    Rectangle {
        id: composer_bar
        objectName: "support_composer_bar"
        y: view.height
        width: screen.width
        height: notice_space + composer.height + 6 + 20
        color: Theme.bg_app
        // The notice and the 8 px under it, while there is one. The loader
        // takes its text's own height: a height bound on it, pushed onto the
        // text, has the text lay its lines out again and report a new one.
        readonly property real notice_space: notice_loader.item ? notice_loader.height + 8 : 0
        // Across, the side margins around the wider of the notice and the
        // composer card. The notice wraps, so it asks no least width of its
        // own; it would rather have its one line.
        readonly property real least_width: 2 * screen.side + composer.least_width
        readonly property real preferred_width: 2 * screen.side + Math.max(notice_loader.item ? notice_loader.item.implicitWidth : 0,
                                                                          composer.preferred_width)

        Loader {
            id: notice_loader
            objectName: "support_notice"
            active: UiState.support_notice !== ""
            visible: active
            x: screen.side
            y: 6
            // As wide as the composer card under it.
            width: composer.width
            // A notice longer than the composer goes on over further lines
            // rather than out of the window.
            sourceComponent: TextLabel {
                text: UiState.support_notice
                px: 12.5
                color: Theme.danger_text
                horizontalAlignment: Theme.align_start
                wrapMode: Text.WordWrap
            }
        }

        Item {
            id: composer
            x: screen.side
            y: 6 + composer_bar.notice_space
            width: screen.width - 2 * screen.side
            height: 10 + draft.implicitHeight + 8 + footer.height + 10
            // The card holds the wider of its text area and its footer row
            // 10 px in from either side; the row keeps the lock, the note on
            // its one line and the button at their own widths, 8 px apart.
            readonly property real footer_width: 13 + 8 + security_line.implicitWidth + 8 + send_button.implicitWidth
            readonly property real least_width: 20 + Math.max(draft.Layout.minimumWidth, footer_width)
            readonly property real preferred_width: 20 + Math.max(draft.implicitWidth, footer_width)
            Shadow {
                target: composer_card
                radius: Theme.radius_lg
                blur: 12
                color: Theme.shadow
            }
            Rectangle {
                id: composer_card
                anchors.fill: parent
                radius: Theme.radius_lg
                color: Theme.surface_raised
                border.width: 1
                border.color: Theme.border
            }
            TextArea {
                id: draft
                objectName: "support_draft"
                x: 10
                y: 10
                width: composer.width - 20
                // At least 80 px, otherwise as tall as the message; past the
                // height that keeps 50 px of conversation above the composer
                // it scrolls inside, so the send button stays on screen.
                input_height: 80
                grow_to: screen.height - 50 - (6 + composer_bar.notice_space + 10 + 8 + footer.height + 10 + 20)
                enabled: !UiState.support_sending
                placeholder: Tr.t("Écrivez votre message ici...")
                text: UiState.support_draft
                onEdited: (text) => UiState.support_draft = text
            }
            Item {
                id: footer
                x: 10
                y: draft.y + draft.height + 8
                width: composer.width - 20
                height: 40
                // Lock, note and button keep their order in every language;
                // only the note's text aligns to its reading side.
                Icon {
                    objectName: "support_security_icon"
                    x: 0
                    y: (footer.height - 13) / 2
                    width: 13
                    height: 13
                    source: Icons.lock
                    color: Theme.text_tertiary
                }
                TextLabel {
                    id: security_line
                    objectName: "support_security_line"
                    x: 13 + 8
                    width: send_button.x - 8 - x
                    height: footer.height
                    text: Tr.t("Échanges sécurisés et confidentiels")
                    px: 12
                    color: Theme.text_secondary
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Theme.align_start
                }
                PageButton {
                    id: send_button
                    objectName: "support_send_button"
                    x: footer.width - width
                    height: 40
                    kind: "primary"
                    // Icon and indicator centred exactly in the 40 px body (11.5 and 12 px down).
                    snap_to_pixels: false
                    radius: 10
                    padding: 16
                    icon_size: 17
                    busy_size: 16
                    label_px: 13.5
                    icon: Icons.send
                    busy: UiState.support_sending
                    text: Tr.t("Envoyer")
                    opacity: screen.can_send ? 1 : 0.5
                    fades_as_one: true
                    enabled: screen.can_send && !UiState.support_sending
                    onClicked: UiState.support_send()
                }
            }
        }
    }
}
