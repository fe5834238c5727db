import QtQuick
import QtQuick.Layouts
import Pivomark

// The forgotten-password form: the address, the error and success notices,
// the send button (spinner and "Envoi en cours…" while the request runs),
// after a success only the notice and "Se connecter", and the link back to
// the sign-in form. Everything it shows lives in UiState.
Column {
    id: form
    property real form_width: 420
    readonly property bool sent: UiState.forgot_success !== ""
    width: form_width
    // As wide as its widest member asks, whatever width it is given.
    Layout.preferredWidth: Math.max(email_slot.implicitWidth, error_slot.implicitWidth, success_slot.implicitWidth,
                            send_slot.implicitWidth, sign_in_slot.implicitWidth, back_link.implicitWidth)
    spacing: 16

    Loader {
        id: email_slot
        objectName: "forgot_email_field"
        active: !form.sent
        visible: active
        width: form.width
        sourceComponent: TextField {
            label: Tr.t("Adresse mail")
            placeholder: Tr.t("vous@exemple.fr")
            compact: Theme.compact
            enabled: !UiState.forgot_sending
            text: UiState.forgot_email
            onEdited: (value) => UiState.forgot_email = value
            onAccepted: if (!UiState.forgot_sending) UiState.forgot_password_submit()
        }
    }
    Loader {
        id: error_slot
        objectName: "forgot_error_notice"
        active: UiState.forgot_error !== ""
        visible: active
        width: form.width
        sourceComponent: NoticeBox { kind: "danger"; message: UiState.forgot_error }
    }
    Loader {
        id: success_slot
        objectName: "forgot_success_notice"
        active: form.sent
        visible: active
        width: form.width
        sourceComponent: NoticeBox { kind: "success"; message: UiState.forgot_success }
    }
    Loader {
        id: send_slot
        objectName: "forgot_send_button"
        active: !form.sent
        visible: active
        width: form.width
        sourceComponent: LoginButton {
            busy: UiState.forgot_sending
            text: UiState.forgot_sending ? Tr.t("Envoi en cours…") : Tr.t("Recevoir le lien par e-mail")
            onClicked: UiState.forgot_password_submit()
        }
    }
    Loader {
        id: sign_in_slot
        objectName: "forgot_sign_in_button"
        active: form.sent
        visible: active
        width: form.width
        sourceComponent: LoginButton {
            text: Tr.t("Se connecter")
            onClicked: {
                UiState.login_email = UiState.forgot_email
                UiState.login_view = "login"
            }
        }
    }
    BackToSignInLink {
        id: back_link
        objectName: "forgot_back_link"
        width: form.width
        onClicked: UiState.login_view = "login"
    }
}
