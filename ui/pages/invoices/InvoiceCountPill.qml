import QtQuick
import Pivomark

// How many invoices a group holds ("12 factures", "1 facture"): filled grey
// with white text on a year, light with a border on a month.
Rectangle {
    id: pill
    property int count: 0
    property bool highlighted: true

    implicitWidth: label.implicitWidth + 20
    implicitHeight: 22
    radius: 11
    color: highlighted ? (Theme.dark ? "#475569" : "#64748B") : Theme.surface_muted
    border.width: highlighted ? 0 : 1
    border.color: Theme.border

    TextLabel {
        id: label
        objectName: "count_pill_text"
        x: 10
        width: pill.width - 20
        height: pill.height
        text: Tr.t(pill.count > 1 ? "{} factures" : "{} facture", pill.count)
        px: 12
        font.weight: Font.DemiBold
        color: pill.highlighted ? Theme.white : Theme.text_primary
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
    }
}
