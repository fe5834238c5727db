import QtQuick
import Pivomark

// The hero row's summary of the service: the ring gauge of the active share
// ("3/5 actifs") at the top left, and the legend of active and inactive
// sites centred in the rest of the card.
PageCard {
    id: panel
    radius: Theme.radius_lg
    readonly property int active_count: UiState.majauto_active_count
    readonly property int inactive_count: UiState.majauto_inactive_count

    RingGauge {
        id: gauge
        objectName: "summary_gauge"
        x: 16
        y: 14
        ratio: UiState.majauto_active_ratio
        value: panel.active_count + "/" + (panel.active_count + panel.inactive_count)
        label: Tr.t("actifs")
    }
    Column {
        objectName: "summary_legend"
        x: gauge.x + gauge.width + 12
        width: panel.width - x - 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        LegendRow {
            objectName: "summary_active"
            dot: Theme.success
            text: Tr.plural(panel.active_count, "{} actif", "{} actifs")
            strong: true
        }
        LegendRow {
            objectName: "summary_inactive"
            dot: Theme.surface_muted
            text: Tr.plural(panel.inactive_count, "{} inactif", "{} inactifs")
        }
    }

    component LegendRow: Item {
        id: legend_row
        property color dot
        property string text
        property bool strong: false
        width: parent.width
        height: Math.max(10, legend_text.implicitHeight)
        Rectangle {
            width: 10
            height: 10
            radius: 3
            anchors.verticalCenter: parent.verticalCenter
            color: legend_row.dot
        }
        TextLabel {
            id: legend_text
            objectName: "legend_text"
            x: 18
            width: legend_row.width - 18
            anchors.verticalCenter: parent.verticalCenter
            text: legend_row.text
            px: 13
            font.weight: legend_row.strong ? Font.DemiBold : Font.Normal
            color: legend_row.strong ? Theme.text_primary : Theme.text_secondary
            horizontalAlignment: Theme.align_start
        }
    }
}
