import QtQuick
import QtQuick.Layouts
import Pivomark

// The visits of the period by device, 300 × 320 px: the heading with the
// block's export pair, under it the 156 px ring centred with the total in
// its hole, and under the ring one legend row per device, 6 px apart.
// Rows beyond the card's room run past its bottom edge, never clipped; a
// device name is never shortened (a long one pushes its count past the row).
DashboardCard {
    id: card
    // The device slices {key, label, path, color, value}: a list model, or an array.
    property var rows: UiState.device_segments
    implicitWidth: 300
    implicitHeight: 320

    ColumnLayout {
        x: 16
        y: 14
        width: card.width - 32
        spacing: 12

        RowLayout {
            objectName: "devices_header"
            spacing: 8
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.minimumHeight: 26
            SectionHeading {
                objectName: "devices_heading"
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: Tr.t("Appareils")
                subtitle: Tr.t("Répartition des visites")
            }
            BlockExportButton {
                Layout.alignment: Qt.AlignTop
                block_key: "appareils"
            }
        }
        Item {
            objectName: "devices_ring_area"
            Layout.fillWidth: true
            Layout.preferredHeight: 156
            DonutChart {
                objectName: "devices_ring"
                x: (parent.width - width) / 2
                width: 156
                height: 156
                segments: card.rows
                center_value: UiState.devices_total_text
                center_label: Tr.t("visites")
            }
        }
        Column {
            id: legend
            objectName: "devices_legend"
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: card.rows
                DonutLegendRow {
                    required property var model
                    objectName: "legend_row"
                    width: legend.width
                    slice: model.modelData !== undefined ? model.modelData : model
                    block_key: "appareils"
                    text_px: 12.5
                    shortens_label: false
                }
            }
        }
    }
}
