import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import Pivomark

// The scroll view of a page: its content (the children) scrolls inside the
// page's box, with the standard scroll bars. By default the vertical offset
// is the one the scrolling pages share, UiState.page_scroll_y (0 at the top,
// −d once scrolled down by d): scrolling writes it and a write moves the
// content. A page that keeps its own offset sets `shares_offset` false; one
// that keeps its own place besides names it in `place_key` (below). The
// horizontal offset is always the page's own, counted from the content's
// reading start: a page wider than the view opens at its left edge, or at
// its right edge in right to left (unless the page, whose layout is not
// mirrored, sets `mirrored_sideways` false: then from its left edge in every
// language), and keeps that distance from its start while the content or
// the view changes width. An offset beyond the content
// shows its end (the content's bottom at the view's bottom), and the offset
// is taken again once the content or the view changes size.
// Below its content the view keeps the assistant launcher's lane free, so
// that once scrolled to the end nothing lies under the floating button;
// `lane_clear` says whether that lane is what the view shows at its bottom.
// A page keeps `bottom_space` under its last block: with the lane, the
// theme's page_bottom_padding.
// The wheel and the scroll bars scroll, each bar with an arrow button at
// either end that moves the page by a line of 20 px, again and again while
// held; a mouse drag does not scroll (it selects text), so the view takes
// no drag of its own.
// Towards its parent the view asks for at least 50 px either way, prefers
// nothing and takes all the room it is given.
Flickable {
    id: view
    Layout.minimumWidth: 50
    Layout.minimumHeight: 50
    Layout.preferredWidth: 0
    Layout.preferredHeight: 0
    Layout.fillWidth: true
    Layout.fillHeight: true
    property bool shares_offset: true
    // The scroll bars keep the standard handle unless a page asks for one
    // that thickens under the pointer.
    property bool handle_thickens: false
    // How thick a bar stands across the view's edge, its handle and the
    // room around it: the standard 10 px unless a page asks for more.
    property real bar_thickness: 10
    // The content's size as it asks for it; the view is never smaller.
    property real content_height: 0
    property real content_min_width: 0
    readonly property real bottom_space: Math.max(0, Theme.page_bottom_padding - Theme.launcher_lane)
    default property alias content: holder.data

    contentWidth: Math.max(width, content_min_width)
    contentHeight: Math.max(height, content_height + Theme.launcher_lane)
    // Where the empty last cell that closes a page's column ends: the
    // bottom space above the launcher's lane, at the view's bottom while
    // the content is shorter than the view.
    readonly property real filler_bottom: contentHeight - Theme.launcher_lane - bottom_space
    readonly property bool lane_clear: contentY + height - Theme.launcher_lane >= content_height - 0.5
    boundsBehavior: Flickable.StopAtBounds
    interactive: false
    clip: true

    // Brings an item of the content into view (a form's problems, an opened
    // article), whole when it fits, else its top; it is kept in view while
    // the layout settles, until the user scrolls.
    property Item shown_item: null
    function show_item(item) {
        shown_item = item
        Qt.callLater(bring_shown_item)
    }
    function bring_shown_item() {
        if (!shown_item) return
        var top = shown_item.mapToItem(holder, 0, 0).y - 16
        var bottom = top + shown_item.height + 32
        var y = contentY
        if (bottom > y + height) y = bottom - height
        if (top < y) y = top
        contentY = Math.min(Math.max(0, contentHeight - height), Math.max(0, y))
    }

    // One notch of a wheel moves three lines of 20 px; a touchpad moves by
    // its own pixels. With Shift held too the wheel scrolls up and down;
    // only a sideways wheel or swipe moves the page sideways.
    function scroll_by(dx, dy) {
        shown_item = null
        contentX = Math.min(max_x, Math.max(0, contentX - dx))
        contentY = Math.min(Math.max(0, contentHeight - height), Math.max(0, contentY - dy))
    }
    WheelHandler {
        objectName: "page_wheel"
        target: null
        onWheel: (event) => {
            var d = event.pixelDelta.x !== 0 || event.pixelDelta.y !== 0
                  ? Qt.point(event.pixelDelta.x, event.pixelDelta.y)
                  : Qt.point(event.angleDelta.x / 2, event.angleDelta.y / 2)
            view.scroll_by(d.x, d.y)
        }
    }

    // How far the content is scrolled sideways from its reading start.
    readonly property real max_x: Math.max(0, contentWidth - width)
    property bool mirrored_sideways: true
    readonly property bool starts_at_right: Theme.rtl && mirrored_sideways
    property real start_offset: 0
    property bool placing_x: false
    function place_x() {
        placing_x = true
        var offset = Math.min(start_offset, max_x)
        contentX = starts_at_right ? max_x - offset : offset
        placing_x = false
    }
    onMax_xChanged: place_x()
    // The view's own clamping while the content changes width (before
    // max_x follows) is no move of the user's: the distance stays.
    onContentXChanged: {
        if (!placing_x && max_x === Math.max(0, contentWidth - width))
            start_offset = starts_at_right ? max_x - contentX : contentX
    }
    Connections {
        target: Theme
        function onRtlChanged() { view.start_offset = 0; view.place_x() }
    }

    property bool taking_shared_offset: false
    function take_shared_offset() {
        if (!shares_offset) return
        taking_shared_offset = true
        contentY = Math.min(Math.max(0, contentHeight - height), Math.max(0, -UiState.page_scroll_y))
        taking_shared_offset = false
        if (place_page !== "" && UiState.restoring_page_scroll) place_after_step.restart()
    }
    onContentHeightChanged: {
        take_shared_offset()
        if (shown_item) bring_shown_item()
    }
    onHeightChanged: take_shared_offset()
    onContentYChanged: {
        if (place_key !== "" && !taking_shared_offset) UiState[place_key] = -contentY
        if (!shares_offset || taking_shared_offset) return
        // Held back at the end of a content that is still shorter than the
        // shared offset (a page filling in, a width change): not a move of
        // the user's, so the offset the pages share stays.
        if (contentY >= Math.max(0, contentHeight - height) - 0.5 && -UiState.page_scroll_y > contentY) return
        UiState.page_scroll_y = -contentY
    }
    Connections {
        target: UiState
        enabled: view.shares_offset
        function onPage_scroll_yChanged() {
            if (view.contentY !== -UiState.page_scroll_y) view.take_shared_offset()
        }
    }
    Component.onCompleted: {
        take_shared_offset()
        place_x()
        following_place = place_key !== ""
        if (following_place) Qt.callLater(take_kept_place)
    }

    // A page that also keeps its own place, where it was left, names the
    // UiState property that holds it in `place_key` (the y of its content:
    // 0 at the top, −d once scrolled down by d): the user's scrolling writes
    // it (on a page reached by a history step too), a write scrolls the
    // page, and the page opened afresh (the page switch leaves the shared
    // offset at the top, no history step is putting an offset back) starts
    // there. Offsets the view takes from the shared one (the page switch)
    // leave it alone; a page that names its id in `place_page` also keeps
    // the offset a history step gives it, once the step is done, if it is
    // still the current page (a step away writes the next page's offset
    // while this one is still shown).
    property string place_key: ""
    property string place_page: ""
    Timer {
        id: place_after_step
        objectName: "place_after_step"
        interval: 0
        onTriggered: if (UiState.current_page === view.place_page) UiState[view.place_key] = -view.contentY
    }
    readonly property real kept_place: place_key !== "" ? UiState[place_key] : 0
    // Writes are followed once the view is made (not the key's first read).
    property bool following_place: false
    function take_kept_place() {
        if (!UiState.restoring_page_scroll && UiState.page_scroll_y === 0 && kept_place < 0)
            UiState.page_scroll_y = kept_place
    }
    onKept_placeChanged: {
        if (following_place && Math.abs(contentY + kept_place) > 0.5) UiState.page_scroll_y = kept_place
    }

    Item {
        id: holder
        width: view.contentWidth
        height: view.contentHeight
    }

    // An arrow button at one end of a bar: a small filled triangle with
    // rounded corners, 8 x 6 px on a vertical bar and 6 x 8 px on a
    // horizontal one, pointing away from the handle's track.
    component BarArrow: Item {
        id: arrow
        required property PageScrollBar scroll_bar
        // Where it points: towards the start (up, left) or the end.
        property bool towards_end: false
        readonly property bool vertical: scroll_bar.vertical
        readonly property real tip_across: vertical ? 8 : 6
        readonly property real tip_along: vertical ? 6 : 8
        readonly property bool pressed: touch.pressed
        width: vertical ? scroll_bar.width : view.bar_thickness
        height: vertical ? view.bar_thickness : scroll_bar.height
        x: vertical || !towards_end ? 0 : scroll_bar.width - scroll_bar.corner - width
        y: !vertical || !towards_end ? 0 : scroll_bar.height - scroll_bar.corner - height
        function step() {
            var line = towards_end ? -20 : 20
            if (vertical) view.scroll_by(0, line)
            else view.scroll_by(line, 0)
        }
        Shape {
            anchors.centerIn: parent
            width: arrow.vertical ? arrow.tip_across : arrow.tip_along
            height: arrow.vertical ? arrow.tip_along : arrow.tip_across
            ShapePath {
                readonly property color tint: arrow.pressed ? arrow.scroll_bar.palette.dark : arrow.scroll_bar.palette.mid
                fillColor: tint
                strokeColor: tint
                strokeWidth: 1
                joinStyle: ShapePath.RoundJoin
                // The tip, then the two corners of the base.
                startX: arrow.vertical ? 4 : (arrow.towards_end ? 6 : 0)
                startY: arrow.vertical ? (arrow.towards_end ? 6 : 0) : 4
                PathLine {
                    x: arrow.vertical ? 8 : (arrow.towards_end ? 0 : 6)
                    y: arrow.vertical ? (arrow.towards_end ? 0 : 6) : 8
                }
                PathLine {
                    x: arrow.vertical ? 0 : (arrow.towards_end ? 0 : 6)
                    y: arrow.vertical ? (arrow.towards_end ? 0 : 6) : 0
                }
                PathLine {
                    x: arrow.vertical ? 4 : (arrow.towards_end ? 6 : 0)
                    y: arrow.vertical ? (arrow.towards_end ? 6 : 0) : 4
                }
            }
        }
        MouseArea {
            id: touch
            anchors.fill: parent
            onPressed: { arrow.step(); repeat.interval = 400; repeat.start() }
            onReleased: repeat.stop()
            onCanceled: repeat.stop()
        }
        // Held down, it steps again after 400 ms, then every 50 ms.
        Timer {
            id: repeat
            repeat: true
            onTriggered: { interval = 50; arrow.step() }
        }
    }

    // Each bar shows whenever the content overflows in its direction; with
    // `handle_thickens` its handle, thin at rest, thickens under the pointer.
    // Its arrow buttons take a square as thick as the bar at each end; the
    // handle moves between them. Where both bars show, each ends before the
    // corner they share.
    component PageScrollBar: ScrollBar {
        id: bar
        hoverEnabled: true
        // The room the bar keeps before its handle (left of a vertical one,
        // above a horizontal one), so that the bar keeps `bar_thickness`
        // while its handle thickens.
        readonly property real corner: (vertical ? view.contentWidth > view.width : view.contentHeight > view.height)
                                       ? view.bar_thickness : 0
        readonly property real handle_across: vertical ? contentItem.implicitWidth : contentItem.implicitHeight
        readonly property real lead_padding: Math.max(0, view.bar_thickness - (vertical ? rightPadding : bottomPadding) - handle_across)
        leftPadding: vertical ? lead_padding : padding + view.bar_thickness
        topPadding: horizontal ? lead_padding : padding + view.bar_thickness
        rightPadding: horizontal ? padding + view.bar_thickness + corner : padding
        bottomPadding: vertical ? padding + view.bar_thickness + corner : padding
        BarArrow { objectName: "page_bar_back"; scroll_bar: bar }
        BarArrow { objectName: "page_bar_forth"; scroll_bar: bar; towards_end: true }
        contentItem: Rectangle {
            objectName: "page_bar_handle"
            // A handle that thickens is thin at rest and grows within the
            // bar; any other fills the bar but for its 2 px margins.
            implicitWidth: !view.handle_thickens ? view.bar_thickness - 2 * bar.padding
                                                 : bar.hovered || bar.pressed ? 10 : 6
            implicitHeight: implicitWidth
            radius: Math.min(width, height) / 2
            color: bar.pressed ? bar.palette.dark : bar.palette.mid
            opacity: 0.75
            // The thickness changes over 150 ms on the ease-out curve.
            readonly property alias motion: handle_motion
            Behavior on implicitWidth {
                NumberAnimation { id: handle_motion; duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] }
            }
        }
    }
    ScrollBar.vertical: PageScrollBar {
        objectName: "page_vertical_bar"
        onPressedChanged: view.shown_item = null
        policy: view.contentHeight > view.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }
    ScrollBar.horizontal: PageScrollBar {
        objectName: "page_horizontal_bar"
        policy: view.contentWidth > view.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }
}
