import QtQuick
import QtQuick.Layouts
import Pivomark

// One key-figure card of the statistics, 138 px high: its head, then a
// pulsing bar while the statistics load, else the figure and one short line
// under it, alone or after the change against the compared period when
// there is one; a help tip in the top-right corner while it has a text.
DashboardCard {
    id: tile
    property string title_text: ""
    property string icon: ""
    property color accent: Theme.primary
    property string lead_text: ""
    property string badge_text: ""
    property string badge_kind: "neutral"
    property string trend_text: ""
    property string trend_rating: ""
    property bool trend_up: false
    property string help_text: ""
    property bool loading: UiState.analytics_loading

    // The figure is never shortened: the card is at least as wide as it.
    readonly property real least_width: Math.max(154, (lead.item ? Math.ceil(lead.item.implicitWidth) : 0) + 36)
    implicitHeight: 138
    implicitWidth: least_width
    // In a row of cards every card shares the width, from 154 px (or its
    // figure's width) up.
    Layout.fillWidth: true
    Layout.preferredWidth: least_width
    Layout.minimumWidth: least_width
    Layout.preferredHeight: 138

    component Line: TextLabel {
        objectName: "tile_caption"
        Layout.fillWidth: true
        text: tile.badge_text
        px: Theme.type_xs
        font.weight: Font.Medium
        color: Theme.kind_text_color(tile.badge_kind)
        horizontalAlignment: Theme.align_start
        elide: Text.ElideRight
    }

    ColumnLayout {
        x: 18
        y: 16
        width: tile.width - 36
        spacing: 8

        FigureCardHeader {
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            title: tile.title_text
            icon: tile.icon
            accent: tile.accent
        }
        Loader {
            objectName: "tile_skeleton"
            active: tile.loading
            visible: active
            sourceComponent: LoadingBlock { width: 90; height: 26 }
        }
        Loader {
            id: lead
            objectName: "tile_lead"
            active: !tile.loading
            visible: active
            Layout.fillWidth: true
            sourceComponent: TextLabel {
                text: tile.lead_text
                px: 28
                font.weight: Font.Bold
                color: Theme.text_primary
                horizontalAlignment: Theme.align_start
            }
        }
        Loader {
            objectName: "tile_badge"
            active: !tile.loading && tile.badge_text !== "" && tile.trend_text === ""
            visible: active
            Layout.fillWidth: true
            sourceComponent: Line { }
        }
        Loader {
            objectName: "tile_trend"
            active: !tile.loading && tile.trend_text !== ""
            visible: active
            Layout.fillWidth: true
            sourceComponent: RowLayout {
                spacing: 6
                TrendBadge {
                    objectName: "tile_trend_badge"
                    rating: tile.trend_rating
                    text: tile.trend_text
                    up: tile.trend_up
                }
                Line { Layout.preferredHeight: 22; verticalAlignment: Text.AlignVCenter }
            }
        }
    }
    Loader {
        objectName: "tile_help"
        active: tile.help_text !== ""
        visible: active
        x: tile.width - 24
        y: 8
        sourceComponent: Item {
            width: 16
            height: 16
            HelpTip { x: 0.5; y: 0.5; text: tile.help_text }
        }
    }
}
