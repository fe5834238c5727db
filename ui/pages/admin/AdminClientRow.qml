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
    Layout.minimumHeight: 64
    Layout.maximumHeight: 64
    // What the cells ask for with the paddings (14 + 12) and the five 12 px
    // gaps; at least the avatar, the badges down to their least width and
    // the two buttons whole, the texts giving way entirely.
    implicitWidth: 86 + 38 + Math.ceil(Math.max(name_line.implicitWidth, email_line.implicitWidth))
                   + pack.implicitWidth + licence.implicitWidth
                   + card_button.implicitWidth + connect_button.implicitWidth
    Layout.minimumWidth: 86 + 38 + pack.Layout.minimumWidth + licence.Layout.minimumWidth
                         + card_button.implicitWidth + connect_button.implicitWidth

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
        Avatar {
            objectName: "client_row_avatar"
            size: 38
            text: row.client.initials
            Layout.minimumWidth: 38
            Layout.maximumWidth: 38
        }
        Column {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 2
            TextLabel {
                id: name_line
                objectName: "client_row_name"
                width: parent.width
                text: row.client.name !== "" ? row.client.name : row.client.email
                px: 14
                font.weight: Font.Bold
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                id: email_line
                objectName: "client_row_email"
                width: parent.width
                text: row.client.email + (row.client.societe !== "" ? "  ·  " + row.client.societe : "")
                px: 12
                color: Theme.text_tertiary
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
        }
        Badge { id: pack; objectName: "client_row_pack"; kind: "primary"; text: row.client.pack_label }
        Badge { id: licence; objectName: "client_row_licence"; kind: "neutral"; text: row.client.licence }
        // The buttons keep their whole content, labels included.
        PageButton {
            id: card_button
            objectName: "client_row_card_button"
            Layout.minimumWidth: implicitWidth
            kind: "outline"
            // The content row centred to the half pixel: the icon 8.5 px down.
            snap_to_pixels: false
            icon: Icons.user
            // Icon and spinner in the label's colour, the spinner a size under the icon.
            icon_color: Theme.text_primary
            busy_size: 14
            text: Tr.t("Fiche client")
            busy: row.card_busy
            enabled: !row.card_busy
            hand_while_disabled: true
            onClicked: UiState.admin_open_card(row.client.email)
        }
        PageButton {
            id: connect_button
            objectName: "client_row_connect"
            Layout.minimumWidth: implicitWidth
            kind: "primary"
            snap_to_pixels: false
            icon: Icons.sign_in
            busy_size: 14
            text: Tr.t("Se connecter à ce compte")
            busy: row.connect_busy
            enabled: row.connect_enabled
            opacity: enabled ? 1 : 0.5
            // Half-faded as one picture: its glow never shows through its face.
            fades_as_one: true
            onClicked: UiState.admin_connect_client(row.client.email)
        }
    }
}
