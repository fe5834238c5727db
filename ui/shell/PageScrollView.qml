import QtQuick
import QtQuick.Controls.Basic
import Pivomark

// The scroll view of a page: its content (the children) scrolls inside the
// page's box, with the standard scroll bars. By default the vertical offset
// is the one the scrolling pages share, UiState.page_scroll_y (0 at the top,
// −d once scrolled down by d): scrolling writes it and a write moves the
// content. A page that keeps its own offset sets `shares_offset` false. The
// horizontal offset is always the page's own. An offset beyond the content
// shows its end (the content's bottom at the view's bottom), and the offset
// is taken again once the content or the view changes size.
Flickable {
    id: view
    property bool shares_offset: true
    // The content's size as it asks for it; the view is never smaller.
    property real content_height: 0
    property real content_min_width: 0
    default property alias content: holder.data

    contentWidth: Math.max(width, content_min_width)
    contentHeight: Math.max(height, content_height)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    property bool taking_shared_offset: false
    function take_shared_offset() {
        if (!shares_offset) return
        taking_shared_offset = true
        contentY = Math.min(Math.max(0, contentHeight - height), Math.max(0, -UiState.page_scroll_y))
        taking_shared_offset = false
    }
    onContentHeightChanged: take_shared_offset()
    onHeightChanged: take_shared_offset()
    onContentYChanged: {
        if (shares_offset && !taking_shared_offset)
            UiState.page_scroll_y = -contentY
    }
    Connections {
        target: UiState
        enabled: view.shares_offset
        function onPage_scroll_yChanged() {
            if (view.contentY !== -UiState.page_scroll_y) view.take_shared_offset()
        }
    }
    Component.onCompleted: take_shared_offset()

    Item {
        id: holder
        width: view.contentWidth
        height: view.contentHeight
    }

    ScrollBar.vertical: ScrollBar {
        objectName: "page_vertical_bar"
        policy: view.contentHeight > view.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    }
    ScrollBar.horizontal: ScrollBar {
        objectName: "page_horizontal_bar"
        policy: view.contentWidth > view.width ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    }
}
