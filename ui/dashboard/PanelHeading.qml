import QtQuick
import Pivomark

// The heading of a dashboard panel: a bold title and, when it is not empty,
// a muted subtitle under it.
Column {
    id: heading
    property string title: ""
    property string subtitle: ""
    spacing: 2
    TextLabel {
        objectName: "panel_title"
        width: heading.width
        text: heading.title
        px: 15
        font.weight: Font.Bold
        horizontalAlignment: Theme.align_start
        elide: Text.ElideRight
    }
    Loader {
        objectName: "panel_subtitle"
        active: heading.subtitle !== ""
        visible: active
        width: heading.width
        sourceComponent: TextLabel {
            text: heading.subtitle
            px: 12
            color: Theme.text_tertiary
            horizontalAlignment: Theme.align_start
            elide: Text.ElideRight
        }
    }
}
