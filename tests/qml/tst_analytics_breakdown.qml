import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The breakdown cards of the statistics screen: which cards each tab shows
// and how they stack, each block's normal, locked (old tracking pixel) and
// searching states, the widths (each block from its content's width, the
// rest shared; the sources' and referrers' blocks equally) and own heights
// of the blocks of a card, the heights and widths the stack reports, the
// new-script notice's bars and note, the speed measure rows and the
// page-speed card's states.
Item {
    id: root
    width: 1100
    height: 900

    Component { id: stack_component; BreakdownCardsPanel { width: 1000 } }
    Component { id: sources_component; SourcesCard { width: 1032 } }
    Component { id: referrers_component; ReferrersCard { width: 1032 } }
    Component { id: pages_component; PagesCard { width: 1032 } }
    Component { id: free_pages_component; PagesCard { } }
    Component { id: tech_component; TechCard { width: 1032 } }
    Component { id: screens_component; ScreensCard { width: 1012 } }
    Component { id: speed_component; SpeedCard { width: 600 } }
    Component { id: notice_component; NewScriptNotice { width: 300; height: 230 } }
    Component { id: metric_component; SpeedMetricRow { width: 500 } }

    LayoutSettle { id: layouts }
    SignalSpy { id: search_spy; target: UiState; signalName: "block_search_changed" }
    // The search a list is filtered by: the last one its block reported.
    function search_in_force(key) {
        for (var i = search_spy.count - 1; i >= 0; --i)
            if (search_spy.signalArguments[i][0] === key) return search_spy.signalArguments[i][1]
        return ""
    }
    TextMetrics { id: longest_word; text: "s'affichent" }
    TextMetrics { id: compound_word; text: "Seitenladegeschwindigkeitsmessungsergebnisübersicht" }

    function ranked_rows(n) {
        var rows = []
        for (var i = 0; i < n; ++i)
            rows.push({ key: "k" + i, label: "Entrée " + (i + 1), value: String(100 - i), ratio: (n - i) / n })
        return rows
    }

    TestCase {
        name: "AnalyticsBreakdown"
        when: windowShown

        function init() {
            UiState.dark = false
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.right_to_left = false
            UiState.old_script_stats = false
            UiState.conversions_unavailable = false
            UiState.analytics_loading = false
            UiState.speed_card_shown = false
            UiState.speed_summary = ""
            UiState.speed_verdict = ""
            var no_trend = UiState.fast_pages_trend
            no_trend.kind = ""
            no_trend.text = ""
            no_trend.up = false
            UiState.fast_pages_trend = no_trend
            UiState.search_block_key = ""
            UiState.search_block_text = ""
        }

        function make(component, props) {
            var o = createTemporaryObject(component, root, props || {})
            verify(o !== null)
            layouts.settle(o)
            return o
        }
        function settle(o) { layouts.settle(o); waitForRendering(o) }
        function same_colour(a, b) { return Qt.colorEqual(a, b) }
        function part(panel, name) { return findChild(panel, name) }

        // --- Which cards each tab shows

        function test_cards_of_each_tab_data() {
            return [
                { tag: "sources", tab: "sources", slots: ["sources_slot", "referrers_slot"] },
                { tag: "pages", tab: "pages", slots: ["pages_slot"] },
                { tag: "visitors", tab: "visiteurs", slots: ["tech_slot", "screens_slot"] },
                { tag: "overview", tab: "ensemble", slots: ["speed_slot"] },
                { tag: "live map", tab: "carte", slots: [] },
                { tag: "journal", tab: "ip", slots: [] },
                { tag: "letter case counts", tab: "Sources", slots: [] },
                { tag: "longer word", tab: "visiteurs2", slots: [] },
            ]
        }
        function test_cards_of_each_tab(row) {
            var stack = make(stack_component, { shown_tab: row.tab })
            var all = ["sources_slot", "referrers_slot", "pages_slot", "tech_slot", "screens_slot", "speed_slot"]
            for (var i = 0; i < all.length; ++i)
                compare(findChild(stack, all[i]).active, row.slots.indexOf(all[i]) >= 0, all[i])
            if (row.slots.length === 0) compare(stack.implicitHeight, 0)
            // The stack is as narrow as its widest card can be.
            var least = 0
            for (var name of row.slots) least = Math.max(least, findChild(stack, name).item.minimum_width)
            compare(stack.minimum_width, least)
            if (row.slots.length > 0) verify(least > 0)
            // It would like its widest card's natural width: a card's blocks
            // at their natural widths, 12 px apart.
            var wanted = 0
            for (var name of row.slots) {
                var card = findChild(stack, name).item
                var natural = card.natural_width
                if (card.cards !== undefined) {
                    var blocks = card.cards.filter(function(c) { return c })
                    natural = 12 * (blocks.length - 1)
                    for (var block of blocks) natural += block.natural_width
                }
                wanted = Math.max(wanted, natural)
            }
            compare(stack.preferred_width, Math.max(least, wanted))
            if (row.tab === "sources") verify(wanted > least, "the sources cards would like more than their least")
        }

        // A card of blocks side by side is as narrow as its blocks' minimums
        // and the gaps between them.
        function test_a_card_reports_its_blocks_minimum_widths_data() {
            return [
                { tag: "sources, three blocks", card: sources_component, panels: ["origines_panel", "ia_panel", "moteurs_panel"] },
                { tag: "screens, two blocks", card: screens_component, panels: ["ecrans_panel", "langues_panel"] },
            ]
        }
        function test_a_card_reports_its_blocks_minimum_widths(row) {
            var card = make(row.card)
            var least = 12 * (row.panels.length - 1)
            for (var name of row.panels) least += findChild(card, name).minimum_width
            compare(card.minimum_width, least)
        }

        function test_two_cards_stack_twelve_apart() {
            var stack = make(stack_component, { shown_tab: "sources" })
            settle(stack)
            var first = findChild(stack, "sources_slot")
            var second = findChild(stack, "referrers_slot")
            compare(first.y, 0)
            compare(second.y, first.height + 12)
            compare(first.width, 1000)
            compare(stack.implicitHeight, first.height + 12 + second.height)
        }

        function test_tab_shown_again_gives_fresh_cards() {
            var stack = make(stack_component, { shown_tab: "sources" })
            var card = findChild(stack, "sources_slot").item
            findChild(card, "moteurs_panel").search_text = "google"
            stack.shown_tab = "pages"
            verify(!findChild(stack, "sources_slot").active)
            stack.shown_tab = "sources"
            var again = findChild(stack, "sources_slot").item
            verify(again !== card)
            compare(findChild(again, "moteurs_panel").search_text, "")
        }

        // A search typed in a block, then its tab left and shown again: the
        // block's field is empty and the search in force for its list (the
        // last one it reported) is empty too, so the list shows every row.
        function test_a_search_goes_with_its_tab_data() {
            return [
                { tag: "sources ring", tab: "sources", panel: "origines_panel" },
                { tag: "search engines", tab: "sources", panel: "moteurs_panel" },
                { tag: "social networks", tab: "sources", panel: "reseaux_panel" },
                { tag: "entry pages", tab: "pages", panel: "entrees_panel" },
                { tag: "browsers", tab: "visiteurs", panel: "navigateurs_panel" },
                { tag: "languages", tab: "visiteurs", panel: "langues_panel" },
            ]
        }
        function test_a_search_goes_with_its_tab(row) {
            var stack = make(stack_component, { shown_tab: row.tab })
            var panel = findChild(stack, row.panel)
            var key = panel.list_key
            var field = part(panel, "panel_search").item
            search_spy.clear()
            mouseClick(field, 100, 15)
            keyClick(Qt.Key_G)
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_O)
            compare(field.text, "goo")
            compare(search_in_force(key), "goo")
            stack.shown_tab = "ensemble"
            compare(search_in_force(key), "")
            stack.shown_tab = row.tab
            settle(stack)
            var again = part(findChild(stack, row.panel), "panel_search").item
            compare(again.text, "")
            compare(search_in_force(key), "")
        }
        // The block leaving with the whole screen drops its search as well,
        // and one with no search reports nothing.
        function test_a_block_that_goes_reports_only_a_search_in_force() {
            var stack = make(stack_component, { shown_tab: "sources" })
            findChild(stack, "ia_panel").search_text = "chat"
            search_spy.clear()
            stack.destroy()
            tryCompare(search_spy, "count", 1)
            compare(search_spy.signalArguments[0][0], "ia")
            compare(search_spy.signalArguments[0][1], "")
        }

        // The page-speed card is 230 high while its content is shorter, and
        // its content's whole height once the measures need more; its parent
        // is told that height as the least, and a largest of at least 230.
        function test_speed_slot_is_never_lower_than_230_data() {
            return [
                { tag: "no measure", measures: false },
                { tag: "measures, summary and verdict", measures: true },
            ]
        }
        function test_speed_slot_is_never_lower_than_230(row) {
            UiState.speed_card_shown = row.measures
            UiState.speed_summary = row.measures ? "82 % des pages s'affichent vite · 412 mesures" : ""
            UiState.speed_verdict = row.measures ? "Votre site s'affiche vite : 82 % des pages en moins de 2,5 secondes." : ""
            var stack = make(stack_component, { shown_tab: "ensemble" })
            settle(stack)
            var slot = findChild(stack, "speed_slot")
            var height = row.measures ? slot.item.implicitHeight : 230
            if (row.measures) verify(height > 230, height)
            compare(slot.height, height)
            compare(slot.item.Layout.minimumHeight, height)
            compare(slot.Layout.minimumHeight, height)
            verify(slot.Layout.maximumHeight >= height)
            compare(stack.Layout.minimumHeight, height)
        }

        // The screens and languages blocks tell the stack their whole height
        // as their least: 230 while short, the taller block's content height
        // once its rows need more.
        function test_screens_row_reports_its_least_height_data() {
            return [
                { tag: "no rows", screens: 0, languages: 0 },
                { tag: "many screens", screens: 10, languages: 2 },
                { tag: "many languages", screens: 1, languages: 10 },
            ]
        }
        function test_screens_row_reports_its_least_height(row) {
            var stack = make(stack_component, { shown_tab: "visiteurs" })
            var card = findChild(stack, "screens_slot").item
            card.ecrans_rows = ranked_rows(row.screens)
            card.langues_rows = ranked_rows(row.languages)
            settle(stack)
            var screens = findChild(stack, "ecrans_panel")
            var languages = findChild(stack, "langues_panel")
            var tallest = Math.max(screens.implicitHeight, languages.implicitHeight)
            if (row.screens + row.languages === 0) compare(tallest, 230)
            else verify(tallest > 230)
            compare(screens.Layout.minimumHeight, screens.implicitHeight)
            compare(languages.Layout.minimumHeight, languages.implicitHeight)
            compare(findChild(stack, "screens_slot").Layout.minimumHeight, tallest)
            var tech = findChild(stack, "tech_slot")
            compare(stack.Layout.minimumHeight, tech.Layout.minimumHeight + 12 + tallest)
        }

        // Every card is as tall as its content (230 px at least) and the
        // stack tells its parent so: its least and largest heights are the
        // height it takes, 0 without a card.
        function test_the_stack_reports_its_cards_fixed_heights_data() {
            return [
                { tag: "sources, two cards", tab: "sources" },
                { tag: "pages", tab: "pages" },
                { tag: "visitors, two cards", tab: "visiteurs" },
                { tag: "speed at its floor", tab: "ensemble", measures: false },
                { tag: "speed taller than its floor", tab: "ensemble", measures: true },
                { tag: "no card", tab: "carte", empty: true },
            ]
        }
        function test_the_stack_reports_its_cards_fixed_heights(row) {
            UiState.speed_card_shown = row.measures === true
            UiState.speed_summary = row.measures ? "82 % des pages s'affichent vite · 412 mesures" : ""
            UiState.speed_verdict = row.measures ? "Votre site s'affiche vite." : ""
            var stack = make(stack_component, { shown_tab: row.tab })
            settle(stack)
            if (row.empty) compare(stack.implicitHeight, 0)
            else verify(stack.implicitHeight >= 230)
            if (row.measures) {
                var speed = findChild(stack, "speed_slot")
                verify(speed.item.content_height > 230, speed.item.content_height)
                compare(speed.height, speed.item.content_height)
            }
            compare(stack.Layout.minimumHeight, stack.implicitHeight)
            compare(stack.Layout.maximumHeight, stack.implicitHeight)
        }

        // The stack tells its parent the height its cards take, no less and
        // no more: each card as high as its tallest block, the page-speed
        // card as its content asks and never lower than 230, 12 px between
        // cards.
        function test_stack_reports_the_height_of_its_cards_data() {
            return [
                { tag: "sources", tab: "sources" },
                { tag: "sources, one longer list", tab: "sources", ia_rows: 14 },
                { tag: "pages", tab: "pages" },
                { tag: "visitors", tab: "visiteurs" },
                { tag: "overview", tab: "ensemble" },
            ]
        }
        function test_stack_reports_the_height_of_its_cards(row) {
            var stack = make(stack_component, { shown_tab: row.tab })
            if (row.ia_rows) findChild(stack, "sources_slot").item.ia_rows = ranked_rows(row.ia_rows)
            settle(stack)
            var height = stack.implicitHeight
            verify(height >= 230)
            if (row.ia_rows) verify(height > 230 + 12 + 230, "the longer list makes its card taller")
            compare(stack.Layout.minimumHeight, height)
            compare(stack.Layout.maximumHeight, height)
        }

        // The page-speed card's height is fixed, whatever its content: its
        // slot is told that height as its least and its largest, 230 with
        // the empty state alone, the card's own height once its measure
        // rows, summary and verdict make it taller.
        function test_speed_slot_is_fixed_at_its_card_height_data() {
            return [
                { tag: "no measure", measures: false, taller: false },
                { tag: "measures", measures: true, taller: true },
            ]
        }
        function test_speed_slot_is_fixed_at_its_card_height(row) {
            UiState.speed_card_shown = row.measures
            UiState.speed_summary = row.measures ? "82 % des pages s'affichent vite · 412 mesures" : ""
            UiState.speed_verdict = row.measures ? "Votre site s'affiche vite : 82 % des pages en moins de 2,5 secondes." : ""
            var stack = make(stack_component, { shown_tab: "ensemble" })
            settle(stack)
            var slot = findChild(stack, "speed_slot")
            compare(slot.item.height > 230, row.taller)
            compare(slot.height, slot.item.height)
            compare(slot.Layout.minimumHeight, slot.item.height)
            compare(slot.Layout.maximumHeight, slot.item.height)
            compare(stack.Layout.minimumHeight, slot.item.height)
            compare(stack.Layout.maximumHeight, slot.item.height)
        }

        // --- Each block: normal and locked states

        function test_block_states_data() {
            return [
                { tag: "origins", card: sources_component, panel: "origines_panel", flag: "old_script_stats", accent: Theme.primary },
                { tag: "AI assistants", card: sources_component, panel: "ia_panel", flag: "old_script_stats", accent: "#8B5CF6" },
                { tag: "search engines", card: sources_component, panel: "moteurs_panel", flag: "old_script_stats", accent: "#0EA5E9" },
                { tag: "social networks", card: referrers_component, panel: "reseaux_panel", flag: "old_script_stats", accent: Theme.pink },
                { tag: "referring sites", card: referrers_component, panel: "referents_panel", flag: "old_script_stats", accent: Theme.success },
                { tag: "campaigns", card: referrers_component, panel: "campagnes_panel", flag: "old_script_stats", accent: Theme.warning },
                { tag: "entry pages", card: pages_component, panel: "entrees_panel", flag: "old_script_stats", accent: "#6366F1" },
                { tag: "exit pages", card: pages_component, panel: "sorties_panel", flag: "old_script_stats", accent: "#64748B" },
                { tag: "conversions", card: pages_component, panel: "conversions_panel", flag: "conversions_unavailable", accent: Theme.pink },
                { tag: "browsers", card: tech_component, panel: "navigateurs_panel", flag: "old_script_stats", accent: Theme.primary },
                { tag: "systems", card: tech_component, panel: "systemes_panel", flag: "old_script_stats", accent: "#0EA5E9" },
                { tag: "screens", card: screens_component, panel: "ecrans_panel", flag: "old_script_stats", accent: "#8B5CF6" },
                { tag: "languages", card: screens_component, panel: "langues_panel", flag: "old_script_stats", accent: Theme.warning },
            ]
        }
        function test_block_states(row) {
            var card = make(row.card)
            var panel = findChild(card, row.panel)
            settle(card)
            // Normal: coloured icon, export button, search field, list drawn.
            verify(same_colour(part(panel, "panel_icon").color, row.accent))
            verify(same_colour(part(panel, "panel_title").color, Theme.text_primary))
            verify(part(panel, "panel_export").active)
            verify(part(panel, "panel_search").active)
            verify(!part(panel, "panel_padlock").active)
            verify(!part(panel, "panel_notice").active)
            compare(part(panel, "panel_body").opacity, 1)
            // The export pair and the field act for this block's list.
            var key = row.panel.replace("_panel", "")
            compare(part(panel, "panel_export").item.block_key, key)
            compare(part(panel, "panel_search").item.block_key, key)
            panel.search_text = "chrome"
            verify(panel.searching)
            settle(card)
            var normal_height = panel.content_height
            var normal_header = part(panel, "panel_header").height

            UiState[row.flag] = true
            settle(card)
            verify(same_colour(part(panel, "panel_icon").color, Theme.text_tertiary))
            verify(same_colour(part(panel, "panel_title").color, Theme.text_tertiary))
            verify(!part(panel, "panel_export").active)
            verify(!part(panel, "panel_search").active)
            var padlock = part(panel, "panel_padlock")
            verify(padlock.active)
            compare(padlock.width, 15)
            compare(padlock.height, 15)
            compare(padlock.y, (part(panel, "panel_header").height - 15) / 2)
            compare(part(panel, "panel_body").opacity, 0)
            // The hidden list takes no click: a row under the notice would
            // otherwise filter the statistics by an entry no one can see.
            verify(!part(panel, "panel_body").enabled)
            // The list keeps its place; the search field's 30 px and one gap
            // go, and the header is lower without the export button.
            var header = part(panel, "panel_header").height
            verify(header < normal_header)
            compare(panel.content_height, normal_height - 42 - (normal_header - header))
            var notice = part(panel, "panel_notice")
            verify(notice.active)
            compare(notice.x, 18)
            compare(notice.y, 52)
            compare(notice.width, panel.width - 36)
            compare(notice.height, Math.max(230, panel.content_height))
            compare(notice.item.notice_text, "Disponible avec le nouveau script")

            // Unlocked again: the field comes back with the text typed before.
            UiState[row.flag] = false
            settle(card)
            var search = part(panel, "panel_search")
            verify(search.active)
            compare(search.item.text, "chrome")
            compare(search.height, 30)
            compare(search.mapToItem(panel, 0, 0).x, 16)
            compare(search.width, panel.width - 32)
            verify(!part(panel, "panel_notice").active)
        }

        function test_typing_in_one_block_leaves_the_others() {
            var card = make(referrers_component)
            var field = part(findChild(card, "referents_panel"), "panel_search").item
            field.text = "facebook"
            compare(findChild(card, "referents_panel").search_text, "facebook")
            compare(findChild(card, "reseaux_panel").search_text, "")
            compare(findChild(card, "campagnes_panel").search_text, "")
            verify(!findChild(card, "reseaux_panel").searching)
            field.text = ""
            verify(!findChild(card, "referents_panel").searching)
        }

        // A search asked for one list elsewhere on the screen lands in that
        // block's field and search text only, and is applied once: a new text
        // while the key still names the block changes nothing.
        function test_requested_search_reaches_its_block_only() {
            var card = make(screens_component)
            var screens = findChild(card, "ecrans_panel")
            var languages = findChild(card, "langues_panel")
            UiState.search_block_text = "fr"
            UiState.search_block_key = "langues"
            compare(languages.search_text, "fr")
            compare(part(languages, "panel_search").item.text, "fr")
            verify(languages.searching)
            compare(screens.search_text, "")
            verify(!screens.searching)
            UiState.search_block_text = "de"
            compare(languages.search_text, "fr")
        }

        function test_conversions_can_be_missing_alone() {
            var card = make(pages_component)
            UiState.conversions_unavailable = true
            verify(part(findChild(card, "conversions_panel"), "panel_notice").active)
            verify(!part(findChild(card, "entrees_panel"), "panel_notice").active)
            verify(!part(findChild(card, "sorties_panel"), "panel_notice").active)
        }

        function test_cities_are_never_locked() {
            var card = make(tech_component)
            UiState.old_script_stats = true
            var cities = findChild(card, "villes_panel")
            verify(part(cities, "panel_export").active)
            verify(part(cities, "panel_search").active)
            verify(!part(cities, "panel_padlock").active)
            verify(!part(cities, "panel_notice").active)
            compare(part(cities, "panel_body").opacity, 1)
            verify(same_colour(part(cities, "panel_icon").color, Theme.success))
            verify(part(findChild(card, "systemes_panel"), "panel_notice").active)
        }

        // --- A block's header row

        // Icon, title and the export pair (or the padlock) 8 px apart across
        // the block less its 16 px sides: the icon and the last cell keep
        // their sizes and the title takes the rest. The row is as high as
        // its highest cell, the export pair filling it; right to left only
        // moves the title's text within its cell.
        function test_header_row_cells_data() {
            return [
                { tag: "export pair", panel: "entrees_panel", locked: false, rtl: false },
                { tag: "padlock", panel: "entrees_panel", locked: true, rtl: false },
                { tag: "export pair, right to left", panel: "conversions_panel", locked: false, rtl: true },
                { tag: "padlock, right to left", panel: "conversions_panel", locked: true, rtl: true },
            ]
        }
        function test_header_row_cells(row) {
            UiState.right_to_left = row.rtl
            UiState.old_script_stats = row.locked
            UiState.conversions_unavailable = row.locked
            var card = make(pages_component)
            settle(card)
            var panel = findChild(card, row.panel)
            var header = part(panel, "panel_header")
            var icon = part(panel, "panel_icon")
            var title = part(panel, "panel_title")
            var last = part(panel, row.locked ? "panel_padlock" : "panel_export")
            var last_width = row.locked ? 15 : 54
            compare(header.mapToItem(panel, 0, 0).x, 16)
            compare(header.width, panel.width - 32)
            compare(header.height, Math.max(row.locked ? 16 : 26, title.implicitHeight))
            function at(item) { return item.mapToItem(header, 0, 0) }
            compare(at(icon).x, 0)
            compare(icon.width, 16)
            compare(icon.height, 16)
            compare(at(icon).y, (header.height - 16) / 2)
            compare(at(title).x, 24)
            compare(title.width, header.width - 16 - 8 - 8 - last_width)
            compare(title.height, header.height)
            compare(title.horizontalAlignment, row.rtl ? Text.AlignRight : Text.AlignLeft)
            compare(at(last).x, 32 + title.width)
            compare(last.width, last_width)
            if (row.locked) {
                compare(last.height, 15)
                compare(at(last).y, (header.height - 15) / 2)
            } else {
                compare(at(last).y, 0)
                compare(last.height, header.height)
            }
        }

        // --- What each block hands to its list

        function test_lists_of_the_blocks_data() {
            return [
                { tag: "AI assistants", card: sources_component, panel: "ia_panel", key: "ia",
                  empty: "Pas encore de visite venue d'une IA (ChatGPT, Perplexity, Gemini…)." },
                { tag: "search engines", card: sources_component, panel: "moteurs_panel", key: "moteurs", empty: "Pas encore de données." },
                { tag: "campaigns", card: referrers_component, panel: "campagnes_panel", key: "campagnes", empty: "Pas encore de données." },
                { tag: "exit pages", card: pages_component, panel: "sorties_panel", key: "sorties", empty: "Pas encore de données." },
                { tag: "conversions", card: pages_component, panel: "conversions_panel", key: "conversions",
                  empty: "Pas encore d'appel, d'e-mail ni de formulaire envoyé." },
                { tag: "systems", card: tech_component, panel: "systemes_panel", key: "systemes", empty: "Pas encore de données." },
                { tag: "cities", card: tech_component, panel: "villes_panel", key: "villes", empty: "Aucune donnée pour le moment." },
                { tag: "languages", card: screens_component, panel: "langues_panel", key: "langues", empty: "Pas encore de données." },
            ]
        }
        function test_lists_of_the_blocks(row) {
            var card = make(row.card)
            var panel = findChild(card, row.panel)
            var list = panel.body_item
            compare(list.block_key, row.key)
            compare(list.empty_text, row.empty)
            verify(same_colour(list.bar_color, panel.accent_color))
            verify(!list.searching)
            panel.search_text = "x"
            verify(list.searching)
            UiState.analytics_loading = true
            verify(list.loading)
        }

        // What a ranked block and a ring block show: filled, empty, searching
        // with nothing found, loading, and locked (the list kept but not drawn).
        function test_block_bodies_data() {
            return [
                { tag: "filled", rows: 3, search: "", loading: false, locked: false, shown_rows: 3, text: "" },
                { tag: "empty", rows: 0, search: "", loading: false, locked: false, shown_rows: 0,
                  text: "Pas encore de visite venue d'une IA (ChatGPT, Perplexity, Gemini…)." },
                { tag: "searching finds nothing", rows: 0, search: "zz", loading: false, locked: false, shown_rows: 0,
                  text: "Aucun résultat pour cette recherche." },
                { tag: "searching finds rows", rows: 2, search: "ent", loading: false, locked: false, shown_rows: 2, text: "" },
                { tag: "loading", rows: 3, search: "", loading: true, locked: false, shown_rows: 0, text: "" },
                { tag: "locked", rows: 3, search: "", loading: false, locked: true, shown_rows: 3, text: "" },
            ]
        }
        function test_block_bodies(row) {
            UiState.old_script_stats = row.locked
            UiState.analytics_loading = row.loading
            var slices = []
            for (var i = 0; i < row.rows; ++i)
                slices.push({ key: "", label: "Source " + i, path: "", color: Theme.primary, value: 10 - i })
            var card = make(sources_component, { ia_rows: ranked_rows(row.rows), origines_rows: slices })
            var ia = findChild(card, "ia_panel")
            var origins = findChild(card, "origines_panel")
            ia.search_text = row.search
            origins.search_text = row.search
            settle(card)
            compare(findChildren_named(ia.body_item, "card_row").length, row.shown_rows)
            compare(findChild(ia.body_item, "rows_skeleton").active, row.loading)
            var empty = findChild(ia.body_item, "rows_empty")
            compare(empty.active, row.text !== "")
            if (row.text !== "") compare(empty.item.text, row.text)
            // The ring block has no loading form.
            compare(findChildren_named(origins.body_item, "legend_row").length, row.rows)
            var legend_empty = findChild(origins.body_item, "legend_empty")
            compare(legend_empty.active, row.rows === 0)
            if (row.rows === 0)
                compare(legend_empty.item.text, row.search === "" ? "Pas encore de données." : "Aucun résultat pour cette recherche.")
            compare(part(ia, "panel_body").opacity, row.locked ? 0 : 1)
            compare(part(ia, "panel_body").height, ia.body_item.implicitHeight)
        }

        function test_ring_blocks_show_their_total() {
            UiState.origines_total_text = "1 234"
            UiState.navigateurs_total_text = "987"
            var sources = make(sources_component)
            var origins = findChild(sources, "origines_panel").body_item
            compare(origins.block_key, "origines")
            compare(origins.center_value, "1 234")
            compare(origins.center_caption, "visites")
            var browsers = findChild(make(tech_component), "navigateurs_panel").body_item
            compare(browsers.block_key, "navigateurs")
            compare(browsers.center_value, "987")
        }

        // --- Widths and heights of the blocks of a card

        // Each block starts from the width its header and widest row ask
        // for (a row: its rank, 60 px of label and its figure; the label
        // shortens, the figure never), and the rest of the row is shared
        // equally: blocks alike get equal widths, a block with a wider
        // figure keeps that much more, a longer label alone asks for nothing.
        function test_blocks_share_the_width_data() {
            var long_label = [{ key: "fr", label: "Français (France, Belgique, Suisse, Canada et Luxembourg)", value: "1 234", ratio: 1 }]
            var wide_figure = [{ key: "fr", label: "Français", value: "123 456 789 012 345 678 901", ratio: 1 }]
            return [
                { tag: "three blocks", card: tech_component, panels: ["navigateurs_panel", "systemes_panel", "villes_panel"], width: 1032 },
                { tag: "two blocks", card: screens_component, panels: ["ecrans_panel", "langues_panel"], width: 1012,
                  props: { ecrans_rows: ranked_rows(3), langues_rows: ranked_rows(3) } },
                { tag: "two blocks, one longer label", card: screens_component, panels: ["ecrans_panel", "langues_panel"],
                  width: 1012, props: { ecrans_rows: ranked_rows(3), langues_rows: long_label }, alike: true },
                { tag: "two blocks, one wider figure", card: screens_component, panels: ["ecrans_panel", "langues_panel"],
                  width: 1012, props: { ecrans_rows: ranked_rows(3), langues_rows: wide_figure }, wider: 1 },
                { tag: "one block locked", card: pages_component, panels: ["entrees_panel", "sorties_panel", "conversions_panel"],
                  width: 1032, conversions_locked: true },
            ]
        }
        function test_blocks_share_the_width(row) {
            failOnWarning(/Polish loop/)
            UiState.conversions_unavailable = row.conversions_locked === true
            var card = make(row.card, row.props)
            var n = row.panels.length
            var panels = row.panels.map(function(name) { return findChild(card, name) })
            var wanted = 0
            for (var p of panels) wanted += p.natural_width
            var share = (row.width - 12 * (n - 1) - wanted) / n
            tryVerify(function() {
                settle(card)
                for (var i = 0; i < n; ++i)
                    if (Math.abs(panels[i].width - (panels[i].natural_width + share)) > 1) return false
                return true
            }, 3000, "each block its own width and the share")
            var x = 0
            for (var i = 0; i < n; ++i) {
                fuzzyCompare(panels[i].x, x, 1)
                compare(panels[i].y, 0)
                x += panels[i].width + 12
            }
            fuzzyCompare(x - 12, row.width, 1)
            if (row.alike) {
                // The long label asks for 60 px, as a short one would.
                var lang = panels[1]
                var label_row = findChild(lang.body_item, "card_row")
                compare(lang.natural_width, 32 + Math.max(Math.ceil(part(lang, "panel_header").implicitWidth),
                                                          label_row.least_width + 60))
            }
            if (row.wider !== undefined) {
                var other = panels[1 - row.wider]
                verify(panels[row.wider].natural_width > other.natural_width + 50)
                fuzzyCompare(panels[row.wider].width - other.width,
                             panels[row.wider].natural_width - other.natural_width, 1)
            }
        }

        // The three blocks of the sources and of the referrers card share
        // their row equally, whatever their lines ask for, as long as the
        // row holds their least widths.
        function test_source_blocks_share_the_row_equally_data() {
            var wide_figure = [{ key: "g", label: "Google", value: "123 456 789 012 345 678 901", ratio: 1 }]
            var sources = ["origines_panel", "ia_panel", "moteurs_panel"]
            var referrers = ["reseaux_panel", "referents_panel", "campagnes_panel"]
            return [
                { tag: "sources alike", card: sources_component, panels: sources, width: 1032, props: {} },
                { tag: "sources, one wider figure", card: sources_component, panels: sources, width: 1032,
                  props: { moteurs_rows: wide_figure } },
                { tag: "referrers alike", card: referrers_component, panels: referrers, width: 1032, props: {} },
                { tag: "referrers, one wider figure", card: referrers_component, panels: referrers, width: 1032,
                  props: { campagnes_rows: wide_figure } },
                { tag: "referrers, rows in one block only", card: referrers_component, panels: referrers, width: 1032,
                  props: { reseaux_rows: ranked_rows(3) } },
            ]
        }
        function test_source_blocks_share_the_row_equally(row) {
            var props = row.props
            props.width = row.width
            var card = make(row.card, props)
            var panels = row.panels.map(function(name) { return findChild(card, name) })
            var least = Math.max(panels[0].minimum_width, panels[1].minimum_width, panels[2].minimum_width)
            var equal = (row.width - 24) / 3
            verify(least < equal)
            tryVerify(function() {
                settle(card)
                for (var i = 0; i < 3; ++i)
                    if (Math.abs(panels[i].width - equal) > 1) return false
                return true
            }, 3000, "equal widths " + panels.map(function(p) { return p.width }))
            for (var i = 1; i < 3; ++i)
                fuzzyCompare(panels[i].x, panels[i - 1].x + panels[i - 1].width + 12, 1)
        }

        // A row of blocks laid out once is at rest, also when no width is
        // given to it (a row is as wide as it asks before its column lays
        // it out) and its blocks' headers differ: what the blocks ask for
        // does not follow the row's own width.
        function test_row_settles_in_one_pass_data() {
            return [
                { tag: "same headers", conversions_locked: false },
                { tag: "one block locked", conversions_locked: true },
            ]
        }
        function test_row_settles_in_one_pass(row) {
            failOnWarning(/Polish loop/)
            UiState.conversions_unavailable = row.conversions_locked
            var card = createTemporaryObject(free_pages_component, root)
            verify(card !== null)
            verify(waitForItemPolished(card))
            var width = card.width
            waitForRendering(card)
            compare(card.width, width)
            verify(!isPolishScheduled(card))
        }

        // Short of room a ring's block gives way in its legend's labels: its
        // least width is the ring, its gap and the widest row with its label
        // down to "…" and its count whole. At the width the card has in a
        // 1024 px window as at a wider one the blocks fit the card, each at
        // least its least width, and a cut label shows whole in its tooltip.
        function test_ring_legend_gives_way_in_its_labels_data() {
            return [ { tag: "1024 px window", width: 728 }, { tag: "1280 px window", width: 984 } ]
        }
        function test_ring_legend_gives_way_in_its_labels(row) {
            var labels = ["Suchmaschinen", "Direktzugriff", "Künstliche Intelligenzen", "Soziale Netzwerke", "Verweisende Websites"]
            var slices = labels.map(function(label, i) {
                return { key: "k" + i, label: label, path: "", color: Theme.primary, value: 400 - 70 * i }
            })
            var card = make(sources_component, { width: row.width, origines_rows: slices })
            settle(card)
            var origins = findChild(card, "origines_panel")
            var legend_rows = findChildren_named(origins.body_item, "legend_row")
            compare(legend_rows.length, labels.length)
            var least = 0
            for (var r of legend_rows) {
                var label = findChild(r, "legend_label")
                var count = findChild(r, "legend_count")
                least = Math.max(least, 10 + 8 + Math.min(Math.ceil(label.implicitWidth), 12) + 8 + count.width)
                verify(count.x + count.width <= r.width + 0.5, "the count stays whole inside its row")
                var tip = findChild(r, "legend_label_tooltip")
                compare(tip.active, label.truncated)
                if (label.truncated) compare(tip.item.text, label.text)
            }
            verify(origins.body_item.least_width <= 132 + least, "the labels give way down to their \"…\"")
            verify(origins.body_item.least_width < origins.body_item.whole_width, "less than every label whole")
            compare(origins.minimum_width, 32 + Math.max(part(origins, "panel_header").minimum_width, origins.body_item.least_width))
            var panels = ["origines_panel", "ia_panel", "moteurs_panel"].map(function(name) { return findChild(card, name) })
            verify(panels[2].x + panels[2].width <= row.width + 0.5, "the blocks fit the card")
            for (var p of panels) verify(p.width >= p.minimum_width - 0.5, p.objectName + " keeps its least width")
        }

        // The ring's block asks for its labels whole however long, and gives
        // way down to its least width: a label that does not fit the width
        // its card can give ends in "…" and shows whole in a tooltip under
        // the pointer; a long label stays whole where the card has room, in
        // the technology card by taking it from its neighbours, also where
        // the ring's block has only its least width.
        function test_ring_legend_huge_label_gives_way_data() {
            var huge = "Source très longue ".repeat(55000)
            var fitting = "Source longue venue d'un annuaire régional des artisans du bâtiment"
            // Cities with a very wide figure leave the browsers' ring its least
            // width in the technology card.
            var wide_city = [{ key: "c", label: "Lyon", value: "123 456 789 012 345 ".repeat(9), ratio: 1 }]
            return [
                { tag: "huge, 1032 px page", label: huge, width: 1032, cut: true },
                { tag: "huge, 2200 px page", label: huge, width: 2200, cut: true },
                { tag: "long, 2200 px page", label: fitting, width: 2200, cut: false },
                { tag: "long, 1032 px page", label: fitting, width: 1032, cut: true },
                { tag: "long, 1100 px page, technology card", label: fitting, width: 1100, cut: false, tech: true },
                { tag: "huge, 1032 px page, technology card", label: huge, width: 1032, cut: true, tech: true },
                { tag: "long, 2200 px page, crowded technology card", label: fitting, width: 2200, cut: false, tech: true, cities: wide_city },
                { tag: "huge, 2200 px page, crowded technology card", label: huge, width: 2200, cut: true, tech: true, cities: wide_city },
            ]
        }
        function test_ring_legend_huge_label_gives_way(row) {
            var slices = [{ key: "a", label: row.label, path: "", color: Theme.primary, value: 12 },
                          { key: "b", label: "Accès direct", path: "", color: Theme.primary, value: 3 }]
            var card = row.tech
                ? make(tech_component, { width: row.width, navigateurs_rows: slices, villes_rows: row.cities || [] })
                : make(sources_component, { width: row.width, origines_rows: slices })
            settle(card)
            var origins = findChild(card, row.tech ? "navigateurs_panel" : "origines_panel")
            var legend_rows = findChildren_named(origins.body_item, "legend_row")
            var count = findChild(legend_rows[0], "legend_count")
            var label = findChild(legend_rows[0], "legend_label")
            verify(label.implicitWidth > 300, "the label is longer than 240 px: " + label.implicitWidth)
            // The block's least width counts the label down to its "…".
            verify(origins.minimum_width < 32 + 132 + 10 + 8 + 40 + 8 + count.width, "least " + origins.minimum_width)
            verify(card.minimum_width <= row.width, "the card fits the page " + card.minimum_width)
            tryCompare(label, "truncated", row.cut)
            if (row.cities) {
                var cities = findChild(card, "villes_panel")
                verify(cities.minimum_width > row.width / 2, "the cities ask for most of the row: " + cities.minimum_width)
                verify(origins.x + origins.width <= cities.x, "the ring's block stays before the cities")
            }
            var tip = findChild(legend_rows[0], "legend_label_tooltip")
            compare(tip.active, row.cut)
            if (row.cut)
                compare(tip.item.text, row.label)
            verify(!findChild(legend_rows[1], "legend_label").truncated)
            verify(!findChild(legend_rows[1], "legend_label_tooltip").active)
        }

        // What a ranked block asks for follows its list's present parts: a
        // row keeps its rank and figure whole, and an empty list's text asks
        // for its one-line width (it wraps below it).
        function test_a_ranked_block_asks_for_its_list_widths_data() {
            return [
                { tag: "a figure wider than the header", rows: [{ key: "a", label: "A", value: "123 456 789 012 345 678 901", ratio: 1 }] },
                { tag: "empty list", rows: [] },
            ]
        }
        function test_a_ranked_block_asks_for_its_list_widths(row) {
            var card = make(sources_component, { width: 1032, ia_rows: row.rows })
            settle(card)
            var ia = findChild(card, "ia_panel")
            var header = part(ia, "panel_header")
            if (row.rows.length > 0) {
                var value = findChild(ia.body_item, "row_value")
                var least = 26 + 8 + Math.ceil(value.implicitWidth)
                verify(least > header.minimum_width, "the figure is the widest part")
                compare(ia.minimum_width, 32 + least)
                compare(ia.natural_width, 32 + Math.max(Math.ceil(header.implicitWidth), least + 60))
            } else {
                var text = findChild(ia.body_item, "rows_empty").item
                compare(ia.minimum_width, 32 + header.minimum_width)
                compare(ia.natural_width, 32 + Math.max(Math.ceil(header.implicitWidth), Math.ceil(text.implicitWidth)))
                verify(ia.natural_width > 32 + Math.ceil(header.implicitWidth), "the empty text is the widest part")
            }
        }

        function test_card_is_as_tall_as_its_tallest_block() {
            var card = make(sources_component, { ia_rows: ranked_rows(12), moteurs_rows: [] })
            settle(card)
            var ia = findChild(card, "ia_panel")
            var engines = findChild(card, "moteurs_panel")
            verify(ia.content_height > 230)
            compare(ia.height, ia.content_height)
            compare(engines.height, 230)
            compare(engines.y, 0)
            compare(card.implicitHeight, ia.height)
        }

        // The pages and technology cards are exactly as tall as their
        // tallest block, whichever it is, and tell their slot in the stack
        // of cards so: least and largest that height.
        function test_a_card_tells_its_fixed_height_data() {
            return [
                { tag: "pages, no rows", card: pages_component, rows: {}, tallest: "sorties_panel" },
                { tag: "pages, entry pages tallest", card: pages_component, rows: { entrees_rows: ranked_rows(12) }, tallest: "entrees_panel" },
                { tag: "pages, conversions tallest", card: pages_component, rows: { entrees_rows: ranked_rows(3), conversions_rows: ranked_rows(9) }, tallest: "conversions_panel" },
                { tag: "technology, cities tallest", card: tech_component, rows: { villes_rows: ranked_rows(10) }, tallest: "villes_panel" }
            ]
        }
        function test_a_card_tells_its_fixed_height(row) {
            var card = make(row.card, row.rows)
            settle(card)
            var tallest = findChild(card, row.tallest).height
            verify(tallest >= 230)
            for (var i = 0; i < card.cards.length; ++i)
                verify(card.cards[i].height <= tallest)
            compare(card.Layout.minimumHeight, tallest)
            compare(card.Layout.maximumHeight, tallest)
        }
        function test_card_slots_tell_the_stack_their_height_data() {
            return [
                { tag: "pages", tab: "pages", slot: "pages_slot" },
                { tag: "technology", tab: "visiteurs", slot: "tech_slot" }
            ]
        }
        function test_card_slots_tell_the_stack_their_height(row) {
            var stack = make(stack_component, { shown_tab: row.tab })
            settle(stack)
            var slot = findChild(stack, row.slot)
            verify(slot.item.height >= 230)
            compare(slot.Layout.minimumHeight, slot.item.height)
            compare(slot.Layout.maximumHeight, slot.item.height)
            verify(stack.Layout.minimumHeight >= slot.item.height)
        }

        function test_rtl_aligns_titles_right() {
            var card = make(screens_component)
            var title = part(findChild(card, "ecrans_panel"), "panel_title")
            compare(title.horizontalAlignment, Text.AlignLeft)
            UiState.right_to_left = true
            compare(title.horizontalAlignment, Text.AlignRight)
            verify(part(findChild(card, "ecrans_panel"), "panel_icon").x < title.x)
        }

        function test_long_title_is_elided() {
            var card = make(sources_component, { width: 420 })
            settle(card)
            var panel = findChild(card, "ia_panel")
            var title = part(panel, "panel_title")
            verify(title.truncated)
            // The title gives way, never the icon.
            compare(part(panel, "panel_icon").width, 16)
            compare(part(panel, "panel_icon").height, 16)
            var button = part(panel, "panel_export")
            verify(button.x + button.width <= part(panel, "panel_header").width + 0.5)
        }

        // --- The new-script notice

        function test_notice_bars_and_note() {
            var notice = make(notice_component, { notice_text: "Disponible avec le nouveau script" })
            var bars = findChildren_named(notice, "notice_bar")
            compare(bars.length, 4)
            var fills = [276, 210, 150, 102]
            for (var i = 0; i < 4; ++i) {
                compare(bars[i].y, i * 20)
                compare(bars[i].width, 300)
                compare(bars[i].height, 8)
                fuzzyCompare(bars[i].children[0].width, fills[i], 0.01)
            }
            var row = findChild(notice, "notice_row")
            compare(row.y, 80)
            var text = findChild(notice, "notice_text")
            compare(text.x, 19)
            compare(text.width, 281)
            compare(findChild(notice, "notice_padlock").y, (row.height - 13) / 2)
            verify(same_colour(text.color, Theme.text_tertiary))
            verify(same_colour(bars[0].color, Theme.surface_muted))
            UiState.dark = true
            verify(same_colour(bars[0].color, "#1D2842"))
            verify(same_colour(bars[0].children[0].color, "#314061"))
            verify(same_colour(text.color, "#6F7A93"))
            UiState.right_to_left = true
            compare(text.horizontalAlignment, Text.AlignRight)
            compare(findChild(notice, "notice_padlock").x, 0)
        }

        function test_narrow_notice_wraps_its_note() {
            var notice = make(notice_component, { width: 90, notice_text: "Disponible avec le nouveau script" })
            var row = findChild(notice, "notice_row")
            verify(row.height > 20)
            compare(findChild(notice, "notice_padlock").y, (row.height - 13) / 2)
        }

        // A word longer than the row never draws past the row's end, over
        // the block's border: it is cut there.
        function test_long_word_is_cut_at_the_row_end() {
            var notice = make(notice_component, { width: 90, notice_text: "Verfügbarkeitsüberprüfungsskript" })
            var text = findChild(notice, "notice_text")
            verify(text.contentWidth > text.width)
            waitForRendering(notice)
            var row = findChild(notice, "notice_row")
            var top = Math.ceil(row.mapToItem(root, 0, 0).y)
            var image = grabImage(root)
            var background = image.pixel(700, top + 2)
            var drawn = 0
            for (var x = 92; x < 400; x += 2)
                for (var y = top; y < top + row.height; y += 2)
                    if (!Qt.colorEqual(image.pixel(x, y), background)) ++drawn
            compare(drawn, 0)
        }

        function findChildren_named(item, name) {
            var out = []
            function walk(o) {
                for (var i = 0; i < o.children.length; ++i) {
                    if (o.children[i].objectName === name) out.push(o.children[i])
                    walk(o.children[i])
                }
            }
            walk(item)
            return out
        }

        // --- One speed measure

        function test_metric_rating_data() {
            return [
                { tag: "good", rating: 0, word: "bon", colour: "#16A34A" },
                { tag: "average", rating: 1, word: "moyen", colour: "#F59E0B" },
                { tag: "slow", rating: 2, word: "lent", colour: "#DC2626" },
                { tag: "negative is slow", rating: -1, word: "lent", colour: "#DC2626" },
                { tag: "seven is slow", rating: 7, word: "lent", colour: "#DC2626" },
            ]
        }
        function test_metric_rating(row) {
            var metric = make(metric_component, { metric_name: "LCP", value_text: "2500 ms", rating: row.rating })
            var value = findChild(metric, "metric_value")
            compare(value.text, "2500 ms · " + row.word)
            verify(same_colour(value.color, row.colour))
            verify(same_colour(findChild(metric, "metric_fill").color, row.colour))
        }

        function test_metric_fill_data() {
            return [
                { tag: "zero shows a sliver", ratio: 0, width: 15 },
                { tag: "negative shows a sliver", ratio: -0.4, width: 15 },
                { tag: "half", ratio: 0.5, width: 250 },
                { tag: "full", ratio: 1, width: 500 },
                { tag: "beyond the scale", ratio: 1.7, width: 500 },
            ]
        }
        function test_metric_fill(row) {
            var metric = make(metric_component, { fill_ratio: row.ratio })
            fuzzyCompare(findChild(metric, "metric_fill").width, row.width, 0.01)
            compare(findChild(metric, "metric_track").width, 500)
            compare(findChild(metric, "metric_track").height, 8)
        }

        function test_metric_help_and_trend_parts() {
            var metric = make(metric_component, { metric_name: "CLS", value_text: "", help_text: "" })
            compare(findChild(metric, "metric_value").text, " · bon")
            verify(!findChild(metric, "metric_help").active)
            verify(!findChild(metric, "metric_trend").active)
            metric.trend = { kind: "mauvais", text: "", up: true }
            verify(!findChild(metric, "metric_trend").active)
            metric.trend = { kind: "mauvais", text: "+20 %", up: true }
            metric.help_text = "CLS : mesure si la page « saute »."
            layouts.settle(metric)
            var trend = findChild(metric, "metric_trend")
            verify(trend.active)
            compare(trend.item.rating, "mauvais")
            compare(trend.item.text, "+20 %")
            var help = findChild(metric, "metric_help")
            verify(help.active)
            tryCompare(help, "width", 16)
            // The badge and the value sit at the end of the line.
            var value = findChild(metric, "metric_value")
            fuzzyCompare(value.x + value.width, 500, 1)
            verify(trend.x + trend.width <= value.x)
        }

        // A short line takes its room from the word on what the measure
        // measures alone: a little short, the word goes on to a second line
        // and stays whole; at the line's least width it is down to "…". The
        // name, the value, the help mark and the badge keep their widths, and
        // the value ends inside the line.
        function test_metric_short_line_gives_way_in_its_description_data() {
            return [ { tag: "a little short", short_by: 40, cut: false }, { tag: "least width", least: true, cut: true } ]
        }
        function test_metric_short_line_gives_way_in_its_description(row) {
            var metric = make(metric_component, { metric_name: "TTFB", description: "temps de réponse du serveur",
                                                  value_text: "1801 ms", rating: 2,
                                                  help_text: "TTFB : temps de réponse de votre serveur." })
            metric.trend = { kind: "mauvais", text: "+20 %", up: true }
            settle(metric)
            var description = findChild(metric, "metric_description")
            // The line's width with the word whole.
            var natural = metric.minimum_width - description.Layout.minimumWidth + description.Layout.preferredWidth
            metric.width = row.least ? metric.minimum_width : natural - row.short_by
            settle(metric)
            for (var name of ["metric_name", "metric_value"]) {
                var text = findChild(metric, name)
                verify(text.width >= text.implicitWidth - 0.5, name + " whole")
                verify(!text.truncated, name + " not cut")
            }
            compare(findChild(metric, "metric_help").width, 16)
            compare(description.truncated, row.cut)
            if (row.least) {
                compare(description.width, description.Layout.minimumWidth)
                verify(description.Layout.minimumWidth < 20, "down to its \"…\"")
            } else {
                compare(description.lineCount, 2)
                verify(metric.implicitHeight > findChild(metric, "metric_name").implicitHeight + 12, "the line grows by a line")
            }
            verify(description.x + description.width <= findChild(metric, "metric_help").x + 0.5)
            var value = findChild(metric, "metric_value")
            verify(value.x + value.width <= metric.width + 0.5, "value inside the line")
        }

        // --- The page-speed card

        function test_speed_card_states_data() {
            return [
                { tag: "no measure", measures: false, summary: "", verdict: "", locked: false,
                  empty: true, rows: 0, has_summary: false, has_verdict: false },
                { tag: "measures", measures: true, summary: "82 % des pages s'affichent vite · 412 mesures",
                  verdict: "Votre site s'affiche vite.", locked: false, empty: false, rows: 4, has_summary: true, has_verdict: true },
                { tag: "measures without verdict", measures: true, summary: "82 % des pages s'affichent vite · 412 mesures",
                  verdict: "", locked: false, empty: false, rows: 4, has_summary: true, has_verdict: false },
                { tag: "measures without summary", measures: true, summary: "", verdict: "Votre site s'affiche vite.",
                  locked: false, empty: false, rows: 4, has_summary: false, has_verdict: true },
                { tag: "old pixel", measures: false, summary: "", verdict: "", locked: true,
                  empty: true, rows: 0, has_summary: false, has_verdict: false },
            ]
        }
        function test_speed_card_states(row) {
            UiState.speed_card_shown = row.measures
            UiState.speed_summary = row.summary
            UiState.speed_verdict = row.verdict
            UiState.old_script_stats = row.locked
            var card = make(speed_component)
            settle(card)
            compare(findChild(card, "speed_empty").active, row.empty)
            var names = ["lcp", "inp", "cls", "ttfb"]
            var found = 0
            for (var i = 0; i < names.length; ++i) if (findChild(card, "speed_row_" + names[i])) ++found
            compare(found, row.rows)
            compare(findChild(card, "speed_summary").active, row.has_summary)
            compare(findChild(card, "speed_verdict").active, row.has_verdict)
            verify(!part(card, "panel_search").active)
            compare(part(card, "panel_export").active, !row.locked)
            compare(part(card, "panel_padlock").active, row.locked)
            compare(part(card, "panel_notice").active, row.locked)
            compare(part(card, "panel_body").opacity, row.locked ? 0 : 1)
            verify(card.height >= 230)
            compare(card.height, Math.max(230, card.content_height))
        }

        // At its narrowest the page-speed card still shows its whole title,
        // beside the export button or the padlock, in a long language too.
        function test_speed_card_at_its_least_width_keeps_its_title_data() {
            return [
                { tag: "French", lang: "fr", locked: false },
                { tag: "German, old pixel", lang: "de", locked: true },
            ]
        }
        function test_speed_card_at_its_least_width_keeps_its_title(row) {
            UiState.ui_lang = row.lang
            UiState.speed_card_shown = false
            UiState.old_script_stats = row.locked
            var card = make(speed_component)
            card.width = card.minimum_width
            settle(card)
            var title = part(card, "panel_title")
            verify(!title.truncated, "title whole at " + card.width)
            verify(title.width >= Math.ceil(title.implicitWidth) - 0.5)
            compare(card.minimum_width, 32 + Math.ceil(part(card, "panel_header").implicitWidth))
        }

        function test_speed_rows_in_order_with_their_values() {
            UiState.speed_card_shown = true
            UiState.lcp_text = "2400 ms"
            UiState.lcp_level = 0
            UiState.lcp_gauge = 0.4
            UiState.ttfb_text = "1801 ms"
            UiState.ttfb_level = 2
            var card = make(speed_component)
            settle(card)
            var rows = ["lcp", "inp", "cls", "ttfb"].map(function(k) { return findChild(card, "speed_row_" + k) })
            var names = ["LCP", "INP", "CLS", "TTFB"]
            for (var i = 0; i < 4; ++i) {
                compare(rows[i].metric_name, names[i])
                if (i > 0) compare(rows[i].y, rows[i - 1].y + rows[i - 1].height + 12)
                compare(rows[i].width, 600 - 32)
            }
            compare(rows[0].description, "affichage")
            compare(rows[0].value_text, "2400 ms")
            fuzzyCompare(findChild(rows[0], "metric_fill").width, (600 - 32) * 0.4, 0.01)
            compare(findChild(rows[3], "metric_value").text, "1801 ms · lent")
            verify(rows[0].help_text.indexOf("LCP : ") === 0)
        }

        // A card at the least width it reports, where the summary's longest
        // word is what holds it (wider than any measure row can shrink to),
        // still gives the summary line its text down to that word, the badge
        // at its own width and both gaps, the filler included: nothing runs
        // past the line's end and the text is not clipped inside the word.
        function test_speed_summary_line_holds_its_least_width_data() {
            return [
                { tag: "text alone", trend: "" },
                { tag: "text and badge", trend: "+3 %" },
            ]
        }
        function test_speed_summary_line_holds_its_least_width(row) {
            UiState.speed_card_shown = true
            UiState.speed_summary = "82 % " + compound_word.text + " · 412"
            var trend = UiState.fast_pages_trend
            trend.kind = row.trend !== "" ? "bon" : ""
            trend.text = row.trend
            trend.up = true
            UiState.fast_pages_trend = trend
            var card = make(speed_component)
            settle(card)
            var line = findChild(card, "speed_summary").item
            compare(findChild(card, "speed_summary_trend").active, row.trend !== "")
            var rows = ["lcp", "inp", "cls", "ttfb"].map(function(k) { return findChild(card, "speed_row_" + k) })
            for (var i = 0; i < rows.length; ++i) verify(line.minimum_width > rows[i].minimum_width)
            card.width = card.minimum_width
            settle(card)
            var text = findChild(card, "speed_summary_text")
            compound_word.font = text.font
            verify(text.width >= Math.ceil(compound_word.advanceWidth) - 0.5, String(text.width))
            var last = line.children[line.children.length - 1]
            verify(last.x + last.width <= line.width + 0.5, String(last.x + last.width) + " > " + line.width)
        }

        // The card would like the width its widest part takes on one line:
        // given that width, the empty state, the summary with its badge or
        // the verdict, whichever is widest, keeps to one line; 2 px less and
        // that text wraps.
        function test_speed_card_would_like_its_widest_part_on_one_line_data() {
            var long_verdict = "Votre site s'affiche correctement mais pourrait être plus rapide : 82 % des pages en moins de 2,5 secondes. Il est plus rapide que la semaine d'avant."
            var long_summary = "82 % des pages s'affichent vite sur l'ensemble des visites mesurées de la période · 41 200 mesures"
            return [
                { tag: "empty state", measures: false, widest: "speed_empty" },
                { tag: "verdict", measures: true, summary: "82 % · 412 mesures", verdict: long_verdict, widest: "speed_verdict" },
                { tag: "summary and its badge", measures: true, summary: long_summary, trend: "+3 %",
                  verdict: "Votre site s'affiche vite.", widest: "speed_summary_text" },
            ]
        }
        function test_speed_card_would_like_its_widest_part_on_one_line(row) {
            UiState.speed_card_shown = row.measures
            UiState.speed_summary = row.summary || ""
            UiState.speed_verdict = row.verdict || ""
            var trend = UiState.fast_pages_trend
            trend.kind = row.trend ? "bon" : ""
            trend.text = row.trend || ""
            trend.up = true
            UiState.fast_pages_trend = trend
            var card = make(speed_component)
            settle(card)
            var widest = findChild(card, row.widest)
            var text = widest.item !== undefined ? widest.item : widest
            card.width = card.natural_width
            settle(card)
            compare(text.lineCount, 1)
            if (row.trend) {
                var line = findChild(card, "speed_summary").item
                var last = line.children[line.children.length - 1]
                verify(last.x + last.width <= line.width + 0.5)
            }
            card.width = card.natural_width - 2
            settle(card)
            verify(text.lineCount > 1, "2 px narrower, the widest text wraps")
        }

        // The summary's text box spans its line, the text at its top; the
        // badge stands 6 px after the text, 22 px high at the top of the line,
        // so a short summary beside it makes a 22 px line.
        function test_speed_summary_text_spans_its_line_data() {
            return [
                { tag: "text alone", trend: "" },
                { tag: "text and badge", trend: "+3 %" },
            ]
        }
        function test_speed_summary_text_spans_its_line(row) {
            UiState.speed_card_shown = true
            UiState.speed_summary = "82 % · 412 mesures"
            var trend = UiState.fast_pages_trend
            trend.kind = row.trend !== "" ? "bon" : ""
            trend.text = row.trend
            trend.up = true
            UiState.fast_pages_trend = trend
            var card = make(speed_component)
            settle(card)
            var line = findChild(card, "speed_summary").item
            var text = findChild(card, "speed_summary_text")
            compare(text.lineCount, 1)
            compare(text.verticalAlignment, Text.AlignTop)
            compare(text.y, 0)
            compare(text.height, line.height)
            if (row.trend === "") {
                compare(line.height, Math.ceil(text.contentHeight))
                return
            }
            verify(text.contentHeight < 22)
            compare(line.height, 22)
            var badge = findChild(card, "speed_summary_trend")
            compare(badge.y, 0)
            compare(badge.height, 22)
            compare(badge.x, text.x + text.width + 6)
        }

        // The summary keeps its one-line width while the line has room; in a
        // narrower card it wraps, the line growing with it, and even a card
        // narrower than a word leaves its longest word whole (the measure rows
        // above it hold the column wider than that).
        function test_speed_summary_wraps_but_keeps_its_words_data() {
            return [
                { tag: "room for one line", width: 600, wraps: false },
                { tag: "narrow card", width: 160, wraps: true },
                { tag: "narrower than a word", width: 70, wraps: true },
            ]
        }
        function test_speed_summary_wraps_but_keeps_its_words(row) {
            UiState.speed_card_shown = true
            UiState.speed_summary = "82 % des pages s'affichent vite · 412 mesures"
            var card = make(speed_component, { width: row.width })
            settle(card)
            var line = findChild(card, "speed_summary")
            var text = findChild(card, "speed_summary_text")
            verify(text !== null)
            longest_word.font = text.font
            verify(text.width >= Math.ceil(longest_word.advanceWidth) - 0.5, String(text.width))
            compare(text.lineCount > 1, row.wraps)
            if (!row.wraps) compare(text.width, Math.ceil(text.implicitWidth))
            compare(line.height, text.height)
        }
    }
}
