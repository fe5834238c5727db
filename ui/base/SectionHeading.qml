import QtQuick
import Pivomark

// The heading of a card, a list or a form section: a bold title and, while
// it is not empty, a muted subtitle 2 px under it, on one line elided, or
// wrapped at word boundaries with `wrap`.
Column {
    id: heading
    property string title: ""
    property string subtitle: ""
    property bool wrap: false
    spacing: 2
    TextLabel {
        objectName: "heading_title"
        width: heading.width
        text: heading.title
        px: Theme.type_md
        font.weight: Font.Bold
        color: Theme.text_primary
        horizontalAlignment: Theme.align_start
        elide: Text.ElideRight
    }
    Loader {
        objectName: "heading_subtitle"
        active: heading.subtitle !== ""
        visible: active
        width: heading.width
        sourceComponent: TextLabel {
            text: heading.subtitle
            px: Theme.type_sm
            color: Theme.text_tertiary
            wrapMode: heading.wrap ? Text.WordWrap : Text.NoWrap
            elide: heading.wrap ? Text.ElideNone : Text.ElideRight
            horizontalAlignment: Theme.align_start
        }
    }
}
