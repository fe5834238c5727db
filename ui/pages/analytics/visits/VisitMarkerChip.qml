import QtQuick
import Pivomark

// The tag that marks a visit in a path row: "IA" (the same in every
// language) on violet for a visit that came from an AI assistant, the
// translated "contact" on green for a visit that ended in a contact. Both
// are 15 px high, 22 and 48 px wide whatever their text measures: a longer
// translation overflows the chip, centred, never clipped.
Rectangle {
    property bool contact: false
    implicitWidth: contact ? 48 : 22
    implicitHeight: 15
    radius: 4
    color: contact ? "#16A34A" : "#7C3AED"

    TextLabel {
        id: chip_text
        objectName: "chip_text"
        anchors.centerIn: parent
        px: 10
        color: Theme.white
        horizontalAlignment: Theme.align_start
        text: parent.contact ? Tr.t("contact") : "IA"
    }
}
