import QtQuick
import QtQuick.Layouts
import Pivomark

// The overview's chart row, 320 px high: the chart card (the series of the
// period, the previous period in grey beside it while one is compared, with
// its legend; dimmed while the statistics load) and, while the row is wider
// than 900 px, the devices card, always 300 px wide, 12 px to its right.
RowLayout {
    id: panel
    property real content_width: width
    spacing: 12
    implicitHeight: 320

    DashboardCard {
        id: card
        objectName: "chart_card"
        Layout.fillWidth: true
        Layout.preferredHeight: 320

        ColumnLayout {
            x: 16
            y: 14
            width: card.width - 32
            height: card.height - 28
            spacing: 12

            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                Layout.minimumHeight: 26
                SectionHeading {
                    objectName: "chart_heading"
                    Layout.fillWidth: true
                    title: UiState.stats_loaded ? Tr.t("Pages vues") + " · " + UiState.period_label
                                                : Tr.t("Visites sur 30 jours")
                    subtitle: UiState.site_address
                }
                BlockExportButton {
                    Layout.alignment: Qt.AlignTop
                    block_key: "serie"
                }
            }
            Loader {
                objectName: "chart_legend"
                active: UiState.comparison_shown
                visible: active
                Layout.fillWidth: true
                sourceComponent: RowLayout {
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
                        Layout.minimumWidth: Math.ceil(Math.min(legend_ellipsis.advanceWidth, implicitWidth))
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
        active: panel.content_width > 900
        visible: active
        Layout.minimumWidth: 300
        Layout.maximumWidth: 300
        Layout.preferredWidth: 300
        Layout.preferredHeight: 320
        sourceComponent: DeviceBreakdownCard { }
    }
}
