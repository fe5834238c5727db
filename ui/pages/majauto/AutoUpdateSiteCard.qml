import QtQuick
import QtQuick.Layouts
import Pivomark

// One site of the automatic-update list: its miniature, the domain, the
// address and the update dates, the "Actif"/"Inactif" badge and the buttons
// "Configurer" and, while the service runs for it, "Annuler". Everything is
// drawn inside the card's bounds (the miniature's shadow included). A card
// whose site does not pass the chosen filter keeps its place in the list,
// 0 px high, clipping away everything and taking no pointer.
Item {
    id: card
    required property var row
    readonly property bool matches_filter: UiState.majauto_filter === "all"
                                           || (UiState.majauto_filter === "active") === row.active
    // Only the card of the site being cancelled shows the cancellation's
    // progress, until the reply, whether its question is still open or not.
    readonly property bool cancelling: UiState.majauto_busy_url === row.url
    readonly property real buttons_width: row.active ? 2 * 116 + 8 : 116

    clip: true
    enabled: matches_filter
    implicitHeight: matches_filter ? Math.max(20 + Math.max(64, texts.implicitHeight, 32), 84) : 0
    height: implicitHeight

    Rectangle {
        objectName: "card_background"
        anchors.fill: parent
        radius: 12
        color: hover.containsMouse ? Theme.surface_subtle : "transparent"
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    RowLayout {
        id: cells
        x: 10
        y: 10
        width: card.width - 20
        height: card.height - 20
        spacing: 12

        SiteThumbnail {
            objectName: "card_thumbnail"
            Layout.minimumWidth: 104
            Layout.maximumWidth: 104
            Layout.preferredHeight: 64
            // At the top of a card that its texts make taller.
            Layout.alignment: Qt.AlignTop
            // The screenshot held when the row was made, else the site
            // placeholder.
            address: card.row.has_thumb ? card.row.thumb : ""
            fallback: Icons.screenshot_placeholder
            logo_announced: true
        }
        Column {
            id: texts
            objectName: "card_texts"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.alignment: Qt.AlignVCenter
            spacing: 6
            TextLabel {
                objectName: "card_domain"
                width: texts.width
                text: card.row.domain
                px: 14
                font.weight: Font.Bold
                color: Theme.text_primary
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                objectName: "card_address"
                width: texts.width
                text: card.row.url
                px: 12
                color: Theme.text_secondary
                wrapMode: Text.WrapAnywhere
                horizontalAlignment: Theme.align_start
            }
            UpdateDatesBlock {
                objectName: "card_dates"
                // The column's width: in a narrow one the next date goes
                // on to a line of its own.
                width: texts.width
                wraps: true
                last_update: card.row.last_maj
                next_update: card.row.next_maj
                automatic: card.row.active
            }
        }
        Badge {
            id: badge
            objectName: "card_badge"
            Layout.alignment: Qt.AlignVCenter
            kind: card.row.active ? "success" : "neutral"
            text: card.row.active ? Tr.t("Actif") : Tr.t("Inactif")
            show_dot: true
        }
        Row {
            objectName: "card_buttons"
            Layout.minimumWidth: card.buttons_width
            Layout.maximumWidth: card.buttons_width
            Layout.alignment: Qt.AlignVCenter
            spacing: 8
            PageButton {
                objectName: "card_configure"
                width: 116
                padding: Math.min(12, Math.floor(116 - content_width) / 2)
                height: 32
                icon_color: Theme.text_primary
                snap_to_pixels: false
                theme_fades: false
                text: Tr.t("Configurer")
                icon: Icons.settings
                onClicked: UiState.open_majauto_site_settings(card.row.id)
            }
            Loader {
                objectName: "card_cancel"
                active: card.row.active
                visible: active
                width: 116
                height: 32
                sourceComponent: PageButton {
                    // Both buttons keep 12 px at both ends, less when their
                    // label needs it to show whole in the fixed 116 px.
                    padding: Math.min(12, Math.floor(116 - content_width) / 2)
                    // The cross, or the 14 px spinner while the site's
                    // cancellation runs, in the label's colour.
                    icon_color: Theme.text_primary
                    theme_fades: false
                    busy_size: 14
                    // The hand stays over it while the cancellation runs.
                    hand_while_disabled: true
                    snap_to_pixels: false
                    text: Tr.t("Annuler")
                    icon: Icons.x
                    busy: card.cancelling
                    enabled: !card.cancelling
                    onClicked: UiState.cancel_subscription_site = card.row.url
                }
            }
        }
    }
}
