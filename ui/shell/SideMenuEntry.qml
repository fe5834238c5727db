import QtQuick
import Pivomark

// One entry of the side menu: its icon, and while the menu is expanded its
// label and its badge. The active entry has a tinted background and a short
// indigo bar at its left edge (in right-to-left languages too); hovering an
// inactive one tints it lightly. A click opens the entry's page.
Item {
    id: entry
    property string page_id: ""
    property string label: ""
    property string icon: ""
    property string badge: ""
    property bool active: UiState.current_page === page_id
    readonly property bool collapsed: UiState.sidebar_collapsed

    implicitHeight: Theme.menu_item_height
    height: implicitHeight
    clip: true

    Rectangle {
        objectName: "entry_background"
        anchors.fill: parent
        radius: 10
        color: entry.active ? Theme.primary_soft : area.containsMouse ? Theme.surface_muted : "transparent"
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    Loader {
        objectName: "entry_active_bar"
        active: entry.active
        visible: active
        x: 0
        y: (entry.height - 18) / 2
        sourceComponent: Rectangle { width: 3; height: 18; radius: 2; color: Theme.primary }
    }
    Icon {
        id: glyph
        objectName: "entry_icon"
        x: entry.collapsed ? (entry.width - width) / 2 : 12
        y: (entry.height - height) / 2
        width: 18
        height: 18
        source: entry.icon
        color: entry.active ? Theme.primary_text : Theme.text_secondary
    }
    Loader {
        id: label_part
        objectName: "entry_label"
        active: !entry.collapsed
        visible: active
        x: glyph.x + glyph.width + 11
        width: entry.width - x - 10 - (badge_part.active ? badge_part.width + 11 : 0)
        height: entry.height
        sourceComponent: TextLabel {
            text: entry.label
            px: 13
            font.weight: entry.active ? Font.DemiBold : Font.Medium
            color: entry.active ? Theme.primary_text : Theme.text_primary
            horizontalAlignment: Theme.align_start
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
    Loader {
        id: badge_part
        objectName: "entry_badge"
        active: !entry.collapsed && entry.badge !== ""
        visible: active
        x: entry.width - width - 10
        y: (entry.height - 24) / 2
        sourceComponent: Badge { kind: "primary"; text: entry.badge }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.open_page(entry.page_id)
    }
}
