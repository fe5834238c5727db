import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The app header: which title parts show, the width-dependent parts, the
// positions in normal and compact mode, the navigation buttons' dimming and
// tooltips, and what each click does.
Item {
    id: root
    width: 1500
    height: 200

    AppHeader {
        id: header
        width: root.width
        window_width: 1500
        page_title: "Tableau de Bord"
        page_subtitle: "Vue d'ensemble"
    }

    // A breadcrumb alone in a row that gives it what it asks for, and one in a
    // row that gives it as little as it accepts.
    RowLayout {
        id: crumb_room
        y: 120
        spacing: 0
        HeaderBreadcrumb { id: roomy_crumb; page_title: "Mes E-mails" }
    }
    RowLayout {
        id: crumb_squeeze
        y: 160
        width: 1
        spacing: 0
        HeaderBreadcrumb { id: squeezed_crumb; Layout.fillWidth: true; page_title: "Mes E-mails" }
    }

    Component { id: tall_crumb; HeaderBreadcrumb { y: 200; width: 400; height: 40; page_title: "Mes E-mails" } }
    SignalSpy { id: back_spy; target: UiState; signalName: "navigate_back" }
    SignalSpy { id: forward_spy; target: UiState; signalName: "navigate_forward" }
    SignalSpy { id: theme_spy; target: UiState; signalName: "toggle_theme" }
    SignalSpy { id: search_spy; target: UiState; signalName: "search_changed" }
    SignalSpy { id: navigate_spy; target: UiState; signalName: "navigate" }
    SignalSpy { id: close_spy; target: UiState; signalName: "reset_current_page_view" }

    LayoutSettle { id: layouts }
    // A header in no window, as once the main window is gone.
    Component { id: windowless_header; AppHeader { } }
    Component { id: badge_alone; DiscoveryBadge { y: 400 } }
    Component { id: job_alone; JobIndicator { y: 400; window_width: 1400 } }
    TextMetrics {
        id: subtitle_probe
        function measure(t) { text = t; return advanceWidth }
    }
    TextMetrics {
        id: ellipsis_probe
        function measure(t) { text = t; return advanceWidth }
    }

    TestCase {
        name: "Header"
        when: windowShown

        function settle(item) { layouts.settle(item) }
        // The header's parts follow their conditions at its next update.
        function caught_up() {
            tryVerify(function() {
                return header.page_title_shown === header.page_title_wanted
                    && header.page_subtitle_shown === header.page_subtitle_wanted
                    && header.subpage_parts_shown === header.subpage_parts_wanted
                    && header.badge_shown === header.badge_wanted
                    && header.job_shown === header.job_wanted
            }, 3000, "the header's parts follow their conditions")
        }
        function part(name) { caught_up(); settle(header); return findChild(header, name) }
        function shown(name) { var p = part(name); return p !== null && p.active === true && p.item !== null }
        function reset() {
            header.window_width = 1500
            header.page_title = "Tableau de Bord"
            header.page_subtitle = "Vue d'ensemble"
            UiState.subpage_title = ""
            UiState.discovery_mode = false
            UiState.job_running = false
            UiState.job_paused = false
            UiState.job_progress = 0
            UiState.job_kind = ""
            UiState.current_page = "dashboard"
            UiState.nav_can_back = false
            UiState.nav_can_forward = false
            UiState.sidebar_collapsed = false
            UiState.account_menu_open = false
            UiState.search_palette_open = false
            UiState.search_query = ""
            UiState.compact = false
            UiState.dark = false
            UiState.app_state = "app"
            UiState.right_to_left = false
            UiState.ui_lang = "fr"
            UiState.user_display_name = "Claire"
            UiState.avatar_initials = "C"
        }
        function init() {
            reset()
            for (var s of [back_spy, forward_spy, theme_spy, search_spy, navigate_spy, close_spy]) s.clear()
            mouseMove(root, root.width - 1, root.height - 1)
        }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }

        // The window width is the shell's to give: a header given none
        // reads 1400, wherever it stands.
        function test_window_width_until_the_shell_gives_one() {
            var loose = createTemporaryObject(windowless_header, null)
            verify(loose !== null)
            compare(loose.Window.window, null)
            compare(loose.window_width, 1400)
            var placed = createTemporaryObject(windowless_header, root)
            compare(placed.window_width, 1400)
            compare(header.window_width, 1500)
        }

        // The pills' texts keep their sizes however much room their row has:
        // the badge's label its own width, the job line and percentage whole
        // in a pill too narrow for them.
        function test_pill_parts_keep_their_sizes_data() {
            return [
                { tag: "badge given more room", make: badge_alone, width: 260 },
                { tag: "job pill too narrow, French", make: job_alone, width: 120, lang: "fr" },
                { tag: "job pill at its width, German", make: job_alone, width: 0, lang: "de" },
                { tag: "job pill at its width, Portuguese", make: job_alone, width: 0, lang: "pt" },
                { tag: "job pill, longest line (Portuguese update)", make: job_alone, width: 0, lang: "pt", kind: "update" },
                { tag: "job pill, Spanish first referencing", make: job_alone, width: 0, lang: "es" },
            ]
        }
        function test_pill_parts_keep_their_sizes(row) {
            if (row.lang) UiState.ui_lang = row.lang
            UiState.job_kind = row.kind || "new"
            UiState.job_progress = 100
            var pill = createTemporaryObject(row.make, root)
            if (row.width > 0) pill.width = row.width
            settle(pill)
            if (row.make === badge_alone) {
                var label = findChild(pill, "discovery_badge_label")
                compare(label.width, label.implicitWidth)
            } else {
                var line = findChild(pill, "job_indicator_label").item
                var percent = findChild(pill, "job_indicator_percent")
                tryVerify(function () { return line.width >= line.implicitWidth && !line.truncated }, 2000,
                          "the job line " + line.width + " for " + line.implicitWidth)
                verify(percent.width >= percent.implicitWidth, "the percentage " + percent.width + " for " + percent.implicitWidth)
                if (row.width === 0) {
                    // At its own width the pill holds the percentage inside its padding.
                    var end = percent.mapToItem(pill, percent.implicitWidth, 0).x
                    verify(end <= pill.width - 14, "the percentage ends at " + end + " in a pill " + pill.width + " wide")
                }
            }
        }

        function test_title_parts_data() {
            return [
                { tag: "title alone", subtitle: "", subpage: "", parts: ["header_page_title"] },
                { tag: "title and second line", subtitle: "Vue", subpage: "", parts: ["header_page_title", "header_page_subtitle"] },
                { tag: "sub-view", subtitle: "Vue", subpage: "Objet du mail", parts: ["header_subpage_title", "header_breadcrumb"] },
                { tag: "blank sub-view title counts", subtitle: "", subpage: " ", parts: ["header_subpage_title", "header_breadcrumb"] },
            ]
        }
        function test_title_parts(row) {
            header.page_subtitle = row.subtitle
            UiState.subpage_title = row.subpage
            var names = ["header_page_title", "header_page_subtitle", "header_subpage_title", "header_breadcrumb"]
            settle(header)
            var got = names.filter(function (n) { return shown(n) })
            compare(got, row.parts)
            // The stack is centred in the bar.
            var column = part("title_column")
            settle(header)
            var first = part(row.parts[0]), last = part(row.parts[row.parts.length - 1])
            var top = first.mapToItem(column, 0, 0).y
            var bottom = last.mapToItem(column, 0, last.height).y
            fuzzyCompare(top, column.height - bottom, 1)
        }

        // The header's parts follow their conditions at its next update, not
        // at each write: a condition undone within one handler keeps its part
        // (the same object), while a part asked for in that handler (the
        // witness) comes at the update.
        function test_a_condition_undone_at_once_keeps_its_part_data() {
            return [
                { tag: "sub-view opened and closed", kept: "header_page_title", witness: "discovery_badge",
                  flip: function() { UiState.subpage_title = "Objet"; UiState.subpage_title = "" },
                  ask: function() { UiState.discovery_mode = true } },
                { tag: "second line emptied and put back", kept: "header_page_subtitle", witness: "discovery_badge",
                  flip: function() { header.page_subtitle = ""; header.page_subtitle = "Vue d'ensemble" },
                  ask: function() { UiState.discovery_mode = true } },
                { tag: "badge's width crossed and back", discovery: true, kept: "discovery_badge", witness: "job_indicator",
                  flip: function() { header.window_width = 1100; header.window_width = 1500 },
                  ask: function() { UiState.job_running = true } },
                { tag: "progress page opened and left", job: true, kept: "job_indicator", witness: "discovery_badge",
                  flip: function() { UiState.current_page = "progress"; UiState.current_page = "dashboard" },
                  ask: function() { UiState.discovery_mode = true } },
            ]
        }
        function test_a_condition_undone_at_once_keeps_its_part(row) {
            UiState.discovery_mode = row.discovery === true
            UiState.job_running = row.job === true
            var kept = part(row.kept).item
            verify(kept, "the part is there")
            compare(part(row.witness).item, null)
            row.flip()
            row.ask()
            compare(findChild(header, row.witness).item, null, "made at the next update, not by the write")
            tryVerify(function() { return findChild(header, row.witness).item !== null }, 3000, "made")
            verify(findChild(header, row.kept).item === kept, "the part kept")
        }

        // A subtitle too long for its column takes a second line, whole and
        // inside the bar; one too long for two ends with "…" after the second
        // and shows whole in a tooltip under the pointer. In compact mode the
        // lower bar holds one line.
        function test_a_long_subtitle_takes_a_second_line_data() {
            return [
                { tag: "one line", columns: 0, compact: false, lines: 1, cut: false },
                { tag: "two lines", columns: 1.4, compact: false, lines: 2, cut: false },
                { tag: "more than two", columns: 3, compact: false, lines: 2, cut: true },
                { tag: "compact", columns: 1.4, compact: true, lines: 1, cut: true },
            ]
        }
        function test_a_long_subtitle_takes_a_second_line(row) {
            root.width = 1280
            UiState.compact = row.compact
            var text = part("header_page_subtitle").item
            // Words enough for `columns` times the column's width on one line.
            subtitle_probe.font = text.font
            var subtitle = "Vue d'ensemble"
            while (subtitle_probe.measure(subtitle) < row.columns * text.width) subtitle += " informations précieuses"
            header.page_subtitle = subtitle
            var column = part("title_column")
            tryCompare(text, "lineCount", row.lines)
            compare(text.truncated, row.cut)
            verify(part("header_page_title").mapToItem(column, 0, 0).y >= -0.5, "the title leaves the bar's top")
            verify(part("header_page_subtitle").mapToItem(column, 0, text.height).y <= column.height + 0.5,
                   "the subtitle runs below the bar")
            var tip = findChild(text, "header_title_tooltip")
            compare(tip.active, row.cut)
            if (row.cut) {
                mouseMove(text, 20, text.height / 2)
                tryVerify(function () { return tip.item.showing }, 3000)
                compare(tip.item.text, subtitle)
                mouseMove(root, root.width - 1, root.height - 1)
            }
            root.width = 1500
        }

        function test_title_texts_are_plain() {
            header.page_title = "<b>Titre</b>"
            UiState.subpage_title = ""
            var title = part("header_page_title").item
            compare(title.text, "<b>Titre</b>")
            compare(title.textFormat, Text.PlainText)
            UiState.subpage_title = "<i>Objet</i>"
            compare(part("header_subpage_title").item.textFormat, Text.PlainText)
            compare(findChild(part("header_breadcrumb").item, "breadcrumb_subpage_title").textFormat, Text.PlainText)
        }

        function test_width_dependent_parts_data() {
            return [
                { tag: "1180", width: 1180, badge: false, wide_search: false, job_wide: true },
                { tag: "1181", width: 1181, badge: true, wide_search: false, job_wide: true },
                { tag: "1400", width: 1400, badge: true, wide_search: false, job_wide: true },
                { tag: "1401", width: 1401, badge: true, wide_search: true, job_wide: true },
                { tag: "1100", width: 1100, badge: false, wide_search: false, job_wide: false },
                { tag: "1101", width: 1101, badge: false, wide_search: false, job_wide: true },
            ]
        }
        function test_width_dependent_parts(row) {
            UiState.discovery_mode = true
            UiState.job_running = true
            UiState.current_page = "sites"
            header.window_width = row.width
            compare(shown("discovery_badge"), row.badge)
            var box = part("search_box")
            tryCompare(box, "width", row.wide_search ? 210 : 38, 2000)
            compare(shown("search_placeholder"), row.wide_search)
            compare(shown("search_keycap"), row.wide_search)
            var chip = part("job_indicator").item
            tryCompare(chip, "width", row.job_wide ? 230 : 92, 2000)
            compare(findChild(chip, "job_indicator_label").active, row.job_wide)
            if (!row.wide_search) {
                var icon = findChild(box, "search_box_icon")
                tryCompare(icon, "x", (38 - 16) / 2, 2000)
            }
        }

        // On a wide window the placeholder keeps its own width and the
        // keycap follows it 8 px on, in every language; the row's end stays
        // free.
        function test_search_row_packs_its_cells_at_the_start_data() {
            return [{ tag: "fr", lang: "fr" }, { tag: "de", lang: "de" }, { tag: "ja", lang: "ja" }]
        }
        function test_search_row_packs_its_cells_at_the_start(row) {
            UiState.ui_lang = row.lang
            var box = part("search_box")
            var icon = findChild(box, "search_box_icon")
            var placeholder = part("search_placeholder"), keycap = part("search_keycap")
            tryVerify(function () {
                settle(box)
                return Math.abs(icon.mapToItem(box, 0, 0).x - 12) < 0.5
                    && Math.abs(placeholder.mapToItem(box, 0, 0).x - (12 + 16 + 8)) < 0.5
                    && Math.abs(placeholder.width - placeholder.item.implicitWidth) < 1
                    && Math.abs(keycap.x - (placeholder.x + placeholder.width + 8)) < 1
            }, 2000, "the placeholder and the keycap packed at the start")
            verify(keycap.mapToItem(box, 0, 0).x + keycap.width < box.width - 10 - 0.5)
            UiState.ui_lang = "fr"
        }

        function test_job_indicator_data() {
            return [
                { tag: "update", running: true, page: "sites", paused: false, kind: "", progress: 0, shown: true, text: "Mise à jour en cours", percent: "0 %", bar: 0 },
                { tag: "other case of new", running: true, page: "sites", paused: false, kind: "New", progress: 42, shown: true, text: "Mise à jour en cours", percent: "42 %", bar: 0.42 },
                { tag: "new", running: true, page: "sites", paused: false, kind: "new", progress: 100, shown: true, text: "Référencement en cours", percent: "100 %", bar: 1 },
                { tag: "ping", running: true, page: "sites", paused: false, kind: "ping", progress: 150, shown: true, text: "PING en cours", percent: "150 %", bar: 1 },
                { tag: "sitemap", running: true, page: "dashboard", paused: false, kind: "sitemap", progress: 5, shown: true, text: "Sitemap en cours", percent: "5 %", bar: 0.05 },
                { tag: "paused ping", running: true, page: "sites", paused: true, kind: "ping", progress: 5, shown: true, text: "En pause", percent: "5 %", bar: 0.05 },
                { tag: "on the progress page", running: true, page: "progress", paused: false, kind: "ping", progress: 5, shown: false },
                { tag: "no job", running: false, page: "sites", paused: false, kind: "ping", progress: 5, shown: false },
            ]
        }
        function test_job_indicator(row) {
            UiState.current_page = row.page
            UiState.job_kind = row.kind
            UiState.job_paused = row.paused
            UiState.job_progress = row.progress
            UiState.job_running = row.running
            compare(shown("job_indicator"), row.shown)
            if (!row.shown) return
            var chip = part("job_indicator").item
            compare(findChild(chip, "job_indicator_label").item.text, row.text)
            compare(findChild(chip, "job_indicator_percent").text, row.percent)
            var bar = findChild(chip, "job_indicator_bar")
            tryCompare(bar, "fill_width", bar.width * row.bar, 2000)
            compare(findChild(chip, "job_indicator_icon").source, row.paused ? Icons.pause : Icons.activity)
            // The click once the pill stands where it is drawn.
            waitForRendering(chip)
            mouseClick(chip)
            tryCompare(navigate_spy, "count", 1)
            compare(navigate_spy.signalArguments[0][0], "progress")
        }

        // Hovering the job pill tints it over a short fade, and leaving it
        // fades the pill's face back.
        function test_job_indicator_hover_is_animated() {
            UiState.current_page = "sites"
            UiState.job_running = true
            var chip = part("job_indicator").item
            compare(chip.color, Theme.surface_raised)
            mouseMove(chip, 20, 18)
            verify(chip.hovered)
            verify(Qt.colorEqual(chip.color, Theme.surface_raised), "no jump to the hover tint")
            tryVerify(function () { return Qt.colorEqual(chip.color, Theme.surface_muted) }, 3000, String(chip.color))
            mouseMove(root, root.width - 1, root.height - 1)
            verify(Qt.colorEqual(chip.color, Theme.surface_muted), "no jump back")
            tryVerify(function () { return Qt.colorEqual(chip.color, Theme.surface_raised) }, 3000, String(chip.color))
        }

        // A theme switch recolours the bar at once, a fill under the pointer
        // included: only the pointer's own changes fade.
        function test_theme_switch_recolours_at_once_data() {
            return [
                { tag: "theme button under the pointer", part: "theme_button", loaded: false, hover: true, token: "surface_muted" },
                { tag: "job pill at rest", part: "job_indicator", loaded: true, hover: false, token: "surface_raised" },
                { tag: "job pill under the pointer", part: "job_indicator", loaded: true, hover: true, token: "surface_muted" },
            ]
        }
        function test_theme_switch_recolours_at_once(row) {
            UiState.current_page = "sites"
            UiState.job_running = true
            var item = row.loaded ? part(row.part).item : part(row.part)
            var fill = row.loaded ? item : findChild(item, "header_button_box")
            if (row.hover) mouseMove(item, 10, 10)
            tryVerify(function () { return Qt.colorEqual(fill.color, Theme[row.token]) }, 3000, String(fill.color))
            for (var dark of [true, false]) {
                UiState.dark = dark
                verify(Qt.colorEqual(fill.color, Theme[row.token]),
                       (dark ? "dark: " : "light: ") + fill.color + " where the theme gives " + Theme[row.token])
            }
        }

        // The header asks for the width of its row, and takes as little as
        // its row accepts. At the width it asks for, the title column holds
        // its widest text (or the breadcrumb) whole on one line, 140 px at the
        // least; at its least width, the column has 140 px, or the
        // breadcrumb's least width where that is more. Either way the account
        // button ends 24 px from the header's end, whichever cells are shown.
        function test_header_reports_its_row_data() {
            var long_subtitle = "Générez un fichier sitemap.xml pour chacun de vos sites, en un clic."
            return [
                { tag: "no badge, no job", demo: false, job: false, window: 1500, title: "Tableau de Bord", subtitle: "Vue d'ensemble", subpage: "" },
                { tag: "badge and wide job pill", demo: true, job: true, window: 1500, title: "Tableau de Bord", subtitle: "Vue d'ensemble", subpage: "" },
                { tag: "narrow job pill, icon search", demo: true, job: true, window: 1100, title: "Tableau de Bord", subtitle: "Vue d'ensemble", subpage: "" },
                { tag: "short title", demo: false, job: false, window: 1500, title: "Sites", subtitle: "", subpage: "" },
                { tag: "long title", demo: true, job: true, window: 1280, title: "Mettre à jour un référencement", subtitle: "Vue", subpage: "" },
                { tag: "subtitle wider than the title", demo: false, job: false, window: 1500, title: "Sitemap", subtitle: long_subtitle, subpage: "" },
                { tag: "sub-view, short", demo: false, job: false, window: 1500, title: "Mes E-mails", subtitle: "Vue", subpage: "Objet" },
                { tag: "sub-view, long page title", demo: true, job: true, window: 1280, title: "Mettre à jour un référencement", subtitle: "", subpage: "www.boulangerie-martin.fr" },
            ]
        }
        function test_header_reports_its_row(row) {
            UiState.current_page = "sites"
            UiState.discovery_mode = row.demo
            UiState.job_running = row.job
            header.window_width = row.window
            header.page_title = row.title
            header.page_subtitle = row.subtitle
            UiState.subpage_title = row.subpage
            var column = part("title_column"), account = part("account_button")
            var texts = row.subpage === "" ? ["header_page_title", "header_page_subtitle"] : ["header_subpage_title", "header_breadcrumb"]
            var widest = 140, least = 140
            for (var name of texts) {
                var item = part(name).item
                if (item) widest = Math.max(widest, Math.ceil(item.implicitWidth))
            }
            var crumb = part("header_breadcrumb").item
            if (crumb) {
                var link = findChild(crumb, "breadcrumb_link"), sep = findChild(crumb, "breadcrumb_separator")
                ellipsis_probe.font = sep.font
                least = Math.max(140, Math.ceil(link.implicitWidth) + Math.ceil(sep.implicitWidth)
                                      + Math.ceil(ellipsis_probe.measure("…")) + 12)
            }
            function fits(width, column_width) {
                header.width = width
                settle(header)
                // The layout rounds its own width up to a whole pixel.
                return Math.abs(column.width - column_width) < 1
                    && Math.abs(account.mapToItem(header, 0, 0).x + account.width - (header.width - 24)) < 1
            }
            // The row's own widths follow its cells at the next polish.
            tryVerify(function () { return fits(header.implicitWidth, widest) }, 2000,
                      "the cells just fit the width the header asks for, the column at " + widest)
            for (var shown_text of texts) {
                var t = part(shown_text).item
                if (!t) continue
                if (t.truncated !== undefined) verify(!t.truncated, shown_text + " whole at the width asked for")
                if (t.lineCount !== undefined) compare(t.lineCount, 1, shown_text + " on one line")
            }
            tryVerify(function () { return fits(header.Layout.minimumWidth, least) }, 2000,
                      "the cells just fit the header's least width, the column at " + least)
            if (crumb) {
                compare(findChild(crumb, "breadcrumb_link_box").width, findChild(crumb, "breadcrumb_link").implicitWidth)
                verify(findChild(crumb, "breadcrumb_subpage_title").width > 0, "room for the ellipsis")
            }
            header.width = Qt.binding(function () { return root.width })
        }

        // Beside the discovery badge and the job pill a page title too long
        // for its column takes a second line inside the bar: whole, with the
        // subtitle's first line still inside the bar, while the row keeps the header's
        // width and the account button stays whole inside it.
        function test_page_title_shows_whole_beside_the_pills_data() {
            return [
                { tag: "sitemap, 1280 px window", title: "Générateur de Sitemap", window: 1280, width: 1032 },
                { tag: "sitemap, 1200 px window", title: "Générateur de Sitemap", window: 1200, width: 952 },
                { tag: "update, 1280 px window", title: "Mettre à jour un référencement", window: 1280, width: 1032 },
            ]
        }
        function test_page_title_shows_whole_beside_the_pills(row) {
            UiState.discovery_mode = true
            UiState.job_running = true
            UiState.job_kind = "sitemap"
            UiState.current_page = "sitemap"
            header.window_width = row.window
            header.width = row.width
            header.page_title = row.title
            header.page_subtitle = "Générez un fichier sitemap.xml pour vos sites."
            verify(shown("discovery_badge") && shown("job_indicator"))
            var title = part("header_page_title").item, subtitle = part("header_page_subtitle").item
            var account = part("account_button")
            tryVerify(function () {
                settle(header)
                return title.lineCount === 2
            }, 2000, "the title takes a second line")
            verify(!title.truncated, "the title is whole")
            // The bar lays the two lines out once they are counted.
            tryVerify(function () {
                settle(header)
                return title.mapToItem(header, 0, 0).y >= -0.5
            }, 2000, "the title starts inside the bar")
            verify(subtitle.mapToItem(header, 0, subtitle.height).y <= header.height + 0.5,
                   "the subtitle ends inside the bar")
            verify(title.width <= part("title_column").width + 0.5)
            verify(header.Layout.minimumWidth <= header.width + 0.5, "the row's least width fits the header")
            var left = account.mapToItem(header, 0, 0).x
            verify(left >= 0 && left + account.width <= header.width + 0.5, "the account button is whole inside the header")
            header.width = Qt.binding(function () { return root.width })
        }

        function test_vertical_positions_data() {
            return [
                { tag: "normal", compact: false, bar: 68, b34: 17, b38: 15, account: 12, chip: 16 },
                { tag: "compact", compact: true, bar: 54, b34: 10, b38: 8, account: 5, chip: 9 },
            ]
        }
        function test_vertical_positions(row) {
            UiState.compact = row.compact
            UiState.discovery_mode = true
            UiState.job_running = true
            UiState.current_page = "sites"
            compare(header.height, row.bar)
            var expected = { menu_toggle: row.b34, back_button: row.b34, forward_button: row.b34,
                             discovery_badge: row.b34, job_indicator: row.chip, search_box: row.b38,
                             theme_button: row.b38, account_button: row.account }
            for (var name in expected) {
                var p = part(name)
                tryVerify(function () { return p.mapToItem(header, 0, 0).y === expected[name] }, 2000,
                          name + " at " + expected[name] + ", found " + p.mapToItem(header, 0, 0).y)
            }
        }

        function test_row_order_and_widths() {
            UiState.discovery_mode = true
            UiState.job_running = true
            UiState.current_page = "sites"
            var names = ["menu_toggle", "history_group", "title_column", "discovery_badge", "job_indicator",
                         "search_box", "theme_button", "account_button"]
            for (var rtl of [false, true]) {
                UiState.right_to_left = rtl
                // Each cell starts 12 px after the previous one; the last ends
                // 24 px from the end.
                var laid_out = function () {
                    var x = 20
                    for (var i = 0; i < names.length; ++i) {
                        var p = part(names[i])
                        if (Math.abs(p.mapToItem(header, 0, 0).x - x) > 1) return false
                        x = p.mapToItem(header, 0, 0).x + p.width + 12
                    }
                    return Math.abs(x - 12 - (header.width - 24)) < 1
                }
                tryVerify(laid_out, 2000, rtl ? "right to left" : "left to right")
            }
            compare(part("menu_toggle").width, 34)
            compare(part("history_group").width, 70)
            compare(part("theme_button").width, 38)
        }

        // In a right-to-left language every text of the bar aligns to the
        // right of its own cell (the cells themselves keep their order).
        function test_texts_align_to_the_language_direction() {
            UiState.discovery_mode = true
            UiState.job_running = true
            UiState.current_page = "sites"
            UiState.subpage_title = ""
            var page_texts = function () {
                return [part("header_page_title").item, part("header_page_subtitle").item,
                        findChild(header, "account_name"), part("search_placeholder").item,
                        findChild(header, "search_keycap_label"), findChild(header, "discovery_badge_label"),
                        findChild(header, "job_indicator_label").item, findChild(header, "job_indicator_percent")]
            }
            var subpage_texts = function () {
                var crumb = part("header_breadcrumb").item
                return [part("header_subpage_title").item, findChild(crumb, "breadcrumb_link"),
                        findChild(crumb, "breadcrumb_separator"), findChild(crumb, "breadcrumb_subpage_title")]
            }
            for (var rtl of [false, true]) {
                UiState.right_to_left = rtl
                var want = rtl ? Text.AlignRight : Text.AlignLeft
                UiState.subpage_title = ""
                var texts = page_texts()
                for (var i = 0; i < texts.length; ++i)
                    compare(texts[i].horizontalAlignment, want, "page text " + i + (rtl ? " in rtl" : ""))
                UiState.subpage_title = "Objet du mail"
                texts = subpage_texts()
                for (var k = 0; k < texts.length; ++k)
                    compare(texts[k].horizontalAlignment, want, "sub-view text " + k + (rtl ? " in rtl" : ""))
            }
        }

        // A header too narrow for its cells squeezes none of the fixed ones.
        function test_fixed_cells_keep_their_width_in_a_narrow_header() {
            root.width = 400
            header.window_width = 400
            settle(header)
            compare(part("menu_toggle").width, 34)
            compare(part("history_group").width, 70)
            compare(part("search_box").width, 38)
            compare(part("theme_button").width, 38)
            root.width = 1500
        }

        function test_navigation_buttons_data() {
            return [
                { tag: "no history", back: false, forward: false },
                { tag: "back only", back: true, forward: false },
                { tag: "both", back: true, forward: true },
            ]
        }
        function test_navigation_buttons(row) {
            UiState.nav_can_back = row.back
            UiState.nav_can_forward = row.forward
            var back = part("back_button"), forward = part("forward_button")
            compare(back.opacity, row.back ? 1 : 0.4)
            compare(forward.opacity, row.forward ? 1 : 0.4)
            compare(findChild(back, "header_button_touch").cursorShape, row.back ? Qt.PointingHandCursor : Qt.ArrowCursor)
            mouseClick(back)
            mouseClick(forward)
            compare(back_spy.count, row.back ? 1 : 0)
            compare(forward_spy.count, row.forward ? 1 : 0)
            mouseMove(back, 10, 10)
            tryCompare(back, "hovered", true, 5000)
            var box = findChild(back, "header_button_box")
            var want = row.back ? Theme.surface_muted : Qt.rgba(0, 0, 0, 0)
            tryVerify(function() { return Qt.colorEqual(box.color, want) }, 5000, String(box.color))
        }

        function test_tooltips() {
            UiState.previous_label = "Précédent : Tableau de Bord"
            UiState.next_label = "Suivant"
            var back = part("back_button"), forward = part("forward_button")
            mouseMove(back, 10, 10)
            compare(back.tooltip_shown, false, "not before 500 ms of rest")
            tryCompare(back, "tooltip_shown", true, 3000)
            var popup_text = findChild(back.tooltip_item.bubble.contentItem, "tooltip_text")
            compare(popup_text.text, "Précédent : Tableau de Bord")
            compare(popup_text.textFormat, Text.PlainText)
            mouseClick(back)
            compare(back.tooltip_shown, true, "a click does not close it")
            mouseMove(forward, 10, 10)
            compare(back.tooltip_shown, false, "leaving the button closes it")
            tryCompare(forward, "tooltip_shown", true, 3000)
            UiState.previous_label = "Précédent"
        }

        function test_tooltip_of_a_dimmed_button() {
            UiState.nav_can_back = false
            var back = part("back_button")
            mouseMove(back, 12, 12)
            tryCompare(back, "tooltip_shown", true, 3000)
            mouseMove(root, root.width - 1, root.height - 1)
            compare(back.tooltip_shown, false)
        }

        function test_breadcrumb() {
            UiState.subpage_title = "Objet du mail"
            header.page_title = "Mes E-mails"
            var crumb = part("header_breadcrumb").item
            compare(findChild(crumb, "breadcrumb_link").text, "Mes E-mails")
            compare(findChild(crumb, "breadcrumb_separator").text, "›")
            compare(findChild(crumb, "breadcrumb_subpage_title").text, "Objet du mail")
            compare(findChild(crumb, "breadcrumb_tooltip").text, "Revenir à Mes E-mails")
            mouseClick(findChild(crumb, "breadcrumb_link_box"))
            compare(close_spy.count, 1)
        }

        // In a row taller than its texts, the link keeps its own height at
        // the top while "›" and the sub-view's title take the row's height.
        function test_breadcrumb_parts_heights_in_a_tall_row() {
            UiState.subpage_title = "Objet du mail"
            var crumb = createTemporaryObject(tall_crumb, root)
            var link_box = findChild(crumb, "breadcrumb_link_box")
            var link = findChild(crumb, "breadcrumb_link")
            tryVerify(function () { return link_box.height > 0 && link_box.height < 40 }, 2000, String(link_box.height))
            compare(link_box.y, 0)
            compare(link_box.height, link.implicitHeight)
            for (var name of ["breadcrumb_separator", "breadcrumb_subpage_title"]) {
                var part_item = findChild(crumb, name)
                compare(part_item.y, 0, name)
                compare(part_item.height, 40, name)
            }
        }

        // The breadcrumb tells the title column its width: at the width it
        // asks for the whole path shows; at the least it accepts, the link
        // and "›" stay whole and the sub-page title shrinks to "…".
        function test_breadcrumb_reports_its_width() {
            UiState.subpage_title = "Objet du mail"
            var title = findChild(roomy_crumb, "breadcrumb_subpage_title")
            tryVerify(function () {
                settle(crumb_room)
                settle(crumb_squeeze)
                return roomy_crumb.width === roomy_crumb.implicitWidth && title.implicitWidth > 0
            }, 2000, "the breadcrumb at the width it asks for")
            verify(!title.truncated, "the whole title at the width asked for")
            var link = findChild(squeezed_crumb, "breadcrumb_link_box")
            var sep = findChild(squeezed_crumb, "breadcrumb_separator")
            var cut = findChild(squeezed_crumb, "breadcrumb_subpage_title")
            verify(squeezed_crumb.width < roomy_crumb.width)
            compare(link.width, findChild(squeezed_crumb, "breadcrumb_link").implicitWidth)
            compare(sep.width, sep.implicitWidth)
            verify(cut.truncated, "the title shortened")
            verify(cut.width > 0, "room for the ellipsis")
            compare(cut.x + cut.width, squeezed_crumb.width)
        }

        function test_long_subpage_title_is_cut() {
            header.window_width = 1100
            header.width = 1100
            UiState.subpage_title = "Un objet de courrier vraiment très long ".repeat(12)
            var crumb = part("header_breadcrumb").item
            var link = findChild(crumb, "breadcrumb_link_box"), sep = findChild(crumb, "breadcrumb_separator")
            var title = findChild(crumb, "breadcrumb_subpage_title")
            compare(link.width, findChild(crumb, "breadcrumb_link").implicitWidth)
            compare(sep.width, sep.implicitWidth)
            verify(title.truncated)
            verify(title.x + title.width <= crumb.width + 0.5)
            header.width = Qt.binding(function () { return root.width })
        }

        // The link's tooltip shows the page title as it is, markup included.
        function test_breadcrumb_tooltip_shows_the_title_as_it_is() {
            header.page_title = "<b>R&D</b>"
            UiState.subpage_title = "Objet"
            var crumb = part("header_breadcrumb").item
            var area = findChild(crumb, "breadcrumb_tooltip")
            mouseMove(findChild(crumb, "breadcrumb_link_box"), 4, 4)
            tryCompare(area, "showing", true, 3000)
            var text = findChild(area.bubble.contentItem, "tooltip_text")
            compare(text.text, "Revenir à <b>R&D</b>")
            compare(text.textFormat, Text.PlainText)
            mouseMove(root, root.width - 1, root.height - 1)
            compare(area.showing, false)
        }

        function test_account_highlight_follows_the_menu() {
            // The pointer is away (init): only the open menu highlights.
            var account = part("account_button")
            compare(account.color, Qt.rgba(0, 0, 0, 0))
            UiState.account_menu_open = true
            compare(account.color, Theme.surface_muted)
            UiState.account_menu_open = false
            compare(account.color, Qt.rgba(0, 0, 0, 0))
        }

        function test_buttons() {
            mouseClick(part("menu_toggle"))
            compare(UiState.sidebar_collapsed, true)
            compare(findChild(part("menu_toggle"), "header_button_icon").source, Icons.panel_left_open)
            mouseClick(part("menu_toggle"))
            compare(UiState.sidebar_collapsed, false)
            compare(findChild(part("menu_toggle"), "header_button_icon").source, Icons.panel_left_close)

            UiState.search_query = "ancienne"
            mouseClick(part("search_box"))
            compare(UiState.search_query, "")
            compare(search_spy.count, 1)
            compare(search_spy.signalArguments[0][0], "")
            compare(UiState.search_palette_open, true)

            mouseClick(part("theme_button"))
            compare(theme_spy.count, 1)
            compare(findChild(part("theme_button"), "header_button_icon").source, Icons.moon)
            UiState.dark = true
            compare(findChild(part("theme_button"), "header_button_icon").source, Icons.sun)

            var account = part("account_button")
            mouseClick(account)
            compare(UiState.account_menu_open, true)
            mouseClick(account)
            compare(UiState.account_menu_open, false)
        }

        function test_account_name_data() {
            return [
                { tag: "short", name: "Claire", cut: false },
                { tag: "long", name: "Marie-Claire de la Fontaine-Dubois-Martinez", cut: true },
            ]
        }
        function test_account_name(row) {
            UiState.user_display_name = row.name
            var button = part("account_button")
            var name = findChild(button, "account_name")
            tryCompare(name, "truncated", row.cut, 2000)
            verify(name.width <= 180)
            compare(name.textFormat, Text.PlainText)
            tryVerify(function () { return Math.abs(button.width - (6 + 34 + 10 + name.width + 10 + 15 + 10)) < 1 }, 2000,
                      "button " + button.width + " around a name " + name.width + " wide")
        }

        function test_colours_follow_the_theme_data() {
            return [{ tag: "light", dark: false, bg: "#f4f6fb" }, { tag: "dark", dark: true, bg: "#0b1020" }]
        }
        function test_colours_follow_the_theme(row) {
            UiState.dark = row.dark
            compare(String(header.color), row.bg)
            UiState.discovery_mode = true
            var badge = part("discovery_badge").item
            compare(badge.color, Theme.warning_soft)
            compare(findChild(badge, "discovery_badge_label").color, Theme.warning_text)
        }

        function test_texts_in_german() {
            UiState.ui_lang = "de"
            UiState.discovery_mode = true
            compare(findChild(part("discovery_badge").item, "discovery_badge_label").text, "Entdeckungsmodus")
            compare(findChild(part("search_keycap").item, "search_keycap_label").text, "Strg K")
            compare(part("search_placeholder").item.text, "Suchen…")
            UiState.ui_lang = "fr"
        }
    }
}
