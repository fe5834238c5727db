import QtQuick
import Pivomark

// A column of rows that come from the service or the user, inside a page
// that scrolls as a whole. The list stands as high as all its rows, `spacing`
// apart, but makes only the rows in the part of it that the page shows (and
// the view's cache margin either side): its inner view is placed over that
// part and scrolled to the same place, so that each row made stands exactly
// where the column puts it. Rows are made and dropped as the page scrolls,
// so a row keeps no state of its own that the model does not hold.
// Rows of one height give the list its exact height; rows of different
// heights give the view's estimate for the rows not made yet.
// The page's view is the nearest Flickable around the list (a list inside
// another one's row thus follows that row's list) unless `scroller` names
// one; with none, the list shows what the window shows of it.
// With `orientation: ListView.Horizontal` it is a row instead, as wide as
// all its rows, made over the part the page shows across.
Item {
    id: list
    property alias model: rows.model
    property alias delegate: rows.delegate
    property alias spacing: rows.spacing
    property alias orientation: rows.orientation
    readonly property bool across: rows.orientation === ListView.Horizontal
    readonly property alias count: rows.count
    property Item scroller: null
    // The row made at `index`, or null while it is out of view.
    function item_at(index) { return rows.itemAtIndex(index) }
    // The rows made at this moment: a measure over the rows (the widest
    // least width) reads these, never rows made for it. The view's own
    // highlight item, which it keeps among them, is left out.
    readonly property var made: {
        const out = []
        const items = rows.contentItem.children
        for (let i = 0; i < items.length; ++i)
            if (items[i] !== rows.highlightItem) out.push(items[i])
        return out
    }

    // A row's height is its rows' height, which its user gives.
    implicitHeight: across ? 0 : rows.contentHeight
    implicitWidth: across ? rows.contentWidth : 0

    readonly property Item shown_by: scroller ? scroller : nearest_flickable()
    function nearest_flickable() {
        for (var p = parent; p; p = p.parent)
            if (p.contentItem !== undefined && p.contentY !== undefined && p.flickableDirection !== undefined)
                return p
        return null
    }

    // Places the inner view over the part of the list that is shown.
    function place() {
        // An ancestor may still move while the list is torn down, its view
        // gone already.
        if (!rows) return
        if (across) return place_across()
        var top = 0
        var bottom = height
        if (shown_by) {
            top = shown_by.contentY - shown_by.contentItem.mapFromItem(list, 0, 0).y
            bottom = top + shown_by.height
        } else if (Window.window) {
            top = -list.mapToItem(null, 0, 0).y
            bottom = top + Window.height
        }
        var end = Math.min(height, rows.contentHeight)
        top = Math.min(Math.max(0, top), end)
        rows.y = top
        rows.height = Math.max(0, Math.min(bottom, end) - top)
        rows.contentY = rows.originY + top
        // The rows of the new part are made now, not at the next frame, as
        // a column makes its rows with itself.
        rows.forceLayout()
    }

    // The same across: the inner view spans the part of the row the page
    // shows. Its content keeps the same place within the row, the content's
    // start and end at the row's, so the first and last rows are reached
    // while the view still estimates the widths of rows not made.
    function place_across() {
        var left = 0
        var right = width
        if (shown_by) {
            left = shown_by.contentX - shown_by.contentItem.mapFromItem(list, 0, 0).x
            right = left + shown_by.width
        } else if (Window.window) {
            left = -list.mapToItem(null, 0, 0).x
            right = left + Window.width
        }
        left = Math.min(Math.max(0, left), width)
        var shown = Math.max(0, Math.min(right, width) - left)
        rows.x = left
        rows.width = shown
        rows.contentX = rows.originX + (width > shown ? left * Math.max(0, rows.contentWidth - shown) / (width - shown) : 0)
        rows.forceLayout()
    }

    // The list moves within the page when anything between it and the
    // page's content moves: each of those items is followed.
    property var followed: []
    function follow_ancestors() {
        for (var i = 0; i < followed.length; ++i) {
            followed[i].yChanged.disconnect(list, place)
            followed[i].xChanged.disconnect(list, place)
        }
        var chain = []
        var stop = shown_by ? shown_by.contentItem : null
        for (var p = list; p && p !== stop; p = p.parent) {
            p.yChanged.connect(list, place)
            if (across) p.xChanged.connect(list, place)
            chain.push(p)
        }
        followed = chain
        place()
    }
    Component.onCompleted: follow_ancestors()
    onParentChanged: follow_ancestors()
    onShown_byChanged: follow_ancestors()
    onHeightChanged: place()
    onWidthChanged: if (across) place()
    Connections {
        target: list.shown_by
        function onContentYChanged() { list.place() }
        function onHeightChanged() { list.place() }
        function onContentXChanged() { if (list.across) list.place() }
        function onWidthChanged() { if (list.across) list.place() }
    }
    Connections {
        target: list.shown_by ? null : list.Window
        function onHeightChanged() { list.place() }
        function onWidthChanged() { if (list.across) list.place() }
    }

    ListView {
        id: rows
        width: list.width
        height: list.across ? list.height : 0
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        onCountChanged: list.place()
        onContentHeightChanged: list.place()
        onOriginYChanged: list.place()
        onContentWidthChanged: if (list.across) list.place()
        onOriginXChanged: if (list.across) list.place()
    }
}
