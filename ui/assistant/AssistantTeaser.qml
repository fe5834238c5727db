import QtQuick
import Pivomark

// The speech bubble that invites the user to the assistant above its
// launcher: a click on the bubble opens the assistant, the small round button
// in its corner only dismisses the invitation. The sharp corner is the one
// nearest the launcher.
Item {
    id: teaser
    // The bubble is the text's one-line width + 54, at most 300; the text
    // wraps 14 px in from its start and 30 px from its end, clear of the
    // close button.
    implicitWidth: Math.min(Math.ceil(measure.advanceWidth) + 54, 300)
    readonly property real text_width: implicitWidth - 44
    implicitHeight: label.implicitHeight + 22

    TextMetrics {
        id: measure
        font: label.font
        text: label.text
    }

    Shadow {
        objectName: "teaser_shadow"
        target: bubble
        radius: 14
        bottom_right_radius: 4
        offset_y: 6
        blur: 22
        color: Theme.shadow
    }
    RoundedBox {
        id: bubble
        objectName: "teaser_bubble"
        anchors.fill: parent
        radius: 14
        bottom_right_radius: 4
        color: Theme.surface_raised
        border_width: 1
        border_color: Theme.border

        TextLabel {
            id: label
            objectName: "teaser_text"
            x: 14
            width: teaser.text_width
            height: parent.height
            text: UiState.assistant_teaser
            px: 13
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
        MouseArea {
            objectName: "teaser_open_area"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: UiState.open_assistant_from_teaser()
        }
        Item {
            id: dismiss
            objectName: "teaser_dismiss"
            x: parent.width - width - 8
            y: 6
            width: 22
            height: 22
            opacity: 1

            Rectangle {
                objectName: "teaser_dismiss_face"
                anchors.fill: parent
                radius: 9
                // The pointer's tint fades in and out; a theme switch
                // recolours it at once.
                property real hover_level: dismiss_area.containsMouse ? 1 : 0
                Behavior on hover_level { NumberAnimation { duration: 120; easing.type: Easing.Linear } }
                color: Theme.mix(Qt.rgba(0, 0, 0, 0), Theme.surface_muted, hover_level)

                Icon {
                    x: 5.5
                    y: 5.5
                    width: 11
                    height: 11
                    source: Icons.x
                    color: Theme.text_secondary
                }
            }
            MouseArea {
                id: dismiss_area
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: UiState.assistant_teaser = ""
            }
        }
    }
}
