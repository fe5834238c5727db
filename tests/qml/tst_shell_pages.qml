import QtQuick
import QtTest
import Pivomark

// The app shell's page area: exactly one page exists, the one whose id is
// the current page, byte for byte ("admin" only for an administrator); a
// page left and visited again is a new one. The client-session banner sits
// above the pages while an administrator acts inside a client's account.
Item {
    id: root
    width: 1280
    height: 800

    AppShell {
        id: shell
        anchors.fill: parent
        page_title: "Titre"
        page_subtitle: "Sous-titre"
    }

    SignalSpy { id: return_spy; target: UiState; signalName: "return_to_admin_account" }
    ItemFinder { id: finder }

    TestCase {
        name: "ShellPages"
        when: windowShown

        readonly property var ids: ["dashboard", "sites", "add", "update", "progress", "support", "invoices",
            "emails", "history", "prefs", "account", "ping", "sitemap", "analytics", "majauto", "seostats",
            "admin", "faq", "changelog", "expert"]

        function slots_with_a_page() {
            var out = []
            for (var i = 0; i < ids.length; ++i) {
                var slot = findChild(shell, "page_slot_" + ids[i])
                verify(slot, ids[i] + " has its slot")
                if (slot.item) out.push(ids[i])
            }
            return out
        }
        // Writes the current page and waits for the page area's next update,
        // where the slots follow it.
        function show(page) {
            UiState.current_page = page
            tryCompare(findChild(shell, "page_area"), "shown_page", page)
        }
        function reset() {
            root.height = 800
            show("dashboard")
            UiState.is_admin = false
            UiState.admin_acting_as_client = false
            UiState.client_session_name = ""
            UiState.client_session_email = ""
            UiState.client_session_returning = false
            UiState.right_to_left = false
        }
        function init() {
            reset()
            return_spy.clear()
            tryCompare(findChild(shell, "client_session_banner"), "item", null, 5000)
        }
        function cleanupTestCase() { reset() }

        function test_one_page_per_id_data() {
            var rows = []
            for (var i = 0; i < ids.length; ++i) rows.push({ tag: ids[i], page: ids[i] })
            return rows
        }
        function test_one_page_per_id(row) {
            UiState.is_admin = true
            show(row.page)
            compare(slots_with_a_page(), [row.page])
            var page = findChild(shell, "page_slot_" + row.page).item
            compare(Qt.size(page.width, page.height),
                    Qt.size(shell.width - findChild(shell, "side_menu").width, shell.height - Theme.bar_height))
        }

        // A scrolling page keeps 112 px under its last block, the
        // launcher's lane included, in a window too short for its content;
        // where the page's column ends with a filler, the filler's gap (the
        // column's spacing) stands between the last block and those 112 px.
        function test_pages_keep_their_bottom_space_data() {
            return [
                { tag: "settings", page: "prefs", last: ["settings_note"], gap: 0 },
                { tag: "invoices", page: "invoices", last: ["invoices_history_card"], gap: 0 },
                { tag: "ping", page: "ping", last: ["ping_form_row", "ping_sites", "ping_blocker"], gap: 0 },
                { tag: "sitemap", page: "sitemap", last: ["sitemap_steps_panel"], gap: 0 },
                { tag: "account", page: "account", last: ["account_header", "account_loading", "account_billing", "account_security"], gap: 0 },
                { tag: "new site", page: "add", last: ["add_blocker", "wizard_body"], gap: 0 },
                { tag: "statistics", page: "analytics", gap: 12,
                  last: ["analytics_section_toolbar", "analytics_section_error", "analytics_section_no_site",
                         "analytics_section_install", "analytics_section_preview", "analytics_section_script_panel",
                         "analytics_section_migration", "analytics_section_double_tracking", "analytics_section_filters",
                         "analytics_section_date_range", "analytics_section_period", "analytics_section_tab_bar",
                         "analytics_section_tabs"] },
                { tag: "SEO audit", page: "seostats", last: ["seo_no_site", "seo_audit"], gap: 12 },
                { tag: "help centre", page: "faq", last: ["help_footer"], gap: 22 },
                { tag: "release notes", page: "changelog", last: ["back_button", "hero_card", "section_card"], gap: 22 },
                { tag: "automatic updates", page: "majauto", last: ["majauto_steps_card"], gap: 12 },
            ]
        }
        function test_pages_keep_their_bottom_space(row) {
            // The shell fills the root: the root is what gets shorter, short
            // enough that every page's content overflows it.
            root.height = 300
            show(row.page)
            var page = findChild(shell, "page_slot_" + row.page).item
            verify(page)
            var bottom = 0
            tryVerify(function() {
                bottom = 0
                for (const name of row.last)
                    for (const block of finder.all(page, name))
                        if (block.visible && block.height > 0)
                            bottom = Math.max(bottom, block.mapToItem(page.contentItem, 0, 0).y + block.height)
                return bottom + row.gap + 112 > page.height && page.contentHeight === bottom + row.gap + 112
            }, 3000, row.gap + " and 112 px under the last block")
        }

        // A page whose column closes with an empty filler holds it as the
        // column's last cell: at the blocks' inset and width, the column's
        // gap under the last block. In a window taller than the content it
        // takes the height the blocks leave, down to the 112 px bottom
        // space, and the page does not scroll.
        function test_columns_close_with_a_filler_data() {
            return [
                { tag: "SEO audit", page: "seostats", filler: "seo_page_filler", last: ["seo_no_site", "seo_audit"], gap: 12 },
                { tag: "help centre", page: "faq", filler: "help_page_filler", last: ["help_footer"], gap: 22 },
                { tag: "release notes", page: "changelog", filler: "changelog_page_filler",
                  last: ["back_button", "hero_card", "section_card"], gap: 22 },
                { tag: "expert", page: "expert", filler: "expert_page_filler", last: ["expert_lower_row"], gap: 24 },
                { tag: "automatic update", page: "majauto", filler: "majauto_page_filler", last: ["majauto_steps_card"], gap: 12 },
            ]
        }
        function test_columns_close_with_a_filler(row) {
            root.height = 4000
            show(row.page)
            var page = findChild(shell, "page_slot_" + row.page).item
            verify(page)
            var filler = findChild(page, row.filler)
            verify(filler, "the filler exists")
            function placed() {
                var bottom = 0
                for (const name of row.last)
                    for (const block of finder.all(page, name))
                        if (block.visible && block.height > 0)
                            bottom = Math.max(bottom, block.mapToItem(page.contentItem, 0, 0).y + block.height)
                var at = filler.mapToItem(page.contentItem, 0, 0)
                return { bottom: bottom, x: at.x, y: at.y, end: at.y + filler.height }
            }
            tryVerify(function() { var p = placed(); return p.bottom > 0 && p.y === p.bottom + row.gap },
                      5000, "the column's gap under the last block")
            tryVerify(function() { return placed().end === page.height - 112 }, 5000, "down to the bottom space")
            compare(placed().x, 32)
            compare(filler.width, page.contentWidth - 64)
            compare(page.contentHeight, page.height, "the page does not scroll")
        }

        function test_no_page_for_other_ids_data() {
            return [
                { tag: "other case", page: "Dashboard" },
                { tag: "trailing blank", page: "faq " },
                { tag: "config", page: "config" },
                { tag: "login", page: "login" },
                { tag: "empty", page: "" },
                { tag: "Admin", page: "Admin" },
            ]
        }
        function test_no_page_for_other_ids(row) {
            UiState.is_admin = true
            show(row.page)
            compare(slots_with_a_page(), [])
        }

        // The slots follow the administrator flag at the page area's next
        // update, as they follow the page id.
        function test_admin_page_needs_the_admin_flag() {
            show("admin")
            compare(slots_with_a_page(), [])
            UiState.is_admin = true
            compare(slots_with_a_page(), [], "built at the next update, not by the write")
            tryVerify(function() { return slots_with_a_page().join() === "admin" }, 3000, "built")
            UiState.is_admin = false
            compare(slots_with_a_page(), ["admin"], "released at the next update, not by the write")
            tryVerify(function() { return slots_with_a_page().length === 0 }, 3000,
                      "released although the page id stays")
        }

        // A status reply that ends the administrator's rights while the admin
        // page is shown opens the dashboard in the same step: the dashboard
        // is built first and the admin page released after it, so the area
        // never stands empty.
        function test_losing_the_admin_rights_opens_the_dashboard_first() {
            UiState.is_admin = true
            show("admin")
            tryVerify(function() { return slots_with_a_page().join() === "admin" }, 3000)
            var log = []
            var stops = ["dashboard", "admin"].map(function(id) {
                var slot = findChild(shell, "page_slot_" + id)
                var note = function() {
                    log.push(id + (slot.item ? "+" : "-"))
                    if (slots_with_a_page().length === 0) log.push("empty")
                }
                slot.itemChanged.connect(note)
                return function() { slot.itemChanged.disconnect(note) }
            })
            UiState.is_admin = false
            UiState.current_page = "dashboard"
            tryVerify(function() { return slots_with_a_page().join() === "dashboard" }, 3000)
            stops.forEach(function(stop) { stop() })
            compare(log, ["dashboard+", "admin-"])
        }

        // One update serves the slots in page-area order: a page of an
        // earlier slot is built before a later one is released, and a page
        // of a later slot only once the earlier one is gone.
        function test_pages_come_and_go_in_slot_order_data() {
            return [
                { tag: "support to sites", from: "support", to: "sites", want: ["sites+", "support-"] },
                { tag: "sites to support", from: "sites", to: "support", want: ["sites-", "support+"] },
                { tag: "sitemap to emails", from: "sitemap", to: "emails", want: ["emails+", "sitemap-"] },
                { tag: "emails to sitemap", from: "emails", to: "sitemap", want: ["emails-", "sitemap+"] },
                { tag: "changelog to faq", from: "changelog", to: "faq", want: ["faq+", "changelog-"] },
                { tag: "faq to changelog", from: "faq", to: "changelog", want: ["faq-", "changelog+"] },
                // The expert page, the one whose slot wires a callback, keeps to the same order.
                { tag: "faq to expert", from: "faq", to: "expert", want: ["faq-", "expert+"] },
                { tag: "expert to faq", from: "expert", to: "faq", want: ["faq+", "expert-"] },
            ]
        }
        function test_pages_come_and_go_in_slot_order(row) {
            show(row.from)
            var log = []
            var watch = function(id) {
                var slot = findChild(shell, "page_slot_" + id)
                var note = function() { log.push(id + (slot.item ? "+" : "-")) }
                slot.itemChanged.connect(note)
                return function() { slot.itemChanged.disconnect(note) }
            }
            var stops = [watch(row.from), watch(row.to)]
            show(row.to)
            stops.forEach(function(stop) { stop() })
            compare(log, row.want)
        }

        function test_a_page_visited_again_is_new_and_the_same_id_keeps_it() {
            var first = findChild(shell, "page_slot_dashboard").item
            show("dashboard")
            compare(findChild(shell, "page_slot_dashboard").item, first)
            show("sites")
            show("dashboard")
            verify(findChild(shell, "page_slot_dashboard").item !== first)
        }

        // Away and back before the page area's next update: the page on show
        // stays, with its state, and the page passed through is never built.
        function test_away_and_back_before_the_update_keeps_the_page() {
            show("sites")
            var first = findChild(shell, "page_slot_sites").item
            first.content_height = 3000
            first.contentY = 200
            compare(UiState.page_scroll_y, -200)
            var invoices = findChild(shell, "page_slot_invoices")
            var built = 0
            var watch = function() { if (invoices.item) ++built }
            invoices.itemChanged.connect(watch)
            UiState.current_page = "invoices"
            UiState.current_page = "sites"
            // The page area's update puts the kept offset back.
            tryCompare(UiState, "page_scroll_y", -200)
            invoices.itemChanged.disconnect(watch)
            compare(findChild(shell, "page_slot_sites").item, first, "the same sites page")
            compare(built, 0, "no invoices page was built")
            compare(findChild(shell, "page_area").shown_page, "sites")
            compare(first.contentY, 200, "at the offset it had")
            compare(UiState.page_scroll_y, -200)
            UiState.page_scroll_y = 0
        }

        // The pages whose fixed values are set once, when the page is built: a
        // visit after leaving builds a new page, and what it fixed (the scroll
        // view's clip) stays through a theme, language and size change.
        function test_pages_built_afresh_keep_their_fixed_values_data() {
            return ["admin", "faq", "majauto", "sites", "add", "update", "progress", "support"]
                .map(function (id) { return { tag: id, page: id } })
        }
        function test_pages_built_afresh_keep_their_fixed_values(row) {
            UiState.is_admin = true
            show(row.page)
            var first = findChild(shell, "page_slot_" + row.page).item
            verify(first)
            show("dashboard")
            compare(findChild(shell, "page_slot_" + row.page).item, null, "left, the page is dropped")
            show(row.page)
            var page = findChild(shell, "page_slot_" + row.page).item
            verify(page && page !== first, "visited again, the page is a new one")
            var view = typeof page.scroll_by === "function" ? page : null
            for (var i = 0; !view && i < page.children.length; ++i)
                if (typeof page.children[i].scroll_by === "function") view = page.children[i]
            verify(view, "the page scrolls in its own view")
            UiState.dark = true
            UiState.ui_lang = "he"
            root.width = 1024
            verify(view.clip)
            compare(findChild(shell, "page_slot_" + row.page).item, page, "the same page throughout")
            UiState.dark = false
            UiState.ui_lang = "fr"
            root.width = 1280
        }

        // A newly opened page starts at its top; the page shown again, and a
        // page that the history puts back, keep their offset.
        function test_scroll_offset_when_the_page_changes_data() {
            return [
                { tag: "another page", page: "faq", restoring: false, kept: false },
                { tag: "the same page", page: "dashboard", restoring: false, kept: true },
                { tag: "a page put back", page: "faq", restoring: true, kept: true },
            ]
        }
        function test_scroll_offset_when_the_page_changes(row) {
            UiState.page_scroll_y = -300
            UiState.restoring_page_scroll = row.restoring
            show(row.page)
            var page = findChild(shell, "page_slot_" + row.page).item
            compare(UiState.page_scroll_y, row.kept ? -300 : 0)
            if (!row.kept) compare(page.contentY, 0, "the help centre opens on its banner")
            UiState.restoring_page_scroll = false
            UiState.page_scroll_y = 0
        }

        function test_statistics_page_fills_its_slot() {
            show("analytics")
            var slot = findChild(shell, "page_slot_analytics")
            compare(slot.item.objectName, "analytics_page")
            compare(slot.item.width, slot.width)
            compare(slot.item.height, slot.height)
        }

        function test_banner_and_page_area() {
            var banner = findChild(shell, "client_session_banner")
            var area = findChild(shell, "page_area")
            compare(banner.item, null)
            compare(area.y, Theme.bar_height)
            UiState.admin_acting_as_client = true
            // The banner comes at the shell's next update.
            tryVerify(function() { return banner.item !== null }, 5000)
            compare(banner.item.height, 44)
            compare(area.y, 44 + Theme.bar_height)
            compare(area.height, shell.height - 44 - Theme.bar_height)
            var first = banner.item
            UiState.admin_acting_as_client = false
            tryCompare(banner, "item", null, 5000)
            UiState.admin_acting_as_client = true
            tryVerify(function() { return banner.item !== null }, 5000)
            verify(banner.item !== first, "built anew")
            // Left and come back to before the shell's next update, it stays.
            var kept = banner.item
            UiState.admin_acting_as_client = false
            UiState.admin_acting_as_client = true
            UiState.current_page = "sites"
            tryCompare(findChild(shell, "page_area"), "shown_page", "sites", 5000)
            verify(banner.item === kept, "kept")
        }

        function test_banner_text_data() {
            return [
                { tag: "name and other e-mail", name: "Boulangerie Martin", email: "contact@martin.fr",
                  want: "Vous êtes connecté au compte de \u2068Boulangerie Martin\u2069 (\u2068contact@martin.fr\u2069)" },
                { tag: "same texts", name: "contact@martin.fr", email: "contact@martin.fr",
                  want: "Vous êtes connecté au compte de \u2068contact@martin.fr\u2069" },
                { tag: "no e-mail", name: "Boulangerie Martin", email: "",
                  want: "Vous êtes connecté au compte de \u2068Boulangerie Martin\u2069" },
                { tag: "both empty", name: "", email: "", want: "Vous êtes connecté au compte de \u2068\u2069" },
                { tag: "markup stays text", name: "<b>Martin</b>", email: "", want: "Vous êtes connecté au compte de \u2068<b>Martin</b>\u2069" },
                // The name keeps its own order and leaves the sentence's alone.
                { tag: "bidirectional controls", name: "\u202EnitraM\u2069", email: "",
                  want: "Vous êtes connecté au compte de \u2068nitraM\u2069" },
            ]
        }
        function test_banner_text(row) {
            UiState.client_session_name = row.name
            UiState.client_session_email = row.email
            UiState.admin_acting_as_client = true
            tryVerify(function() { return findChild(shell, "client_session_banner").item !== null }, 5000)
            var text = findChild(findChild(shell, "client_session_banner").item, "banner_text")
            compare(text.text, row.want)
            compare(text.textFormat, Text.PlainText)
            compare(text.horizontalAlignment, Text.AlignLeft)
            UiState.right_to_left = true
            compare(text.horizontalAlignment, Text.AlignRight)
        }

        function test_return_button_while_idle_and_while_returning() {
            UiState.admin_acting_as_client = true
            tryVerify(function() { return findChild(shell, "client_session_banner").item !== null }, 5000)
            var banner = findChild(shell, "client_session_banner").item
            var button = findChild(banner, "banner_return_button")
            verify(findChild(button, "button_icon").item)
            compare(findChild(button, "button_spinner").item, null)
            mouseClick(button)
            compare(return_spy.count, 1)

            UiState.client_session_returning = true
            verify(findChild(button, "button_spinner").item)
            compare(findChild(button, "button_icon").item, null)
            mouseMove(button, 5, 5)
            mouseClick(button)
            compare(return_spy.count, 1, "no second return while one runs")
            compare(button.hovered, false)
            verify(Qt.colorEqual(button.face_color, "#FFFFFF"), "no hover colour while returning")
            verify(Qt.colorEqual(button.color, "#FFFFFF"))

            UiState.client_session_returning = false
            verify(findChild(button, "button_icon").item)
            mouseMove(button, 6, 6)
            tryVerify(function() { return Qt.colorEqual(button.color, "#F1F2FF") })
        }

        function test_banner_colours() {
            UiState.admin_acting_as_client = true
            tryVerify(function() { return findChild(shell, "client_session_banner").item !== null }, 5000)
            var banner = findChild(shell, "client_session_banner").item
            waitForRendering(banner)
            var at = banner.mapToItem(root, 10, 40)
            verify(Qt.colorEqual(grabImage(root).pixel(at.x, at.y), "#B45309"))
            verify(Qt.colorEqual(findChild(banner, "banner_icon").color, "#FFFFFF"))
        }
    }
}
