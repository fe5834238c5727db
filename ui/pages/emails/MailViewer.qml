import QtQuick
import Pivomark

// The open e-mail: its subject, date and type, the copy and close buttons,
// then its formatted body (the styled text the program wrote from the
// e-mail, never the e-mail's own markup) with the e-mail's pictures under
// it, or a loading placeholder while the e-mail is being fetched. The mode
// button swaps the formatted body for the plain text, where any part can be
// selected. After a copy the card says where the text went.
PageCard {
    id: viewer
    property bool copied: false
    property bool selection_mode: false
    implicitHeight: body_column.y + body_column.height + 20

    Column {
        id: header
        x: 20
        y: 18
        width: buttons.x - 20 - 12
        spacing: 4
        TextLabel {
            objectName: "mail_viewer_subject"
            width: parent.width
            text: UiState.mail_detail_subject
            px: 17
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            horizontalAlignment: Theme.align_start
        }
        Row {
            spacing: 8
            TextLabel {
                objectName: "mail_viewer_date"
                anchors.verticalCenter: parent.verticalCenter
                text: UiState.mail_detail_date
                px: 12.5
                color: Theme.text_tertiary
            }
            Badge {
                objectName: "mail_viewer_kind"
                visible: UiState.mail_detail_kind !== ""
                kind: "primary"
                text: UiState.mail_detail_kind
            }
        }
    }
    Row {
        id: buttons
        x: viewer.width - 20 - width
        y: 16
        spacing: 8
        PageButton {
            objectName: "mail_viewer_mode"
            kind: "outline"
            text: viewer.selection_mode ? Tr.t("Mise en forme") : Tr.t("Sélectionner")
            enabled: !UiState.mail_detail_loading
            onClicked: viewer.selection_mode = !viewer.selection_mode
        }
        PageButton {
            objectName: "mail_viewer_copy"
            kind: "outline"
            icon: Icons.copy
            text: Tr.t("Copier")
            enabled: !UiState.mail_detail_loading && UiState.mail_detail_text !== ""
            onClicked: {
                UiState.copy_text(UiState.mail_detail_text)
                viewer.copied = true
            }
        }
        PageButton {
            objectName: "mail_viewer_close"
            kind: "plain"
            icon: Icons.circle_x
            text: Tr.t("Fermer")
            onClicked: UiState.mail_detail_id = 0
        }
    }
    Column {
        id: body_column
        x: 20
        y: Math.max(header.y + header.height, buttons.y + buttons.height) + 16
        width: viewer.width - 40
        spacing: 12
        Loader {
            objectName: "mail_viewer_copied"
            active: viewer.copied
            visible: active
            width: parent.width
            sourceComponent: TextLabel {
                text: Tr.t("Texte copié : collez-le avec Ctrl+V.")
                px: 12.5
                color: Theme.success_text
                horizontalAlignment: Theme.align_start
            }
        }
        Loader {
            objectName: "mail_viewer_loading"
            active: UiState.mail_detail_loading
            visible: active
            width: parent.width
            sourceComponent: Column {
                spacing: 10
                Repeater {
                    model: [1, 0.8, 0.6]
                    LoadingBlock { width: body_column.width * modelData; height: 14; radius: 7 }
                }
            }
        }
        TextLabel {
            objectName: "mail_viewer_body"
            visible: !UiState.mail_detail_loading && !viewer.selection_mode
            width: parent.width
            text: UiState.mail_detail_body
            textFormat: Text.RichText
            px: 14.5
            wrapMode: Text.Wrap
            linkColor: Theme.primary_text
            horizontalAlignment: Theme.align_start
            onLinkActivated: (link) => UiState.follow_message_link(link)
            HoverHandler { cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor }
        }
        Loader {
            objectName: "mail_viewer_selectable"
            active: !UiState.mail_detail_loading && viewer.selection_mode
            visible: active
            width: parent.width
            sourceComponent: SelectableText {
                width: body_column.width
                text: UiState.mail_detail_text
                px: 14.5
            }
        }
        Column {
            objectName: "mail_viewer_images"
            visible: !UiState.mail_detail_loading
            spacing: 8
            Repeater {
                model: UiState.mail_pictures
                MailBodyImage {
                    required property string modelData
                    address: modelData
                    limit: Math.min(520, body_column.width - 40)
                }
            }
        }
    }
    Connections {
        target: UiState
        function onMail_detail_idChanged() {
            viewer.copied = false
            viewer.selection_mode = false
        }
    }
}
