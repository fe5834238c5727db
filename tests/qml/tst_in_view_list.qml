import QtQuick
import QtTest
import Pivomark

// InViewList: a column of many rows inside a page that scrolls as a whole
// stands as high as all its rows, puts each row where the column does, and
// makes only the rows the page shows, wherever it is scrolled, whatever
// moves the list within the page, and with no page around it.
Rectangle {
    id: root
    width: 500
    height: 600
    color: "white"

    // Rows made at this moment, and made in all, counted by the rows themselves.
    property int made: 0
    property int created: 0

    Component {
        id: row_component
        Rectangle {
            required property int index
            width: ListView.view.width
            height: 40
            color: "#4f46e5"
            Component.onCompleted: { ++root.made; ++root.created }
            Component.onDestruction: --root.made
        }
    }

    // A page of 300 px that scrolls: a heading above the list, a footer below.
    Component {
        id: page_component
        Flickable {
            property alias heading: heading
            property alias list: list
            property alias footer: footer
            width: 400
            height: 300
            contentHeight: footer.y + footer.height
            interactive: false
            Column {
                width: parent.width
                spacing: 10
                Rectangle { id: heading; width: parent.width; height: 200 }
                InViewList {
                    id: list
                    width: parent.width
                    spacing: 8
                    model: 100000
                    delegate: row_component
                }
                Rectangle { id: footer; width: parent.width; height: 50 }
            }
        }
    }

    // The same page with the list of `dropped_rows` in a block its loader
    // may drop, and a second column lower down the block may move to.
    ListModel { id: dropped_rows }
    Component {
        id: dropped_page_component
        Flickable {
            property alias heading: heading
            property alias block: block
            property alias lower: lower
            width: 400
            height: 300
            contentHeight: 20000
            interactive: false
            Column {
                width: parent.width
                spacing: 10
                Rectangle { id: heading; width: parent.width; height: 200 }
                Loader {
                    id: block
                    width: parent.width
                    sourceComponent: Column {
                        property alias list: list
                        width: parent ? parent.width : 400
                        InViewList {
                            id: list
                            width: parent.width
                            spacing: 8
                            model: dropped_rows
                            delegate: row_component
                        }
                    }
                }
                Column { id: lower; width: parent.width }
            }
        }
    }

    Component {
        id: bare_component
        InViewList {
            width: 400
            spacing: 8
            model: 100000
            delegate: row_component
        }
    }

    TestCase {
        name: "InViewList"
        when: windowShown

        function make(component) {
            var c = createTemporaryObject(component, root)
            waitForRendering(c)
            return c
        }
        // Where row `index` stands in the page's content.
        function row_y(page, index) {
            return page.list.item_at(index).mapToItem(page.contentItem, 0, 0).y
        }

        function test_height_holds_every_row() {
            var page = make(page_component)
            compare(page.list.count, 100000)
            compare(page.list.height, 100000 * 48 - 8)
            compare(page.footer.y, 200 + 10 + page.list.height + 10)
        }

        // Scrolled anywhere, the rows the page shows stand 48 px apart
        // below the heading, and a view of 300 px makes a few dozen rows.
        function test_rows_in_view_data() {
            return [
                { tag: "top", y: 0 },
                { tag: "heading half out", y: 120 },
                { tag: "middle", y: 2400000 },
                { tag: "between two rows", y: 2400000 + 44 },
                { tag: "end", y: -1 },
            ]
        }
        function test_rows_in_view(row) {
            var page = make(page_component)
            page.contentY = row.y < 0 ? page.contentHeight - page.height : row.y
            var first = Math.max(0, Math.floor((page.contentY - 210) / 48))
            var last = Math.min(99999, Math.floor((page.contentY + page.height - 210) / 48))
            for (var i = first; i <= last; ++i) {
                verify(page.list.item_at(i) !== null, "row " + i + " is made")
                compare(row_y(page, i), 210 + i * 48)
            }
            verify(root.made > 0)
            verify(root.made < 40, root.made + " rows made")
            verify(page.list.item_at(first > 200 ? first - 200 : last + 200) === null)
        }

        // The list out of view makes no more rows than it would show.
        function test_list_out_of_view() {
            var page = make(page_component)
            page.list.parent.y = 1000
            waitForRendering(page)
            verify(root.made < 40, root.made + " rows made")
            page.list.parent.y = 0
            page.heading.height = 2000
            verify(root.made < 40, root.made + " rows made")
            page.contentY = 2010 + 4800
            tryVerify(() => page.list.item_at(100) !== null)
            compare(row_y(page, 100), 2010 + 4800)
        }

        // A block growing above the list moves it down the page: the rows
        // made follow the part the page now shows.
        function test_moved_by_the_column() {
            var page = make(page_component)
            page.contentY = 48000
            verify(page.list.item_at(1000) !== null)
            page.heading.height = 200 + 48 * 500
            tryVerify(() => page.list.item_at(500) !== null)
            compare(row_y(page, 500), 200 + 48 * 500 + 10 + 500 * 48)
            verify(page.list.item_at(1000) === null)
            verify(root.made < 40, root.made + " rows made")
        }

        // `made` holds the rows made at each moment, and nothing else of the
        // view, for the measures over the rows: it follows the page's
        // scrolling.
        function test_made_follows_the_rows_in_view() {
            var page = make(page_component)
            var holds = function(index) {
                var made = page.list.made
                for (var i = 0; i < made.length; ++i)
                    if (made[i] === page.list.item_at(index)) return true
                return false
            }
            verify(page.list.made.length > 0 && page.list.made.length < 40)
            verify(holds(0))
            page.contentY = 2400000
            tryVerify(() => page.list.item_at(50000) !== null && holds(50000))
            verify(page.list.made.length < 40, page.list.made.length + " rows made")
            var widest = 0
            for (var i = 0; i < page.list.made.length; ++i) {
                verify(page.list.made[i].index >= 0, "made[" + i + "] is a row")
                widest = Math.max(widest, page.list.made[i].width)
            }
            compare(widest, page.list.width)
        }

        // A block its loader drops is deleted only later: until then, what
        // moves in the page makes none of its rows. A block moved within the
        // page keeps making the rows the page shows of it.
        function test_a_list_taken_out_of_the_page() {
            dropped_rows.clear()
            var page = make(dropped_page_component)
            page.block.active = false
            for (var i = 0; i < 200; ++i) dropped_rows.append({ n: i })
            var created = root.created
            page.block.y += 100
            compare(root.created, created, "rows made for a dropped block")

            page.block.active = true
            waitForRendering(page)
            var block = page.block.item
            var list = block.list
            block.parent = page.lower
            waitForRendering(page)
            var top = list.mapToItem(page.contentItem, 0, 0).y
            page.contentY = top + 50 * 48
            tryVerify(() => list.item_at(50) !== null)
            compare(list.item_at(50).mapToItem(page.contentItem, 0, 0).y, top + 50 * 48)
        }

        function test_without_a_page() {
            var list = make(bare_component)
            compare(list.height, 100000 * 48 - 8)
            verify(list.item_at(0) !== null)
            verify(root.made < 40, root.made + " rows made")
            list.y = -48 * 300
            tryVerify(() => list.item_at(300) !== null)
            compare(list.item_at(300).mapToItem(root, 0, 0).y, 0)
            verify(list.item_at(0) === null)
        }
    }
}
