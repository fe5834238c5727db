import QtQuick
import QtTest
import Pivomark

// The automatic-update page: the hero and card headings (texts in the UI
// language, start alignment, theme), the breakpoints of the summary panel
// and of the two list heads, the list's states, the filter, the site cards
// and their buttons, the ring gauge, the error banner and the step cards.
Item {
    id: root
    width: 1300
    height: 900

    Component {
        id: page_component
        AutoUpdatePage { anchors.fill: parent }
    }
    Component {
        id: sized_component
        AutoUpdatePage { height: 700 }
    }
    Component {
        id: gauge_component
        RingGauge {}
    }

    LayoutSettle { id: layouts }
    SignalSpy { id: open_spy; target: UiState; signalName: "open_page" }
    SignalSpy { id: configure_spy; target: UiState; signalName: "open_majauto_site_settings" }
    SignalSpy { id: reload_spy; target: UiState; signalName: "load_majauto_info" }

    readonly property var sample_sites: [
        { id: 11, domain: "boulangerie.fr", url: "https://www.boulangerie.fr/", last_maj: "12/03/2026",
          next_maj: "15/03/2026", active: true, thumb: "" },
        { id: 12, domain: "fleuriste.fr", url: "https://fleuriste.fr/", last_maj: "", next_maj: "",
          active: false, thumb: "" },
        { id: 13, domain: "garage.fr", url: "https://garage.fr/", last_maj: "10/03/2026",
          next_maj: "13/03/2026", active: true, thumb: "" },
    ]

    TestCase {
        name: "PageMajAuto"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.compact = false
            UiState.right_to_left = false
            UiState.page_scroll_y = 0
            UiState.majauto_loading = false
            UiState.majauto_error = ""
            UiState.majauto_filter = "all"
            UiState.majauto_active_count = 0
            UiState.majauto_inactive_count = 0
            UiState.majauto_active_ratio = 0
            UiState.cancel_subscription_site = ""
            UiState.majauto_busy_url = ""
        }
        function init() {
            reset()
            open_spy.clear()
            configure_spy.clear()
            reload_spy.clear()
        }
        function sized(width, sites) {
            var page = createTemporaryObject(sized_component, root, { width: width })
            if (sites !== undefined) page.sites = sites
            layouts.settle(page)
            // The list makes its cards once it is placed in the page.
            var count = sites === undefined ? 0 : sites.count !== undefined ? sites.count : sites.length
            if (findChild(page, "majauto_site_list").active) tryVerify(() => cards(page).length === count)
            return page
        }
        function cards(page) {
            var out = []
            function walk(it) {
                for (var i = 0; i < it.children.length; ++i) {
                    var c = it.children[i]
                    if (c.objectName === "majauto_site_card") out.push(c)
                    walk(c)
                }
            }
            walk(page)
            return out.sort((a, b) => a.index - b.index)
        }
        // The cards once the list has placed them, in model order.
        function placed_cards(page, n) {
            tryVerify(() => {
                var c = cards(page)
                if (c.length !== n) return false
                for (var i = 1; i < n; ++i)
                    if (!(c[i].y > c[i - 1].y)) return false
                return true
            })
            return cards(page)
        }
        function shown_ids(page) {
            return cards(page).filter(c => c.visible && c.height > 0).map(c => c.row.id)
        }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }
        function make() { return createTemporaryObject(page_component, root) }
        function chip_texts(page) {
            var out = []
            function walk(it) {
                for (var i = 0; i < it.children.length; ++i) {
                    var c = it.children[i]
                    if (c.objectName === "majauto_chip") out.push(c.text)
                    walk(c)
                }
            }
            walk(page)
            return out
        }

        function test_texts_data() {
            return [
                { tag: "french", lang: "fr", title: "Ne perdez plus votre temps !", heading: "Vos abonnements",
                  chips: ["✓ Tous les 3 jours"] },
                { tag: "english", lang: "en", title: "Stop wasting time!", heading: "Your subscriptions",
                  chips: ["✓ Every 3 days"] },
                { tag: "japanese", lang: "ja", title: "もう時間を無駄にしません！", heading: "ご契約中のサブスクリプション",
                  chips: ["✓ 3日ごとに自動実行"] },
            ]
        }
        function test_texts(row) {
            UiState.ui_lang = row.lang
            var page = make()
            compare(findChild(page, "majauto_hero_title").text, row.title)
            compare(findChild(findChild(page, "majauto_subscriptions_heading"), "heading_title").text, row.heading)
            compare(chip_texts(page), row.chips)
            verify(findChild(findChild(page, "majauto_steps_heading"), "heading_subtitle").active)
        }

        function test_alignment_data() {
            return [{ tag: "left to right", rtl: false, align: Text.AlignLeft },
                    { tag: "right to left", rtl: true, align: Text.AlignRight }]
        }
        function test_alignment(row) {
            UiState.right_to_left = row.rtl
            var page = make()
            var title = findChild(page, "majauto_hero_title")
            compare(title.horizontalAlignment, row.align)
            compare(findChild(page, "majauto_hero_body").horizontalAlignment, row.align)
            // The title's box is as wide as its words, 10 px after the tile,
            // so right-to-left alignment does not move it across the card.
            var hero = findChild(page, "majauto_hero")
            tryVerify(() => hero.width > 600)
            compare(title.width, Math.ceil(title.implicitWidth))
            tryVerify(() => title.mapToItem(hero, 0, 0).x === 26 + 34 + 10)
        }

        function test_compact_widens_the_steps_heading() {
            var page = make()
            var heading = findChild(page, "majauto_steps_heading")
            tryCompare(heading, "width", root.width - 64 - 32)
            UiState.compact = true
            tryCompare(heading, "width", root.width - 32 - 32)
        }

        function test_theme_recolours_the_cards_only_data() {
            return [{ tag: "light", dark: false, card: "#ffffff", border: "#e7eaf1" },
                    { tag: "dark", dark: true, card: "#121a2b", border: "#232f49" }]
        }
        function test_theme_recolours_the_cards_only(row) {
            var page = make()
            UiState.dark = row.dark
            var names = ["majauto_subscriptions_card", "majauto_steps_card"]
            for (var i = 0; i < names.length; ++i) {
                var surface = findChild(findChild(page, names[i]), "card_surface")
                compare(String(surface.color), row.card, names[i])
                compare(String(surface.border.color), row.border, names[i])
            }
            compare(String(findChild(page, "majauto_hero_title").color), "#ffffff")
        }

        // Content width = visible width − 2 × side inset (32, or 16 compact).
        function test_breakpoints_data() {
            return [
                { tag: "976 of content", width: 1040, compact: false, summary: false, wide: false },
                { tag: "1008 of content in compact mode", width: 1040, compact: true, summary: true, wide: true },
                { tag: "exactly 1000", width: 1064, compact: false, summary: false, wide: true },
                { tag: "1000.5", width: 1064.5, compact: false, summary: true, wide: true },
                { tag: "exactly 980", width: 1044, compact: false, summary: false, wide: true },
                { tag: "979", width: 1043, compact: false, summary: false, wide: false },
                // The view's width decides, not the scrolled content's.
                { tag: "979 scrolled sideways", width: 1043, compact: false, summary: false, wide: false, scrolled: 1600 },
            ]
        }
        function test_breakpoints(row) {
            UiState.compact = row.compact
            var page = sized(row.width)
            if (row.scrolled) {
                page.content_min_width = row.scrolled
                compare(page.contentWidth, row.scrolled)
            }
            compare(findChild(page, "majauto_summary").active, row.summary)
            compare(findChild(page, "majauto_wide_tabs").active, row.wide)
            compare(findChild(page, "majauto_wide_manual").active, row.wide)
            compare(findChild(page, "majauto_compact_head").active, !row.wide)
        }

        function test_compact_head_holds_the_tabs_left_and_the_button_right() {
            var page = sized(900)
            var head = findChild(page, "majauto_compact_head")
            tryCompare(head, "height", 40)
            var tabs = findChild(head, "majauto_tabs")
            var button = findChild(head, "majauto_manual")
            compare(tabs.width, 300)
            compare(tabs.x, 0)
            compare(tabs.y, 0)
            compare(button.y, 0)
            compare(button.x + button.width, head.width)
        }

        // Wide, the tabs (300 × 38) and the button stand at the top of the
        // heading's row, the button flush with its end.
        function test_wide_head_places_the_tabs_and_the_button_at_the_top() {
            var page = sized(1044)
            var row = findChild(page, "majauto_head_row")
            var tabs = findChild(page, "majauto_wide_tabs")
            var button = findChild(page, "majauto_wide_manual")
            tryCompare(tabs, "width", 300)
            compare(tabs.height, 38)
            compare(tabs.y, 0)
            compare(button.y, 0)
            compare(button.width, button.item.implicitWidth)
            fuzzyCompare(button.x + button.width, row.width, 0.5)
            fuzzyCompare(button.x, tabs.x + 300 + 12, 0.5)
        }

        function test_hero_row_height_data() {
            return [{ tag: "with the summary", width: 1280, at_least: 170 },
                    { tag: "without", width: 1000, at_least: 0 }]
        }
        function test_hero_row_height(row) {
            var page = sized(row.width)
            var hero = findChild(page, "majauto_hero")
            tryCompare(hero, "height", Math.max(hero.implicitHeight, row.at_least))
        }

        // 26 px inside the card all round, the tile 10 px before the title,
        // each chip 11 px either side of its words and 10 px from the next.
        function test_hero_card_geometry() {
            var page = sized(1280)
            var hero = findChild(page, "majauto_hero")
            var tile = findChild(hero, "majauto_icon_tile")
            var title = findChild(hero, "majauto_hero_title")
            var body = findChild(hero, "majauto_hero_body")
            var origin = tile.mapToItem(hero, 0, 0)
            compare(origin.x, 26)
            compare(origin.y, 26)
            compare(title.mapToItem(hero, 0, 0).x, 26 + 34 + 10)
            compare(body.width, hero.width - 52)
            var last = body.mapToItem(hero, 0, body.height).y
            var chips = []
            function walk(it) {
                for (var k = 0; k < it.children.length; ++k) {
                    if (it.children[k].objectName === "majauto_chip") chips.push(it.children[k])
                    walk(it.children[k])
                }
            }
            walk(hero)
            compare(chips.length, 1)
            compare(chips[0].height, 28)
            compare(chips[0].mapToItem(hero, 0, 0).x, 26)
            compare(chips[0].mapToItem(hero, 0, 0).y, last + 10)
            compare(hero.implicitHeight, 26 + Math.max(34, title.implicitHeight) + 10 + body.height + 10 + 28 + 26)
        }

        // The card asks for its pitch on one line (its widest row) inside
        // the padding, and still takes the width the row gives it.
        function test_hero_card_asks_for_its_widest_row() {
            var page = sized(1280)
            var hero = findChild(page, "majauto_hero")
            var body = findChild(hero, "majauto_hero_body")
            var line = createTemporaryQmlObject("import QtQuick; TextMetrics {}", root)
            line.font = body.font
            line.text = body.text
            tryVerify(() => body.lineCount > 1)
            fuzzyCompare(hero.implicitWidth, Math.ceil(line.advanceWidth) + 52, 1)
            verify(hero.width < hero.implicitWidth)
            compare(hero.width, findChild(page, "majauto_hero_row").width - 12 - 300)
        }

        function test_list_states_data() {
            return [
                { tag: "first load", loading: true, sites: [], rows: true, empty: false, list: false },
                { tag: "reload over rows", loading: true, sites: root.sample_sites, rows: true, empty: false, list: false },
                { tag: "no site", loading: false, sites: [], rows: false, empty: true, list: true },
                { tag: "sites", loading: false, sites: root.sample_sites, rows: false, empty: false, list: true },
            ]
        }
        function test_list_states(row) {
            UiState.majauto_loading = row.loading
            var page = sized(1280, row.sites)
            compare(findChild(page, "majauto_loading_rows").active, row.rows)
            compare(findChild(page, "majauto_empty").active, row.empty)
            compare(findChild(page, "majauto_site_list").active, row.list)
            if (row.rows) {
                var rows = findChild(page, "majauto_loading_rows")
                tryCompare(rows, "height", 334)
            }
            // A list without rows stands under the empty state without a
            // height of its own.
            if (row.list && row.sites.length === 0) {
                compare(cards(page).length, 0)
                tryCompare(findChild(page, "majauto_site_list"), "height", 0)
            }
        }

        function test_error_banner_comes_and_goes_with_the_error() {
            var page = sized(1280, root.sample_sites)
            var banner = findChild(page, "majauto_error")
            verify(!banner.active)
            UiState.majauto_error = "Le service est indisponible."
            verify(banner.active)
            layouts.settle(page)
            tryCompare(banner, "height", 60)
            var retry = findChild(banner.item, "error_retry")
            tryVerify(() => retry.mapToItem(banner.item, 0, 0).y === 14)
            compare(retry.height, 32)
            tryCompare(banner.item, "width", findChild(page, "majauto_subscriptions_card").width)
            fuzzyCompare(banner.item.width - (retry.mapToItem(banner.item, 0, 0).x + retry.width), 14, 1)
            verify(!findChild(banner.item, "error_icon").visible)
            mouseClick(retry)
            compare(reload_spy.count, 1)
            UiState.majauto_error = ""
            verify(!banner.active)
        }

        // An error holding a token too long for any line: the page widens
        // to show it whole beside "Réessayer" and scrolls sideways.
        function test_an_unbreakable_error_widens_the_page() {
            var page = sized(700, root.sample_sites)
            UiState.majauto_error = "Jeton refusé : eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6"
                                    + "IkpvaG5Eb2UiLCJpYXQiOjE1MTYyMzkwMjJ9"
            var banner = findChild(page, "majauto_error")
            layouts.settle(page)
            var message = findChild(banner.item, "error_message")
            var retry = findChild(banner.item, "error_retry")
            tryVerify(() => banner.item.width >= banner.item.minimum_width, 5000, "the banner holds its least width")
            verify(page.contentWidth >= banner.item.minimum_width + 2 * page.side, "the page scrolls sideways")
            tryVerify(() => message.contentWidth <= message.width + 0.5, 5000, "the address stays in its cell")
            verify(message.mapToItem(banner.item, message.contentWidth, 0).x <= retry.mapToItem(banner.item, 0, 0).x - 10 + 0.5,
                   "the address ends before the button")
        }

        function test_a_long_error_wraps_and_the_banner_grows() {
            var page = sized(700)
            var sentence = "Le service des mises à jour automatiques ne répond pas pour le moment. "
            UiState.majauto_error = sentence + sentence + sentence + sentence
            var banner = findChild(page, "majauto_error")
            layouts.settle(page)
            var message = findChild(banner.item, "error_message")
            tryVerify(() => message.lineCount > 2)
            tryCompare(banner, "height", message.implicitHeight + 28)
            tryVerify(() => findChild(banner.item, "error_retry").mapToItem(banner.item, 0, 0).y === 14)
        }

        function test_filter_data() {
            return [{ tag: "all", filter: "all", ids: [11, 12, 13] },
                    { tag: "active", filter: "active", ids: [11, 13] },
                    { tag: "inactive", filter: "inactive", ids: [12] }]
        }
        function test_filter(row) {
            UiState.majauto_filter = row.filter
            var page = sized(1280, root.sample_sites)
            tryCompare(cards(page), "length", 3)
            compare(shown_ids(page), row.ids)
            // A hidden card keeps its place, 0 px high, with its 2 px gap,
            // and takes no pointer.
            var all = cards(page)
            function stacked() {
                for (var i = 0, y = 0; i < all.length; y += all[i].height + 2, ++i)
                    if (all[i].y !== y) return false
                return true
            }
            tryVerify(stacked, 5000, "each card 2 px under the one before, hidden ones 0 px high")
            for (var k = 0; k < all.length; ++k)
                compare(all[k].enabled, row.ids.indexOf(all[k].row.id) >= 0, "card " + k)
        }

        function test_tabs_write_the_filter_and_follow_it_across_the_breakpoint() {
            UiState.majauto_active_count = 2
            UiState.majauto_inactive_count = 1
            var page = sized(1280, root.sample_sites)
            var tabs = findChild(findChild(page, "majauto_wide_tabs"), "majauto_tabs")
            compare(tabs.labels, ["Tous", "Actifs (2)", "Inactifs (1)"])
            mouseClick(findChild(tabs, "segment_tab_2"))
            compare(UiState.majauto_filter, "inactive")
            compare(shown_ids(page), [12])
            UiState.majauto_filter = "active"
            compare(tabs.current_value, "active")
            page.width = 900
            var narrow = findChild(findChild(page, "majauto_compact_head"), "majauto_tabs")
            compare(narrow.current_value, "active")
        }

        function test_card_buttons_data() {
            return [{ tag: "active site", index: 0, cancel: true, badge: "Actif", kind: "success" },
                    { tag: "inactive site", index: 1, cancel: false, badge: "Inactif", kind: "neutral" }]
        }
        function test_card_buttons(row) {
            var page = sized(1280, root.sample_sites)
            var card = placed_cards(page, 3)[row.index]
            compare(findChild(card, "card_cancel").active, row.cancel)
            var badge = findChild(card, "card_badge")
            compare(badge.text, row.badge)
            compare(badge.kind, row.kind)
            verify(card.height >= 84)
            mouseClick(findChild(card, "card_configure"))
            compare(configure_spy.count, 1)
            compare(configure_spy.signalArguments[0][0], root.sample_sites[row.index].id)
        }

        // The card's buttons fade in under the pointer and take a new theme
        // at once.
        function test_card_buttons_take_a_new_theme_at_once_data() {
            return [{ tag: "configure", button: "card_configure" }, { tag: "cancel", button: "card_cancel" }]
        }
        function test_card_buttons_take_a_new_theme_at_once(row) {
            var page = sized(1280, root.sample_sites)
            var holder = findChild(placed_cards(page, 3)[0], row.button)
            var button = holder.item || holder
            var face = findChild(button, "button_face")
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(function() { return Qt.colorEqual(face.color, "#F1F4F9") }, 1000, "hovered")
            UiState.dark = true
            verify(Qt.colorEqual(face.color, "#1D2842"), "at once: " + face.color)
            UiState.dark = false
            mouseMove(root, 1, 1)
        }

        function test_cancel_names_the_site_and_only_its_card_turns_busy() {
            var page = sized(1280, root.sample_sites)
            var c = placed_cards(page, 3)
            var first = findChild(c[0], "card_cancel").item
            var third = findChild(c[2], "card_cancel").item
            mouseClick(first)
            compare(UiState.cancel_subscription_site, "https://www.boulangerie.fr/")
            UiState.majauto_busy_url = UiState.cancel_subscription_site
            // Closing the question while the request runs (Escape) leaves
            // the card busy until the reply.
            UiState.cancel_subscription_site = ""
            verify(first.busy)
            compare(findChild(first, "button_busy").width, 14)
            verify(!first.enabled)
            verify(!third.busy)
            verify(third.enabled)
            // The hand stays over the busy button; it only stops taking clicks.
            compare(findChild(first, "button_touch").cursorShape, Qt.PointingHandCursor)
            compare(findChild(third, "button_touch").cursorShape, Qt.PointingHandCursor)
        }

        // The miniature shows the screenshot only for a row made while the
        // picture was held, else the site placeholder (the rocket on its
        // cloud), whatever the address.
        function test_thumbnail_shows_the_held_screenshot_or_the_site_placeholder_data() {
            return [{ tag: "held", has_thumb: true, address: "https://img.fr/site.png" },
                    { tag: "not held", has_thumb: false, address: "" }]
        }
        function test_thumbnail_shows_the_held_screenshot_or_the_site_placeholder(row) {
            var site = Object.assign({}, root.sample_sites[0], { thumb: "https://img.fr/site.png", has_thumb: row.has_thumb })
            var page = sized(1280, [site])
            var thumb = findChild(placed_cards(page, 1)[0], "card_thumbnail")
            compare(thumb.address, row.address)
            compare(thumb.fallback, Icons.screenshot_placeholder)
        }

        function test_cards_stack_two_pixels_apart() {
            var page = sized(1280, root.sample_sites)
            var c = placed_cards(page, 3)
            compare(c[1].y, c[0].y + c[0].height + 2)
            compare(c[2].y, c[1].y + c[1].height + 2)
            compare(c[0].width, findChild(page, "majauto_subscriptions_card").width - 32)
        }

        // The message block 16 px in, the button 12 px under it, centred in
        // its 40 px row, 14 px of room above and below; a row narrower than
        // the button holds it at the row's width, from the row's start.
        function test_empty_state_geometry_data() {
            return [
                { tag: "room to spare" },
                { tag: "row narrower than the button", width: 120 },
            ]
        }
        function test_empty_state_geometry(scene) {
            UiState.majauto_loading = false
            var page = sized(1280, [])
            var empty = findChild(page, "majauto_empty").item
            if (scene.width) empty.width = scene.width
            var message = findChild(empty, "majauto_empty_message")
            var row = findChild(empty, "majauto_add_site_row")
            var add = findChild(empty, "majauto_add_site")
            if (scene.width) {
                verify(add.implicitWidth > row.width, "the button asks for more than its row")
                compare(add.width, row.width)
                compare(add.mapToItem(empty, 0, 0).x, 16)
            } else {
                compare(add.width, add.implicitWidth)
            }
            compare(message.x, 16)
            compare(message.y, 14)
            compare(message.width, empty.width - 32)
            compare(row.y, message.y + message.height + 12)
            compare(row.width, empty.width - 32)
            compare(empty.height, 14 + message.height + 12 + 40 + 14)
            compare(add.height, 40)
            fuzzyCompare(add.x, (row.width - add.width) / 2, 0.5)
        }

        // An empty-state title longer than the card's other parts widens
        // the page, which scrolls sideways, and stays inside its card.
        function test_empty_state_title_widens_the_page() {
            UiState.majauto_loading = false
            var page = sized(700, [])
            var card = findChild(page, "majauto_subscriptions_card")
            var message = findChild(page, "majauto_empty_message")
            var title = findChild(message, "empty_title")
            message.title = "Aucun site n'est encore inscrit aux mises à jour automatiques de votre compte professionnel"
            verify(title.implicitWidth + 64 + 64 > 700 - 2 * Theme.page_margin, "longer than its section")
            tryVerify(() => title.mapToItem(card, title.implicitWidth, 0).x <= card.width - 16 - 32 + 0.5, 5000,
                      "the title inside its card")
            verify(page.contentWidth > 700, "the page scrolls sideways")
        }

        function test_head_buttons_open_their_pages() {
            var page = sized(1280, [])
            mouseClick(findChild(findChild(page, "majauto_wide_manual"), "majauto_manual"))
            var add = findChild(page, "majauto_add_site")
            mouseClick(add)
            compare(open_spy.count, 2)
            compare(open_spy.signalArguments[0][0], "update")
            compare(open_spy.signalArguments[1][0], "add")
        }

        function test_summary_texts_data() {
            return [{ tag: "none", active: 0, inactive: 0, value: "0/0", a: "0 actifs", i: "0 inactifs" },
                    { tag: "one active", active: 1, inactive: 0, value: "1/1", a: "1 actif", i: "0 inactifs" },
                    { tag: "two of five", active: 2, inactive: 3, value: "2/5", a: "2 actifs", i: "3 inactifs" }]
        }
        function test_summary_texts(row) {
            UiState.majauto_active_count = row.active
            UiState.majauto_inactive_count = row.inactive
            var panel = findChild(sized(1280), "majauto_summary").item
            compare(findChild(panel, "gauge_value").text, row.value)
            compare(findChild(panel, "gauge_label").text, "actifs")
            compare(findChild(findChild(panel, "summary_active"), "legend_text").text, row.a)
            compare(findChild(findChild(panel, "summary_inactive"), "legend_text").text, row.i)
        }

        function test_gauge_parts_data() {
            return [{ tag: "0", ratio: 0, full: false, segment: false },
                    { tag: "0.0005", ratio: 0.0005, full: false, segment: false },
                    { tag: "0.002", ratio: 0.002, full: false, segment: true },
                    { tag: "one site of a thousand", ratio: Math.fround(1 / 1000), full: false, segment: true },
                    { tag: "0.5", ratio: 0.5, full: false, segment: true },
                    { tag: "0.999", ratio: 0.999, full: true, segment: false },
                    { tag: "1", ratio: 1, full: true, segment: false },
                    { tag: "above 1", ratio: 1.4, full: true, segment: false },
                    { tag: "negative", ratio: -0.3, full: false, segment: false }]
        }
        function test_gauge_parts(row) {
            var gauge = createTemporaryObject(gauge_component, root, { ratio: row.ratio })
            compare(findChild(gauge, "gauge_full_ring").active, row.full)
            compare(findChild(gauge, "gauge_segment").active, row.segment)
        }

        function test_gauge_segment_path_data() {
            return [{ tag: "a quarter", ratio: 0.25, path: "M 50 6 A 44 44 0 0 1 94 50 L 80 50 A 30 30 0 0 0 50 20 Z" },
                    { tag: "a half takes the short arc", ratio: 0.5,
                      path: "M 50 6 A 44 44 0 0 1 50 94 L 50 80 A 30 30 0 0 0 50 20 Z" },
                    { tag: "three quarters", ratio: 0.75, path: "M 50 6 A 44 44 0 1 1 6 50 L 20 50 A 30 30 0 1 0 50 20 Z" }]
        }
        function test_gauge_segment_path(row) {
            var gauge = createTemporaryObject(gauge_component, root)
            // Whole numbers may come out a few millionths off: compare the
            // numbers rounded to five decimals.
            var got = gauge.segment_path(row.ratio).split(" ")
            var want = row.path.split(" ")
            compare(got.length, want.length)
            for (var i = 0; i < got.length; ++i) {
                if (isNaN(Number(want[i]))) compare(got[i], want[i])
                else fuzzyCompare(Number(got[i]), Number(want[i]), 1e-5)
                verify(got[i].indexOf("e") < 0 && got[i].indexOf(",") < 0, got[i])
            }
        }

        function test_step_cards_in_order_top_aligned() {
            var page = sized(1100)
            var steps = []
            function walk(it) {
                for (var i = 0; i < it.children.length; ++i) {
                    if (it.children[i].objectName === "majauto_step") steps.push(it.children[i])
                    walk(it.children[i])
                }
            }
            walk(page)
            compare(steps.length, 3)
            compare(steps.map(s => s.title), ["1. Configurez", "2. Activez", "3. On s'occupe du reste"])
            tryVerify(() => steps[1].x > steps[0].x)
            verify(steps[2].x > steps[1].x)
            for (var i = 0; i < 3; ++i) {
                compare(steps[i].y, 0)
                tryCompare(steps[i], "height", steps[i].implicitHeight)
            }
        }

        // The step cards start from their preferred widths and share what
        // the row has beyond them (or lacks) in equal parts.
        function test_step_cards_share_the_row_data() {
            return [{ tag: "narrower than the preferred widths", width: 1100 },
                    { tag: "wider than the preferred widths", width: 2600 }]
        }
        function test_step_cards_share_the_row(row) {
            var page = sized(row.width)
            var strip = findChild(page, "majauto_steps_row")
            var steps = []
            function walk(it) {
                for (var i = 0; i < it.children.length; ++i) {
                    if (it.children[i].objectName === "majauto_step") steps.push(it.children[i])
                    walk(it.children[i])
                }
            }
            walk(page)
            tryVerify(() => steps[2].x > steps[1].x && steps[1].x > steps[0].x)
            var sum = 0
            for (var i = 0; i < 3; ++i) {
                sum += steps[i].width
                verify(steps[i].width >= steps[i].minimum_width)
                fuzzyCompare(steps[i].width - steps[i].implicitWidth, steps[0].width - steps[0].implicitWidth, 0.01)
            }
            fuzzyCompare(sum + 2 * 12, strip.width, 0.01)
        }

        // In a narrow card the texts wrap and the card grows: the dates keep
        // to the text column, the next date on a second line, and the
        // miniature stays at the top.
        function test_narrow_card_keeps_its_texts_in_their_column_data() {
            return [ { tag: "fr", lang: "fr", width: 560, whole: false }, { tag: "de at 1024", lang: "de", width: 776, whole: true } ]
        }
        function test_narrow_card_keeps_its_texts_in_their_column(row) {
            UiState.ui_lang = row.lang
            var page = sized(row.width, root.sample_sites)
            var card = placed_cards(page, 3)[0]
            var texts = findChild(card, "card_texts")
            var dates = findChild(card, "card_dates")
            var thumb = findChild(card, "card_thumbnail")
            tryVerify(() => card.height > 84)
            compare(dates.width, texts.width)
            verify(texts.x + texts.width <= findChild(card, "card_badge").x)
            compare(thumb.mapToItem(card, 0, 0).y, 10)
            UiState.ui_lang = "fr"
            if (!row.whole) return
            var last = findChild(dates, "last_date")
            var next = findChild(dates, "next_date")
            verify(dates.implicitWidth > dates.width, "the line is wider than its column")
            verify(next.mapToItem(dates, 0, 0).y > last.mapToItem(dates, 0, 0).y, "the next date on its own line")
            for (var item of [last, next])
                verify(item.mapToItem(dates, 0, 0).x + item.width <= dates.width + 0.5, item.text + " inside the column")
            verify(dates.y + dates.height <= texts.height + 0.5)
            UiState.ui_lang = "fr"
        }

        // Without a screenshot the miniature shows the logo, which a screen
        // reader meets as a picture.
        function test_thumbnail_without_a_screenshot_shows_the_logo_as_a_picture() {
            var page = sized(1280, root.sample_sites)
            var thumb = findChild(placed_cards(page, 3)[1], "card_thumbnail")
            var logo = findChild(thumb, "thumbnail_logo")
            tryVerify(() => logo.item !== null)
            compare(logo.item.Accessible.role, Accessible.Graphic)
            verify(!logo.item.Accessible.ignored)
            fuzzyCompare(logo.x, 37.6, 0.001)
            fuzzyCompare(logo.y, 11.6, 0.001)
        }

        // While the page scrolls sideways each section keeps the view's
        // content width; only one that cannot shrink to it is wider.
        function test_sections_keep_the_view_width_while_the_page_scrolls_sideways_data() {
            return [
                { tag: "page widened past the view", width: 1043, widened: 1600 },
                { tag: "window narrower than a section", width: 500 },
            ]
        }
        function test_sections_keep_the_view_width_while_the_page_scrolls_sideways(row) {
            var page = sized(row.width, root.sample_sites)
            if (row.widened) page.content_min_width = row.widened
            tryVerify(() => page.contentWidth > row.width, 5000, "the page scrolls sideways")
            var view = row.width - 64
            var sections = [
                { name: "majauto_hero_row", least: page.hero_minimum },
                { name: "majauto_subscriptions_card", least: page.subscriptions_minimum },
                { name: "majauto_steps_card", least: findChild(page, "majauto_steps_row").minimum_width },
            ]
            var narrower = 0
            for (var i = 0; i < sections.length; ++i) {
                var section = findChild(page, sections[i].name)
                tryCompare(section, "width", Math.max(view, sections[i].least), 5000, sections[i].name)
                compare(section.x, 0, sections[i].name + " starts at the page inset")
                if (section.width < page.contentWidth - 64) ++narrower
            }
            verify(narrower >= 1, "a section that fits the view is not widened to the scrolled content")
        }

        // The site list asks the page for its widest card's least width
        // (the miniature, the badge at its least, the buttons of that site,
        // the row's gaps and paddings; nothing without sites): at that width
        // every card holds its buttons, and 2 px less pushes the widest
        // card's buttons past its padding.
        function test_site_list_asks_for_its_widest_card_data() {
            return [
                { tag: "no site", sites: [] },
                { tag: "inactive sites only", sites: root.sample_sites.filter(s => !s.active) },
                { tag: "active and inactive", sites: root.sample_sites },
            ]
        }
        function test_site_list_asks_for_its_widest_card(row) {
            var page = sized(1200, row.sites)
            var least = page.site_list_minimum
            if (row.sites.length === 0) {
                compare(least, 0)
                return
            }
            verify(page.subscriptions_minimum >= 32 + least)
            var placed = placed_cards(page, row.sites.length)
            function overflowing(width) {
                var out = 0
                for (var i = 0; i < placed.length; ++i) {
                    placed[i].width = width
                    layouts.settle(page)
                    var buttons = findChild(placed[i], "card_buttons")
                    var badge = findChild(placed[i], "card_badge")
                    if (buttons.x + buttons.width > width - 20 + 0.5 || badge.x + badge.width > buttons.x - 12 + 0.5) ++out
                }
                return out
            }
            compare(overflowing(least), 0, "every card fits its least width")
            verify(overflowing(least - 2) > 0, "the widest card needs all of it")
        }

        function test_narrow_window_scrolls_sideways_instead_of_crushing() {
            var page = sized(500, root.sample_sites)
            verify(page.contentWidth > 500)
            var card = placed_cards(page, 3)[0]
            var buttons = findChild(card, "card_buttons")
            compare(findChild(card, "card_configure").width, 116)
            tryCompare(findChild(card, "card_thumbnail"), "width", 104)
            tryVerify(() => buttons.x + buttons.width <= card.width - 20 + 0.5)
        }
    
        // A section's heading is never shortened: one longer than the
        // section's other parts widens the page, which scrolls sideways, and
        // the heading stays inside its card (on a wide page clear of the tabs,
        // with "MAJ manuelle" after them still inside the card).
        function test_heading_widens_the_page_data() {
            return [
                { tag: "subscriptions", width: 700, heading: "majauto_subscriptions_heading", card: "majauto_subscriptions_card" },
                { tag: "subscriptions beside the tabs", width: 1300, tabs: 312, heading: "majauto_subscriptions_heading",
                  card: "majauto_subscriptions_card" },
                { tag: "steps", width: 700, heading: "majauto_steps_heading", card: "majauto_steps_card" },
            ]
        }
        function test_heading_widens_the_page(row) {
            var page = sized(row.width)
            var heading = findChild(page, row.heading)
            var card = findChild(page, row.card)
            heading.subtitle = "Les mises à jour automatiques relancent le référencement de chacun de vos sites "
                               + "tous les trois jours, sans engagement et sans rien à configurer de votre côté"
            verify(heading.implicitWidth + 32 + (row.tabs || 0) > row.width - 2 * Theme.page_margin, "longer than its section")
            tryVerify(() => heading.mapToItem(card, heading.implicitWidth, 0).x <= card.width - 16 + 0.5, 3000,
                      "the heading inside its card")
            if (row.tabs) {
                // The whole heading, then the tabs and the button, all in the card.
                var tabs = findChild(page, "majauto_wide_tabs")
                var button = findChild(page, "majauto_wide_manual")
                tryVerify(() => heading.mapToItem(card, heading.implicitWidth, 0).x <= tabs.mapToItem(card, 0, 0).x - 12 + 0.5
                                && button.mapToItem(card, button.width, 0).x <= card.width - 16 + 0.5, 3000,
                          "the heading clear of the tabs, the button inside the card")
            }
            verify(page.contentWidth > row.width, "the page scrolls sideways")
        }
}
}
