import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The job screen: which blocks a state shows and in which order, the run
// panel over its states, the engine cards (flow, widths, badges, bars), the
// console rows, the music toggle and the finish card's actions by kind.
Item {
    id: root
    width: 1032
    height: 700

    ListModel { id: engine_rows }
    ListModel { id: console_rows }
    Component {
        id: page_component
        JobPage {
            anchors.fill: parent
            engines: engine_rows
            log_lines: console_rows
            lines_are_urls: UiState.job_kind === "sitemap"
        }
    }
    Component { id: plain_page_component; JobPage { anchors.fill: parent } }
    Component { id: sized_page_component; JobPage { height: 700 } }
    Component { id: toggle_component; SoundToggle { width: 240; height: 40 } }
    Component { id: engine_card_component; EngineProgressCard { key: "chatgpt"; engine_state: "waiting"; total: 4 } }

    TextMetrics { id: address_metrics }
    SignalSpy { id: open_page_spy; target: UiState; signalName: "open_page" }
    SignalSpy { id: sitemap_spy; target: UiState; signalName: "open_sitemap_or_folder" }
    SignalSpy { id: folder_spy; target: UiState; signalName: "open_sitemaps_folder" }
    SignalSpy { id: pause_spy; target: UiState; signalName: "pause_process" }
    SignalSpy { id: resume_spy; target: UiState; signalName: "resume_process" }
    SignalSpy { id: mute_spy; target: UiState; signalName: "toggle_music_mute" }
    SignalSpy { id: volume_spy; target: UiState; signalName: "set_music_volume" }
    SignalSpy { id: toggled_spy; signalName: "toggled" }

    TestCase {
        name: "PageProgress"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.compact = false
            UiState.right_to_left = false
            UiState.page_scroll_y = 0
            UiState.discovery_mode = false
            UiState.job_running = false
            UiState.job_finished = false
            UiState.job_paused = false
            UiState.job_kind = "update"
            UiState.job_title = "Mise à jour du référencement"
            UiState.job_target = "boulangerie.fr"
            UiState.job_progress = 40
            UiState.job_step = 4
            UiState.job_total_steps = 10
            UiState.job_time_left_text = "≈ 1 min"
            UiState.job_web_driven = false
            UiState.process_step_text = "Soumission à Google"
            UiState.process_action_busy = false
            UiState.cancel_job_confirm_open = false
            UiState.job_screenshot = ""
            UiState.job_screenshot_ready = false
            UiState.job_screenshot_loading = false
            UiState.job_site_domain = ""
            UiState.sound_muted = false
            UiState.sound_volume = 0.7
            engine_rows.clear()
            console_rows.clear()
            for (var spy of [open_page_spy, sitemap_spy, folder_spy, pause_spy, resume_spy, mute_spy, volume_spy])
                spy.clear()
        }
        function init() { reset() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }
        function make() {
            var page = createTemporaryObject(page_component, root)
            waitForRendering(page)
            return page
        }
        function part(page, name) { return findChild(page, name) }
        function shown(page, name) {
            var it = part(page, name)
            return it !== null && it.visible && (it.active === undefined || it.active)
        }
        function add_engines() {
            engine_rows.append({ key: "google", label: "Google", state: "running", done: 1, total: 4, progress: 25 })
            engine_rows.append({ key: "bing", label: "Bing", state: "done", done: 4, total: 4, progress: 100 })
            engine_rows.append({ key: "chatgpt", label: "ChatGPT", state: "waiting", done: 0, total: 4, progress: 0 })
        }

        function test_blocks_by_state_data() {
            var all = ["job_empty_state", "job_finish_card", "job_demo_card", "job_run_panel", "job_log_block", "job_engines"]
            return [
                { tag: "nothing to follow", running: false, finished: false, kind: "update", demo: false,
                  want: ["job_empty_state", "job_engines"], all: all },
                { tag: "nothing to follow, sitemap", running: false, finished: false, kind: "sitemap", demo: false,
                  want: ["job_empty_state"], all: all },
                { tag: "running", running: true, finished: false, kind: "update", demo: false,
                  want: ["job_run_panel", "job_log_block", "job_engines"], all: all },
                { tag: "running sitemap", running: true, finished: false, kind: "sitemap", demo: false,
                  want: ["job_run_panel", "job_log_block"], all: all },
                { tag: "finished", running: false, finished: true, kind: "new", demo: false,
                  want: ["job_finish_card", "job_log_block", "job_engines"], all: all },
                { tag: "finished in discovery mode", running: false, finished: true, kind: "ping", demo: true,
                  want: ["job_finish_card", "job_demo_card", "job_log_block", "job_engines"], all: all },
            ]
        }
        function test_blocks_by_state(row) {
            add_engines()
            UiState.job_kind = row.kind
            UiState.discovery_mode = row.demo
            UiState.job_running = row.running
            UiState.job_finished = row.finished
            var page = make()
            var shown_names = []
            for (var name of row.all) if (shown(page, name)) shown_names.push(name)
            compare(shown_names, row.want)
            // In column order, 8 px from the top and 12 px apart.
            var y = 8
            for (var name2 of row.want) {
                var block = part(page, name2)
                compare(block.mapToItem(page.contentItem, 0, 0).y, y, name2)
                compare(block.x, 0)
                y += block.height + 12
            }
            // The free cell 12 px under the last block, then 112 px, the
            // launcher's lane included.
            compare(page.contentHeight, Math.max(page.height, y + 112))
        }

        // The console of a sitemap lists the URLs its crawl finds from the
        // job's start: the waiting line and "0 URL trouvées" while the
        // crawler has reported none; any other job's console its log.
        function test_console_source_by_kind_data() {
            return [
                { tag: "sitemap, no URL reported", kind: "sitemap", urls: true, title: "Console d'exploration", count: "0 URL trouvées" },
                { tag: "update", kind: "update", urls: false, title: "Journal en direct", count: "0 lignes" },
                { tag: "other case", kind: "Sitemap", urls: false, title: "Journal en direct", count: "0 lignes" },
            ]
        }
        function test_console_source_by_kind(row) {
            UiState.job_kind = row.kind
            UiState.job_running = true
            var page = createTemporaryObject(plain_page_component, root)
            waitForRendering(page)
            var console_card = part(page, "job_log_block").item
            compare(console_card.lines, row.urls ? UiState.sitemap_console : UiState.job_log_rows)
            compare(console_card.counts_urls, row.urls)
            compare(console_card.title, row.title)
            compare(findChild(console_card, "console_count").text, row.count)
            verify(findChild(console_card, "console_empty").active, "the waiting line")
        }

        // The sample-run card is as tall as its icon frame or its title, with
        // 16 px above and below (76 px for its one-line title), titled in the
        // current language, and never narrower than its whole title.
        function test_demo_card_size_data() {
            return [ { tag: "French", lang: "fr", title: "Traitement d'exemple terminé." },
                     { tag: "English", lang: "en", title: "Sample run complete." } ]
        }
        function test_demo_card_size(row) {
            UiState.ui_lang = row.lang
            UiState.discovery_mode = true
            UiState.job_finished = true
            var page = make()
            var card = part(page, "job_demo_card").item
            var title = findChild(card, "demo_run_title")
            compare(title.text, row.title)
            compare(card.height, 76)
            verify(card.Layout.minimumWidth >= title.x + title.implicitWidth + 18,
                   "least width " + card.Layout.minimumWidth + " holds the title")
        }

        // The sample-run card's disc stays inside its rounded outline.
        function test_demo_card_corners_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }
        function test_demo_card_corners(row) {
            UiState.dark = row.dark
            UiState.discovery_mode = true
            UiState.job_finished = true
            var page = make()
            var card = part(page, "job_demo_card")
            var at = card.mapToItem(root, 0, 0)
            var image = grabImage(root)
            var outside = image.pixel(at.x + card.width - 1, at.y + 1)
            verify(Qt.colorEqual(outside, Theme.bg_app), "outside the top-right corner: " + outside)
        }

        function test_empty_state_leads_to_add_and_update() {
            var page = make()
            compare(part(page, "job_empty_state").height, 360)
            compare(part(page, "empty_title").text, "Aucun traitement en cours")
            verify(part(page, "empty_icon").source.toString().indexOf("activity") >= 0)
            // Both buttons 40 px high, 8 px into their row, 10 px apart.
            var add = part(page, "empty_add"), update = part(page, "empty_update")
            for (var b of [add, update]) compare(b.height, 40)
            compare(part(page, "empty_buttons").y, 8)
            compare(update.x - add.x, add.width + 10)
            var card = part(page, "job_empty_state").item
            var clicks = []
            card.primary_clicked.connect(function() { clicks.push("primary") })
            card.secondary_clicked.connect(function() { clicks.push("secondary") })
            mouseClick(part(page, "empty_add"))
            mouseClick(part(page, "empty_update"))
            compare(clicks, ["primary", "secondary"])
            compare(open_page_spy.count, 2)
            compare(open_page_spy.signalArguments[0][0], "add")
            compare(open_page_spy.signalArguments[1][0], "update")
        }

        // On a page too narrow for the empty state's two buttons side by
        // side, the card asks for their width (and its 32 px paddings), so
        // the page scrolls sideways and the buttons stay inside the card;
        // its least height is its parts' at its width, paddings and gaps
        // included.
        function test_empty_state_asks_for_its_content_data() {
            return [
                { tag: "narrow", width: 320, compact: false, lang: "fr" },
                { tag: "narrow, compact", width: 320, compact: true, lang: "fr" },
                { tag: "narrow, German", width: 320, compact: false, lang: "de" },
                { tag: "wide", width: 1032, compact: false, lang: "fr" },
            ]
        }
        function test_empty_state_asks_for_its_content(row) {
            UiState.compact = row.compact
            UiState.ui_lang = row.lang
            var page = createTemporaryObject(sized_page_component, root, { width: row.width })
            waitForRendering(page)
            var card = part(page, "job_empty_state").item
            var buttons = part(page, "empty_buttons")
            var side = row.compact ? 16 : 32
            verify(card.Layout.minimumWidth >= buttons.width + 64, "least width " + card.Layout.minimumWidth)
            compare(page.contentWidth, Math.max(row.width, card.Layout.minimumWidth + 2 * side))
            var at = buttons.mapToItem(card, 0, 0)
            verify(at.x >= 32 && at.x + buttons.width <= card.width - 32,
                   "buttons " + at.x + "…" + (at.x + buttons.width) + " in a card " + card.width + " wide")
            var parts = 76 + part(page, "empty_title").height + part(page, "empty_message").height + 48
            compare(card.Layout.minimumHeight, parts + 94)
            compare(card.height, 360)
        }

        // The add button's indigo shadow is its own shape 3 px lower with no
        // blur, at rest and under the pointer, in both themes: it tints the
        // 3 px of its offset and the card shows right below them.
        // `tinted` and `clear` are distances under the button's bottom edge.
        function test_empty_state_add_button_glow_data() {
            return [
                { tag: "at rest", hovered: false, blur: 0, card: "#ffffff", tinted: [1, 2], clear: [4, 6, 12] },
                { tag: "under the pointer", hovered: true, blur: 0, card: "#ffffff", tinted: [1, 2], clear: [4, 6, 12] },
                { tag: "at rest, dark", dark: true, hovered: false, blur: 0, card: "#121a2b", tinted: [1, 2],
                  clear: [4, 6, 12] },
                { tag: "under the pointer, dark", dark: true, hovered: true, blur: 0, card: "#121a2b",
                  tinted: [1, 2], clear: [4, 6, 12] },
            ]
        }
        function test_empty_state_add_button_glow(row) {
            UiState.dark = !!row.dark
            var page = make()
            var add = part(page, "empty_add")
            if (row.hovered)
                mouseMove(add, add.width / 2, add.height / 2)
            else
                mouseMove(root, 1, 1)
            tryVerify(function() { return add.hovered === row.hovered }, 1000, "the pointer")
            var glow = findChild(add, "button_glow")
            compare(glow.offset_y, 3)
            verify(Qt.colorEqual(glow.color, "#404f46e5"))
            tryCompare(glow, "blur", row.blur)
            var below = add.mapToItem(root, add.width / 2, add.height)
            tryVerify(function() {
                var image = grabImage(root)
                for (const d of row.tinted)
                    if (Qt.colorEqual(image.pixel(below.x, below.y + d), row.card)) return false
                for (const d of row.clear)
                    if (!Qt.colorEqual(image.pixel(below.x, below.y + d), row.card)) return false
                return true
            }, 3000, "the glow under the button")
            mouseMove(root, 1, 1)
        }

        // A theme switch fades the outlined button's face to the new theme
        // over 120 ms, as every change of its background does; its border
        // and label take their new values in the same turn.
        function test_empty_state_follows_a_theme_switch_data() {
            return [
                { tag: "to dark", dark: true, face: "#121a2b", border: "#314061", label: "#e8ebf3" },
                { tag: "to light", dark: false, face: "#ffffff", border: "#d5dae5", label: "#0f172a" },
            ]
        }
        function test_empty_state_follows_a_theme_switch(row) {
            UiState.dark = !row.dark
            var page = make()
            var update = part(page, "empty_update")
            UiState.dark = row.dark
            var face = findChild(update, "button_face")
            verify(!Qt.colorEqual(face.color, row.face), "the face fades rather than changing at once")
            verify(Qt.colorEqual(face.border.color, row.border), "border " + face.border.color)
            verify(Qt.colorEqual(update.content_color, row.label), "label " + update.content_color)
            tryVerify(function() { return Qt.colorEqual(face.color, row.face) }, 2000, "face " + face.color)
        }

        function test_a_stopped_job_goes_back_to_the_empty_state() {
            UiState.job_running = true
            var page = make()
            verify(shown(page, "job_run_panel"))
            UiState.job_running = false  // stopped early: never finished
            tryVerify(function() { return shown(page, "job_empty_state") })
            verify(!shown(page, "job_finish_card"))
            verify(!shown(page, "job_log_block"))
        }

        function test_run_panel_states_data() {
            return [
                { tag: "running", kind: "update", paused: false, web: false, busy: false, left: "≈ 1 min",
                  badge: "En cours", spinner: true, pause: true, resume: false, notice: false, preview: true },
                { tag: "paused", kind: "update", paused: true, web: false, busy: false, left: "En pause",
                  badge: "En pause", spinner: false, pause: false, resume: true, notice: false, preview: true },
                { tag: "web-driven", kind: "new", paused: false, web: true, busy: false, left: "≈ 5 s",
                  badge: "En cours", spinner: true, pause: true, resume: false, notice: true, preview: true },
                { tag: "finishing", kind: "update", paused: false, web: false, busy: false, left: "Finalisation…",
                  badge: "En cours", spinner: true, pause: true, resume: false, notice: false, preview: true },
                { tag: "request on its way", kind: "ping", paused: false, web: false, busy: true, left: "",
                  badge: "En cours", spinner: true, pause: true, resume: false, notice: false, preview: false },
            ]
        }
        function test_run_panel_states(row) {
            UiState.job_kind = row.kind
            UiState.job_paused = row.paused
            UiState.job_web_driven = row.web
            UiState.process_action_busy = row.busy
            UiState.job_time_left_text = row.left
            UiState.job_running = true
            var page = make()
            compare(part(page, "run_title").text, "Mise à jour du référencement")
            compare(part(page, "run_target").text, "boulangerie.fr")
            compare(part(page, "run_percent").text, "40 %")
            compare(part(page, "run_step").text, "Étape 4 sur 10")
            compare(part(page, "run_action").text, "Soumission à Google")
            compare(shown(page, "run_time_left"), row.left !== "")
            if (row.left !== "") compare(part(page, "run_time_left").item.text, row.left)
            var badge = part(page, row.paused ? "run_paused_badge" : "run_running_badge")
            compare(badge.item.text, row.badge)
            verify(!shown(page, row.paused ? "run_running_badge" : "run_paused_badge"))
            compare(shown(page, "run_spinner"), row.spinner)
            compare(shown(page, "run_pause"), row.pause)
            compare(shown(page, "run_resume"), row.resume)
            compare(shown(page, "run_web_notice"), row.notice)
            compare(shown(page, "run_preview"), row.preview)
            compare(shown(page, "run_ping_tile"), !row.preview)
            // The same note in every state, paused included.
            compare(part(page, "run_hint").text, "Vous pouvez naviguer dans le logiciel : le traitement continue.")
            var cancel = part(page, "run_cancel")
            compare(cancel.enabled, !row.busy)
            compare(cancel.opacity, row.busy ? 0.5 : 1)
            mouseClick(cancel)
            compare(UiState.cancel_job_confirm_open, !row.busy)
            var control = part(page, row.paused ? "run_resume" : "run_pause").item
            mouseClick(control)
            compare(row.paused ? resume_spy.count : pause_spy.count, row.busy ? 0 : 1)
            // A screen reader meets one picture on the controls' row, the
            // sound toggle's; the pause, resume and cancel icons are not read.
            var sound = part(page, "run_sound")
            var pictures = read_pictures(part(page, "run_controls"))
            verify(pictures.length > 0)
            for (var p of pictures) {
                var holder = p
                while (holder !== null && holder !== sound) holder = holder.parent
                verify(holder === sound, "a picture outside the sound toggle is read")
            }
        }
        function read_pictures(item) {
            var found = []
            var walk = function(it) {
                if (!it.visible) return
                if (it.Accessible.role === Accessible.Graphic && !it.Accessible.ignored) found.push(it)
                for (var i = 0; i < it.children.length; ++i) walk(it.children[i])
            }
            walk(item)
            return found
        }

        // Every block shown gives the page its least width: a window narrower
        // than the widest of them plus the two margins scrolls the page
        // sideways, so the empty state's buttons and the finish card's actions
        // stay whole and in reach; a wide window does not scroll.
        function test_blocks_give_the_page_their_least_width_data() {
            return [
                { tag: "empty state, narrow", width: 420, finished: false, kind: "update", row: "empty_buttons", inner: 64 },
                { tag: "empty state, wide", width: 1032, finished: false, kind: "update", row: "empty_buttons", inner: 64 },
                { tag: "finished sitemap, narrow", width: 420, finished: true, kind: "sitemap", row: "finish_actions", inner: 56 },
                { tag: "finished update, narrow, compact", width: 380, finished: true, kind: "update", row: "finish_actions",
                  inner: 56, compact: true },
                { tag: "finished ping, German, narrow", width: 420, finished: true, kind: "ping", lang: "de",
                  row: "finish_actions", inner: 56 },
                { tag: "finished sitemap, wide", width: 1032, finished: true, kind: "sitemap", row: "finish_actions", inner: 56 },
            ]
        }
        function test_blocks_give_the_page_their_least_width(row) {
            UiState.ui_lang = row.lang || "fr"
            UiState.compact = !!row.compact
            UiState.job_kind = row.kind
            UiState.job_finished = row.finished
            UiState.discovery_mode = row.finished
            var page = createTemporaryObject(page_component, root)
            page.anchors.fill = undefined
            page.width = row.width
            page.height = 700
            waitForRendering(page)
            var side = row.compact ? 16 : 32
            var buttons = part(page, row.row)
            var least = buttons.width + row.inner + 2 * side
            verify(page.contentWidth >= least, "the page " + page.contentWidth + " holds the buttons' row " + least)
            if (row.width > 1000) compare(page.contentWidth, row.width)
            var inside = buttons.mapToItem(page.contentItem, 0, 0)
            verify(inside.x >= side + row.inner / 2 - 0.5, "the row starts inside its block")
            verify(inside.x + buttons.width <= page.contentWidth - side - row.inner / 2 + 0.5, "the row ends inside its block")
            if (row.finished)
                for (var b of [part(page, "finish_dashboard")])
                    compare(b.Layout.minimumWidth, b.implicitWidth)
        }

        // The run panel keeps its title whole, the percentage beside it and
        // the controls on one row: a page narrower than the panel's
        // minimum scrolls sideways, a wide one does not.
        function test_run_panel_keeps_its_rows_data() {
            return [
                { tag: "wide", width: 1032, kind: "update", paused: false, lang: "fr" },
                { tag: "narrow", width: 560, kind: "update", paused: false, lang: "fr" },
                { tag: "narrow, paused, German", width: 560, kind: "update", paused: true, lang: "de" },
                { tag: "narrow ping, compact", width: 480, kind: "ping", paused: false, lang: "fr", compact: true },
            ]
        }
        function test_run_panel_keeps_its_rows(row) {
            UiState.ui_lang = row.lang
            UiState.compact = !!row.compact
            UiState.job_kind = row.kind
            UiState.job_paused = row.paused
            UiState.job_title = "Mise à jour du référencement de boulangerie-martin.fr"
            UiState.job_running = true
            var page = createTemporaryObject(page_component, root)
            page.anchors.fill = undefined
            page.width = row.width
            page.height = 700
            waitForRendering(page)
            var panel = part(page, "job_run_panel").item
            tryVerify(function() { return !isPolishScheduled(part(panel, "run_header")) })
            var title = part(panel, "run_title")
            compare(title.width, Math.ceil(title.implicitWidth))
            verify(!title.truncated)
            var badge = part(panel, row.paused ? "run_paused_badge" : "run_running_badge")
            verify(badge.width >= Math.min(badge.item.implicitWidth, 60), "the badge down to 60 px at most")
            var percent = part(panel, "run_percent")
            var title_end = title.mapToItem(panel, title.width, 0).x
            verify(badge.mapToItem(panel, 0, 0).x >= title_end + 10, "the badge after the title")
            verify(percent.mapToItem(panel, 0, 0).x >= badge.mapToItem(panel, badge.width, 0).x + 12,
                   "the percentage after the title line")
            compare(percent.mapToItem(panel, percent.width, 0).x, panel.width - 16)
            compare([percent.y, percent.height], [0, part(panel, "run_header").height], "the header's whole height")
            var controls = part(panel, "run_controls")
            var parts = [part(panel, row.paused ? "run_resume" : "run_pause"), part(panel, "run_cancel"), part(panel, "run_sound")]
            for (var i = 0; i < parts.length; ++i) {
                compare(parts[i].y, 0, parts[i].objectName + " on the one row")
                verify(parts[i].mapToItem(panel, parts[i].width, 0).x <= panel.width - 16 + 0.5,
                       parts[i].objectName + " inside the panel")
            }
            var side = row.compact ? 16 : 32
            compare(page.contentWidth, Math.max(row.width, panel.min_width + 2 * side))
            compare(page.contentWidth > row.width, row.width < 1000)
            compare(panel.width, page.contentWidth - 2 * side)
        }

        // While a request for the job is on its way the resume button fades
        // as one picture: half its face over the card, its glow under the
        // face no longer showing through, in either theme.
        function test_busy_resume_button_fades_as_one_picture_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_busy_resume_button_fades_as_one_picture(row) {
            UiState.dark = row.dark
            UiState.job_paused = true
            UiState.job_running = true
            var page = make()
            var button = part(page, "run_resume").item
            // On the face, and under it where the glow shows.
            var at = [[6, 20], [button.width - 6, 20], [button.width / 2, 4], [button.width / 2, 36], [button.width / 2, 44]]
            var lit = grabImage(root)
            UiState.process_action_busy = true
            waitForRendering(page)
            var faded = grabImage(root)
            var card = part(page, "run_card").color
            for (var i = 0; i < at.length; ++i) {
                var p = button.mapToItem(root, at[i][0], at[i][1])
                var was = lit.pixel(p.x, p.y)
                var seen = faded.pixel(p.x, p.y)
                var want = [0.5 * was.r + 0.5 * card.r, 0.5 * was.g + 0.5 * card.g, 0.5 * was.b + 0.5 * card.b]
                var got = [seen.r, seen.g, seen.b]
                for (var c = 0; c < 3; ++c)
                    verify(Math.abs(got[c] - want[c]) < 0.015, "at " + at[i] + ": " + seen + " for " + want)
            }
        }

        // The cancel button's face changes at once, under the pointer and
        // on a theme switch.
        function test_cancel_face_changes_at_once() {
            UiState.job_running = true
            var page = make()
            var cancel = part(page, "run_cancel")
            var face = findChild(cancel, "button_face")
            mouseMove(cancel, cancel.width / 2, 20)
            verify(Qt.colorEqual(face.color, "#f1f4f9"), "hovered: " + face.color)
            UiState.dark = true
            verify(Qt.colorEqual(face.color, "#1d2842"), "dark: " + face.color)
            mouseMove(root, 1, 1)
            verify(Qt.colorEqual(face.color, "transparent"), "left: " + face.color)
        }

        // The engine cards prefer about as many cards a line as lines; they
        // ask for one card's width at least.
        function test_engine_flow_preferred_width_data() {
            return [
                { tag: "no card", widths: [], want: 0 },
                { tag: "one card", widths: [300], want: 300 },
                { tag: "four of 300", widths: [300, 300, 300, 300], want: 612 },
                { tag: "nine of 200", widths: [200, 200, 200, 200, 200, 200, 200, 200, 200], want: 624 },
                { tag: "two unequal", widths: [100, 400], want: 512 },
            ]
        }
        function test_engine_flow_preferred_width(row) {
            add_engines()
            UiState.job_running = true
            var page = make()
            var section = part(page, "engines_flow").parent
            compare(section.preferred_flow_width(row.widths), row.want)
        }
        function test_engine_flow_reported_width() {
            add_engines()
            engine_rows.append({ key: "yahoo", label: "Yahoo", state: "waiting", done: 0, total: 4, progress: 0 })
            UiState.job_running = true
            var page = make()
            var flow = part(page, "engines_flow")
            var card = flow.parent.card_width
            compare(flow.Layout.minimumWidth, card)
            compare(flow.Layout.preferredWidth, 2 * card + 12)
        }

        function test_sitemap_step_counts_pages() {
            UiState.job_kind = "sitemap"
            UiState.job_step = 37
            UiState.job_running = true
            var page = make()
            compare(part(page, "run_step").text, "37 pages trouvées")
            compare(part(page, "job_log_block").item.title, "Console d'exploration")
            verify(part(page, "job_log_block").item.counts_urls)
        }

        function test_web_notice_grows_with_its_text() {
            UiState.job_web_driven = true
            UiState.job_running = true
            var page = make()
            var notice = part(page, "run_web_notice")
            var text = part(page, "run_web_notice_text")
            compare(text.x, 39)
            compare(text.width, notice.width - 51)
            compare(notice.height, Math.max(17, text.implicitHeight) + 24)
            verify(notice.height >= 41)
            // It asks for its text's longest word beside the icon at least,
            // its whole line at best.
            address_metrics.font = text.font
            var word = 0
            for (var w of text.text.split(" ")) {
                address_metrics.text = w
                word = Math.max(word, address_metrics.advanceWidth)
            }
            fuzzyCompare(notice.Layout.minimumWidth, Math.ceil(word) + 51, 1)
            address_metrics.text = text.text
            fuzzyCompare(notice.implicitWidth, Math.ceil(address_metrics.advanceWidth) + 51, 1)
        }

        function test_engine_cards_flow_with_their_badges() {
            add_engines()
            UiState.job_running = true
            var page = make()
            var flow = part(page, "engines_flow")
            tryCompare(flow.children, "length", 4)  // three cards and the repeater
            var cards = []
            for (var i = 0; i < flow.children.length; ++i)
                if (flow.children[i].engine_state !== undefined) cards.push(flow.children[i])
            compare(cards.length, 3)
            var width = (flow.width - 14) / 2  // two a line under 1100 px
            for (var c of cards) { compare(c.width, width); compare(c.height, 92) }
            compare(cards[1].y, 0)
            compare(cards[2].y, 92 + 12, "the third card starts the second line")
            var want = [
                { badge: "En cours", colour: "#4f46e5", count: "1 / 4" },
                { badge: "Terminé", colour: "#10b981", count: "4 / 4" },
                { badge: "En attente", colour: "#4f46e5", count: "0 / 4" },
            ]
            for (var k = 0; k < 3; ++k) {
                compare(findChild(cards[k], "engine_badge").item.text, want[k].badge)
                verify(Qt.colorEqual(findChild(cards[k], "engine_bar").fill_color, want[k].colour))
                compare(findChild(cards[k], "engine_count").text, want[k].count)
                compare(findChild(cards[k], "engine_logo").Accessible.role, Accessible.Graphic, "the logo is a picture")
            }
            verify(Qt.colorEqual(findChild(cards[0], "engine_face").border.color, "#4f46e5"), "the running engine glows")
            compare(findChild(cards[1], "engine_bar").value, 1)
            compare(findChild(cards[2], "engine_bar").value, 0)
        }

        // The logo tile: the card's own surface in the light theme, a white
        // plate in the dark one, so the logos read on both.
        function test_engine_logo_tile_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }
        function test_engine_logo_tile(row) {
            UiState.dark = row.dark
            add_engines()
            UiState.job_running = true
            var page = make()
            var flow = part(page, "engines_flow")
            tryCompare(flow.children, "length", 4)
            var card = flow.children[0].engine_state !== undefined ? flow.children[0] : flow.children[1]
            var tile = findChild(card, "engine_logo_tile")
            var face = findChild(card, "engine_face")
            // The grab is the window's (the root stands at its origin).
            var image = grabImage(root)
            var expected = row.dark ? Theme.white : face.color
            // Beside the logo, inside its tile.
            for (var at of [Qt.point(2, 2), Qt.point(80, 29)]) {
                var p = tile.mapToItem(root, at.x, at.y)
                verify(Qt.colorEqual(image.pixel(p.x, p.y), expected), "tile point " + at + " " + image.pixel(p.x, p.y))
            }
        }

        // The card looks its logo up by the key as it comes: the rows bring
        // it in lower case, any other spelling is an unknown engine.
        function test_engine_logo_by_key_data() {
            return [
                { tag: "known key", key: "google", logo: Icons.logo_google },
                { tag: "another spelling", key: "Google", logo: Icons.globe },
            ]
        }
        function test_engine_logo_by_key(row) {
            var card = createTemporaryObject(engine_card_component, root, { width: 400, key: row.key })
            compare(String(findChild(card, "engine_logo").source), String(row.logo))
        }

        // The badge ends the header line: the tile, 10 px, the spacer and
        // 10 px more come before it; a narrow card squeezes it into what is
        // left, down to 60 px, never over those gaps while they fit.
        function test_engine_badge_room_data() {
            return [
                { tag: "wide card: natural width", width: 400, squeezed: false },
                { tag: "narrow card: the room left", width: 28 + 104 + 62, squeezed: true, want: 62 },
                { tag: "narrower still: 60 px at the least", width: 28 + 104 + 40, squeezed: true, want: 60 },
            ]
        }
        function test_engine_badge_room(row) {
            var card = createTemporaryObject(engine_card_component, root, { width: row.width })
            var badge = findChild(card, "engine_badge")
            tryVerify(function() { return badge.item !== null })
            verify(badge.natural > 62, "the label is wider than the squeezed cells")
            var header_width = row.width - 28
            compare(badge.x + badge.width, header_width, "at the end of the line")
            if (!row.squeezed) {
                compare(badge.width, badge.natural)
            } else {
                compare(badge.width, row.want)
                if (row.want > 60) compare(badge.x, 84 + 10 + 10, "both gaps kept")
            }
        }

        // One pill per state word, compared whole: another word, even one
        // in other letter case, shows none and draws the card at rest.
        function test_engine_state_pill_data() {
            return [
                { tag: "done", state: "done", kind: "success", label: "Terminé", icon: true, dot: false, running: false },
                { tag: "running", state: "running", kind: "primary", label: "En cours", icon: false, dot: true, running: true },
                { tag: "waiting", state: "waiting", kind: "neutral", label: "En attente", icon: false, dot: false, running: false },
                { tag: "Done", state: "Done", kind: "", running: false },
                { tag: "DONE", state: "DONE", kind: "", running: false },
                { tag: "empty", state: "", kind: "", running: false },
                { tag: "paused", state: "paused", kind: "", running: false },
            ]
        }
        function test_engine_state_pill(row) {
            var card = createTemporaryObject(engine_card_component, root, { width: 400, engine_state: row.state })
            var badge = findChild(card, "engine_badge")
            compare(badge.active, row.kind !== "")
            if (row.kind !== "") {
                tryVerify(function() { return badge.item !== null })
                compare(badge.item.kind, row.kind)
                compare(findChild(badge.item, "badge_label").text, row.label)
                compare(findChild(badge.item, "badge_icon").active, row.icon)
                compare(findChild(badge.item, "badge_dot").active, row.dot)
                compare(badge.y, 4, "centred in the 32 px line")
            }
            var glow = findChild(card, "engine_glow")
            var face = findChild(card, "engine_face")
            compare(glow.blur, row.running ? 16 : 0)
            compare(face.border.width, row.running ? 1.5 : 1)
            verify(Qt.colorEqual(face.border.color, row.running ? "#4f46e5" : Theme.border))
            verify(Qt.colorEqual(findChild(card, "engine_bar").fill_color, row.state === "done" ? "#10b981" : "#4f46e5"))
        }

        // A card shows its first state at once; a state that reaches a living
        // card fades the glow and the border's colour in, the border's width
        // at once.
        function test_engine_card_fades_only_a_change_it_lives_through() {
            var born = createTemporaryObject(engine_card_component, root, { width: 400, engine_state: "running" })
            compare(findChild(born, "engine_glow").blur, 16)
            verify(Qt.colorEqual(findChild(born, "engine_face").border.color, "#4f46e5"))

            var card = createTemporaryObject(engine_card_component, root, { width: 400 })
            var glow = findChild(card, "engine_glow")
            var face = findChild(card, "engine_face")
            card.engine_state = "running"
            compare(face.border.width, 1.5)
            verify(glow.blur < 16, "the glow starts from none")
            verify(!Qt.colorEqual(face.border.color, "#4f46e5"), "the border starts from its resting colour")
            tryCompare(glow, "blur", 16)
            tryVerify(function() { return Qt.colorEqual(face.border.color, "#4f46e5") })
            compare(findChild(card, "engine_badge").item.kind, "primary", "the same card, its pill swapped")
        }

        // Opened while a job runs, the page is laid out after its engine
        // cards were made: each bar shows its share at once, and a share
        // that changes later still glides.
        function test_engine_bars_show_their_share_at_once_when_the_page_opens() {
            add_engines()
            UiState.job_running = true
            var page = createTemporaryObject(page_component, root)
            var flow = part(page, "engines_flow")
            tryCompare(flow.children, "length", 4)
            var bars = []
            for (var i = 0; i < flow.children.length; ++i)
                if (flow.children[i].engine_state !== undefined) bars.push(findChild(flow.children[i], "engine_bar"))
            compare(bars.length, 3)
            for (var pass = 0; pass < 2; ++pass) {
                for (var bar of bars) {
                    verify(bar.width > 0)
                    compare(findChild(bar, "progress_fill").width, bar.width * bar.value)
                }
                waitForRendering(page)
            }
            engine_rows.setProperty(0, "done", 3)
            var fill = findChild(bars[0], "progress_fill")
            verify(fill.width < bars[0].width * 0.75, "the new share is glided to, not jumped to")
            tryCompare(fill, "width", bars[0].width * 0.75)
        }

        function test_three_cards_a_line_beyond_1100_px() {
            add_engines()
            UiState.job_running = true
            root.width = 1300
            var page = make()
            var flow = part(page, "engines_flow")
            tryVerify(function() { return flow.children.length === 4 })
            var card = flow.children[0].engine_state !== undefined ? flow.children[0] : flow.children[1]
            compare(card.width, (flow.width - 28) / 3)
            root.width = 1032
        }

        function test_console_rows() {
            console_rows.append({ id: "", percent: "45", text: "Envoi du sitemap", time: "10:00:02" })
            console_rows.append({ id: "", percent: "", text: "Connexion à Google", time: "10:00:01" })
            UiState.job_running = true
            var page = make()
            var list = findChild(part(page, "job_log_block").item, "console_list")
            tryVerify(function() { return list.itemAtIndex(1) !== null })
            var first = list.itemAtIndex(0), second = list.itemAtIndex(1)
            compare(findChild(first, "row_percent").item.text, "[45%]")
            verify(!findChild(second, "row_percent").active)
            compare(findChild(first, "row_tick").text, "✔")
            verify(!findChild(first, "row_url_label").active)
            var time = findChild(first, "row_time")
            compare(time.mapToItem(first, 0, 0).x + time.width, first.width - 24, "the time ends the row")
            verify(Qt.colorEqual(findChild(first, "row_highlight").color, "#334b47c2"), "the newest line stands out")
            verify(Qt.colorEqual(findChild(second, "row_highlight").color, "transparent"))
            UiState.job_kind = "sitemap"
            var url_page = make()
            var url_list = findChild(part(url_page, "job_log_block").item, "console_list")
            tryVerify(function() { return url_list.itemAtIndex(0) !== null })
            var url_row = url_list.itemAtIndex(0)
            compare(findChild(url_row, "row_url_label").item.text, "URL trouvée :")
            verify(Qt.colorEqual(findChild(url_row, "row_text").color, "#f59e0b"))
        }

        function test_sound_toggle_data() {
            return [
                { tag: "muted keeps an empty slider", muted: true, volume: 0.7, label: "Son coupé",
                  icon: Icons.speaker_off, knob: 0, accent: "#94a3b8" },
                { tag: "silent", muted: false, volume: 0, label: "Musique", icon: Icons.speaker_off, knob: 0, accent: "#4f46e5" },
                { tag: "just below half", muted: false, volume: 0.49, label: "Musique", icon: Icons.speaker_low,
                  knob: 0.49 * 72, accent: "#4f46e5" },
                { tag: "half", muted: false, volume: 0.5, label: "Musique", icon: Icons.speaker_high, knob: 36, accent: "#4f46e5" },
            ]
        }
        function test_sound_toggle(row) {
            UiState.sound_muted = row.muted
            UiState.sound_volume = row.volume
            var t = createTemporaryObject(toggle_component, root)
            compare(findChild(t, "sound_label").text, row.label)
            compare(findChild(t, "sound_icon").source, row.icon)
            compare(findChild(t, "sound_knob").x, row.knob)
            verify(Qt.colorEqual(findChild(t, "sound_knob").border.color, row.accent))
            toggled_spy.clear()
            toggled_spy.target = t
            mouseClick(findChild(t, "sound_button"))
            compare(toggled_spy.count, 1)
            compare(mute_spy.count, 1)
            var slider = findChild(t, "sound_slider")
            mousePress(slider, 42, 17)
            mouseMove(slider, 200, 17)
            mouseRelease(slider, 200, 17)
            verify(volume_spy.count >= 2)
            compare(volume_spy.signalArguments[0][0], 0.5)
            compare(volume_spy.signalArguments[volume_spy.count - 1][0], 1, "never beyond the slider's end")
        }

        // Towards its layout the toggle asks for its button, slider and
        // label side by side (130 px and the label's whole pixels), takes any
        // width more, and is 34 px high: in every label and language.
        function test_sound_toggle_asks_for_its_parts_data() {
            return [
                { tag: "music", lang: "fr", muted: false },
                { tag: "muted", lang: "fr", muted: true },
                { tag: "muted, Italian", lang: "it", muted: true },
                { tag: "muted, Japanese", lang: "ja", muted: true },
            ]
        }
        function test_sound_toggle_asks_for_its_parts(row) {
            UiState.ui_lang = row.lang
            UiState.sound_muted = row.muted
            var t = createTemporaryObject(toggle_component, root)
            var label = findChild(t, "sound_label")
            var least = 130 + Math.ceil(label.implicitWidth)
            compare([t.Layout.minimumWidth, t.Layout.preferredWidth], [least, least])
            verify(t.Layout.fillWidth, "takes any width more")
            compare([t.Layout.minimumHeight, t.Layout.maximumHeight], [34, 34])
        }

        function test_finish_card_by_kind_data() {
            return [
                { tag: "new", kind: "new", height: 330, title: "Lancement terminé avec succès !",
                  sentence: "boulangerie.fr est désormais optimisé auprès des moteurs sélectionnés.",
                  actions: ["finish_sites", "finish_dashboard"], window: true },
                { tag: "update", kind: "update", height: 330, title: "Mise à jour terminée avec succès !",
                  sentence: "boulangerie.fr est désormais optimisé auprès des moteurs sélectionnés.",
                  actions: ["finish_sites", "finish_dashboard"], window: true },
                { tag: "other word", kind: "Ping", height: 330, title: "Mise à jour terminée avec succès !",
                  sentence: "boulangerie.fr est désormais optimisé auprès des moteurs sélectionnés.",
                  actions: ["finish_dashboard"], window: true },
                { tag: "no kind", kind: "", height: 330, title: "Mise à jour terminée avec succès !",
                  sentence: "boulangerie.fr est désormais optimisé auprès des moteurs sélectionnés.",
                  actions: ["finish_dashboard"], window: true },
                { tag: "ping", kind: "ping", height: 230, title: "PING terminé avec succès !",
                  sentence: "Les moteurs ont été notifiés de vos URLs. Le rapport vous a été envoyé par e-mail.",
                  actions: ["finish_ping_more", "finish_dashboard"], window: false },
                { tag: "sitemap", kind: "sitemap", height: 330, title: "Sitemap généré avec succès !",
                  sentence: "Le fichier sitemap.xml est enregistré sur votre ordinateur et vous a été envoyé par e-mail.",
                  actions: ["finish_open_sitemap", "finish_folder", "finish_dashboard"], window: true },
            ]
        }
        function test_finish_card_by_kind(row) {
            UiState.job_kind = row.kind
            UiState.job_finished = true
            var page = make()
            var card = part(page, "job_finish_card")
            compare(card.height, row.height)
            compare(part(page, "finish_title").text, row.title)
            compare(part(page, "finish_sentence").text, row.sentence)
            compare(shown(page, "finish_site_window"), row.window)
            compare(shown(page, "finish_kind_badge"), !row.window)
            var names = ["finish_open_sitemap", "finish_folder", "finish_ping_more", "finish_sites", "finish_dashboard"]
            var present = []
            for (var n of names) if (shown(page, n)) present.push(n)
            compare(present, row.actions)
            var dashboard_clicks = 0
            card.item.primary_clicked.connect(function() { ++dashboard_clicks })
            for (var a of row.actions) {
                var it = part(page, a)
                mouseClick(it.item !== undefined ? it.item : it)
            }
            var pages = []
            for (var i = 0; i < open_page_spy.count; ++i) pages.push(open_page_spy.signalArguments[i][0])
            var want_pages = row.actions.indexOf("finish_sites") >= 0 ? ["sites", "dashboard"]
                : row.kind === "ping" ? ["ping", "dashboard"] : ["dashboard"]
            compare(pages, want_pages)
            compare(dashboard_clicks, 1)
            compare(sitemap_spy.count, row.kind === "sitemap" ? 1 : 0)
            compare(folder_spy.count, row.kind === "sitemap" ? 1 : 0)
        }

        // The finish card asks for at least its parts' heights at its
        // width, 10 px between them and 28 px above and below, whatever its
        // own 230 or 330 px: a narrow ping card whose sentence wraps asks for
        // more than its 230. The site's window asks for exactly 134 px of
        // height and 210 px of width at least, its title bar for its dots,
        // paddings and gaps (the address field asks for no width).
        function test_finish_card_asks_for_its_parts_data() {
            return [
                { tag: "ping", kind: "ping", width: 1032, more: true },
                { tag: "narrow ping", kind: "ping", width: 300, more: true },
                { tag: "update", kind: "update", width: 1032, more: false, domain: "" },
                // The page keeps a sitemap card at its least width, its actions on
                // one row: its parts fit its 330 px there.
                { tag: "narrow sitemap with its address", kind: "sitemap", width: 300, more: false, domain: "boulangerie.fr" },
            ]
        }
        function test_finish_card_asks_for_its_parts(row) {
            UiState.job_kind = row.kind
            UiState.job_site_domain = row.domain || ""
            UiState.job_finished = true
            var page = createTemporaryObject(sized_page_component, root, { width: row.width })
            waitForRendering(page)
            var card = part(page, "job_finish_card").item
            var ping = row.kind === "ping"
            var picture = ping ? 64 : 134
            var parts = picture + part(page, "finish_title").height + part(page, "finish_sentence").height
                        + part(page, "finish_actions").height
            compare(card.Layout.minimumHeight, parts + 3 * 10 + 56)
            compare(card.height, ping ? 230 : 330)
            compare(card.Layout.minimumHeight > card.height, row.more)
            if (ping) {
                var badge = part(page, "finish_kind_badge")
                compare([badge.Layout.minimumWidth, badge.Layout.minimumHeight, badge.Layout.maximumHeight], [64, 64, 64])
                return
            }
            var frame = part(page, "finish_site_window")
            compare([frame.Layout.minimumWidth, frame.Layout.preferredWidth], [210, 210])
            compare([frame.Layout.minimumHeight, frame.Layout.preferredHeight, frame.Layout.maximumHeight], [134, 134, 134])
            verify(frame.Layout.fillWidth && frame.Layout.fillHeight)
            var bar = part(frame.item, "capture_title_bar")
            fuzzyCompare(bar.Layout.minimumWidth, 3 * 4.422 + (row.domain ? 22.9944 : 19.7516), 0.001)
        }

        // The result sentence wraps across the card's content width: a long
        // address with the sentence after it takes more lines, and so does an
        // address longer than a whole line (at its hyphens and slashes); no
        // line is cut and none passes the content width.
        function test_finish_sentence_wraps_data() {
            return [
                { tag: "short address", kind: "update", target: "boulangerie.fr", lines: 1 },
                { tag: "ping sentence", kind: "ping", target: "boulangerie.fr", lines: 1 },
                { tag: "long address", kind: "update", lines: 2,
                  target: "boulangerie-patisserie-artisanale-du-vieux-quartier-de-la-croix-rousse.fr/nos-pains-au-levain-et-nos-viennoiseries" },
                { tag: "address longer than a line", kind: "update", lines: 2, unbroken: true,
                  target: "boulangerie-patisserie-artisanale-du-vieux-quartier-de-la-croix-rousse-a-lyon.fr/nos-pains-au-levain-nos-viennoiseries-nos-gateaux-de-fete-et-nos-tartes-aux-fruits-de-saison-faites-maison" },
            ]
        }
        function test_finish_sentence_wraps(row) {
            UiState.job_kind = row.kind
            UiState.job_target = row.target
            UiState.job_finished = true
            var page = make()
            var card = part(page, "job_finish_card")
            var sentence = part(page, "finish_sentence")
            compare(sentence.width, card.width - 56)
            address_metrics.font = sentence.font
            address_metrics.text = row.target
            if (row.unbroken)
                verify(address_metrics.advanceWidth > sentence.width, "the address alone passes a line")
            verify(!sentence.truncated, "nothing cut")
            verify(sentence.lineCount >= row.lines, "lines: " + sentence.lineCount)
            if (row.lines === 1) compare(sentence.lineCount, 1)
            compare(sentence.height, sentence.implicitHeight)
            verify(sentence.contentWidth <= sentence.width + 0.5, "within the width: " + sentence.contentWidth)
            // The card keeps its height and its buttons inside it.
            compare(card.height, row.kind === "ping" ? 230 : 330)
            var bottom = part(page, "finish_actions").mapToItem(card, 0, 0).y + part(page, "finish_actions").height
            verify(bottom <= card.height, "buttons inside the card: " + bottom)
        }

        // The card's face: the green gradient from its top-left corner to its
        // bottom-right one, the light disc in its top-right corner, the
        // page's colour outside the rounded outline; the buttons on one line
        // centred, the neutral ones in the theme's text colour.
        function test_finish_card_look_data() {
            return [
                { tag: "light", dark: false, compact: false, page_bg: "#F4F6FB", text: "#0F172A" },
                { tag: "dark", dark: true, compact: false, page_bg: "#0B1020", text: "#E8EBF3" },
                { tag: "compact", dark: false, compact: true, page_bg: "#F4F6FB", text: "#0F172A" },
            ]
        }
        function test_finish_card_look(row) {
            UiState.dark = row.dark
            UiState.compact = row.compact
            UiState.job_kind = "sitemap"
            UiState.job_finished = true
            var page = make()
            var card = part(page, "job_finish_card")
            compare(card.mapToItem(page, 0, 0).x, row.compact ? 16 : 32)
            compare(card.width, page.width - (row.compact ? 32 : 64))
            function near(c, to) {
                var t = Qt.color(to)
                return Math.abs(c.r - t.r) + Math.abs(c.g - t.g) + Math.abs(c.b - t.b) < 0.05
            }
            var w = card.width, h = card.height
            var at = card.mapToItem(root, 0, 0)
            var image = null
            function px(x, y) { return image.pixel(at.x + x, at.y + y) }
            // The painted face may take a frame to appear.
            tryVerify(function() { image = grabImage(root); return near(px(8, 8), "#059669") }, 5000, "the gradient starts at the top-left corner")
            verify(near(px(1, 1), row.page_bg), "outside the rounded corner " + px(1, 1))
            verify(near(px(w - 2, 1), row.page_bg), "no disc outside the corner " + px(w - 2, 1))
            verify(near(px(w - 8, h - 8), "#14B8A6"), "gradient end " + px(w - 8, h - 8))
            var under_disc = px(w - 30, 30), beside = px(w - 30, h - 30)
            verify(under_disc.r > beside.r + 0.02, "the disc lightens the top-right corner")
            // The site window's rounded corners show the card's face around
            // them, not the window's surface.
            var win = part(page, "finish_site_window").mapToItem(card, 0, 0)
            for (var corner of [[1, 1], [208, 1], [1, 132], [208, 132]]) {
                var c = px(win.x + corner[0], win.y + corner[1])
                verify(c.g > c.r + 0.3 && c.g > c.b, "the green face outside the window's corner " + corner + ": " + c)
            }

            compare(part(page, "finish_title").font.pixelSize, 24)
            verify(Qt.colorEqual(part(page, "finish_sentence").color, "#D9FFFFFF"))
            var names = ["finish_open_sitemap", "finish_folder", "finish_dashboard"]
            var left = 0, right = 0, top = -1
            for (var i = 0; i < names.length; ++i) {
                var it = part(page, names[i])
                var b = it.item !== undefined ? it.item : it
                var at = b.mapToItem(card, 0, 0)
                compare(b.height, 40)
                if (top < 0) { top = at.y; left = at.x } else fuzzyCompare(at.x, right + 10, 0.5)
                compare(at.y, top, names[i] + " on the row's line")
                right = at.x + b.width
            }
            fuzzyCompare(left, w - right, 1, "the row is centred")
            var folder = part(page, "finish_folder").item
            var dashboard = part(page, "finish_dashboard")
            for (var neutral of [folder, dashboard]) {
                verify(Qt.colorEqual(neutral.content_color, row.text))
                verify(Qt.colorEqual(findChild(neutral, "button_face").color, "transparent"))
            }
            compare(findChild(dashboard, "button_icon").active, false)
            verify(Qt.colorEqual(part(page, "finish_open_sitemap").item.content_color, "#4F46E5"))

            // A change of kind while shown: the sitemap's parts go, the ping's come.
            UiState.job_kind = "ping"
            tryCompare(card, "height", 230)
            verify(!shown(page, "finish_open_sitemap") && !shown(page, "finish_folder") && !shown(page, "finish_site_window"))
            verify(shown(page, "finish_kind_badge") && shown(page, "finish_ping_more"))
        }

        // One state part at a time, the screenshot drawn with its part. In
        // the finish card's window only the address is text to a screen
        // reader: no picture, spinner or caption is read; the run panel's
        // window reads its pictures, its spinner and its caption.
        function test_screenshot_states_data() {
            var states = [
                { tag: "nothing known", ready: false, loading: false, want: "capture_placeholder" },
                { tag: "being made", ready: false, loading: true, want: "capture_loading" },
                { tag: "held", ready: true, loading: false, want: "capture_shot" },
                { tag: "held while fetching again", ready: true, loading: true, want: "capture_shot" },
            ]
            var rows = []
            for (var at of [{ holder: "finish_site_window", finished: true, read: false },
                            { holder: "run_preview", finished: false, read: true }])
                for (var st of states)
                    rows.push(Object.assign({}, st, at, { tag: at.holder + ", " + st.tag }))
            return rows
        }
        function test_screenshot_states(row) {
            UiState.job_site_domain = "boulangerie-martin.fr"
            UiState.job_screenshot = "https://captures.example/boulangerie-martin.png"
            rowFiller.hold_picture(UiState.job_screenshot, 40, 30)
            UiState.job_screenshot_ready = row.ready
            UiState.job_screenshot_loading = row.loading
            UiState.job_running = !row.finished
            UiState.job_finished = row.finished
            var page = createTemporaryObject(page_component, root)
            var window = part(page, row.holder)
            if (row.want === "capture_shot")
                compare(findChild(window.item, "capture_shot_picture").picture_size, Qt.size(40, 30),
                        "the screenshot comes with its part, in the same frame")
            waitForRendering(page)
            for (var n of ["capture_placeholder", "capture_loading", "capture_shot"])
                compare(findChild(window.item, n).active, n === row.want, n)
            if (row.finished) {
                compare(window.width, 210)
                compare(window.height, 134)
                // The window is one drawing scaled to its 134 px: an 11 % title
                // bar, the logo 45 % of the height, centred in the picture area.
                fuzzyCompare(findChild(window.item, "capture_title_bar").height, 14.74, 0.01)
                fuzzyCompare(findChild(window.item, "capture_content").height, 119.26, 0.01)
            }
            var address = findChild(window.item, "capture_address_text")
            compare(address.Accessible.role, Accessible.StaticText)
            compare(address.Accessible.name, UiState.job_site_domain)
            verify(!address.Accessible.ignored)
            var read = function(item) { return item.Accessible.role !== Accessible.NoRole && !item.Accessible.ignored }
            if (row.want === "capture_loading") {
                var caption = findChild(window.item, "capture_text")
                compare(caption.text, "Capture en cours…")
                compare(read(caption), row.read, "the capture caption")
                var spinner = findChild(window.item, "capture_spinner")
                compare(!!spinner.announced, row.read, "the spinner")
            }
            if (row.want === "capture_shot") {
                var shot = findChild(window.item, "capture_shot_picture")
                compare(read(shot), row.read, "the screenshot")
                if (row.read) compare(shot.Accessible.role, Accessible.Graphic)
            }
            if (row.want === "capture_placeholder") {
                var logo = findChild(window.item, "capture_placeholder_picture")
                compare(read(logo), row.read, "the placeholder")
                if (row.read) compare(logo.Accessible.role, Accessible.Graphic)
                if (row.finished) {
                    fuzzyCompare(logo.width, 60.3, 0.01)
                    fuzzyCompare(logo.x, (210 - 60.3) / 2, 0.01)
                }
            }
        }

        // A screenshot the program holds shows as the page opens, with no
        // frame of the bare window before it.
        function test_held_screenshot_shows_at_once() {
            rowFiller.hold_picture("https://boulangerie.example/shot.png", 64, 48)
            UiState.job_screenshot = "https://boulangerie.example/shot.png"
            UiState.job_screenshot_ready = true
            UiState.job_running = true
            var page = createTemporaryObject(page_component, root)
            var picture = findChild(page, "capture_shot_picture")
            compare(picture.picture_size, Qt.size(64, 48))
            // It asks for the height that keeps its proportions at the
            // window's 184 px.
            compare([picture.Layout.preferredWidth, picture.Layout.preferredHeight], [64, 138])
        }

        // The site window's contents end inside its rounded corners: just
        // outside the arc of each bottom corner its shadow shows on the panel,
        // neither the grey screenshot nor a square of the panel's colour.
        function test_site_window_corners_keep_their_shadow_data() {
            return [
                { tag: "screenshot", ready: true, loading: false },
                { tag: "capture under way", ready: false, loading: true },
            ]
        }
        function test_site_window_corners_keep_their_shadow(row) {
            UiState.job_screenshot = "https://boulangerie.example/corners.png"
            rowFiller.hold_picture(UiState.job_screenshot, 64, 48)
            UiState.job_screenshot_ready = row.ready
            UiState.job_screenshot_loading = row.loading
            UiState.job_running = true
            var page = createTemporaryObject(page_component, root)
            var window = part(page, "run_preview")
            waitForRendering(page)
            var at = window.mapToItem(root, 0, 0)
            var surface = Qt.color(Theme.surface_raised)
            var image = grabImage(root)
            for (var corner of [[1, 116], [182, 116]]) {
                var c = image.pixel(at.x + corner[0], at.y + corner[1])
                verify(c.r < surface.r - 0.004 && c.g < surface.g - 0.004, "the shadow outside corner " + corner + ": " + c)
                verify(Math.abs(c.r - surface.r) < 0.2, "no picture outside corner " + corner + ": " + c)
            }
        }

        // The site window at its exact lengths, the run panel's (184 x 118)
        // and the finish card's (210 x 134, the same drawing scaled to its
        // height): the dots keep their places with or without the address,
        // which takes the rest of the bar in 8 px text; the placeholder and
        // the capture caption sit centred; only the run panel's window has an
        // edge.
        function test_site_window_lengths_data() {
            var run = { running: true, finished: false, holder: "run_preview", w: 184, h: 118, bar: 12.98,
                        dots: [5.841, 12.5906, 19.3402], dot_y: 4.543, dot: 3.894,
                        field: [26.0898, 2.4662, 152.0692], logo: [65.45, 25.96, 53.1], edge: true }
            var finish = { running: false, finished: true, holder: "finish_site_window", w: 210, h: 134, bar: 14.74,
                           dots: [6.633, 14.2978, 21.9626], dot_y: 5.159, dot: 4.422,
                           field: [29.6274, 2.8006, 173.7396], logo: [74.85, 29.48, 60.3], edge: false }
            var rows = []
            for (var at of [["run panel", run], ["finish card", finish]]) {
                rows.push(Object.assign({ tag: at[0] + ", with its address", domain: "boulangerie-paris.fr", loading: false }, at[1]))
                rows.push(Object.assign({ tag: at[0] + ", without an address", domain: "", loading: false }, at[1]))
                rows.push(Object.assign({ tag: at[0] + ", while the capture runs", domain: "boulangerie-paris.fr", loading: true }, at[1]))
            }
            return rows
        }
        function test_site_window_lengths(row) {
            UiState.job_site_domain = row.domain
            UiState.job_screenshot_loading = row.loading
            UiState.job_kind = "update"
            UiState.job_running = row.running
            UiState.job_finished = row.finished
            var page = make()
            var frame = part(page, row.holder).item
            compare(frame.width, row.w)
            compare(frame.height, row.h)
            var bar = findChild(frame, "capture_title_bar")
            fuzzyCompare(bar.height, row.bar, 0.0001)
            var dots = []
            for (var i = 0; i < bar.children.length; ++i)
                if (bar.children[i].modelData !== undefined) dots.push(bar.children[i])
            compare(dots.length, 3)
            for (var k = 0; k < 3; ++k) {
                fuzzyCompare(dots[k].x, row.dots[k], 0.0001)
                fuzzyCompare(dots[k].y, row.dot_y, 0.0001)
                fuzzyCompare(dots[k].width, row.dot, 0.0001)
            }
            var address = findChild(frame, "capture_address")
            compare(address.active, row.domain !== "")
            // What the bar's row asks for: its paddings, dots and gaps, the
            // address field asking for no width and its own height.
            var gap = row.dots[1] - row.dots[0] - row.dot
            var field_height = row.bar - 2 * row.field[1]
            fuzzyCompare(bar.implicitWidth, 2 * row.dots[0] + 3 * row.dot + (row.domain !== "" ? 3 : 2) * gap, 0.0001)
            fuzzyCompare(bar.implicitHeight, row.domain !== "" ? field_height : row.dot, 0.0001)
            if (row.domain !== "") {
                compare(address.implicitWidth, 0)
                fuzzyCompare(address.implicitHeight, field_height, 0.0001)
                fuzzyCompare(address.x, row.field[0], 0.0001)
                fuzzyCompare(address.y, row.field[1], 0.0001)
                fuzzyCompare(address.width, row.field[2], 0.0001)
                var text = findChild(address.item, "capture_address_text")
                compare(text.text, row.domain)
                compare(text.px, 8)
                compare(text.x, 8)
                fuzzyCompare(text.width, row.field[2] - 16, 0.0001)
            }
            if (row.loading) {
                var caption = findChild(frame, "capture_text")
                compare(caption.text, "Capture en cours…")
                compare(caption.px, 11)
                var panel = findChild(frame, "capture_panel")
                verify(Qt.colorEqual(panel.color, "#f8fafc"))
                // It asks for the spinner's row, 6 px and the caption.
                compare(panel.implicitHeight, 20 + 6 + caption.height)
                compare(panel.Layout.minimumHeight, panel.implicitHeight)
            } else {
                var picture = findChild(frame, "capture_placeholder_picture")
                fuzzyCompare(picture.x, row.logo[0], 0.0001)
                fuzzyCompare(picture.y, row.logo[1], 0.0001)
                fuzzyCompare(picture.width, row.logo[2], 0.0001)
                tryCompare(picture, "status", Image.Ready)
                // The placeholder asks for its picture's size.
                var holder = findChild(frame, "capture_placeholder").item
                for (var size of [holder.implicitWidth, holder.implicitHeight, holder.Layout.minimumWidth, holder.Layout.minimumHeight])
                    fuzzyCompare(size, row.logo[2], 0.0001)
            }
            compare(findChild(frame, "capture_edge").active, row.edge)
        }

        // The controls' looks: the pause button on the card's surface with a
        // border, the paused badge with its pause icon, the resume button
        // filled and pressed darker, the cancel button greyed under the
        // pointer, not reddened.
        function test_controls_look() {
            UiState.job_running = true
            var page = make()
            var pause = part(page, "run_pause").item
            verify(Qt.colorEqual(findChild(pause, "button_face").color, "#ffffff"))
            compare(pause.border_width, 1)
            verify(Qt.colorEqual(part(page, "run_cancel").hover_color, "#f1f4f9"))
            UiState.job_paused = true
            var resume = null
            tryVerify(function() { resume = part(page, "run_resume").item; return resume !== null })
            verify(Qt.colorEqual(resume.pressed_color, "#3730a3"))
            verify(Qt.colorEqual(resume.shadow_color, "#404f46e5"))
            var badge = part(page, "run_paused_badge").item
            compare(badge.show_icon, true)
            compare(badge.icon, Icons.pause)
        }

        function test_hebrew_and_dark() {
            UiState.ui_lang = "he"
            UiState.right_to_left = true
            UiState.dark = true
            UiState.job_running = true
            var page = make()
            compare(part(page, "run_action").horizontalAlignment, Text.AlignRight)
            compare(part(page, "run_pause").item.text, "השהה")
            verify(Qt.colorEqual(part(page, "run_cancel").content_color, "#fca5a5"))
        }
    }
}
