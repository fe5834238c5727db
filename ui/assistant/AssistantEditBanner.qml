import QtQuick
import Pivomark

// The band over the composer while an earlier question is being corrected,
// with the button that gives the correction up. The sentence wraps rather
// than being cut; the band grows with it.
Rectangle {
    id: banner
    objectName: "assistant_edit_banner"
    height: Math.max(34, banner_text.implicitHeight + 16)
    color: Theme.primary_soft

    Icon {
        x: 14
        y: 10
        width: 14
        height: 14
        source: Icons.square_pen
        color: Theme.primary_text
    }
    TextLabel {
        id: banner_text
        objectName: "edit_banner_text"
        x: 36
        width: cancel.x - 8 - x
        height: banner.height
        text: Tr.t("Modification de votre message : corrigez-le puis envoyez.")
        px: 12
        color: Theme.primary_text
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
    }
    Item {
        id: cancel
        objectName: "edit_banner_cancel"
        x: banner.width - 8 - width
        y: (banner.height - height) / 2
        width: cancel_label.implicitWidth + 24
        height: 32
        Rectangle {
            anchors.fill: parent
            radius: 9
            color: cancel_area.containsMouse ? Theme.surface_muted : "transparent"
            Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
        }
        TextLabel {
            id: cancel_label
            x: 12
            height: 32
            text: Tr.t("Annuler")
            px: 12.5
            font.weight: Font.DemiBold
            verticalAlignment: Text.AlignVCenter
        }
        MouseArea {
            id: cancel_area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: UiState.clear_assistant_input()
        }
    }
}
