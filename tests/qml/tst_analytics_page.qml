import QtQuick
import QtTest
import Pivomark

// The statistics page: which sections exist in each state of the screen
// (no site, not loaded, onboarding, loaded in each tracking mode, failed),
// the tab it shows, its widths; the toolbar at its width thresholds, its
// buttons and picker; the error strip and its retry.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: page_component; AnalyticsPage { width: 1280; height: 800 } }
    Component {
        id: section_component
        Item {
            property real content_width: -1
            property real screen_width: -1
            property string shown_tab: "?"
            property bool show_onboarding: true
        }
    }
    Component { id: toolbar_component; AnalyticsToolbar { width: 1000; content_width: 1000 } }

    SignalSpy { id: site_spy; target: UiState; signalName: "analytics_site_selected" }
    SignalSpy { id: refresh_spy; target: UiState; signalName: "refresh_analytics" }
    SignalSpy { id: export_spy; target: UiState; signalName: "export_analytics_csv" }

    ItemFinder { id: finder }
    AtRest { id: rest }

    TestCase {
        name: "AnalyticsPage"
        when: windowShown

        readonly property var sections: ["toolbar", "error", "no_site", "install", "preview", "script_panel",
            "migration", "double_tracking", "filters", "date_range", "period", "tab_bar", "tabs"]

        function init() {
            UiState.dark = false
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.right_to_left = false
            UiState.compact = false
            UiState.no_site = false
            UiState.analytics_click_filters = []
            UiState.stats_loaded = false
            UiState.analytics_script_mode = ""
            UiState.analytics_error = ""
            UiState.analytics_loading = false
            UiState.views_text = ""
            UiState.analytics_visit_search = ""
            UiState.analytics_script_open = false
            UiState.analytics_active_tab = "ensemble"
            UiState.map_shown = false
            UiState.guardian_loaded = false
            UiState.analytics_csv_busy = false
            UiState.analytics_capture_ready = false
            UiState.analytics_site_names = ["boulangerie-martin.fr", "fleuriste-lyon.fr"]
            UiState.analytics_site_index = 0
            UiState.page_scroll_y = 0
            UiState.analytics_scroll_y = 0
            UiState.restoring_page_scroll = false
            UiState.current_page = "dashboard"
            UiState.total_text = ""
            UiState.summary_sentences = []
            UiState.period_label = ""
            site_spy.clear()
            refresh_spy.clear()
            export_spy.clear()
        }
        function make(component, props) {
            var o = createTemporaryObject(component, root, props || {})
            verify(o !== null)
            waitForRendering(o)
            tryVerify(function() { return rest.made(o) })
            return o
        }
        function same(a, b) { return Qt.colorEqual(a, b) }
        function all(item, name) { return finder.all(item, name) }
        function present_sections(page) {
            var out = []
            for (var i = 0; i < sections.length; ++i)
                if (findChild(page, "analytics_section_" + sections[i]).active) out.push(sections[i])
            return out
        }

        function test_sections_data() {
            return [
                { tag: "no site", no_site: true, loaded: false, mode: "", error: "", panel: true, search: "", rows: 0, loading: false,
                  shown: ["no_site"] },
                { tag: "no site, failed", no_site: true, loaded: false, mode: "", error: "Impossible", panel: false, search: "", rows: 0, loading: false,
                  shown: ["error", "no_site"] },
                { tag: "not loaded yet", no_site: false, loaded: false, mode: "", error: "", panel: false, search: "", rows: 0, loading: false,
                  shown: ["toolbar", "tabs"] },
                { tag: "not loaded, panel open", no_site: false, loaded: false, mode: "", error: "", panel: true, search: "", rows: 0, loading: false,
                  shown: ["toolbar", "script_panel", "tabs"] },
                { tag: "onboarding keeps the panel closed", no_site: false, loaded: true, mode: "aucun", error: "", panel: true, search: "", rows: 0, loading: false,
                  shown: ["toolbar", "install", "preview"] },
                { tag: "nothing sent, a search typed", no_site: false, loaded: true, mode: "aucun", error: "", panel: false, search: "x", rows: 0, loading: false,
                  shown: ["toolbar", "date_range", "period", "tabs"] },
                { tag: "nothing sent, visits listed", no_site: false, loaded: true, mode: "aucun", error: "", panel: false, search: "", rows: 2, loading: false,
                  shown: ["toolbar", "date_range", "period", "tabs"] },
                { tag: "nothing sent, loading", no_site: false, loaded: true, mode: "aucun", error: "", panel: false, search: "", rows: 0, loading: true,
                  shown: ["toolbar", "date_range", "period", "tabs"] },
                { tag: "old pixel", no_site: false, loaded: true, mode: "ancien", error: "", panel: false, search: "", rows: 0, loading: false,
                  shown: ["toolbar", "migration", "filters", "date_range", "period", "tab_bar", "tabs"] },
                { tag: "both scripts, panel, failed", no_site: false, loaded: true, mode: "mixte", error: "Impossible", panel: true, search: "", rows: 0, loading: false,
                  shown: ["toolbar", "error", "script_panel", "double_tracking", "filters", "date_range", "period", "tab_bar", "tabs"] },
                { tag: "new script", no_site: false, loaded: true, mode: "nouveau", error: "", panel: false, search: "", rows: 0, loading: false,
                  shown: ["toolbar", "filters", "date_range", "period", "tab_bar", "tabs"] },
                { tag: "mode compared whole", no_site: false, loaded: true, mode: "Aucun", error: "", panel: false, search: "", rows: 0, loading: false,
                  shown: ["toolbar", "filters", "date_range", "period", "tab_bar", "tabs"] },
            ]
        }
        function test_sections(row) {
            UiState.no_site = row.no_site
            UiState.stats_loaded = row.loaded
            UiState.analytics_script_mode = row.mode
            UiState.analytics_error = row.error
            UiState.analytics_script_open = row.panel
            UiState.analytics_visit_search = row.search
            UiState.analytics_loading = row.loading
            var visits = []
            for (var i = 0; i < row.rows; ++i) visits.push({ date: "" })
            var page = make(page_component, { journal_rows: visits })
            compare(present_sections(page), row.shown)
            compare(page.show_onboarding, row.shown.indexOf("install") >= 0)
            compare(page.preview_all_tabs, !row.loaded || row.mode === "aucun")
        }

        // Every section whose condition holds, and every block of the tab
        // contents shown, exists in the page as created, and a section whose
        // condition becomes true exists once the change is made: none waits
        // for the frames after it.
        function test_sections_are_made_with_the_page_data() { return test_sections_data() }
        function test_sections_are_made_with_the_page(row) {
            UiState.no_site = row.no_site
            UiState.stats_loaded = row.loaded
            UiState.analytics_script_mode = row.mode
            UiState.analytics_error = row.error
            UiState.analytics_script_open = row.panel
            UiState.analytics_visit_search = row.search
            UiState.analytics_loading = row.loading
            var visits = []
            for (var i = 0; i < row.rows; ++i) visits.push({ date: "" })
            var page = createTemporaryObject(page_component, root, { journal_rows: visits })
            var made = []
            for (const name of sections)
                if (findChild(page, "analytics_section_" + name).item !== null) made.push(name)
            compare(made, row.shown)
            var tabs = findChild(page, "analytics_section_tabs").item
            if (!tabs) return
            var blocks = 0
            var slots = tabs.children[0].children
            for (var j = 0; j < slots.length; ++j) {
                var slot = slots[j]
                compare(slot.item !== null, slot.shown, slot.objectName)
                if (slot.item) ++blocks
            }
            verify(blocks > 0)
            UiState.analytics_script_open = !row.panel
            verify(findChild(page, "analytics_section_script_panel").item !== null
                   === findChild(page, "analytics_section_script_panel").active)
        }

        function test_sections_follow_the_state_and_stack_in_order() {
            UiState.stats_loaded = true
            UiState.analytics_script_mode = "nouveau"
            var page = make(page_component)
            var toolbar = findChild(page, "analytics_section_toolbar")
            var at = toolbar.mapToItem(page.contentItem, 0, 0)
            compare(at.x, 32)
            compare(at.y, 8)
            compare(toolbar.width, 1280 - 64)
            compare(toolbar.height, 88)
            UiState.analytics_error = "Impossible de charger vos statistiques : délai dépassé"
            var strip = findChild(page, "analytics_section_error")
            tryVerify(function() { return strip.active && rest.made(page) })
            // The layout places the strip at its next polish.
            tryCompare(strip, "height", 60)
            tryCompare(strip, "y", toolbar.y + toolbar.height + 12)
            UiState.analytics_error = ""
            verify(!strip.active)
            var panel = findChild(page, "analytics_section_script_panel")
            UiState.analytics_script_open = true
            tryVerify(function() { return panel.item !== null })
            var first = panel.item
            UiState.analytics_script_open = false
            UiState.analytics_script_open = true
            tryVerify(function() { return panel.item !== null })
            verify(panel.item !== first)
        }

        function test_the_bars_that_never_wrap_set_the_page_minimum_width() {
            UiState.stats_loaded = true
            UiState.analytics_script_mode = "nouveau"
            var page = make(page_component)
            var tabs = findChild(page, "analytics_section_tab_bar")
            var period = findChild(page, "analytics_section_period")
            var range = findChild(page, "analytics_section_date_range")
            var toolbar = findChild(page, "analytics_section_toolbar")
            tryVerify(function() { return tabs.item !== null && period.item !== null && range.item !== null })
            // The date range on its one line, "Appliquer" at its end, stays
            // reachable by scrolling sideways.
            var filters = findChild(page, "analytics_section_filters")
            tryVerify(function() { return filters.item !== null })
            var contents = findChild(page, "analytics_section_tabs")
            tryVerify(function() { return contents.item !== null && rest.made(contents) })
            compare(page.content_min_width, Math.max(toolbar.item.minimum_width, tabs.item.implicitWidth, filters.item.minimum_width,
                                                     period.item.implicitWidth, range.item.implicitWidth,
                                                     contents.item.minimum_width) + 64)
            page.width = 500
            tryCompare(page, "contentWidth", page.content_min_width)
            var apply = findChild(range.item, "range_apply")
            verify(apply.mapToItem(page.contentItem, apply.width, 0).x <= page.contentWidth - 32 - 12 + 0.5,
                   "the apply button inside the scrolled content")
            // A row of filters longer than every other bar: the page scrolls
            // sideways to its info icon too.
            var many = []
            for (const key of ["pays", "ville", "page", "source", "navigateur", "appareil"])
                many.push({ key: key, label: key, text: "une valeur assez longue pour " + key })
            UiState.analytics_click_filters = many
            tryVerify(function() { return filters.item.minimum_width > range.item.implicitWidth })
            tryCompare(page, "content_min_width", filters.item.minimum_width + 64)
            tryCompare(page, "contentWidth", page.content_min_width)
            var help = findChild(filters.item, "filter_help")
            verify(help.mapToItem(page.contentItem, help.width, 0).x <= page.contentWidth - 32 + 0.5,
                   "the info icon inside the scrolled content")
            UiState.analytics_click_filters = []
        }

        // The preview takes its wide arrangement while the page's content,
        // its width less the side paddings, is wider than 900 px; it stands
        // 32 px in from each side (16 px in compact mode), and a switch of
        // compact mode moves it at once.
        function test_the_preview_is_wide_above_900_px_of_content_data() {
            return [
                { tag: "964", compact: false, width: 964, wide: false },
                { tag: "964.5", compact: false, width: 964.5, wide: true },
                { tag: "965", compact: false, width: 965, wide: true },
                { tag: "compact 932", compact: true, width: 932, wide: false },
                { tag: "compact 932.5", compact: true, width: 932.5, wide: true },
                { tag: "compact 933", compact: true, width: 933, wide: true },
            ]
        }
        function test_the_preview_is_wide_above_900_px_of_content(row) {
            UiState.compact = row.compact
            UiState.stats_loaded = true
            UiState.analytics_script_mode = "aucun"
            var page = make(page_component, { width: row.width })
            var preview = findChild(page, "analytics_section_preview")
            tryVerify(function() { return preview.item !== null })
            var placed = function(margin, what) {
                compare(preview.item.mapToItem(page, 0, 0).x, margin, what + ": x")
                // The scrolled content is whole pixels wide.
                fuzzyCompare(preview.item.width, row.width - 2 * margin, 0.5, what + ": width")
            }
            compare(preview.item.wide, row.wide)
            placed(row.compact ? 16 : 32, "as made")
            UiState.compact = !row.compact
            compare(preview.item.wide, page.content_width > 900, "a switch of compact mode")
            placed(row.compact ? 32 : 16, "after a switch of compact mode")
        }

        // A page too narrow for its blocks scrolls sideways far enough to
        // show each at its narrowest, and the no-site card, the install
        // card and the preview are as wide as the scrolled content less its
        // paddings, not as the part of it in view.
        function test_getting_started_blocks_take_the_scrolled_width_data() {
            return [
                { tag: "install card and preview", no_site: false, width: 400, sections: ["install", "preview"] },
                { tag: "no-site card", no_site: true, width: 200, sections: ["no_site"] },
            ]
        }
        function test_getting_started_blocks_take_the_scrolled_width(row) {
            UiState.no_site = row.no_site
            UiState.stats_loaded = !row.no_site
            UiState.analytics_script_mode = row.no_site ? "" : "aucun"
            var page = make(page_component, { width: row.width })
            var blocks = row.sections.map(function(name) { return findChild(page, "analytics_section_" + name) })
            tryVerify(function() { return blocks.every(function(b) { return b.item !== null }) && rest.made(page) })
            var widest = 0
            for (var i = 0; i < blocks.length; ++i) widest = Math.max(widest, blocks[i].item.minimum_width)
            verify(widest > page.content_width, "the blocks need more than the page gives them")
            tryVerify(function() { return page.contentWidth >= widest + 64 - 0.5 }, 3000, "the page scrolls to the widest block")
            for (var k = 0; k < blocks.length; ++k) {
                tryVerify(function() { return Math.abs(blocks[k].width - page.column_width) < 1 }, 3000,
                          "as wide as the scrolled content less its paddings")
                fuzzyCompare(blocks[k].item.width, page.column_width, 1)
                verify(blocks[k].item.width >= blocks[k].item.minimum_width - 0.5, "at least its narrowest")
                compare(blocks[k].mapToItem(page.contentItem, 0, 0).x, 32)
            }
            if (row.no_site) {
                var add = findChild(blocks[0], "no_site_add")
                verify(add.mapToItem(page.contentItem, add.width, 0).x <= page.contentWidth - 32 + 0.5,
                       "the button inside the scrolled content")
            } else {
                var tiles = findChild(blocks[1], "preview_tiles")
                var last = tiles.children[3]
                verify(last.mapToItem(page.contentItem, last.width, 0).x <= page.contentWidth - 32 + 0.5,
                       "the last tile inside the scrolled content")
                var actions = findChild(blocks[0], "install_actions")
                verify(actions.mapToItem(page.contentItem, actions.width, 0).x <= page.contentWidth - 32 + 0.5,
                       "the buttons inside the scrolled content")
            }
        }

        // The tab contents, the column's last section, stand inside the
        // page's side insets: 32 px each side, 16 px in compact mode.
        // The empty last cell of the page's column keeps its 12 px gap under
        // the last section, above the bottom padding.
        function test_the_column_ends_with_its_empty_cell_data() {
            return [
                { tag: "no site", no_site: true, last: "no_site" },
                { tag: "statistics", no_site: false, last: "tabs" },
            ]
        }
        function test_the_column_ends_with_its_empty_cell(row) {
            UiState.no_site = row.no_site
            UiState.stats_loaded = true
            UiState.analytics_script_mode = "nouveau"
            var page = make(page_component)
            var last = findChild(page, "analytics_section_" + row.last)
            tryVerify(function() { return last.item !== null && last.height > 0 })
            tryVerify(function() {
                return page.content_height === 8 + last.y + last.height + 12 + page.bottom_space
            })
        }

        function test_the_last_section_keeps_the_side_insets_data() {
            return [ { tag: "normal", compact: false, side: 32 }, { tag: "compact", compact: true, side: 16 } ]
        }
        function test_the_last_section_keeps_the_side_insets(row) {
            UiState.compact = row.compact
            UiState.stats_loaded = true
            UiState.analytics_script_mode = "nouveau"
            var page = make(page_component)
            var contents = findChild(page, "analytics_section_tabs")
            tryVerify(function() { return contents.item !== null })
            var at = contents.mapToItem(page.contentItem, 0, 0)
            compare(at.x, row.side)
            compare(contents.width, page.contentWidth - 2 * row.side)
        }

        // After the last section the column holds an empty filler in its
        // last cell, at the sections' insets and width, 12 px below them.
        function test_the_column_ends_with_an_empty_filler_data() {
            return [ { tag: "normal", compact: false, side: 32 }, { tag: "compact", compact: true, side: 16 } ]
        }
        function test_the_column_ends_with_an_empty_filler(row) {
            UiState.compact = row.compact
            UiState.stats_loaded = true
            UiState.analytics_script_mode = "nouveau"
            var page = make(page_component)
            var last = findChild(page, "analytics_section_tabs")
            var filler = findChild(page, "analytics_page_filler")
            verify(filler !== null, "the filler exists")
            tryVerify(function() { return last.item !== null && last.height > 0 })
            tryVerify(function() { return filler.y === last.y + last.height + 12 })
            var at = filler.mapToItem(page.contentItem, 0, 0)
            compare(at.x, row.side)
            compare(filler.width, page.contentWidth - 2 * row.side)
        }

        // While the sections are shorter than the view, the filler takes the
        // height they leave, down to the bottom space above the launcher's
        // lane; the page scrolls no further than before.
        function test_the_filler_takes_the_height_left_data() {
            return [ { tag: "no site", no_site: true, height: 800 }, { tag: "no site, tall window", no_site: true, height: 1400 } ]
        }
        function test_the_filler_takes_the_height_left(row) {
            UiState.no_site = row.no_site
            var page = make(page_component, { height: row.height })
            var filler = findChild(page, "analytics_page_filler")
            var card = findChild(page, "analytics_section_no_site")
            tryVerify(function() { return card.item !== null && card.height > 0 })
            var bottom = row.height - Theme.launcher_lane - page.bottom_space
            tryVerify(function() { return filler.mapToItem(page.contentItem, 0, 0).y + filler.height === bottom },
                      5000, "the filler ends at the bottom space")
            verify(filler.height > 0)
            compare(page.contentHeight, row.height)
        }

        // A tab's blocks keep their minimum widths too: a chart title made
        // long by its period widens the page, which scrolls sideways to the
        // chart's export pair instead of pushing it off its card.
        function test_the_tab_contents_set_the_page_minimum_width() {
            UiState.stats_loaded = true
            UiState.analytics_script_mode = "nouveau"
            UiState.period_label = "du lundi 1er septembre 2025 au dimanche 30 novembre 2025, " +
                                   "comparé à la même période de l'année précédente, " +
                                   "jours fériés et fermetures exceptionnelles compris"
            var page = make(page_component)
            var contents = findChild(page, "analytics_section_tabs")
            tryVerify(function() { return contents.item !== null && findChild(contents.item, "chart_card") !== null })
            var chart = findChild(contents.item, "chart_card")
            var toolbar = findChild(page, "analytics_section_toolbar")
            // Beside the devices card at 1280 px; alone on a 700 px page. The
            // key figures hold the whole period in their first card, so on
            // the narrow page they may ask for more.
            var figures = findChild(contents.item, "slot_key_figures").item
            compare(contents.item.minimum_width, chart.minimum_width + 312)
            verify(chart.minimum_width + 312 > figures.minimum_width)
            page.width = 700
            tryCompare(contents.item, "minimum_width", Math.max(chart.minimum_width, figures.minimum_width))
            for (var name of ["tab_bar", "period", "date_range"])
                verify(chart.minimum_width > findChild(page, "analytics_section_" + name).item.implicitWidth, name)
            verify(chart.minimum_width > toolbar.item.minimum_width, "the chart card is wider than the toolbar")
            compare(page.content_min_width, contents.item.minimum_width + 64)
            tryCompare(page, "contentWidth", page.content_min_width)
            tryVerify(function() { return chart.width >= chart.minimum_width })
            var download = findChild(chart, "block_download")
            verify(download.mapToItem(page.contentItem, download.width, 0).x <= page.contentWidth - 32 - 16 + 0.5,
                   "the export pair inside the scrolled content, on its card")
        }

        // The install card, the script panel and the banner keep their least
        // widths: a narrow page scrolls sideways rather than squeeze them. An
        // address without a break point makes the card's sentence need more
        // than the toolbar does.
        function test_cards_keep_their_least_width_on_a_narrow_page_data() {
            return [
                { tag: "install card", mode: "aucun", panel: false, section: "install",
                  address: "https://www." + "boulangeriemartin".repeat(6) + ".fr" },
                { tag: "script panel", mode: "ancien", panel: true, section: "script_panel", address: "https://www.boulangerie.fr" },
                { tag: "migration banner", mode: "ancien", panel: false, section: "migration", address: "https://www.boulangerie.fr" },
            ]
        }
        function test_cards_keep_their_least_width_on_a_narrow_page(row) {
            UiState.stats_loaded = true
            UiState.analytics_script_mode = row.mode
            UiState.analytics_script_open = row.panel
            UiState.site_address = row.address
            var page = make(page_component)
            var section = findChild(page, "analytics_section_" + row.section)
            tryVerify(function() { return section.item !== null })
            page.width = 400
            tryCompare(page, "contentWidth", page.content_min_width)
            verify(page.content_min_width >= section.item.minimum_width + 64)
            verify(section.width >= section.item.minimum_width - 0.5, "the section keeps its least width")
            UiState.site_address = ""
        }

        // A key figure too wide for its card share widens the whole row's
        // minimum, and the page scrolls sideways to keep every card whole.
        function test_the_key_figures_set_the_page_minimum_width() {
            UiState.stats_loaded = true
            UiState.analytics_script_mode = "nouveau"
            UiState.views_text = "1 234 567 890 123 456 789 012 345 678 901"
            var page = make(page_component)
            var contents = findChild(page, "analytics_section_tabs")
            var row = null
            tryVerify(function() {
                row = contents.item ? findChild(contents.item, "slot_key_figures").item : null
                return row !== null && rest.made(contents)
            })
            verify(row.minimum_width > findChild(page, "analytics_section_tab_bar").item.implicitWidth)
            compare(page.content_min_width, row.minimum_width + 64)
            // Narrower, with four cards: the page scrolls so that the last
            // card ends inside the row.
            page.width = 900
            var time = findChild(row, "tile_time")
            tryVerify(function() {
                return findChild(row, "tile_conversions").item === null
                    && page.contentWidth === page.content_min_width && page.content_min_width === row.minimum_width + 64
                    && Math.abs(time.mapToItem(row, time.width, 0).x - row.width) <= 1
            })
            verify(findChild(row, "tile_views").width >= findChild(row, "tile_views").least_width - 0.5)
        }

        function test_shown_tab_data() {
            return [
                { tag: "map without data", tab: "carte", map: false, guardian: false, shown: "ensemble" },
                { tag: "map with data", tab: "carte", map: true, guardian: false, shown: "carte" },
                { tag: "guardian with data", tab: "gardien", map: false, guardian: true, shown: "gardien" },
                { tag: "guardian without data", tab: "gardien", map: true, guardian: false, shown: "ensemble" },
                { tag: "capital letter passes", tab: "Carte", map: false, guardian: false, shown: "Carte" },
                { tag: "other tab", tab: "sources", map: false, guardian: false, shown: "sources" },
                { tag: "empty", tab: "", map: false, guardian: false, shown: "" },
            ]
        }
        function test_shown_tab(row) {
            UiState.analytics_active_tab = row.tab
            UiState.map_shown = row.map
            UiState.guardian_loaded = row.guardian
            var page = make(page_component)
            compare(page.shown_tab, row.shown)
            compare(UiState.analytics_active_tab, row.tab)
        }

        function test_sections_receive_the_page_values_they_declare() {
            UiState.analytics_active_tab = "sources"
            var page = make(page_component, { width: 1000 })
            var section = createTemporaryObject(section_component, root)
            page.hand_over(section)
            compare(section.content_width, 936)
            compare(section.screen_width, 1000)
            compare(section.shown_tab, "sources")
            compare(section.show_onboarding, false)
            verify(!("preview_all_tabs" in section))
            UiState.analytics_active_tab = "pages"
            compare(section.shown_tab, "pages")
            page.width = 1100
            compare(section.content_width, 1036)
            compare(section.screen_width, 1100)
        }

        // Below the visit counters' or the summary's least width the page
        // scrolls sideways instead of laying the block past its edge.
        function test_the_tab_blocks_set_the_page_minimum_width_data() {
            return [
                { tag: "visit counters with a long figure", stats: false, slot: "slot_visit_counters",
                  last: "counter_recorded" },
                { tag: "summary with a long word", stats: true, slot: "slot_in_brief", last: "summary_sentence" },
            ]
        }
        function test_the_tab_blocks_set_the_page_minimum_width(row) {
            UiState.stats_loaded = row.stats
            UiState.analytics_script_mode = row.stats ? "nouveau" : ""
            UiState.total_text = "123 456 789 012 345 678 901"
            UiState.summary_sentences = ["Voyez " + "anticonstitutionnellement".repeat(8) + "."]
            var page = make(page_component, { width: 700 })
            var slot = findChild(page, row.slot)
            tryVerify(function() { return slot && slot.item !== null && rest.made(page) })
            verify(slot.item.minimum_width + 64 > 700)
            tryCompare(page, "content_min_width", slot.item.minimum_width + 64)
            tryCompare(page, "contentWidth", page.content_min_width)
            var last = findChild(slot.item, row.last)
            tryVerify(function() { return last.mapToItem(page.contentItem, last.width, 0).x <= page.contentWidth - 32 + 0.5 },
                      5000, "the block inside the scrolled content")
        }

        function test_widths_data() {
            return [
                { tag: "roomy", compact: false, width: 1000, content: 936, column: 936 },
                { tag: "compact", compact: true, width: 1000, content: 968, column: 968 },
                { tag: "narrower than the toolbar", compact: false, width: 500, content: 436, column: -1 },
            ]
        }
        function test_widths(row) {
            UiState.compact = row.compact
            var page = make(page_component, { width: row.width })
            compare(page.content_width, row.content)
            var toolbar = findChild(page, "analytics_section_toolbar")
            if (row.column > 0) {
                compare(page.column_width, row.column)
                compare(toolbar.width, row.column)
            } else {
                verify(page.column_width > row.content)
                fuzzyCompare(toolbar.width, page.column_width, 1)
                fuzzyCompare(page.contentWidth, page.content_min_width, 1)
                verify(page.content_min_width >= toolbar.item.minimum_width + 64)
            }
        }

        // The page keeps its own place: scrolling writes it, a write
        // scrolls the page, and the page made again (the page switch has put
        // the shared offset back at the top) opens there; a history step's
        // offset wins and becomes the kept place once the step is done,
        // unless the step leaves the page.
        function test_page_comes_back_where_it_was_left() {
            UiState.stats_loaded = true
            UiState.analytics_script_mode = "nouveau"
            var first = make(page_component, { height: 200 })
            verify(first.contentHeight > 400)
            first.scroll_by(0, -120)
            compare(first.contentY, 120)
            compare(UiState.analytics_scroll_y, -120)
            UiState.analytics_scroll_y = -150
            compare(first.contentY, 150)
            first.destroy()
            UiState.page_scroll_y = 0
            var second = make(page_component, { height: 200 })
            tryCompare(second, "contentY", 150)
            compare(UiState.page_scroll_y, -150)
            compare(UiState.analytics_scroll_y, -150)
            second.destroy()

            UiState.current_page = "analytics"
            UiState.restoring_page_scroll = true
            UiState.page_scroll_y = -40
            var third = make(page_component, { height: 200 })
            tryCompare(third, "contentY", 40)
            tryCompare(UiState, "analytics_scroll_y", -40, 5000, "a history step onto the page is its place")
            UiState.page_scroll_y = -60
            compare(third.contentY, 60)
            tryCompare(UiState, "analytics_scroll_y", -60, 5000, "a history step within the page is its place")
            // A step away gives the page the next page's offset while it is
            // still shown: that is not its place.
            UiState.current_page = "dashboard"
            UiState.page_scroll_y = -90
            compare(third.contentY, 90)
            tryVerify(function() { return !findChild(third, "place_after_step").running })
            compare(UiState.analytics_scroll_y, -60, "a step away leaves the page's place")
        }

        // A banner's "Voir" brings the page back to its top, and the place
        // it keeps with it, so that chosen again it opens at the top too.
        function test_view_button_takes_the_kept_place_to_the_top_data() {
            return [
                { tag: "old pixel", mode: "ancien", section: "migration", button: "migration_view_button" },
                { tag: "both scripts", mode: "mixte", section: "double_tracking", button: "double_tracking_view" },
            ]
        }
        function test_view_button_takes_the_kept_place_to_the_top(row) {
            UiState.stats_loaded = true
            UiState.analytics_script_mode = row.mode
            var page = make(page_component, { height: 200 })
            var banner = findChild(findChild(page, "analytics_section_" + row.section).item, row.button)
            verify(banner !== null)
            page.scroll_by(0, -120)
            compare(UiState.analytics_scroll_y, -120)
            mouseClick(banner)
            compare(page.contentY, 0)
            compare(UiState.analytics_scroll_y, 0)
        }

        // Wider than the window, the page opens at its left edge in either
        // reading direction: its sections are not mirrored.
        function test_a_wide_page_opens_at_its_left_edge_data() {
            return [ { tag: "left to right", rtl: false }, { tag: "right to left", rtl: true } ]
        }
        function test_a_wide_page_opens_at_its_left_edge(row) {
            UiState.right_to_left = row.rtl
            UiState.stats_loaded = true
            UiState.analytics_script_mode = "nouveau"
            var page = make(page_component, { width: 500 })
            verify(page.contentWidth > page.width)
            compare(page.contentX, 0)
            page.width = 450
            compare(page.contentX, 0)
        }

        function test_page_scroll_is_shared() {
            UiState.stats_loaded = true
            UiState.analytics_script_mode = "nouveau"
            var page = make(page_component, { height: 200 })
            verify(page.contentHeight > 200)
            page.contentY = 50
            compare(UiState.page_scroll_y, -50)
            UiState.page_scroll_y = -20
            compare(page.contentY, 20)
        }

        // --- Toolbar

        function test_toolbar_breakpoints_data() {
            return [
                { tag: "900", width: 900, height: 76, preview: 84, bar: 0, picker: 360, badge: false, script: "Script", csv: "CSV" },
                { tag: "901", width: 901, height: 88, preview: 104, bar: 12, picker: 360.4, badge: false, script: "Script de suivi", csv: "Exporter CSV" },
                { tag: "1050", width: 1050, height: 88, preview: 104, bar: 12, picker: 420, badge: false, script: "Script de suivi", csv: "Exporter CSV" },
                { tag: "1250", width: 1250, height: 88, preview: 104, bar: 12, picker: 420, badge: false, script: "Script de suivi", csv: "Exporter CSV" },
                { tag: "1251", width: 1251, height: 88, preview: 104, bar: 12, picker: 420, badge: true, script: "Script de suivi", csv: "Exporter CSV" },
            ]
        }
        function test_toolbar_breakpoints(row) {
            var bar = make(toolbar_component, { width: row.width, content_width: row.width })
            compare(bar.height, row.height)
            var preview = findChild(bar, "analytics_preview")
            compare(preview.width, row.preview)
            compare(preview.height, row.height - 24)
            compare(preview.bar_height, row.bar)
            // Without a screenshot the logo stands centred in the picture area.
            var logo = findChild(preview, "thumbnail_logo")
            var logo_size = row.width > 900 ? 28.8 : 23.4
            fuzzyCompare(logo.width, logo_size, 0.001)
            fuzzyCompare(logo.x, (row.preview - logo_size) / 2, 0.001)
            fuzzyCompare(logo.y, (52 - logo_size) / 2, 0.001)
            // The window dots: a fraction of the bar height each; without a
            // bar there is neither bar nor dots.
            compare(findChild(preview, "thumbnail_bar").active, row.bar > 0)
            var dots = all(preview, "browser_dot")
            compare(dots.length, row.bar > 0 ? 3 : 0)
            for (var i = 0; i < dots.length; ++i) {
                fuzzyCompare(dots[i].x, row.bar * (0.45 + 0.52 * i), 0.001)
                fuzzyCompare(dots[i].width, row.bar * 0.3, 0.001)
            }
            var at = preview.mapToItem(bar, 0, 0)
            compare(at.x, 16)
            compare(at.y, 12)
            var picker = findChild(bar, "analytics_site_picker")
            fuzzyCompare(picker.width, row.picker, 0.01)
            compare(picker.height, 38)
            compare(picker.mapToItem(bar, 0, 0).x, 16 + row.preview + 12)
            compare(findChild(bar, "analytics_live_badge").active, row.badge)
            compare(findChild(findChild(bar, "analytics_script_toggle"), "button_label").item.text, row.script)
            compare(findChild(findChild(bar, "analytics_csv_export"), "button_label").item.text, row.csv)
            var refresh = findChild(bar, "analytics_refresh")
            compare(refresh.width, 34)
            compare(refresh.height, 34)
            compare(refresh.mapToItem(bar, 0, 0).x + refresh.width, row.width - 16)
        }

        function test_live_badge_data() {
            return [
                { tag: "light fr", dark: false, lang: "fr", rtl: false, pill: "#E7F8F1", label: "#047857", text: "Temps réel" },
                { tag: "dark he", dark: true, lang: "he", rtl: true, pill: "#2610B981", label: "#6EE7B7", text: "זמן אמת" },
                { tag: "light de", dark: false, lang: "de", rtl: false, pill: "#E7F8F1", label: "#047857", text: "Echtzeit" },
            ]
        }
        function test_live_badge(row) {
            UiState.dark = row.dark
            UiState.ui_lang = row.lang
            UiState.right_to_left = row.rtl
            var bar = make(toolbar_component, { width: 1300, content_width: 1300 })
            var slot = findChild(bar, "analytics_live_slot")
            var pill = findChild(bar, "live_badge_pill")
            var dot = findChild(bar, "live_badge_dot")
            var label = findChild(bar, "live_badge_label")
            verify(pill !== null)
            compare(label.text, row.text)
            compare(pill.height, 26)
            compare(pill.radius, 13)
            compare(pill.width, Math.ceil(label.implicitWidth) + 44)
            var at = pill.mapToItem(slot, 0, 0)
            compare(at.x, 0)
            compare(at.y, (slot.height - 26) / 2)
            verify(same(pill.color, row.pill))
            compare([dot.x, dot.y, dot.width, dot.height, dot.radius], [10, 9, 8, 8, 4])
            verify(same(dot.color, "#10B981"))
            compare(label.x, 24)
            compare(label.font.pointSize * 96 / 72, 12)
            compare(label.font.weight, Font.Bold)
            verify(same(label.color, row.label))
            compare(label.horizontalAlignment, row.rtl ? Text.AlignRight : Text.AlignLeft)
            verify(slot.width >= pill.width)
        }

        function test_csv_label_is_the_format_name_in_every_language() {
            UiState.ui_lang = "ja"
            var bar = make(toolbar_component, { width: 900, content_width: 900 })
            compare(findChild(findChild(bar, "analytics_csv_export"), "button_label").item.text, "CSV")
            bar.content_width = 901
            compare(findChild(findChild(bar, "analytics_csv_export"), "button_label").item.text, "CSV出力")
        }

        function test_script_toggle_opens_and_closes_the_panel() {
            var bar = make(toolbar_component)
            var toggle = findChild(bar, "analytics_script_toggle")
            mouseClick(toggle)
            verify(UiState.analytics_script_open)
            compare(findChild(toggle, "button_label").item.text, "Masquer le script")
            bar.content_width = 800
            compare(findChild(toggle, "button_label").item.text, "Masquer")
            mouseClick(toggle)
            verify(!UiState.analytics_script_open)
        }

        function test_export_while_running() {
            var bar = make(toolbar_component)
            var button = findChild(bar, "analytics_csv_export")
            var face = findChild(button, "button_face")
            verify(findChild(button, "button_icon").active)
            mouseMove(button, 20, 20)
            tryVerify(function() { return same(face.color, "#F1F4F9") })
            mouseClick(button)
            compare(export_spy.count, 1)
            UiState.analytics_csv_busy = true
            // Started under the pointer, the export fades the face to rest
            // over the hover's 120 ms, never at once.
            verify(!same(face.color, "#FFFFFF"))
            tryVerify(function() { return same(face.color, "#FFFFFF") })
            verify(findChild(button, "button_busy").active)
            verify(!findChild(button, "button_icon").active)
            verify(findChild(button, "button_label").active)
            verify(same(findChild(button, "button_busy").item.color, "#0F172A"))
            // Under the pointer it keeps its rest face and the hand cursor,
            // and a click asks for nothing.
            mouseMove(button, 24, 20)
            tryVerify(function() { return same(face.color, "#FFFFFF") })
            var touch = findChild(button, "button_touch")
            verify(touch.enabled)
            compare(touch.cursorShape, Qt.PointingHandCursor)
            mouseClick(button)
            compare(export_spy.count, 1)
            UiState.analytics_csv_busy = false
            verify(findChild(button, "button_icon").active)
            // Over, it lights up again under the pointer, fading as well.
            verify(same(face.color, "#FFFFFF"))
            tryVerify(function() { return same(face.color, "#F1F4F9") })
        }

        function test_refresh_and_site_choice() {
            var bar = make(toolbar_component)
            mouseClick(findChild(bar, "analytics_refresh"))
            compare(refresh_spy.count, 1)
            var picker = findChild(bar, "analytics_site_picker")
            compare(findChild(picker, "picker_text").text, "boulangerie-martin.fr")
            mouseClick(findChild(picker, "picker_touch"))
            tryVerify(function() { return picker.list_open })
            var entries = all(findChild(picker, "picker_list").contentItem, "picker_entry")
            compare(entries.length, 2)
            mouseClick(entries[1])
            compare(site_spy.count, 1)
            compare(site_spy.signalArguments[0][0], 1)
            UiState.analytics_site_index = 1
            compare(findChild(picker, "picker_text").text, "fleuriste-lyon.fr")
        }

        function test_preview_shows_the_screenshot_once_held() {
            UiState.analytics_capture = "https://www.boulangerie-martin.fr/capture.png"
            var bar = make(toolbar_component)
            var preview = findChild(bar, "analytics_preview")
            compare(preview.address, "")
            var logo = findChild(preview, "thumbnail_logo")
            verify(logo.active)
            // The logo standing in for the screenshot is met as a picture.
            verify(!logo.item.Accessible.ignored)
            compare(logo.item.Accessible.role, Accessible.Graphic)
            UiState.analytics_capture_ready = true
            compare(preview.address, UiState.analytics_capture)
            // Held, the screenshot has the frame to itself, even before (or
            // without) its picture loading: never the logo beside it.
            verify(!logo.active)
            var shot = findChild(preview, "thumbnail_screenshot")
            verify(shot.active)
            UiState.analytics_capture = ""
            verify(!logo.active)
            // An empty screenshot still has its picture, which draws nothing.
            verify(shot.active)
            compare(shot.item.address, "")
            UiState.analytics_capture_ready = false
            verify(!shot.active)
            verify(findChild(preview, "thumbnail_logo").active)
        }

        // The preview's soft shadow goes on round its curved corners, where
        // the white card would otherwise show flat; with the window bar and
        // without, with and without its blur, and over a shown screenshot.
        function test_preview_shadow_shows_at_its_corners_data() {
            return [{ tag: "wide", width: 1000, frame: 64, preview: 104, shot: false },
                    { tag: "narrow", width: 800, frame: 52, preview: 84, shot: false },
                    { tag: "wide, screenshot", width: 1000, frame: 64, preview: 104, shot: true },
                    { tag: "narrow, screenshot", width: 800, frame: 52, preview: 84, shot: true }]
        }
        function test_preview_shadow_shows_at_its_corners(row) {
            if (row.shot) {
                rowFiller.hold_picture("https://captures.example/preview-corners.png", 320, 200)
                UiState.analytics_capture = "https://captures.example/preview-corners.png"
                UiState.analytics_capture_ready = true
            }
            var bar = make(toolbar_component, { width: row.width, content_width: row.width })
            var preview = findChild(bar, "analytics_preview")
            if (row.shot) tryVerify(function() { return preview.has_screenshot }, 5000, "the screenshot shows")
            var image = grabImage(bar)
            // Just outside the frame's lower corners, inside its box.
            var corners = [[16 + 3, 12 + row.frame - 3], [16 + row.preview - 4, 12 + row.frame - 3]]
            for (var i = 0; i < corners.length; ++i) {
                var c = image.pixel(corners[i][0], corners[i][1])
                verify(c.r < 1 && c.g < 1 && c.b < 1, "corner " + i + " " + c)
            }
        }

        function test_toolbar_colours_data() {
            return [{ tag: "light", dark: false, card: "#FFFFFF", border: "#F1F4F9", button_border: "#D5DAE5",
                      content: "#0F172A", refresh: "#475569" },
                    { tag: "dark", dark: true, card: "#121A2B", border: "#1D2842", button_border: "#314061",
                      content: "#E8EBF3", refresh: "#A3ADC2" }]
        }
        function test_toolbar_colours(row) {
            UiState.dark = row.dark
            var bar = make(toolbar_component)
            var card = findChild(bar, "analytics_toolbar_card")
            verify(same(card.color, row.card))
            verify(same(card.border.color, row.border))
            compare(card.radius, 14)
            var names = ["analytics_script_toggle", "analytics_csv_export"]
            for (var i = 0; i < names.length; ++i) {
                var button = findChild(bar, names[i])
                var face = findChild(button, "button_face")
                verify(same(face.color, row.card), names[i])
                verify(same(face.border.color, row.button_border), names[i])
                compare(face.border.width, 1)
                compare(face.radius, 10)
                verify(same(findChild(button, "button_icon").item.color, row.content), names[i])
                var label = findChild(button, "button_label").item
                verify(same(label.color, row.content), names[i])
                compare(label.px, 13.5)
                compare(label.font.weight, Font.DemiBold)
            }
            var refresh = findChild(bar, "analytics_refresh")
            verify(same(findChild(refresh, "button_face").color, "transparent"))
            compare(findChild(refresh, "button_face").radius, 9)
            var icon = findChild(refresh, "button_icon")
            verify(same(icon.item.color, row.refresh))
            compare(icon.item.width, 17)
            compare(icon.mapToItem(refresh, 0, 0).y, 8.5)
        }

        function test_toolbar_buttons_take_a_new_theme_at_once() {
            UiState.dark = false
            var bar = make(toolbar_component)
            var names = ["analytics_script_toggle", "analytics_csv_export"]
            UiState.dark = true
            for (var i = 0; i < names.length; ++i)
                verify(same(findChild(findChild(bar, names[i]), "button_face").color, "#121A2B"), names[i])
            UiState.dark = false
            for (i = 0; i < names.length; ++i)
                verify(same(findChild(findChild(bar, names[i]), "button_face").color, "#FFFFFF"), names[i])
        }

        // --- Error strip

        function test_error_strip_retries() {
            UiState.analytics_error = "Impossible de charger vos statistiques : le service ne répond pas"
            var page = make(page_component)
            var strip = findChild(page, "analytics_section_error").item
            compare(findChild(strip, "error_message").text, UiState.analytics_error)
            verify(findChild(strip, "error_icon").visible)
            verify(same(strip.color, "#FDECEC"))
            mouseClick(findChild(strip, "error_retry"))
            compare(refresh_spy.count, 1)
        }

        // A theme switch gives the retry button its new face at once; only
        // the pointer's changes fade.
        function test_error_strip_button_takes_a_new_theme_at_once() {
            UiState.analytics_error = "Impossible de charger vos statistiques : délai dépassé"
            var page = make(page_component)
            var section = findChild(page, "analytics_section_error")
            tryVerify(function() { return section.item !== null })
            var face = findChild(findChild(section.item, "error_retry"), "button_face")
            UiState.dark = true
            verify(same(face.color, "#121A2B"))
            UiState.dark = false
            verify(same(face.color, "#FFFFFF"))
        }

        // Narrower than the icon, the message's longest word and the whole
        // button, the strip keeps that width and the page scrolls sideways.
        function test_error_strip_keeps_its_least_width() {
            UiState.no_site = true
            var word = "ERREUR_SERVICE_STATISTIQUES_INDISPONIBLE_DEPUIS_LE_CENTRE_DE_CALCUL"
            UiState.analytics_error = "Impossible de charger vos statistiques : " + word
            var page = make(page_component, { width: 420 })
            var section = findChild(page, "analytics_section_error")
            var strip = section.item
            var message = findChild(strip, "error_message")
            verify(strip.minimum_width >= 66 + findChild(strip, "error_retry").width + 200)
            // The strip is the widest section here, so it sets the page's width.
            verify(strip.minimum_width > findChild(page, "analytics_section_no_site").item.minimum_width)
            verify(page.contentWidth >= strip.minimum_width + 2 * Theme.page_margin)
            compare(section.width, page.column_width)
            verify(section.width >= strip.minimum_width)
            tryVerify(function() { return message.width >= message.contentWidth - 0.5 }, 5000, "the longest word is not cut")
            UiState.no_site = false
        }

        // The labelled buttons ask for their label's width rounded up to a
        // whole pixel, in every language, so the row never places them on
        // fractions.
        function test_buttons_ask_for_whole_pixel_labels_data() {
            return [{ tag: "fr", lang: "fr" }, { tag: "de", lang: "de" }, { tag: "he", lang: "he" },
                    { tag: "ja", lang: "ja" }, { tag: "pt", lang: "pt" }]
        }
        function test_buttons_ask_for_whole_pixel_labels(row) {
            UiState.ui_lang = row.lang
            UiState.analytics_error = "Impossible de charger vos statistiques : délai dépassé"
            var page = make(page_component)
            var bar = findChild(page, "analytics_section_toolbar").item
            var names = ["analytics_script_toggle", "analytics_csv_export"]
            for (var i = 0; i < names.length; ++i) {
                var button = findChild(bar, names[i])
                var label = findChild(button, "button_label").item
                compare(button.implicitWidth, 32 + 17 + 8 + Math.ceil(label.implicitWidth), names[i])
            }
            var section = findChild(page, "analytics_section_error")
            tryVerify(function() { return section.item !== null })
            var retry = findChild(section.item, "error_retry")
            compare(retry.implicitWidth, 24 + Math.ceil(findChild(retry, "button_label").item.implicitWidth))
            compare(retry.width, retry.implicitWidth)
        }

        function test_error_strip_wraps_a_long_message() {
            UiState.analytics_error = "Impossible de charger vos statistiques : " + "le service a mis trop de temps à répondre, ".repeat(8)
            var page = make(page_component, { width: 700 })
            var section = findChild(page, "analytics_section_error")
            var strip = section.item
            var message = findChild(strip, "error_message")
            verify(message.lineCount > 1)
            compare(section.height, message.implicitHeight + 28)
            var icon = findChild(strip, "error_icon")
            compare(icon.mapToItem(strip, 0, 0).y, 14)
            compare(findChild(strip, "error_retry").mapToItem(strip, 0, 0).y, 14)
        }
    }
}
