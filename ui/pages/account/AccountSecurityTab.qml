import QtQuick
import QtQuick.Layouts
import Pivomark

// The security tab: one card with the password change form, a separator and
// the e-mail change form. Each form has its heading, the current password,
// the new value beside its confirmation, the notice of its last attempt and
// its button, which shows the busy indicator while any account request runs.
// The fields' texts live in UiState, so they survive a change of tab; the
// checks are the handlers', after a click.
PageCard {
    id: tab
    // An empty label leaves its button with only the icon or the spinner.
    property string password_button_text: Tr.t("Modifier mon mot de passe")
    property string email_button_text: Tr.t("Modifier mon adresse mail")

    implicitHeight: stack.implicitHeight
    height: implicitHeight
    // The least width of its rows (each asks for what its fields need),
    // which the page's column takes into its own least width.
    Layout.minimumWidth: stack.implicitWidth

    StackedBlocks {
        id: stack
        width: parent.width
        top_padding: 14
        bottom_padding: 14
        side_padding: 16
        spacing: 12

        SectionHeading {
            Layout.fillWidth: true
            title: Tr.t("Changer votre mot de passe")
            subtitle: Tr.t("Vous serez déconnecté après la modification. Un e-mail de sécurité vous est envoyé.")
        }
        TextField {
            objectName: "password_current"
            Layout.fillWidth: true
            label: Tr.t("Mot de passe actuel")
            show_icon: true
            icon: Icons.lock
            password: true
            text: UiState.password_change_current
            onEdited: value => UiState.password_change_current = value
        }
        FieldPair {
            TextField {
                objectName: "password_new"
                width: parent.first_width
                height: parent.height
                label: Tr.t("Nouveau mot de passe")
                hint: Tr.t("10 caractères minimum")
                show_icon: true
                icon: Icons.key
                password: true
                text: UiState.password_change_new
                onEdited: value => UiState.password_change_new = value
            }
            TextField {
                objectName: "password_confirm"
                x: parent.second_x
                width: parent.second_width
                height: parent.height
                label: Tr.t("Confirmation")
                hint: Tr.t("Saisissez à nouveau le nouveau mot de passe")
                show_icon: true
                icon: Icons.key
                password: true
                text: UiState.password_change_confirm
                onEdited: value => UiState.password_change_confirm = value
            }
        }
        Loader {
            objectName: "password_notice"
            // It counts in the tab's least width by its own least width, not
            // by its message on one line.
            Layout.preferredWidth: item ? item.Layout.minimumWidth : 0
            active: UiState.password_change_message !== ""
            visible: active
            Layout.fillWidth: true
            sourceComponent: AccountCard {
                kind: UiState.password_change_message_kind
                text: UiState.password_change_message
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            // The button's whole content counts in the tab's least width.
            implicitWidth: password_button.implicitWidth
            PageButton {
                id: password_button
                objectName: "password_button"
                width: Math.min(implicitWidth, parent.width)
                x: parent.width - width
                height: 40
                radius: 10
                padding: 16
                icon_size: 17
                busy_size: 16
                label_px: 13.5
                // The 17 px icon stands at 11.5 px, centred in the 40 px height.
                snap_to_pixels: false
                kind: "primary"
                icon: Icons.shield_check
                busy: UiState.account_busy
                enabled: !UiState.account_busy
                // The hand stays over the button while a request runs.
                hand_while_disabled: true
                text: tab.password_button_text
                // The handlers read the forms' texts from UiState.
                onClicked: UiState.change_password()
            }
        }
        Divider {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
        }
        SectionHeading {
            Layout.fillWidth: true
            title: Tr.t("Changer votre adresse mail")
            subtitle: Tr.t("Adresse actuelle : ") + UiState.account_email + Tr.t(". Elle sert d'identifiant de connexion.")
        }
        TextField {
            objectName: "email_password"
            Layout.fillWidth: true
            label: Tr.t("Mot de passe actuel")
            show_icon: true
            icon: Icons.lock
            password: true
            text: UiState.email_change_password
            onEdited: value => UiState.email_change_password = value
        }
        FieldPair {
            TextField {
                objectName: "email_new"
                width: parent.first_width
                height: parent.height
                label: Tr.t("Nouvelle adresse mail")
                show_icon: true
                icon: Icons.mail
                text: UiState.email_change_new
                onEdited: value => UiState.email_change_new = value
            }
            TextField {
                objectName: "email_confirm"
                x: parent.second_x
                width: parent.second_width
                height: parent.height
                label: Tr.t("Confirmation")
                hint: Tr.t("Saisissez à nouveau la nouvelle adresse")
                show_icon: true
                icon: Icons.mail
                text: UiState.email_change_confirm
                onEdited: value => UiState.email_change_confirm = value
            }
        }
        Loader {
            objectName: "email_notice"
            // It counts in the tab's least width by its own least width, not
            // by its message on one line.
            Layout.preferredWidth: item ? item.Layout.minimumWidth : 0
            active: UiState.email_change_message !== ""
            visible: active
            Layout.fillWidth: true
            sourceComponent: AccountCard {
                kind: UiState.email_change_message_kind
                text: UiState.email_change_message
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            implicitWidth: email_button.implicitWidth
            PageButton {
                id: email_button
                objectName: "email_button"
                width: Math.min(implicitWidth, parent.width)
                x: parent.width - width
                height: 40
                radius: 10
                padding: 16
                icon_size: 17
                busy_size: 16
                label_px: 13.5
                snap_to_pixels: false
                kind: "outline"
                icon: Icons.mail
                icon_color: content_color
                busy: UiState.account_busy
                enabled: !UiState.account_busy
                hand_while_disabled: true
                text: tab.email_button_text
                onClicked: UiState.change_email()
            }
        }
    }
}
