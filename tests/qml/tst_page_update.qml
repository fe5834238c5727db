import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The update page: the site chooser in each of its states and its order,
// its cards and callbacks; the chosen site's blocks, the form in its two
// modes, its launch button's rules, the problems box, the running-job notice
// and the side-by-side or stacked arrangement of the form.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: page_component; UpdatePage { anchors.fill: parent } }
    Component { id: sized_component; UpdatePage { height: 800 } }
    Component { id: dates_component; UpdateDatesBlock { } }
    // The screenshot placeholder's artwork at its own 195 px size, on black.
    Component {
        id: placeholder_art_component
        Rectangle {
            width: 195
            height: 195
            color: "black"
            Image {
                objectName: "placeholder_art"
                anchors.fill: parent
                sourceSize: Qt.size(195, 195)
                source: Icons.screenshot_placeholder
            }
        }
    }
    LayoutSettle { id: layouts }
    TextMetrics { id: title_word }
    TextMetrics { id: subtitle_word }

    SignalSpy { id: open_spy; target: UiState; signalName: "open_page" }
    SignalSpy { id: choose_spy; target: UiState; signalName: "open_site_update" }
    SignalSpy { id: filter_spy; target: UiState; signalName: "set_update_list_filter" }
    SignalSpy { id: search_spy; target: UiState; signalName: "set_update_list_search" }
    SignalSpy { id: submit_spy; target: UiState; signalName: "submit_update_form" }
    SignalSpy { id: field_spy; target: UiState; signalName: "set_majauto_config_field" }
    SignalSpy { id: address_spy; target: UiState; signalName: "open_url" }

    readonly property var engines: [
        { key: "google", label: "Google", available: true, geo: false, selected: true },
        { key: "bing", label: "Bing", available: true, geo: false, selected: false },
        { key: "chatgpt", label: "ChatGPT", available: true, geo: true, selected: false },
    ]

    TestCase {
        name: "PageUpdate"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.compact = false
            UiState.update_site_id = 0
            UiState.update_site = {}
            UiState.current_subpage = "manual"
            UiState.update_form_loading = false
            UiState.form_errors = []
            UiState.update_engines = []
            UiState.selected_engine_count = 0
            UiState.form_submitting = false
            UiState.update_title = ""
            UiState.update_description = ""
            UiState.update_keywords = ""
            UiState.update_filter = "all"
            UiState.update_search = ""
            UiState.job_running = false
            UiState.sites_loading = false
            UiState.sites_total = 0
            UiState.visible_sites = []
            UiState.page_scroll_y = 0
        }
        function init() {
            reset()
            var spies = [open_spy, choose_spy, filter_spy, search_spy, submit_spy, field_spy, address_spy]
            for (var i = 0; i < spies.length; ++i) spies[i].clear()
        }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }
        function make() {
            var page = createTemporaryObject(page_component, root)
            verify(page !== null)
            return page
        }
        function settled(page) { waitForRendering(page); layouts.settle(page); return page }
        function site(id, domain, extra) {
            var s = { id: id, domain: domain, url: "https://www." + domain + "/", title: "Site " + id,
                      status: "manuel", status_label: "Mise à jour manuelle", updated_label: "02/11/2026",
                      next_update_label: "09/11/2026", created_label: "01/03/2025", nbr_maj: 4, screenshot_url: "" }
            for (var k in extra || {}) s[k] = extra[k]
            return s
        }
        function children_named(item, name) {
            var found = []
            function walk(node) {
                for (var i = 0; i < node.children.length; ++i) {
                    var c = node.children[i]
                    if (c.objectName === name) found.push(c)
                    walk(c)
                }
            }
            walk(item)
            return found
        }
        function shown(page, name) {
            var item = findChild(page, name)
            return item !== null && item.visible
        }
        function on_site(id, mode) {
            UiState.current_subpage = mode
            UiState.update_site = site(id, "boulangerie-martin.fr")
            UiState.update_engines = root.engines
            UiState.selected_engine_count = 1
            UiState.update_site_id = id
        }

        // --- The chooser

        function test_chooser_states_data() {
            return [
                { tag: "loading, rows of an earlier load kept", loading: true, total: 2, rows: 2,
                  placeholder: true, empty: false, cards: 0 },
                { tag: "no site at all", loading: false, total: 0, rows: 0, placeholder: false, empty: true, cards: 0,
                  title: "Aucun site à mettre à jour", button: true },
                { tag: "sites, none matching", loading: false, total: 3, rows: 0, placeholder: false, empty: true, cards: 0,
                  title: "Aucun résultat", button: false },
                { tag: "listed sites", loading: false, total: 3, rows: 3, placeholder: false, empty: false, cards: 3 },
            ]
        }
        function test_chooser_states(row) {
            UiState.sites_loading = row.loading
            UiState.sites_total = row.total
            var rows = []
            for (var i = 0; i < row.rows; ++i) rows.push(site(i + 1, "site" + (i + 1) + ".fr"))
            UiState.visible_sites = rows
            var page = settled(make())
            compare(shown(page, "update_list_placeholder"), row.placeholder)
            compare(shown(page, "update_list_empty"), row.empty)
            compare(children_named(page, "update_site_card").length, row.cards)
            if (row.placeholder) {
                compare(findChild(page, "update_list_placeholder").height, 260)
                compare(children_named(page, "placeholder_bar").length, 4)
            }
            if (row.empty) {
                compare(findChild(page, "empty_title").text, row.title)
                compare(shown(page, "update_list_add_button"), row.button)
                // The empty rows block stays under the empty state, 0 px
                // high after its 10 px gap.
                compare(findChild(page, "update_list_rows").height, 0)
                compare(findChild(page, "update_site_list").item.height,
                        findChild(page, "update_list_header").height + 1 + findChild(page, "update_list_empty").height
                        + 3 * 10 + 28)
            }
            verify(!shown(page, "change_site_row"))
        }

        function test_chooser_empty_state_is_lower_without_its_button() {
            var page = settled(make())
            var with_button = findChild(page, "update_list_empty").height
            UiState.sites_total = 2
            layouts.settle(page)
            tryCompare(findChild(page, "update_list_empty"), "height", with_button - 50)
        }

        // The card's layout reads each body block's least and largest
        // heights: the placeholder and the rows hold exactly their height.
        function test_the_list_body_reports_its_height_to_the_card_data() {
            return [
                { tag: "placeholder", loading: true, rows: 2, block: "update_list_placeholder", fixed: true, height: 260 },
                { tag: "three cards", loading: false, rows: 3, block: "update_list_rows", fixed: true, height: 3 * 84 + 2 * 2 },
                { tag: "no card", loading: false, rows: 0, block: "update_list_rows", fixed: true, height: 0 },
                { tag: "empty state", loading: false, rows: 0, block: "update_list_empty", fixed: false },
                { tag: "divider", loading: false, rows: 1, block: "update_list_divider", fixed: true, height: 1 },
            ]
        }
        function test_the_list_body_reports_its_height_to_the_card(row) {
            UiState.sites_loading = row.loading
            UiState.sites_total = Math.max(row.rows, 1)
            var rows = []
            for (var i = 0; i < row.rows; ++i) rows.push(site(i + 1, "site" + (i + 1) + ".fr"))
            UiState.visible_sites = rows
            var page = settled(make())
            var block = findChild(page, row.block)
            if (row.height !== undefined) compare(block.height, row.height)
            verify(block.height > 0 || row.height === 0)
            compare(block.Layout.minimumHeight, block.height)
            compare(block.Layout.maximumHeight, row.fixed ? block.height : Infinity)
        }

        // The add-a-site button keeps its whole row (icon, gap, label,
        // padding) however narrow its cell, and the empty state counts that
        // row in the least and natural widths it reports.
        function test_the_add_button_keeps_its_row_and_is_counted() {
            UiState.ui_lang = "de"
            var page = settled(make())
            var button = findChild(page, "update_list_add_button")
            var cell = findChild(page, "empty_extra")
            var label = findChild(button, "button_label").item
            compare(label.width, label.implicitWidth)
            compare(button.implicitWidth, 17 + 8 + label.implicitWidth + 32)
            compare(cell.implicitWidth, button.implicitWidth)
            compare(cell.Layout.minimumWidth, button.implicitWidth)
            var empty = findChild(page, "update_list_empty")
            verify(empty.Layout.minimumWidth >= button.implicitWidth + 64)
            verify(empty.item.implicitWidth >= button.implicitWidth + 64)
            findChild(page, "update_list_add_site").width = 60
            compare(button.width, button.implicitWidth)
            compare(button.x, 0)
        }

        function test_cards_follow_the_list_order_two_px_apart() {
            UiState.sites_total = 3
            UiState.visible_sites = [site(3, "ancien.fr"), site(1, "moyen.fr"), site(2, "recent.fr")]
            var page = settled(make())
            var cards = children_named(page, "update_site_card")
            compare(cards.length, 3)
            var domains = cards.map(function(c) { return findChild(c, "update_card_domain").text })
            compare(domains, ["ancien.fr", "moyen.fr", "recent.fr"])
            for (var i = 0; i < 3; ++i) compare(cards[i].height, 84)
            compare(cards[1].y - cards[0].y, 86)
            compare(cards[2].y - cards[1].y, 86)
        }

        function test_card_texts_and_dates_data() {
            return [
                { tag: "domain", extra: {}, first: "boulangerie.fr", automatic: false },
                { tag: "no domain: the address twice", extra: { domain: "" }, first: "https://www.boulangerie.fr/", automatic: false },
                { tag: "automatic update", extra: { status: "auto" }, first: "boulangerie.fr", automatic: true },
                { tag: "no next date", extra: { next_update_label: "" }, first: "boulangerie.fr", automatic: false, next: "—" },
            ]
        }
        function test_card_texts_and_dates(row) {
            UiState.sites_total = 1
            UiState.visible_sites = [site(5, "boulangerie.fr", row.extra)]
            var page = settled(make())
            var card = findChild(page, "update_site_card")
            compare(findChild(card, "update_card_domain").text, row.first)
            compare(findChild(card, "update_card_url").text, "https://www.boulangerie.fr/")
            var dates = findChild(card, "update_card_dates")
            compare(dates.automatic, row.automatic)
            compare(findChild(dates, "next_date").text, row.next || "09/11/2026")
        }

        // A site without a screenshot yet shows the rocket on its cloud,
        // centred in the picture area, as the other site cards do.
        function test_a_card_without_screenshot_shows_the_site_placeholder() {
            UiState.sites_total = 1
            UiState.visible_sites = [site(5, "boulangerie.fr")]
            var page = settled(make())
            var card = findChild(page, "update_site_card")
            var logo = findChild(card, "thumbnail_logo")
            verify(logo.visible)
            compare(String(logo.item.source), Icons.screenshot_placeholder)
            var area = findChild(card, "thumbnail_picture_area")
            compare(area.width, 104)
            compare(area.height, 52)
            fuzzyCompare(logo.x, 37.6, 0.01)
            fuzzyCompare(logo.y, 11.6, 0.01)
            compare(logo.width, 28.8)
        }

        // The thumbnail holds the screenshot or the logo as the row says,
        // never both, and asks for no picture the store does not hold; a
        // row update swaps them in the same card.
        function test_a_card_shows_the_screenshot_or_the_logo_as_the_row_says() {
            var address = "demo://capture/boulangerie"
            UiState.sites_total = 1
            UiState.visible_sites = [site(5, "boulangerie.fr", { screenshot_url: address })]
            var page = settled(make())
            var card = findChild(page, "update_site_card")
            var logo = findChild(card, "thumbnail_logo")
            var shot = findChild(card, "thumbnail_screenshot")
            var cases = [
                { has: false, logo: true, asked: false },
                { has: true, logo: false, asked: true },
                { has: false, logo: true, asked: false },
            ]
            for (var i = 0; i < cases.length; ++i) {
                card.row = site(5, "boulangerie.fr", { screenshot_url: address, has_screenshot: cases[i].has })
                compare(logo.active, cases[i].logo, "logo, has_screenshot " + cases[i].has)
                compare(shot.item !== null && shot.item.address !== "", cases[i].asked,
                        "picture asked, has_screenshot " + cases[i].has)
            }
        }

        // The 15 px icons of the 32 px buttons are centred on the half
        // pixel, their labels in the button's middle.
        function test_small_button_icons_sit_half_way_down_data() {
            return [
                { tag: "update button", chosen: false, button: "update_card_button" },
                { tag: "way back", chosen: true, button: "change_site_button" },
            ]
        }
        function test_small_button_icons_sit_half_way_down(row) {
            UiState.sites_total = 1
            UiState.visible_sites = [site(5, "boulangerie.fr")]
            if (row.chosen) on_site(5, "")
            var page = settled(make())
            var button = findChild(page, row.button)
            compare(button.height, 32)
            var icon = findChild(button, "button_icon")
            compare(icon.width, 15)
            compare(icon.mapToItem(button, 0, 0).y, 8.5)
            var label = findChild(button, "button_label")
            fuzzyCompare(label.mapToItem(button, 0, 0).y + label.height / 2, 16, 0.01)
        }

        function test_chooser_clicks_ask_the_handlers() {
            UiState.sites_total = 1
            UiState.visible_sites = [site(42, "boulangerie.fr")]
            var page = settled(make())
            var card = findChild(page, "update_site_card")
            mouseClick(card, 200, card.height / 2)
            mouseClick(findChild(card, "update_card_button"))
            compare(choose_spy.count, 2, "one callback per click, on the card or its button")
            compare(choose_spy.signalArguments[0][0], 42)
            compare(choose_spy.signalArguments[1][0], 42)

            mouseClick(findChild(page, "segment_tab_1"))
            compare(filter_spy.count, 1)
            compare(filter_spy.signalArguments[0][0], "active")

            findChild(page, "update_list_search").edited("boul")
            compare(search_spy.signalArguments[0][0], "boul")

            UiState.visible_sites = []
            UiState.sites_total = 0
            mouseClick(findChild(page, "update_list_add_button"))
            compare(open_spy.count, 1)
            compare(open_spy.signalArguments[0][0], "add")
        }

        function test_header_widths_follow_the_content_width_data() {
            return [
                { tag: "819 px", width: 819 + 64, search: 220, badge: true },
                { tag: "820 px", width: 820 + 64, search: 280, badge: true },
                { tag: "760 px: no badge", width: 760 + 64, search: 220, badge: false },
                { tag: "761 px", width: 761 + 64, search: 220, badge: true },
                // The view's width decides, not the scrolled content's.
                { tag: "760 px scrolled sideways", width: 760 + 64, search: 220, badge: false, scrolled: 1400 },
            ]
        }
        function test_header_widths_follow_the_content_width(row) {
            UiState.sites_total = 1
            UiState.visible_sites = [site(5, "boulangerie.fr")]
            var page = createTemporaryObject(sized_component, root, { width: row.width })
            if (row.scrolled) page.content_min_width = row.scrolled
            settled(page)
            if (row.scrolled) compare(page.contentWidth, row.scrolled)
            compare(findChild(page, "update_list_search").width, row.search)
            compare(findChild(page, "update_list_tabs").width, 260)
            compare(shown(findChild(page, "update_site_card"), "update_card_badge"), row.badge)
        }

        // Texts that wrap make the header row taller: the tabs and the
        // search field stay centred in it.
        function test_a_taller_header_keeps_the_tabs_and_field_centred_data() {
            return [
                { tag: "one line", lang: "fr", width: 1400, taller: false },
                { tag: "wrapped German texts", lang: "de", width: 900, taller: true },
                { tag: "German beside the menu of a 1024 px window", lang: "de", width: 1024 - 248, taller: true },
            ]
        }
        function test_a_taller_header_keeps_the_tabs_and_field_centred(row) {
            UiState.ui_lang = row.lang
            UiState.sites_total = 1
            UiState.visible_sites = [site(5, "boulangerie.fr")]
            var page = createTemporaryObject(sized_component, root, { width: row.width })
            settled(page)
            var header = findChild(page, "update_list_header")
            compare(header.height > 38, row.taller)
            var field = findChild(page, "update_list_search")
            var tabs = findChild(page, "update_list_tabs")
            compare(field.height, 38)
            fuzzyCompare(field.mapToItem(header, 0, 0).y, (header.height - 38) / 2, 0.5)
            fuzzyCompare(tabs.mapToItem(header, 0, 0).y, (header.height - 38) / 2, 0.5)
        }

        // At its narrowest the header leaves its texts the width of their
        // longest word, which stays whole inside the cell.
        function test_the_header_texts_narrow_to_their_longest_word_data() {
            return [{ tag: "fr", lang: "fr" }, { tag: "de", lang: "de" }, { tag: "ja", lang: "ja" }]
        }
        function test_the_header_texts_narrow_to_their_longest_word(row) {
            UiState.ui_lang = row.lang
            UiState.sites_total = 2
            var page = createTemporaryObject(sized_component, root, { width: 300 })
            settled(page)
            var title = findChild(page, "update_list_title")
            var texts = title.parent
            var subtitle = findChild(page, "update_list_subtitle")
            title_word.font = title.font
            title_word.text = Graphemes.longest_unbreakable(title.text)
            subtitle_word.font = subtitle.font
            subtitle_word.text = Graphemes.longest_unbreakable(subtitle.text)
            compare(texts.width, Math.ceil(Math.max(title_word.advanceWidth, subtitle_word.advanceWidth)))
            verify(title.contentWidth <= texts.width + 0.5, "the title's longest word stays in its cell")
            verify(subtitle.contentWidth <= texts.width + 0.5, "the subtitle's longest word stays in its cell")
            compare(page.contentWidth, findChild(page, "update_site_list").item.min_width + 64)
        }

        // The card is as narrow as its widest block allows, the empty state
        // included.
        function test_the_card_keeps_room_for_the_empty_state() {
            var page = createTemporaryObject(sized_component, root, { width: 600 })
            settled(page)
            findChild(page, "update_list_empty").Layout.minimumWidth = 2000
            compare(findChild(page, "update_site_list").item.min_width, 2000 + 32)
            compare(page.contentWidth, 2000 + 32 + 64)
        }

        function test_a_narrow_page_scrolls_sideways_instead_of_cutting_a_card() {
            UiState.sites_total = 1
            UiState.visible_sites = [site(5, "boulangerie.fr")]
            var page = createTemporaryObject(sized_component, root, { width: 640 })
            settled(page)
            var card = findChild(page, "update_site_card")
            var button = findChild(card, "update_card_button")
            verify(button.mapToItem(card, 0, 0).x + button.width <= card.width - 10, "the button stays in the card")
            verify(page.contentWidth > 640, "the page scrolls sideways")
            compare(page.contentWidth, findChild(page, "update_site_list").item.min_width + 64)
        }

        // The list is exactly as narrow as its widest card may be, with or
        // without the badges: dates of many lengths, every card in view.
        function test_the_list_least_width_is_its_widest_card_minimum_data() {
            return [{ tag: "narrow, no badge", width: 700 }, { tag: "wide, with badges", width: 1400 }]
        }
        function test_the_list_least_width_is_its_widest_card_minimum(row) {
            const dates = ["02/11/2026", "1/1/2027", "28/12/2026 à 09:00", "", "11/11/2111", "30/09/2026 à 17:45:10"]
            const rows = []
            for (let i = 0; i < dates.length; ++i)
                rows.push(site(i + 1, "site" + i + ".fr", { updated_label: dates[i], next_update_label: dates[(i + 2) % dates.length],
                                                             status_label: i % 2 ? "Mise à jour manuelle" : "MAJ auto" }))
            UiState.sites_total = rows.length
            UiState.visible_sites = rows
            const page = settled(createTemporaryObject(sized_component, root, { width: row.width }))
            const cards = children_named(page, "update_site_card")
            compare(cards.length, rows.length)
            let widest = 0
            for (const card of cards) widest = Math.max(widest, card.min_width)
            // The list's card adds its 16 px margins.
            compare(findChild(page, "update_site_list").item.min_width, widest + 32)
        }

        // With a site chosen, a page narrower than the way back scrolls
        // sideways rather than cut the button's label.
        function test_a_narrow_page_keeps_the_way_back_whole() {
            UiState.ui_lang = "de"
            on_site(7, "config")
            var page = createTemporaryObject(sized_component, root, { width: 200 })
            settled(page)
            var button = findChild(page, "change_site_button")
            compare(button.width, button.implicitWidth)
            var details = findChild(page, "update_details_form").item
            var panel = findChild(page, "update_form_panel").item
            compare(page.contentWidth, Math.max(button.implicitWidth + 10, details.min_width, panel.min_width) + 64)
        }

        // The form's heading keeps its note on one line, whole: beside the
        // engines' column or above it, the page scrolls sideways instead.
        function test_the_form_heading_keeps_its_note_whole_data() {
            return [
                { tag: "two columns", width: 1000, two: true },
                { tag: "one column", width: 700, two: false },
            ]
        }
        function test_the_form_heading_keeps_its_note_whole(row) {
            UiState.ui_lang = "de"
            on_site(7, "manual")
            var page = createTemporaryObject(sized_component, root, { width: row.width })
            settled(page)
            var panel = findChild(page, "update_form_panel").item
            compare(panel.two_columns, row.two)
            var form = findChild(page, "update_form_content").item
            var heading = findChild(form, "heading_subtitle").parent
            compare(form.min_width, heading.implicitWidth)
            verify(heading.implicitWidth > 560, "the German note is the heading's wider line")
            compare(panel.min_width, form.min_width + 32 + (row.two ? 378 : 0))
            verify(page.contentWidth >= panel.min_width + 64)
        }

        // The form asks for the keyword count's whole line: with limits long
        // enough to make it the form's widest part (in Japanese, whose
        // automatic-update heading is short), the form's card keeps that
        // line's width inside its paddings and a narrow page scrolls
        // sideways to it rather than squeezing it.
        function test_the_form_asks_for_the_keyword_line() {
            var limits = [UiState.keywords_min, UiState.keywords_max]
            UiState.keywords_min = 1000000000
            UiState.keywords_max = 1000000000
            try {
                UiState.ui_lang = "ja"
                on_site(7, "config")
                var page = createTemporaryObject(sized_component, root, { width: 300 })
                settled(page)
                var form = findChild(page, "update_form_content").item
                var checker = findChild(page, "update_keyword_checker")
                compare(form.min_width, checker.implicitWidth)
                var card = findChild(page, "update_content_card")
                verify(card.width - 32 >= checker.implicitWidth - 0.5, card.width + " for " + checker.implicitWidth)
                verify(page.contentWidth >= findChild(page, "update_form_panel").item.min_width + 64)
                verify(page.contentWidth > page.width, "the page scrolls sideways")
            } finally {
                UiState.keywords_min = limits[0]
                UiState.keywords_max = limits[1]
            }
        }

        // At the smallest window the dates of a card stay on one line and
        // the page scrolls sideways to hold them.
        function test_long_dates_keep_one_line_and_widen_the_page() {
            UiState.sites_total = 1
            UiState.visible_sites = [site(5, "boulangerie.fr", {
                updated_label: "28/12/2026 à 09:00", next_update_label: "27/01/2027" })]
            var page = createTemporaryObject(sized_component, root, { width: 740 })
            settled(page)
            var card = findChild(page, "update_site_card")
            var dates = findChild(card, "update_card_dates")
            verify(20 + 104 + 12 + dates.implicitWidth + 12 + 140 + 32 + 64 > 740, "one line is wider than the page")
            compare(page.contentWidth, findChild(page, "update_site_list").item.min_width + 64)
            verify(page.contentWidth > 740, "the page scrolls sideways")
            compare(findChild(dates, "next_date").mapToItem(dates, 0, 0).y, findChild(dates, "last_date").mapToItem(dates, 0, 0).y)
            var button = findChild(card, "update_card_button")
            tryVerify(function() { return button.mapToItem(card, 0, 0).x + button.width <= card.width - 10 + 0.5 }, 3000,
                      "the button stays in the card: " + (button.mapToItem(card, 0, 0).x + button.width) + " in " + card.width)
            verify(dates.width >= dates.implicitWidth, "the line whole")
        }

        // Just past the badge's threshold the badge gives way, down to 60 px,
        // before anything leaves the card; a wide page shows it whole.
        function test_the_badge_gives_way_before_the_button_leaves_the_card_data() {
            return [
                { tag: "fr, just past the threshold", lang: "fr", width: 830, squeezed: true },
                { tag: "de, just past the threshold", lang: "de", width: 830, squeezed: true },
                { tag: "fr, wide page", lang: "fr", width: 1400, squeezed: false },
            ]
        }
        function test_the_badge_gives_way_before_the_button_leaves_the_card(row) {
            UiState.ui_lang = row.lang
            UiState.sites_total = 1
            UiState.visible_sites = [site(5, "cabinet-lefevre-avocats.fr", {
                status: "auto_expiree", status_label: Tr.t("MAJ auto à renouveler"),
                updated_label: "14/11/2026 à 09:22", next_update_label: "Aujourd'hui" })]
            var page = createTemporaryObject(sized_component, root, { width: row.width })
            settled(page)
            verify(page.content_width > 760, "the badge is shown")
            var card = findChild(page, "update_site_card")
            var slot = findChild(card, "update_card_badge")
            verify(slot.visible)
            var natural = slot.item.implicitWidth
            var button = findChild(card, "update_card_button")
            tryVerify(function() { return button.mapToItem(card, 0, 0).x + button.width <= card.width - 10 + 0.5 }, 3000,
                      "the button stays in the card: " + (button.mapToItem(card, 0, 0).x + button.width) + " in " + card.width)
            compare(slot.item.width, slot.width)
            if (row.squeezed) {
                verify(slot.width < natural, "the badge gives way: " + slot.width + " of " + natural)
                verify(slot.width >= 60, "but not below 60 px: " + slot.width)
            } else {
                compare(slot.width, natural)
            }
        }

        // --- The chosen site

        function test_the_page_shows_the_chooser_or_the_four_blocks_data() {
            return [
                { tag: "no site", id: 0, blocks: false },
                { tag: "a site", id: 7, blocks: true },
                { tag: "a negative id", id: -3, blocks: true },
            ]
        }
        function test_the_page_shows_the_chooser_or_the_four_blocks(row) {
            UiState.update_site = site(7, "boulangerie-martin.fr")
            UiState.update_site_id = row.id
            var page = settled(make())
            compare(shown(page, "update_site_list"), !row.blocks)
            var names = ["change_site_row", "update_details_form", "update_form_panel", "rhythm_advice"]
            var previous = null
            for (var i = 0; i < names.length; ++i) {
                var block = findChild(page, names[i])
                compare(block.visible, row.blocks, names[i])
                if (row.blocks && previous) compare(block.y, previous.y + previous.height + 12, names[i])
                previous = block
            }
            var first = row.blocks ? findChild(page, "change_site_row") : findChild(page, "update_site_list")
            compare(first.mapToItem(page.contentItem, 0, 0).y, 8)
        }

        function test_side_insets_data() {
            return [
                { tag: "normal", compact: false, inset: 32 },
                { tag: "compact", compact: true, inset: 16 },
            ]
        }
        function test_side_insets(row) {
            UiState.compact = row.compact
            UiState.sites_total = 1
            UiState.visible_sites = [site(5, "boulangerie.fr")]
            var page = createTemporaryObject(sized_component, root, { width: 1100 })
            settled(page)
            compare(page.content_width, 1100 - 2 * row.inset)
            var list = findChild(page, "update_site_list")
            compare(list.mapToItem(page.contentItem, 0, 0).x, row.inset)
            compare(list.width, 1100 - 2 * row.inset)
            var bottom = list.mapToItem(page.contentItem, 0, 0).y + list.height
            compare(page.contentHeight, Math.max(page.height, bottom + 112),
                    "112 px under the last block, the launcher's lane included, in both modes")
        }

        function test_another_site_keeps_the_blocks() {
            on_site(7, "manual")
            var page = settled(make())
            var form = findChild(page, "update_details_form").item
            UiState.update_site = site(8, "fleuriste.fr")
            UiState.update_site_id = 8
            compare(findChild(page, "update_details_form").item, form)
            compare(findChild(form, "details_url").text, "https://www.fleuriste.fr/")
        }

        function test_the_two_modes_data() {
            return [
                { tag: "manual", mode: "manual", back: "Choisir un autre site", button: "Lancer la mise à jour",
                  heading: "Contenu du référencement", engines: "Moteurs à relancer" },
                { tag: "automatic-update settings", mode: "config", back: "Retour aux MAJ automatiques",
                  button: "Enregistrer la configuration", heading: "Configuration de la MAJ automatique",
                  engines: "Moteurs de recherche" },
                { tag: "only the exact word", mode: "Config", back: "Choisir un autre site", button: "Lancer la mise à jour",
                  heading: "Contenu du référencement", engines: "Moteurs à relancer" },
            ]
        }
        function test_the_two_modes(row) {
            on_site(7, row.mode)
            var page = settled(make())
            var back = findChild(page, "change_site_button")
            compare(findChild(back, "button_label").item.text, row.back)
            // 12 px, the 15 px chevron, 8 px, the label, 12 px; 32 px high.
            compare(back.height, 32)
            compare(findChild(back, "button_icon").item.mapToItem(back, 0, 0).x, 12)
            fuzzyCompare(back.width, 12 + 15 + 8 + findChild(back, "button_label").item.implicitWidth + 12, 0.5)
            var button = findChild(page, "update_launch_button")
            compare(button.label, row.button)
            compare(button.icon, row.mode === "config" ? Icons.check : Icons.rocket)
            var content = findChild(page, "update_form_content")
            compare(findChild(content, "heading_title").text, row.heading)
            compare(findChild(findChild(page, "update_engines_card"), "heading_title").text, row.engines)

            mouseClick(button)
            compare(submit_spy.count, 1, "the one callback of both modes")
            mouseClick(findChild(page, "change_site_button"))
            compare(choose_spy.count, 1)
            compare(choose_spy.signalArguments[0][0], 0)
        }

        // The placeholder's drawing (the rocket on its cloud) is wider than
        // tall and sits in the middle of its square: columns 11 to 182,
        // rows 48 to 146 of 195.
        function test_placeholder_art_spans_its_square() {
            var art = createTemporaryObject(placeholder_art_component, root)
            tryCompare(findChild(art, "placeholder_art"), "status", Image.Ready)
            waitForRendering(art)
            var picture = grabImage(art)
            var left = 195, right = -1, top = 195, bottom = -1
            for (var y = 0; y < 195; ++y)
                for (var x = 0; x < 195; ++x) {
                    var c = picture.pixel(x, y)
                    if (c.r + c.g + c.b < 0.15) continue
                    left = Math.min(left, x); right = Math.max(right, x)
                    top = Math.min(top, y); bottom = Math.max(bottom, y)
                }
            fuzzyCompare(left, 11, 1)
            fuzzyCompare(right, 182, 1)
            fuzzyCompare(top, 48, 1)
            fuzzyCompare(bottom, 146, 1)
        }

        // Each engine card ends 24 px under its last engine: the list's
        // last line keeps its 10 px gap, then the card's 14 px.
        function test_engine_cards_end_24_px_under_the_last_engine_data() {
            return [ { tag: "search engines", card: "update_engines_card" }, { tag: "AI engines", card: "update_geo_card" } ]
        }
        function test_engine_cards_end_24_px_under_the_last_engine(row) {
            on_site(7, "manual")
            var page = settled(make())
            var card = findChild(page, row.card).item
            var frames = children_named(card, "engine_frame")
            verify(frames.length > 0)
            var bottom = 0
            for (var i = 0; i < frames.length; ++i)
                bottom = Math.max(bottom, frames[i].mapToItem(card, 0, frames[i].height).y)
            fuzzyCompare(card.height - bottom, 24, 0.01)
        }

        // An engine card asks for its heading's lines whole: stacked under
        // the form on a narrow page, a heading wider than the form widens
        // the page instead of giving up its end.
        function test_engine_cards_keep_their_headings_whole_data() {
            return [{ tag: "search engines", name: "update_engines_card" }, { tag: "AI engines", name: "update_geo_card" }]
        }
        function test_engine_cards_keep_their_headings_whole(row) {
            on_site(7, "manual")
            var page = createTemporaryObject(sized_component, root, { width: 300 })
            settled(page)
            var card = findChild(page, row.name).item
            card.subtitle = "Google, Bing, Yahoo, DuckDuckGo, Ecosia, Qwant, Yandex, Baidu, Naver, Seznam et Startpage"
            var heading = findChild(card, "heading_title").parent
            verify(heading.implicitWidth > findChild(page, "update_form_content").item.min_width)
            compare(card.implicitWidth, heading.implicitWidth + 32)
            tryVerify(function() { return card.width >= heading.implicitWidth + 32 }, 1000, "the card holds its heading")
            verify(page.contentWidth >= heading.implicitWidth + 32 + 64, "the page scrolls sideways instead")
        }

        function test_the_form_edits_reach_the_handlers() {
            on_site(7, "manual")
            var page = settled(make())
            findChild(page, "update_title").edited("Boulangerie Martin")
            findChild(page, "update_keywords").edited("pain, levain")
            mouseClick(findChild(findChild(page, "update_geo_card"), "engine_chatgpt"))
            compare(field_spy.count, 3)
            compare([field_spy.signalArguments[0][0], field_spy.signalArguments[0][1]], ["title", "Boulangerie Martin"])
            compare([field_spy.signalArguments[1][0], field_spy.signalArguments[1][1]], ["keywords", "pain, levain"])
            compare([field_spy.signalArguments[2][0], field_spy.signalArguments[2][1]], ["engine", "chatgpt"])
            UiState.update_title = "Autre titre"
            compare(findChild(page, "update_title").text, "Autre titre")
        }

        function test_launch_button_rules_data() {
            return [
                { tag: "ready", loading: false, count: 1, job: false, busy: false, enabled: true, opacity: 1, spinner: false, notice: false, pointer: true },
                { tag: "details loading", loading: true, count: 1, job: false, busy: false, enabled: false, opacity: 0.5, spinner: false, notice: false, pointer: false },
                { tag: "no engine", loading: false, count: 0, job: false, busy: false, enabled: false, opacity: 0.5, spinner: false, notice: false, pointer: false },
                { tag: "another job runs", loading: false, count: 1, job: true, busy: false, enabled: false, opacity: 0.5, spinner: false, notice: true, pointer: false },
                { tag: "a job runs while loading", loading: true, count: 1, job: true, busy: false, enabled: false, opacity: 0.5, spinner: false, notice: true, pointer: false },
                { tag: "sending", loading: false, count: 1, job: false, busy: true, enabled: true, opacity: 1, spinner: true, notice: false, pointer: true },
            ]
        }
        function test_launch_button_rules(row) {
            on_site(7, "manual")
            UiState.update_form_loading = row.loading
            UiState.selected_engine_count = row.count
            UiState.job_running = row.job
            UiState.form_submitting = row.busy
            var page = settled(make())
            var button = findChild(page, "update_launch_button")
            compare(button.enabled, row.enabled)
            compare(button.opacity, row.opacity)
            compare(shown(button, "gradient_spinner"), row.spinner)
            compare(shown(button, "gradient_icon"), !row.spinner)
            compare(shown(page, "update_job_notice"), row.notice)
            // The pointing hand whenever the form may be sent, a request
            // under way included; the default arrow otherwise.
            var touch = findChild(button, "gradient_touch")
            compare(touch.enabled && touch.cursorShape === Qt.PointingHandCursor, row.pointer, "pointing hand")
            compare(shown(page, "update_form_placeholder"), row.loading)
            compare(shown(page, "update_form_content"), !row.loading)
            compare(shown(page, "update_engines_card"), !row.loading)
            compare(shown(page, "update_geo_card"), !row.loading)
            var panel_submits = 0
            findChild(page, "update_form_panel").item.submit.connect(function() { ++panel_submits })
            mouseClick(button)
            compare(panel_submits, row.enabled && !row.busy ? 1 : 0)
            compare(submit_spy.count, panel_submits)
            // The button is the pointer's only: keys never launch.
            submit_spy.clear()
            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            compare(submit_spy.count, 0, "Space and Return")
            if (row.loading) {
                compare(findChild(page, "update_form_placeholder").height, 400)
                compare(findChild(page, "update_content_card").height, 28 + 400, "the bars and the card's padding")
                // The bars' block holds exactly 400 px, so the card asks for
                // no less and no more.
                var stack = findChild(page, "update_content_stack")
                compare([stack.heights.least, stack.heights.largest], [428, 428], "the card's least and largest")
                var notice = findChild(page, "update_job_notice")
                compare(findChild(page, "update_side_column").height, row.notice ? 48 + 12 + notice.height : 48,
                        "the button and the notice, 12 px apart")
            }
        }

        function test_problems_box_data() {
            return [
                { tag: "none", problems: [], loading: false, shown: false },
                { tag: "one problem", problems: ["Ajoutez au moins 10 mots-clés."], loading: false, shown: true },
                { tag: "hidden while loading", problems: ["Ajoutez au moins 10 mots-clés."], loading: true, shown: false },
            ]
        }
        function test_problems_box(row) {
            on_site(7, "manual")
            UiState.form_errors = row.problems
            UiState.update_form_loading = row.loading
            var page = settled(make())
            compare(shown(page, "update_form_problems"), row.shown)
            if (row.shown) {
                var box = findChild(page, "update_form_problems")
                verify(box.y < findChild(page, "update_form_content").y, "above the form")
                compare(children_named(box, "error_line").length, 1)
                verify(!shown(box, "update_existing"), "no way to another site's form here")
                UiState.form_errors = []
                tryCompare(box, "visible", false)
            }
        }

        function test_form_arrangement_data() {
            return [
                { tag: "860 px: stacked", content: 860, side_by_side: false },
                { tag: "861 px: side by side", content: 861, side_by_side: true },
                { tag: "wide window", content: 1216, side_by_side: true },
                // Another block widening the page leaves the form in the view's width.
                { tag: "side by side, page widened", content: 1000, side_by_side: true, widened: 1600 },
                { tag: "stacked, page widened", content: 800, side_by_side: false, widened: 1400 },
            ]
        }
        function test_form_arrangement(row) {
            on_site(7, "manual")
            var page = createTemporaryObject(sized_component, root, { width: row.content + 64 })
            if (row.widened) page.content_min_width = row.widened
            settled(page)
            if (row.widened) compare(page.contentWidth, row.widened)
            var card = findChild(page, "update_content_card")
            var side = findChild(page, "update_side_column")
            // A page narrower than the form's heading scrolls sideways.
            var width = Math.max(row.content, findChild(page, "update_form_panel").item.min_width)
            if (row.side_by_side) {
                compare(card.width, width - 378)
                compare(side.width, 360)
                compare(side.x, width - 366, "12 px right of the card")
                compare(side.y, 0)
                compare(findChild(page, "update_form_panel").item.implicitHeight, Math.max(card.height, side.height))
            } else {
                compare(card.width, width)
                compare(side.width, width)
                compare(side.x, 0)
                compare(side.y, card.height + 15)
                compare(findChild(page, "update_form_panel").item.implicitHeight, card.height + 18 + side.height,
                        "3 px free below the column")
            }
        }

        function test_details_card_data() {
            return [
                { tag: "counted updates", nbr: 4, value: "4" },
                { tag: "none yet", nbr: 0, value: "0" },
                { tag: "many, no separators", nbr: 12345, value: "12345" },
                // A date the service left empty keeps its fact in place: the
                // label, its 5 px gap, then nothing.
                { tag: "no last update", nbr: 4, value: "4", extra: { updated_label: "" }, dates: ["", "01/03/2025"] },
                { tag: "no date added", nbr: 4, value: "4", extra: { created_label: "" }, dates: ["02/11/2026", ""] },
            ]
        }
        function test_details_card(row) {
            on_site(7, "manual")
            var extra = { nbr_maj: row.nbr }
            for (var k in row.extra || {}) extra[k] = row.extra[k]
            UiState.update_site = site(7, "boulangerie-martin.fr", extra)
            var page = settled(make())
            var form = findChild(page, "update_details_form")
            compare(findChild(form, "details_title").text, "Site 7")
            var values = children_named(form, "details_fact_value").map(function(t) { return t.text })
            compare(values, (row.dates || ["02/11/2026", "01/03/2025"]).concat([row.value]))
            // Each fact is its label, 5 px, its value, each text as wide as
            // it measures (up to the whole pixel); the facts stand 18 px apart.
            var facts = children_named(form, "details_fact")
            compare(facts.length, 3)
            for (var i = 0; i < 3; ++i) {
                var label = findChild(facts[i], "details_fact_label"), value = findChild(facts[i], "details_fact_value")
                var texts = [label, value]
                for (var t = 0; t < 2; ++t)
                    verify(texts[t].width >= texts[t].implicitWidth && texts[t].width < texts[t].implicitWidth + 1,
                           "fact " + i + ", text " + t + ": " + texts[t].width + " for " + texts[t].implicitWidth)
                compare(label.x, 0)
                compare(value.x, label.width + 5, "value of fact " + i)
                compare(facts[i].width, value.x + value.width, "width of fact " + i)
                if (i > 0) compare(facts[i].x, facts[i - 1].x + facts[i - 1].width + 18, "place of fact " + i)
            }
            mouseClick(findChild(form, "details_open_site"))
            compare(address_spy.count, 1)
            compare(address_spy.signalArguments[0][0], "https://www.boulangerie-martin.fr/")
        }

        // The title starts at the top of its badge and the address at the
        // top of its row, 2 px above the globe, not centred in their rows.
        function test_details_texts_start_at_the_top_of_their_rows() {
            on_site(7, "manual")
            var page = settled(make())
            var form = findChild(page, "update_details_form")
            function top(name) { return findChild(form, name).mapToItem(form, 0, 0).y }
            var title = findChild(form, "details_title")
            verify(title.implicitHeight < 24, "a one-line title, lower than the badge")
            compare(top("details_title"), top("details_status"))
            compare(top("details_url"), top("details_open_site"))
            compare(findChild(form, "details_url").verticalAlignment, Text.AlignTop)
        }

        // One colon after each label, as the language writes it: a label
        // whose text already ends with its colon gets no second one.
        function test_details_fact_labels_end_with_the_languages_colon_data() {
            return [
                { tag: "fr", lang: "fr", labels: ["Dernière mise à jour :", "Ajouté le :", "Mises à jour effectuées :"] },
                { tag: "en", lang: "en", labels: ["Last update:", "Added on:", "Updates completed:"] },
                { tag: "de", lang: "de", labels: ["Letztes Update:", "Hinzugefügt am:", "Durchgeführte Updates:"] },
                { tag: "ja", lang: "ja", labels: ["最終更新日：", "追加日：", "実施済みの更新："] },
            ]
        }
        function test_details_fact_labels_end_with_the_languages_colon(row) {
            UiState.ui_lang = row.lang
            on_site(7, "manual")
            var page = settled(make())
            var labels = children_named(findChild(page, "update_details_form"), "details_fact_label")
            compare(labels.length, 3)
            for (var i = 0; i < 3; ++i)
                compare(labels[i].text, row.labels[i])
        }

        // Without a screenshot the window shows the site placeholder picture
        // (the rocket on its cloud, not the program's logo), 27 px square in
        // the middle of the 96 x 48 picture area.
        function test_details_thumbnail_shows_the_site_placeholder() {
            on_site(7, "")
            var page = settled(make())
            var thumb = findChild(findChild(page, "update_details_form"), "details_thumbnail")
            var logo = findChild(thumb, "thumbnail_logo")
            verify(logo.visible)
            tryVerify(function() { return logo.item !== null })
            compare(String(logo.item.source), Icons.screenshot_placeholder)
            compare(logo.x, 34.5)
            compare(logo.y, 10.5)
            compare(logo.width, 27)
            compare(logo.height, 27)
            compare(findChild(thumb, "thumbnail_picture_area").y, 12)
        }

        // The window shows the screenshot exactly while the site's record
        // says it holds one, and the placeholder otherwise: a picture the
        // store holds for a record that does not count it stays unshown.
        // The screenshot's picture exists only meanwhile, and is asked of
        // the store again when the flag turns true.
        function test_details_thumbnail_follows_the_sites_flag_data() {
            return [
                { tag: "held", held: true },
                { tag: "not held", held: false },
            ]
        }
        function test_details_thumbnail_follows_the_sites_flag(row) {
            var address = "https://captures.example/boulangerie-martin-details.png"
            rowFiller.hold_picture(address, 60, 120)
            on_site(7, "")
            UiState.update_site = site(7, "boulangerie-martin.fr", { screenshot_url: address, has_screenshot: row.held })
            var page = settled(make())
            var thumb = findChild(findChild(page, "update_details_form"), "details_thumbnail")
            // The pictures drawn from the store below the thumbnail.
            function store_pictures() {
                var found = []
                function walk(it) {
                    for (var i = 0; it && it.children && i < it.children.length; ++i) {
                        var child = it.children[i]
                        if (child.picture_size !== undefined && typeof child.address === "string" && child.address !== "") found.push(child)
                        walk(child)
                    }
                }
                walk(thumb)
                return found
            }
            for (var held of [row.held, !row.held]) {
                UiState.update_site = site(7, "boulangerie-martin.fr", { screenshot_url: address, has_screenshot: held })
                compare(findChild(thumb, "thumbnail_screenshot").visible, held)
                compare(findChild(thumb, "thumbnail_logo").visible, !held)
                compare(store_pictures().length, held ? 1 : 0, "screenshot picture made, held " + held)
                if (held) tryVerify(function() { return thumb.has_screenshot }, 5000, "the held picture loads")
                compare(findChild(thumb, "thumbnail_screenshot_box").implicitWidth, held ? 60 : 0)
            }
        }

        // The open-site button is worked with the pointer only: screen
        // readers meet the title and the address, not a button of its own.
        function test_details_open_button_takes_no_accessible_role() {
            on_site(7, "")
            var page = settled(make())
            var button = findChild(findChild(page, "update_details_form"), "details_open_site")
            compare(button.Accessible.role, Accessible.NoRole)
            compare(button.Accessible.name, "")
            compare(button.activeFocusOnTab, false)
        }

        function test_right_to_left_aligns_texts_and_keeps_the_order() {
            UiState.right_to_left = true
            UiState.sites_total = 1
            UiState.visible_sites = [site(5, "boulangerie.fr")]
            var page = settled(make())
            compare(findChild(page, "update_list_title").horizontalAlignment, Text.AlignRight)
            var card = findChild(page, "update_site_card")
            var thumb = findChild(card, "update_card_thumbnail")
            var button = findChild(card, "update_card_button")
            verify(thumb.x < button.x, "the thumbnail stays first")
            compare(findChild(card, "update_card_domain").horizontalAlignment, Text.AlignRight)
        }

        // The advice's title and body read from the side the language starts
        // on; the icon keeps the row's start.
        function test_rhythm_advice_alignment_data() {
            return [
                { tag: "french", rtl: false, align: Text.AlignLeft },
                { tag: "hebrew", rtl: true, align: Text.AlignRight },
            ]
        }
        function test_rhythm_advice_alignment(row) {
            UiState.right_to_left = row.rtl
            on_site(7, "manual")
            var page = settled(make())
            var advice = findChild(page, "rhythm_advice").item
            var title = findChild(advice, "rhythm_title")
            var body = findChild(advice, "rhythm_body")
            compare(findChild(advice, "rhythm_icon").x, 16)
            compare(title.x, 41)
            compare(title.x + title.width, advice.width - 16, "the title takes the row's rest")
            verify(title.width >= title.implicitWidth)
            compare(title.horizontalAlignment, row.align)
            compare(body.horizontalAlignment, row.align)
        }

        // The advice asks its column for its title on one line after the
        // icon and the gap, inside its paddings; a page narrower than that
        // scrolls sideways.
        function test_rhythm_advice_reports_its_narrowest_width_data() {
            return [{ tag: "fr", lang: "fr" }, { tag: "de", lang: "de" }, { tag: "ja", lang: "ja" }]
        }
        function test_rhythm_advice_reports_its_narrowest_width(row) {
            UiState.ui_lang = row.lang
            on_site(7, "manual")
            var page = createTemporaryObject(sized_component, root, { width: 100 })
            settled(page)
            var advice = findChild(page, "rhythm_advice").item
            var title = findChild(advice, "rhythm_title")
            verify(title.implicitWidth > 0)
            compare(advice.min_width, title.implicitWidth + 25 + 32)
            verify(page.contentWidth >= advice.min_width + 64, "the page keeps the advice's title whole")
            // Its natural width holds the advice on one line.
            var body = findChild(advice, "rhythm_body")
            verify(body.implicitWidth > title.implicitWidth + 25)
            compare(advice.implicitWidth, body.implicitWidth + 32)
        }
        // A word of the advice wider than its title widens the card rather
        // than running past its border.
        function test_rhythm_advice_keeps_its_longest_word_whole() {
            on_site(7, "manual")
            var page = createTemporaryObject(sized_component, root, { width: 100 })
            settled(page)
            var advice = findChild(page, "rhythm_advice").item
            var body = findChild(advice, "rhythm_body")
            body.text = "Suchmaschinenoptimierungsmaßnahmenübersicht"
            verify(body.implicitWidth > findChild(advice, "rhythm_title").implicitWidth + 25)
            compare(advice.min_width, Math.ceil(body.implicitWidth) + 32)
        }

        // --- The dates block

        function test_dates_keep_their_order_in_both_directions_data() {
            return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
        }
        function test_dates_keep_their_order_in_both_directions(row) {
            UiState.right_to_left = row.rtl
            var dates = createTemporaryObject(dates_component, root, { last_update: "", next_update: "15/11/2026" })
            waitForRendering(dates)
            var order = ["last_icon", "last_caption", "last_date", "dates_separator", "next_icon", "next_caption", "next_date"]
            function x_of(name) { return findChild(dates, name).mapToItem(dates, 0, 0).x }
            for (var i = 1; i < order.length; ++i)
                verify(x_of(order[i - 1]) < x_of(order[i]), order[i])
            compare(findChild(dates, "last_date").text, "—")
            compare(findChild(dates, "next_date").text, "15/11/2026")
            compare(findChild(dates, "last_caption").horizontalAlignment, row.rtl ? Text.AlignRight : Text.AlignLeft)
        }

        // The seven cells on one line, 5 px apart, whatever the block's
        // width: its minimum is the whole line, and a narrower block keeps
        // the line from its start.
        function test_dates_keep_one_line_data() {
            return [
                { tag: "as wide as asked", width: 0 },
                { tag: "narrower", width: 120 },
                { tag: "wider", width: 700 },
            ]
        }
        function test_dates_keep_one_line(row) {
            var dates = createTemporaryObject(dates_component, root, {
                last_update: "28/12/2026 à 09:00", next_update: "27/01/2027" })
            if (row.width > 0) dates.width = row.width
            waitForRendering(dates)
            var order = ["last_icon", "last_caption", "last_date", "dates_separator", "next_icon", "next_caption", "next_date"]
            var x = 0, sum = 0
            var middle = findChild(dates, "last_date").mapToItem(dates, 0, findChild(dates, "last_date").height / 2).y
            for (var i = 0; i < order.length; ++i) {
                var cell = findChild(dates, order[i])
                var at = cell.mapToItem(dates, 0, 0)
                compare(at.x, x, order[i])
                verify(Math.abs(at.y + cell.height / 2 - middle) <= 1, order[i] + " on the line")
                compare(cell.opacity, 1, order[i])
                if (cell.truncated !== undefined) verify(!cell.truncated, order[i])
                x += cell.width + 5
                sum += cell.width
            }
            compare(dates.implicitWidth, Math.ceil(sum + 30))
            compare(dates.min_width, dates.implicitWidth)
        }

        function test_dates_colours_data() {
            return [
                { tag: "light", dark: false, automatic: false, next: "#0f172a", calendar: "#94a3b8" },
                { tag: "light, automatic", dark: false, automatic: true, next: "#047857", calendar: "#047857" },
                { tag: "dark, automatic", dark: true, automatic: true, next: "#6ee7b7", calendar: "#6ee7b7" },
            ]
        }
        function test_dates_colours(row) {
            UiState.dark = row.dark
            var dates = createTemporaryObject(dates_component, root, { next_update: "", automatic: row.automatic })
            compare(String(findChild(dates, "next_date").color), row.next)
            compare(findChild(dates, "next_date").text, "—")
            compare(String(findChild(dates, "next_icon").color), row.calendar)
            compare(String(findChild(dates, "last_date").color), row.dark ? "#e8ebf3" : "#0f172a")
        }
    }
}
