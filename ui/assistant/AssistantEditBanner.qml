import QtQuick
import Pivomark

// The band over the composer while an earlier question is being corrected,
// with the button that gives the correction up: the panel names the button
// (`action_label`) and answers its click (`action_clicked`). The sentence
// wraps rather than being cut; the band grows with it.
Rectangle {
    id: banner
    objectName: "assistant_edit_banner"
    property string action_label: ""
    signal action_clicked()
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
        width: (label_slot.item ? label_slot.item.implicitWidth : 0) + 24
        height: 32
        Rectangle {
            objectName: "edit_banner_cancel_background"
            anchors.fill: parent
            radius: 9
            color: cancel_area.containsMouse ? Theme.surface_muted : "transparent"
            Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
        }
        Loader {
            id: label_slot
            active: banner.action_label !== ""
            visible: active
            x: 12
            sourceComponent: Component {
                TextLabel {
                    objectName: "edit_banner_cancel_label"
                    height: 32
                    text: banner.action_label
                    px: 12.5
                    font.weight: Font.DemiBold
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Theme.align_start
                }
            }
        }
        MouseArea {
            id: cancel_area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: banner.action_clicked()
        }
    }
}
