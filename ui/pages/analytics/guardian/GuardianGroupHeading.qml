import QtQuick
import Pivomark

// A heading of the status list (a group of checks, the outages): one line of
// small, bold, spaced grey letters.
TextLabel {
    property Item view
    objectName: "guardian_group_heading"
    // One line that never shortens: all of it.
    readonly property real minimum_width: Math.ceil(implicitWidth)
    px: 11
    font.weight: Font.Bold
    font.letterSpacing: 0.4
    color: Theme.text_tertiary
    horizontalAlignment: Theme.align_start
    text: view ? view.field("libelle") : ""
}
