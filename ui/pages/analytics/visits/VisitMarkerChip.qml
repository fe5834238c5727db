import QtQuick
import QtQuick.Layouts
import Pivomark

// The tag that marks a visit in a path row: "IA" (the same in every
// language) on violet for a visit that came from an AI assistant, the
// translated "contact" on green for a visit that ended in a contact. Both
// are 15 px high, 22 and 48 px wide, or as wide as their text where it is
// longer (white text past a chip's edge could not be read), the text in
// the middle, in every reading direction.
Rectangle {
    property bool contact: false
    implicitWidth: Math.max(contact ? 48 : 22, Math.ceil(chip_text.implicitWidth))
    implicitHeight: 15
    Layout.minimumWidth: implicitWidth
    Layout.maximumWidth: implicitWidth
    Layout.minimumHeight: 15
    Layout.maximumHeight: 15
    radius: 4
    color: contact ? "#16A34A" : "#7C3AED"

    TextLabel {
        id: chip_text
        objectName: "chip_text"
        x: (parent.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        px: 10
        color: Theme.white
        horizontalAlignment: Theme.align_start
        text: parent.contact ? Tr.t("contact") : "IA"
    }
}
