import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The statistics' tab content: which blocks exist for each tab and page
// state and how they stack, then the overview's key-figure cards, visit
// counters, summary and chart in their states.
Item {
    id: root
    width: 1300
    height: 900

    Component { id: container_component; AnalyticsTabContainer { width: 1200; content_width: 1200 } }
    Component { id: tile_component; KpiTile { width: 240; title_text: "Visiteurs"; icon: Icons.users } }
    Component { id: row_component; KpiTileRow { width: 1000 } }
    Component { id: counters_component; VisitCountersPanel { width: 1000 } }
    Component { id: brief_component; InBriefPanel { width: 800 } }
    Component { id: chart_component; VisitsChartCard { width: 1000 } }
    Component { id: lists_component; TopListsPanel { width: 1000 } }
    Component { id: devices_component; DeviceBreakdownCard { } }

    LayoutSettle { id: layouts }
    ItemFinder { id: finder }
    AtRest { id: rest }

    TestCase {
        name: "AnalyticsOverview"
        when: windowShown

        readonly property var slot_names: ["slot_key_figures", "slot_in_brief", "slot_visit_counters", "slot_visits_chart",
            "slot_top_lists", "slot_breakdowns", "slot_live_map", "slot_crossings", "slot_visitor_paths",
            "slot_guardian", "slot_email_alerts", "slot_visit_journal"]

        function make(component, props) {
            var o = createTemporaryObject(component, root, props || {})
            verify(o !== null)
            waitForRendering(o)
            tryVerify(function() { return rest.made(o) })
            layouts.settle(o)
            return o
        }
        function init() {
            UiState.dark = false
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.analytics_loading = false
            UiState.stats_loaded = true
            UiState.analytics_script_mode = "nouveau"
            UiState.summary_sentences = ["Vos visites progressent.", "La page /contact attire le plus."]
            UiState.map_shown = false
            UiState.paths_available = false
            UiState.cross_tables_shown = false
            UiState.guardian_loaded = false
            UiState.alerts_present = false
            UiState.old_script_stats = false
            UiState.conversions_unavailable = false
            UiState.conversions_text = ""
            UiState.comparison_shown = false
            UiState.analytics_visit_search = ""
            UiState.period_label = "30 derniers jours"
            UiState.right_to_left = false
        }
        function shown_slots(container) {
            var names = []
            for (const name of slot_names) if (findChild(container, name).active) names.push(name.substring(5))
            return names.join(" ")
        }

        function test_blocks_of_each_view_data() {
            return [
                { tag: "overview", tab: "ensemble", blocks: "key_figures in_brief visits_chart breakdowns" },
                { tag: "sources", tab: "sources", blocks: "breakdowns" },
                { tag: "visitors", tab: "visiteurs", blocks: "top_lists breakdowns" },
                { tag: "pages", tab: "pages", blocks: "top_lists breakdowns" },
                { tag: "journal", tab: "ip", blocks: "breakdowns visit_journal" },
                { tag: "map with its data", tab: "carte", map: true, blocks: "breakdowns live_map" },
                { tag: "an unknown tab", tab: "Ensemble", blocks: "breakdowns" },
                { tag: "summary hidden while loading", tab: "ensemble", loading: true, blocks: "key_figures visits_chart breakdowns" },
                { tag: "no summary sentence", tab: "ensemble", sentences: [], blocks: "key_figures visits_chart breakdowns" },
                { tag: "no period statistics", tab: "carte", stats: false, map: true,
                  blocks: "visit_counters visits_chart top_lists visit_journal" },
                { tag: "mode aucun shows all", tab: "sources", mode: "aucun", map: true, alerts: true,
                  blocks: "key_figures in_brief visits_chart top_lists live_map email_alerts visit_journal" },
                { tag: "mode compared exactly", tab: "sources", mode: "Aucun", blocks: "breakdowns" },
            ]
        }
        function test_blocks_of_each_view(row) {
            UiState.stats_loaded = row.stats !== false
            UiState.analytics_script_mode = row.mode !== undefined ? row.mode : "nouveau"
            UiState.analytics_loading = row.loading === true
            if (row.sentences !== undefined) UiState.summary_sentences = row.sentences
            UiState.map_shown = row.map === true
            UiState.alerts_present = row.alerts === true
            var container = make(container_component, { shown_tab: row.tab })
            compare(shown_slots(container), row.blocks)
        }

        function test_blocks_stack_twelve_pixels_apart_without_gaps_for_absent_ones() {
            UiState.summary_sentences = []
            var container = make(container_component, { shown_tab: "ensemble" })
            var figures = findChild(container, "slot_key_figures")
            var chart = findChild(container, "slot_visits_chart")
            compare(figures.y, 0)
            tryCompare(figures, "height", 138)
            // A block made between frames is given the container's width by
            // the column's next layout pass, before it is drawn.
            tryCompare(figures, "width", 1200)
            tryCompare(chart, "y", 138 + 12)
            tryCompare(chart, "height", 320)
            UiState.summary_sentences = ["Une phrase."]
            // Until its block is made (between frames) the summary's slot
            // takes no room and leaves no gap.
            var brief = findChild(container, "slot_in_brief")
            var room_kept_for_nothing = false
            tryVerify(function() {
                if (brief.item === null && brief.visible) room_kept_for_nothing = true
                return rest.made(container)
            })
            verify(!room_kept_for_nothing)
            tryCompare(brief, "y", 150)
            tryVerify(function() { return brief.height > 28 })
            tryCompare(chart, "y", 150 + brief.height + 12)
        }

        function test_the_map_guardian_and_alerts_take_at_least_230_px() {
            UiState.analytics_script_mode = "aucun"
            UiState.map_shown = true
            UiState.guardian_loaded = true
            UiState.alerts_present = true
            var container = make(container_component, { shown_tab: "ensemble" })
            for (const name of ["slot_live_map", "slot_guardian", "slot_email_alerts"])
                verify(findChild(container, name).height >= 230, name + ": " + findChild(container, name).height)
            compare(findChild(container, "slot_crossings").active, false)
            // They report it to the container, which reports the sum of its
            // blocks to the page: never less than the three floors 12 px apart.
            for (const name of ["slot_live_map", "slot_guardian", "slot_email_alerts"]) {
                verify(findChild(container, name).Layout.minimumHeight >= 230, name)
                verify(findChild(container, name).Layout.maximumHeight >= 230, name)
            }
            verify(container.Layout.minimumHeight >= 3 * 230 + 2 * 12, container.Layout.minimumHeight)
        }

        // The blocks of a fixed height tell the container that height as
        // their least and largest too: the key figures' 138 px, and the map,
        // guardian and alerts at their own height, 230 px at least; the
        // container adds them up with its gaps.
        function test_blocks_of_a_fixed_height_report_it_data() {
            return [
                { tag: "key figures", slot: "slot_key_figures", height: 138 },
                { tag: "live map", slot: "slot_live_map" },
                { tag: "guardian", slot: "slot_guardian" },
                { tag: "alerts", slot: "slot_email_alerts" },
            ]
        }
        function test_blocks_of_a_fixed_height_report_it(row) {
            UiState.analytics_script_mode = "aucun"
            UiState.map_shown = true
            UiState.guardian_loaded = true
            UiState.alerts_present = true
            var container = make(container_component, { shown_tab: "ensemble" })
            var slot = findChild(container, row.slot)
            verify(slot.item !== null)
            if (row.height !== undefined) compare(slot.height, row.height)
            else verify(slot.height >= 230, slot.height)
            compare([slot.Layout.minimumHeight, slot.Layout.maximumHeight], [slot.height, slot.height])
            var least = 0, largest = 0, shown = 0
            for (const name of slot_names) {
                var block = findChild(container, name)
                if (!block.item) continue
                least += block.Layout.minimumHeight
                largest += block.Layout.maximumHeight
                ++shown
            }
            verify(least >= 138 + 3 * 230)
            compare(container.Layout.minimumHeight, least + 12 * (shown - 1))
            compare(container.Layout.maximumHeight, largest + 12 * (shown - 1))
        }

        function test_a_tab_switch_makes_the_overview_afresh() {
            var container = make(container_component, { shown_tab: "ensemble" })
            var first = findChild(container, "slot_key_figures").item
            container.shown_tab = "visiteurs"
            compare(findChild(container, "slot_key_figures").item, null)
            var breakdowns = findChild(container, "slot_breakdowns").item
            container.shown_tab = "ensemble"
            tryVerify(function() { return rest.made(container) })
            verify(findChild(container, "slot_key_figures").item !== first)
            compare(findChild(container, "slot_breakdowns").item, breakdowns)  // kept on every tab
        }

        function test_a_key_figure_card_data() {
            return [
                { tag: "loading", loading: true, trend: "+12 %", badge: "Sans cookie", parts: "skeleton help" },
                { tag: "with a change", trend: "+12 %", badge: "Sans cookie", parts: "lead trend help" },
                { tag: "line alone", trend: "", badge: "Sans cookie", parts: "lead badge help" },
                { tag: "figure alone", trend: "", badge: "", parts: "lead help" },
                { tag: "blank line is a line", trend: "", badge: " ", parts: "lead badge help" },
                { tag: "no help", trend: "", badge: "", help: "", parts: "lead" },
                { tag: "loading without help", loading: true, trend: "", badge: "", help: "", parts: "skeleton" },
            ]
        }
        function test_a_key_figure_card(row) {
            var tile = make(tile_component, { loading: row.loading === true, trend_text: row.trend, trend_rating: "bon",
                                              trend_up: true, badge_text: row.badge, lead_text: "1 234",
                                              help_text: row.help !== undefined ? row.help : "Combien de personnes." })
            var parts = []
            for (const part of ["skeleton", "lead", "badge", "trend", "help"])
                if (findChild(tile, "tile_" + part).active) parts.push(part)
            compare(parts.join(" "), row.parts)
            compare(tile.height, 138)
            if (row.parts.indexOf("trend") >= 0) {
                var badge = findChild(tile, "tile_trend_badge")
                compare(badge.text, row.trend)
                verify(Qt.colorEqual(badge.tone, Theme.kind_text_color("success")))
            }
            if (row.parts.indexOf("help") >= 0) {
                var help = findChild(tile, "tile_help")
                compare(help.x, 240 - 24)
                compare(help.y, 8)
                // 16 px square that takes the pointer all over, round a
                // 15 px icon.
                var touch = findChild(help.item, "help_tip_touch")
                compare([touch.width, touch.height], [16, 16])
                var icon = findChild(help.item, "help_tip_icon")
                compare([icon.x, icon.y, icon.width, icon.height], [0.5, 0.5, 15, 15])
            }
            if (row.parts.indexOf("skeleton") >= 0) {
                var bar = findChild(tile, "tile_skeleton").item
                compare(bar.width, 90)
                compare(bar.height, 26)
                compare(bar.mapToItem(tile, 0, 0).x, 18)
            }
        }

        // A card's widths come from its texts as they are drawn: the title
        // and the line under the figure, each on one line in its own font,
        // the title's longest word too; they follow new texts once the
        // card is made.
        function test_a_key_figure_card_measures_its_texts_as_drawn_data() {
            return [
                { tag: "as made", title: "Visiteurs", badge: "Sans cookie" },
                { tag: "new texts", title: "Visiteurs", badge: "Sans cookie",
                  new_title: "Temps moyen par page lue", new_badge: "Pages par visiteur : 12,5" },
            ]
        }
        function test_a_key_figure_card_measures_its_texts_as_drawn(row) {
            var tile = make(tile_component, { loading: false, title_text: row.title, badge_text: row.badge,
                                              lead_text: "12", help_text: "" })
            if (row.new_title !== undefined) {
                tile.title_text = row.new_title
                tile.badge_text = row.new_badge
            }
            var title = findChild(tile, "stat_label")
            var line = findChild(tile, "tile_caption")
            var word = createTemporaryQmlObject("import QtQuick; TextMetrics { }", tile)
            word.font = title.font
            word.text = Graphemes.longest_unbreakable(title.text)
            var head = title.parent
            compare(head.title_width, Math.ceil(title.implicitWidth))
            compare(head.title_word_width, Math.ceil(word.advanceWidth))
            compare(line.natural_width, Math.ceil(line.implicitWidth))
            compare(tile.natural_width, Math.max(tile.least_width, 36 + Math.max(118, 46 + Math.max(72, head.title_width),
                                                                               Math.ceil(findChild(tile, "tile_lead").item.implicitWidth),
                                                                               line.natural_width)))
        }

        // A title on one line takes the head's whole second cell, the help
        // tip's corner included (it passes under the tip), and the card asks
        // for no more than the icon box, the gap and the title; a title the
        // card's width breaks on two lines keeps 6 px clear of the tip.
        function test_the_title_keeps_clear_of_the_help_tip_on_two_lines_data() {
            return [
                { tag: "short title at the card's width", title: "Visiteurs", width: "natural", lines: 1 },
                { tag: "long title at the card's width", title: "Temps moyen passé par page lue", width: "natural", lines: 1 },
                { tag: "long title at the least width", title: "Temps moyen passé par page lue", width: "least", lines: 2 },
                { tag: "long title, no tip, least width", title: "Temps moyen passé par page lue", width: "least",
                  lines: 2, help: "" },
            ]
        }
        function test_the_title_keeps_clear_of_the_help_tip_on_two_lines(row) {
            var tile = make(tile_component, { title_text: row.title, lead_text: "12", badge_text: "",
                                              help_text: row.help !== undefined ? row.help : "Une aide." })
            var title = findChild(tile, "stat_label")
            var head = title.parent
            compare(tile.natural_width, 36 + Math.max(118, 46 + Math.max(72, head.title_width)))
            tile.width = row.width === "natural" ? tile.natural_width : tile.least_width
            // The head's margin follows the new width at the next layout.
            var room = row.lines > 1 && tile.help_text !== "" ? 6 : 0
            tryVerify(function() { return Math.abs(title.mapToItem(tile, title.width, 0).x - (tile.width - 18 - room)) < 0.5 })
            compare(title.lineCount, row.lines)
            verify(!title.truncated)
        }

        // The page's content width decides, not the row's own width; a row
        // the page hands nothing shows four cards.
        function test_the_conversions_card_needs_more_than_900_px_data() {
            return [
                { tag: "900 px", width: 900, content: 900, shown: false },
                { tag: "901 px", width: 901, content: 901, shown: true },
                { tag: "no page", width: 1200, shown: false },
            ]
        }
        function test_the_conversions_card_needs_more_than_900_px(row) {
            var tiles = make(row_component, row.content !== undefined ? { width: row.width, content_width: row.content }
                                                                        : { width: row.width })
            compare(findChild(tiles, "tile_conversions").active, row.shown)
            // The shown cards fill the row, 12 px apart, or the row's
            // minimum width when that is wider (the page then scrolls).
            var last = findChild(tiles, row.shown ? "tile_conversions" : "tile_time")
            fuzzyCompare(last.x + last.width, Math.max(row.width, tiles.minimum_width), 1)
            fuzzyCompare(findChild(tiles, "tile_visitors").x, findChild(tiles, "tile_views").width + 12, 1)
            compare(tiles.height, 138)
        }

        function test_the_change_pill_keeps_its_width_beside_a_long_line() {
            var tile = make(tile_component, { width: 154, trend_text: "+12,5 %", trend_rating: "bon", trend_up: true,
                                              badge_text: "Du 01/04/2026 au 30/04/2026, toutes les pages" })
            var pill = findChild(tile, "tile_trend_badge")
            compare(pill.width, pill.implicitWidth)
            var line = findChild(findChild(tile, "tile_trend").item, "tile_caption")
            verify(!line.truncated, "wrapped, not cut")
            verify(line.lineCount > 1)
            fuzzyCompare(line.mapToItem(tile, 0, 0).x, 18 + pill.width + 6, 1)
            verify(line.mapToItem(tile, line.width, 0).x <= 154 - 18 + 0.5)
        }

        // At its least width a card still shows every text whole, inside
        // the card: its title clear of the help tip and its line (alone or
        // after the change pill) on at most two lines, its figure on one;
        // so the row at its minimum width cuts nothing, in the languages
        // with the longest texts.
        function test_no_card_text_is_cut_at_the_least_width_data() {
            return [
                { tag: "German row", lang: "de", period: "letzte 30 Tage" },
                { tag: "Japanese row", lang: "ja", period: "過去30日間" },
                { tag: "Hebrew row", lang: "he", period: "30 הימים האחרונים" },
                { tag: "German card with a change", lang: "de", trend: "+28 %", badge: "Anrufe, E-Mails, Formulare" },
            ]
        }
        function test_no_card_text_is_cut_at_the_least_width(row) {
            UiState.ui_lang = row.lang
            UiState.right_to_left = row.lang === "he"
            var cards
            if (row.trend === undefined) {
                UiState.period_label = row.period
                UiState.conversions_text = "44 (17.4 %)"
                UiState.avg_duration_text = "1 Min. 28 s"
                UiState.pages_per_visit_text = "2.3"
                var tiles = make(row_component, { width: 1200, content_width: 1200 })
                tiles.width = tiles.minimum_width
                layouts.settle(tiles)
                tryVerify(function() { return Math.abs(tiles.share - tiles.wanted_share) < 0.01 })
                layouts.settle(tiles)
                cards = ["tile_views", "tile_visitors", "tile_live", "tile_time"].map(function(name) { return findChild(tiles, name) })
                cards.push(findChild(tiles, "tile_conversions").item)
                var last = cards[cards.length - 1]
                fuzzyCompare(last.mapToItem(tiles, last.width, 0).x, tiles.width, 1)
            } else {
                var tile = make(tile_component, { title_text: Tr.t("Temps moyen / page"), lead_text: "1 Min. 28 s",
                                                  trend_text: row.trend, trend_rating: "bon", trend_up: true,
                                                  badge_text: row.badge, help_text: "Hilfe" })
                tile.width = tile.least_width
                layouts.settle(tile)
                cards = [tile]
            }
            for (const card of cards) {
                fuzzyCompare(card.width, card.least_width, 0.5)
                var title = findChild(card, "stat_label")
                // The title is clear of the help tip: on two lines it ends
                // before the tip's corner, on one it runs below the tip
                // (once the head has taken the width its title asks for).
                tryVerify(function() { return title_clear_of_tip(card) }, 1000, title.text)
                var texts = [title, findChild(card, "tile_lead").item].concat(finder.all(card, "tile_caption"))
                for (const text of texts) {
                    verify(!text.truncated, "cut: " + text.text)
                    verify(text.lineCount <= 2, text.text + ": " + text.lineCount + " lines")
                    verify(text.contentWidth <= text.width + 0.5,
                           text.text + ": " + text.contentWidth + " in " + text.width)
                    verify(text.mapToItem(card, text.width, 0).x <= card.width - 18 + 0.5, "inside the card: " + text.text)
                    var top = text.mapToItem(card, 0, (text.height - text.contentHeight) / 2).y
                    verify(top >= 0 && top + text.contentHeight <= card.height, "inside the card's height: " + text.text)
                }
                compare(findChild(card, "tile_lead").item.lineCount, 1)
            }
        }

        function title_clear_of_tip(card) {
            var title = findChild(card, "stat_label")
            var help = findChild(card, "tile_help")
            if (title.lineCount > 1) return title.mapToItem(card, title.width, 0).x <= help.x + 0.5
            return title.mapToItem(card, 0, (title.height - title.contentHeight) / 2).y >= help.y + help.height
        }

        // A card's title takes the head's whole width after the icon box
        // while it sits on one line, under the help tip as well; only a
        // title on two lines keeps 6 px clear of the tip's corner. The
        // card's least and natural widths follow.
        function test_a_title_keeps_clear_of_the_help_tip_only_on_two_lines_data() {
            return [
                { tag: "short title", title: "Visiteurs", help: "?", width: 154, least: 154, lines: 1 },
                { tag: "short title in a wide card", title: "Visiteurs", help: "?", width: 240, least: 154, lines: 1 },
                { tag: "long title, one line", title: "Temps moyen / page", help: "?", width: 0, lines: 1 },
                { tag: "long title, two lines", title: "Temps moyen passé sur chaque page", help: "?", width: -1, lines: 2 },
                { tag: "long title, no help tip", title: "Temps moyen passé sur chaque page", help: "", width: -1, lines: 2 },
            ]
        }
        function test_a_title_keeps_clear_of_the_help_tip_only_on_two_lines(row) {
            var tile = make(tile_component, { title_text: row.title, help_text: row.help, lead_text: "12", badge_text: "" })
            var head = findChild(tile, "stat_label").parent
            // 0: just wide enough for the whole title on one line; -1: the
            // card's least width.
            tile.width = row.width > 0 ? row.width : row.width === 0 ? 36 + 46 + head.title_width : tile.least_width
            layouts.settle(tile)
            var title = findChild(tile, "stat_label")
            if (row.least !== undefined) compare(tile.least_width, row.least)
            compare(tile.natural_width, Math.max(tile.least_width, 36 + 46 + Math.max(72, head.title_width)))
            compare(title.lineCount, row.lines)
            verify(!title.truncated)
            var room = row.lines > 1 && row.help !== "" ? 6 : 0
            fuzzyCompare(title.mapToItem(tile, title.width, 0).x, tile.width - 18 - room, 0.5)
            if (row.help !== "") verify(title_clear_of_tip(tile))
            if (row.width === -1 && row.help !== "")
                compare(tile.least_width, 36 + 46 + Math.max(72, RowWidths.two_lines(head.title_width, head.title_word_width)) + 6)
        }

        // At any width the row may give a card, from its least width up, its
        // texts stay inside its 138 px: a line after the change pill takes a
        // second line only where the card's height holds it, and otherwise
        // the card keeps it on one.
        function test_every_text_stays_inside_the_card_at_any_width_data() {
            return [
                { tag: "Japanese time with a change", lang: "ja", lead: "1分28秒", trend: "+12 %",
                  badge: "訪問者あたりのページ数： 2.3" },
                { tag: "Japanese time alone", lang: "ja", lead: "1分28秒", trend: "", badge: "訪問者あたりのページ数： 2.3" },
                { tag: "German time with a change", lang: "de", lead: "1 Min. 28 s", trend: "+12 %",
                  badge: "Seiten pro Besucher: 2.3" },
                { tag: "French time with a change", lang: "fr", lead: "1 min 28 s", trend: "+12 %",
                  badge: "Pages par visiteur : 2,3" },
                { tag: "Hebrew time with a change", lang: "he", lead: "1 דק׳ 28 שנ׳", trend: "+12 %",
                  badge: "דפים למבקר: 2.3" },
            ]
        }
        function test_every_text_stays_inside_the_card_at_any_width(row) {
            UiState.ui_lang = row.lang
            UiState.right_to_left = row.lang === "he"
            var tile = make(tile_component, { title_text: Tr.t("Temps moyen / page"), icon: Icons.timer,
                                              lead_text: row.lead, trend_text: row.trend, trend_rating: "bon",
                                              trend_up: true, badge_text: row.badge, help_text: "?" })
            var faults = []
            for (var width = Math.ceil(tile.least_width); width <= tile.natural_width + 20; width += 4) {
                tile.width = width
                layouts.settle(tile)
                var texts = [findChild(tile, "stat_label"), findChild(tile, "tile_lead").item]
                              .concat(finder.all(tile, "tile_caption"))
                for (const text of texts) {
                    var top = text.mapToItem(tile, 0, (text.height - text.contentHeight) / 2).y
                    if (top < 0 || top + text.contentHeight > tile.height + 0.5)
                        faults.push(width + " px: \"" + text.text + "\" from " + top + " to " + (top + text.contentHeight))
                }
            }
            compare(faults, [])
        }

        // Cards share the row within their limits: while the loading bar
        // shows none grows past its least width (its head's), the
        // conversions card included; a figure wider than a share widens its
        // card.
        function test_key_figure_card_widths_data() {
            return [
                { tag: "loading", loading: true, figure: "12 (3.4 %)", head_only: true },
                { tag: "loaded", loading: false, figure: "12 (3.4 %)" },
                { tag: "long figure", loading: false, figure: "123 456 789 012 (100.0 %)" },
            ]
        }
        function test_key_figure_card_widths(row) {
            UiState.analytics_loading = row.loading
            UiState.conversions_text = row.figure
            var tiles = make(row_component, { width: 1200, content_width: 1200 })
            var cards = ["tile_views", "tile_visitors", "tile_live", "tile_time"].map(function(name) { return findChild(tiles, name) })
            cards.push(findChild(tiles, "tile_conversions").item)
            if (row.head_only) {
                // Each at its least width, which its head sets: at least
                // 154, the title whole on at most two lines.
                for (const card of cards) {
                    fuzzyCompare(card.width, card.least_width, 1)
                    verify(card.least_width >= 154)
                    var title = findChild(card, "stat_label")
                    verify(!title.truncated && title.lineCount <= 2, title.text)
                }
                verify(cards.some(function(card) { return card.width > 154 }), "a French title wider than 72 px")
                return
            }
            // Loaded, the cards fill the row and none is narrower than its
            // figure.
            var last = findChild(tiles, "tile_conversions")
            fuzzyCompare(last.x + last.width, 1200, 1)
            for (const card of cards) {
                verify(card.width > 154)
                verify(card.width >= Math.ceil(findChild(card, "tile_lead").item.implicitWidth) + 36 - 0.5)
            }
            // Each card starts from the width its whole title, figure and
            // line need, and the rest of the row is shared out equally.
            const wanted = cards.map(function(card) { return card.natural_width })
            verify(Math.max(...wanted) - Math.min(...wanted) > 10)
            for (let i = 1; i < cards.length; ++i)
                fuzzyCompare(cards[i].width - wanted[i], cards[0].width - wanted[0], 1)
        }

        // What the row asks of its holder: every shown card at its least
        // width, 12 px apart, and each card at
        // its own width as the width it would like (not the width it was
        // given). The container asks for the widest minimum of the blocks it
        // holds at the moment.
        function test_the_row_and_the_container_report_their_widths_data() {
            return [
                { tag: "loading, four cards", loading: true, content: 900, cards: 4 },
                { tag: "loading, five cards", loading: true, content: 1200, cards: 5 },
                { tag: "a long figure", loading: false, content: 1200, figure: "123 456 789 012 (100.0 %)" },
            ]
        }
        function test_the_row_and_the_container_report_their_widths(row) {
            UiState.analytics_loading = row.loading
            UiState.conversions_text = row.figure || ""
            var container = make(container_component, { shown_tab: "ensemble", content_width: row.content })
            var tiles = findChild(container, "slot_key_figures").item
            var minimum
            if (row.cards !== undefined) {
                var heads = ["tile_views", "tile_visitors", "tile_live", "tile_time"].map(function(name) { return findChild(tiles, name) })
                if (row.cards === 5) heads.push(findChild(tiles, "tile_conversions").item)
                compare(heads.length, row.cards)
                minimum = 12 * (row.cards - 1)
                for (const card of heads) minimum += card.least_width
            } else {
                minimum = 4 * 12
                for (const name of ["tile_views", "tile_visitors", "tile_live", "tile_time"])
                    minimum += findChild(tiles, name).least_width
                minimum += findChild(tiles, "tile_conversions").item.least_width
                verify(minimum > 5 * 154 + 48)
            }
            fuzzyCompare(tiles.minimum_width, minimum, 0.01)
            compare(container.minimum_width, Math.max(minimum, widest_other_minimum(container, "slot_key_figures")))
            // While the loading bar shows, a card would like no more than
            // its least width (the time's title then on two lines), and
            // neither would the row.
            if (row.loading) {
                var time = findChild(tiles, "tile_time")
                verify(time.title_least < findChild(time, "stat_label").parent.title_width)
                fuzzyCompare(tiles.preferred_width, minimum, 0.01)
            }
            if (!row.loading) tryVerify(function() { return tiles.preferred_width < tiles.width - 12 })
            // Off the overview the row is gone, and its minimum with it.
            container.shown_tab = "ip"
            tryVerify(function() { return rest.made(container) })
            compare(container.minimum_width, widest_other_minimum(container, "slot_key_figures"))
        }
        function widest_other_minimum(container, left_out) {
            var widest = 0
            for (const name of slot_names) {
                var slot = findChild(container, name)
                if (name !== left_out && slot.item && slot.item.minimum_width !== undefined)
                    widest = Math.max(widest, slot.item.minimum_width)
            }
            return widest
        }

        function test_the_new_script_figures_data() {
            return [
                { tag: "new script", old: false, time: "1 min 05 s", line: "Pages par visiteur : 2.4", icon: "timer" },
                { tag: "old script", old: true, time: "—", line: "Nouveau script", icon: "lock" },
            ]
        }
        function test_the_new_script_figures(row) {
            UiState.avg_duration_text = "1 min 05 s"
            UiState.pages_per_visit_text = "2.4"
            UiState.conversions_text = "12 (3.4 %)"
            UiState.old_script_stats = row.old
            UiState.conversions_unavailable = row.old
            var tiles = make(row_component, { width: 1200, content_width: 1200 })
            var time = findChild(tiles, "tile_time")
            compare(time.lead_text, row.time)
            compare(time.badge_text, row.line)
            verify(time.icon.indexOf(row.icon) >= 0)
            compare(time.trend_text, "")
            var conversions = findChild(tiles, "tile_conversions").item
            compare(conversions.lead_text, row.old ? "—" : "12 (3.4 %)")
            compare(conversions.badge_text, row.old ? "Nouveau script" : "Appels, e-mails, formulaires")
            verify(conversions.icon.indexOf(row.old ? "lock" : "phone-call") >= 0)
            var live = findChild(tiles, "tile_live")
            compare(live.badge_text, "24 h : " + UiState.views_24h_text)
            compare(live.trend_text, "")
        }

        function test_the_visit_counters_data() {
            return [
                { tag: "narrow, no search", width: 900, search: "", mobile: false, line: "Depuis l'installation" },
                { tag: "wide, with a search", width: 1000, search: "paris", mobile: true, line: "Filtrées par la recherche" },
            ]
        }
        function test_the_visit_counters(row) {
            UiState.analytics_visit_search = row.search
            var strip = make(counters_component, { width: row.width })
            compare(findChild(strip, "counter_mobile").active, row.mobile)
            compare(findChild(strip, "counter_recorded").badge_text, row.line)
            compare(findChild(strip, "counter_24h").trend_text, "")
            UiState.analytics_loading = true
            verify(findChild(findChild(strip, "counter_30d"), "tile_skeleton").active)
            verify(!findChild(findChild(strip, "counter_30d"), "tile_lead").active)
        }

        function test_the_summary_data() {
            return [{ tag: "compared", compared: true }, { tag: "not compared", compared: false }]
        }
        function test_the_summary(row) {
            UiState.comparison_shown = row.compared
            var brief = make(brief_component)
            compare(findChild(brief, "in_brief_rows").count, 2)
            compare(findChild(brief, "in_brief_help").active, row.compared)
            compare(findChild(brief, "in_brief_title").text, "En bref")
            // Its parent is told the least height of the title row and the
            // two sentences, 6 px apart, with 14 px above and below.
            var rows = findChild(brief, "in_brief_rows")
            var least = findChild(brief, "in_brief_title").parent.Layout.minimumHeight
            for (var i = 0; i < rows.count; ++i) least += rows.itemAt(i).Layout.minimumHeight
            verify(least > 0)
            compare(brief.Layout.minimumHeight, least + 2 * 6 + 28)
            if (row.compared) {
                // The tip is 16 px square and takes the pointer all over,
                // round its 15 px icon; its bubble opens to the right.
                var tip = findChild(brief, "in_brief_help").item
                compare([tip.width, tip.height], [16, 16])
                var touch = findChild(tip, "help_tip_touch")
                compare([touch.width, touch.height], [16, 16])
                var icon = findChild(tip, "help_tip_icon")
                compare([icon.x, icon.y, icon.width, icon.height], [0.5, 0.5, 15, 15])
                compare(tip.open_leftward, false)
            }
            var before = brief.implicitHeight
            UiState.summary_sentences = ["Une phrase bien plus longue que la largeur du bloc, ".repeat(6), "Deux."]
            tryVerify(function() { return brief.implicitHeight > before })  // the long sentence wraps
        }

        // A new list of sentences is shown by the rows already there; rows
        // are added for more sentences and dropped for fewer.
        function test_the_summary_rows_take_the_new_sentences_in_place() {
            var brief = make(brief_component)
            var rows = findChild(brief, "in_brief_rows")
            var first = rows.itemAt(0)
            var second = rows.itemAt(1)
            UiState.summary_sentences = ["Trois visites.", "Deux pages.", "Une source."]
            compare(rows.count, 3)
            compare(rows.itemAt(0), first)
            compare(rows.itemAt(1), second)
            compare(findChild(first, "summary_sentence").text, "Trois visites.")
            compare(findChild(rows.itemAt(2), "summary_sentence").text, "Une source.")
            UiState.summary_sentences = ["Plus qu'une."]
            compare(rows.count, 1)
            compare(rows.itemAt(0), first)
            compare(findChild(first, "summary_sentence").text, "Plus qu'une.")
        }

        // The block needs its title row (sparkles, title and, while a period
        // is compared, the help tip) and each sentence's longest word; at
        // that width nothing passes its frame, and a sentence cut by a
        // narrower block is clipped at its row's end.
        function test_the_summary_least_width_data() {
            const word = "Anticonstitutionnellement".repeat(3)
            return [
                { tag: "title row alone", compared: false, sentences: ["Oui, un peu."], tip: 0 },
                { tag: "title row with the tip", compared: true, sentences: ["Oui, un peu."], tip: 24 },
                { tag: "a long word", compared: true, sentences: ["Court.", "Voyez " + word + " ici."], word: word },
            ]
        }
        function test_the_summary_least_width(row) {
            UiState.comparison_shown = row.compared
            UiState.summary_sentences = row.sentences
            var brief = make(brief_component)
            var title = findChild(brief, "in_brief_title")
            if (row.word === undefined) {
                // The title row's cells and the gaps between them, the one
                // before the filler included: title + 32, or + 56 with the tip.
                compare(brief.minimum_width, 30 + Math.ceil(title.implicitWidth) + 32 + row.tip)
            } else {
                verify(brief.minimum_width > 30 + Math.ceil(title.implicitWidth) + 56)
            }
            brief.width = brief.minimum_width
            layouts.settle(brief)
            var help = findChild(brief, "in_brief_help")
            var end = help.active ? help.mapToItem(brief, help.width, 0).x : title.mapToItem(brief, title.width, 0).x
            verify(end <= brief.width - 14 + 0.5, "the title row inside the frame: " + end)
            for (const sentence of finder.all(brief, "summary_sentence")) {
                verify(sentence.mapToItem(brief, sentence.contentWidth, 0).x <= brief.width - 14 + 0.5,
                       "the sentence inside the frame: " + sentence.text)
                verify(sentence.clip)
            }
        }

        // The title row and the bullet rows keep their left-to-right order in
        // Hebrew (only the texts' alignment follows), and a block narrower
        // than its title row never squeezes the title.
        function test_the_summary_keeps_its_order_data() {
            return [
                { tag: "left to right", rtl: false, width: 800, align: Text.AlignLeft },
                { tag: "right to left", rtl: true, width: 800, align: Text.AlignRight },
                { tag: "right to left, narrow", rtl: true, width: 60, align: Text.AlignRight },
            ]
        }
        function test_the_summary_keeps_its_order(row) {
            UiState.right_to_left = row.rtl
            UiState.comparison_shown = true
            var brief = make(brief_component, { width: row.width })
            var icon = findChild(brief, "in_brief_icon")
            var title = findChild(brief, "in_brief_title")
            var help = findChild(brief, "in_brief_help")
            compare(icon.mapToItem(brief, 0, 0).x, 16)
            compare(icon.width, 16)
            verify(title.width >= Math.ceil(title.implicitWidth))
            fuzzyCompare(title.mapToItem(brief, 0, 0).x, 16 + 16 + 8, 0.5)
            fuzzyCompare(help.mapToItem(brief, 0, 0).x, 16 + 16 + 8 + title.width + 8, 0.5)
            compare(title.horizontalAlignment, row.align)
            var bullets = finder.all(brief, "summary_bullet")
            var sentences = finder.all(brief, "summary_sentence")
            compare(bullets.length, 2)
            for (var i = 0; i < bullets.length; ++i) {
                compare(bullets[i].mapToItem(brief, 0, 0).x, 16)
                verify(sentences[i].mapToItem(brief, 0, 0).x > 16 + bullets[i].width)
                compare(sentences[i].horizontalAlignment, row.align)
            }
        }

        // However long the sentence, the bullet keeps its whole width and the
        // sentence starts 8 px after it; a sentence that needs more than the
        // row wraps under its own start.
        function test_a_bullet_keeps_its_width_beside_a_long_sentence_data() {
            const long_sentence = "Vos visites progressent nettement par rapport à la période précédente, ".repeat(4)
            return [
                { tag: "short sentence", sentence: "Oui.", width: 800 },
                { tag: "long sentence", sentence: long_sentence, width: 800 },
                { tag: "long sentence, narrow block", sentence: long_sentence, width: 0 },
            ]
        }
        function test_a_bullet_keeps_its_width_beside_a_long_sentence(row) {
            UiState.summary_sentences = [row.sentence]
            var brief = make(brief_component)
            if (row.width > 0) brief.width = row.width
            else brief.width = brief.minimum_width
            layouts.settle(brief)
            var bullet = findChild(brief, "summary_bullet")
            var sentence = findChild(brief, "summary_sentence")
            compare(bullet.width, Math.ceil(bullet.implicitWidth))
            fuzzyCompare(sentence.mapToItem(bullet.parent, 0, 0).x, bullet.width + 8, 0.5)
            fuzzyCompare(sentence.mapToItem(brief, sentence.width, 0).x, brief.width - 14, 0.5)
        }

        function test_the_devices_card_stacks_its_legend_under_the_ring_data() {
            return [{ tag: "no device", rows: 0 }, { tag: "three devices", rows: 3 }, { tag: "more rows than room", rows: 9 }]
        }
        function test_the_devices_card_stacks_its_legend_under_the_ring(row) {
            var slices = []
            for (var i = 0; i < row.rows; ++i)
                slices.push({ key: "", label: "Appareil " + i, path: "", color: Theme.primary, value: 10 - i })
            var card = make(devices_component, { rows: slices })
            compare(card.width, 300)
            compare(card.height, 320)
            var ring = findChild(card, "devices_ring")
            var at = ring.mapToItem(card, 0, 0)
            compare(ring.width, 156)
            compare(ring.height, 156)
            compare(at.x, 72)  // centred in the 268 px between the side paddings
            var rows = []
            var legend = findChild(card, "devices_legend")
            for (var j = 0; j < legend.children.length; ++j)
                if (legend.children[j].objectName === "legend_row") rows.push(legend.children[j])
            compare(rows.length, row.rows)
            var y = at.y + 156 + 12
            for (var k = 0; k < rows.length; ++k) {
                var p = rows[k].mapToItem(card, 0, 0)
                compare(p.x, 16)
                compare(rows[k].width, 268)
                fuzzyCompare(p.y, y, 0.5)
                compare(findChild(rows[k], "legend_label").px, 12.5)
                y += rows[k].height + 6
            }
            compare(card.height, 320)  // extra rows run past the bottom, the card keeps its size
        }

        // A device name is never shortened: a short one leaves its count at
        // the row's right end, a long one pushes the count past the row.
        function test_a_device_name_is_never_shortened_data() {
            return [
                { tag: "short name", label: "Mobile", past: false },
                { tag: "name longer than the row", label: "Téléviseur connecté du salon avec navigateur intégré très ancien", past: true },
            ]
        }
        function test_a_device_name_is_never_shortened(row) {
            var card = make(devices_component, { rows: [{ key: "", label: row.label, path: "", color: Theme.primary, value: 1234 }] })
            var r = finder.all(card, "legend_row")[0]
            var label = findChild(r, "legend_label")
            var count = findChild(r, "legend_count")
            compare(r.width, 268)
            compare(count.text, "1234")
            compare(label.x, 18)
            verify(!label.truncated)
            verify(label.width >= Math.ceil(label.implicitWidth))
            compare(count.x, label.x + label.width + 8)
            if (row.past) verify(count.x + count.width > 268)
            else compare(count.x + count.width, 268)
        }

        function test_the_chart_card_data() {
            return [
                { tag: "period statistics compared", stats: true, compared: true, width: 1000, devices: true,
                  title: "Pages vues · 30 derniers jours", unit: "pages vues", previous: 2 },
                { tag: "30 days, not compared, narrow", stats: false, compared: false, width: 900, devices: false,
                  title: "Visites sur 30 jours", unit: "visites", previous: 0 },
                { tag: "wide but not handed the page's width", stats: false, compared: false, width: 1000, devices: false,
                  title: "Visites sur 30 jours", unit: "visites", previous: 0, no_page: true },
            ]
        }
        function test_the_chart_card(row) {
            UiState.stats_loaded = row.stats
            UiState.comparison_shown = row.compared
            UiState.previous_bar_ratios = [0.5, 0.25]
            UiState.previous_bar_values = [4, 2]
            var panel = make(chart_component, row.no_page ? { width: row.width } : { width: row.width, content_width: row.width })
            compare(findChild(panel, "chart_heading").title, row.title)
            compare(findChild(panel, "devices_card").active, row.devices)
            fuzzyCompare(findChild(panel, "chart_card").width, row.devices ? row.width - 312 : row.width, 1)
            compare(findChild(panel, "chart_legend").active, row.compared)
            var series = findChild(panel, "chart_series")
            compare(series.unit, row.unit)
            compare(series.previous_ratios.length, row.previous)
            compare(series.previous_values.length, row.previous)
            compare(findChild(panel, "chart_card").height, 320)
            // The header row and the legend keep their heights, 12 px apart
            // under a 14 px padding; the chart takes the rest down to 14 px
            // above the card's bottom.
            var card = findChild(panel, "chart_card")
            var header = findChild(panel, "chart_heading").parent
            var legend = findChild(panel, "chart_legend")
            var below = 14 + header.height + 12 + (row.compared ? legend.height + 12 : 0)
            verify(header.height >= 26)
            compare(header.mapToItem(card, 0, 0).y, 14)
            if (row.compared) compare(legend.mapToItem(card, 0, 0).y, 14 + header.height + 12)
            fuzzyCompare(series.mapToItem(card, 0, 0).y, below, 0.5)
            fuzzyCompare(series.height, 320 - 14 - below, 0.5)
            if (row.devices) compare(findChild(panel, "devices_card").width, 300)
            if (row.compared) {
                // A caption longer than the card shortens with "…"; the swatch keeps 12 px.
                UiState.comparison_legend = "En gris : " + "la période précédente de même durée, ".repeat(12)
                var legend = findChild(panel, "chart_legend").item
                layouts.settle(legend)
                var caption = findChild(legend, "chart_legend_text")
                tryCompare(findChild(legend, "chart_legend_swatch"), "width", 12)
                verify(caption.truncated)
                fuzzyCompare(caption.mapToItem(legend, 0, 0).x, 18, 0.5)
            }
            UiState.analytics_loading = true
            verify(series.placeholder)
        }
    
        // The header row is as tall as the title block needs, at least 26 px;
        // the title block fills it from the row's top (a lone title line is
        // not centred in it), the export pair sits at its top, and the chart
        // takes what is left down to 14 px above the card's bottom edge.
        function test_the_title_block_fills_the_header_row_data() {
            return [
                { tag: "no subtitle yet", address: "", compared: false },
                { tag: "no subtitle, compared", address: "", compared: true },
                { tag: "subtitle", address: "boulangerie-martin.fr", compared: false },
                { tag: "subtitle, compared", address: "boulangerie-martin.fr", compared: true },
            ]
        }
        function test_the_title_block_fills_the_header_row(row) {
            UiState.site_address = row.address
            UiState.comparison_shown = row.compared
            UiState.comparison_legend = "En gris : période précédente"
            var panel = make(chart_component, { content_width: 1000 })
            var card = findChild(panel, "chart_card")
            var header = findChild(card, "chart_header")
            var heading = findChild(card, "chart_heading")
            var title = findChild(heading, "heading_title")
            var expected = Math.max(26, heading.implicitHeight)
            compare(header.mapToItem(card, 0, 0).y, 14)
            compare(header.height, expected)
            compare(heading.y, 0)
            compare(heading.height, expected)
            compare(title.mapToItem(card, 0, 0).y, 14)
            var download = findChild(card, "block_download")
            compare(download.mapToItem(card, 0, 0).y, 14)
            compare(download.height, 26)
            var series = findChild(card, "chart_series")
            var legend = findChild(card, "chart_legend")
            var top = 14 + expected + 12 + (row.compared ? legend.height + 12 : 0)
            compare(series.mapToItem(card, 0, 0).y, top)
            compare(series.height, 320 - 14 - top)
        }

        function test_the_devices_title_block_fills_its_header() {
            var card = make(devices_component)
            var header = findChild(card, "devices_header")
            var heading = findChild(card, "devices_heading")
            compare(heading.y, 0)
            compare(heading.height, header.height)
            compare(header.height, Math.max(26, heading.implicitHeight))
            compare(findChild(card, "devices_ring_area").mapToItem(card, 0, 0).y, 14 + header.height + 12)
        }

        // The chart card asks for its header row (the title block's widest
        // line, 8 px, the export pair) and its legend, plus its 16 px sides;
        // the devices card adds its 300 px and the gap. Squeezed below that,
        // the card keeps it, so the export pair stays on the card.
        function test_the_chart_panel_asks_for_its_header_width_data() {
            var long_period = "du lundi 1er septembre 2025 au dimanche 30 novembre 2025"
            return [
                { tag: "30 days, devices shown", stats: false, label: "", content: 1000, devices: true },
                { tag: "long period, devices shown", stats: true, label: long_period, content: 1000, devices: true },
                { tag: "long period, compared, no devices", stats: true, label: long_period, content: 800,
                  devices: false, compared: true },
            ]
        }
        function test_the_chart_panel_asks_for_its_header_width(row) {
            UiState.stats_loaded = row.stats
            UiState.period_label = row.label
            UiState.comparison_shown = row.compared === true
            UiState.comparison_legend = "En gris : période précédente"
            UiState.site_address = "boulangerie-martin.fr"
            var panel = make(chart_component, { width: 200, content_width: row.content })
            var heading = findChild(panel, "chart_heading")
            var card = findChild(panel, "chart_card")
            var least = Math.ceil(heading.implicitWidth) + 8 + 54 + 32
            compare(card.minimum_width, least)
            compare(panel.minimum_width, least + (row.devices ? 312 : 0))
            compare(findChild(panel, "devices_card").active, row.devices)
            panel.width = panel.minimum_width - 100
            layouts.settle(panel)
            verify(card.width >= least, "the card keeps its header's width")
            var download = findChild(card, "block_download")
            verify(download.mapToItem(card, download.width, 0).x <= card.width - 16 + 0.5, "the export pair on the card")
        }

        function test_the_top_lists_data() {
            return [
                { tag: "visitors tab", tab: "visiteurs", all: false, countries: true, pages: false },
                { tag: "pages tab", tab: "pages", all: false, countries: false, pages: true },
                { tag: "single-page view", tab: "sources", all: true, countries: true, pages: true },
                { tag: "single-page view, narrow", tab: "sources", all: true, countries: true, pages: true, width: 200 },
            ]
        }
        function test_the_top_lists(row) {
            var width = row.width || 1000
            var panel = make(lists_component, { shown_tab: row.tab, preview_all_tabs: row.all, width: width })
            var countries = findChild(panel, "top_countries")
            var pages = findChild(panel, "top_pages")
            compare(countries.active, row.countries)
            compare(pages.active, row.pages)
            var alone = row.countries !== row.pages
            var shown = row.countries ? countries : pages
            if (alone) {
                fuzzyCompare(shown.width, 1000, 1)
            } else if (row.width === undefined) {
                // Side by side, each card starts from its content's width
                // and the two share the rest.
                var share = (1000 - 12 - countries.item.natural_width - pages.item.natural_width) / 2
                tryVerify(function() {
                    return Math.abs(countries.width - (countries.item.natural_width + share)) <= 1
                }, 3000, "the countries' own width and the share")
                fuzzyCompare(pages.width, pages.item.natural_width + share, 1)
                verify(countries.item.natural_width !== pages.item.natural_width, "the contents differ")
            } else {
                verify(countries.width >= countries.item.minimum_width)
                verify(pages.width >= pages.item.minimum_width)
            }
            verify(shown.height >= 230)
            // The panel's narrowest: its cards' minimums, 12 px apart.
            compare(panel.minimum_width, alone ? shown.item.minimum_width
                                               : countries.item.minimum_width + 12 + pages.item.minimum_width)
            compare(findChild(shown.item, "panel_title").text, row.countries ? "Pays" : "Pages les plus vues")
            if (!alone) fuzzyCompare(pages.x, countries.width + 12, 1)
        }

        function test_a_top_list_follows_the_loading_and_its_search() {
            UiState.stats_loaded = false
            var panel = make(lists_component, { shown_tab: "pages", preview_all_tabs: true })
            var card = findChild(panel, "top_countries").item
            compare(findChild(card, "panel_title").text, "Top 5 des pays")
            var rows = findChild(card, "panel_rows")
            compare(rows.block_key, "pays")
            verify(!rows.searching)
            card.search_text = "fr"
            verify(rows.searching)
            UiState.analytics_loading = true
            verify(rows.loading)
        }
    }
}
