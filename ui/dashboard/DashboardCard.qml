import QtQuick
import Pivomark

// The look of the dashboard's key-figure cards and panels: a soft shadow
// under a rounded card with a thin border. Children go inside the card.
Item {
    id: card
    default property alias content: frame.data

    Shadow {
        target: frame
        radius: Theme.card_radius
        offset_y: 1
        blur: 2
        color: Theme.shadow
    }
    Rectangle {
        id: frame
        objectName: "dashboard_card_frame"
        anchors.fill: parent
        radius: Theme.radius_lg
        color: Theme.surface_raised
        border.width: 1
        border.color: Theme.border
    }
}
