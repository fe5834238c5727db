import QtQuick
import Pivomark

// The card of the pages: a soft shadow 1 px down (its corners rounded by
// `shadow_radius`) under a rounded surface with a 1 px border; the children
// sit on the surface.
Item {
    id: card
    property real radius: Theme.radius_lg
    property color fill: Theme.surface_raised
    property color border_color: Theme.border
    property real shadow_blur: 2
    property real shadow_radius: Theme.card_radius
    default property alias content: surface.data

    Shadow {
        objectName: "card_shadow"
        target: surface
        radius: card.shadow_radius
        offset_y: 1
        blur: card.shadow_blur
        color: Theme.shadow
    }
    Rectangle {
        id: surface
        objectName: "card_surface"
        anchors.fill: parent
        radius: card.radius
        color: card.fill
        border.width: 1
        border.color: card.border_color
    }
}
