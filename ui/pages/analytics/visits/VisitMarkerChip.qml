import QtQuick
import Pivomark

// The tag that marks a visit in a path row: "IA" on violet for a visit
// that came from an AI assistant, the translated "contact" on green for a
// visit that ended in a contact. "IA" reads the same in every language
// (the chip is 22 px wide); "contact" is translated. Fixed 22 x 15 or
// 48 x 15 whatever the theme; a longer translation overflows the chip,
// centred, never clipped.
Rectangle {
    property bool contact: false
    implicitWidth: contact ? 48 : 22
    implicitHeight: 15
    radius: 4
    color: contact ? "#16A34A" : "#7C3AED"

    TextLabel {
        objectName: "chip_text"
        anchors.centerIn: parent
        px: 10
        color: Theme.white
        horizontalAlignment: Theme.align_start
        text: parent.contact ? Tr.t("contact") : "IA"
    }
}
