import QtQuick
import QtTest
import Pivomark

// The job history page with an empty list (the rows come from the C++
// side): its empty-state texts, the dimmed export button, the callbacks its
// filters raise with the value stored first, the tab widths; and the job
// card: icon, badge and date by row, its height with and without detail.
Item {
    id: root
    width: 900
    height: 700

    Component {
        id: page_component
        HistoryPage { anchors.fill: parent }
    }
    Component {
        id: card_component
        HistoryJobCard { width: 700 }
    }

    LayoutSettle { id: layouts }
    SignalSpy { id: filters_spy; target: UiState; signalName: "apply_history_filters" }
    SignalSpy { id: export_spy; target: UiState; signalName: "export_job_history_csv" }

    TestCase {
        name: "PageHistory"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.compact = false
            UiState.right_to_left = false
            UiState.history_kind_filter = ""
            UiState.history_result_filter = ""
            UiState.history_period_filter = "0"
            UiState.history_query = ""
            UiState.history_total = 0
            UiState.history_loading = false
            UiState.page_scroll_y = 0
            rowFiller.history_rows([])
            UiState.history_count_text = ""
        }
        // The total and the count line as the refresh writes them with an
        // empty list, in the language of the moment.
        function show_total(total) {
            UiState.history_total = total
            UiState.history_count_text = Tr.plural(0, "{} traitement affiché sur {}", "{} traitements affichés sur {}", total)
        }
        function init() { reset(); filters_spy.clear(); export_spy.clear() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }

        function test_empty_state_data() {
            return [
                { tag: "nothing recorded", total: 0, kind: "", title: "Aucun traitement enregistré pour l'instant",
                  message: "Chaque référencement, mise à jour, ping ou sitemap apparaîtra ici, avec sa date et son résultat." },
                { tag: "nothing recorded, filter set", total: 0, kind: "ping",
                  title: "Aucun traitement enregistré pour l'instant",
                  message: "Chaque référencement, mise à jour, ping ou sitemap apparaîtra ici, avec sa date et son résultat." },
                { tag: "filters hide every job", total: 12, kind: "", title: "Aucun traitement ne correspond à ces filtres",
                  message: "Modifiez la recherche ou les filtres pour voir plus de résultats." },
            ]
        }
        function test_empty_state(row) {
            show_total(row.total)
            UiState.history_kind_filter = row.kind
            var page = createTemporaryObject(page_component, root)
            var empty = findChild(page, "history_empty")
            tryVerify(function() { return empty.item !== null })
            compare(empty.item.title, row.title)
            compare(empty.item.message, row.message)
            compare(findChild(page, "history_count").text, "0 traitements affichés sur " + row.total)
        }

        // While the file is read, placeholder cards stand where the jobs
        // will be, never the empty state; once read, the empty state.
        function test_loading_then_empty() {
            UiState.history_loading = true
            var page = createTemporaryObject(page_component, root)
            var loading = findChild(page, "history_loading")
            var empty = findChild(page, "history_empty")
            tryVerify(function() { return loading.item !== null })
            verify(loading.visible)
            verify(!empty.active)
            verify(loading.item.height > 3 * 76)
            UiState.history_loading = false
            tryVerify(function() { return empty.item !== null })
            verify(!loading.active)
            compare(empty.item.title, "Aucun traitement enregistré pour l'instant")
        }

        function test_export_is_dimmed_and_ignores_clicks_without_rows() {
            var page = createTemporaryObject(page_component, root)
            var button = findChild(page, "history_export")
            compare(button.opacity, 0.5)
            verify(!button.enabled)
            mouseClick(button)
            compare(export_spy.count, 0)
        }

        // The export button's 17 px icon is centred on the half pixel of its
        // 40 px face, the button lying 1 px below the top of its 42 px row.
        function test_export_icon_sits_half_way_down() {
            var page = createTemporaryObject(page_component, root)
            var button = findChild(page, "history_export")
            compare(button.height, 40)
            compare(button.y, 1)
            var icon = findChild(button, "button_icon")
            compare(icon.width, 17)
            compare(icon.mapToItem(button, 0, 0).y, 11.5)
        }

        function test_filters_store_then_report_data() {
            return [
                { tag: "period", bar: "history_period_tabs", tab: 2, property: "history_period_filter", value: "30" },
                { tag: "kind all", bar: "history_kind_tabs", tab: 0, property: "history_kind_filter", value: "" },
                { tag: "kind ping", bar: "history_kind_tabs", tab: 3, property: "history_kind_filter", value: "ping" },
                { tag: "result failures", bar: "history_result_tabs", tab: 2, property: "history_result_filter", value: "erreur" },
                { tag: "period all", bar: "history_period_tabs", tab: 0, property: "history_period_filter", value: "0" },
            ]
        }
        function test_filters_store_then_report(row) {
            UiState.history_kind_filter = "update"
            UiState.history_period_filter = "90"
            var page = createTemporaryObject(page_component, root)
            var bar = findChild(page, row.bar)
            var tab = findChild(bar, "segment_tab_" + row.tab)
            tryVerify(function() { return bar.width > 0 && bar.placements.length === bar.labels.length })
            waitForRendering(page)
            var seen = []
            var record = function() { seen.push(UiState[row.property]) }
            UiState.apply_history_filters.connect(record)
            mouseClick(tab)
            UiState.apply_history_filters.disconnect(record)
            compare(seen, [row.value])
        }

        function test_typing_reports_each_edit_with_the_query_stored() {
            var page = createTemporaryObject(page_component, root)
            tryVerify(function() { return findChild(page, "history_search").width > 0 })
            var seen = []
            var record = function() { seen.push(UiState.history_query) }
            UiState.apply_history_filters.connect(record)
            mouseClick(findChild(page, "history_search"))
            keyClick(Qt.Key_A); keyClick(Qt.Key_B)
            keyClick(Qt.Key_Backspace); keyClick(Qt.Key_Backspace)
            UiState.apply_history_filters.disconnect(record)
            compare(seen, ["a", "ab", "a", ""])
        }

        function test_tab_bars_keep_their_labels_whole_data() {
            return [
                { tag: "600", width: 600, compact: false, lang: "fr" },
                { tag: "1400", width: 1400, compact: false, lang: "fr" },
                { tag: "600 compact", width: 600, compact: true, lang: "fr" },
                { tag: "600 German", width: 600, compact: false, lang: "de" },
                { tag: "1400 German", width: 1400, compact: false, lang: "de" },
            ]
        }
        function test_tab_bars_keep_their_labels_whole(row) {
            UiState.compact = row.compact
            UiState.ui_lang = row.lang
            show_total(0)
            var page = createTemporaryObject(page_component, root)
            page.anchors.fill = undefined
            page.width = row.width
            var card = findChild(page, "history_filters")
            var names = ["history_kind_tabs", "history_period_tabs", "history_result_tabs"]
            tryVerify(function() {
                for (var i = 0; i < names.length; ++i) {
                    var bar = findChild(page, names[i])
                    var inside = bar.mapToItem(card, 0, 0)
                    if (inside.x + bar.width > card.width - 16 + 0.5 || inside.y + bar.height > card.height - 16 + 0.5)
                        return false
                    for (var t = 0; t < bar.labels.length; ++t)
                        if (findChild(findChild(bar, "segment_tab_" + t), "segment_tab_label").truncated) return false
                }
                return true
            }, 3000, "every bar inside the card, no label cut")
            var kinds = findChild(page, "history_kind_tabs"), periods = findChild(page, "history_period_tabs")
            var results = findChild(page, "history_result_tabs"), count = findChild(page, "history_count")
            // The two bars side by side, the result bar beside the count line
            // (cut down to "…" at the least): a narrower page scrolls sideways.
            tryCompare(periods, "x", kinds.x + kinds.width + 10)
            compare(periods.y, kinds.y)
            compare(count.y, results.y)
            var side = row.compact ? 16 : 32
            var needed = 2 * side + 32 + Math.max(kinds.implicitWidth + 10 + periods.implicitWidth,
                                                  results.implicitWidth + 10 + page.count_min_width)
            needed = Math.max(needed, 2 * side + findChild(page, "history_footnote").implicitWidth)
            verify(page.count_min_width > 0 && page.count_min_width < 20, page.count_min_width)
            // Rounded up to a whole pixel, as the card's layouts place cells.
            tryCompare(page, "contentWidth", Math.max(row.width, Math.ceil(needed)))
            // 112 px under the footnote, the launcher's lane included.
            var footnote = findChild(page, "history_footnote")
            compare(page.contentHeight, Math.max(page.height, footnote.mapToItem(page.contentItem, 0, 0).y + footnote.height + 112))
            UiState.ui_lang = "fr"
        }

        // A block wider than the footnote widens the page to its least
        // width, and the page scrolls sideways: the empty state's whole
        // title, the search field at its least beside the export button.
        function test_widest_block_sets_the_least_width_data() {
            var long_text = "Aucun traitement enregistré pour l'instant sur aucun de vos sites, ni ici ni ailleurs, "
                          + "ni sur cet ordinateur ni sur un autre de vos ordinateurs"
            return [
                { tag: "empty state title", name: "history_empty", text: long_text },
                { tag: "export label", name: "history_export", text: long_text },
            ]
        }
        function test_widest_block_sets_the_least_width(row) {
            var page = createTemporaryObject(page_component, root)
            page.anchors.fill = undefined
            page.width = 600
            var card = findChild(page, "history_filters")
            var block = findChild(page, row.name)
            if (block.item) block.item.title = row.text
            else block.text = row.text
            var footnote = findChild(page, "history_footnote")
            tryVerify(() => page.contentWidth > footnote.implicitWidth + 64 + 100, 3000,
                      "the page wider than its footnote asks")
            layouts.settle(page)
            if (block.item) {
                // The whole title, 32 px inside the block on each side.
                var title = findChild(block.item, "empty_title")
                verify(title.implicitWidth + 64 <= block.width + 0.5, title.implicitWidth + 64 + " > " + block.width)
            } else {
                // The whole label, the button inside the card's padding.
                verify(!findChild(block, "button_label").item.truncated, "the export label cut")
                var end = block.mapToItem(card, 0, 0).x + block.width
                verify(end <= card.width - 16 + 0.5, end + " past " + (card.width - 16))
            }
        }

        // A job card is never narrower than its tile, its date on its one
        // line and its badge at its least, the texts squeezed to nothing: a
        // page whose rows ask more scrolls sideways. The row that asks most
        // is the last of many, out of view when the page opens.
        function test_job_cards_set_the_least_width() {
            var rows = []
            for (var i = 0; i < 40; ++i)
                rows.push({ date: "13/03/2026 à 09:30", detail: "", kind: "ping", kind_label: "Ping URL",
                            result: "ok", result_label: "Terminé", site: "boulangerie.fr" })
            var long_date = "2026/03/13 09:30:00 stored by an older version of the program, shown as it was kept, "
                          + "a text much longer than the footnote and wider than the page's whole visible width"
            rows.push({ date: long_date, detail: "", kind: "ping", kind_label: "Ping URL",
                        result: "erreur", result_label: "Échec de la connexion au serveur", site: "boulangerie.fr" })
            rowFiller.history_rows(rows)
            var page = createTemporaryObject(page_component, root)
            page.anchors.fill = undefined
            page.width = 900
            var list = findChild(page, "history_cards")
            tryVerify(() => list.item_at(0) !== null, 3000, "the first cards made")
            verify(list.item_at(40) === null, "the last card out of view")
            var footnote = findChild(page, "history_footnote")
            tryVerify(() => page.contentWidth > footnote.implicitWidth + 64 + 100, 3000, "the page laid out")
            var card = list.bring_row(40)
            verify(card !== null)
            layouts.settle(page)
            var date = findChild(card, "history_date").item
            verify(date.implicitWidth > page.width, "a date wider than the page")
            compare(findChild(card, "history_date").width, date.implicitWidth)
            var badge = findChild(card, "history_badge")
            verify(badge.width >= 60 - 0.5, "the badge at " + badge.width)
            var end = badge.mapToItem(card, 0, 0).x + badge.width
            verify(end <= card.width - 14 + 0.5, "the badge ends at " + end + " in a card of " + card.width)
        }

        // The count line ends inside the filter card, 16 px from its edge,
        // however wide the page and its labels: the card is never narrower
        // than the result bar beside the count line's ellipsis.
        function test_count_line_stays_inside_the_card_data() {
            var rows = []
            for (const lang of ["fr", "de", "es", "ja"])
                for (const width of [500, 776, 1032])
                    rows.push({ tag: lang + " " + width, lang: lang, width: width })
            return rows
        }
        function test_count_line_stays_inside_the_card(row) {
            UiState.ui_lang = row.lang
            show_total(7)
            var page = createTemporaryObject(page_component, root)
            page.anchors.fill = undefined
            page.width = row.width
            var card = findChild(page, "history_filters")
            var count = findChild(page, "history_count")
            var results = findChild(page, "history_result_tabs")
            function fault() {
                var line = count.mapToItem(card, count.width - count.contentWidth, 0)
                if (line.x < results.mapToItem(card, results.width, 0).x + 10 - 0.5) return "over the result bar"
                if (line.x + count.contentWidth > card.width - 16 + 0.5)
                    return "ends at " + (line.x + count.contentWidth) + " in a card of " + card.width
                return ""
            }
            waitForRendering(page)
            tryVerify(function() { return results.width > 0 })
            layouts.settle(page)
            compare(fault(), "")
            UiState.ui_lang = "fr"
        }

        // Where the labels leave room, the bars take the page's shares:
        // 55 % and 45 % of the content width less 52, at most 460 and 300 px,
        // and the result bar at most 380 px.
        function test_tab_bar_widths_data() {
            return [
                { tag: "900", width: 900, compact: false, kinds: 431.2, periods: 300, results: 380 },
                { tag: "1400", width: 1400, compact: false, kinds: 460, periods: 300, results: 380 },
                { tag: "1400 compact", width: 1400, compact: true, kinds: 460, periods: 300, results: 380 },
            ]
        }
        function test_tab_bar_widths(row) {
            UiState.compact = row.compact
            var page = createTemporaryObject(page_component, root)
            page.anchors.fill = undefined
            page.width = row.width
            var kinds = findChild(page, "history_kind_tabs")
            var periods = findChild(page, "history_period_tabs")
            var results = findChild(page, "history_result_tabs")
            tryVerify(function() { return kinds.implicitWidth > 6 && results.width > 0 })
            tryCompare(kinds, "width", Math.max(kinds.implicitWidth, row.kinds))
            tryCompare(periods, "width", Math.max(periods.implicitWidth, row.periods))
            tryCompare(results, "width", Math.max(results.implicitWidth, row.results))
            compare(periods.y, kinds.y)
        }

        function test_card_data() {
            return [
                { tag: "new ok", kind: "new", result: "ok", icon: "circle-plus", badge: "success" },
                { tag: "ping failed", kind: "ping", result: "erreur", icon: "radio-tower", badge: "danger" },
                { tag: "sitemap stopped", kind: "sitemap", result: "arrete", icon: "network", badge: "warning" },
                { tag: "module running", kind: "module", result: "encours", icon: "sparkles", badge: "warning" },
                { tag: "update, unknown result", kind: "update", result: "", icon: "refresh-cw", badge: "warning" },
                { tag: "unknown kind", kind: "autre", result: "ok", icon: "refresh-cw", badge: "success" },
            ]
        }
        function test_card(row) {
            var card = createTemporaryObject(card_component, root, {
                row: { date: "13/03/2026 à 09:30", detail: "", kind: row.kind, kind_label: "Ping URL",
                       result: row.result, result_label: "Terminé", site: "boulangerie.fr" } })
            verify(String(findChild(card, "history_kind_icon").source).indexOf("image://icon/" + row.icon) === 0)
            compare(findChild(card, "history_badge").kind, row.badge)
            var title = findChild(card, "history_title")
            compare(title.text, "Ping URL · boulangerie.fr")
            compare(card.height, 54)
            // Alone, the title sits in the middle of the card.
            tryVerify(() => Math.abs(title.mapToItem(card, 0, 0).y + title.height / 2 - 27) < 0.5,
                      3000, "the title centred in the card")
        }

        function test_card_date_only_when_wide_and_detail_grows_it() {
            var long_detail = "Une longue explication du traitement qui ne tient pas sur une seule ligne de la carte, "
                            + "et qui oblige donc la carte à grandir pour tout montrer sans rien couper du texte."
            var card = createTemporaryObject(card_component, root, {
                width: 420, row: { date: "13/03/2026 à 09:30", detail: long_detail, kind: "new", kind_label: "Référencement",
                                   result: "ok", result_label: "Terminé", site: "boulangerie.fr" } })
            verify(!findChild(card, "history_date").active)
            tryVerify(function() { return card.height > 54 })
            // Exactly the title, 2 px, the wrapped detail and the 8 px bands.
            var title = findChild(card, "history_title")
            var detail = findChild(card, "history_detail").item
            verify(detail.lineCount > 1)
            compare(card.height, title.implicitHeight + 2 + detail.implicitHeight + 16)
            tryVerify(() => title.mapToItem(card, 0, 0).y === 8, 3000, "the texts fill the band from its top")
            compare(detail.mapToItem(card, 0, 0).y - (title.mapToItem(card, 0, 0).y + title.height), 2)
            compare(findChild(card, "history_kind_tile").mapToItem(card, 0, 0).y, 8)
            compare(findChild(card, "history_badge").mapToItem(card, 0, 0).y, 8)
            card.wide = true
            verify(findChild(card, "history_date").active)
        }
    }
}
