import QtQuick
import QtQuick.Layouts
import Pivomark

// The sign-in card: title (and its help line on tall screens), e-mail and
// password, the remember-me box with the forgotten-password link, the error
// box and the sign-in button. Enter in the e-mail moves to the password;
// Enter in the password or the button signs in. Everything typed lives in
// UiState, so the card keeps nothing of its own.
Item {
    id: card
    property real form_width: 420
    property real window_height: 800

    readonly property bool tall: window_height >= 760
    readonly property real side: tall ? 18 : 14
    readonly property real gap: tall ? 13 : 10
    readonly property bool busy: UiState.login_busy

    width: form_width
    // The card asks for its content's width (the widest child) and its
    // height, both with the padding on each side.
    implicitWidth: content.implicitWidth + 2 * side
    Layout.minimumWidth: content.Layout.minimumWidth + 2 * side
    implicitHeight: content.implicitHeight + 2 * side
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight

    function open_forgotten_password() {
        UiState.forgot_email = UiState.login_email
        UiState.forgot_error = ""
        UiState.forgot_success = ""
        UiState.login_view = "forgot"
    }

    Shadow {
        target: frame
        radius: 18
        offset_y: 8
        blur: 24
        color: Theme.dark ? "#55000000" : Theme.shadow
    }
    Rectangle {
        id: frame
        objectName: "sign_in_card"
        anchors.fill: parent
        radius: 18
        color: Theme.surface_raised
        border.width: 1
        border.color: Theme.border
    }

    ColumnLayout {
        id: content
        x: card.side
        y: card.side
        width: card.width - 2 * card.side
        spacing: card.gap

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            TextLabel {
                objectName: "sign_in_title"
                Layout.fillWidth: true
                text: Tr.t("Connectez-vous")
                px: 19
                font.weight: Font.ExtraBold
                color: Theme.text_primary
                horizontalAlignment: Theme.align_start
            }
            Loader {
                objectName: "sign_in_help_line"
                active: card.tall
                visible: active
                Layout.fillWidth: true
                sourceComponent: TextLabel {
                    text: Tr.t("Avec l'e-mail et le mot de passe de votre compte.")
                    px: 12.5
                    color: Theme.text_secondary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Theme.align_start
                }
            }
        }
        TextField {
            id: email
            objectName: "sign_in_email"
            Layout.fillWidth: true
            label: Tr.t("Adresse mail")
            placeholder: Tr.t("vous@exemple.fr")
            compact: Theme.compact
            enabled: !card.busy
            text: UiState.login_email
            onEdited: (value) => UiState.login_email = value
            onAccepted: password.forceActiveFocus()
        }
        TextField {
            id: password
            objectName: "sign_in_password"
            Layout.fillWidth: true
            label: Tr.t("Mot de passe")
            placeholder: Tr.t("Votre mot de passe")
            password: true
            compact: Theme.compact
            enabled: !card.busy
            text: UiState.login_password
            onEdited: (value) => UiState.login_password = value
            onAccepted: UiState.start_login()
        }
        // Box, label and link keep their order in every language; only the
        // texts align to their reading side.
        RowLayout {
            objectName: "remember_row"
            Layout.fillWidth: true
            spacing: 8
            Rectangle {
                objectName: "remember_box"
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                Layout.alignment: Qt.AlignVCenter
                radius: 5
                color: UiState.login_remember ? Theme.primary : Theme.surface_raised
                border.width: UiState.login_remember ? 0 : 1.5
                border.color: Theme.border_strong
                Loader {
                    objectName: "remember_tick"
                    active: UiState.login_remember
                    visible: active
                    x: 2.5
                    y: 2.5
                    sourceComponent: Icon { width: 13; height: 13; source: Icons.check; color: Theme.white }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: UiState.login_remember = !UiState.login_remember
                }
            }
            // The label takes the row's free width, so a click anywhere
            // between the box and the link toggles the box.
            TextLabel {
                objectName: "remember_label"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: implicitWidth
                text: Tr.t("Se souvenir de moi")
                px: 12.5
                color: Theme.text_secondary
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: UiState.login_remember = !UiState.login_remember
                }
            }
            TextLabel {
                objectName: "forgotten_password_link"
                Layout.fillHeight: true
                Layout.minimumWidth: implicitWidth
                text: Tr.t("Mot de passe oublié ?")
                px: 12.5
                font.weight: Font.DemiBold
                color: Theme.primary_text
                verticalAlignment: Text.AlignTop
                horizontalAlignment: Theme.align_start
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: card.open_forgotten_password()
                }
            }
        }
        Loader {
            objectName: "sign_in_error"
            active: UiState.login_message !== ""
            visible: active
            Layout.fillWidth: true
            // Never lower than the icon and its padding, even for a short line.
            sourceComponent: StatusNotice {
                kind: "danger"
                text: UiState.login_message
            }
        }
        LoginButton {
            objectName: "sign_in_button"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            busy: card.busy
            text: card.busy ? Tr.t("Connexion…") : Tr.t("Se connecter")
            onClicked: UiState.start_login()
        }
    }
}
