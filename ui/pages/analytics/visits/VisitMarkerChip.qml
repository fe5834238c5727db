import QtQuick
import Pivomark

// The tag that marks a visit in a path row: "IA" (the same in every
// language) on violet for a visit that came from an AI assistant, the
// translated "contact" on green for a visit that ended in a contact. On its
// own it is exactly as large as its text, with no margin; the path row
// gives it a fixed cell, where a longer translation overflows the chip,
// centred, never clipped.
Rectangle {
    property bool contact: false
    implicitWidth: Math.ceil(chip_text.implicitWidth)
    implicitHeight: chip_text.implicitHeight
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
