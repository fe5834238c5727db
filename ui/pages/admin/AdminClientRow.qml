import QtQuick
import QtQuick.Layouts
import Pivomark

// One client found by the admin screen's search, 64 px high: the initials,
// the name (the e-mail when there is none) over the e-mail and company, the
// plan and licence badges, then "Fiche client" and "Se connecter à ce
// compte". The card button turns while that client's card loads; while any
// account is being entered every connect button waits, dimmed, and the
// entered client's turns.
Item {
    id: row
    property var client: ({})
    readonly property bool card_busy: UiState.admin_card_loading
                                      && UiState.client_card.email === row.client.email
    readonly property bool connect_enabled: UiState.admin_connecting_email === ""
    readonly property bool connect_busy: UiState.admin_connecting_email !== ""
                                         && UiState.admin_connecting_email === row.client.email
    implicitHeight: 64

    Rectangle {
        objectName: "client_row_card"
        anchors.fill: parent
        radius: Theme.radius_md
        color: hover.containsMouse ? Theme.surface_subtle : Theme.surface_raised
        border.width: 1
        border.color: Theme.border
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    RowLayout {
        x: 14
        width: row.width - 26
        height: row.height
        spacing: 12
        Avatar { objectName: "client_row_avatar"; size: 38; text: row.client.initials }
        Column {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 2
            TextLabel {
                objectName: "client_row_name"
                width: parent.width
                text: row.client.name !== "" ? row.client.name : row.client.email
                px: 14
                font.weight: Font.Bold
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                objectName: "client_row_email"
                width: parent.width
                text: row.client.email + (row.client.societe !== "" ? "  ·  " + row.client.societe : "")
                px: 12
                color: Theme.text_tertiary
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
        }
        Badge { objectName: "client_row_pack"; kind: "primary"; label: row.client.pack_label }
        Badge { objectName: "client_row_licence"; kind: "neutral"; label: row.client.licence }
        PageButton {
            objectName: "client_row_card_button"
            kind: "outline"
            icon: Icons.user
            // Icon and spinner in the label's colour, the spinner a size under the icon.
            icon_color: Theme.text_primary
            busy_size: 14
            text: Tr.t("Fiche client")
            busy: row.card_busy
            enabled: !row.card_busy
            hand_while_disabled: true
            onClicked: UiState.open_admin_client_card(row.client.email)
        }
        PageButton {
            objectName: "client_row_connect"
            kind: "primary"
            icon: Icons.sign_in
            busy_size: 14
            text: Tr.t("Se connecter à ce compte")
            busy: row.connect_busy
            enabled: row.connect_enabled
            opacity: enabled ? 1 : 0.5
            onClicked: UiState.act_as_client(row.client.email)
        }
    }
}
