import QtQuick
import Pivomark

// The page area's content for a page whose screen is not built yet: its
// heading, in the page's scroll view.
PageScrollView {
    id: page
    property string title: ""
    property string subtitle: ""
    content_height: heading.y + heading.height + Theme.page_inset

    Column {
        id: heading
        x: Theme.page_inset
        y: Theme.page_inset
        width: page.width - 2 * Theme.page_inset
        spacing: 6
        TextLabel {
            objectName: "page_title"
            width: parent.width
            text: page.title
            px: Theme.type_xl
            font.weight: Font.Bold
            horizontalAlignment: Theme.align_start
            elide: Text.ElideRight
        }
        TextLabel {
            objectName: "page_subtitle"
            width: parent.width
            text: page.subtitle
            px: Theme.type_base
            color: Theme.text_secondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
    }
}
