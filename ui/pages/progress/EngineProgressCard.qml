import QtQuick
import Pivomark

// One engine of the running job, 92 px high: its logo, its state badge
// ("Terminé", "En cours" with its dot, "En attente"), a bar of the items
// done (green once done) and the count "done / total". The engine being
// worked on glows indigo; the glow and the border's colour fade over 200 ms
// when the state or the theme changes while the card lives.
Item {
    id: card
    property string key: ""
    property string engine_state: ""
    property int done: 0
    property int total: 0
    readonly property bool is_done: engine_state === "done"
    readonly property bool is_running: engine_state === "running"
    readonly property bool is_waiting: engine_state === "waiting"

    height: 92

    Shadow {
        objectName: "engine_glow"
        target: face
        radius: 14
        blur: card.is_running ? 16 : 0
        color: "#304F46E5"
        Behavior on blur { NumberAnimation { duration: 200; easing.type: Easing.Linear } }
    }
    Rectangle {
        id: face
        objectName: "engine_face"
        anchors.fill: parent
        radius: 14
        color: Theme.surface_raised
        border.width: card.is_running ? 1.5 : 1
        border.color: card.is_running ? Theme.primary : Theme.border
        Behavior on border.color { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
    }
    Item {
        id: header
        x: 14
        y: 14
        width: card.width - 28
        height: 32
        // A white plate with a soft shadow in the dark theme, so the logos
        // read; nothing in the light one.
        Shadow {
            target: tile
            radius: 0
            offset_y: Theme.dark ? 2 : 0
            blur: Theme.dark ? 6 : 0
            color: Theme.dark ? "#40000000" : "transparent"
        }
        Rectangle {
            id: tile
            objectName: "engine_logo_tile"
            width: 84
            height: 32
            color: Theme.dark ? Theme.white : "transparent"
            Image {
                objectName: "engine_logo"
                x: 9
                y: 7
                width: 66
                height: 18
                source: Icons.engine_logo(card.key)
                fillMode: Image.PreserveAspectFit
                smooth: true
                Accessible.role: Accessible.Graphic
            }
        }
        Loader {
            id: badge
            objectName: "engine_badge"
            active: card.is_done || card.is_running || card.is_waiting
            visible: active
            // At the end of the line, after the tile, its 10 px, the spacer
            // and 10 px more; squeezed to 60 px at the least.
            readonly property real natural: item ? item.implicitWidth : 0
            width: Math.min(natural, Math.max(Math.min(natural, 60), header.width - 84 - 10 - 10))
            x: header.width - width
            y: 4
            sourceComponent: Badge {
                kind: card.is_done ? "success" : card.is_running ? "primary" : "neutral"
                text: card.is_done ? Tr.t("Terminé") : card.is_running ? Tr.t("En cours") : Tr.t("En attente")
                show_icon: card.is_done
                icon: Icons.check
                show_dot: card.is_running
            }
        }
    }
    Item {
        x: 14
        y: 14 + 32 + 10
        width: card.width - 28
        height: Math.max(8, count.implicitHeight)
        ProgressBar {
            objectName: "engine_bar"
            y: (parent.height - 8) / 2
            width: Math.max(0, parent.width - 10 - count.width)
            height: 8
            value: card.total > 0 ? card.done / card.total : 0
            fill_color: card.is_done ? Theme.success : Theme.primary
        }
        TextLabel {
            id: count
            objectName: "engine_count"
            x: parent.width - width
            width: Math.max(54, implicitWidth)
            height: parent.height
            text: card.done + " / " + card.total
            px: 11
            font.weight: Font.DemiBold
            color: Theme.text_secondary
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }
    }
}
