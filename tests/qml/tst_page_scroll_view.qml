import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Pivomark

// The page scroll view: the launcher's lane kept free below the content,
// the wheel scrolling while a mouse drag does not, the
// horizontal bar shown whenever the page scrolls sideways, an item brought
// into view, and a form's problems showing themselves.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: view_component
        PageScrollView {
            width: 600
            height: 400
            shares_offset: false
            content_height: 2000
            Rectangle { objectName: "far_item"; y: 1500; width: 100; height: 80; color: Theme.primary }
            TextLabel { objectName: "text"; y: 20; text: "Un texte à sélectionner" }
        }
    }
    Component {
        id: form_component
        PageScrollView {
            width: 600
            height: 400
            shares_offset: false
            content_height: 2000
            property alias problems: box_slot.active
            Loader {
                id: box_slot
                y: 60
                width: 500
                active: false
                sourceComponent: FormErrorBox { objectName: "problems_box"; problems: ["L'adresse est vide."] }
            }
        }
    }

    TestCase {
        name: "PageScrollView"
        when: windowShown

        function cleanup() { UiState.current_page = ""; UiState.page_scroll_y = 0; UiState.right_to_left = false }

        function test_the_lane_stays_free_below_the_content() {
            var view = createTemporaryObject(view_component, root)
            compare(view.contentHeight, 2000 + Theme.launcher_lane)
            view.content_height = 100
            compare(view.contentHeight, 400, "a short page does not scroll")
            view.content_height = 390
            compare(view.contentHeight, 390 + Theme.launcher_lane, "content reaching the lane scrolls it clear")
        }

        function test_wheel_scrolls_and_a_drag_does_not() {
            var view = createTemporaryObject(view_component, root)
            mouseDrag(view, 300, 300, 0, -200)
            compare(view.contentY, 0, "a drag selects, it does not scroll")
            mouseWheel(view, 300, 200, 0, -120)
            tryCompare(view, "contentY", 60)
            mouseWheel(view, 300, 200, 0, 360)
            tryCompare(view, "contentY", 0)
        }

        // Shift held with the wheel still scrolls up and down, a wide page
        // too, and leaves the sideways offset where it is.
        function test_shift_with_the_wheel_scrolls_up_and_down() {
            var view = createTemporaryObject(view_component, root, { content_min_width: 900 })
            mouseWheel(view, 300, 200, 0, -120, Qt.NoButton, Qt.ShiftModifier)
            tryCompare(view, "contentY", 60)
            compare(view.contentX, 0)
        }

        function test_the_horizontal_bar_shows_while_the_page_scrolls_sideways() {
            var view = createTemporaryObject(view_component, root)
            var bar = view.ScrollBar.horizontal
            compare(bar.policy, ScrollBar.AlwaysOff)
            view.content_min_width = 800
            compare(bar.policy, ScrollBar.AlwaysOn)
        }

        // A page wider than the view opens at its reading start, its left
        // edge or, in right to left, its right edge, and keeps its distance
        // from that start while the content or the view changes width, the
        // content growing or shrinking; moved sideways, it stays within the
        // content.
        function test_a_wide_page_opens_at_its_reading_start_data() {
            return [ { tag: "left to right", rtl: false }, { tag: "right to left", rtl: true } ]
        }
        function test_a_wide_page_opens_at_its_reading_start(row) {
            UiState.right_to_left = row.rtl
            var view = createTemporaryObject(view_component, root, { content_min_width: 900 })
            compare(view.contentX, row.rtl ? 300 : 0)
            view.content_min_width = 1000
            compare(view.contentX, row.rtl ? 400 : 0, "the start stays in view")
            view.scroll_by(row.rtl ? 50 : -50, 0)
            compare(view.contentX, row.rtl ? 350 : 50)
            view.content_min_width = 1100
            compare(view.contentX, row.rtl ? 450 : 50, "50 px from the start")
            // A narrower content keeps the same distance from its start.
            view.content_min_width = 1000
            compare(view.contentX, row.rtl ? 350 : 50, "still 50 px from the start")
            view.width = 500
            compare(view.contentX, row.rtl ? 450 : 50, "in a narrower view too")
            view.width = 600
            // Scrolled to its far end, the content shrinks under the view.
            view.scroll_by(row.rtl ? 1000 : -1000, 0)
            compare(view.contentX, row.rtl ? 0 : 400)
            view.content_min_width = 900
            compare(view.contentX, row.rtl ? 0 : 300, "at the far end still")
            view.content_min_width = 0
            compare(view.contentX, 0)
        }

        // Both bars show at rest whenever the content overflows their
        // direction, and their handles thicken under the pointer.
        function test_bars_show_at_rest_while_the_content_overflows_data() {
            return [
                { tag: "vertical, overflowing", vertical: true, content_height: 2000, content_min_width: 0, shown: true },
                { tag: "vertical, fitting", vertical: true, content_height: 100, content_min_width: 0, shown: false },
                { tag: "horizontal, overflowing", vertical: false, content_height: 100, content_min_width: 800, shown: true },
                { tag: "horizontal, fitting", vertical: false, content_height: 100, content_min_width: 0, shown: false },
            ]
        }
        function test_bars_show_at_rest_while_the_content_overflows(row) {
            var view = createTemporaryObject(view_component, root)
            view.content_height = row.content_height
            view.content_min_width = row.content_min_width
            var bar = row.vertical ? view.ScrollBar.vertical : view.ScrollBar.horizontal
            compare(bar.visible, row.shown)
            if (row.shown) compare(bar.contentItem.opacity, 0.75, "seen without hovering or scrolling")
        }
        // A page that asks for it (the dashboard) gets a handle that thickens
        // under the pointer; every other page keeps the standard 6 px one.
        function test_the_handle_thickens_under_the_pointer_data() {
            return [
                { tag: "asked for", thickens: true, hovered: 10 },
                { tag: "standard", thickens: false, hovered: 6 },
            ]
        }
        function test_the_handle_thickens_under_the_pointer(row) {
            var view = createTemporaryObject(view_component, root)
            view.handle_thickens = row.thickens
            var bar = view.ScrollBar.vertical
            var handle = bar.contentItem
            compare(handle.width, 6)
            mouseMove(bar, bar.width / 2, bar.height / 10)
            tryVerify(function() { return bar.hovered })
            tryCompare(handle, "width", row.hovered)
            mouseMove(view, 100, 200)
            tryCompare(handle, "width", 6)
        }
        // The handle's thickness changes over 150 ms on the ease-out curve,
        // the one the program's other growing elements use.
        function test_the_handle_thickens_on_the_ease_out_curve() {
            var view = createTemporaryObject(view_component, root)
            view.handle_thickens = true
            var motion = view.ScrollBar.vertical.contentItem.motion
            compare(motion.duration, 150)
            compare(motion.easing.type, Easing.Bezier)
            var c = motion.easing.bezierCurve
            compare([c[0], c[1], c[2], c[3], c[4], c[5]], [0, 0, 0.58, 1, 1, 1])
        }

        // Each bar has an arrow button at either end: a click moves the page
        // a line of 20 px its way, holding it keeps moving it, and the handle
        // runs between the two buttons.
        function test_arrow_buttons_step_the_page_data() {
            return [
                { tag: "down", bar: "page_vertical_bar", arrow: "page_bar_forth", vertical: true, from: 0, step: 20 },
                { tag: "up", bar: "page_vertical_bar", arrow: "page_bar_back", vertical: true, from: 500, step: -20 },
                { tag: "right", bar: "page_horizontal_bar", arrow: "page_bar_forth", vertical: false, from: 0, step: 20 },
                { tag: "left", bar: "page_horizontal_bar", arrow: "page_bar_back", vertical: false, from: 300, step: -20 },
            ]
        }
        function test_arrow_buttons_step_the_page(row) {
            var view = createTemporaryObject(view_component, root, { content_min_width: 1200 })
            var bar = findChild(view, row.bar)
            var arrow = findChild(bar, row.arrow)
            tryVerify(function() { return bar.visible && arrow.width > 0 })
            var offset = function() { return row.vertical ? view.contentY : view.contentX }
            if (row.vertical) view.contentY = row.from
            else view.contentX = row.from
            var length = row.vertical ? bar.height : bar.width
            var across = row.vertical ? bar.width : bar.height
            compare(row.vertical ? [arrow.width, arrow.height] : [arrow.height, arrow.width], [across, view.bar_thickness])
            var start = row.vertical ? arrow.y : arrow.x
            // Both bars show: each ends before the corner they share.
            compare(start, row.step > 0 ? length - 2 * view.bar_thickness : 0, "at its end of the bar")
            var handle = findChild(bar, "page_bar_handle")
            var handle_start = row.vertical ? handle.y : handle.x
            verify(handle_start >= view.bar_thickness && handle_start + (row.vertical ? handle.height : handle.width) <= length - 2 * view.bar_thickness,
                   "the handle between the buttons")
            mouseClick(arrow)
            compare(offset(), row.from + row.step)
            mousePress(arrow)
            tryVerify(function() { return Math.abs(offset() - row.from) >= 4 * Math.abs(row.step) }, 3000, "held, it keeps moving")
            mouseRelease(arrow)
        }

        function test_an_item_is_brought_into_view() {
            var view = createTemporaryObject(view_component, root)
            var far = findChild(view, "far_item")
            view.show_item(far)
            tryVerify(function() {
                var top = far.mapToItem(view, 0, 0).y
                return top >= 0 && top + far.height <= view.height
            })
        }

        // A form sent from its bottom shows its problems at its top without
        // scrolling: the view stays where the user left it.
        function test_problems_shown_at_the_top_leave_the_view_alone() {
            var view = createTemporaryObject(form_component, root)
            view.contentY = 1200
            view.problems = true
            verify(findChild(view, "problems_box"))
            waitForRendering(view)
            compare(view.contentY, 1200)
        }
    }
}
