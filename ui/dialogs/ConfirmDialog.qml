import QtQuick
import Pivomark

// The window's modal confirmation: a scrim over the whole window and a
// centred card with an icon, a title, a message, cancel and confirm. A pure
// view: the embedder gives the texts and the busy flag, answers `cancel`
// and `confirm`, and closes it. While busy, the scrim and both buttons do
// nothing and the confirm button turns a spinner.
DialogFrame {
    id: dialog
    property string title: ""
    property string message: ""
    property string icon: Icons.triangle_alert
    property string confirm_text: Tr.t("Confirmer")
    property string cancel_text: Tr.t("Annuler")
    property bool busy: false
    signal cancel()
    signal confirm()

    // A 440 px card whatever the window, as high as its content, operated
    // with the pointer only.
    card_max_width: 440
    fits_window: false
    keyboard: false
    padding: 24
    spacing: 14
    scrim_closes: !busy
    onDismissed: cancel()

    Item {
        id: header
        width: 392
        height: Math.max(44, title_text.implicitHeight)

        Rectangle {
            objectName: "confirm_icon_box"
            width: 44
            height: 44
            radius: Theme.radius_md
            color: Theme.danger_soft
            Icon {
                objectName: "confirm_icon"
                x: 11
                y: 11
                width: 22
                height: 22
                source: dialog.icon
                color: Theme.danger_text
            }
        }
        TextLabel {
            id: title_text
            objectName: "confirm_title"
            x: 58
            width: 334
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.title
            px: 16
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
    }
    TextLabel {
        id: message_text
        objectName: "confirm_message"
        width: 392
        text: dialog.message
        px: 13.5
        color: Theme.text_secondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }

    // The two buttons, 6 px below the top of a 46 px row, packed against
    // its end.
    Item {
        width: 392
        height: 46
        Row {
            objectName: "confirm_buttons"
            y: 6
            anchors.right: parent.right
            spacing: 10

            Item {
                id: cancel_button
                objectName: "confirm_cancel_button"
                width: cancel_row.width
                height: 40
                opacity: dialog.busy ? 0.5 : 1
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    border.width: 1
                    border.color: Theme.border_strong
                    color: cancel_area.containsMouse && !dialog.busy ? Theme.surface_muted : Theme.surface_raised
                    Behavior on color { ColorAnimation { duration: 120 } }
                }
                Row {
                    id: cancel_row
                    leftPadding: 16
                    rightPadding: 16
                    spacing: 8
                    Loader {
                        active: dialog.cancel_text !== ""
                        visible: active
                        sourceComponent: Component {
                            TextLabel {
                                objectName: "confirm_cancel_label"
                                height: 40
                                text: dialog.cancel_text
                                px: 13.5
                                font.weight: Font.DemiBold
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: Theme.align_start
                            }
                        }
                    }
                }
                MouseArea {
                    id: cancel_area
                    objectName: "confirm_cancel_area"
                    anchors.fill: parent
                    enabled: !dialog.busy
                    hoverEnabled: true
                    cursorShape: dialog.busy ? Qt.ArrowCursor : Qt.PointingHandCursor
                    onClicked: dialog.cancel()
                }
            }

            Item {
                objectName: "confirm_confirm_button"
                width: confirm_row.width
                height: 40
                Rectangle {
                    objectName: "confirm_confirm_background"
                    anchors.fill: parent
                    radius: 10
                    // Red in both themes, deeper under the pointer and deeper still pressed.
                    color: confirm_area.pressed ? "#B91C1C" : confirm_area.containsMouse ? "#DC2626" : Theme.danger
                    Behavior on color { ColorAnimation { duration: 120 } }
                }
                Row {
                    id: confirm_row
                    leftPadding: 16
                    rightPadding: 16
                    spacing: 8
                    Loader {
                        active: dialog.busy
                        visible: active
                        y: 12
                        sourceComponent: Component {
                            LoadingSpinner {
                                objectName: "confirm_spinner"
                                width: 16
                                height: 16
                                color: Theme.white
                            }
                        }
                    }
                    Loader {
                        active: dialog.confirm_text !== ""
                        visible: active
                        sourceComponent: Component {
                            TextLabel {
                                objectName: "confirm_confirm_label"
                                height: 40
                                text: dialog.confirm_text
                                px: 13.5
                                font.weight: Font.DemiBold
                                color: Theme.white
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: Theme.align_start
                            }
                        }
                    }
                }
                MouseArea {
                    id: confirm_area
                    objectName: "confirm_confirm_area"
                    anchors.fill: parent
                    enabled: !dialog.busy
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dialog.confirm()
                }
            }
        }
    }
}
