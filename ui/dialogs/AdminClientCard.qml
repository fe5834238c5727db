import QtQuick
import QtQuick.Layouts
import Pivomark

// The administrator's card of one client: who the client is, the company,
// the contact details, the cancellation request, the support activity and
// the sites, then "Fermer", "Ouvrir le CRM" and "Se connecter à ce compte".
// It only shows `client_card`; a click on the scrim or Escape closes it.
DialogFrame {
    id: card
    objectName: "client_card"
    card_max_width: 620
    padding: 16
    padding_y: 14
    margin_y: 60
    // A window too low for the card lets its content run past the panel's
    // edge, its actions still drawn and answering there.
    clip_content: false
    onDismissed: UiState.client_card_open = false

    readonly property var record: UiState.client_card

    Row {
        width: card.content_width
        height: Math.max(42, titles.implicitHeight)
        spacing: 12
        Avatar { size: 42; text: card.record.initials }
        Column {
            id: titles
            objectName: "client_card_titles"
            width: card.content_width - 54
            // Centred against the chip to the half pixel, never rounded.
            y: (parent.height - height) / 2
            spacing: 2
            TextLabel {
                width: parent.width
                text: Tr.t("Fiche client")
                px: 11.5
                font.weight: Font.Bold
                color: Theme.text_tertiary
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                objectName: "client_card_name"
                width: parent.width
                text: card.record.name
                px: 17
                font.weight: Font.ExtraBold
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
        }
    }
    Loader {
        objectName: "client_card_notice"
        active: card.record.resiliation === 1
        visible: active
        width: card.content_width
        sourceComponent: Rectangle {
            width: card.content_width
            height: Math.max(16, notice_text.implicitHeight) + 20
            // The icon, its gap and the side paddings around the text's own
            // width; the wrapped text itself can narrow to nothing.
            implicitWidth: notice_text.implicitWidth + 44
            Layout.minimumWidth: 44
            radius: 10
            color: Theme.danger_soft
            Icon { x: 10; y: 10; width: 16; height: 16; source: Icons.triangle_alert; color: Theme.danger_text }
            TextLabel {
                id: notice_text
                x: 34
                y: 10
                width: parent.width - 44
                text: Tr.t("Ce client demande la résiliation. Pour la valider, connectez-vous à son compte puis cliquez sur « Résiliation demandée : valider » (comme sur le site).")
                px: 12.5
                color: Theme.danger_text
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
        }
    }
    Repeater {
        model: [
            { label: Tr.t("E-mail"), value: card.record.email },
            { label: Tr.t("Société"),
              value: card.record.societe + (card.record.siren !== "" ? Tr.t("  ·  SIREN ") + card.record.siren : "") },
            { label: Tr.t("Téléphone"), value: card.record.telephone },
            { label: Tr.t("Ville"), value: card.record.ville },
            { label: Tr.t("Résiliation"), value: card.record.resiliation_label },
            { label: Tr.t("Messages support"),
              value: card.record.messages_count
                     + (card.record.messages_last !== "" ? Tr.t("  ·  dernier le ") + Tr.isolated(card.record.messages_last) : "") },
            { label: Tr.t("Sites (") + card.record.sites_count + ")", value: card.record.sites }
        ]
        ClientCardFieldRow {
            objectName: "client_field_" + index
            width: card.content_width
            label: modelData.label
            value: modelData.value
        }
    }
    Item {
        width: card.content_width
        height: 46
        Row {
            anchors.right: parent.right
            y: 6
            spacing: 10
            DialogButton {
                objectName: "client_card_close"
                text: Tr.t("Fermer")
                onClicked: UiState.client_card_open = false
            }
            DialogButton {
                objectName: "client_card_crm"
                text: Tr.t("Ouvrir le CRM")
                icon: Icons.external_link
                enabled: card.record.crm_url !== ""
                onClicked: UiState.open_link(card.record.crm_url)
            }
            ContentButton {
                objectName: "client_card_connect"
                text: Tr.t("Se connecter à ce compte")
                icon: Icons.sign_in
                content_color: Theme.white
                face_color: Theme.primary
                hover_color: Theme.primary_deep
                pressed_color: Theme.primary_deeper
                shadow_color: "#404F46E5"
                // Waiting, it fades as one picture: its glow never shows
                // through the half-faded face.
                fades_as_one: true
                enabled: UiState.admin_connecting_email === ""
                opacity: enabled ? 1 : 0.5
                onClicked: {
                    const email = card.record.email
                    UiState.client_card_open = false
                    UiState.admin_connect_client(email)
                }
            }
        }
    }
}
