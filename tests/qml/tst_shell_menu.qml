import QtQuick
import QtTest
import Pivomark

// The side menu: the brand at its top, which entry is active, labels and
// badges only while expanded, the progress row and the two badges, the
// administrator's entry with its live badge, and the tips panel.
Item {
    id: root
    width: 400
    height: 800

    SideMenu {
        id: menu
        height: root.height
        width: implicitWidth
        window_height: root.height
    }

    SignalSpy { id: open_spy; target: UiState; signalName: "open_page" }
    SignalSpy { id: link_spy; target: UiState; signalName: "open_link" }

    TestCase {
        name: "ShellMenu"
        when: windowShown

        readonly property var ids: ["dashboard", "sites", "add", "update", "majauto", "progress", "ping", "sitemap",
            "analytics", "seostats", "emails", "history", "account", "invoices", "support", "faq"]

        function entries() {
            var column = findChild(menu, "menu_entries")
            var out = []
            for (var i = 0; i < column.children.length; ++i)
                if (column.children[i].page_id !== undefined) out.push(column.children[i])
            return out
        }
        function entry(id) {
            var all = entries()
            for (var i = 0; i < all.length; ++i) if (all[i].page_id === id) return all[i]
            var admin = findChild(menu, "menu_admin").item
            return admin && id === "admin" ? admin : null
        }
        function active_entries() {
            var out = []
            var all = entries()
            for (var i = 0; i < all.length; ++i)
                if (findChild(all[i], "entry_active_bar").item) out.push(all[i].page_id)
            var admin = findChild(menu, "menu_admin").item
            if (admin && findChild(admin, "entry_active_bar").item) out.push("admin")
            return out
        }
        function reset() {
            UiState.current_page = "dashboard"
            UiState.current_subpage = ""
            UiState.sidebar_collapsed = false
            UiState.job_running = false
            UiState.job_progress = 0
            UiState.support_unread = 0
            UiState.user_is_admin = false
            UiState.admin_acting_as_client = false
            UiState.demo_mode = false
            UiState.admin_live_updated_at = ""
            UiState.admin_live_web_count = 0
            UiState.admin_live_rerezez_count = 0
            UiState.admin_live_running_count = 0
            UiState.brand_short_name = "Pivomark"
            UiState.compact = false
            UiState.right_to_left = false
            UiState.dark = false
            UiState.app_state = "login"
            root.height = 800
        }
        function init() { reset(); open_spy.clear(); link_spy.clear() }
        function cleanupTestCase() { reset() }

        function test_sixteen_entries_in_menu_order() {
            var all = entries()
            var got = []
            for (var i = 0; i < all.length; ++i) got.push(all[i].page_id)
            compare(got, ids)
        }

        function test_active_entry_data() {
            return [
                { tag: "dashboard", page: "dashboard", sub: "", want: ["dashboard"] },
                { tag: "update", page: "update", sub: "", want: ["update"] },
                { tag: "update, other view", page: "update", sub: "details", want: ["update"] },
                { tag: "update, config", page: "update", sub: "config", want: ["majauto"] },
                { tag: "majauto", page: "majauto", sub: "", want: ["majauto"] },
                { tag: "changelog", page: "changelog", sub: "", want: ["faq"] },
                { tag: "expert", page: "expert", sub: "", want: ["faq"] },
                { tag: "faq", page: "faq", sub: "", want: ["faq"] },
                { tag: "prefs has no entry", page: "prefs", sub: "", want: [] },
                { tag: "support", page: "support", sub: "", want: ["support"] },
                { tag: "other case", page: "Sites", sub: "", want: [] },
            ]
        }
        function test_active_entry(row) {
            UiState.current_page = row.page
            UiState.current_subpage = row.sub
            compare(active_entries(), row.want)
            for (var i = 0; i < row.want.length; ++i) {
                var label = findChild(entry(row.want[i]), "entry_label").item
                compare(label.font.weight, Font.DemiBold)
            }
            var other = findChild(entry("history"), "entry_label").item
            compare(other.font.weight, Font.Medium)
        }

        function test_active_colours_follow_the_theme() {
            UiState.app_state = "app"
            var e = entry("dashboard")
            var label = findChild(e, "entry_label").item
            verify(Qt.colorEqual(label.color, "#4F46E5"))
            verify(Qt.colorEqual(findChild(entry("sites"), "entry_label").item.color, "#0F172A"))
            verify(Qt.colorEqual(findChild(e, "entry_active_bar").item.color, "#4F46E5"))
            UiState.dark = true
            verify(Qt.colorEqual(label.color, "#A5B4FC"))
            verify(Qt.colorEqual(findChild(entry("sites"), "entry_label").item.color, "#E8EBF3"))
            verify(Qt.colorEqual(findChild(e, "entry_active_bar").item.color, "#4F46E5"), "the bar is indigo in both themes")
        }

        function test_collapsing_drops_labels_and_badges_but_keeps_the_bar() {
            UiState.support_unread = 3
            compare(menu.width, 248)
            verify(findChild(entry("support"), "entry_badge").item)
            UiState.sidebar_collapsed = true
            compare(menu.width, 72)
            var all = entries()
            for (var i = 0; i < all.length; ++i) {
                compare(findChild(all[i], "entry_label").item, null, all[i].page_id)
                compare(findChild(all[i], "entry_badge").item, null, all[i].page_id)
            }
            verify(findChild(entry("dashboard"), "entry_active_bar").item)
            var icon = findChild(entry("dashboard"), "entry_icon")
            compare(icon.x, (entry("dashboard").width - 18) / 2, "icon centred")
            UiState.sidebar_collapsed = false
            verify(findChild(entry("support"), "entry_badge").item)
            compare(findChild(entry("dashboard"), "entry_icon").x, 12)
        }

        function test_progress_row_and_badge() {
            var progress = entry("progress")
            verify(!progress.visible, "no job, not on its page")
            UiState.job_running = true
            UiState.job_progress = 42
            verify(progress.visible)
            compare(findChild(progress, "entry_badge").item.text, "42 %")
            UiState.job_running = false
            verify(!progress.visible)
            UiState.current_page = "progress"
            verify(progress.visible)
            compare(findChild(progress, "entry_badge").item, null)
        }

        function test_support_badge_data() {
            return [
                { tag: "none", unread: 0, want: "" },
                { tag: "negative", unread: -2, want: "" },
                { tag: "three", unread: 3, want: "3" },
            ]
        }
        function test_support_badge(row) {
            UiState.support_unread = row.unread
            var badge = findChild(entry("support"), "entry_badge").item
            if (row.want === "") compare(badge, null)
            else compare(badge.text, row.want)
            compare(findChild(entry("dashboard"), "entry_badge").item, null)
        }

        function test_admin_entry_data() {
            return [
                { tag: "user", admin: false, acting: false, demo: false, want: false },
                { tag: "administrator", admin: true, acting: false, demo: false, want: true },
                { tag: "inside a client's account", admin: true, acting: true, demo: false, want: false },
                { tag: "discovery mode", admin: true, acting: false, demo: true, want: false },
            ]
        }
        function test_admin_entry(row) {
            UiState.user_is_admin = row.admin
            UiState.admin_acting_as_client = row.acting
            UiState.demo_mode = row.demo
            compare(findChild(menu, "menu_admin").item !== null, row.want)
        }

        function test_admin_live_badge_data() {
            return [
                { tag: "never loaded", at: "", web: 3, desk: 4, run: 2, want: "" },
                { tag: "loaded", at: "10:42", web: 3, desk: 4, run: 2, want: "7 · 2" },
                { tag: "zero", at: "10:42", web: 0, desk: 0, run: 0, want: "0 · 0" },
            ]
        }
        function test_admin_live_badge(row) {
            UiState.user_is_admin = true
            UiState.admin_live_updated_at = row.at
            UiState.admin_live_web_count = row.web
            UiState.admin_live_rerezez_count = row.desk
            UiState.admin_live_running_count = row.run
            var badge = findChild(entry("admin"), "entry_badge").item
            if (row.want === "") compare(badge, null)
            else compare(badge.text, row.want)
        }

        function test_admin_entry_is_active_on_its_page_and_opens_it() {
            UiState.user_is_admin = true
            UiState.current_page = "admin"
            compare(active_entries(), ["admin"])
            UiState.sidebar_collapsed = true
            var admin = entry("admin")
            verify(admin, "stays when collapsed")
            compare(findChild(admin, "entry_label").item, null)
            mouseClick(admin)
            compare(open_spy.count, 1)
            compare(open_spy.signalArguments[0][0], "admin")
        }

        function test_clicking_an_entry_opens_its_page() {
            mouseClick(entry("ping"))
            compare(open_spy.count, 1)
            compare(open_spy.signalArguments[0][0], "ping")
        }

        function test_compact_rows_data() {
            return [
                { tag: "normal", compact: false, row: 36, bar: 9, badge: 6 },
                { tag: "compact", compact: true, row: 30, bar: 6, badge: 3 },
            ]
        }
        function test_compact_rows(row) {
            UiState.compact = row.compact
            UiState.support_unread = 1
            UiState.current_page = "support"
            var e = entry("support")
            compare(e.height, row.row)
            compare(findChild(e, "entry_active_bar").y, row.bar)
            compare(findChild(e, "entry_badge").y, row.badge)
            compare(findChild(e, "entry_icon").y, (row.row - 18) / 2)
        }

        function test_labels_align_with_the_reading_direction() {
            UiState.right_to_left = true
            compare(findChild(entry("sites"), "entry_label").item.horizontalAlignment, Text.AlignRight)
            compare(findChild(entry("dashboard"), "entry_active_bar").x, 0)
        }

        function test_header_parts_data() {
            return [
                { tag: "Pivomark", brand: "Pivomark", collapsed: false, mark: false, name: false, wordmark: 212 },
                { tag: "Quillstone", brand: "Quillstone", collapsed: false, mark: false, name: false, wordmark: 171 },
                { tag: "other brand", brand: "Rerezez", collapsed: false, mark: true, name: true, wordmark: 0 },
                { tag: "other case", brand: "pivomark", collapsed: false, mark: true, name: true, wordmark: 0 },
                { tag: "trailing blank", brand: "Pivomark ", collapsed: false, mark: true, name: true, wordmark: 0 },
                { tag: "empty", brand: "", collapsed: false, mark: true, name: true, wordmark: 0 },
                { tag: "Pivomark collapsed", brand: "Pivomark", collapsed: true, mark: true, name: false, wordmark: 0 },
                { tag: "other collapsed", brand: "Rerezez", collapsed: true, mark: true, name: false, wordmark: 0 },
            ]
        }
        function test_header_parts(row) {
            UiState.brand_short_name = row.brand
            UiState.sidebar_collapsed = row.collapsed
            compare(findChild(menu, "header_mark").item !== null, row.mark)
            compare(findChild(menu, "header_name").item !== null, row.name)
            var wordmark = findChild(menu, "header_wordmark").item
            compare(wordmark ? wordmark.width : 0, row.wordmark)
            if (wordmark) {
                compare(wordmark.height, 19)
                compare(findChild(menu, "header_wordmark").y, 12.5)
            }
        }

        function test_tips_panel_data() {
            return [
                { tag: "640 px tall", height: 640, collapsed: false, want: false },
                { tag: "641 px tall", height: 641, collapsed: false, want: true },
                { tag: "collapsed", height: 800, collapsed: true, want: false },
            ]
        }
        function test_tips_panel(row) {
            root.height = row.height
            UiState.sidebar_collapsed = row.collapsed
            var tips = findChild(menu, "menu_tips")
            compare(tips.item !== null, row.want)
            if (row.want) {
                compare(tips.x, 12)
                compare(tips.width, 224)
                compare(tips.item.height, 118)
                compare(findChild(tips.item, "tips_title").text, "Suivez nos conseils")
            }
        }

        function test_tips_buttons_open_their_networks() {
            var row = findChild(findChild(menu, "menu_tips").item, "tips_buttons")
            compare(row.children.length, 4)
            compare(row.width, 30 + 30 + 31 + 30 + 3 * 18)
            var names = []
            for (var i = 0; i < 4; ++i) {
                names.push(row.children[i].name)
                mouseClick(row.children[i])
                verify(String(link_spy.signalArguments[i][0]).indexOf("https://") === 0)
            }
            compare(names, ["Instagram", "Facebook", "YouTube", "X"])
            compare(row.children[2].width, 31)
        }

        function test_x_logo_follows_the_theme() {
            UiState.app_state = "app"
            var x_mark = findChild(menu, "menu_tips").item
            var row = findChild(x_mark, "tips_buttons")
            var glyph = row.children[3].children[0].item
            verify(Qt.colorEqual(glyph.color, "#000000"))
            UiState.dark = true
            verify(Qt.colorEqual(glyph.color, "#FFFFFF"))
        }
    }
}
