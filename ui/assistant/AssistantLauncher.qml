import QtQuick
import Pivomark

// The round gradient button floating over the signed-in screen: it opens the
// assistant panel, or closes it while it is open (its icon then turns into a
// cross). Its glow grows while the pointer is over it; a red badge counts
// the answers that came while the panel was closed.
Item {
    id: launcher
    implicitWidth: 58
    implicitHeight: 58

    Shadow {
        objectName: "launcher_shadow"
        target: button
        radius: 29
        offset_y: 6
        blur: area.containsMouse ? 26 : 18
        color: Qt.alpha(Theme.primary, 0.4)
        Behavior on blur { NumberAnimation { duration: 150 } }
    }
    RoundedBox {
        id: button
        anchors.fill: parent
        radius: 29
        gradient: Theme.brand_gradient

        Icon {
            objectName: "launcher_icon"
            x: 16
            y: 16
            width: 26
            height: 26
            source: UiState.assistant_open ? Icons.x : Icons.bot
            color: Theme.white
        }
        Loader {
            objectName: "launcher_badge_slot"
            active: UiState.assistant_unread_count > 0 && !UiState.assistant_open
            visible: active
            sourceComponent: Component { AssistantCountBubble {} }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.toggle_assistant()
    }
}
