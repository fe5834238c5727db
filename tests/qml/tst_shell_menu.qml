import QtQuick
import QtQuick.Layouts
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

    // A panel of its own, sized freely, for the widths it asks for.
    TipsPanel {
        id: lone_tips
        y: 0
        x: root.width + 10
    }

    // The ellipsis at the entries' label font, for the least width of a row.
    TextMetrics { id: label_ellipsis; text: "…"; font.pointSize: 13.5 * 72 / 96; font.weight: Font.Medium }

    // An entry of its own, given any label and badge.
    SideMenuEntry {
        id: lone_entry
        x: root.width + 10
        y: 300
        width: 224
        page_id: "support"
        label: "Support"
        icon: Icons.headset
    }

    SignalSpy { id: open_spy; target: UiState; signalName: "navigate" }
    SignalSpy { id: link_spy; target: UiState; signalName: "open_url" }

    TestCase {
        name: "ShellMenu"
        when: windowShown

        readonly property var ids: ["dashboard", "sites", "add", "update", "majauto", "progress", "ping", "sitemap",
            "analytics", "seostats", "emails", "history", "account", "invoices", "support", "faq"]

        function entries() {
            var column = findChild(menu, "menu_entries")
            var out = []
            for (var i = 0; i < column.children.length; ++i) {
                var child = column.children[i]
                if (child.objectName === "menu_progress_cell") child = findChild(menu, "menu_progress")
                if (child.page_id !== undefined) out.push(child)
            }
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
        // Scrolls the entries so that `item` lies whole inside the visible
        // part, once the layout has placed it.
        function scroll_into_view(item) {
            var scroll = findChild(menu, "menu_scroll")
            tryVerify(function() {
                var y = item.mapToItem(scroll.contentItem, 0, 0).y
                scroll.contentY = Math.max(0, Math.min(y, scroll.contentHeight - scroll.height))
                var seen = item.mapToItem(scroll, 0, 0).y
                return item.height > 0 && seen >= 0 && seen + item.height <= scroll.height
            }, 5000, "entry in view: " + item.page_id)
        }
        // Waits until the menu has brought its parts in step with their
        // conditions (it does so at its next update).
        function in_step(e) {
            return e.bar_shown === e.active && e.label_shown === !e.collapsed
                && e.badge_shown === (!e.collapsed && e.badge_text !== "")
        }
        function caught_up() {
            tryVerify(function() {
                var all = entries()
                var admin = findChild(menu, "menu_admin").item
                if (admin) all.push(admin)
                all.push(lone_entry)
                for (var i = 0; i < all.length; ++i) if (!in_step(all[i])) return false
                var brand = findChild(menu, "menu_brand")
                var built_in = brand.pivomark || brand.quillstone
                return brand.mark_shown === (brand.collapsed || !built_in)
                    && brand.name_shown === (!brand.collapsed && !built_in)
                    && brand.pivomark_shown === (!brand.collapsed && brand.pivomark)
                    && brand.quillstone_shown === (!brand.collapsed && brand.quillstone)
                    && menu.admin_shown === menu.admin_wanted && menu.tips_shown === menu.tips_wanted
            }, 5000, "the menu's parts follow their conditions")
        }
        function reset() {
            UiState.current_page = "dashboard"
            UiState.current_subpage = "manual"
            UiState.sidebar_collapsed = false
            UiState.job_running = false
            UiState.job_progress = 0
            UiState.support_unread = 0
            UiState.is_admin = false
            UiState.admin_acting_as_client = false
            UiState.discovery_mode = false
            UiState.admin_live_updated_at = ""
            UiState.admin_live_web_count = 0
            UiState.admin_live_rerezez_count = 0
            UiState.admin_live_running_count = 0
            UiState.admin_live_web_on_progress = 0
            UiState.brand_short_name = "Pivomark"
            UiState.compact = false
            UiState.right_to_left = false
            UiState.dark = false
            UiState.app_state = "login"
            UiState.ui_lang = "fr"
            root.height = 800
            findChild(menu, "menu_scroll").contentY = 0
        }
        function init() {
            reset()
            caught_up()
            tryCompare(menu, "side_menu_width", 248, 5000)
            open_spy.clear()
            link_spy.clear()
        }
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
                { tag: "update", page: "update", sub: "manual", want: ["update"] },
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
            caught_up()
            compare(active_entries(), row.want)
            for (var i = 0; i < row.want.length; ++i) {
                var label = findChild(entry(row.want[i]), "entry_label").item
                compare(label.font.weight, Font.DemiBold)
                compare(label.px, 13.5)
            }
            var other = findChild(entry("history"), "entry_label").item
            compare(other.font.weight, Font.Medium)
            compare(other.px, 13.5)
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
            caught_up()
            compare(menu.width, 248)
            verify(findChild(entry("support"), "entry_badge").item)
            UiState.sidebar_collapsed = true
            caught_up()
            tryCompare(menu, "width", 72, 5000)
            var all = entries()
            for (var i = 0; i < all.length; ++i) {
                compare(findChild(all[i], "entry_label").item, null, all[i].page_id)
                compare(findChild(all[i], "entry_badge").item, null, all[i].page_id)
            }
            verify(findChild(entry("dashboard"), "entry_active_bar").item)
            var icon = findChild(entry("dashboard"), "entry_icon")
            compare(icon.x, (entry("dashboard").width - 18) / 2, "icon centred")
            UiState.sidebar_collapsed = false
            caught_up()
            verify(findChild(entry("support"), "entry_badge").item)
            compare(findChild(entry("dashboard"), "entry_icon").x, 12)
            tryCompare(menu, "width", 248, 5000)
        }

        // The menu's parts follow their conditions at its next update, in
        // the menu's order: the brand's parts first, then each entry's bar,
        // label and badge in menu order. Returns the log of parts made and
        // dropped while `change` runs and the menu catches up (until `done`).
        function parts_log(loaders, change, done) {
            var log = []
            var hooks = []
            for (var i = 0; i < loaders.length; ++i) {
                (function(name, loader) {
                    var hook = function() { log.push(name + (loader.item ? " made" : " dropped")) }
                    loader.itemChanged.connect(hook)
                    hooks.push(function() { loader.itemChanged.disconnect(hook) })
                })(loaders[i].name, loaders[i].loader)
            }
            change()
            tryVerify(done, 5000)
            for (var j = 0; j < hooks.length; ++j) hooks[j]()
            return log
        }
        function test_parts_follow_in_menu_order_data() {
            return [
                { tag: "collapse", collapsed: true,
                  want: ["mark made", "wordmark dropped", "dashboard bar dropped", "dashboard label dropped",
                         "sites label dropped", "support label dropped", "support badge dropped",
                         "faq label dropped"] },
                { tag: "expand", collapsed: false,
                  want: ["mark dropped", "wordmark made", "dashboard bar made", "dashboard label made",
                         "sites label made", "support label made", "support badge made", "faq label made"] },
            ]
        }
        function test_parts_follow_in_menu_order(row) {
            UiState.support_unread = 2
            UiState.sidebar_collapsed = !row.collapsed
            UiState.current_page = row.collapsed ? "dashboard" : "prefs"
            caught_up()
            var loaders = [
                { name: "mark", loader: findChild(menu, "brand_mark") },
                { name: "wordmark", loader: findChild(menu, "pivomark_wordmark") },
            ]
            var ids = ["dashboard", "sites", "support", "faq"]
            for (var i = 0; i < ids.length; ++i) {
                var e = entry(ids[i])
                loaders.push({ name: ids[i] + " label", loader: findChild(e, "entry_label") })
                loaders.push({ name: ids[i] + " badge", loader: findChild(e, "entry_badge") })
            }
            // The dashboard's bar comes or goes in the same handler.
            loaders.splice(2, 0, { name: "dashboard bar", loader: findChild(entry("dashboard"), "entry_active_bar") })
            var log = parts_log(loaders, function() {
                UiState.sidebar_collapsed = row.collapsed
                UiState.current_page = row.collapsed ? "prefs" : "dashboard"
            }, function() { return (findChild(entry("faq"), "entry_label").item === null) === row.collapsed
                                   && (findChild(entry("dashboard"), "entry_active_bar").item === null) === row.collapsed })
            compare(log, row.want)
        }

        // A condition undone before the menu's next update leaves the part
        // as it was, with its state: no label or bar is made anew.
        function test_a_change_undone_at_once_keeps_the_parts() {
            var label = findChild(entry("sites"), "entry_label").item
            var bar = findChild(entry("dashboard"), "entry_active_bar").item
            var mark = findChild(menu, "brand_mark")
            var wordmark = findChild(menu, "pivomark_wordmark").item
            verify(label && bar && wordmark)
            UiState.sidebar_collapsed = true
            UiState.current_page = "sites"
            UiState.current_page = "dashboard"
            UiState.sidebar_collapsed = false
            // The support badge, asked in the same handler, shows the
            // update has come.
            UiState.support_unread = 1
            tryVerify(function() { return findChild(entry("support"), "entry_badge").item !== null }, 5000)
            verify(findChild(entry("sites"), "entry_label").item === label, "the label kept")
            verify(findChild(entry("dashboard"), "entry_active_bar").item === bar, "the bar kept")
            verify(findChild(menu, "pivomark_wordmark").item === wordmark, "the wordmark kept")
            compare(mark.item, null)
            compare(findChild(entry("sites"), "entry_active_bar").item, null)
        }

        function test_progress_row_data() {
            return [
                { tag: "no job", running: false, percent: 0, page: "dashboard", compact: false, height: 0, badge: "" },
                { tag: "job at 0", running: true, percent: 0, page: "dashboard", compact: false, height: 36, badge: "0 %" },
                { tag: "job at 42", running: true, percent: 42, page: "dashboard", compact: false, height: 36, badge: "42 %" },
                { tag: "job at 100", running: true, percent: 100, page: "dashboard", compact: false, height: 36, badge: "100 %" },
                { tag: "job, compact", running: true, percent: 5, page: "dashboard", compact: true, height: 30, badge: "5 %" },
                { tag: "its page, no job", running: false, percent: 80, page: "progress", compact: false, height: 36, badge: "" },
                { tag: "its page, compact", running: false, percent: 0, page: "progress", compact: true, height: 30, badge: "" },
            ]
        }
        function test_progress_row(row) {
            UiState.compact = row.compact
            UiState.job_running = row.running
            UiState.job_progress = row.percent
            UiState.current_page = row.page
            caught_up()
            var progress = entry("progress")
            var cell = findChild(menu, "menu_progress_cell")
            var wrapper = findChild(menu, "menu_progress_wrapper")
            compare(progress.height, row.height)
            tryCompare(cell, "height", row.height, 5000)
            // The row stands at its cell, in an empty wrapper at the
            // column's start that clips it away exactly while it is hidden.
            compare([wrapper.x, wrapper.y, wrapper.width, wrapper.height], [0, 0, 0, 0])
            compare(wrapper.clip, row.height === 0, "clipped away exactly while hidden")
            compare(progress.mapToItem(cell, 0, 0), Qt.point(0, 0))
            compare(progress.width, cell.width)
            var badge = findChild(progress, "entry_badge").item
            compare(badge ? badge.text : "", row.badge)
            if (row.height > 0)
                compare(findChild(progress, "entry_icon").y, (row.height - 18) / 2)
        }

        function test_hidden_progress_row_takes_no_click() {
            var cell = findChild(menu, "menu_progress_cell")
            mouseClick(cell, cell.width / 2, 0)
            mouseClick(cell, cell.width / 2, -1)
            for (var i = 0; i < open_spy.count; ++i)
                verify(open_spy.signalArguments[i][0] !== "progress")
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
            caught_up()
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
            UiState.is_admin = row.admin
            UiState.admin_acting_as_client = row.acting
            UiState.discovery_mode = row.demo
            caught_up()
            compare(findChild(menu, "menu_admin").item !== null, row.want)
        }

        function test_admin_live_badge_data() {
            return [
                { tag: "never loaded", at: "", web: 3, desk: 4, progress: 2, want: "" },
                { tag: "loaded", at: "10:42", web: 3, desk: 4, progress: 2, want: "7 · 2" },
                { tag: "zero", at: "10:42", web: 0, desk: 0, progress: 0, want: "0 · 0" },
            ]
        }
        function test_admin_live_badge(row) {
            UiState.is_admin = true
            UiState.admin_live_updated_at = row.at
            UiState.admin_live_web_count = row.web
            UiState.admin_live_rerezez_count = row.desk
            UiState.admin_live_web_on_progress = row.progress
            caught_up()
            // The jobs listed are not the figure the badge reads.
            UiState.admin_live_running_count = 9
            caught_up()
            var badge = findChild(entry("admin"), "entry_badge").item
            if (row.want === "") compare(badge, null)
            else compare(badge.text, row.want)
        }

        // The administrator's entry tells the menu's column its fixed height,
        // its row's natural height and the least width of its row: paddings
        // 12 and 10, the icon, 11 px gaps, the label down to "…", the badge
        // down to 60 px.
        function test_admin_entry_reports_its_height_and_widths_data() {
            return [
                { tag: "expanded", collapsed: false, compact: false, live: false, height: 36, natural: 18 },
                { tag: "expanded with its badge", collapsed: false, compact: false, live: true, height: 36, natural: 24 },
                { tag: "compact", collapsed: false, compact: true, live: true, height: 30, natural: 24 },
                { tag: "collapsed", collapsed: true, compact: false, live: true, height: 36, natural: 18 },
            ]
        }
        function test_admin_entry_reports_its_height_and_widths(row) {
            UiState.is_admin = true
            UiState.compact = row.compact
            UiState.sidebar_collapsed = row.collapsed
            UiState.admin_live_updated_at = row.live ? "10:42" : ""
            UiState.admin_live_web_count = 7
            UiState.admin_live_web_on_progress = 3
            caught_up()
            var slot = findChild(menu, "menu_admin")
            compare(slot.Layout.minimumHeight, row.height)
            compare(slot.Layout.maximumHeight, row.height)
            // Its natural height is its row's: the icon, or the badge.
            compare(slot.Layout.preferredHeight, row.natural)
            compare(slot.Layout.preferredHeight, slot.item.row_layout_info_v.preferred)
            tryCompare(slot, "height", row.height, 5000)
            var want = 18
            if (!row.collapsed) {
                want = 12 + 18 + 11 + Math.ceil(label_ellipsis.advanceWidth) + 10
                if (row.live) {
                    var badge = findChild(slot.item, "entry_badge").item
                    want += 11 + Math.min(badge.implicitWidth, 60)
                }
            }
            compare(slot.Layout.minimumWidth, want)
            // Its natural width reaches the column too: the paddings, the
            // icon, the whole label and the badge.
            var column = findChild(menu, "menu_entries")
            function natural() {
                if (row.collapsed) return 18
                var label = findChild(slot.item, "entry_label").item
                return 51 + Math.ceil(label.implicitWidth)
                    + (row.live ? 11 + findChild(slot.item, "entry_badge").item.implicitWidth : 0)
            }
            tryVerify(function() {
                var preferred = slot.Layout.preferredWidth >= 0 ? slot.Layout.preferredWidth : slot.implicitWidth
                return (row.collapsed || natural() > 51 + 11) && preferred === natural()
                    && column.implicitWidth >= natural()
            }, 5000, "the row's natural width reaches the column")
        }

        // The administrator's label takes all the width its row leaves, so
        // its badge stands at the row's end, 10 px from the edge, in
        // right-to-left too; a label too long for the row shortens with "…".
        function test_admin_badge_stands_at_the_row_end_data() {
            return [
                { tag: "no badge", label: "", live: false, rtl: false },
                { tag: "badge", label: "", live: true, rtl: false },
                { tag: "badge, right to left", label: "", live: true, rtl: true },
                { tag: "long label, badge", label: "Mode administrateur pour le service client", live: true, rtl: false },
            ]
        }
        function test_admin_badge_stands_at_the_row_end(row) {
            UiState.is_admin = true
            UiState.right_to_left = row.rtl
            UiState.admin_live_updated_at = row.live ? "10:42" : ""
            UiState.admin_live_web_count = 7
            UiState.admin_live_web_on_progress = 3
            caught_up()
            var e = entry("admin")
            tryCompare(e, "width", 224)  // once the menu's column has laid it out
            if (row.label !== "") e.label = row.label
            var label = findChild(e, "entry_label")
            var badge = findChild(e, "entry_badge")
            compare(label.x, 41)
            var room = e.width - 51 - (row.live ? badge.width + 11 : 0)
            compare(label.width, room)
            compare(label.item.truncated, Math.ceil(label.item.implicitWidth) > room)
            compare(label.item.horizontalAlignment, row.rtl ? Text.AlignRight : Text.AlignLeft)
            if (row.live) {
                compare(badge.item.text, "7 · 3")
                compare(badge.width, badge.item.implicitWidth)
                compare(badge.x + badge.width, e.width - 10)
            } else {
                compare(badge.item, null)
            }
        }

        function test_admin_entry_is_active_on_its_page_and_opens_it() {
            UiState.is_admin = true
            UiState.current_page = "admin"
            caught_up()
            compare(active_entries(), ["admin"])
            UiState.sidebar_collapsed = true
            caught_up()
            var admin = entry("admin")
            verify(admin, "stays when collapsed")
            compare(findChild(admin, "entry_label").item, null)
            // The click lands once the 160 ms collapse has ended.
            tryCompare(menu, "side_menu_width", 72, 5000)
            scroll_into_view(admin)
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

        // The menu keeps its rows in every language: the icon stays at the
        // left and the label's cell right after it; the label's text hugs
        // the cell's right edge while the language reads right to left,
        // whatever script the text is in, on the menu's own entries and on
        // the administrator's.
        function test_labels_follow_the_reading_direction_data() {
            return [
                { tag: "Hebrew, right to left", rtl: true, label: "האתרים שלך" },
                { tag: "Latin text, right to left", rtl: true, label: "Ping URL" },
                { tag: "Hebrew text, left to right", rtl: false, label: "האתרים שלך" },
                { tag: "French", rtl: false, label: "Vos Sites" },
            ]
        }
        function test_labels_follow_the_reading_direction(row) {
            UiState.is_admin = true
            UiState.right_to_left = row.rtl
            lone_entry.label = row.label
            lone_entry.badge_text = ""
            caught_up()
            var admin = entry("admin")
            tryCompare(admin, "width", 224)  // once the menu's column has laid it out
            for (var e of [lone_entry, entry("sites"), admin]) {
                var cell = findChild(e, "entry_label")
                var text = cell.item
                verify(text.contentWidth < text.width - 20, "the label leaves room beside it")
                compare(text.effectiveHorizontalAlignment, row.rtl ? Text.AlignRight : Text.AlignLeft)
                compare(cell.x, 41)
                compare(findChild(e, "entry_icon").x, 12)
            }
            compare(findChild(entry("dashboard"), "entry_active_bar").x, 0)
        }

        // The brand row asks for its left padding (none while collapsed) and
        // the parts it shows, 10 px apart; the menu asks for at least that
        // with its paddings.
        function test_brand_row_reports_its_width_data() {
            return [
                { tag: "Pivomark", brand: "Pivomark", collapsed: false, want: 6 + 212 },
                { tag: "Quillstone", brand: "Quillstone", collapsed: false, want: 6 + 171 },
                { tag: "collapsed", brand: "Pivomark", collapsed: true, want: 36 },
                { tag: "other brand collapsed", brand: "Rerezez", collapsed: true, want: 36 },
                { tag: "other brand", brand: "Rerezez", collapsed: false, want: -1 },
                // The row follows its wordmark's own width, whatever it is.
                { tag: "Pivomark, narrower wordmark", brand: "Pivomark", collapsed: false, want: 6 + 150,
                  wordmark: "pivomark_wordmark", wordmark_width: 150 },
                { tag: "Quillstone, wider wordmark", brand: "Quillstone", collapsed: false, want: 6 + 190,
                  wordmark: "quillstone_wordmark", wordmark_width: 190 },
            ]
        }
        function test_brand_row_reports_its_width(row) {
            UiState.brand_short_name = row.brand
            UiState.sidebar_collapsed = row.collapsed
            caught_up()
            tryCompare(menu, "side_menu_width", row.collapsed ? 72 : 248, 5000)
            var wordmark = row.wordmark !== undefined ? findChild(menu, row.wordmark) : null
            var wordmark_width = wordmark ? wordmark.width : 0
            if (wordmark) wordmark.width = row.wordmark_width
            var want = row.want
            if (want < 0) {
                var name = findChild(menu, "brand_text_wordmark").item
                verify(name.implicitWidth > 0)
                want = 6 + 36 + 10 + name.implicitWidth
            }
            var brand = findChild(menu, "menu_brand")
            compare(brand.implicitWidth, want)
            compare(brand.Layout.minimumWidth, want)
            var tips = findChild(menu, "menu_tips").item
            compare(menu.Layout.minimumWidth, 24 + Math.max(want, tips ? tips.Layout.minimumWidth : 0))
            if (wordmark) wordmark.width = wordmark_width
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
                { tag: "long brand", brand: "Référencement Rerezez Professionnel", collapsed: false, mark: true, name: true, wordmark: 0 },
                { tag: "other brand, right to left", brand: "Rerezez", collapsed: false, rtl: true, mark: true, name: true, wordmark: 0 },
            ]
        }
        function test_header_parts(row) {
            UiState.brand_short_name = row.brand
            UiState.sidebar_collapsed = row.collapsed
            UiState.right_to_left = row.rtl === true
            caught_up()
            tryCompare(menu, "side_menu_width", row.collapsed ? 72 : 248, 5000)
            compare(findChild(menu, "brand_mark").item !== null, row.mark)
            compare(findChild(menu, "brand_text_wordmark").item !== null, row.name)
            var pivomark = findChild(menu, "pivomark_wordmark").item
            var quillstone = findChild(menu, "quillstone_wordmark").item
            verify(!(pivomark && quillstone), "one wordmark at most")
            var wordmark = pivomark || quillstone
            compare(wordmark ? wordmark.width : 0, row.wordmark)
            if (wordmark) {
                compare(wordmark.height, 19)
                compare(findChild(menu, pivomark ? "pivomark_wordmark" : "quillstone_wordmark").y, 12.5)
                compare(findChild(menu, pivomark ? "pivomark_wordmark" : "quillstone_wordmark").x, 6)
            }
            if (row.mark) {
                var mark = findChild(menu, "brand_mark")
                compare(mark.y, 4)
                compare(mark.item.width, 36)
                // Centred in the collapsed 48 px row, 6 px in when expanded.
                compare(mark.x, 6)
            }
            if (row.name) {
                var name = findChild(menu, "brand_text_wordmark")
                compare(name.x, 52)
                var text = findChild(name.item, "brand_text_name")
                var suffix = findChild(name.item, "brand_text_suffix")
                compare(text.text, row.brand)
                compare(suffix.text, ".com")
                // The box is as wide as the wider text, within the 224 px area.
                var natural = Math.ceil(Math.max(text.implicitWidth, suffix.implicitWidth))
                compare(name.width, Math.min(natural, 224 - 52))
                compare(text.truncated, natural > 224 - 52)
                compare(suffix.truncated, false)
                // It asks its row for the height of its two texts, one above
                // the other.
                verify(text.implicitHeight > 0)
                tryCompare(name, "implicitHeight", text.implicitHeight + suffix.implicitHeight)
                var align = row.rtl ? Text.AlignRight : Text.AlignLeft
                compare(text.horizontalAlignment, align)
                compare(suffix.horizontalAlignment, align)
            }
        }

        // Screen readers meet each brand picture as a picture: the wordmark
        // named after the brand, the tile's logo with no name of its own.
        function test_brand_pictures_are_pictures_data() {
            return [
                { tag: "Pivomark", brand: "Pivomark", display: "Pivomark", collapsed: false, wordmark: "pivomark_wordmark" },
                { tag: "Quillstone", brand: "Quillstone", display: "Quillstone SEO", collapsed: false, wordmark: "quillstone_wordmark" },
                { tag: "collapsed", brand: "Pivomark", display: "Pivomark", collapsed: true, wordmark: "" },
                { tag: "other brand", brand: "Rerezez", display: "Rerezez Pro", collapsed: false, wordmark: "" },
            ]
        }
        function test_brand_pictures_are_pictures(row) {
            var saved = UiState.brand_name
            UiState.brand_short_name = row.brand
            UiState.brand_name = row.display
            UiState.sidebar_collapsed = row.collapsed
            caught_up()
            tryCompare(menu, "side_menu_width", row.collapsed ? 72 : 248, 5000)
            if (row.wordmark !== "") {
                var wordmark = findChild(menu, row.wordmark).item
                compare(wordmark.Accessible.role, Accessible.Graphic)
                compare(wordmark.Accessible.name, row.display)
            } else {
                var tile = findChild(menu, "brand_mark").item
                var logo = tile.children[0]
                compare(logo.Accessible.role, Accessible.Graphic)
                compare(logo.Accessible.name, "")
                compare(tile.Accessible.role, Accessible.NoRole)
            }
            UiState.brand_name = saved
            caught_up()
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
            caught_up()
            var tips = findChild(menu, "menu_tips")
            compare(tips.item !== null, row.want)
            if (row.want) {
                compare(tips.x, 12)
                compare(tips.width, 224)
                compare(tips.item.height, 118)
                compare(findChild(tips.item, "tips_title").text, "Suivez nos conseils")
                // The title, the line, the spacer and the button row all span
                // the text column; the buttons stay packed at its start.
                var buttons = findChild(tips.item, "tips_buttons")
                var parts = ["tips_title", "tips_line", "tips_spacer", "tips_buttons"]
                for (var p = 0; p < parts.length; ++p) {
                    var part = findChild(tips.item, parts[p])
                    compare(part.width, 224 - 27, parts[p])
                    compare(part.x, 0, parts[p])
                }
                var xs = []
                for (var i = 0; i < buttons.children.length; ++i) xs.push(buttons.children[i].x)
                compare(xs, [0, 48, 96, 145])
            }
        }

        // The panel asks for room for its title whole, its line on one line
        // and the 175 px button row; at that width nothing of its texts runs
        // past the text column.
        function test_tips_panel_reports_its_widths_data() {
            return [
                { tag: "fr", lang: "fr" },
                { tag: "de", lang: "de" },
                { tag: "ja", lang: "ja" },
                { tag: "he", lang: "he" },
            ]
        }
        function test_tips_panel_reports_its_widths(row) {
            UiState.ui_lang = row.lang
            var title = findChild(lone_tips, "tips_title")
            var line = findChild(lone_tips, "tips_line")
            var buttons = findChild(lone_tips, "tips_buttons")
            compare(buttons.implicitWidth, 175)
            // The button row asks its column for its 175 px as its least
            // width, so the column never gives it less.
            compare(buttons.parent.Layout.minimumWidth, 175)
            verify(lone_tips.implicitWidth >= 27 + 175)
            compare(lone_tips.implicitWidth, Math.ceil(lone_tips.implicitWidth))

            lone_tips.width = lone_tips.implicitWidth
            tryVerify(function() { return line.width === lone_tips.width - 27 })
            compare(line.lineCount, 1)
            verify(title.implicitWidth <= title.width)
        }

        // Its height is its texts at its width, its row, paddings and gaps;
        // the card keeps 118 px as its least and largest height, so the menu
        // always gives it that. Its least width keeps the title whole, the
        // line's widest word and the row.
        function test_tips_panel_reports_its_heights_data() {
            return [
                { tag: "fr, one line", lang: "fr", width: 0, lines: 1 },
                { tag: "fr, narrow", lang: "fr", width: 230, lines: 2 },
                { tag: "de, narrow", lang: "de", width: 230, lines: 2 },
                { tag: "ja, narrow", lang: "ja", width: 230, lines: 2 },
            ]
        }
        function test_tips_panel_reports_its_heights(row) {
            UiState.ui_lang = row.lang
            var title = findChild(lone_tips, "tips_title")
            var line = findChild(lone_tips, "tips_line")
            lone_tips.width = row.width > 0 ? row.width : lone_tips.implicitWidth
            tryVerify(function() { return line.width === lone_tips.width - 27 })
            verify(line.lineCount >= row.lines, "the line takes " + line.lineCount)
            compare(lone_tips.implicitHeight, title.implicitHeight + line.implicitHeight + 6 + 30 + 33)
            compare(lone_tips.Layout.minimumHeight, 118)
            compare(lone_tips.Layout.maximumHeight, 118)
            compare(lone_tips.Layout.fillHeight, true, "the spacer's stretch, upright")
            compare(lone_tips.Layout.fillWidth, false, "no stretch across")
            var least = lone_tips.Layout.minimumWidth
            verify(least >= 27 + Math.ceil(title.implicitWidth) && least >= 27 + 175)
            verify(least <= lone_tips.implicitWidth)
            lone_tips.width = least
            tryVerify(function() { return line.width === least - 27 })
            verify(line.contentWidth <= line.width, "no word runs past the column")
        }

        // Entries that do not fit show a scroll bar at rest; entries that fit
        // show none.
        function test_scroll_bar_shows_when_the_entries_do_not_fit_data() {
            return [
                { tag: "800 px with the tips", height: 800, collapsed: false },
                { tag: "680 px with the tips", height: 680, collapsed: false },
                { tag: "1400 px", height: 1400, collapsed: false },
                { tag: "800 px collapsed", height: 800, collapsed: true },
            ]
        }
        function test_scroll_bar_shows_when_the_entries_do_not_fit(row) {
            root.height = row.height
            UiState.sidebar_collapsed = row.collapsed
            var scroll = findChild(menu, "menu_scroll")
            var bar = findChild(menu, "menu_scroll_bar")
            var overflows = scroll.contentHeight > scroll.height
            if (row.tag === "800 px with the tips") verify(overflows, "the case the menu is seen in")
            verify(bar !== null)
            tryVerify(function() { return (bar.visible && bar.contentItem.opacity > 0) === overflows })
            if (overflows) {
                verify(bar.x + bar.width <= menu.width && bar.width > 0, "the bar lies inside the menu")
                verify(scroll.x + findChild(menu, "menu_entries").width <= bar.x, "no entry lies under the bar")
            }
        }

        // The menu opens at its start on every page, its first heading and
        // entries whole, and moves only when the user scrolls it: a page
        // chosen further down leaves it where the user left it, and a room
        // that grows never leaves it past its last entry.
        function test_the_menu_stays_where_the_user_left_it_data() {
            return [
                { tag: "support at 800 px", pages: "support", heights: [800], scrolled: 0 },
                { tag: "help at 680 px", pages: "faq", heights: [680], scrolled: 0 },
                { tag: "release notes at 800 px", pages: "changelog", heights: [800], scrolled: 0 },
                { tag: "expert at 680 px", pages: "expert", heights: [680], scrolled: 0 },
                { tag: "support at 400 px", pages: "support", heights: [400], scrolled: 0 },
                { tag: "dashboard after help", pages: "faq,dashboard", heights: [680], scrolled: 0 },
                { tag: "help after the user scrolled", pages: "faq", heights: [400], scrolled: 60 },
                { tag: "the room growing past the end", pages: "history", heights: [300, 560], scrolled: -1 },
            ]
        }
        function test_the_menu_stays_where_the_user_left_it(row) {
            UiState.app_state = "app"
            var scroll = findChild(menu, "menu_scroll")
            root.height = row.heights[0]
            waitForRendering(menu)
            if (row.scrolled !== 0) scroll.contentY = row.scrolled > 0 ? row.scrolled : scroll.contentHeight - scroll.height
            var pages = row.pages.split(",")
            for (var p = 0; p < pages.length; ++p) {
                UiState.current_page = pages[p]
                waitForRendering(menu)
            }
            for (var h = 1; h < row.heights.length; ++h) {
                root.height = row.heights[h]
                waitForRendering(menu)
            }
            waitForRendering(menu)
            var end = Math.max(0, scroll.contentHeight - scroll.height)
            if (row.scrolled < 0) {
                verify(end > 0, "the menu still scrolls")
                fuzzyCompare(scroll.contentY, end, 0.5)
                return
            }
            compare(scroll.contentY, row.scrolled)
            if (row.scrolled === 0) {
                var first = headings()[0]
                compare(first.mapToItem(scroll, 0, 0).y, 0)
                verify(entry("dashboard").mapToItem(scroll, 0, 0).y >= 0, "the first entry whole")
            }
        }

        function test_tips_buttons_open_their_networks() {
            var row = findChild(findChild(menu, "menu_tips").item, "tips_buttons")
            compare(row.children.length, 4)
            compare(row.implicitWidth, 30 + 30 + 31 + 30 + 3 * 18)
            compare(row.width, 224 - 27)
            var names = []
            for (var i = 0; i < 4; ++i) {
                names.push(row.children[i].network)
                mouseClick(row.children[i])
                verify(String(link_spy.signalArguments[i][0]).indexOf("https://") === 0)
            }
            compare(names, ["Instagram", "Facebook", "YouTube", "X"])
            compare(row.children[2].width, 31)
        }

        function test_theme_swaps_wordmark_and_x_logo_data() {
            return [
                { tag: "Pivomark", brand: "Pivomark", slot: "pivomark_wordmark",
                  light: Icons.logo_pivomark, dark: Icons.logo_pivomark_dark },
                { tag: "Quillstone", brand: "Quillstone", slot: "quillstone_wordmark",
                  light: Icons.logo_quillstone, dark: Icons.logo_quillstone_dark },
            ]
        }
        function test_theme_swaps_wordmark_and_x_logo(row) {
            UiState.app_state = "app"
            UiState.brand_short_name = row.brand
            caught_up()
            var wordmark = findChild(menu, row.slot).item
            var buttons = findChild(findChild(menu, "menu_tips").item, "tips_buttons")
            var x_button = buttons.children[3]
            compare(String(wordmark.source), row.light)
            compare(x_button.icon, Icons.social_x_black)
            compare(buttons.children[0].icon, Icons.social_instagram)
            UiState.dark = true
            caught_up()
            compare(String(wordmark.source), row.dark)
            compare(x_button.icon, Icons.social_x_white)
            compare(buttons.children[0].icon, Icons.social_instagram, "the other logos stay")
            tryCompare(wordmark, "status", Image.Ready)
            UiState.app_state = "login"
            caught_up()
            compare(String(wordmark.source), row.light, "the login screen is light whatever the choice")
        }
            function headings() {
            var column = findChild(menu, "menu_entries")
            var out = []
            for (var i = 0; i < column.children.length; ++i)
                if (column.children[i].title !== undefined) out.push(column.children[i])
            return out
        }

        function test_section_headings_data() {
            return [
                { tag: "expanded, light", collapsed: false, dark: false, rtl: false, height: 24, colour: "#94A3B8", align: Text.AlignLeft },
                { tag: "expanded, dark", collapsed: false, dark: true, rtl: false, height: 24, colour: "#6F7A93", align: Text.AlignLeft },
                { tag: "right to left", collapsed: false, dark: false, rtl: true, height: 24, colour: "#94A3B8", align: Text.AlignRight },
                { tag: "collapsed", collapsed: true, dark: false, rtl: false, height: 8, colour: "#94A3B8", align: Text.AlignLeft },
            ]
        }
        function test_section_headings(row) {
            UiState.app_state = "app"
            UiState.sidebar_collapsed = row.collapsed
            UiState.dark = row.dark
            UiState.right_to_left = row.rtl
            var all = headings()
            var titles = []
            for (var i = 0; i < all.length; ++i) {
                titles.push(all[i].title)
                tryCompare(all[i], "height", row.height)
                compare(all[i].text, row.collapsed ? "" : all[i].title)
                verify(Qt.colorEqual(all[i].color, row.colour), String(all[i].color))
                compare(all[i].horizontalAlignment, row.align)
                compare(all[i].verticalAlignment, Text.AlignBottom)
                compare(all[i].font.weight, Font.Bold)
                fuzzyCompare(all[i].font.letterSpacing, 0.6, 0.01)
            }
            compare(titles, ["PRINCIPAL", "RÉFÉRENCEMENT", "MODULES", "COMPTE"])
        }

        // Each heading opens its group: the entries that follow it up to the
        // next heading.
        function test_groups_under_their_headings() {
            var column = findChild(menu, "menu_entries")
            var groups = {}
            var current = ""
            for (var i = 0; i < column.children.length; ++i) {
                var child = column.children[i]
                if (child.title !== undefined) { current = child.title; groups[current] = []; continue }
                if (child.objectName === "menu_progress_cell") child = findChild(menu, "menu_progress")
                if (child.page_id !== undefined) groups[current].push(child.page_id)
            }
            compare(groups["PRINCIPAL"], ["dashboard", "sites"])
            compare(groups["RÉFÉRENCEMENT"], ["add", "update", "majauto", "progress"])
            compare(groups["MODULES"], ["ping", "sitemap", "analytics", "seostats", "emails", "history"])
            compare(groups["COMPTE"], ["account", "invoices", "support", "faq"])
        }

        // The menu column, 2 px between cells; the hidden progress row keeps
        // its cell, so 4 px lie between majauto and the next heading.
        function test_menu_column_positions_data() {
            return [
                { tag: "expanded", collapsed: false, compact: false, job: false, row: 36, heading: 24, gap: 4 },
                { tag: "expanded, job", collapsed: false, compact: false, job: true, row: 36, heading: 24, gap: 2 + 36 + 2 },
                { tag: "compact", collapsed: false, compact: true, job: false, row: 30, heading: 24, gap: 4 },
                { tag: "collapsed", collapsed: true, compact: false, job: false, row: 36, heading: 8, gap: 4 },
                { tag: "collapsed, compact, job", collapsed: true, compact: true, job: true, row: 30, heading: 8, gap: 2 + 30 + 2 },
            ]
        }
        function test_menu_column_positions(row) {
            UiState.sidebar_collapsed = row.collapsed
            UiState.compact = row.compact
            UiState.job_running = row.job
            tryCompare(menu, "side_menu_width", row.collapsed ? 72 : 248, 5000)
            var h = headings()
            var majauto = entry("majauto")
            // The layout is solved before the next frame.
            tryVerify(function() { return h[2].y - (majauto.y + majauto.height) === row.gap
                                          && entry("sites").y === row.heading + 2 + row.row + 2 }, 5000)
            compare(h[0].y, 0)
            compare(entry("dashboard").y, row.heading + 2)
            compare(h[1].y, row.heading + 2 + 2 * (row.row + 2))
            var width = row.collapsed ? 48 : 224
            compare(entry("faq").width, width)
            compare(h[3].width, width)
            compare(findChild(menu, "menu_scroll").x, 12)
            compare(findChild(menu, "menu_scroll").y, 78)
            compare(findChild(menu, "menu_brand").y, 18)
            compare(findChild(menu, "menu_brand").width, width)
        }

        // Entry row: icon at 12, the label from 41 to 10 px before the end,
        // or to 11 px before a badge standing 10 px from the end in its
        // natural width, in right-to-left too; a label too long for its cell
        // shortens with "…". The row reports the width it asks for: the
        // paddings, the cells and the 11 px between them, stretching with
        // its label; collapsed, the icon alone, centred.
        function test_entry_row_layout_data() {
            return [
                { tag: "short label, no badge", label: "", badge: "", rtl: false, collapsed: false },
                { tag: "progress with its badge", label: "Progression", badge: "7 %", rtl: false, collapsed: false },
                { tag: "short label, badge", label: "", badge: "12", rtl: false, collapsed: false },
                { tag: "short label, badge, right to left", label: "", badge: "12", rtl: true, collapsed: false },
                { tag: "Hebrew label, right to left", label: "תמיכה", badge: "", rtl: true, collapsed: false },
                { tag: "long label, no badge", label: "Support prioritaire pour les comptes professionnels", badge: "", rtl: false, collapsed: false },
                { tag: "long label, badge", label: "Support prioritaire pour les comptes professionnels", badge: "3", rtl: false, collapsed: false },
                { tag: "collapsed", label: "", badge: "12", rtl: false, collapsed: true },
            ]
        }
        function test_entry_row_layout(row) {
            UiState.right_to_left = row.rtl
            UiState.sidebar_collapsed = row.collapsed
            caught_up()
            var e = lone_entry
            e.label = row.label !== "" ? row.label : "Support"
            e.badge_text = row.badge
            caught_up()
            var label = findChild(e, "entry_label")
            var badge = findChild(e, "entry_badge")
            var info = e.row_layout_info_h
            compare(info.maximum, Infinity)
            if (row.collapsed) {
                compare(findChild(e, "entry_icon").x, (e.width - 18) / 2)
                compare(label.item, null)
                compare(badge.item, null)
                compare([info.minimum, info.preferred, info.stretch], [18, 18, 0])
                return
            }
            compare(findChild(e, "entry_icon").x, 12)
            var text = label.item
            compare(label.x, 41)
            var b = row.badge !== "" ? badge.width : 0
            compare(label.width, row.badge !== "" ? e.width - 62 - b : e.width - 51)
            compare(text.width, label.width)
            var natural = Math.ceil(text.implicitWidth)
            compare(text.truncated, natural > label.width)
            compare(text.horizontalAlignment, row.rtl ? Text.AlignRight : Text.AlignLeft)
            var badge_natural = 0
            if (row.badge !== "") {
                badge_natural = badge.item.implicitWidth
                compare(badge.item.text, row.badge)
                compare(badge.width, badge_natural)
                compare(badge.x, e.width - 10 - b)
                compare(badge.height, 24)
            } else {
                compare(badge.item, null)
            }
            var cells = row.badge !== "" ? 11 + badge_natural : 0
            fuzzyCompare(info.preferred, 51 + natural + cells, 1)
            compare(info.minimum, 51 + Math.ceil(label_ellipsis.advanceWidth)
                                  + (row.badge !== "" ? 11 + Math.min(badge_natural, 60) : 0))
            compare(info.stretch, 1)
        }

        // Every entry hands its row's least and natural widths to the menu
        // column, the progress row through its clipping wrapper too, so the
        // column asks for at least its widest row. Returns the first cell
        // whose reported widths differ from its row's, or "".
        function row_widths_not_reported(column) {
            for (var i = 0; i < column.children.length; ++i) {
                var cell = column.children[i]
                var e = cell.objectName === "menu_progress_cell" ? findChild(menu, "menu_progress") : cell
                if (e.page_id === undefined) continue
                var info = e.row_layout_info_h
                var preferred = cell.Layout.preferredWidth >= 0 ? cell.Layout.preferredWidth : cell.implicitWidth
                if (cell.Layout.minimumWidth !== info.minimum || preferred !== info.preferred)
                    return e.page_id + ": " + cell.Layout.minimumWidth + "/" + preferred
                           + " for " + info.minimum + "/" + info.preferred
                if (column.implicitWidth < info.preferred)
                    return "column " + column.implicitWidth + " narrower than " + e.page_id + " " + info.preferred
            }
            return ""
        }
        function test_entries_report_their_row_widths_data() {
            return [
                { tag: "expanded", lang: "fr", collapsed: false, badges: false },
                { tag: "expanded, with badges", lang: "fr", collapsed: false, badges: true },
                { tag: "German", lang: "de", collapsed: false, badges: true },
                { tag: "collapsed", lang: "fr", collapsed: true, badges: true },
            ]
        }
        function test_entries_report_their_row_widths(row) {
            UiState.ui_lang = row.lang
            UiState.sidebar_collapsed = row.collapsed
            UiState.job_running = row.badges
            UiState.job_progress = 42
            UiState.support_unread = row.badges ? 12 : 0
            caught_up()
            var column = findChild(menu, "menu_entries")
            var last = ""
            tryVerify(function() { last = row_widths_not_reported(column); return last === "" }, 5000)
            compare(last, "")
            verify(entry("dashboard").row_layout_info_h.preferred > (row.collapsed ? 0 : 51))
        }

        // A row asks, across its cells, for the largest of the 18 px icon,
        // its label's line and the 24 px badge, and at most as much unless
        // a cell needs more; it does not stretch. The menu column keeps each
        // row at the row height, and takes the row's natural height as the
        // cell's.
        function test_entry_row_reports_its_height_data() {
            return [
                { tag: "expanded, no badge", label: "Support", badge: "", collapsed: false, least: 18 },
                { tag: "expanded, badge", label: "Support", badge: "12", collapsed: false, least: 24 },
                { tag: "collapsed, badge", label: "Support", badge: "12", collapsed: true, least: 18 },
                { tag: "label of two lines", label: "Support\nprioritaire", badge: "", collapsed: false, least: -1 },
                { tag: "label of two lines, badge", label: "Support\nprioritaire", badge: "3", collapsed: false, least: -1 },
            ]
        }
        function test_entry_row_reports_its_height(row) {
            UiState.sidebar_collapsed = row.collapsed
            caught_up()
            var e = lone_entry
            e.label = row.label
            e.badge_text = row.badge
            caught_up()
            var least = row.least
            if (least < 0) {
                var line = findChild(e, "entry_label").item.implicitHeight
                verify(line > 24)
                least = line
            }
            var info = e.row_layout_info_v
            compare([info.minimum, info.preferred, info.maximum, info.stretch], [least, least, least, 0])
        }
        function test_entries_report_their_row_heights_data() {
            return [
                { tag: "normal", compact: false, collapsed: false, row: 36 },
                { tag: "compact, collapsed", compact: true, collapsed: true, row: 30 },
            ]
        }
        function test_entries_report_their_row_heights(row) {
            UiState.compact = row.compact
            UiState.sidebar_collapsed = row.collapsed
            UiState.support_unread = 4
            caught_up()
            var column = findChild(menu, "menu_entries")
            var seen = 0
            for (var i = 0; i < column.children.length; ++i) {
                var cell = column.children[i]
                if (cell.page_id === undefined) continue
                var info = cell.row_layout_info_v
                compare([cell.Layout.minimumHeight, cell.Layout.maximumHeight, cell.Layout.preferredHeight],
                        [row.row, row.row, info.preferred], cell.page_id)
                // The column gives the row its height when it lays out next.
                tryCompare(cell, "height", row.row, 5000, cell.page_id)
                ++seen
            }
            compare(seen, 15, "every entry but the progress one, which its wrapper holds")
            compare(entry("support").row_layout_info_v.preferred, row.collapsed ? 18 : 24)
        }

        function test_entry_background_data() {
            return [
                { tag: "active, light", dark: false, page: "sites", hover: false, want: "#EEF0FF" },
                { tag: "active, dark", dark: true, page: "sites", hover: false, want: "#2E4F46E5" },
                { tag: "active, hovered", dark: false, page: "sites", hover: true, want: "#EEF0FF" },
                { tag: "hovered, light", dark: false, page: "dashboard", hover: true, want: "#F1F4F9" },
                { tag: "hovered, dark", dark: true, page: "dashboard", hover: true, want: "#1D2842" },
                { tag: "idle", dark: false, page: "dashboard", hover: false, want: "#00000000" },
            ]
        }
        function test_entry_background(row) {
            UiState.app_state = "app"
            UiState.dark = row.dark
            UiState.current_page = row.page
            waitForRendering(menu)  // the menu shows the page's entry first
            var e = entry("sites")
            if (row.hover) mouseMove(e, e.width / 2, e.height / 2)
            else mouseMove(root, root.width - 2, root.height - 2)
            var background = findChild(e, "entry_background")
            tryVerify(function() { return Qt.colorEqual(background.color, row.want) }, 5000, String(background.color))
            compare(background.radius, 10)
            var icon = findChild(e, "entry_icon")
            var icon_want = row.page === "sites" ? (row.dark ? "#A5B4FC" : "#4F46E5") : (row.dark ? "#A3ADC2" : "#475569")
            verify(Qt.colorEqual(icon.color, icon_want), String(icon.color))
            mouseMove(root, root.width - 2, root.height - 2)
        }

        function test_every_entry_opens_its_page() {
            UiState.job_running = true
            var all = entries()
            var scroll = findChild(menu, "menu_scroll")
            // The progress row takes its cell once the layout has run.
            tryCompare(findChild(menu, "menu_progress_cell"), "height", entry("progress").height, 5000)
            for (var i = 0; i < all.length; ++i) {
                open_spy.clear()
                scroll_into_view(all[i])
                mouseClick(all[i])
                compare(open_spy.count, 1, all[i].page_id)
                compare(open_spy.signalArguments[0][0], ids[i])
            }
            scroll.contentY = 0
        }

        function test_collapsing_animates_the_width() {
            compare(menu.side_menu_width, 248)
            UiState.sidebar_collapsed = true
            caught_up()
            // Labels go at once, the width follows over 160 ms.
            compare(findChild(entry("sites"), "entry_label").item, null)
            verify(menu.side_menu_width > 72, "the width has not jumped")
            tryCompare(menu, "side_menu_width", 72, 5000)
            compare(menu.width, 72)
            compare(findChild(menu, "menu_edge").x, 71)
            UiState.sidebar_collapsed = false
            caught_up()
            tryCompare(menu, "side_menu_width", 248, 5000)
        }

        function test_short_window_scrolls_the_entries() {
            root.height = 400
            caught_up()
            var scroll = findChild(menu, "menu_scroll")
            compare(scroll.height, 400 - 78 - 14)
            verify(scroll.contentHeight > scroll.height)
            root.height = 2000
            caught_up()
            compare(scroll.height, scroll.contentHeight, "stops at the column's full height")
            var tips = findChild(menu, "menu_tips")
            compare(tips.y, scroll.y + scroll.height + 2)
        }
    }
}
