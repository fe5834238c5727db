import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The frame of the signed-in screen: the side menu at the left edge, and
// beside it the client-account banner, the header and the page area, over
// collapsed or expanded menu, compact mode, the banner, the administrator's
// entry and the window height.
Item {
    id: root
    width: 1280
    height: 800

    AppShell { id: shell; width: root.width; height: root.height }
    // A shell in no window, as once the main window is gone.
    Component { id: windowless_shell; AppShell { width: 1280; height: 800 } }

    TestCase {
        name: "ShellFrame"
        when: windowShown

        function reset() {
            UiState.current_page = "dashboard"
            UiState.sidebar_collapsed = false
            UiState.compact = false
            UiState.is_admin = false
            UiState.admin_acting_as_client = false
            UiState.discovery_mode = false
            UiState.job_running = false
            UiState.right_to_left = false
            root.height = 800
        }
        function init() {
            reset()
            caught_up()
            tryCompare(findChild(shell, "side_menu"), "width", 248, 3000)
        }
        // Waits for the shell's next update, where its banner, the
        // administrator's entry and the tips panel follow their conditions.
        function caught_up() {
            var menu = findChild(shell, "side_menu")
            tryVerify(function() {
                return shell.banner_shown === UiState.admin_acting_as_client
                    && menu.admin_shown === menu.admin_wanted && menu.tips_shown === menu.tips_wanted
            }, 5000, "the shell's parts follow their conditions")
        }
        function cleanupTestCase() { reset() }

        function faq_entry() {
            var column = findChild(shell, "menu_entries")
            for (var i = 0; i < column.children.length; ++i)
                if (column.children[i].page_id === "faq") return column.children[i]
            return null
        }

        // The header reads the main window's width from the shell, and 0 once
        // there is no window.
        function test_header_reads_the_window_width() {
            var header = findChild(shell, "app_header")
            verify(shell.Window.window !== null)
            compare(header.window_width, shell.Window.window.width)
            var loose = createTemporaryObject(windowless_shell, null)
            compare(findChild(loose, "app_header").window_width, 0)
        }

        function test_frame_data() {
            var rows = []
            var heights = [640, 641, 800]
            for (var c = 0; c < 2; ++c)
                for (var k = 0; k < 2; ++k)
                    for (var b = 0; b < 2; ++b)
                        for (var a = 0; a < 2; ++a)
                            for (var h = 0; h < heights.length; ++h)
                                rows.push({
                                    tag: (c ? "collapsed" : "expanded") + (k ? ", compact" : "") + (b ? ", banner" : "")
                                         + (a ? ", admin" : "") + ", " + heights[h] + " px",
                                    collapsed: c === 1, compact: k === 1, banner: b === 1, admin: a === 1, height: heights[h] })
            return rows
        }
        function test_frame(row) {
            UiState.sidebar_collapsed = row.collapsed
            UiState.compact = row.compact
            UiState.admin_acting_as_client = row.banner
            UiState.is_admin = row.admin
            root.height = row.height
            caught_up()
            var width = row.collapsed ? 72 : 248
            var menu = findChild(shell, "side_menu")
            tryCompare(menu, "width", width, 3000)
            compare(menu.x, 0)
            compare(menu.height, row.height)

            var main = findChild(shell, "main_column")
            compare(main.x, width)
            compare(main.width, root.width - width)

            var banner = findChild(shell, "client_session_banner")
            compare(banner.item !== null, row.banner)
            var header = findChild(shell, "app_header")
            var header_height = row.compact ? 54 : 68
            compare(header.y, row.banner ? 44 : 0)
            compare(header.height, header_height)
            compare(header.width, main.width)
            if (row.banner) compare(banner.item.height, 44)
            var pages = findChild(shell, "page_area")
            compare(pages.y, header.y + header_height)
            compare(pages.height, row.height - pages.y)

            // The administrator's entry: last, 2 px below faq, one row high,
            // never while inside a client's account.
            var admin = findChild(shell, "menu_admin")
            compare(admin.item !== null, row.admin && !row.banner)
            if (admin.item) {
                var faq = faq_entry()
                // The entries above it settle in the same update as the
                // compact rows: both sides are read again while waiting.
                tryVerify(function() { return admin.y === faq.y + faq.height + 2 }, 3000,
                          "the administrator's entry 2 px below faq")
                compare(admin.item.height, row.compact ? 30 : 36)
                compare(admin.width, row.collapsed ? 48 : 224)
            }

            var tips = findChild(shell, "menu_tips")
            compare(tips.item !== null, !row.collapsed && row.height > 640)
            if (tips.item) {
                var scroll = findChild(shell, "menu_scroll")
                // The menu's column settles after the administrator's entry
                // comes or goes: wait for it rather than read it mid-way.
                tryVerify(function() { return tips.y === scroll.y + scroll.height + 2 }, 3000,
                          "the tips panel 2 px below the entries")
                compare(tips.height, 118)
                verify(tips.y + 118 <= row.height - 14, "inside the 14 px bottom padding")
            }
        }

        // The frame tells the window what it needs: down, the side menu at
        // least 212 px with its tips panel and 92 px without (its entries
        // scroll down to nothing), and the main column its header and the
        // banner; across, the menu's width beside the header's least width,
        // or the banner's where that is wider.
        function test_frame_reports_its_size_data() {
            var rows = []
            for (var c = 0; c < 2; ++c)
                for (var k = 0; k < 2; ++k)
                    for (var b = 0; b < 2; ++b)
                        for (var h = 0; h < 2; ++h)
                            rows.push({
                                tag: (c ? "collapsed" : "expanded") + (k ? ", compact" : "") + (b ? ", banner" : "")
                                     + ", " + (h ? 800 : 640) + " px",
                                collapsed: c === 1, compact: k === 1, banner: b === 1, height: h ? 800 : 640 })
            return rows
        }
        function test_frame_reports_its_size(row) {
            UiState.sidebar_collapsed = row.collapsed
            UiState.compact = row.compact
            UiState.admin_acting_as_client = row.banner
            root.height = row.height
            caught_up()
            var width = row.collapsed ? 72 : 248
            var menu = findChild(shell, "side_menu")
            tryCompare(menu, "width", width, 3000)
            var menu_least = !row.collapsed && row.height > 640 ? 212 : 92
            compare(menu.Layout.minimumHeight, menu_least)
            compare(menu.implicitHeight, menu_least + findChild(shell, "menu_entries").implicitHeight)

            var main_least = (row.banner ? 44 : 0) + (row.compact ? 54 : 68)
            compare(findChild(shell, "main_column").Layout.minimumHeight, main_least)
            compare(shell.Layout.minimumHeight, Math.max(menu_least, main_least))
            compare(shell.implicitHeight, Math.max(menu.implicitHeight, main_least))
            compare(menu.Layout.maximumHeight, menu.implicitHeight)
            compare(shell.Layout.maximumHeight, shell.implicitHeight)

            var header = findChild(shell, "app_header")
            var banner = findChild(shell, "client_session_banner").item
            verify(header.Layout.minimumWidth > 0)
            var least = Math.max(header.Layout.minimumWidth, banner ? banner.Layout.minimumWidth : 0)
            compare(shell.Layout.minimumWidth, width + least)
            compare(shell.implicitWidth, width + Math.max(least, header.implicitWidth, banner ? banner.implicitWidth : 0))
        }

        // Across, the page area asks the main column for what the shown
        // page's slot asks, which the main column takes beside the header's
        // and the banner's; down the area asks for nothing.
        function test_page_area_reports_its_page_s_width_data() {
            return [
                { tag: "dashboard", page: "dashboard", admin: false },
                { tag: "settings", page: "prefs", admin: false },
                { tag: "administrator's page", page: "admin", admin: true },
            ]
        }
        function test_page_area_reports_its_page_s_width(row) {
            UiState.is_admin = row.admin
            UiState.current_page = row.page
            var area = findChild(shell, "page_area")
            tryCompare(area, "shown_page", row.page)
            var slot = findChild(shell, "page_slot_" + row.page)
            tryVerify(function() { return slot.item !== null })
            compare(slot.Layout.minimumWidth, 50)
            compare(area.Layout.minimumWidth, 50)
            compare(area.Layout.minimumHeight, 0)
            var header = findChild(shell, "app_header")
            compare(findChild(shell, "main_column").Layout.minimumWidth, Math.max(header.Layout.minimumWidth, 50))
        }

        function test_right_to_left_keeps_the_frame() {
            UiState.right_to_left = true
            compare(findChild(shell, "side_menu").x, 0)
            compare(findChild(shell, "main_column").x, 248)
        }

        function test_panel_colours_data() {
            return [
                { tag: "light", dark: false, panel: "#FFFFFF", edge: "#E7EAF1" },
                { tag: "dark", dark: true, panel: "#0E1526", edge: "#232F49" },
            ]
        }
        function test_panel_colours(row) {
            UiState.app_state = "app"
            UiState.dark = row.dark
            var menu = findChild(shell, "side_menu")
            verify(Qt.colorEqual(menu.color, row.panel), String(menu.color))
            verify(Qt.colorEqual(findChild(menu, "menu_edge").color, row.edge))
            UiState.dark = false
            UiState.app_state = "login"
        }
    }
}
