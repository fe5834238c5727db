import QtQuick
import QtQuick.Layouts
import Pivomark

// A column of rows that come from the service or the user, inside a page
// that scrolls as a whole. The list stands as high as all its rows, `spacing`
// apart, but makes only the rows in the part of it that the page shows (and
// the view's cache margin either side): its inner view is placed over that
// part and scrolled to the same place, so that each row made stands exactly
// where the column puts it. Rows are made and dropped as the page scrolls,
// so a row keeps no state of its own that the model does not hold.
// Rows of one height give the list its exact height; rows of different
// heights give the view's estimate for the rows not made yet; as rows are
// made that estimate changes, and with `keep_shown_rows` the page moves by
// the same amount, so the rows in view stay where they stand.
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
    property bool keep_shown_rows: false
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
    // The widest least width (Layout.minimumWidth) of the rows made.
    readonly property real widest_least_width: {
        let widest = 0
        for (let i = 0; i < made.length; ++i) widest = Math.max(widest, made[i].Layout.minimumWidth)
        return widest
    }
    // Makes the row at `index` and scrolls the page to its top (rows out of
    // view have no element and no exact place); returns the row, which the
    // page can then keep in view.
    function bring_row(index) {
        var row = rows.itemAtIndex(index)
        if (!row) {
            // The view goes to the row on its own; the page follows it below.
            bringing = true
            rows.positionViewAtIndex(index, ListView.Beginning)
            row = rows.itemAtIndex(index)
            bringing = false
        }
        if (!row || !shown_by) return row
        var y = shown_by.contentItem.mapFromItem(list, 0, row.y - rows.originY).y
        shown_by.contentY = Math.min(Math.max(0, shown_by.contentHeight - shown_by.height), Math.max(0, y))
        place()
        return row
    }

    // Set, not bound: placing the view makes rows, which may change the
    // content height while the list's own height is still being set.
    implicitHeight: 0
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
        // Nothing to place while the view goes to a row, or once it is gone.
        if (bringing || !rows) return
        // An ancestor taken out: a block dropped by its loader, which deletes
        // it only later, makes no rows; one moved within the window is
        // followed again from where it stands now.
        if (!in_page()) {
            if (list.Window.window) follow_ancestors()
            return
        }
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
        shown_top = top
        rows.y = top
        rows.height = Math.max(0, Math.min(bottom, end) - top)
        rows.contentY = rows.originY + top
        // The rows of the new part are made now, not at the next frame, as
        // a column makes its rows with itself.
        rows.forceLayout()
    }

    // The list still stands where its ancestors were followed from: no item
    // between it and the page's content has been taken out since.
    function in_page() {
        for (let i = 1; i < followed.length; ++i)
            if (followed[i - 1].parent !== followed[i]) return false
        return followed.length === 0 || followed[followed.length - 1].parent === followed_from
    }

    // Where the part shown starts, and the view's origin the rows were
    // placed against: the first rows made above the part shown, or a new
    // estimate of the rows above them, move the origin, and the page then
    // moves with it.
    property real shown_top: 0
    property real placed_origin: 0
    property bool bringing: false
    function keep_rows_in_place() {
        if (!rows) return
        var moved = rows.originY - placed_origin
        placed_origin = rows.originY
        if (bringing) return
        if (keep_shown_rows && moved !== 0 && shown_by && shown_top > 0)
            shown_by.contentY = Math.max(0, shown_by.contentY - moved)
        place()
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
    property Item followed_from: null  // the parent of the farthest one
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
        followed_from = chain[chain.length - 1].parent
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
        onContentHeightChanged: {
            if (!list.across) list.implicitHeight = contentHeight
            list.place()
        }
        onOriginYChanged: list.keep_rows_in_place()
        onContentWidthChanged: if (list.across) list.place()
        onOriginXChanged: if (list.across) list.place()
    }
}
