import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtTest
import Pivomark

// The dashboard page: its widths around the 1020 px breakpoint, in normal
// and compact mode, the quick actions and buttons with the pages they open,
// the card looks in both themes, and a fresh page on every visit.
Item {
    id: root
    width: 1200
    height: 700

    // The window's background, as under the page area.
    Rectangle { anchors.fill: parent; color: Theme.bg_app }

    PageArea {
        id: area
        width: root.width
        height: root.height
    }

    // A page of its own, outside the page area.
    Component { id: dashboard_component; DashboardPage { width: 1200; height: 700 } }

    SignalSpy { id: open_spy; target: UiState; signalName: "open_page" }
    SignalSpy { id: navigate_spy; target: UiState; signalName: "navigate" }
    Component { id: spy_component; SignalSpy { } }

    ListModel {
        id: activity_rows_model
        ListElement { screenshot: ""; has_screenshot: false; site_id: 1; domain: "a.fr"; label: "Nouveau site"; when: "hier"; kind: "new" }
        ListElement { screenshot: ""; has_screenshot: false; site_id: 2; domain: "une-boulangerie-au-nom-bien-long.fr"; label: "Mise à jour"; when: "il y a 3 jours"; kind: "update" }
    }
    LayoutSettle { id: layouts }
    AtRest { id: rest }
    TextMetrics { id: dots_probe; text: "…" }

    TestCase {
        name: "DashboardSlot"
        when: windowShown

        // Writes the current page and waits for the page area's next update,
        // where its slots follow it.
        function show_page(page) {
            UiState.current_page = page
            tryCompare(area, "shown_page", page)
        }

        function settle(item) { layouts.settle(item) }
        function page() {
            var p = findChild(area, "page_slot_dashboard").item
            if (p) {
                tryVerify(function() { return rest.made(p) })
                settle(p)
            }
            return p
        }
        function reset() {
            root.width = 1200
            show_page("dashboard")
            UiState.compact = false
            UiState.dark = false
            UiState.app_state = "app"
            UiState.right_to_left = false
            UiState.page_scroll_y = 0
            UiState.dashboard_scroll_y = 0
            UiState.restoring_page_scroll = false
            UiState.today_text = ""
            UiState.banner_detail = ""
            UiState.greeting_text = ""
            UiState.ui_lang = "fr"
        }
        function init() { reset(); open_spy.clear(); navigate_spy.clear() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }

        function cards(p) {
            var grid = findChild(p, "stat_cards")
            var out = []
            for (var i = 0; i < grid.children.length; ++i)
                if (grid.children[i].objectName === "stat_card") out.push(grid.children[i])
            return out
        }

        function test_widths_data() {
            return [
                { tag: "1200", width: 1200, compact: false, inner: 1136, card: 272, visits: 716.8, breakdown: 403.2, activity: 649.6, quick: 470.4, row: 438.4, one_row: true },
                { tag: "1200 compact", width: 1200, compact: true, inner: 1168, card: 280, visits: 737.28, breakdown: 414.72, activity: 668.16, quick: 483.84, row: 451.84, one_row: true },
                { tag: "1021", width: 1021, compact: false, inner: 957, card: 227.25, visits: 602.24, breakdown: 338.76, activity: 545.78, quick: 395.22, row: 363.22, one_row: true },
                { tag: "1020", width: 1020, compact: false, inner: 956, card: 470, visits: 956, breakdown: 956, activity: 956, quick: 956, row: 924, one_row: false },
            ]
        }
        function test_widths(row) {
            UiState.compact = row.compact
            root.width = row.width
            var p = page()
            fuzzyCompare(p.row_width, row.inner, 0.001)
            var c = cards(p)
            compare(c.length, 4)
            for (var i = 0; i < 4; ++i) fuzzyCompare(c[i].width, row.card, 0.001)
            compare(c[3].y === c[0].y, row.one_row, "four cards in one row only when wide")
            fuzzyCompare(findChild(p, "visits_panel").width, row.visits, 0.001)
            fuzzyCompare(findChild(p, "breakdown_panel").width, row.breakdown, 0.001)
            fuzzyCompare(findChild(p, "activity_panel").width, row.activity, 0.001)
            var quick = findChild(p, "quick_actions_card")
            fuzzyCompare(quick.width, row.quick, 0.001)
            var first = findChild(quick, "quick_action_add")
            fuzzyCompare(first.width, row.row, 0.001)
            compare(first.height, 62)
            compare(first.mapToItem(quick, 0, 0).x, 16)
            compare(findChild(quick, "quick_action_update").y - first.y, 62 + 2)
            // Items of a row stand 12 px apart, lines 12 px.
            var gap = function (a, b) { return b.mapToItem(p.contentItem, 0, 0).x - a.mapToItem(p.contentItem, 0, 0).x - a.width }
            fuzzyCompare(gap(c[0], c[1]), 12, 0.001)
            if (!row.one_row) fuzzyCompare(c[2].y - c[0].y - c[0].height, 12, 0.001)
            var activity = findChild(p, "activity_panel")
            if (row.one_row) {
                fuzzyCompare(gap(findChild(p, "visits_panel"), findChild(p, "breakdown_panel")), 12, 0.001)
                fuzzyCompare(gap(activity, quick), 12, 0.001)
            }
            fuzzyCompare(findChild(p, "welcome_banner").width, row.inner, 0.001)
            // The heading: 4 px into the card's content, the card less 36 px.
            var heading = findChild(quick, "quick_actions_heading")
            fuzzyCompare(heading.width, quick.width - 36, 0.001)
            compare(heading.mapToItem(quick, 0, 0).x, 20)
            // A row asks for its title whole and the 100 px around it.
            compare(first.Layout.minimumWidth, Math.ceil(findChild(first, "quick_action_title").implicitWidth) + 100)
        }

        // A card too narrow for the quick actions' heading keeps the heading
        // at its own least width.
        function test_quick_actions_heading_keeps_its_least_width() {
            var p = page()
            var quick = findChild(p, "quick_actions_card")
            var heading = findChild(quick, "quick_actions_heading")
            quick.width = 60
            compare(heading.width, heading.Layout.minimumWidth)
            verify(heading.width > 60 - 36)
        }

        // The quick actions' heading stands 4 px into the card's content and
        // spans the rest of it, so its title stands at the reading start: at
        // the card's left, or at its right in Hebrew, as the other cards'
        // headings do.
        function test_quick_actions_heading_stands_at_the_start_data() {
            return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
        }
        function test_quick_actions_heading_stands_at_the_start(row) {
            UiState.right_to_left = row.rtl
            var p = page()
            var quick = findChild(p, "quick_actions_card")
            quick.width = 470
            var heading = findChild(quick, "quick_actions_heading")
            var title = findChild(heading, "heading_title")
            var other = findChild(findChild(p, "activity_panel"), "heading_title")
            compare(title.horizontalAlignment, row.rtl ? Text.AlignRight : Text.AlignLeft)
            compare(title.horizontalAlignment, other.horizontalAlignment)
            compare(heading.mapToItem(quick, 0, 0).x, 20)
            fuzzyCompare(heading.width, 470 - 36, 0.5)
            // Where the title's letters stand.
            var ink_left = title.mapToItem(quick, 0, 0).x + (row.rtl ? title.width - title.contentWidth : 0)
            if (row.rtl) fuzzyCompare(ink_left + title.contentWidth, 470 - 16, 1)
            else fuzzyCompare(ink_left, 20, 1)
        }

        // A page narrower than the welcome banner's least width widens the
        // content's viewport to it: the banner keeps its button whole, the
        // greeting and the date line keep their "…", and the page scrolls
        // sideways.
        function test_a_narrow_page_widens_the_viewport_to_the_banner() {
            UiState.greeting_text = "Bonjour Claire"
            UiState.today_text = "vendredi 18 décembre 2026"
            root.width = 250
            var p = page()
            var banner = findChild(p, "welcome_banner")
            verify(banner.minimum_width + 64 > 250)
            tryVerify(function () { settle(p); return p.contentWidth === banner.minimum_width + 64 })
            compare(banner.width, banner.minimum_width)
            var button = findChild(banner, "banner_button")
            compare(button.width, button.Layout.preferredWidth)
            for (var name of ["banner_greeting", "banner_date"]) {
                var text = findChild(banner, name)
                dots_probe.font = text.font
                verify(text.width >= dots_probe.advanceWidth - 0.5,
                       name + " keeps its \"…\": " + text.width + " for " + dots_probe.advanceWidth)
                verify(text.truncated, name + " shortened")
                verify(text.mapToItem(banner, 0, 0).x + text.width <= button.mapToItem(banner, 0, 0).x - 12 + 0.5,
                       name + " ends 12 px before the button")
            }
            compare(findChild(p, "page_horizontal_bar").visible, true)
        }

        // The tracking-script guide, the discovery banner and the load
        // error's notice widen the content to the least width they ask for,
        // as the welcome banner does: the page scrolls sideways and the
        // block takes that width.
        function test_a_block_s_least_width_widens_the_content_data() {
            var site = { site: "boulangerie-martin.fr", last_visit: "", snippet: "<script></script>", url: "https://boulangerie-martin.fr", stale: false }
            return [
                { tag: "tracking-script guide", part: "install_guide", demo: false, error: "", sites: [site] },
                { tag: "discovery banner", part: "discovery_banner", demo: true, error: "", sites: [] },
                { tag: "load error", part: "dashboard_error_banner", demo: false, error: "Le service ne répond pas.", sites: [] },
            ]
        }
        function test_a_block_s_least_width_widens_the_content(row) {
            UiState.discovery_mode = row.demo
            UiState.dashboard_error = row.error
            // The next tests find the loading state as it was.
            var was_loading = UiState.dashboard_loading
            UiState.dashboard_loading = false
            rowFiller.onboarding_sites(row.sites)
            var p = page()
            var slot = findChild(p, row.part)
            tryVerify(function () { return slot.item !== null })
            var block = slot.item
            tryVerify(function () { settle(p); return block.Layout.minimumWidth > 0 })
            verify(p.contentWidth === p.width, "the page's own width first")
            block.Layout.minimumWidth = 1500
            tryVerify(function () { settle(p); return p.contentWidth === 1500 + 64 }, 2000,
                      "content " + p.contentWidth)
            fuzzyCompare(block.width, 1500, 0.001)
            fuzzyCompare(findChild(p, "welcome_banner").width, 1500, 0.001)
            UiState.discovery_mode = false
            UiState.dashboard_error = ""
            rowFiller.onboarding_sites([])
            UiState.dashboard_loading = was_loading
            tryVerify(function () { settle(p); return p.contentWidth === p.width })
        }

        // Under the heading row: 6 px, the 4 px gap, 6 px, then the first
        // state; the card ends 6 + 14 px under its last state, and is never
        // less than 330 high, whatever the quick actions beside it. The
        // activity list is exactly as tall as its rows.
        function test_activity_card_column() {
            UiState.dashboard_loading = false
            for (var width of [1200, 1020]) {
                root.width = width
                var p = page()
                var activity = findChild(p, "activity_panel")
                var heading = findChild(activity, "panel_heading")
                var empty = findChild(activity, "activity_empty")
                verify(empty.active, "empty state while no activity")
                // The (empty) list asks for no height at all, at least or at most.
                var list = findChild(activity, "activity_list")
                compare([list.Layout.minimumHeight, list.height, list.Layout.maximumHeight], [0, 0, 0])
                var head_bottom = heading.parent.mapToItem(activity, 0, 0).y + heading.parent.height
                fuzzyCompare(empty.mapToItem(activity, 0, 0).y, head_bottom + 16, 0.5)
                var feed = empty.parent
                compare(activity.height, Math.max(330, feed.mapToItem(activity, 0, 0).y + feed.height + 6 + 14))
            }
            root.width = 1200
        }

        // The activity list tells the card's column the widest least and
        // natural width of its rows, and no bound of its own; without rows
        // it asks for nothing.
        function test_activity_list_reports_its_rows_widths() {
            UiState.dashboard_loading = false
            var p = page()
            var list = findChild(p, "activity_list")
            tryVerify(function () { return list.item !== null })
            compare([list.Layout.minimumWidth, list.Layout.maximumWidth], [0, Infinity])
            list.item.model = activity_rows_model
            var made = function () { return list.item.made.filter(function (r) { return r.objectName === "activity_row" }) }
            tryVerify(function () { return made().length === 2 })
            var rows = made()
            var least = Math.max(rows[0].Layout.minimumWidth, rows[1].Layout.minimumWidth)
            var natural = Math.max(rows[0].implicitWidth, rows[1].implicitWidth)
            verify(rows[0].implicitWidth !== rows[1].implicitWidth, "two rows of different widths")
            tryCompare(list.Layout, "minimumWidth", least)
            compare(list.Layout.preferredWidth, natural)
            compare(list.Layout.maximumWidth, Infinity)
            list.item.model = UiState.activity_entries
            tryCompare(list.Layout, "minimumWidth", 0)
        }

        // The quick-actions card is as high as its column (16 px, the heading
        // and its 6 px, four 62 px rows 2 px apart, 16 px); the activity card
        // beside it keeps its own height (its feed, 6 + 14 px, at least
        // 330 px), whatever the quick actions need.
        function test_lower_row_heights() {
            UiState.dashboard_loading = false
            var p = page()
            var quick = findChild(p, "quick_actions_card")
            var heading = findChild(quick, "quick_actions_heading")
            // The heading keeps its own height in a cell 6 px taller.
            compare(quick.height, 16 + heading.implicitHeight + 6 + 2 + 4 * 62 + 3 * 2 + 16)
            compare(heading.height, heading.implicitHeight)
            compare(findChild(quick, "quick_actions_heading_cell").height, heading.implicitHeight + 6)
            var empty = findChild(p, "activity_empty")
            compare(empty.active, true)
            var activity = findChild(p, "activity_panel")
            compare(activity.height, Math.max(330, empty.parent.mapToItem(activity, 0, 0).y + empty.parent.height + 6 + 14))
            quick.height = 600
            compare(activity.height, Math.max(330, empty.parent.mapToItem(activity, 0, 0).y + empty.parent.height + 6 + 14))
        }

        // 112 px free under the last card, in normal and compact mode.
        function test_bottom_margin_data() {
            return [{ tag: "normal", compact: false }, { tag: "compact", compact: true }]
        }
        function test_bottom_margin(row) {
            UiState.compact = row.compact
            root.height = 300
            var p = page()
            var column = findChild(p, "dashboard_column")
            compare(p.contentHeight - (column.y + column.height), 112)
            root.height = 700
        }

        // A page narrower than the banner's buttons need widens its content
        // (the page scrolls sideways): the banner and every block under it
        // take that width W, the button stays whole inside the banner's
        // 28 px, and the figures and cards share W as on a page that wide,
        // so a line of two figures ends 4 px short of the banner's end.
        function test_narrow_page_widens_to_the_banner_buttons_data() {
            return [
                { tag: "normal", compact: false, side: 32, lang: "fr", width: 200, demo: false },
                { tag: "compact", compact: true, side: 16, lang: "fr", width: 200, demo: false },
                { tag: "German discovery beside the menu of a 1024 px window", compact: false, side: 32, lang: "de",
                  width: 1024 - 248, demo: true },
            ]
        }
        function test_narrow_page_widens_to_the_banner_buttons(row) {
            UiState.compact = row.compact
            UiState.ui_lang = row.lang
            UiState.discovery_mode = row.demo
            root.width = row.width
            var p = page()
            var banner = findChild(p, "welcome_banner")
            var button = findChild(banner, "banner_button")
            tryVerify(function () { settle(p); return p.contentWidth > p.width }, 2000,
                      "content " + p.contentWidth + " in a page of " + p.width)
            var w = p.contentWidth - 2 * row.side
            fuzzyCompare(banner.width, w, 0.001)
            if (!row.demo) {  // the banner's buttons set the width
                fuzzyCompare(button.mapToItem(banner, 0, 0).x + button.width, banner.width - 28, 0.5)
                verify(button.width >= findChild(banner, "banner_button_row").implicitWidth + 32, "button whole")
            }
            fuzzyCompare(findChild(p, "dashboard_activity").width, w, 0.001)
            var figures = cards(p)
            fuzzyCompare(figures[0].width, (w - 16) / 2, 0.001)
            tryVerify(function () { settle(p); return Math.abs(figures[1].mapToItem(banner, 0, 0).x + figures[1].width - (w - 4)) < 0.5 },
                      2000, "a line of two figures ends 4 px short of the banner's end")
            for (var name of ["visits_panel", "breakdown_panel", "activity_panel", "quick_actions_card"])
                fuzzyCompare(findChild(p, name).width, w, 0.001, name)
            // Wide enough again, the content is the page's width.
            root.width = 1200
            tryVerify(function () { settle(p); return p.contentWidth === p.width })
            fuzzyCompare(banner.width, 1200 - 2 * row.side, 0.001)
            UiState.discovery_mode = false
        }

        // The two card rows are made with the page, not after its first
        // frame: the page as created already holds the visits chart, the
        // update modes, the recent activity and the quick actions.
        function test_card_rows_are_made_with_the_page() {
            var p = createTemporaryObject(dashboard_component, root)
            for (var name of ["visits_panel", "breakdown_panel", "activity_panel", "quick_actions_card"])
                verify(findChild(p, name) !== null, name)
        }

        // The dashboard's vertical scroll bar thickens its handle under the
        // pointer and thins it again when the pointer leaves; the bar itself
        // stays 14 px thick along the page's right edge, its handle 2 px
        // from that edge.
        function test_the_scroll_bar_handle_thickens_under_the_pointer() {
            var p = page()
            var bar = p.ScrollBar.vertical
            tryVerify(function() { return bar.visible }, 5000, "the page overflows")
            function check() {
                compare(bar.width, 14)
                compare(bar.x + bar.width, p.width)
                var at = bar.contentItem.mapToItem(bar, 0, 0)
                compare(at.x + bar.contentItem.width, 12)
            }
            compare(bar.contentItem.width, 6)
            check()
            // The pointer over the bar's inner edge, beside the thin handle.
            mouseMove(bar, 1, bar.height / 10)
            tryCompare(bar.contentItem, "width", 10)
            check()
            mouseMove(p, 100, 200)
            tryCompare(bar.contentItem, "width", 6)
            check()
        }

        // Scrolled sideways, the dashboard's horizontal bar is 14 px thick
        // along the page's bottom edge too.
        function test_the_horizontal_scroll_bar_is_14_px_thick() {
            root.width = 250
            var p = page()
            var bar = p.ScrollBar.horizontal
            tryVerify(function() { return bar.visible }, 5000, "the page scrolls sideways")
            compare(bar.height, 14)
            compare(bar.y + bar.height, p.height)
            compare(bar.contentItem.mapToItem(bar, 0, 0).y + bar.contentItem.height, 12)
        }

        function test_compact_switch_keeps_the_page() {
            var p = page()
            UiState.compact = true
            verify(page() === p, "no rebuild")
            compare(findChild(p, "welcome_banner").mapToItem(p.contentItem, 0, 0).x, 16)
        }

        function test_clicks_data() {
            return [
                { tag: "banner button", name: "banner_button_touch", page: "add" },
                { tag: "banner update", name: "banner_update_button", page: "update" },
                { tag: "see all", name: "panel_action_touch", page: "sites" },
                { tag: "quick add", name: "quick_action_add", page: "add" },
                { tag: "quick update", name: "quick_action_update", page: "update" },
                { tag: "quick analytics", name: "quick_action_analytics", page: "analytics" },
                { tag: "quick support", name: "quick_action_support", page: "support" },
            ]
        }
        function test_clicks(row) {
            root.height = 2000
            var target = findChild(page(), row.name)
            verify(target, row.name)
            mouseClick(target, 5, 5)
            compare(navigate_spy.count, 1)
            compare(navigate_spy.signalArguments[0][0], row.page)
            compare(open_spy.count, 0, "through the navigation, as the menu's entries")
            root.height = 700
        }

        function test_quick_action_texts_in_english() {
            UiState.ui_lang = "en"
            var quick = findChild(page(), "quick_actions_card")
            var rows = [["add", "Add a site", "Start a new submission"],
                        ["update", "Update a submission", "Resubmit your keywords to search engines"],
                        ["analytics", "Analytics", "Visits, countries, searches"], ["support", "Contact support", "Questions? We reply fast"]]
            for (var r of rows) {
                var a = findChild(quick, "quick_action_" + r[0])
                compare(findChild(a, "quick_action_title").text, r[1])
                compare(findChild(a, "quick_action_description").text, r[2])
            }
        }

        function test_icon_box_alpha_data() {
            return [{ tag: "light", dark: false, card: 0.12, action: 0.11 }, { tag: "dark", dark: true, card: 0.22, action: 0.22 }]
        }
        function test_icon_box_alpha(row) {
            UiState.dark = row.dark
            var p = page()
            fuzzyCompare(findChild(cards(p)[0], "stat_icon_box").color.a, row.card, 0.005)
            fuzzyCompare(findChild(findChild(p, "quick_action_add"), "quick_action_icon_box").color.a, row.action, 0.005)
            compare(findChild(cards(p)[0], "dashboard_card_frame").color, Theme.surface_raised)
        }

        function test_key_figures_data() {
            return [
                { tag: "loading", loading: true, value: "12", hint: "+2", placeholder: true, hint_shown: false },
                { tag: "figure and hint", loading: false, value: "12", hint: "+2 ce mois", placeholder: false, hint_shown: true },
                { tag: "figure without hint", loading: false, value: "1 234", hint: "", placeholder: false, hint_shown: false },
                { tag: "empty figure", loading: false, value: "", hint: "", placeholder: false, hint_shown: false },
            ]
        }
        function test_key_figures(row) {
            UiState.stat_sites_value = row.value
            UiState.stat_sites_caption = row.hint
            UiState.dashboard_loading = row.loading
            var card = cards(page())[0]
            compare(findChild(card, "stat_placeholder").item !== null, row.placeholder)
            // The header 16 px from the top, its 36 px and 8 px of spacing
            // above the placeholder or the figure.
            compare(findChild(card, "stat_icon_box").mapToItem(card, 0, 0).y, 16)
            compare(findChild(card, row.loading ? "stat_placeholder" : "stat_value").y, 60)
            var value = findChild(card, "stat_value").item
            compare(value !== null, !row.loading)
            if (value) {
                compare(value.children[0].text, row.value)
                compare(value.children[0].textFormat, Text.PlainText)
                compare(value.children[1].item !== null, row.hint_shown)
                compare(value.children[0].elide, Text.ElideNone, "a figure is never shortened")
                if (row.hint_shown) compare(value.children[1].item.px, 11)
            }
            UiState.dashboard_loading = false
        }

        function test_date_line_data() {
            return [
                { tag: "date alone", detail: "", line: "vendredi 18 décembre 2026" },
                { tag: "with detail", detail: "3 sites", line: "vendredi 18 décembre 2026 · 3 sites" },
            ]
        }
        function test_date_line(row) {
            UiState.today_text = "vendredi 18 décembre 2026"
            UiState.banner_detail = row.detail
            compare(findChild(page(), "banner_date").text, row.line)
        }

        function test_each_visit_builds_a_new_page_at_the_held_offset() {
            root.height = 300
            var first = page()
            show_page("sites")
            compare(findChild(area, "page_slot_dashboard").item, null)
            UiState.page_scroll_y = -200
            show_page("dashboard")
            var second = page()
            verify(second !== first)
            compare(second.contentY, 200)
            root.height = 700
        }

        // The dashboard keeps its place, the y of its content (negative once
        // scrolled down): scrolling writes it, a write scrolls the page, and
        // a dashboard opened afresh (the shared offset at the top) starts
        // there; a history step's offset wins and becomes its place, unless
        // the step leaves the dashboard.
        function test_returning_to_the_dashboard_keeps_its_place() {
            root.height = 300
            var first = page()
            first.scroll_by(0, -120)
            compare(first.contentY, 120)
            compare(UiState.dashboard_scroll_y, -120)
            UiState.dashboard_scroll_y = -150
            compare(first.contentY, 150)
            show_page("sites")
            UiState.page_scroll_y = 0
            show_page("dashboard")
            var second = page()
            verify(second !== first)
            tryCompare(second, "contentY", 150)
            compare(UiState.page_scroll_y, -150)

            show_page("sites")
            UiState.restoring_page_scroll = true
            UiState.page_scroll_y = -40
            show_page("dashboard")
            var third = page()
            tryCompare(third, "contentY", 40)
            tryCompare(UiState, "dashboard_scroll_y", -40, 5000, "a history step onto the dashboard is its place")
            // Scrolling a dashboard reached by a history step is the user's:
            // it moves the dashboard's place as well.
            third.scroll_by(0, -60)
            compare(third.contentY, 100)
            compare(UiState.dashboard_scroll_y, -100)
            // A step away gives the dashboard the next page's offset while it
            // is still shown: that is not its place.
            var place_timer = findChild(third, "place_after_step")
            UiState.page_scroll_y = -30
            UiState.current_page = "sites"
            tryCompare(area, "shown_page", "sites")
            tryVerify(function() { return !place_timer || !place_timer.running })
            compare(UiState.dashboard_scroll_y, -100, "a step away leaves the dashboard's place")
            UiState.restoring_page_scroll = false
            root.height = 700
        }

        function test_update_button_data() {
            return [{ tag: "900", width: 900, shown: false }, { tag: "901", width: 901, shown: true }]
        }
        function test_update_button(row) {
            root.width = row.width
            compare(findChild(page(), "banner_update").active, row.shown)
            // The add-site button: 16 px, the icon, 8 px, its label, 16 px.
            var button = findChild(page(), "banner_button")
            var label = findChild(button, "banner_button_label")
            // The banner's row lays itself out again once the update button
            // comes or goes.
            tryVerify(function() { return Math.abs(label.mapToItem(button, 0, 0).x - (16 + 17 + 8)) < 0.5 },
                      5000, "16 px, the icon and 8 px before the label")
            fuzzyCompare(button.width - label.mapToItem(button, 0, 0).x - label.width, 16, 0.5)
        }

        // The discs bleed out of the banner's right end but stop at its
        // rounded corner.
        function test_banner_discs_stop_at_the_rounded_corner() {
            // On the dark page a light that spills over would show.
            UiState.dark = true
            var p = page()
            var clip = findChild(p, "banner_clip")
            var image = grabImage(p)
            var at = clip.mapToItem(p, 0, 0)
            var right = at.x + clip.width
            // The corner's outside shows the page, as just above the banner.
            verify(Qt.colorEqual(image.pixel(right - 1, at.y + 1), image.pixel(right - 1, at.y - 3)))
            verify(!Qt.colorEqual(image.pixel(right - 40, at.y + 20), image.pixel(right - 40, at.y - 3)))
        }

        // Each header button's 17 px icon stands 16 px in from its start and
        // at y 11.5, in the middle of the 40 px button, in either language
        // direction.
        function test_header_button_icons_data() {
            return [{ tag: "add a site", button: "banner_button", icon: "banner_button_icon", rtl: false },
                    { tag: "add a site, right to left", button: "banner_button", icon: "banner_button_icon", rtl: true },
                    { tag: "update", button: "banner_update_button", icon: "button_icon", rtl: false }]
        }
        function test_header_button_icons(row) {
            UiState.right_to_left = row.rtl
            var button = findChild(page(), row.button)
            var icon = findChild(button, row.icon)
            compare([icon.width, icon.height], [17, 17])
            var at = icon.mapToItem(button, 0, 0)
            compare([at.x, at.y], [16, 11.5])
        }

        function test_banner_button_keeps_16_px_either_side_of_its_content() {
            var button = findChild(page(), "banner_button")
            compare(button.width, findChild(button, "banner_button_row").width + 32)
            compare(button.height, 40)
        }

        // Which parts the page holds for each state of the dashboard data.
        function test_page_states_data() {
            return [
                { tag: "loading", loading: true, error: "", demo: false, activity: 0,
                  parts: { activity_placeholder: true, activity_empty: false, activity_list: false, dashboard_error_banner: false, discovery_banner: false, discovery_tiles: false } },
                { tag: "empty", loading: false, error: "", demo: false, activity: 0,
                  parts: { activity_placeholder: false, activity_empty: true, activity_list: true, dashboard_error_banner: false } },
                { tag: "error", loading: false, error: "Erreur du serveur", demo: false, activity: 0,
                  parts: { activity_placeholder: false, activity_empty: true, dashboard_error_banner: true } },
                { tag: "discovery", loading: false, error: "", demo: true, activity: 0,
                  parts: { discovery_banner: true, discovery_tiles: true, dashboard_error_banner: false } },
            ]
        }
        function test_page_states(row) {
            UiState.dashboard_loading = row.loading
            UiState.dashboard_error = row.error
            UiState.discovery_mode = row.demo
            var p = page()
            for (var name in row.parts) compare(findChild(p, name).active, row.parts[name], name)
            if (row.error !== "") {
                var banner = findChild(p, "dashboard_error_banner").item
                compare(findChild(banner, "error_message").text, row.error)
                var spy = createTemporaryObject(spy_component, root, { target: UiState, signalName: "refresh_dashboard" })
                mouseClick(findChild(banner, "error_retry"))
                compare(spy.count, 1)
            }
            UiState.dashboard_loading = false
            UiState.dashboard_error = ""
            UiState.discovery_mode = false
        }

        // While loading, the activity card stands in four 44 px rows 12 px
        // apart for its entries, each as wide as the feed, the list no more
        // and no less than 212 px high; they go together when the data
        // arrive.
        function test_activity_placeholder_rows() {
            UiState.dashboard_loading = true
            var p = page()
            var slot = findChild(p, "activity_placeholder")
            var column = findChild(slot.item, "activity_skeleton_rows")
            var rows = []
            for (var i = 0; i < column.children.length; ++i)
                if (column.children[i].objectName === "activity_skeleton_row") rows.push(column.children[i])
            compare(rows.length, 4)
            verify(slot.width > 256, "the feed is wider than the blocks")
            for (i = 0; i < 4; ++i) {
                compare(rows[i].height, 44)
                compare(rows[i].width, slot.width)
                compare(rows[i].mapToItem(slot, 0, 0).y, i * (44 + 12))
            }
            compare(slot.height, 4 * 44 + 3 * 12)
            // The column reads the list's one height; the list asks for the
            // blocks' 256 px across, the feed gives it its own width.
            compare([slot.Layout.minimumHeight, slot.Layout.maximumHeight], [212, 212])
            compare([slot.item.Layout.minimumWidth, slot.item.implicitWidth, slot.item.Layout.maximumWidth], [256, 256, 256])
            UiState.dashboard_loading = false
            compare(slot.item, null)
        }

        // The activity card is as tall as its own column, never less than
        // 330 px and never stretched to the quick actions beside it: the
        // feed starts 16 px under the heading row (6, a 4 px spacer, 6); the
        // empty state is followed by the (empty) list's 6 px gap, then 6 + 14
        // px down to the card's bottom. The cards of a pair stand 12 px apart.
        function test_lower_cards_spacing_and_heights() {
            UiState.dashboard_loading = false
            var p = page()
            var activity = findChild(p, "activity_panel")
            var heading = findChild(activity, "panel_heading")
            var empty = findChild(activity, "activity_empty")
            verify(empty.active)
            var top = empty.mapToItem(activity, 0, 0).y
            compare(top, heading.mapToItem(activity, 0, 0).y + heading.height + 16)
            compare(activity.height, Math.max(330, top + empty.height + 6 + 6 + 14))
            var quick = findChild(p, "quick_actions_card")
            compare(quick.mapToItem(p.contentItem, 0, 0).x - activity.mapToItem(p.contentItem, 0, 0).x, activity.width + 12)
            var visits = findChild(p, "visits_panel")
            var breakdown = findChild(p, "breakdown_panel")
            compare(breakdown.mapToItem(p.contentItem, 0, 0).x - visits.mapToItem(p.contentItem, 0, 0).x, visits.width + 12)
        }

        // The ends of the card headings: "Tout voir" keeps 12 px at its sides
        // and 8 px between its label and chevron; the visits badge may give
        // up its width down to 60 px, never below its own when shorter.
        function test_card_heading_ends_data() {
            return [
                { tag: "see all", panel: "activity_panel", text: "", check: "see_all" },
                { tag: "short badge", panel: "visits_panel", text: "7", check: "badge" },
                { tag: "long badge", panel: "visits_panel", text: "1 234 567 visites sur 14 jours", check: "badge" },
            ]
        }
        function test_card_heading_ends(row) {
            UiState.dashboard_loading = false
            var total = UiState.visits_total_text
            if (row.text !== "") UiState.visits_total_text = row.text
            var p = page()
            var panel = findChild(p, row.panel)
            if (row.check === "see_all") {
                var button = findChild(panel, "panel_action_touch")
                var label = findChild(button, "button_label")
                var chevron = findChild(button, "button_icon")
                fuzzyCompare(label.mapToItem(button, 0, 0).x, 12, 0.5)
                fuzzyCompare(chevron.mapToItem(button, 0, 0).x - label.mapToItem(button, 0, 0).x - label.width, 8, 0.5)
                fuzzyCompare(button.width, label.width + 8 + 15 + 24, 0.5)
            } else {
                var badge = findChild(panel, "panel_badge")
                tryVerify(function () { return badge.item && badge.Layout.preferredWidth > 0 })
                compare(badge.Layout.minimumWidth, Math.min(60, badge.Layout.preferredWidth))
            }
            UiState.visits_total_text = total
        }

        // A figure or hint wider than its card's share widens the page (it
        // then scrolls sideways) until the text stands whole on one line
        // inside the card's 18 px sides, the hint uncut; short figures leave
        // the page alone.
        function test_figures_widen_the_page_to_their_whole_texts_data() {
            return [
                { tag: "short figures", width: 1200, property: "", text: "", widens: false },
                { tag: "long figure, four a line", width: 1200, property: "stat_sites_value",
                  text: "1 234 567 890 123 456 789 012", widens: true },
                { tag: "long hint, two a line", width: 700, property: "stat_keywords_caption",
                  text: "Jusqu'à 1 234 567 890 mots-clés par site et par moteur de recherche", widens: true },
            ]
        }
        function test_figures_widen_the_page_to_their_whole_texts(row) {
            UiState.dashboard_loading = false
            root.width = row.width
            var old = row.property !== "" ? UiState[row.property] : ""
            if (row.property !== "") UiState[row.property] = row.text
            var p = page()
            var texts = function (card) {
                var column = findChild(card, "stat_value").item
                var hint = column.children[1].item
                return Math.max(column.children[0].implicitWidth, hint ? hint.implicitWidth : 0)
            }
            if (row.widens) {
                tryVerify(function () { settle(p); return p.contentWidth > p.width }, 2000,
                          "content " + p.contentWidth + " in a page of " + p.width)
                var widest = 0
                for (var card of cards(p)) widest = Math.max(widest, texts(card))
                for (var card of cards(p)) {
                    fuzzyCompare(card.width, 36 + widest, 0.5)
                    var hint = findChild(card, "stat_value").item.children[1].item
                    if (hint) {
                        compare(hint.lineCount, 1)
                        compare(hint.truncated, false)
                    }
                }
            } else {
                for (var card of cards(p)) verify(texts(card) <= card.width - 36, "whole in its card")
                compare(p.contentWidth, p.width)
            }
            if (row.property !== "") UiState[row.property] = old
            root.width = 1200
            tryVerify(function () { settle(p); return p.contentWidth === p.width })
        }

        function test_discovery_tiles_open_their_pages() {
            UiState.discovery_mode = true
            root.height = 2400
            var p = page()
            var pages = ["add", "sites", "update", "majauto", "analytics", "seostats", "ping"]
            for (var i = 0; i < pages.length; ++i) {
                open_spy.clear()
                mouseClick(findChild(findChild(p, "dashboard_tile_" + (i + 1)), "tile_touch"))
                compare(open_spy.count, 1)
                compare(open_spy.signalArguments[0][0], pages[i])
            }
            var assistant = createTemporaryObject(spy_component, root, { target: UiState, signalName: "open_assistant" })
            open_spy.clear()
            mouseClick(findChild(findChild(p, "dashboard_tile_8"), "tile_touch"))
            compare(assistant.count, 1)
            compare(open_spy.count, 0)
            compare(findChild(findChild(p, "dashboard_tile_1"), "tile_title").text, "1. Ajouter un site")
            UiState.discovery_mode = false
            root.height = 700
        }

        function test_other_ids_show_no_dashboard_data() {
            return [{ tag: "capital", page: "Dashboard" }, { tag: "trailing blank", page: "dashboard " }]
        }
        function test_other_ids_show_no_dashboard(row) {
            show_page(row.page)
            compare(page(), null)
        }
    }
}
