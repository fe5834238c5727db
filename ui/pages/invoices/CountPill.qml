import QtQuick
import QtQuick.Layouts
import Pivomark

// How many invoices a group holds ("12 factures", "1 facture"): filled grey
// with white text on a year, light with a border on a month.
Rectangle {
    id: chip
    property int count: 0
    property bool highlighted: true

    implicitWidth: label.implicitWidth + 20
    // A row that holds the chip never squeezes its text.
    Layout.minimumWidth: implicitWidth
    implicitHeight: 22
    radius: 11
    color: highlighted ? (Theme.dark ? "#475569" : "#64748B") : Theme.surface_muted
    border.width: highlighted ? 0 : 1
    border.color: Theme.border

    TextLabel {
        id: label
        objectName: "count_chip_text"
        x: 10
        width: chip.width - 20
        height: chip.height
        text: Tr.t(chip.count > 1 ? "{} factures" : "{} facture", chip.count)
        px: 12
        font.weight: Font.DemiBold
        color: chip.highlighted ? Theme.white : Theme.text_primary
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
    }
}
