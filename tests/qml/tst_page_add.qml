import QtQuick
import QtTest
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Pivomark

// The new-site page: the notice that stands in for the wizard, the form's
// error texts and keyword count, the engine cards, the start button's rules,
// the swap to the preparation panel and the problems box.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: page_component; NewReferencingPage { anchors.fill: parent } }
    Component { id: sized_component; NewReferencingPage { height: 800 } }
    Component { id: short_component; NewReferencingPage { width: 1280; height: 300 } }
    Component { id: checker_component; KeywordChecker { width: 400; height: implicitHeight } }
    Component { id: grid_component; EngineChoiceGrid { width: 328; height: implicitHeight; card_height: 54 } }
    Component {
        id: grid_on_black
        Rectangle {
            property alias grid: grid
            width: 348; height: grid.height + 20; color: "#000000"
            EngineChoiceGrid { id: grid; x: 10; y: 10; width: 328; card_height: 54; height: implicitHeight; engines: root.engines }
        }
    }
    Component { id: problems_component; FormErrorBox { width: 400; height: implicitHeight } }
    Component { id: preparation_component; ReferencingPreparationPanel { height: 420 } }

    SignalSpy { id: open_spy; target: UiState; signalName: "open_page" }
    SignalSpy { id: submit_spy; target: UiState; signalName: "submit_new_site" }
    SignalSpy { id: update_spy; target: UiState; signalName: "open_site_update" }
    SignalSpy { id: url_spy; target: UiState; signalName: "new_site_url_edited" }
    SignalSpy { id: keywords_spy; target: UiState; signalName: "new_site_keywords_edited" }
    SignalSpy { id: toggle_spy; target: UiState; signalName: "toggle_new_site_engine" }

    readonly property var engines: [
        { key: "google", label: "Google", available: true, geo: false, selected: true },
        { key: "bing", label: "Bing", available: true, geo: false, selected: false },
        { key: "chatgpt", label: "ChatGPT", available: true, geo: true, selected: false },
        { key: "yandex", label: "Yandex", available: false, geo: false, selected: false },
    ]

    TestCase {
        name: "PageAdd"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.compact = false
            UiState.add_site_blocker = ""
            UiState.job_running = false
            UiState.new_site_preparing = false
            UiState.new_site_problems = []
            UiState.new_site_duplicate_id = 0
            UiState.new_site_url = ""
            UiState.new_site_title = ""
            UiState.new_site_description = ""
            UiState.new_site_keywords = ""
            UiState.new_site_url_error = ""
            UiState.new_site_title_error = ""
            UiState.new_site_description_error = ""
            UiState.new_site_keywords_error = ""
            UiState.new_site_keyword_count = 0
            UiState.new_site_engines = []
            UiState.add_engines_selected = 0
            UiState.preparation_status = ""
            UiState.page_scroll_y = 0
            UiState.new_site_current_step = 1
        }
        function init() {
            reset()
            var spies = [open_spy, submit_spy, update_spy, url_spy, keywords_spy, toggle_spy]
            for (var i = 0; i < spies.length; ++i) spies[i].clear()
        }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }
        function make() { return createTemporaryObject(page_component, root) }

        // The wizard's step is a value of the state only: opened on a later
        // step, or moved to one, the page keeps the keyboard where it was and
        // stays at its offset.
        function test_the_step_moves_neither_focus_nor_view_data() {
            return [
                { tag: "opened on the second step", opened: 2 },
                { tag: "opened on the third step", opened: 3 },
                { tag: "moved to the third step", opened: 1, moved: 3 },
            ]
        }
        function test_the_step_moves_neither_focus_nor_view(row) {
            UiState.new_site_current_step = row.opened
            var page = createTemporaryObject(short_component, root)
            tryVerify(function() { return findChild(page, "site_keywords") !== null })
            if (row.moved) UiState.new_site_current_step = row.moved
            // Anything the page queued on its way here has run by now.
            var settled = false
            Qt.callLater(function() { settled = true })
            tryVerify(function() { return settled })
            var fields = ["site_url", "site_title", "site_keywords"]
            for (var i = 0; i < fields.length; ++i)
                verify(!findChild(page, fields[i]).activeFocus, fields[i] + " took the keyboard")
            compare(page.contentY, 0)
            compare(UiState.page_scroll_y, 0)
        }

        function test_keyword_limits_before_any_reply() {
            // Nothing from the service yet: the check reads 10 and 10.
            compare(UiState.keywords_min, 10)
            compare(UiState.keywords_max, 10)
        }

        function test_each_field_shows_its_own_error_data() {
            return [
                { tag: "address", property: "new_site_url_error", field: "site_url", line: "field_error" },
                { tag: "title", property: "new_site_title_error", field: "site_title", line: "field_error" },
                { tag: "description", property: "new_site_description_error", field: "site_description", line: "area_error" },
                { tag: "keywords", property: "new_site_keywords_error", field: "site_keywords", line: "area_error" },
            ]
        }
        function test_each_field_shows_its_own_error(row) {
            var page = make()
            var fields = [["site_url", "field_error"], ["site_title", "field_error"],
                          ["site_description", "area_error"], ["site_keywords", "area_error"]]
            UiState[row.property] = "Ce champ est à revoir."
            for (var i = 0; i < fields.length; ++i) {
                var line = findChild(findChild(page, fields[i][0]), fields[i][1])
                compare(line.text, fields[i][0] === row.field ? "Ce champ est à revoir." : "", fields[i][0])
            }
        }

        function test_typing_raises_the_edit_callbacks() {
            var page = make()
            var url = findChild(findChild(page, "site_url"), "field_input")
            url.forceActiveFocus()
            keyClick(Qt.Key_A)
            compare(url_spy.count, 1)
            compare(url_spy.signalArguments[0][0], "a")
            var keywords = findChild(page, "site_keywords")
            keywords.edited("pain, gâteau")
            compare(keywords_spy.signalArguments[0][0], "pain, gâteau")
            compare(url_spy.count, 1)
        }

        function test_form_follows_the_state() {
            var page = make()
            UiState.new_site_url = "https://exemple.fr"
            compare(findChild(page, "site_url").text, "https://exemple.fr")
            UiState.new_site_url = ""
            compare(findChild(findChild(page, "site_url"), "field_input").text, "")
        }

        function test_keyword_check_data() {
            return [
                { tag: "empty with the first limits", count: 0, min: 10, max: 10, status: "Encore 10 mots-clés minimum", counted: "0 / 10 mots-clés", color: "#94a3b8", bar: "#4f46e5", count_color: "#475569" },
                { tag: "one short", count: 9, min: 10, max: 30, status: "Encore 1 mot-clé minimum", counted: "9 / 30 mots-clés", color: "#94a3b8", bar: "#4f46e5", count_color: "#475569" },
                { tag: "at the minimum", count: 10, min: 10, max: 30, status: "Parfait, votre liste est valide", counted: "10 / 30 mots-clés", color: "#047857", bar: "#10b981", count_color: "#475569" },
                { tag: "at the maximum", count: 30, min: 10, max: 30, status: "Parfait, votre liste est valide", counted: "30 / 30 mots-clés", color: "#047857", bar: "#10b981", count_color: "#475569" },
                { tag: "beyond the maximum", count: 31, min: 10, max: 30, status: "Limite de votre pack dépassée", counted: "31 / 30 mots-clés", color: "#b91c1c", bar: "#ef4444", count_color: "#b91c1c" },
                { tag: "no maximum, none typed", count: 0, min: 1, max: 0, status: "Encore 1 mot-clé minimum", counted: "0 / 0 mots-clés", color: "#94a3b8", bar: "#4f46e5", count_color: "#475569" },
                { tag: "no maximum, one typed", count: 1, min: 1, max: 0, status: "Limite de votre pack dépassée", counted: "1 / 0 mots-clés", color: "#b91c1c", bar: "#ef4444", count_color: "#b91c1c" },
            ]
        }
        function test_keyword_check(row) {
            var checker = createTemporaryObject(checker_component, root, { count: row.count, min: row.min, max: row.max })
            compare(findChild(checker, "keyword_status").text, row.status)
            compare(String(findChild(checker, "keyword_status").color), row.color)
            compare(findChild(checker, "keyword_count").text, row.counted)
            compare(String(findChild(checker, "keyword_count").color), row.count_color)
            compare(String(findChild(checker, "keyword_bar").fill_color), row.bar)
            compare(findChild(checker, "keyword_bar").value, row.max > 0 ? row.count / row.max : 0)
        }

        function test_keyword_check_in_english() {
            UiState.ui_lang = "en"
            var checker = createTemporaryObject(checker_component, root, { count: 8, min: 10, max: 10 })
            compare(findChild(checker, "keyword_status").text, "At least 2 more keywords")
            compare(findChild(checker, "keyword_count").text, "8 / 10 keywords")
        }

        // A checker narrower than its line keeps both texts whole: the
        // status is never shortened and the count stays clear of it.
        function test_keyword_check_keeps_its_line_data() {
            return [
                { tag: "too few", count: 0, min: 10, max: 10 },
                { tag: "valid", count: 10, min: 10, max: 30 },
                { tag: "too many", count: 31, min: 10, max: 30 },
            ]
        }
        function test_keyword_check_keeps_its_line(row) {
            var checker = createTemporaryObject(checker_component, root, { width: 120, count: row.count, min: row.min, max: row.max })
            var status = findChild(checker, "keyword_status")
            var count = findChild(checker, "keyword_count")
            verify(checker.implicitWidth > checker.width, "the line is wider than the checker")
            compare(checker.implicitWidth, status.implicitWidth + 8 + count.implicitWidth)
            verify(!status.truncated, status.text)
            verify(status.width >= status.implicitWidth)
            verify(count.x >= status.width + 8, "the count after the whole status")
        }

        // The new-site form asks for the keyword count's whole line: with
        // limits long enough to make it the form's widest part, a narrow
        // page scrolls sideways to it rather than squeezing it.
        function test_the_form_asks_for_the_keyword_line() {
            var limits = [UiState.keywords_min, UiState.keywords_max]
            UiState.keywords_min = 1000000000
            UiState.keywords_max = 1000000000
            try {
                var page = createTemporaryObject(sized_component, root, { width: 300 })
                var form = findChild(page, "site_form").item
                var checker = findChild(page, "keyword_checker")
                compare(form.min_width, checker.implicitWidth)
                tryVerify(function() { return checker.width >= checker.implicitWidth }, 5000,
                          checker.width + " < " + checker.implicitWidth)
                verify(!findChild(checker, "keyword_status").truncated)
                compare(page.contentWidth, findChild(page, "wizard_body").item.min_width + 64)
            } finally {
                UiState.keywords_min = limits[0]
                UiState.keywords_max = limits[1]
            }
        }

        // A field's error quoting a long unbreakable word asks the form for
        // that word's width: the page widens and scrolls sideways, and the
        // error stays inside its field rather than running past the card.
        function test_the_form_asks_for_each_field_s_least_width_data() {
            var address = "www." + "boulangeriemartinpainsaulevain".repeat(3) + ".fr"
            return [
                { tag: "address field", error: "new_site_url_error", field: "site_url", line: "field_error", word: address },
                { tag: "title field", error: "new_site_title_error", field: "site_title", line: "field_error", word: address },
                { tag: "keywords box", error: "new_site_keywords_error", field: "site_keywords", line: "area_error", word: address },
            ]
        }
        function test_the_form_asks_for_each_field_s_least_width(row) {
            UiState[row.error] = "Adresse refusée : " + row.word
            var page = createTemporaryObject(sized_component, root, { width: 400 })
            var form = findChild(page, "site_form").item
            var field = findChild(page, row.field)
            var error = findChild(field, row.line).item
            verify(field.Layout.minimumWidth > findChild(page, "keyword_checker").implicitWidth,
                   field.Layout.minimumWidth + " <= " + findChild(page, "keyword_checker").implicitWidth)
            compare(form.min_width, field.Layout.minimumWidth)
            tryVerify(function() { return field.width >= field.Layout.minimumWidth - 0.5 }, 5000,
                      field.width + " < " + field.Layout.minimumWidth)
            verify(error.contentWidth <= error.width + 0.5, "the address stays inside its line")
            verify(page.contentWidth > page.width)
        }

        function test_engine_cards_data() {
            return [
                { tag: "selected", key: "google", opacity: 1, mark: true, border: "#4f46e5", width: 1.5, toggles: true },
                { tag: "not selected", key: "bing", opacity: 1, mark: false, border: "#e7eaf1", width: 1, toggles: true },
                { tag: "unavailable", key: "yandex", opacity: 0.55, mark: false, border: "#e7eaf1", width: 1, toggles: false },
            ]
        }
        function test_engine_cards(row) {
            var grid = createTemporaryObject(grid_component, root, { engines: root.engines, geo: false })
            var card = findChild(grid, "engine_" + row.key)
            verify(card)
            compare(card.opacity, row.opacity)
            compare(findChild(card, "engine_check_mark").active, row.mark)
            var frame = findChild(card, "engine_frame")
            tryVerify(function () { return Qt.colorEqual(frame.border.color, row.border) })
            compare(frame.border.width, row.width)
            var toggled = []
            grid.engine_toggled.connect(function (key) { toggled.push(key) })
            mouseClick(card)
            compare(toggled, row.toggles ? [row.key] : [])
        }

        // Each engine card of the wizard ends 14 px under its last engine:
        // its grid takes the height its cards occupy, with no gap under the
        // last line, then the card's bottom padding.
        function test_engine_cards_end_14_px_under_the_last_engine_data() {
            return [ { tag: "search engines, two lines", card: "search_engines_card" },
                     { tag: "AI engines, one line", card: "geo_engines_card" } ]
        }
        function test_engine_cards_end_14_px_under_the_last_engine(row) {
            UiState.new_site_engines = root.engines
            var card = findChild(make(), row.card)
            var frames = []
            function walk(node) {
                for (var i = 0; i < node.children.length; ++i) {
                    if (node.children[i].objectName === "engine_frame") frames.push(node.children[i])
                    walk(node.children[i])
                }
            }
            tryVerify(function() { frames = []; walk(card); return frames.length > 0 })
            var bottom = 0
            for (var k = 0; k < frames.length; ++k)
                bottom = Math.max(bottom, frames[k].mapToItem(card, 0, frames[k].height).y)
            fuzzyCompare(card.height - bottom, 14, 0.01)
        }

        // An unavailable engine fades as one picture: its check box shows
        // the same faded face as the frame around it, not the frame through it.
        function test_an_unavailable_engine_fades_as_one_picture() {
            var holder = createTemporaryObject(grid_on_black, root)
            var card = findChild(holder.grid, "engine_yandex")
            verify(card)
            waitForRendering(holder)
            var image = grabImage(holder)
            var check = findChild(card, "engine_check")
            var inside = check.mapToItem(holder, check.width / 2, check.height / 2)
            var frame = card.mapToItem(holder, 6, card.height / 2)
            var a = image.pixel(inside.x, inside.y)
            var b = image.pixel(frame.x, frame.y)
            verify(Math.abs(a.r - b.r) < 0.03 && Math.abs(a.g - b.g) < 0.03 && Math.abs(a.b - b.b) < 0.03,
                   "check box " + a + ", frame " + b)
        }

        // Rows rebuilt after a toggle keep their cards: the changed card
        // fades to its new look and keeps the pointer's hover; a row
        // added or dropped adds or drops a card at the end.
        function test_rebuilt_rows_keep_their_cards() {
            var grid = createTemporaryObject(grid_component, root, { engines: root.engines, geo: false })
            var bing = findChild(grid, "engine_bing")
            var frame = findChild(bing, "engine_frame")
            mouseMove(bing, 20, 20)
            tryVerify(function () { return Qt.colorEqual(frame.border.color, Theme.border_strong) })
            var rows = JSON.parse(JSON.stringify(root.engines))
            rows[1].selected = true
            grid.engines = rows
            compare(findChild(grid, "engine_bing"), bing, "the same card")
            verify(findChild(bing, "engine_check_mark").active)
            verify(!Qt.colorEqual(frame.color, Theme.primary_soft), "the background fades in")
            tryVerify(function () { return Qt.colorEqual(frame.color, Theme.primary_soft) })
            rows[1].selected = false
            grid.engines = JSON.parse(JSON.stringify(rows))
            compare(findChild(grid, "engine_bing"), bing)
            tryVerify(function () { return Qt.colorEqual(frame.border.color, Theme.border_strong) }, 1000,
                      "still hovered once deselected")
            grid.engines = rows.slice(0, 2)
            tryVerify(() => findChild(grid, "engine_yandex") === null)
            compare(grid.implicitHeight, 64)
            grid.engines = root.engines
            tryVerify(() => findChild(grid, "engine_yandex") !== null)
            compare(grid.implicitHeight, 128)
        }

        function test_grid_keeps_one_family_two_a_line() {
            var search = createTemporaryObject(grid_component, root, { engines: root.engines, geo: false })
            var ai = createTemporaryObject(grid_component, root, { engines: root.engines, geo: true })
            compare(search.implicitHeight, 128)   // three cards: two lines of 64 px
            compare(ai.implicitHeight, 64)
            verify(findChild(ai, "engine_google") === null)
            var google = findChild(search, "engine_google")
            var bing = findChild(search, "engine_bing")
            var yandex = findChild(search, "engine_yandex")
            var g = google.mapToItem(search, 0, 0), b = bing.mapToItem(search, 0, 0), y = yandex.mapToItem(search, 0, 0)
            compare(g.x, 0); compare(g.y, 0)
            compare(b.x, google.width + 10); compare(b.y, 0)
            compare(y.x, 0); compare(y.y, 64)
            compare(google.width, (328 + 10) / 2 - 0.5 - 10)
            var empty = createTemporaryObject(grid_component, root, { engines: [], geo: false })
            compare(empty.implicitHeight, 0)
        }

        function test_page_cards_raise_the_engine_toggle() {
            UiState.new_site_engines = root.engines
            var page = make()
            mouseClick(findChild(findChild(page, "geo_engines_card"), "engine_chatgpt"))
            compare(toggle_spy.count, 1)
            compare(toggle_spy.signalArguments[0][0], "chatgpt")
        }

        function test_start_button_data() {
            return [
                { tag: "no engine", count: 0, preparing: false, enabled: false, subtitle: "0 moteurs sélectionnés" },
                { tag: "one engine", count: 1, preparing: false, enabled: true, subtitle: "1 moteur sélectionné" },
                { tag: "three engines", count: 3, preparing: false, enabled: true, subtitle: "3 moteurs sélectionnés" },
                { tag: "while preparing", count: 2, preparing: true, enabled: false, subtitle: "2 moteurs sélectionnés" },
            ]
        }
        function test_start_button(row) {
            UiState.add_engines_selected = row.count
            UiState.new_site_preparing = row.preparing
            var page = make()
            var button = findChild(page, "start_button")
            compare(button.enabled, row.enabled)
            compare(button.opacity, row.enabled ? 1 : 0.5)
            compare(findChild(button, "gradient_label").item.text, "Démarrer le Référencement")
            compare(findChild(findChild(page, "search_engines_card"), "heading_subtitle").item.text, row.subtitle)
            mouseClick(button)
            compare(submit_spy.count, row.enabled ? 1 : 0)
        }

        function test_start_button_hover_data() {
            return [
                { tag: "enabled", count: 1, base: "#4338ca", face: 0.92 },
                { tag: "disabled", count: 0, base: "#4f46e5", face: 1 },
            ]
        }
        function test_start_button_hover(row) {
            UiState.add_engines_selected = row.count
            var page = make()
            var button = findChild(page, "start_button")
            waitForRendering(page)
            mouseMove(root, 1, 1)
            mouseMove(button, 30, 10)
            var base = findChild(button, "gradient_base")
            tryVerify(function () { return Qt.colorEqual(base.color, row.base) })
            compare(findChild(button, "gradient_face").opacity, row.face)
            mouseMove(root, 1, 1)
        }

        function test_right_to_left_texts_data() {
            return [{ tag: "left to right", rtl: false, align: Text.AlignLeft }, { tag: "right to left", rtl: true, align: Text.AlignRight }]
        }
        function test_right_to_left_texts(row) {
            UiState.right_to_left = row.rtl
            UiState.new_site_problems = ["Titre manquant."]
            var page = make()
            var checker = findChild(page, "keyword_checker")
            var status = findChild(checker, "keyword_status")
            var count = findChild(checker, "keyword_count")
            compare(status.horizontalAlignment, row.align)
            compare(count.horizontalAlignment, row.align)
            // The cells keep their order in both directions: the status from
            // the line's left edge, the count at its right end, 8 px apart so
            // that a right-aligned status never runs into the count.
            compare(status.x, 0)
            compare(count.x + count.width, checker.width)
            compare(count.x - (status.x + status.width), 8)
            compare(findChild(page, "keyword_tip_icon").x, 14, "the tip's icon stays first")
            var line = findChild(findChild(page, "form_problems").item, "error_line")
            compare(line.x, 25)
            compare(line.children[0].horizontalAlignment, row.align)
            compare(line.children[1].horizontalAlignment, row.align)
        }

        function test_problem_lines_follow_the_theme_data() {
            return [{ tag: "light", dark: false, color: "#b91c1c" }, { tag: "dark", dark: true, color: "#fca5a5" }]
        }
        function test_problem_lines_follow_the_theme(row) {
            UiState.new_site_problems = ["Titre manquant."]
            var page = make()
            UiState.dark = row.dark
            var line = findChild(findChild(page, "form_problems").item, "error_line")
            verify(Qt.colorEqual(line.children[0].color, row.color))
            verify(Qt.colorEqual(line.children[1].color, row.color))
        }

        function test_a_long_reason_wraps_in_the_fixed_card() {
            UiState.add_site_blocker = "Un référencement est déjà en cours. ".repeat(8)
            var page = make()
            var blocker = findChild(page, "add_blocker")
            var message = findChild(blocker, "blocker_message")
            verify(message.lineCount > 1)
            compare(message.width, blocker.width - 64)
            compare(blocker.height, 330)
        }

        function test_placeholders_by_language_data() {
            return [
                { tag: "fr", lang: "fr", title: "Ex. : Boulangerie Corvel — pain artisanal à Lyon" },
                { tag: "en", lang: "en", title: "E.g. Corvel Bakery — artisan bread in Lyon" },
                { tag: "es", lang: "es", title: "Ej.: Panadería Corvél — pan artesanal en Lyon" },
                { tag: "ja", lang: "ja", title: "例：ベーカリー・コルヴェル — リヨンの職人パン工房" },
            ]
        }
        // The title's example follows the language; the example address is
        // written the same in all of them.
        function test_placeholders_by_language(row) {
            UiState.ui_lang = row.lang
            var page = make()
            compare(findChild(findChild(page, "site_title"), "field_placeholder").text, row.title)
            compare(findChild(findChild(page, "site_url"), "field_placeholder").text, "https://www.votre-site.fr")
        }

        function test_start_label_follows_the_language_and_direction() {
            UiState.add_engines_selected = 1
            var page = make()
            var label = findChild(findChild(page, "start_button"), "gradient_label").item
            compare(label.horizontalAlignment, Text.AlignLeft)
            UiState.ui_lang = "he"
            UiState.right_to_left = true
            compare(label.text, "התחלת הקידום האורגני")
            compare(label.horizontalAlignment, Text.AlignRight)
        }

        function test_preparation_replaces_the_form() {
            UiState.new_site_problems = ["Adresse invalide."]
            UiState.new_site_url = "https://exemple.fr"
            var page = make()
            verify(findChild(page, "form_problems").item)
            verify(findChild(page, "site_form").item)
            UiState.new_site_preparing = true
            UiState.preparation_status = "Capture d'écran de votre site…"
            verify(!findChild(page, "form_problems").item)
            verify(!findChild(page, "site_form").item)
            var panel = findChild(page, "preparation_panel")
            compare(panel.height, 420)
            compare(findChild(panel, "preparation_status").text, "Capture d'écran de votre site…")
            compare(findChild(panel, "capture_text").text, "Capture en cours de génération…")
            verify(findChild(panel, "browser_chip").item)
            UiState.new_site_url = ""
            verify(!findChild(panel, "browser_chip").item)
            UiState.new_site_preparing = false
            compare(findChild(page, "site_form").item !== null, true)
            compare(findChild(findChild(page, "site_url"), "field_input").text, "")
        }

        // Screen readers meet the panel's title, status line and note, and
        // the screenshot's waiting line; the miniature window's address,
        // spinner, dots and sheen are drawing.
        function test_preparation_exposes_its_texts_only() {
            UiState.new_site_preparing = true
            UiState.new_site_url = "https://www.exemple.fr"
            UiState.preparation_status = "Capture d'écran de votre site…"
            var page = make()
            var panel = findChild(page, "preparation_panel").item
            verify(findChild(panel, "browser_chip").item)
            var exposed = []
            var walk = function(item) {
                if (item.Accessible.role !== Accessible.NoRole && !item.Accessible.ignored)
                    exposed.push([item.Accessible.role, item.Accessible.name])
                for (var i = 0; i < item.children.length; ++i) walk(item.children[i])
            }
            walk(panel)
            compare(exposed, [
                [Accessible.StaticText, "Capture en cours de génération…"],
                [Accessible.StaticText, "Préparation de votre référencement"],
                [Accessible.StaticText, "Capture d'écran de votre site…"],
                [Accessible.StaticText, "Cela peut prendre jusqu'à une minute : nous vérifions votre site et réalisons sa capture d'écran."],
            ])
        }

        // The panel goes down to its texts' own least widths, the title and
        // the status each whole on its line and the note down to its longest
        // word, however narrow that leaves the miniature window's room.
        function test_preparation_goes_down_to_its_texts_data() {
            return [
                { tag: "en, short texts", lang: "en", status: "Checking…" },
                { tag: "fr, a long status", lang: "fr", status: "Vérification de l'accessibilité de votre site…" },
            ]
        }
        function test_preparation_goes_down_to_its_texts(row) {
            UiState.ui_lang = row.lang
            UiState.preparation_status = row.status
            var panel = createTemporaryObject(preparation_component, root, { width: 600 })
            var title = findChild(panel, "preparation_title"), status = findChild(panel, "preparation_status")
            var note = findChild(panel, "preparation_note")
            var widest_line = Math.ceil(Math.max(title.implicitWidth, status.implicitWidth))
            compare(panel.min_width, widest_line)
            panel.width = panel.min_width
            tryVerify(function() { return note.lineCount > 1 })
            compare([title.lineCount, status.lineCount], [1, 1])
            verify(note.contentWidth <= note.width + 0.5, "no word of the note runs past the panel")
        }

        // A note wrapped over several lines is stacked at its one-line height:
        // the stack centred in the 420 px keeps the window, the title and
        // the status where a one-line note has them.
        function test_preparation_stacks_its_note_at_one_line() {
            UiState.preparation_status = "Capture d'écran de votre site…"
            var wide = createTemporaryObject(preparation_component, root, { width: 900 })
            var narrow = createTemporaryObject(preparation_component, root, { width: 340 })
            var note = findChild(narrow, "preparation_note")
            tryVerify(function() { return note.lineCount > 1 })
            compare(findChild(wide, "preparation_note").lineCount, 1)
            fuzzyCompare(note.height, findChild(wide, "preparation_note").height, 0.01)
            var title = findChild(narrow, "preparation_title")
            fuzzyCompare(title.mapToItem(narrow, 0, 0).y, findChild(wide, "preparation_title").mapToItem(wide, 0, 0).y, 0.01)
        }

        // A long status line stays whole on its one line inside the form
        // card: the card and the page widen for it, and the page scrolls
        // sideways, rather than the line running past the card or going on
        // to a second line. Beside the launch column the card widens too.
        function test_a_long_preparation_status_stays_on_one_line_inside_its_card_data() {
            var long_status = "Vérification de l'accessibilité de votre site et de ses pages principales…"
            return [
                { tag: "stacked, in a narrow page", width: 420, status: long_status, two_columns: false },
                { tag: "beside the launch column", width: 1000, two_columns: true,
                  status: "Vérification de l'accessibilité de votre site, de ses pages principales, de son plan et de ses liens…" },
            ]
        }
        function test_a_long_preparation_status_stays_on_one_line_inside_its_card(row) {
            UiState.new_site_preparing = true
            UiState.preparation_status = row.status
            var page = createTemporaryObject(sized_component, root, { width: row.width })
            var body = findChild(page, "wizard_body").item
            var status = findChild(findChild(page, "preparation_panel"), "preparation_status")
            tryVerify(function() { return status.width > 0 })
            compare(body.two_columns, row.two_columns)
            compare(status.lineCount, 1)
            verify(status.implicitWidth <= status.width + 0.5, status.implicitWidth + " in " + status.width)
            var card = findChild(page, "form_card")
            var left = status.mapToItem(card, 0, 0).x
            verify(left >= 16 - 0.5 && left + status.width <= card.width - 16 + 0.5, "inside the card's padding")
            verify(page.contentWidth > page.width, "the page scrolls sideways")
            compare(page.contentWidth, body.min_width + 64)
        }

        // In a 1280 px window, in French and in English, the page keeps the
        // window's width through every status line of the preparation.
        function test_preparation_statuses_fit_the_usual_window_data() {
            return [{ tag: "fr", lang: "fr" }, { tag: "en", lang: "en" }]
        }
        function test_preparation_statuses_fit_the_usual_window(row) {
            UiState.ui_lang = row.lang
            UiState.new_site_engines = root.engines
            UiState.new_site_preparing = true
            var steps = ["Vérification de l'accessibilité de votre site…", "Contrôle des doublons dans votre compte…",
                         "Capture d'écran de votre site…", "Préparation des moteurs de recherche et des IA…",
                         "Mise en file d'attente de vos mots-clés…"]
            var page = createTemporaryObject(sized_component, root, { width: 984 })
            var status = findChild(findChild(page, "preparation_panel"), "preparation_status")
            for (var step of steps) {
                UiState.preparation_status = Tr.t(step)
                verify(status.text !== step || row.lang === "fr", "translated: " + step)
                tryVerify(function() { return status.width > 0 })
                verify(status.implicitWidth <= status.width, status.text)
                compare(page.contentWidth, page.width, status.text)
            }
        }

        function test_problems_box_and_the_duplicate_button() {
            UiState.new_site_problems = ["Ce site existe déjà dans votre compte.", "Titre manquant."]
            var page = make()
            var box = findChild(page, "form_problems").item
            var lines = []
            for (var i = 0; i < box.problems.length; ++i) lines.push(box.problems[i])
            compare(lines, ["Ce site existe déjà dans votre compte.", "Titre manquant."])
            verify(!findChild(box, "update_existing").item)
            UiState.new_site_duplicate_id = 42
            var button = findChild(box, "update_existing").item
            verify(button)
            mouseClick(button.children[0])
            compare(update_spy.count, 1)
            compare(update_spy.signalArguments[0][0], 42)
            UiState.new_site_problems = []
            verify(!findChild(page, "form_problems").item)
        }

        function test_columns_by_content_width_data() {
            // The page's content is its width less 2 × 32 px.
            return [
                { tag: "861 wide", width: 925, two: true, form: 483, launch: 360 },
                { tag: "860 wide", width: 924, two: false, form: 860, launch: 860 },
            ]
        }
        function test_columns_by_content_width(row) {
            var page = createTemporaryObject(sized_component, root, { width: row.width })
            var card = findChild(page, "form_card")
            var launch = findChild(page, "launch_column")
            compare(card.width, row.form)
            compare(launch.width, row.launch)
            if (row.two) {
                compare(launch.x, row.form + 12)
                compare(launch.y, 0)
            } else {
                compare(launch.x, 0)
                compare(launch.y, card.height + 12)
            }
        }

        function test_blocker_content_stands_in_the_middle_of_the_card_data() {
            return [
                { tag: "short reason", reason: "Un référencement est déjà en cours.", running: true },
                { tag: "no job, no primary button", reason: "Un référencement est déjà en cours.", running: false },
                { tag: "reason too long to centre", reason: "Un référencement est déjà en cours. ".repeat(20), running: true },
            ]
        }
        function test_blocker_content_stands_in_the_middle_of_the_card(row) {
            UiState.add_site_blocker = row.reason
            UiState.job_running = row.running
            var page = make()
            waitForRendering(page)
            var card = findChild(page, "add_blocker").item
            var content = findChild(card, "blocker_content")
            compare(card.height, 330)
            // The group's free space is shared above and below it; a group
            // taller than the padded card starts at the padding.
            var free = 330 - 64 - content.height
            compare(content.y, free > 0 ? 32 + free / 2 : 32)
            if (free > 0) compare(330 - content.y - content.height, content.y)
            // It reports the least height of its parts: the badge, the
            // title, the wrapped reason and the actions row, three gaps and
            // the padding; a reason too long for the card asks for more.
            var parts = 76 + findChild(card, "blocker_title").height + findChild(card, "blocker_message").height + 48
            compare(card.min_height, parts + 94)
            compare(card.min_height > 330, free < 0)
        }

        function test_narrow_page_scrolls_sideways_data() {
            return [
                { tag: "wizard, wide", blocker: "", width: 900, scrolls: false },
                { tag: "wizard, narrower than its engine cells", blocker: "", width: 380, scrolls: true },
                { tag: "notice, wide", blocker: "Un référencement est déjà en cours.", width: 900, scrolls: false },
                { tag: "notice, narrower than its buttons", blocker: "Un référencement est déjà en cours.", width: 300, scrolls: true },
                // Wider than the engine cells ask, narrower than the form's
                // one-line heading or the preparation's title.
                { tag: "wizard, narrower than its form's heading", blocker: "", width: 420, scrolls: true },
                { tag: "wizard in Portuguese, its longer heading", blocker: "", lang: "pt", width: 450, scrolls: true },
                { tag: "preparation, narrower than its title", blocker: "", preparing: true, width: 400, scrolls: true },
                { tag: "preparation, wide", blocker: "", preparing: true, width: 900, scrolls: false },
            ]
        }
        function test_narrow_page_scrolls_sideways(row) {
            UiState.ui_lang = row.lang || "fr"
            UiState.add_site_blocker = row.blocker
            UiState.job_running = row.blocker !== ""
            UiState.new_site_engines = root.engines
            UiState.new_site_preparing = row.preparing === true
            var page = createTemporaryObject(sized_component, root, { width: row.width })
            var bar = findChild(page, "page_horizontal_bar")
            compare(page.contentWidth > page.width, row.scrolls)
            compare(bar.policy !== ScrollBar.AlwaysOff, row.scrolls)
            var part = row.blocker !== "" ? findChild(page, "add_blocker").item : findChild(page, "wizard_body").item
            // The part keeps its smallest width instead of being squeezed.
            verify(part.width >= part.min_width)
            if (row.scrolls) compare(page.contentWidth, part.min_width + 64)
            if (row.blocker === "") {
                var cell = findChild(page, "engine_google")
                verify(cell.width >= 136)
            }
            // Nothing of the form card is cut: the heading keeps both its
            // lines whole, the preparation title its one line within the card.
            if (row.preparing) {
                var title = findChild(page, "preparation_title")
                verify(title.implicitWidth <= title.width, "title " + title.implicitWidth + " in " + title.width)
            } else if (row.blocker === "") {
                var form = findChild(page, "site_form").item
                verify(!findChild(form, "heading_title").truncated)
                verify(!findChild(form, "heading_subtitle").item.truncated)
            }
        }

        function test_body_and_card_heights_data() {
            // The page's content is its width less 2 × 32 px.
            return [
                { tag: "two columns, the form alone", width: 1280, two: true, problems: [], preparing: false },
                { tag: "two columns, problems above the form", width: 1280, two: true, problems: ["Titre manquant."], preparing: false },
                { tag: "two columns, preparation", width: 1280, two: true, problems: ["Titre manquant."], preparing: true },
                { tag: "stacked, the form alone", width: 924, two: false, problems: [], preparing: false },
                { tag: "stacked, problems above the form", width: 924, two: false, problems: ["Titre manquant.", "Adresse invalide."], preparing: false },
                { tag: "stacked, preparation", width: 924, two: false, problems: [], preparing: true },
            ]
        }
        function test_body_and_card_heights(row) {
            UiState.new_site_engines = root.engines
            UiState.new_site_problems = row.problems
            UiState.new_site_preparing = row.preparing
            var page = createTemporaryObject(sized_component, root, { width: row.width })
            var body = findChild(page, "wizard_body")
            var card = findChild(page, "form_card")
            var launch = findChild(page, "launch_column")
            var blocks = 0
            if (row.preparing) {
                blocks = 420
            } else {
                blocks = findChild(page, "site_form").height
                if (row.problems.length > 0) {
                    var problems = findChild(page, "form_problems")
                    blocks += problems.height + 12
                    compare(problems.item.implicitHeight, problems.height)
                }
            }
            compare(card.height, blocks + 28)
            // Engine cards: heading, grid, 12 px between and 14 px padding.
            var engines = findChild(page, "search_engines_card")
            compare(launch.height, engines.height + 12 + findChild(page, "geo_engines_card").height + 12 + 48)
            compare(body.height, row.two ? Math.max(card.height, launch.height) : card.height + 18 + launch.height)
            // 8 px above the body; below it 112 px, the assistant
            // launcher's lane included.
            compare(page.contentHeight, Math.max(page.height, 8 + body.height + 112))
        }

        function test_problems_box_height_data() {
            return [
                { tag: "one problem", problems: ["Titre manquant."], duplicate: 0 },
                { tag: "three problems", problems: ["Titre manquant.", "Adresse invalide.", "Ajoutez au moins 10 mots-clés."], duplicate: 0 },
                { tag: "a duplicate, with its button", problems: ["Ce site existe déjà dans votre compte."], duplicate: 42 },
                { tag: "a long problem wraps", problems: ["Ce site existe déjà dans votre compte. ".repeat(6)], duplicate: 42 },
                { tag: "a word longer than the line", problems: ["Adresse introuvable : https://www." + "boulangeriecorvel".repeat(12) + ".fr"], duplicate: 0 },
            ]
        }
        function test_problems_box_height(row) {
            UiState.new_site_problems = row.problems
            UiState.new_site_duplicate_id = row.duplicate
            var page = make()
            var box = findChild(page, "form_problems").item
            var header = findChild(box, "error_box_header")
            // 14 px above and below, 6 px between the header, the lines and
            // the 36 px button slot.
            var cells = [header.height]
            var lines = error_lines(box)
            compare(lines.length, row.problems.length)
            for (var k = 0; k < lines.length; ++k) {
                // The text stays inside its line, however long its words.
                var text = lines[k].children[1]
                verify(text.paintedWidth <= text.width + 0.5, "painted " + text.paintedWidth + " in " + text.width)
                cells.push(lines[k].height)
                compare(lines[k].y, cells.slice(0, k + 1).reduce(function(a, b) { return a + b }, 0) + 6 * (k + 1))
            }
            if (row.duplicate > 0) {
                cells.push(36)
                // The button keeps the lines' 25 px indent and never runs
                // past the box's padding.
                var button = findChild(box, "update_existing_button")
                compare(button.mapToItem(box, 0, 0).x, 14 + 25)
                verify(button.width <= box.width - 53)
            }
            var sum = cells.reduce(function(a, b) { return a + b }, 0)
            compare(box.height, sum + 6 * (cells.length - 1) + 28)
        }

        function error_lines(box) {
            var header = findChild(box, "error_box_header")
            var lines = []
            for (var i = 0; i < header.parent.children.length; ++i)
                if (header.parent.children[i].objectName === "error_line") lines.push(header.parent.children[i])
            return lines
        }
        // A changed entry changes its own line's text; the other lines stay
        // as they are, and the lines follow the list's length and order.
        function test_problem_lines_stay_in_place() {
            var box = createTemporaryObject(problems_component, root, { problems: ["Titre manquant.", "Adresse invalide.", "Description trop courte."] })
            var before = error_lines(box)
            compare(before.length, 3)
            box.problems = ["Titre manquant.", "Adresse introuvable.", "Description trop courte."]
            var after = error_lines(box)
            compare(after.length, 3)
            for (var i = 0; i < 3; ++i) verify(after[i] === before[i], "line " + i + " kept")
            compare(after[1].children[1].text, "Adresse introuvable.")
            box.problems = ["Titre manquant.", "Description trop courte."]
            after = error_lines(box)
            compare(after.length, 2)
            verify(after[0] === before[0])
            compare(after.map(function(l) { return l.children[1].text }), ["Titre manquant.", "Description trop courte."])
            box.problems = []
            compare(error_lines(box).length, 0)
        }

        // A box too narrow for the button's label still leaves the button its
        // padding, its icon and the spacing before the label.
        function test_update_button_keeps_its_minimum_width() {
            var box = createTemporaryObject(problems_component, root, { width: 80, problems: [], duplicate_site_id: 17 })
            var button = findChild(box, "update_existing_button")
            verify(button)
            compare(button.width, 12 + 15 + 8 + 12)
            mouseClick(button)
            compare(update_spy.count, 1)
            compare(update_spy.signalArguments[0][0], 17)
        }

        // The box goes no narrower than the button with its whole label: at
        // its least width the label is not cut, the button inside the box.
        function test_problems_box_least_width_counts_the_button_label() {
            var box = createTemporaryObject(problems_component, root, { problems: ["Titre manquant."], duplicate_site_id: 17 })
            var button = findChild(box, "update_existing_button")
            verify(button)
            fuzzyCompare(box.min_width, 28 + 25 + button.implicitWidth, 0.5)
            box.width = box.min_width
            fuzzyCompare(button.width, button.implicitWidth, 0.5)
            verify(button.mapToItem(box, button.width, 0).x <= box.width - 14 + 0.5, "the button inside the box")
        }

        // The box asks for its header on one line, and for a problem's
        // longest word beside its bullet; the page widens for it, so a long
        // address quoted by the service stays inside the box.
        function test_problems_box_asks_for_its_longest_word_data() {
            var address = "https://www.boulangerie-martin.fr/" + "pains-au-levain-".repeat(8) + "index.html"
            return [
                { tag: "header alone", problems: [], word: "" },
                { tag: "short problems", problems: ["Titre manquant.", "Adresse invalide."], word: "" },
                { tag: "a long address", problems: ["Adresse déjà enregistrée : " + address], word: address },
            ]
        }
        function test_problems_box_asks_for_its_longest_word(row) {
            var box = createTemporaryObject(problems_component, root, { problems: row.problems })
            var title = findChild(box, "error_box_header").children[1]
            var header_min = 28 + 25 + title.implicitWidth
            if (row.word === "") {
                fuzzyCompare(box.min_width, header_min, 0.5)
                return
            }
            verify(box.min_width > header_min)
            UiState.new_site_problems = row.problems
            var page = createTemporaryObject(page_component, root)
            var shown = findChild(page, "form_problems").item
            verify(page.content_min_width >= shown.min_width + 32 + 378 + 64 - 0.5)
            tryVerify(function() { return page.contentWidth >= page.content_min_width - 0.5 })
            var text = error_lines(shown)[0].children[1]
            verify(text.contentWidth <= text.width + 0.5, "the address stays inside its line")
            verify(text.mapToItem(shown, text.width, 0).x <= shown.width - 14 + 0.5, "and inside the box")
        }

        // At ease the box asks for its widest cell on one line in its 14 px
        // padding: the header (icon, 8 px, title), a problem line (25 px in,
        // bullet, 8 px, the whole text) or the button 25 px in.
        function test_problems_box_preferred_width_data() {
            return [
                { tag: "the header widest", problems: ["Titre manquant."], duplicate: 0, widest: "header" },
                { tag: "a long problem widest", problems: ["Titre manquant.", "Ajoutez au moins 10 mots-clés pour que le site soit bien référencé par les moteurs."], duplicate: 0, widest: "line" },
                { tag: "the button widest", problems: ["Doublon."], duplicate: 9, widest: "button" },
            ]
        }
        function test_problems_box_preferred_width(row) {
            var box = createTemporaryObject(problems_component, root, { problems: row.problems, duplicate_site_id: row.duplicate })
            var header = 28 + 25 + findChild(box, "error_box_header").children[1].implicitWidth
            var lines = error_lines(box).map(function(l) {
                return 28 + 25 + l.children[0].implicitWidth + 8 + l.children[1].implicitWidth })
            var button = row.duplicate > 0 ? 28 + 25 + findChild(box, "update_existing_button").implicitWidth : 0
            var widths = { header: header, line: Math.max.apply(null, lines), button: button }
            var widest = Math.max(widths.header, widths.line, widths.button)
            compare(widths[row.widest], widest, "the " + row.widest + " is the widest cell")
            verify(Math.abs(box.implicitWidth - widest) <= 1, box.implicitWidth + " for " + widest)
        }

        // The engine cards and the start button are worked with the pointer
        // only: Tab from the title field reaches neither them nor the two
        // text boxes, a card given the focus takes no Space, Return or Enter
        // and looks as it did, and no key starts the submission.
        function test_engines_and_start_take_no_keys() {
            UiState.new_site_engines = root.engines
            UiState.add_engines_selected = 1
            var page = make()
            var cards = ["engine_google", "engine_bing", "engine_chatgpt"].map(function(n) { return findChild(page, n) })
            var boxes = ["site_description", "site_keywords"].map(function(n) { return findChild(findChild(page, n), "area_input") })
            var start = findChild(page, "start_button")
            findChild(findChild(page, "site_title"), "field_input").forceActiveFocus()
            for (var i = 0; i < 6; ++i) {
                keyClick(Qt.Key_Tab)
                cards.concat(boxes, [start]).forEach(function(item) {
                    verify(!item.activeFocus, "Tab " + (i + 1) + " passes " + item.objectName)
                })
            }
            // The card with the 5 px around it, where a ring would show.
            var google = cards[0]
            var before = grabImage(google.parent)
            google.forceActiveFocus()
            waitForRendering(google)
            verify(grabImage(google.parent).equals(before), "a focused card looks as it did")
            var keys = [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter]
            for (var k = 0; k < keys.length; ++k) keyClick(keys[k])
            compare(toggle_spy.count, 0, "no key toggles an engine")
            start.forceActiveFocus()
            for (k = 0; k < keys.length; ++k) keyClick(keys[k])
            compare(submit_spy.count, 0, "no key starts it")
            mouseClick(google)
            compare(toggle_spy.count, 1)
            compare(toggle_spy.signalArguments[0][0], "google")
        }

        function test_screenshot_placeholder_follows_the_theme_data() {
            return [
                { tag: "light", dark: false, color: "#94a3b8" },
                { tag: "dark", dark: true, color: "#6f7a93" },
            ]
        }
        function test_screenshot_placeholder_follows_the_theme(row) {
            UiState.new_site_preparing = true
            UiState.dark = row.dark
            var page = make()
            var capture = findChild(page, "screenshot_capture")
            var spinner = findChild(capture, "capture_spinner")
            var text = findChild(capture, "capture_text")
            compare([spinner.width, spinner.height], [20, 20])
            compare(findChild(capture, "capture_message").y, 26)
            compare(text.width, 300)
            verify(Qt.colorEqual(text.color, row.color))
            compare(text.px, 12.5)
        }

        function test_miniature_window_data() {
            return [
                { tag: "light", dark: false, bar: "#eef0f5", surface: "#ffffff" },
                { tag: "dark", dark: true, bar: "#1f2937", surface: "#121a2b" },
            ]
        }
        // The title bar spans the window's 300 px and the page area the
        // rest of its 186 px; both end on the window's rounded corners
        // rather than standing over them.
        function test_miniature_window(row) {
            UiState.new_site_preparing = true
            UiState.new_site_url = "https://www.exemple.fr"
            UiState.dark = row.dark
            var page = make()
            var window_item = findChild(page, "browser_window")
            var bar = findChild(window_item, "browser_bar")
            var area = findChild(window_item, "browser_page")
            compare([bar.x, bar.y, bar.width, bar.height], [0, 0, 300, 20.46])
            compare([area.x, area.y, area.width, area.height], [0, 20.46, 300, 165.54])
            var chip = findChild(window_item, "browser_chip")
            fuzzyCompare(chip.x, 9.207 + 3 * 6.138 + 3 * 4.5012, 0.001)
            fuzzyCompare(chip.x + chip.width, 300 - 9.207, 0.001)
            waitForRendering(page)
            var image = grabImage(root)
            var origin = window_item.mapToItem(root, 0, 0)
            function near(x, y, color) {
                var c = Qt.color(color), p = image.pixel(Math.round(origin.x) + x, Math.round(origin.y) + y)
                return Math.abs(p.r - c.r) < 0.02 && Math.abs(p.g - c.g) < 0.02 && Math.abs(p.b - c.b) < 0.02
            }
            verify(near(5, 10, row.bar), "the bar inside the window")
            for (var corner of [[1, 1], [298, 1], [1, 184], [298, 184]])
                verify(near(corner[0], corner[1], row.surface), "the corner at " + corner + " shows the card around the window")
        }

        function test_blocker_stands_in_for_the_wizard() {
            UiState.add_site_blocker = "Un référencement est déjà en cours."
            UiState.job_running = true
            var page = make()
            var blocker = findChild(page, "add_blocker")
            verify(blocker.item)
            compare(blocker.height, 330)
            verify(!findChild(page, "wizard_body").item)
            compare(findChild(blocker, "blocker_title").text, "Impossible d'ajouter un nouveau site")
            compare(findChild(blocker, "blocker_message").text, "Un référencement est déjà en cours.")
            var progress = findChild(blocker, "blocker_progress")
            verify(progress.item)
            // Both buttons 40 px high, their content 16 px from each end, side
            // by side 10 px apart.
            var sites = findChild(blocker, "blocker_sites")
            for (var b of [progress.item, sites]) {
                compare(b.height, 40)
                compare(findChild(b, "button_label").item.mapToItem(b, 0, 0).x
                        + findChild(b, "button_label").item.width, b.width - 16)
            }
            compare(findChild(progress.item, "button_icon").item.mapToItem(progress.item, 0, 0).x, 16)
            compare(sites.mapToItem(blocker, 0, 0).x - progress.item.mapToItem(blocker, 0, 0).x, progress.item.width + 10)
            mouseClick(progress.item)
            compare(open_spy.signalArguments[0][0], "progress")
            UiState.job_running = false
            verify(!progress.item)
            mouseClick(findChild(blocker, "blocker_sites"))
            compare(open_spy.signalArguments[1][0], "sites")
            UiState.add_site_blocker = ""
            verify(!findChild(page, "add_blocker").item)
            verify(findChild(page, "wizard_body").item)
        }

        // A theme switch recolours the notice's buttons at once; only the
        // pointer's changes fade.
        function test_blocker_buttons_follow_the_theme_at_once_data() {
            return [
                { tag: "to dark", dark: true, face: "#121a2b", border: "#314061", label: "#e8ebf3" },
                { tag: "to light", dark: false, face: "#ffffff", border: "#d5dae5", label: "#0f172a" },
            ]
        }
        function test_blocker_buttons_follow_the_theme_at_once(row) {
            UiState.add_site_blocker = "Un référencement est déjà en cours."
            UiState.dark = !row.dark
            var page = make()
            var sites = findChild(findChild(page, "add_blocker"), "blocker_sites")
            var face = findChild(sites, "button_face")
            UiState.dark = row.dark
            verify(Qt.colorEqual(face.color, row.face), "face " + face.color)
            verify(Qt.colorEqual(face.border.color, row.border))
            verify(Qt.colorEqual(findChild(sites, "button_label").item.color, row.label))
        }
    }
}
