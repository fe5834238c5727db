import QtQuick
import QtQuick.Layouts
import Pivomark

// The visits of the period by device, 300 × 320 px: the heading with the
// block's export pair, then the ring with the total in its hole and one
// legend row per device.
DashboardCard {
    id: card
    implicitWidth: 300
    implicitHeight: 320

    ColumnLayout {
        x: 16
        y: 14
        width: card.width - 32
        spacing: 12

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.minimumHeight: 26
            SectionHeading {
                objectName: "devices_heading"
                Layout.fillWidth: true
                title: Tr.t("Appareils")
                subtitle: Tr.t("Répartition des visites")
            }
            BlockExportButton {
                Layout.alignment: Qt.AlignTop
                block_key: "appareils"
            }
        }
        DonutLegendList {
            objectName: "devices_ring"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            block_key: "appareils"
            rows: UiState.device_segments
            center_value: UiState.devices_total_text
            center_caption: Tr.t("visites")
        }
    }
}
