import QtQuick
import QtQuick.Layouts
import Pivomark

// One entry of the side menu: an 18 px icon, and while the menu is expanded
// the label and, when there is one, the badge at the end of the row. The
// active entry has a tinted background and a short bar at its left edge (in
// right-to-left languages too); hovering an inactive one tints it lightly.
// A click asks for the entry's page; the entry turns active only once that
// page is the current one.
Item {
    id: entry
    property string page_id: ""
    property string label: ""
    property string icon: ""
    property string badge_text: ""
    property bool active: UiState.current_page === page_id
    property real row_height: Theme.menu_item_height
    readonly property bool collapsed: UiState.sidebar_collapsed
    readonly property bool hovered: area.containsMouse

    // The active bar, the label and the badge are made and dropped at the
    // next update of whoever brings the entry's parts up to date (the side
    // menu, or the entry itself when it stands alone), in that order and as
    // their conditions stand then: a condition undone before then leaves
    // its part as it was. The entry is made with its parts; once made, they
    // keep the copies below until the next update.
    property NextUpdate parts_update: own_update
    property bool bar_shown: active
    property bool label_shown: !collapsed
    property bool badge_shown: !collapsed && badge_text !== ""
    function follow_parts() {
        bar_shown = active
        label_shown = !collapsed
        badge_shown = !collapsed && badge_text !== ""
    }
    NextUpdate { id: own_update; onReached: entry.follow_parts() }
    onActiveChanged: parts_update.request()
    onCollapsedChanged: parts_update.request()
    onBadge_textChanged: parts_update.request()
    Component.onCompleted: follow_parts()

    // The row: icon, label and badge 11 px apart, 12 px in from the start
    // and 10 px from the end (no padding while collapsed, the icon centred).
    // The label takes every pixel the other cells leave, so the badge stands
    // at the row's end; a label too long for its cell shortens with "…". The
    // badge keeps its natural width and gives way, down to 60 px, only when
    // the label is already down to its ellipsis.
    readonly property real badge_natural: badge_part.item ? badge_part.item.implicitWidth : 0
    readonly property real label_natural: label_part.item ? Math.ceil(label_part.item.implicitWidth) : 0
    readonly property real label_minimum: Math.min(Math.ceil(label_metrics.advanceWidth), Math.ceil(ellipsis_metrics.advanceWidth))
    readonly property real badge_width: badge_part.active
        ? Math.max(Math.min(badge_natural, 60), Math.min(badge_natural, width - 62 - label_minimum)) : 0
    readonly property real label_width: width - 51 - (badge_part.active ? badge_width + 11 : 0)
    // The width the row asks of the menu column: its cells, the spacings
    // between them and the paddings; it stretches with its label.
    readonly property var row_layout_info_h: collapsed
        ? ({ minimum: 18, preferred: 18, maximum: Infinity, stretch: 0 })
        : ({ minimum: 12 + 18 + 11 + label_minimum + (badge_part.active ? 11 + Math.min(badge_natural, 60) : 0) + 10,
             preferred: 12 + 18 + 11 + label_natural + (badge_part.active ? 11 + badge_natural : 0) + 10,
             maximum: Infinity, stretch: 1 })

    // The height the row asks, across its cells: the 18 px icon, the
    // label's line while it is shown and the 24 px badge while there is
    // one. The menu column keeps the row at its own height and takes the
    // rest from here.
    readonly property var row_layout_info_v: StackSizes.across(row_cells, Infinity)
    readonly property var row_cells: {
        var out = [{ minimum: 18, preferred: 18, maximum: 18, stretch: 0 }]
        if (label_part.item) {
            var line = label_part.item.implicitHeight
            out.push({ minimum: line, preferred: line, maximum: Infinity, stretch: 1 })
        }
        if (badge_part.item) out.push({ minimum: 24, preferred: 24, maximum: 24, stretch: 0 })
        return out
    }

    implicitWidth: row_layout_info_h.preferred
    implicitHeight: row_height
    height: row_height
    Layout.fillWidth: true
    Layout.minimumWidth: row_layout_info_h.minimum
    Layout.minimumHeight: row_height
    Layout.maximumHeight: row_height
    Layout.preferredHeight: row_layout_info_v.preferred

    TextMetrics {
        id: label_metrics
        text: entry.label
        font.pointSize: Theme.type_base * 72 / 96
        font.weight: entry.active ? Font.DemiBold : Font.Medium
    }
    TextMetrics { id: ellipsis_metrics; text: "…"; font: label_metrics.font }

    Rectangle {
        objectName: "entry_background"
        width: entry.width
        height: entry.height
        radius: 10
        color: entry.active ? Theme.primary_soft : entry.hovered ? Theme.surface_muted : "transparent"
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    Loader {
        objectName: "entry_active_bar"
        active: entry.bar_shown
        visible: active
        x: 0
        y: (entry.height - 18) / 2
        sourceComponent: Rectangle { width: 3; height: 18; radius: 2; color: Theme.primary }
    }
    Icon {
        objectName: "entry_icon"
        x: entry.collapsed ? (entry.width - 18) / 2 : 12
        y: (entry.height - 18) / 2
        width: 18
        height: 18
        source: entry.icon
        color: entry.active ? Theme.primary_text : Theme.text_secondary
    }
    Loader {
        id: label_part
        objectName: "entry_label"
        active: entry.label_shown
        visible: active
        x: 41
        width: Math.max(0, entry.label_width)
        height: entry.height
        sourceComponent: TextLabel {
            objectName: "entry_label_text"
            text: entry.label
            px: Theme.type_base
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
        active: entry.badge_shown
        visible: active
        x: entry.width - 10 - width
        y: (entry.height - 24) / 2
        width: entry.badge_width
        height: 24
        sourceComponent: Badge { kind: "primary"; text: entry.badge_text }
    }
    MouseArea {
        id: area
        objectName: "entry_touch"
        width: entry.width
        height: entry.height
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.navigate(entry.page_id)
    }
}
