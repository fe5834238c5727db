import QtQuick
import QtQuick.Layouts
import Pivomark

// The visits of the period by device, 300 × 320 px: the heading, the ring
// with the total in its hole and one legend row per device.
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
        }
    }
}
