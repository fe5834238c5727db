import QtQuick
import Pivomark

// The tag that marks a visit in a path row: "IA" (the same in every
// language) on violet for a visit that came from an AI assistant, the
// translated "contact" on green for a visit that ended in a contact. Both
// are 15 px high and as wide as their text, with no padding: the path row
// gives them their cells (22 and 48 px, or the text's width where it is
// longer), the text at the cell's start.
Rectangle {
    property bool contact: false
    implicitWidth: Math.ceil(chip_text.implicitWidth)
    implicitHeight: 15
    radius: 4
    color: contact ? "#16A34A" : "#7C3AED"

    TextLabel {
        id: chip_text
        objectName: "chip_text"
        x: Theme.rtl ? parent.width - width : 0
        anchors.verticalCenter: parent.verticalCenter
        px: 10
        color: Theme.white
        horizontalAlignment: Theme.align_start
        text: parent.contact ? Tr.t("contact") : "IA"
    }
}
