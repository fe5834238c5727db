import QtQuick
import Pivomark

// The form of the discovery e-mail dialog: the header, what the address is
// for, the address, the consent with the privacy policy, then "Plus tard"
// (or "Non merci" at the program's close) and "Recevoir les offres".
Column {
    id: form
    objectName: "discovery_email_form"
    spacing: 16
    width: content_width
    property real content_width: 0
    // The dialog's: a ticked consent, an address, nothing being sent.
    property bool can_submit: false
    readonly property string consent_label: Tr.t("J'accepte de recevoir les offres et réductions par e-mail")
    readonly property string later_label: UiState.discovery_email_at_exit ? Tr.t("Non merci") : Tr.t("Plus tard")
    readonly property string submit_label: Tr.t("Recevoir les offres")
    readonly property bool later_enabled: !UiState.discovery_email_sending || UiState.discovery_email_at_exit
    readonly property bool later_hovered: later.hovered
    readonly property bool submit_hovered: submit.hovered
    readonly property real later_width: later.width
    readonly property real submit_width: submit.width
    signal later_clicked()
    signal submit_clicked()

    onLater_clicked: UiState.postpone_discovery_email()
    onSubmit_clicked: if (can_submit) UiState.submit_discovery_email()

    function toggle_consent() {
        UiState.discovery_email_consent = !UiState.discovery_email_consent
        UiState.discovery_email_error = ""
    }

    Item {
        objectName: "discovery_email_header"
        width: parent.width
        height: Math.max(52, title_column.implicitHeight)
        RoundedBox {
            width: 52
            height: 52
            radius: 14
            gradient: Theme.brand_gradient_soft
            Icon { x: 13; y: 13; width: 26; height: 26; source: Icons.gift; color: Theme.primary }
        }
        Column {
            id: title_column
            x: 66
            width: parent.width - 66
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            TextLabel {
                objectName: "discovery_email_badge"
                width: parent.width
                text: Tr.t("FIN DU MODE DÉCOUVERTE")
                px: Theme.type_xs
                font.weight: Font.ExtraBold
                font.letterSpacing: 0.6
                color: Theme.primary_text
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                objectName: "discovery_email_title"
                width: parent.width
                text: Tr.t("Recevez nos offres et réductions")
                px: 20
                font.weight: Font.ExtraBold
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
        }
    }
    TextLabel {
        width: parent.width
        height: Math.max(38, implicitHeight)
        text: Tr.t("Laissez votre adresse mail : vous recevrez nos offres du moment et des réductions sur les packs du logiciel.")
        color: Theme.text_secondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
    TextField {
        objectName: "discovery_email_field"
        width: parent.width
        label: Tr.t("Votre adresse mail")
        placeholder: Tr.t("vous@exemple.fr")
        show_icon: true
        icon: Icons.mail
        text: UiState.discovery_email_address
        error: UiState.discovery_email_error
        enabled: !UiState.discovery_email_sending
        onEdited: (value) => {
            UiState.discovery_email_address = value
            UiState.discovery_email_error = ""
        }
        onAccepted: form.submit_clicked()
        // Escape while typing leaves the prompt as it is: at the
        // program's close it would end the program.
        Keys.onEscapePressed: (event) => event.accepted = true
    }
    Item {
        width: parent.width
        height: Math.max(18, consent_column.implicitHeight)
        Rectangle {
            objectName: "discovery_email_consent"
            y: 1
            width: 18
            height: 18
            radius: 5
            color: UiState.discovery_email_consent ? Theme.primary : Theme.surface_raised
            border.width: UiState.discovery_email_consent ? 0 : 1.5
            border.color: Theme.border_strong
            Accessible.role: Accessible.CheckBox
            Accessible.checkable: true
            Accessible.checked: UiState.discovery_email_consent
            Accessible.name: form.consent_label
            Loader {
                active: UiState.discovery_email_consent
                visible: active
                x: 2.5
                y: 2.5
                sourceComponent: Component {
                    Icon { width: 13; height: 13; source: Icons.check; color: Theme.white }
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: !UiState.discovery_email_sending
                cursorShape: Qt.PointingHandCursor
                onClicked: form.toggle_consent()
            }
        }
        Column {
            id: consent_column
            objectName: "discovery_email_consent_column"
            x: 28
            width: parent.width - 28
            spacing: 4
            TextLabel {
                objectName: "discovery_email_consent_text"
                width: parent.width
                height: Math.max(51, implicitHeight)
                // The French sentence names Pivomark, the others Quillstone.
                text: Tr.t("J'accepte de recevoir par e-mail les offres et réductions de {}. Je peux me désinscrire à tout moment, en un clic, depuis chaque e-mail.", UiState.brand_name)
                px: Theme.type_sm
                color: Theme.text_secondary
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
                MouseArea {
                    anchors.fill: parent
                    enabled: !UiState.discovery_email_sending
                    cursorShape: Qt.PointingHandCursor
                    onClicked: form.toggle_consent()
                }
            }
            TextLabel {
                objectName: "discovery_email_privacy"
                width: parent.width
                text: Tr.t("Lire la politique de confidentialité")
                px: Theme.type_sm
                font.weight: Font.DemiBold
                color: Theme.primary_text
                horizontalAlignment: Theme.align_start
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    // The French brand's address: opening adapts it to the UI language's brand.
                    onClicked: UiState.open_url("https://www.pivomark.fr/politiques-confidentialite.html")
                }
            }
        }
    }
    // The quiet later button, then the offers button, packed at the end.
    Row {
        anchors.right: parent.right
        height: 40
        spacing: 10
        ContentButton {
            id: later
            objectName: "discovery_email_later"
            text: form.later_label
            hover_color: Theme.surface_muted
            enabled: form.later_enabled
            opacity: enabled ? 1 : 0.5
            onClicked: form.later_clicked()
        }
        GradientButton {
            id: submit
            objectName: "discovery_email_submit"
            height: 40
            side_padding: 16
            px: Theme.type_base
            label: form.submit_label
            icon: Icons.mail
            busy: UiState.discovery_email_sending
            enabled: form.can_submit
            onClicked: form.submit_clicked()
        }
    }
}
