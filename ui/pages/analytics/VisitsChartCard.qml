import QtQuick
import QtQuick.Layouts
import Pivomark

// The overview's chart row, 320 px high: the chart card (the series of the
// period, the previous period in grey beside it while one is compared, with
// its legend; dimmed while the statistics load) and, while the row is wider
// than 900 px, the devices card, always 300 px wide, 12 px to its right.
// The chart card asks for the widths of its header row and legend (the
// chart itself asks for none); the devices card adds its 300 px and the gap.
RowLayout {
    id: panel
    // The page's content width; a panel not handed one shows no devices card.
    property real content_width: 0
    readonly property bool devices_shown: content_width > 900
    readonly property real devices_width: devices_shown ? 12 + 300 : 0
    readonly property real minimum_width: card.minimum_width + devices_width
    readonly property real natural_width: card.natural_width + devices_width
    spacing: 12
    implicitHeight: 320

    DashboardCard {
        id: card
        objectName: "chart_card"
        // The header row (title block, 8 px, the export pair) and, while
        // shown, the legend (swatch, 6 px, the caption down to "…").
        readonly property real header_minimum: Math.ceil(heading.Layout.minimumWidth) + 8 + export_pair.implicitWidth
        readonly property real header_natural: Math.ceil(heading.implicitWidth) + 8 + export_pair.implicitWidth
        readonly property real legend_minimum: legend.item ? 12 + 6 + legend.item.text_minimum : 0
        readonly property real legend_natural: legend.item ? 12 + 6 + legend.item.text_natural : 0
        readonly property real minimum_width: Math.max(header_minimum, legend_minimum) + 32
        readonly property real natural_width: Math.max(header_natural, legend_natural) + 32
        Layout.fillWidth: true
        Layout.minimumWidth: minimum_width
        Layout.preferredWidth: natural_width
        Layout.preferredHeight: 320

        ColumnLayout {
            x: 16
            y: 14
            width: card.width - 32
            height: card.height - 28
            spacing: 12

            // As tall as the title block needs, at least 26 px; the title
            // block fills that height from the top, the export pair at the top.
            RowLayout {
                objectName: "chart_header"
                spacing: 8
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.minimumHeight: 26
                SectionHeading {
                    id: heading
                    objectName: "chart_heading"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    title: UiState.stats_loaded ? Tr.t("Pages vues") + " · " + UiState.period_label
                                                : Tr.t("Visites sur 30 jours")
                    subtitle: UiState.site_address
                }
                BlockExportButton {
                    id: export_pair
                    Layout.alignment: Qt.AlignTop
                    block_key: "serie"
                }
            }
            Loader {
                id: legend
                objectName: "chart_legend"
                active: UiState.comparison_shown
                visible: active
                Layout.fillWidth: true
                sourceComponent: RowLayout {
                    readonly property real text_minimum: legend_text.Layout.minimumWidth
                    readonly property real text_natural: Math.ceil(legend_text.implicitWidth)
                    spacing: 6
                    Rectangle {
                        objectName: "chart_legend_swatch"
                        Layout.minimumWidth: 12
                        Layout.maximumWidth: 12
                        Layout.preferredWidth: 12
                        Layout.preferredHeight: 12
                        radius: 3
                        color: series.previous_color
                    }
                    TextLabel {
                        id: legend_text
                        objectName: "chart_legend_text"
                        Layout.fillWidth: true
                        // A long caption shortens down to "…", never the swatch.
                        Layout.minimumWidth: Math.ceil(legend_ellipsis.advanceWidth)
                        text: UiState.comparison_legend
                        px: 12
                        color: Theme.text_tertiary
                        horizontalAlignment: Theme.align_start
                        elide: Text.ElideRight

                        TextMetrics {
                            id: legend_ellipsis
                            font: legend_text.font
                            text: "\u2026"
                        }
                    }
                }
            }
            SeriesChart {
                id: series
                objectName: "chart_series"
                Layout.fillWidth: true
                Layout.fillHeight: true
                bars: UiState.chart_bars
                grid_labels: UiState.chart_axis_labels
                previous_ratios: UiState.comparison_shown ? UiState.previous_bar_ratios : []
                previous_values: UiState.comparison_shown ? UiState.previous_bar_values : []
                unit: UiState.stats_loaded ? Tr.t("pages vues") : Tr.t("visites")
                placeholder: UiState.analytics_loading
            }
        }
    }
    Loader {
        objectName: "devices_card"
        active: panel.devices_shown
        visible: active
        Layout.minimumWidth: 300
        Layout.maximumWidth: 300
        Layout.preferredWidth: 300
        Layout.preferredHeight: 320
        sourceComponent: DeviceBreakdownCard { }
    }
}
