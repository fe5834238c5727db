import QtQuick
import QtQuick.Layouts
import Pivomark

// A structured-data script shown whole in a rounded panel: monospaced,
// wrapped at any character, the panel as high as the wrapped text plus
// 10 px above and below.
Rectangle {
    id: panel
    objectName: "seo_code_panel"
    // A SeoBlock of kind "code": only its body is shown.
    property var block: ({})
    implicitHeight: code_text.implicitHeight + 20
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight
    radius: 10
    color: Theme.surface_subtle
    TextLabel {
        id: code_text
        objectName: "seo_code_text"
        x: 12
        y: 10
        width: parent.width - 24
        // The lines stand at the reading start (the right edge in right
        // to left), each keeping its characters in left-to-right order (a
        // left-to-right mark leads it), so that a line starting with a
        // Hebrew word lines up on the same side as the others.
        text: (panel.block.body || "").split("\n").map(line => "\u200E" + line).join("\n")
        Accessible.name: panel.block.body || ""
        px: 12
        font.family: "Consolas"
        wrapMode: Text.WrapAnywhere
        horizontalAlignment: Theme.align_start
        clip: true
    }
}
