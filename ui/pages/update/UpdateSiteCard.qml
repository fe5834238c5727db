import QtQuick
import QtQuick.Layouts
import Pivomark

// One site of the update list: its thumbnail (its screenshot or the logo,
// as the row says), its domain (its address when it has none) above its
// address and its update dates, its status badge while the page's content
// is wider than 760 px, and the "Mettre à jour" button. A click anywhere on the card, or on the button, opens the site's
// update form once. At least 84 px high; long texts make it taller.
Item {
    id: card
    property var row: ({})
    property real content_width: width
    readonly property bool hovered: card_pointer.containsMouse || button.hovered
    readonly property bool shows_badge: content_width > 760
    // The narrowest the card may be: its fixed cells, the dates on their line
    // and the badge squeezed to 60 px at most, with the gaps and padding.
    readonly property real min_width: 20 + 104 + 12 + dates.min_width + 12 + 140
                                      + (badge.item ? Math.min(badge.item.implicitWidth, 60) + 12 : 0)
    readonly property string domain: String(row.domain || "") !== "" ? String(row.domain) : String(row.url || "")

    height: Math.max(84, layout.implicitHeight + 20)

    Rectangle {
        objectName: "update_card_face"
        anchors.fill: parent
        radius: 12
        color: card.hovered ? Theme.surface_subtle : "transparent"
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
    }
    MouseArea {
        id: card_pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.open_site_update(card.row.id)
    }

    RowLayout {
        id: layout
        x: 10
        y: 10
        width: card.width - 20
        height: card.height - 20
        spacing: 12
        LayoutMirroring.enabled: false

        SiteThumbnail {
            objectName: "update_card_thumbnail"
            Layout.preferredWidth: 104
            Layout.minimumWidth: 104
            Layout.maximumWidth: 104
            Layout.preferredHeight: 64
            Layout.alignment: Qt.AlignTop
            // The screenshot while the row says the store holds it, else
            // the logo: the card asks for no picture of its own.
            address: card.row.has_screenshot === true ? String(card.row.screenshot_url || "") : ""
            logo_shown: card.row.has_screenshot !== true
            fallback: Icons.screenshot_placeholder
        }
        Column {
            id: texts
            Layout.fillWidth: true
            Layout.minimumWidth: dates.min_width
            // The leftover width: the badge and the button keep theirs first.
            Layout.preferredWidth: dates.implicitWidth
            Layout.alignment: Qt.AlignVCenter
            spacing: 6
            TextLabel {
                objectName: "update_card_domain"
                width: parent.width
                text: card.domain
                px: 14
                font.weight: Font.Bold
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                objectName: "update_card_url"
                width: parent.width
                text: String(card.row.url || "")
                px: 12
                color: Theme.text_secondary
                wrapMode: Text.WrapAnywhere
                horizontalAlignment: Theme.align_start
            }
            UpdateDatesBlock {
                id: dates
                objectName: "update_card_dates"
                width: parent.width
                last_update: String(card.row.updated_label || "")
                next_update: String(card.row.next_update_label || "")
                automatic: card.row.status === "auto"
            }
        }
        Loader {
            id: badge
            objectName: "update_card_badge"
            active: card.shows_badge
            visible: active
            Layout.alignment: Qt.AlignVCenter
            // Gives way down to 60 px when the card is narrow (a layout holds
            // a cell that does not fill at its preferred width), never wider
            // than the badge.
            Layout.fillWidth: true
            Layout.preferredWidth: item ? item.implicitWidth : 0
            Layout.minimumWidth: item ? Math.min(item.implicitWidth, 60) : 0
            Layout.maximumWidth: item ? item.implicitWidth : 0
            Layout.preferredHeight: 24
            sourceComponent: Badge {
                kind: String(card.row.status || "")
                text: String(card.row.status_label || "")
                show_dot: true
            }
        }
        PageButton {
            id: button
            objectName: "update_card_button"
            Layout.preferredWidth: 140
            Layout.minimumWidth: 140
            Layout.maximumWidth: 140
            Layout.preferredHeight: 32
            Layout.alignment: Qt.AlignVCenter
            kind: "primary"
            // Its 15 px icon is centred on the half pixel of the 32 px face.
            snap_to_pixels: false
            icon: Icons.refresh_cw
            text: Tr.t("Mettre à jour")
            onClicked: UiState.open_site_update(card.row.id)
        }
    }
}
