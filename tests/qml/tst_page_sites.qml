import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtTest
import Pivomark

// The sites list: its summary line (loading, the counts in each language's
// form, colour and alignment), its toolbar, the grid and placeholders at
// each width, the state children and the site card's geometry and actions.
Item {
    id: root
    width: 1032
    height: 700

    Component {
        id: page_component
        SitesPage { anchors.fill: parent }
    }

    Component {
        id: sized_component
        SitesPage { height: 700 }
    }
    Component {
        id: card_component
        SiteCard { }
    }
    Component { id: screenshot_component; SiteCardScreenshot { } }

    AtRest { id: rest }
    ItemFinder { id: finder }
    SignalSpy { id: open_spy; target: UiState; signalName: "open_page" }
    SignalSpy { id: update_spy; target: UiState; signalName: "open_site_update" }
    SignalSpy { id: analytics_spy; target: UiState; signalName: "open_site_analytics" }
    SignalSpy { id: address_spy; target: UiState; signalName: "open_site_address" }
    SignalSpy { id: delete_spy; target: UiState; signalName: "request_site_deletion" }
    SignalSpy { id: refresh_spy; target: UiState; signalName: "refresh_sites_list" }
    SignalSpy { id: search_spy; target: UiState; signalName: "set_sites_list_search" }
    SignalSpy { id: filter_spy; target: UiState; signalName: "set_sites_list_filter" }

    TestCase {
        name: "PageSites"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.sites_loading = false
            UiState.sites_error = ""
            UiState.credits_remaining = 0
            UiState.compact = false
            UiState.sites_filter = "all"
            UiState.sites_search = ""
            UiState.visible_sites = []
            UiState.sites_total = 0
            UiState.page_scroll_y = 0
        }
        function init() {
            reset()
            var spies = [open_spy, update_spy, analytics_spy, address_spy, delete_spy, refresh_spy, search_spy, filter_spy]
            for (var i = 0; i < spies.length; ++i) spies[i].clear()
        }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }

        function sites(n) {
            var out = []
            for (var i = 0; i < n; ++i) out.push({ id: i + 1, title: "Site " + (i + 1) })
            return out
        }
        function make() { return createTemporaryObject(page_component, root) }

        function test_summary_data() {
            return [
                { tag: "loading with rows kept", lang: "fr", loading: true, shown: 3, total: 12, text: "Chargement de vos sites…" },
                { tag: "one of twelve", lang: "fr", loading: false, shown: 1, total: 12, text: "1 site affiché sur 12" },
                { tag: "none of twelve", lang: "fr", loading: false, shown: 0, total: 12, text: "0 sites affichés sur 12" },
                { tag: "none at all", lang: "fr", loading: false, shown: 0, total: 0, text: "0 sites affichés sur 0" },
                { tag: "five of five", lang: "fr", loading: false, shown: 5, total: 5, text: "5 sites affichés sur 5" },
                { tag: "english", lang: "en", loading: false, shown: 1, total: 4, text: "1 of 4 sites shown" },
                { tag: "japanese one", lang: "ja", loading: false, shown: 1, total: 3, text: "1 件のサイトを表示中（全 3 件）" },
                { tag: "japanese many", lang: "ja", loading: false, shown: 2, total: 3, text: "2 件のサイトを表示中（全 3 件）" },
                { tag: "hebrew one", lang: "he", loading: false, shown: 1, total: 2, text: "מוצג אתר 1 מתוך 2" },
                { tag: "german loading", lang: "de", loading: true, shown: 0, total: 0, text: "Ihre Websites werden geladen…" },
            ]
        }
        function test_summary(row) {
            UiState.ui_lang = row.lang
            UiState.sites_loading = row.loading
            UiState.visible_sites = sites(row.shown)
            UiState.sites_total = row.total
            var page = make()
            compare(findChild(page, "sites_summary").text, row.text)
        }

        function test_summary_follows_the_list() {
            var page = make()
            var summary = findChild(page, "sites_summary")
            UiState.sites_total = 3
            UiState.visible_sites = sites(3)
            compare(summary.text, "3 sites affichés sur 3")
            UiState.sites_loading = true
            compare(summary.text, "Chargement de vos sites…")
            UiState.sites_loading = false
            UiState.visible_sites = sites(1)
            compare(summary.text, "1 site affiché sur 3")
        }

        function test_summary_look_data() {
            return [
                { tag: "light", dark: false, rtl: false, color: "#475569", align: Text.AlignLeft },
                { tag: "dark", dark: true, rtl: false, color: "#a3adc2", align: Text.AlignLeft },
                { tag: "right to left", dark: false, rtl: true, color: "#475569", align: Text.AlignRight },
            ]
        }
        function test_summary_look(row) {
            var page = make()
            var summary = findChild(page, "sites_summary")
            UiState.dark = row.dark
            UiState.right_to_left = row.rtl
            compare(String(summary.color), row.color)
            compare(summary.horizontalAlignment, row.align)
            compare(summary.px, 13)
        }

        // The toolbar's add button, and the first-site button of an account
        // without sites, open the wizard once per click.
        function test_add_button_opens_the_wizard_per_click_data() {
            return [
                { tag: "toolbar", button: "add_site_button", label: "Ajouter un site", total: 3 },
                { tag: "no site yet", button: "sites_first_site_button", label: "Ajouter mon premier site", total: 0 },
            ]
        }
        function test_add_button_opens_the_wizard_per_click(row) {
            UiState.sites_total = row.total
            UiState.visible_sites = rows(row.total)
            var page = make()
            var button = findChild(page, row.button)
            compare(findChild(button, "button_label").item.text, row.label)
            compare(findChild(button, "button_touch").cursorShape, Qt.PointingHandCursor)
            mouseClick(button)
            compare(open_spy.count, 1)
            compare(open_spy.signalArguments[0][0], "add")
            mouseClick(button)
            compare(open_spy.count, 2)
        }

        function test_add_button_stays_at_the_end_in_both_directions_data() {
            return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
        }
        function test_add_button_stays_at_the_end_in_both_directions(row) {
            UiState.right_to_left = row.rtl
            var page = make()
            var toolbar = findChild(page, "sites_toolbar")
            var button = findChild(page, "add_site_button")
            var end = button.mapToItem(toolbar, button.width, 0).x
            verify(Math.abs(end - (toolbar.width - 16)) < 1, end)
            compare(button.height, 32)
            compare(toolbar.height, 62)
        }

        // The add-site button (32 px) and the no-sites card's button (48 px)
        // hold their icons centred to the half pixel, the label after the
        // icon in both directions and aligned to the reading direction.
        function test_button_icons_and_labels_data() {
            return [
                { tag: "add site", button: "add_site_button", total: 3, icon: 15, y: 8.5, rtl: false },
                { tag: "add site, right to left", button: "add_site_button", total: 3, icon: 15, y: 8.5, rtl: true },
                { tag: "first site", button: "sites_first_site_button", total: 0, icon: 17, y: 15.5, rtl: false },
                { tag: "first site, right to left", button: "sites_first_site_button", total: 0, icon: 17, y: 15.5, rtl: true },
            ]
        }
        function test_button_icons_and_labels(row) {
            UiState.right_to_left = row.rtl
            UiState.sites_total = row.total
            UiState.visible_sites = rows(row.total)
            var button = findChild(make(), row.button)
            var icon = findChild(button, "button_icon")
            compare([icon.width, icon.height], [row.icon, row.icon])
            compare(icon.mapToItem(button, 0, 0).y, row.y)
            var label = findChild(button, "button_label").item
            verify(label.mapToItem(button, 0, 0).x > icon.mapToItem(button, 0, 0).x, "the label after the icon")
            compare(label.horizontalAlignment, row.rtl ? Text.AlignRight : Text.AlignLeft)
        }

        // The no-sites card's message is one text with its line break, in
        // each language.
        function test_no_sites_message_data() {
            return [
                { tag: "fr", lang: "fr", text: "Ajoutez votre premier site : le logiciel le soumet à Google, Bing, Yahoo et aux IA génératives,\npuis vous suivez la progression moteur par moteur." },
                { tag: "en", lang: "en", text: "Add your first site: the software submits it to Google, Bing, Yahoo and generative AI,\nthen you follow progress engine by engine." },
            ]
        }
        function test_no_sites_message(row) {
            UiState.ui_lang = row.lang
            var card = findChild(make(), "sites_empty")
            compare(findChild(card, "empty_message").text, row.text)
        }

        // A drag on the page scrolls it, and the shared offset follows.
        function test_drag_scrolls_the_page() {
            UiState.sites_total = 12
            UiState.visible_sites = rows(12)
            var page = make()
            tryVerify(() => rest.made(findChild(page, "sites_grid").item) && finder.all(page, "site_card").length > 0)
            verify(page.contentHeight > page.height + 200)
            var summary = findChild(page, "sites_summary_row")
            var start = summary.mapToItem(page, summary.width / 2, summary.height / 2)
            mousePress(page, start.x, start.y)
            for (var step = 1; step <= 10; ++step) mouseMove(page, start.x, start.y - 20 * step)
            mouseRelease(page, start.x, start.y - 200)
            tryVerify(() => page.contentY > 50 && !page.moving)
            compare(UiState.page_scroll_y, -page.contentY)
        }

        // A page taller and narrower than its view shows both bars, each
        // 14 px thick along its edge, at rest as under the pointer.
        function test_scroll_bars_stand_14_px_along_the_edges_data() {
            return [
                { tag: "vertical, right edge", name: "page_vertical_bar", vertical: true },
                { tag: "horizontal, bottom edge", name: "page_horizontal_bar", vertical: false },
            ]
        }
        function test_scroll_bars_stand_14_px_along_the_edges(row) {
            UiState.sites_total = 12
            UiState.visible_sites = rows(12)
            var page = createTemporaryObject(sized_component, root, { width: 640 })
            var bar = findChild(page, row.name)
            tryVerify(function() { return bar.visible })
            var thickness = function() { return row.vertical ? bar.width : bar.height }
            var across = function() { return row.vertical ? bar.x : bar.y }
            compare(thickness(), 14)
            compare(across(), (row.vertical ? page.width : page.height) - 14)
            mouseMove(bar, bar.width / 2, bar.height / 2)
            tryVerify(function() { return bar.hovered })
            compare(thickness(), 14, "the same under the pointer")
        }

        // The summary line holds the summary, a filler and the credits, 10 px
        // apart: the credits start 20 px after the summary at the least, and
        // only they narrow, down to their least width, on a short line.
        function test_summary_line_narrows_only_the_credits_data() {
            return [
                { tag: "room for both", spare: 400, narrowed: false },
                { tag: "short line", spare: 100, narrowed: true },
                { tag: "shorter than both", spare: 10, narrowed: true },
            ]
        }
        function test_summary_line_narrows_only_the_credits(row) {
            UiState.credits_remaining = 12
            UiState.sites_total = 3
            UiState.visible_sites = rows(3)
            var page = make()
            var line = findChild(page, "sites_summary_row")
            var summary = findChild(page, "sites_summary")
            var credits = findChild(page, "sites_credits")
            var least = Math.min(60, credits.Layout.minimumWidth)
            compare(line.min_width, Math.ceil(summary.implicitWidth) + 20 + least)
            line.width = Math.ceil(summary.implicitWidth) + 20 + row.spare
            compare(summary.width, summary.implicitWidth, "the summary keeps its width")
            compare(credits.width, Math.max(least, Math.min(credits.implicitWidth, row.spare)))
            compare(credits.width < credits.implicitWidth, row.narrowed)
            compare(credits.x, line.width - credits.width)
            verify(credits.x >= Math.ceil(summary.implicitWidth) + 20 || credits.width === least,
                   "the filler's two gaps before the credits")
        }

        // The toolbar (search, tabs, reload, add) and the summary line with
        // the credits each keep one line: a page narrower than they ask
        // scrolls sideways. The page keeps 112 px under its last block, the
        // launcher's lane included.
        function test_toolbar_and_summary_keep_one_line_data() {
            return [
                { tag: "wide", width: 1032 },
                { tag: "narrow", width: 640 },
                { tag: "narrow, compact", width: 640, compact: true },
            ]
        }
        function test_toolbar_and_summary_keep_one_line(row) {
            UiState.compact = !!row.compact
            UiState.credits_remaining = 12
            UiState.sites_total = 1234
            UiState.visible_sites = rows(1)
            var page = createTemporaryObject(sized_component, root, { width: row.width })
            var side = row.compact ? 16 : 32
            var toolbar = findChild(page, "sites_toolbar")
            var search = findChild(page, "sites_search")
            var tabs = findChild(page, "sites_tabs")
            var reload = findChild(page, "sites_reload")
            var add = findChild(page, "add_site_button")
            compare(toolbar.height, 62)
            for (const item of [search, tabs, reload, add]) compare(item.y, 12, item.objectName)
            compare(tabs.x, 16 + search.width + 12)
            compare(tabs.width, tabs.implicitWidth)
            compare(tabs.height, 38)
            var asked = 16 + search.width + 12 + tabs.width + 12 + 12 + 36 + 12 + add.width + 16
            verify(reload.x >= tabs.x + tabs.width + 12, "the buttons after the tabs")
            compare(add.x + add.width, toolbar.width - 16)
            var summary = findChild(page, "sites_summary")
            var credits = findChild(page, "sites_credits")
            var line = findChild(page, "sites_summary_row")
            compare(summary.lineCount, 1)
            compare(line.height, Math.max(24, summary.height))
            compare(credits.x + credits.width, line.width)
            compare(credits.y, (line.height - credits.height) / 2)
            verify(credits.x >= summary.width + 20, "the credits after the summary and the filler's two gaps")
            var needed = Math.max(asked, Math.ceil(summary.implicitWidth) + 20 + credits.implicitWidth) + 2 * side
            compare(page.contentWidth, Math.max(row.width, needed))
            compare(findChild(page, "page_horizontal_bar").policy,
                    needed > row.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff)
            var grid = findChild(page, "sites_grid")
            var bottom = grid.mapToItem(page.contentItem, 0, 0).y + grid.height
            compare(page.contentHeight, Math.max(page.height, bottom + 112))
        }

        function site(id, extra) {
            var row = { id: id, title: "Site " + id, url: "https://site" + id + ".fr", domain: "site" + id + ".fr",
                        description: "", status: "auto", status_label: "MAJ auto active", updated_ago: "hier",
                        keywords_count: 0, screenshot_url: "", is_new: false, can_delete: true }
            for (var k in extra) row[k] = extra[k]
            return row
        }
        function rows(n) {
            var out = []
            for (var i = 0; i < n; ++i) out.push(site(i + 1, {}))
            return out
        }
        // The grid's cards in reading order, once every cell has made its
        // card: the view is made as tall as the content, as the grid makes
        // only the cards in view.
        function cards_of(page) {
            var grid = findChild(page, "sites_grid").item
            page.height = Math.max(page.height, page.content_height + Theme.launcher_lane)
            tryVerify(function() { return rest.made(grid) && finder.all(grid, "site_card").length === page.shown })
            var out = finder.all(grid, "site_card")
            function at(card) { return card.mapToItem(grid, 0, 0) }
            out.sort(function(a, b) { return at(a).y - at(b).y || at(a).x - at(b).x })
            return out
        }

        // Visible page width → columns, card width and the toolbar's search
        // width; placeholders are two lines of the same cells, 14 px taller.
        function test_grid_over_widths_data() {
            return [
                { tag: "1064", width: 1064, compact: false, columns: 3, card: 976 / 3, search: 260 },
                { tag: "1444: exactly 1380 stays at 3", width: 1444, compact: false, columns: 3, card: 452, search: 260 },
                { tag: "1445: 1381 gives 4", width: 1445, compact: false, columns: 4, card: 336.25, search: 260 },
                { tag: "1012: 948 gives 2", width: 1012, compact: false, columns: 2, card: 468, search: 260 },
                { tag: "1044 compact: 1012 gives 3", width: 1044, compact: true, columns: 3, card: 988 / 3, search: 260 },
                { tag: "1044: exactly 980 gives 2", width: 1044, compact: false, columns: 2, card: 484, search: 260 },
                { tag: "824: search 260", width: 824, compact: false, columns: 2, card: 374, search: 260 },
                { tag: "823: search 200", width: 823, compact: false, columns: 2, card: 373.5, search: 200 },
            ]
        }
        function test_grid_over_widths(row) {
            UiState.compact = row.compact
            UiState.sites_total = 7
            UiState.visible_sites = rows(7)
            var page = createTemporaryObject(sized_component, root, { width: row.width })
            compare(page.columns, row.columns)
            fuzzyCompare(page.card_width, row.card, 0.001)
            compare(findChild(page, "sites_search").width, row.search)
            var cards = cards_of(page)
            compare(cards.length, 7)
            var h = 0.52 * row.card + 196
            for (var i = 0; i < 7; ++i) {
                fuzzyCompare(cards[i].width, row.card, 0.001)
                fuzzyCompare(cards[i].height, h, 0.001)
                var at = cards[i].mapToItem(findChild(page, "sites_grid").item, 0, 0)
                fuzzyCompare(at.x, (i % row.columns) * (row.card + 12), 0.001)
                fuzzyCompare(at.y, Math.floor(i / row.columns) * (h + 12), 0.001)
            }
            var lines = Math.ceil(7 / row.columns)
            fuzzyCompare(findChild(page, "sites_grid").height, lines * h + (lines - 1) * 12, 0.001)

            UiState.visible_sites = []
            UiState.sites_total = 0
            UiState.sites_loading = true
            var skeletons = findChild(page, "sites_skeletons").item
            compare(skeletons.children.length - 1, 2 * row.columns, "two lines of placeholders")
            var first = skeletons.children[0]
            fuzzyCompare(first.width, row.card, 0.001)
            fuzzyCompare(first.height, h + 14, 0.001)
            fuzzyCompare(skeletons.height, 2 * (h + 14) + 12, 0.001)
        }

        // A column wider than the view (the page scrolls sideways) holds
        // more cards a line; placeholders follow the same lines.
        // A rebuilt list (a search keystroke, a row update) hands each card
        // its place's new row: the cards stay, a row no longer new loses its
        // mark, a shorter list drops the cards at the end.
        function test_cards_stay_while_the_list_is_rebuilt() {
            UiState.sites_total = 3
            var list = rows(3)
            list[0].is_new = true
            UiState.visible_sites = list
            var page = createTemporaryObject(sized_component, root, { width: 1012 })
            var before = cards_of(page)
            compare(before.length, 3)
            verify(findChild(before[0], "card_new_badge").active)
            var again = rows(3)
            again[0].title = "Boulangerie Martin"
            UiState.visible_sites = again
            var after = cards_of(page)
            for (var i = 0; i < 3; ++i) compare(after[i], before[i], "card " + i)
            compare(findChild(after[0], "card_title").text, "Boulangerie Martin")
            verify(!findChild(after[0], "card_new_badge").active)
            UiState.visible_sites = rows(2)
            after = cards_of(page)
            compare(after.length, 2)
            compare(after[1], before[1])
            // A line that gains or loses a card keeps the cards it had.
            UiState.visible_sites = rows(3)
            before = cards_of(page)
            UiState.visible_sites = rows(4)
            after = cards_of(page)
            compare(after.length, 4)
            for (i = 0; i < 3; ++i) compare(after[i], before[i], "card " + i + " after a card more")
            UiState.visible_sites = rows(3)
            var shorter = cards_of(page)
            for (i = 0; i < 3; ++i) compare(shorter[i], after[i], "card " + i + " after a card less")
        }

        // Every line the grid makes comes with all its cards at the page's
        // first frame, the third line's too: none is left to the frames
        // after it.
        function test_lines_come_with_their_cards_at_the_first_frame() {
            UiState.sites_total = 9
            UiState.visible_sites = rows(9)
            var page = createTemporaryObject(sized_component, root, { width: 1012, height: 3000 })
            compare(page.columns, 2)
            var grid = findChild(page, "sites_grid").item
            var lines = -1, cards = -1
            function count() {
                if (lines >= 0) return
                lines = 0
                for (var i = 0; i < 5; ++i) if (grid.item_at(i)) ++lines
                cards = finder.all(grid, "site_card").length
            }
            page.Window.window.frameSwapped.connect(count)
            tryVerify(function() { return lines >= 0 })
            page.Window.window.frameSwapped.disconnect(count)
            verify(lines >= 3, "three lines made: " + lines)
            compare(cards, Math.min(9, 2 * lines), "cards of the " + lines + " lines made")
        }

        function test_wider_column_takes_more_cards_a_line() {
            UiState.sites_total = 7
            UiState.visible_sites = rows(7)
            var page = createTemporaryObject(sized_component, root, { width: 1012 })
            compare(page.columns, 2)
            page.content_min_width = 1012 + page.card_width + 12
            compare(page.column_width, page.content_width + page.card_width + 12)
            var cards = cards_of(page)
            var h = 0.52 * page.card_width + 196
            for (var i = 0; i < 7; ++i) {
                var at = cards[i].mapToItem(findChild(page, "sites_grid").item, 0, 0)
                fuzzyCompare(at.x, (i % 3) * (page.card_width + 12), 0.001)
                fuzzyCompare(at.y, Math.floor(i / 3) * (h + 12), 0.001)
            }
            fuzzyCompare(findChild(page, "sites_grid").height, 3 * h + 24, 0.001)
            UiState.visible_sites = []
            UiState.sites_loading = true
            var skeletons = findChild(page, "sites_skeletons").item
            compare(skeletons.children.length - 1, 4, "two lines of the view's columns")
            fuzzyCompare(skeletons.children[3].x, 0, 0.001)
            fuzzyCompare(skeletons.children[2].x, 2 * (page.card_width + 12), 0.001)
        }

        // Which children the page shows in each state.
        function test_states_data() {
            return [
                { tag: "loading without a list", loading: true, error: "", total: 0, shown: 0,
                  banner: false, skeletons: true, empty: false, no_result: false, grid: false },
                { tag: "reload with a list kept", loading: false, error: "", total: 3, shown: 3,
                  banner: false, skeletons: false, empty: false, no_result: false, grid: true },
                { tag: "error without a list", loading: false, error: "Serveur injoignable.", total: 0, shown: 0,
                  banner: true, skeletons: false, empty: false, no_result: false, grid: true },
                { tag: "error with a list kept", loading: false, error: "Serveur injoignable.", total: 3, shown: 3,
                  banner: true, skeletons: false, empty: false, no_result: false, grid: true },
                { tag: "no site at all", loading: false, error: "", total: 0, shown: 0,
                  banner: false, skeletons: false, empty: true, no_result: false, grid: true },
                { tag: "nothing matches", loading: false, error: "", total: 4, shown: 0,
                  banner: false, skeletons: false, empty: false, no_result: true, grid: true },
                { tag: "nothing matches, with an error", loading: false, error: "Serveur injoignable.", total: 4, shown: 0,
                  banner: true, skeletons: false, empty: false, no_result: true, grid: true },
                { tag: "filled", loading: false, error: "", total: 4, shown: 2,
                  banner: false, skeletons: false, empty: false, no_result: false, grid: true },
            ]
        }
        function test_states(row) {
            UiState.sites_loading = row.loading
            UiState.sites_error = row.error
            UiState.sites_total = row.total
            UiState.visible_sites = rows(row.shown)
            var page = make()
            compare(findChild(page, "sites_error_banner").active, row.banner)
            compare(findChild(page, "sites_skeletons").active, row.skeletons)
            compare(findChild(page, "sites_empty").active, row.empty)
            compare(findChild(page, "sites_no_result").active, row.no_result)
            var grid = findChild(page, "sites_grid")
            compare(grid.active, row.grid)
            compare(grid.visible, row.grid)
            if (row.grid && row.shown === 0) {
                // An empty grid keeps its cell: 0 px high, 12 px under the
                // block above it, the page's 112 px below.
                compare(grid.height, 0)
                var above = null
                for (const name of ["sites_no_result", "sites_empty", "sites_error_banner", "sites_summary_row"]) {
                    var item = findChild(page, name)
                    if (item.visible) { above = item; break }
                }
                compare(page.content_height + Theme.launcher_lane,
                        above.mapToItem(page.contentItem, 0, 0).y + above.height + 12 + 112,
                        "the grid's spacing under " + above.objectName)
            }
            if (row.banner) compare(findChild(page, "error_message").text, row.error)
            if (row.empty) compare(findChild(page, "sites_empty").height, 380)
            if (row.no_result) {
                compare(findChild(page, "sites_no_result").height, 260)
                compare(findChild(page, "empty_title").text, "Aucun résultat")
            }
        }

        // Every block of the page reports its sizes: the placeholders and
        // the card grid a card's least width and about the square root of
        // their count on a line, the no-sites card its block's, its button
        // included; the page is never narrower than the widest least width.
        function test_blocks_report_their_sizes_data() {
            return [
                { tag: "loading", loading: true, total: 0, shown: 0 },
                { tag: "no site", loading: false, total: 0, shown: 0 },
                { tag: "five cards", loading: false, total: 5, shown: 5 },
                { tag: "ten cards", loading: false, total: 10, shown: 10 },
            ]
        }
        function test_blocks_report_their_sizes(row) {
            UiState.sites_loading = row.loading
            UiState.sites_total = row.total
            UiState.visible_sites = rows(row.shown)
            var page = make()
            var skeletons = findChild(page, "sites_skeletons")
            var grid = findChild(page, "sites_grid")
            var empty = findChild(page, "sites_empty")
            var cw = page.card_width
            if (row.loading) {
                var tile = findChild(skeletons.item, "skeleton_shot").parent
                compare(tile.Layout.minimumWidth, 32)
                fuzzyCompare(tile.Layout.minimumHeight, 0.48 * tile.width + 179, 0.001)
                compare(skeletons.item.Layout.minimumWidth, 32)
                var n = page.columns * 2
                var k = Math.ceil(Math.sqrt(n))
                fuzzyCompare(skeletons.item.implicitWidth, k * cw + (k - 1) * 12, 0.001)
            } else {
                compare(grid.item.Layout.minimumWidth, row.shown > 0 ? cw : 0)
                var across = { 0: 0, 5: 3, 10: 4 }[row.shown]
                fuzzyCompare(grid.item.implicitWidth, across > 0 ? across * cw + (across - 1) * 12 : 0, 0.001)
            }
            if (row.total === 0 && !row.loading) {
                var card = empty.item
                var first = findChild(card, "sites_first_site_button")
                var button_row = findChild(card, "sites_first_site_row")
                compare(button_row.implicitWidth, first.implicitWidth)
                compare(button_row.Layout.minimumWidth, 2 * 22 + 17 + 8)
                verify(card.Layout.minimumWidth >= 2 * 22 + 17 + 8 + 64)
                verify(card.implicitWidth >= first.implicitWidth + 64, "the button's row in the card's width")
                var block = findChild(card, "empty_column")
                compare(card.implicitHeight, block.implicitHeight + 64)
                compare(card.Layout.minimumHeight, card.implicitHeight)
                // A page narrower than the card's least width scrolls sideways.
                page.width = card.Layout.minimumWidth + 2 * page.side - 100
                verify(page.contentWidth >= card.Layout.minimumWidth + 2 * page.side)
            }
        }

        // The page is never narrower than the least width any block it
        // shows reports, however narrow the toolbar and the summary line:
        // a block asking more than they do widens the page, which scrolls
        // sideways to it.
        function test_page_reads_every_block_least_width_data() {
            return [
                { tag: "error banner", block: "sites_error_banner", loading: false, error: "Serveur injoignable.", total: 0, shown: 0 },
                { tag: "placeholders", block: "sites_skeletons", loading: true, error: "", total: 0, shown: 0 },
                { tag: "no site", block: "sites_empty", loading: false, error: "", total: 0, shown: 0 },
                { tag: "no result", block: "sites_no_result", loading: false, error: "", total: 4, shown: 0 },
                { tag: "card grid", block: "sites_grid", loading: false, error: "", total: 3, shown: 3 },
            ]
        }
        function test_page_reads_every_block_least_width(row) {
            UiState.sites_loading = row.loading
            UiState.sites_error = row.error
            UiState.sites_total = row.total
            UiState.visible_sites = rows(row.shown)
            var page = make()
            var block = findChild(page, row.block)
            verify(block.item, "the block is shown")
            var lines = Math.max(findChild(page, "sites_toolbar").min_width, findChild(page, "sites_summary_row").min_width)
            compare(page.contentWidth, Math.max(page.width, lines + 2 * page.side), "the lines alone")
            block.item.Layout.minimumWidth = page.width + 300
            tryCompare(page, "contentWidth", page.width + 300 + 2 * page.side)
            compare(findChild(page, "page_horizontal_bar").policy, ScrollBar.AlwaysOn)
        }

        // The first-site button: its content and 22 px at each end, within
        // the card's inner width, never narrower than its paddings, its icon
        // and the spacing before its label; centred, never left of the start.
        function test_first_site_button_width_data() {
            return [
                { tag: "wide page", width: 1032, fits: true },
                { tag: "narrow card", width: 300, fits: false },
                { tag: "narrower than the button's minimum", width: 150, fits: false },
            ]
        }
        function test_first_site_button_width(row) {
            var page = createTemporaryObject(sized_component, root, { width: row.width })
            page.content_min_width = 0
            var button = findChild(page, "sites_first_site_button")
            var inner = row.width - 2 * 32 - 64
            var label = findChild(button, "button_label").item
            var preferred = 22 + 17 + 8 + label.implicitWidth + 22
            var expected = Math.max(22 + 17 + 8 + 22, Math.min(preferred, inner))
            fuzzyCompare(button.width, expected, 0.5)
            if (row.fits) {
                var icon = findChild(button, "button_icon")
                tryVerify(function() { return Math.abs(icon.mapToItem(button, 0, 0).x - 22) < 0.5 }, 1000, "22 px before the icon")
            }
            fuzzyCompare(button.x, Math.max(0, inner - button.width) / 2, 0.5)
        }

        function test_retry_reload_search_and_tabs_ask_the_handlers() {
            UiState.sites_error = "Serveur injoignable."
            var page = make()
            mouseClick(findChild(page, "error_retry"))
            mouseClick(findChild(page, "sites_reload"))
            compare(refresh_spy.count, 2)
            var search = findChild(page, "sites_search")
            mouseClick(search)
            keyClick(Qt.Key_E)
            compare(search_spy.count, 1)
            compare(search_spy.signalArguments[0][0], "e")
            mouseClick(findChild(findChild(page, "sites_tabs"), "segment_tab_2"))
            compare(filter_spy.signalArguments[0][0], "manuel")
            UiState.sites_filter = "auto_expiree"
            compare(findChild(page, "sites_tabs").current_value, "auto_expiree", "the tabs follow the kept filter")
        }

        function test_credits_badge_data() {
            return [
                { tag: "none", credits: 0, kind: "warning", text: "0 crédits de référencement disponibles" },
                { tag: "one", credits: 1, kind: "primary", text: "1 crédit de référencement disponible" },
                { tag: "two", credits: 2, kind: "primary", text: "2 crédits de référencement disponibles" },
            ]
        }
        function test_credits_badge(row) {
            UiState.credits_remaining = row.credits
            var badge = findChild(make(), "sites_credits")
            compare(badge.kind, row.kind)
            compare(badge.text, row.text)
        }

        // Measured, a card always asks its own width and height, and
        // reports its natural size: the wider of its texts and of its action
        // bar, and the height its texts ask at its width.
        function test_card_reports_its_sizes_data() {
            return [
                { tag: "short texts: the action bar", title: "Site", bar: true },
                { tag: "long title: the texts", title: "Boulangerie Martin, pains et viennoiseries depuis 1952 au coeur du village", bar: false },
            ]
        }
        function test_card_reports_its_sizes(row) {
            var w = 300
            var card = createTemporaryObject(card_component, root, { width: w, row: site(1, { title: row.title }) })
            compare([card.Layout.minimumWidth, card.Layout.maximumWidth], [w, w])
            fuzzyCompare(card.Layout.minimumHeight, 0.52 * w + 196, 0.001)
            fuzzyCompare(card.Layout.maximumHeight, 0.52 * w + 196, 0.001)
            var title = findChild(card, "card_title")
            var update = findChild(card, "card_update")
            var by_bar = update.implicitWidth + 136
            compare(title.implicitWidth + 32 < by_bar, row.bar)
            compare(card.implicitWidth, Math.max(findChild(card, "card_texts").implicitWidth + 32, by_bar))
            verify(card.implicitWidth >= title.implicitWidth + 32)
            var texts = title.height + Math.max(13, findChild(card, "card_domain").height) + 36
                        + 2 + Math.max(13, findChild(card, "card_age").height) + 14 + 16 + 3 * 6
            fuzzyCompare(card.implicitHeight, 0.52 * w + texts + 1 + 54, 0.001)
        }

        // A long description shows two lines, then "…", whatever the
        // font: the Japanese one's line is a little over 18 px, and it
        // must not lose its second line to the 36 px box.
        function test_card_description_shows_two_lines_data() {
            return [
                { tag: "french", text: "Boulangerie artisanale à Lyon : pains au levain naturel, viennoiseries pur beurre, pâtisseries maison et traiteur pour vos réceptions." },
                { tag: "japanese", text: "リヨンの職人パン屋：天然酵母パン、バター100%のヴィエノワズリー、自家製の焼き菓子、そしてお祝いの席のためのケータリングをご用意しています。" },
            ]
        }
        function test_card_description_shows_two_lines(row) {
            var card = createTemporaryObject(card_component, root, { width: 320, row: site(1, { description: row.text }) })
            var text = findChild(card, "card_description")
            tryCompare(text, "lineCount", 2)
            verify(text.truncated, "the rest ends in …")
        }

        // Card width → height, frame, browser bar and badge row.
        function test_card_geometry_data() {
            return [
                { tag: "325.33", width: 976 / 3, bar: true, chip: true },
                { tag: "484: bar at its 26 px bound", width: 484, bar: true, chip: true },
                { tag: "160: bar without chip", width: 160, bar: true, chip: false },
                { tag: "130: no bar", width: 130, bar: false, chip: false },
            ]
        }
        function test_card_geometry(row) {
            var card = createTemporaryObject(card_component, root, { width: row.width, row: site(1, {}) })
            var f = 0.52 * row.width - 10
            var b = row.bar ? Math.max(12, Math.min(0.11 * f, 26)) : 0
            fuzzyCompare(card.height, 0.52 * row.width + 196, 0.001)
            fuzzyCompare(card.bar_height, b, 0.001)
            var frame = findChild(card, "card_shot_frame")
            fuzzyCompare(frame.height, f, 0.001)
            compare([frame.x, frame.y], [10, 10])
            compare(findChild(card, "card_browser_bar").active, row.bar)
            var picture = findChild(card, "card_screenshot")
            fuzzyCompare(picture.width, row.width - 20, 0.001)
            fuzzyCompare(picture.height, f - b, 0.001)
            fuzzyCompare(findChild(card, "card_badges").y, b + 18, 0.001)
            if (row.bar) compare(findChild(card, "browser_chip").active, row.chip)
            var actions = findChild(card, "card_actions")
            fuzzyCompare(actions.y, 0.52 * row.width + 142, 0.001)
            fuzzyCompare(findChild(card, "card_update").width, Math.max(0, row.width - 136), 0.001)
            fuzzyCompare(findChild(card, "card_delete").x, row.width - 44, 0.001)
            var logo = findChild(card, "card_logo")
            verify(logo.active, "no screenshot: the logo")
            var side = Math.min(0.45 * f, 64)
            var mark = findChild(logo.item, "card_logo_picture")
            compare([mark.width, mark.height], [side, side])
            fuzzyCompare(mark.x, Math.max(row.width - 20 - side, 0) / 2, 0.001)
            fuzzyCompare(mark.y, (f - b - side) / 2, 0.001)
            // The logo is the 195 px picture, scaled into its square.
            tryCompare(mark, "status", Image.Ready)
            compare([mark.sourceSize.width, mark.sourceSize.height], [195, 195])
        }

        // The details row: the clock, 5 px, the age at its own width, then
        // 12 px before the keyword count. An empty age keeps its place, so
        // the count stands 30 px in.
        function test_card_details_row_data() {
            return [
                { tag: "with an age", age: "hier" },
                { tag: "no age", age: "" },
            ]
        }
        function test_card_details_row(row) {
            var card = createTemporaryObject(card_component, root, { width: 320,
                row: site(1, { updated_ago: row.age, keywords_count: 3 }) })
            var age = findChild(card, "card_age"), keywords = findChild(card, "card_keywords")
            tryVerify(() => keywords.item !== null)
            compare(age.text, row.age)
            verify(age.width >= age.implicitWidth && age.width < age.implicitWidth + 1, "the age at its own width: " + age.width)
            compare(age.x, 18, "the age 5 px after its clock")
            var group = age.parent
            verify(group.width >= 18 + age.width && group.width < 18 + age.width + 1, "the clock and its age: " + group.width)
            compare(keywords.x, group.x + group.width + 12)
            if (row.age === "") compare(keywords.x, 30)
        }

        function test_site_screenshot_data() {
            return [
                { tag: "300 wide card", card: 300, area: 156, rect: [280, 156] },
                { tag: "no card yet", card: 0, area: 0, rect: [-20, 0] },
            ]
        }
        function test_site_screenshot(row) {
            var image = createTemporaryObject(screenshot_component, root, { card_width: row.card, area_height: row.area })
            compare([image.width, image.height], row.rect)
        }

        // The image area holds the screenshot or the logo, as the row says,
        // never both; a row update swaps them in the same card.
        function test_card_shows_the_screenshot_or_the_logo_as_the_row_says() {
            var card = createTemporaryObject(card_component, root, { width: 320, row: site(1, {}) })
            var shot = findChild(card, "card_screenshot"), logo = findChild(card, "card_logo")
            var cases = [
                { has: false, shot: false, logo: true },
                { has: true, shot: true, logo: false },
                { has: false, shot: false, logo: true },
            ]
            for (var i = 0; i < cases.length; ++i) {
                card.row = site(1, { has_screenshot: cases[i].has, screenshot_url: "demo://capture/site1" })
                compare(shot.active, cases[i].shot, "screenshot, has_screenshot " + cases[i].has)
                compare(logo.active, cases[i].logo, "logo, has_screenshot " + cases[i].has)
                compare(findChild(card, "card_title").text, "Site 1")
            }
            card.row = site(1, { has_screenshot: true, screenshot_url: "demo://capture/site1" })
            compare(Qt.size(shot.item.width, shot.item.height), Qt.size(300, 0.52 * 320 - 10 - card.bar_height))
            compare(shot.item.fillMode, Image.PreserveAspectCrop)
            compare(shot.item.verticalAlignment, Image.AlignTop)
            compare(shot.item.horizontalAlignment, Image.AlignHCenter)
        }

        function test_card_optional_parts_follow_the_row() {
            var card = createTemporaryObject(card_component, root, { width: 320, row: site(1, {}) })
            verify(!findChild(card, "card_new_badge").active)
            verify(!findChild(card, "card_keywords").active)
            card.row = site(1, { is_new: true, keywords_count: 12345 })
            var fresh = findChild(card, "card_new_badge")
            verify(fresh.active)
            // The "Nouveau" mark: green, with the sparkles icon before its label.
            compare(fresh.item.kind, "success")
            compare(fresh.item.text, "Nouveau")
            verify(!fresh.item.show_dot)
            verify(findChild(fresh.item, "badge_icon").active)
            compare(findChild(fresh.item, "badge_icon").item.source, Icons.sparkles)
            compare(findChild(card, "card_keywords_text").text, "12345 mots-clés")
            // The update button's icon and label; the square buttons have no label.
            var update = findChild(card, "card_update")
            verify(findChild(update, "action_icon"))
            compare(findChild(update, "action_label").item.text, "Mettre à jour")
            verify(!findChild(findChild(card, "card_open"), "action_label").active)
            card.row = site(1, { domain: "" })
            verify(!findChild(card, "card_new_badge").active, "no longer new, no mark")
            verify(!findChild(card, "browser_chip").active, "no address, no chip")
        }

        // The card keeps its hover look while the pointer is over one of its
        // buttons, and drops it once the pointer leaves the card.
        function test_card_hover_covers_its_buttons() {
            var card = createTemporaryObject(card_component, root, { x: 20, y: 20, width: 320, row: site(1, {}) })
            mouseMove(root, 5, 5)
            verify(!card.hovered)
            mouseMove(findChild(card, "card_title"), 2, 2)
            tryVerify(() => card.hovered)
            var names = ["card_update", "card_analytics", "card_open", "card_delete"]
            for (var i = 0; i < names.length; ++i) {
                mouseMove(findChild(card, names[i]), 10, 10)
                tryVerify(() => card.hovered, 1000, names[i])
            }
            card.row = site(1, { can_delete: false })
            mouseMove(findChild(card, "card_delete"), 10, 10)
            tryVerify(() => card.hovered, 1000, "an inert delete button")
            mouseMove(root, 5, 5)
            tryVerify(() => !card.hovered)
        }

        // Badges keep their natural widths at the row's end; a row too narrow
        // for both squeezes each, never below 60 px.
        function test_card_badges_share_a_narrow_row_data() {
            return [
                { tag: "wide card", width: 484, squeezed: false },
                { tag: "narrow card", width: 200, squeezed: true },
            ]
        }
        function test_card_badges_share_a_narrow_row(row) {
            var card = createTemporaryObject(card_component, root, { width: row.width,
                row: site(1, { is_new: true, status_label: "Mise à jour automatique active" }) })
            var badges = findChild(card, "card_badges")
            var status = findChild(card, "card_status")
            var fresh = findChild(card, "card_new_badge")
            tryVerify(() => fresh.item && fresh.width > 0)
            fuzzyCompare(fresh.x + fresh.width, badges.width, 0.5)
            fuzzyCompare(fresh.x - (status.x + status.width), 6, 0.5)
            verify(status.x >= 0)
            verify(status.width <= status.implicitWidth + 0.5)
            verify(fresh.width <= fresh.item.implicitWidth + 0.5)
            if (row.squeezed) {
                // Squeezed, the two badges and their one 6 px gap take the
                // whole row.
                fuzzyCompare(status.x, 0, 0.5)
                verify(status.width < status.implicitWidth)
                verify(fresh.width < fresh.item.implicitWidth)
                verify(status.width >= 60 - 0.5)
                verify(fresh.width >= 60 - 0.5)
            } else {
                fuzzyCompare(status.width, status.implicitWidth, 0.5)
                fuzzyCompare(fresh.width, fresh.item.implicitWidth, 0.5)
            }
        }

        // The status badge's light tint lies on an opaque disc of the card's
        // surface, so that it reads over any screenshot, in either theme.
        function test_status_badge_stands_on_an_opaque_disc_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_status_badge_stands_on_an_opaque_disc(row) {
            UiState.dark = row.dark
            var card = createTemporaryObject(card_component, root, { width: 320, row: site(1, {}) })
            var status = findChild(card, "card_status"), disc = findChild(status, "card_status_disc")
            compare(disc.color, Theme.surface_raised)
            compare(disc.color.a, 1)
            compare(Qt.size(disc.width, disc.height), Qt.size(status.width, status.height))
            UiState.dark = false
        }

        // A screen reader meets the card's texts with what they show and the
        // buttons' icons as pictures; the buttons themselves are not announced.
        function test_card_reads_as_its_texts_and_pictures() {
            var card = createTemporaryObject(card_component, root, { width: 320,
                row: site(1, { description: "Pains au levain et viennoiseries.", keywords_count: 3 }) })
            var texts = [
                [findChild(card, "card_title"), "Site 1"],
                [findChild(card, "card_domain"), "site1.fr"],
                [findChild(card, "card_description"), "Pains au levain et viennoiseries."],
                [findChild(card, "card_age"), "hier"],
                [findChild(card, "card_keywords_text"), "3 mots-clés"],
                [findChild(findChild(card, "card_status"), "badge_label"), "MAJ auto active"],
                [findChild(findChild(card, "card_update"), "action_label").item, "Mettre à jour"],
            ]
            for (var i = 0; i < texts.length; ++i) {
                var heard = screenReader.read(texts[i][0])
                compare(heard.role, Accessible.StaticText, texts[i][1])
                compare(heard.name, texts[i][1])
            }
            var buttons = ["card_update", "card_analytics", "card_open", "card_delete"]
            for (var b = 0; b < buttons.length; ++b) {
                var button = findChild(card, buttons[b])
                compare(screenReader.role(button), -1, buttons[b] + " is not announced")
                compare(screenReader.role(findChild(button, "action_face")), -1, buttons[b] + " face")
                compare(screenReader.role(findChild(button, "action_area")), -1, buttons[b] + " touch area")
                compare(screenReader.role(findChild(button, "action_icon").children[0]), Accessible.Graphic, buttons[b] + " icon")
            }
        }

        // Every action raises the card's own callback, which the card answers
        // with the state's, passing the row's id and address exactly as it
        // holds them; a site that may not be deleted has an inert delete button.
        function test_card_actions_data() {
            return [
                { tag: "update", button: "card_update", raised: "update_clicked", spy: "update", args: [7] },
                { tag: "statistics", button: "card_analytics", raised: "analytics_clicked", spy: "analytics", args: ["http://Boulangerie-Martin.fr/accueil "] },
                { tag: "browser", button: "card_open", raised: "open_clicked", spy: "address", args: ["http://Boulangerie-Martin.fr/accueil "] },
                { tag: "delete", button: "card_delete", raised: "delete_clicked", spy: "delete", args: [7, "http://Boulangerie-Martin.fr/accueil "] },
                { tag: "delete refused", button: "card_delete", raised: "delete_clicked", spy: "delete", args: null, can_delete: false },
            ]
        }
        function test_card_actions(row) {
            var spies = { update: update_spy, analytics: analytics_spy, address: address_spy, delete: delete_spy }
            var card = createTemporaryObject(card_component, root, { width: 320,
                row: site(7, { url: "http://Boulangerie-Martin.fr/accueil ", can_delete: row.can_delete !== false }) })
            var raised = []
            for (var callback of ["update_clicked", "analytics_clicked", "open_clicked", "delete_clicked"]) {
                verify(card[callback] !== undefined, "the card has its " + callback)
                card[callback].connect(function(name) { return function() { raised.push(name) } }(callback))
            }
            var button = findChild(card, row.button)
            mouseClick(button)
            compare(raised, row.args === null ? [] : [row.raised])
            var spy = spies[row.spy]
            if (row.args === null) {
                compare(spy.count, 0)
                compare(button.opacity, 0.4)
                return
            }
            compare(spy.count, 1)
            compare(spy.signalArguments[0].length, row.args.length)
            for (var i = 0; i < row.args.length; ++i) compare(spy.signalArguments[0][i], row.args[i])
            for (var name in spies) if (name !== row.spy) compare(spies[name].count, 0, name)
        }
    }
}
