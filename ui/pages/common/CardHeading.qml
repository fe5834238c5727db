import QtQuick
import Pivomark

// The heading of a page's card: a bold title and, while it is not empty, a
// muted subtitle under it that wraps at word boundaries.
Column {
    id: heading
    property string title: ""
    property string subtitle: ""
    spacing: 2
    TextLabel {
        objectName: "heading_title"
        width: heading.width
        text: heading.title
        px: Theme.type_md
        font.weight: Font.Bold
        horizontalAlignment: Theme.align_start
    }
    Loader {
        objectName: "heading_subtitle"
        active: heading.subtitle !== ""
        visible: active
        width: heading.width
        sourceComponent: TextLabel {
            text: heading.subtitle
            px: Theme.type_sm
            color: Theme.text_secondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
    }
}
