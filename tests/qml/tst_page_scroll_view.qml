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

        function cleanup() { UiState.current_page = ""; UiState.page_scroll_y = 0 }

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

        function test_the_horizontal_bar_shows_while_the_page_scrolls_sideways() {
            var view = createTemporaryObject(view_component, root)
            var bar = view.ScrollBar.horizontal
            compare(bar.policy, ScrollBar.AlwaysOff)
            view.content_min_width = 800
            compare(bar.policy, ScrollBar.AlwaysOn)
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
