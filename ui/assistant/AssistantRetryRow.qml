import QtQuick
import Pivomark

// The pill under a question that got no answer: a click asks it again. The
// row asks for the room of its pill, as wide as its one-line label.
Item {
    id: row
    implicitWidth: pill.x + pill.width
    implicitHeight: 32

    Rectangle {
        id: pill
        objectName: "retry_pill"
        x: 36
        width: Math.ceil(label.implicitWidth) + 47
        height: 32
        radius: 9
        color: area.containsMouse ? Theme.surface_muted : Theme.surface_raised
        border.width: 1
        border.color: Theme.border_strong
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }

        Icon {
            x: 12
            y: 8.5
            width: 15
            height: 15
            source: Icons.refresh_cw
            color: Theme.text_primary
        }
        TextLabel {
            id: label
            objectName: "retry_label"
            x: 35
            height: 32
            text: Tr.t("Reposer la question")
            px: 12.5
            font.weight: Font.DemiBold
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: UiState.assistant_retry()
        }
    }
}
