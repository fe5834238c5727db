import QtQuick
import QtQuick.Layouts
import Pivomark

// The dashboard's welcome banner: the brand gradient with two soft circles
// at its end, the greeting over today's date (and the banner's detail when
// there is one), the white "Ajouter un site" button and, with
// `show_update`, the "Mettre à jour" button. At its least (`minimum_width`)
// the banner holds its buttons whole, 28 px in from either end and 12 px
// after the greeting and the date line, which then keep only their "…".
Item {
    id: banner
    property string button_text: ""
    property bool show_update: false
    readonly property string date_line: UiState.banner_detail !== ""
        ? UiState.today_text + " · " + UiState.banner_detail : UiState.today_text
    readonly property real minimum_width: 56 + text_least + 12 + button.Layout.preferredWidth
                                          + (update_slot.item ? 12 + update_slot.item.implicitWidth : 0)
    // The text column's least width: the greeting's and the date line's,
    // each its "…" (or its whole text when that is shorter).
    readonly property real text_least: Math.ceil(Math.max(
        Math.min(greeting.implicitWidth, greeting_dots.advanceWidth),
        Math.min(date_line_text.implicitWidth, date_dots.advanceWidth)))
    TextMetrics { id: greeting_dots; font: greeting.font; text: "…" }
    TextMetrics { id: date_dots; font: date_line_text.font; text: "…" }
    signal add_clicked()
    signal update_clicked()
    height: 132

    Item {
        objectName: "banner_clip"
        anchors.fill: parent
        clip: true
        RoundedBox {
            anchors.fill: parent
            radius: 20
            gradient: Theme.brand_gradient
        }
        // Two soft discs bleeding out of the right end, cut at the
        // banner's rounded outline.
        RoundedLight {
            objectName: "banner_disc_large"
            anchors.fill: parent
            radius: 20
            center_x: banner.width - 300 + 190
            center_y: -140 + 190
            reach: 190
            color: "#12FFFFFF"
            hold: 0.998
        }
        RoundedLight {
            objectName: "banner_disc_small"
            anchors.fill: parent
            radius: 20
            center_x: banner.width - 140 + 110
            center_y: 40 + 110
            reach: 110
            color: "#0DFFFFFF"
            hold: 0.998
        }
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        spacing: 12
        Column {
            Layout.fillWidth: true
            Layout.minimumWidth: banner.text_least
            Layout.alignment: Qt.AlignVCenter
            spacing: 6
            TextLabel {
                id: greeting
                objectName: "banner_greeting"
                width: parent.width
                text: UiState.greeting_text
                px: 24
                font.weight: Font.Bold
                color: Theme.white
                horizontalAlignment: Theme.align_start
                elide: Text.ElideRight
            }
            TextLabel {
                id: date_line_text
                objectName: "banner_date"
                width: parent.width
                text: banner.date_line
                px: 13
                color: "#CCFFFFFF"
                horizontalAlignment: Theme.align_start
                elide: Text.ElideRight
            }
        }
        Rectangle {
            id: button
            objectName: "banner_button"
            // The greeting gives way (it elides), never the button.
            Layout.preferredWidth: button_row.implicitWidth + 32
            Layout.minimumWidth: Layout.preferredWidth
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignVCenter
            radius: 10
            color: button_touch.containsMouse ? "#F1F2FF" : Theme.white
            Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
            // Centred on the half pixel as the update button's content is:
            // the 17 px icon stands at y 11.5 in the 40 px button.
            Row {
                id: button_row
                objectName: "banner_button_row"
                anchors.centerIn: parent
                anchors.alignWhenCentered: false
                spacing: 8
                Icon {
                    objectName: "banner_button_icon"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.alignWhenCentered: false
                    width: 17
                    height: 17
                    source: Icons.circle_plus
                    color: Theme.primary
                }
                Loader {
                    objectName: "banner_button_label"
                    active: banner.button_text !== ""
                    visible: active
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.alignWhenCentered: false
                    sourceComponent: TextLabel {
                        text: banner.button_text
                        font.weight: Font.DemiBold
                        color: Theme.primary
                        horizontalAlignment: Theme.align_start
                    }
                }
            }
            MouseArea {
                id: button_touch
                objectName: "banner_button_touch"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: banner.add_clicked()
            }
        }
        Loader {
            id: update_slot
            objectName: "banner_update"
            active: banner.show_update
            visible: active
            Layout.preferredWidth: item ? item.implicitWidth : 0
            Layout.minimumWidth: Layout.preferredWidth
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignVCenter
            sourceComponent: ContentButton {
                objectName: "banner_update_button"
                text: Tr.t("Mettre à jour")
                icon: Icons.refresh_cw
                hover_color: Theme.surface_muted
                onClicked: banner.update_clicked()
            }
        }
    }
}
