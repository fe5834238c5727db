import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The e-mails page: its status line in each state and language, the empty
// state's message, the pager and the viewer as they come and go, and the
// callbacks its search, pager and viewer buttons raise; the original view's
// notice and frame with the area it publishes, the body's copy menu and
// the colour of its links.
Item {
    id: root
    width: 1032
    height: 700

    Component {
        id: page_component
        EmailsPage { anchors.fill: parent }
    }
    Component {
        id: row_component
        MailRowCard { width: 600 }
    }

    SignalSpy { id: spy; target: UiState }
    Component {
        id: spy_component
        SignalSpy { target: UiState }
    }

    TestCase {
        name: "PageEmails"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.mail_search = ""
            UiState.mail_list_loading = false
            UiState.mail_list_error = ""
            UiState.mail_total = 0
            UiState.mail_page = 1
            UiState.mail_page_count = 1
            UiState.open_mail_id = 0
            UiState.mail_view_loading = false
            UiState.mail_view_subject = ""
            UiState.mail_view_copy_text = ""
            UiState.mail_view_selectable_text = ""
            UiState.mail_view_rich_text = ""
            UiState.mail_view_images = []
            root.width = 1032
            UiState.mail_view_preparing = false
            UiState.mail_view_web_shown = false
            UiState.mail_view_web_visible = false
            UiState.assistant_open = false
            UiState.discovery_email_open = false
            UiState.page_scroll_y = 0
        }
        function init() { reset(); spy.clear() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }
        function make() { return createTemporaryObject(page_component, root) }
        function shown(page, name) {
            var item = findChild(page, name)
            return item !== null && item.visible
        }

        function test_status_line_data() {
            return [
                { tag: "error wins over loading", lang: "fr", error: "Service indisponible", loading: true,
                  total: 0, page: 1, pages: 1, text: "Service indisponible", colour: "#b91c1c" },
                { tag: "loading", lang: "fr", error: "", loading: true, total: 0, page: 1, pages: 1,
                  text: "Chargement…", colour: "#94a3b8" },
                { tag: "none", lang: "fr", error: "", loading: false, total: 0, page: 1, pages: 1,
                  text: "0 e-mails · page 1 sur 1", colour: "#94a3b8" },
                { tag: "one", lang: "fr", error: "", loading: false, total: 1, page: 1, pages: 1,
                  text: "1 e-mail · page 1 sur 1", colour: "#94a3b8" },
                { tag: "many", lang: "fr", error: "", loading: false, total: 12, page: 1, pages: 2,
                  text: "12 e-mails · page 1 sur 2", colour: "#94a3b8" },
                { tag: "english", lang: "en", error: "", loading: false, total: 12, page: 2, pages: 2,
                  text: "12 e-mails · page 2 of 2", colour: "#94a3b8" },
            ]
        }
        function test_status_line(row) {
            UiState.ui_lang = row.lang
            UiState.mail_list_error = row.error
            UiState.mail_list_loading = row.loading
            UiState.mail_total = row.total
            UiState.mail_page = row.page
            UiState.mail_page_count = row.pages
            var line = findChild(make(), "mails_status_line")
            compare(line.text, row.text)
            compare(String(line.color), row.colour)
        }

        function test_a_long_error_wraps_and_the_card_grows() {
            var page = make()
            var line = findChild(page, "mails_status_line")
            var card = findChild(page, "mails_header_card")
            compare(line.font.pointSize, 12 * 72 / 96)
            var card_height = card.height, line_height = line.height
            UiState.mail_list_error = "Le service ne répond pas pour le moment, réessayez dans quelques minutes. ".repeat(4)
            verify(line.lineCount > 1)
            compare(line.truncated, false)
            verify(line.height > line_height)
            compare(card.height - card_height, line.height - line_height)
        }

        function test_status_line_follows_the_reading_direction() {
            UiState.right_to_left = true
            UiState.mail_page_count = 2
            var page = make()
            compare(findChild(page, "mails_status_line").horizontalAlignment, Text.AlignRight)
            compare(findChild(page, "mails_pager_position").horizontalAlignment, Text.AlignRight)
        }

        function test_list_parts_data() {
            return [
                { tag: "first request", loading: true, error: "", filter: "", placeholder: true, empty: "" },
                { tag: "nothing sent", loading: false, error: "", filter: "",
                  placeholder: false, empty: "Nous ne vous avons encore envoyé aucun e-mail." },
                { tag: "nothing found", loading: false, error: "", filter: "rapport",
                  placeholder: false, empty: "Aucun e-mail ne correspond à votre recherche." },
                { tag: "a blank is a search", loading: false, error: "", filter: " ",
                  placeholder: false, empty: "Aucun e-mail ne correspond à votre recherche." },
                { tag: "failed", loading: false, error: "Service indisponible", filter: "",
                  placeholder: false, empty: "" },
            ]
        }
        function test_list_parts(row) {
            UiState.mail_list_loading = row.loading
            UiState.mail_list_error = row.error
            UiState.mail_search = row.filter
            var page = make()
            compare(shown(page, "mails_placeholder"), row.placeholder)
            compare(shown(page, "mails_empty_state"), row.empty !== "")
            if (row.empty !== "") {
                var block = findChild(page, "mails_empty_state").item
                compare(block.title, "Aucun e-mail")
                compare(block.message, row.empty)
            }
        }

        // The empty state's least width (its whole title, the message's
        // longest word) is the page's too: a title wider than the window
        // makes the page scroll sideways instead of running past the block.
        function test_the_empty_state_widens_the_page() {
            var page = make()
            var block = findChild(page, "mails_empty_state").item
            verify(block !== null)
            block.title = "W".repeat(60)
            tryVerify(function() { return block.Layout.minimumWidth > 320 + 64 })
            tryCompare(page, "content_min_width", 2 * page.side + block.Layout.minimumWidth)
        }

        // The row list stays a block of the column without a row: its 12 px
        // gap comes after the last shown block, before the pager or the
        // page's bottom.
        function test_the_empty_row_list_keeps_its_gap_data() {
            return [
                { tag: "first request", loading: true, error: "", open: 0, pages: 1, last: "mails_placeholder" },
                { tag: "nothing sent", loading: false, error: "", open: 0, pages: 1, last: "mails_empty_state" },
                { tag: "failed", loading: false, error: "Service indisponible", open: 0, pages: 1,
                  last: "mails_header_card" },
                { tag: "open e-mail, failed list", loading: false, error: "Service indisponible", open: 7, pages: 1,
                  last: "mail_viewer" },
                { tag: "page past the last one", loading: false, error: "", open: 0, pages: 2,
                  last: "mails_empty_state" },
            ]
        }
        function test_the_empty_row_list_keeps_its_gap(row) {
            UiState.mail_list_loading = row.loading
            UiState.mail_list_error = row.error
            UiState.open_mail_id = row.open
            UiState.mail_page = row.pages
            UiState.mail_page_count = row.pages
            var page = make()
            var last = findChild(page, row.last)
            tryVerify(function() { return last.visible && last.height > 0 })
            compare(findChild(page, "mails_rows").height, 0)
            var pager = findChild(page, "mails_pager")
            if (row.pages > 1) tryVerify(function() { return pager.visible && pager.height > 0 })
            tryVerify(function() {
                var below = last.y + last.height + 12
                if (row.pages > 1) {
                    if (pager.mapToItem(last.parent, 0, 0).y !== below + 12) return false
                    below += 12 + pager.height
                }
                return page.content_height === 8 + below + page.bottom_space
            })
        }

        function test_buttons_data() {
            return [
                { tag: "search", button: "mails_search_button", page: 1, pages: 1, signal: "search_mails", args: [] },
                { tag: "previous", button: "mails_pager_previous", page: 2, pages: 3, signal: "show_mail_page", args: [1] },
                { tag: "next", button: "mails_pager_next", page: 2, pages: 3, signal: "show_mail_page", args: [3] },
            ]
        }
        function test_buttons(row) {
            UiState.mail_page = row.page
            UiState.mail_page_count = row.pages
            var page = make()
            spy.signalName = row.signal
            spy.clear()
            var button = findChild(page, row.button)
            verify(button !== null)
            mouseClick(button)
            compare(spy.count, 1)
            compare(Array.prototype.slice.call(spy.signalArguments[0]), row.args)
        }

        // A theme switch fades the faces of the viewer's and the pager's
        // buttons over the 120 ms of their hover; the search button's face is
        // the same in both themes, the close button's transparent in both.
        function test_button_faces_on_a_theme_switch_data() {
            return [
                { tag: "search", button: "mails_search_button", light: "#4f46e5", dark: "#4f46e5", fades: false },
                { tag: "previous", button: "mails_pager_previous", light: "#ffffff", dark: "#121a2b", fades: true },
                { tag: "next", button: "mails_pager_next", light: "#ffffff", dark: "#121a2b", fades: true },
                { tag: "mode", button: "mail_viewer_mode", light: "#ffffff", dark: "#121a2b", fades: true },
                { tag: "copy", button: "mail_viewer_copy", light: "#ffffff", dark: "#121a2b", fades: true },
                { tag: "close", button: "mail_viewer_close", light: "#00000000", dark: "#00000000", fades: false },
            ]
        }
        function test_button_faces_on_a_theme_switch(row) {
            UiState.mail_page = 2
            UiState.mail_page_count = 3
            var page = make()
            UiState.open_mail_id = 3
            tryVerify(function() { return findChild(page, row.button) !== null })
            var face = findChild(findChild(page, row.button), "button_face")
            verify(Qt.colorEqual(face.color, row.light))
            UiState.dark = true
            compare(Qt.colorEqual(face.color, row.dark), !row.fades, String(face.color))
            tryVerify(function() { return Qt.colorEqual(face.color, row.dark) }, 1000, String(face.color))
        }

        // Each icon stands at its frame's exact centre, half pixels kept
        // (a 15 px icon 8.5 px below the top of a 32 px face).
        function test_button_icons_sit_at_the_exact_centre_data() {
            return [
                { tag: "search", button: "mails_search_button", x: null, y: 11.5, size: 17 },
                { tag: "mode", button: "mail_viewer_mode", x: 12, y: 8.5, size: 15 },
                { tag: "copy", button: "mail_viewer_copy", x: 12, y: 8.5, size: 15 },
                { tag: "close", button: "mail_viewer_close", x: 8.5, y: 8.5, size: 17 },
            ]
        }
        function test_button_icons_sit_at_the_exact_centre(row) {
            var page = make()
            UiState.open_mail_id = 3
            tryVerify(function() { return findChild(page, row.button) !== null })
            var button = findChild(page, row.button)
            var icon = findChild(button, "button_icon")
            tryVerify(function() { return icon.item !== null && button.width > 0 })
            var at = icon.mapToItem(button, 0, 0)
            compare(at.y, row.y)
            if (row.x !== null) compare(at.x, row.x)
            compare(icon.width, row.size)
            compare(icon.height, row.size)
        }

        function test_enter_in_the_search_field_searches() {
            var page = make()
            spy.signalName = "search_mails"
            var input = findChild(page, "mails_search_field")
            mouseClick(input)
            keyClick(Qt.Key_R)
            compare(UiState.mail_search, "r")
            compare(spy.count, 0)
            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
        }

        function test_pager_only_with_several_pages_and_never_twice_at_once() {
            var page = make()
            verify(!shown(page, "mails_pager"))
            UiState.mail_page_count = 2
            tryVerify(function() { return shown(page, "mails_pager") })
            compare(findChild(page, "mails_pager_position").text, "1 / 2")
            compare(findChild(page, "mails_pager").height, 32)
            verify(!findChild(page, "mails_pager_previous").enabled)
            compare(findChild(page, "mails_pager_previous").opacity, 0.5)
            verify(findChild(page, "mails_pager_next").enabled)
            compare(findChild(page, "mails_pager_next").opacity, 1)
            UiState.mail_list_loading = true
            verify(!findChild(page, "mails_pager_next").enabled)
            var search = findChild(page, "mails_search_button")
            verify(!search.enabled)
            // The search button turns into the loading indicator meanwhile.
            verify(findChild(search, "button_busy").active)
            compare(findChild(search, "button_busy").width, 16)
            compare(findChild(search, "button_busy").mapToItem(search, 0, 0).y, 12)
            verify(!findChild(search, "button_icon").visible)
            // It refuses the click and shows the arrow meanwhile, as the
            // pager's buttons do while they refuse theirs.
            compare(findChild(search, "button_touch").cursorShape, Qt.ArrowCursor)
            compare(findChild(findChild(page, "mails_pager_next"), "button_touch").cursorShape, Qt.ArrowCursor)
            UiState.mail_list_loading = false
            compare(findChild(search, "button_touch").cursorShape, Qt.PointingHandCursor)
            UiState.mail_list_loading = true
            UiState.mail_list_loading = false
            verify(!findChild(search, "button_busy").active)
            verify(findChild(search, "button_icon").visible)
        }

        function test_viewer_states() {
            var page = make()
            verify(!shown(page, "mail_viewer"))
            UiState.open_mail_id = 3
            UiState.mail_view_loading = true
            UiState.mail_view_subject = "Votre rapport mensuel"
            tryVerify(function() { return shown(page, "mail_viewer") })
            compare(findChild(page, "mail_viewer_subject").text, "Votre rapport mensuel")
            verify(shown(page, "mail_viewer_loading"))
            verify(!shown(page, "mail_viewer_body"))
            verify(!findChild(page, "mail_viewer_copy").enabled)
            compare(findChild(page, "mail_viewer_copy").opacity, 0.5)
            verify(findChild(page, "mail_viewer_mode").enabled)
            // The mode and copy icons take the label's colour.
            compare(String(findChild(findChild(page, "mail_viewer_mode"), "button_icon").item.color), "#0f172a")
            compare(String(findChild(findChild(page, "mail_viewer_copy"), "button_icon").item.color), "#0f172a")
            // The type badge holds its place, even with no type yet.
            verify(findChild(page, "mail_viewer_kind").visible)
            // Two short bars and a tall one, 8 px apart, stand in for the e-mail.
            compare(findChild(page, "mail_viewer_loading").height, 172)
            compare(findChild(page, "mail_viewer_separator").height, 1)
            compare(findChild(page, "mail_viewer_footnote").text,
                    "Le suivi d'ouverture et de clics est désactivé dans le logiciel : les liens mènent directement à leur adresse finale.")
            // On a narrow window the footnote keeps its one line, whole inside
            // the card: the card asks the page for its width and the page
            // scrolls sideways.
            root.width = 480
            var footnote = findChild(page, "mail_viewer_footnote")
            var viewer = findChild(page, "mail_viewer").item
            tryVerify(function() { return page.contentWidth > page.width })
            compare(footnote.lineCount, 1)
            compare(footnote.width, viewer.width - 32)
            verify(footnote.width >= footnote.implicitWidth, footnote.width + " < " + footnote.implicitWidth)
            compare(page.contentWidth, 2 * Theme.page_margin + footnote.implicitWidth + 32)
            tryVerify(function() { return viewer.height === footnote.parent.y + footnote.y + footnote.height + 14 },
                      1000, "the card ends 14 px under the footnote")
            root.width = 1032

            UiState.mail_view_loading = false
            compare(findChild(page, "mail_viewer_copy").opacity, 1)
            // Once loaded the copy button answers even with nothing to copy
            // (a failed fetch keeps the earlier text); the handler's message
            // says what happened, the card adds nothing of its own.
            spy.signalName = "copy_text"
            verify(findChild(page, "mail_viewer_copy").enabled)
            mouseClick(findChild(page, "mail_viewer_copy"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "")
            UiState.mail_view_rich_text = "Bonjour <b>Anne</b>"
            UiState.mail_view_copy_text = "Votre rapport mensuel\n\nBonjour Anne"
            verify(!shown(page, "mail_viewer_loading"))
            verify(shown(page, "mail_viewer_body"))
            mouseClick(findChild(page, "mail_viewer_copy"))
            compare(spy.count, 2)
            compare(spy.signalArguments[1][0], "Votre rapport mensuel\n\nBonjour Anne")

            var mode = findChild(page, "mail_viewer_mode")
            compare(mode.text, "Sélectionner")
            mouseClick(mode)
            tryVerify(function() { return shown(page, "mail_viewer_selectable") })
            verify(!shown(page, "mail_viewer_body"))
            // Select mode shows the body as the view shows it, which for a
            // large e-mail is its start; the copy stays the whole e-mail.
            compare(findChild(page, "mail_viewer_selectable").item.text, "")
            UiState.mail_view_selectable_text = "Votre rapport mensuel\n\nBonjour"
            compare(findChild(page, "mail_viewer_selectable").item.text, "Votre rapport mensuel\n\nBonjour")
            mouseClick(findChild(page, "mail_viewer_copy"))
            compare(spy.signalArguments[2][0], "Votre rapport mensuel\n\nBonjour Anne")
            compare(mode.text, "Mise en forme")
            // Another e-mail opens in the selectable text too, once loaded.
            UiState.mail_view_loading = true
            UiState.open_mail_id = 4
            tryVerify(function() { return !shown(page, "mail_viewer_selectable") })
            verify(shown(page, "mail_viewer_loading"))
            UiState.mail_view_loading = false
            tryVerify(function() { return shown(page, "mail_viewer_selectable") })
            verify(!shown(page, "mail_viewer_body"))
            compare(mode.text, "Mise en forme")

            // The close button is its icon only, a picture with no label.
            compare(findChild(page, "mail_viewer_close").Accessible.name, "")
            mouseClick(findChild(page, "mail_viewer_close"))
            compare(UiState.open_mail_id, 0)
            tryVerify(function() { return !shown(page, "mail_viewer") })
        }
    
        function open_formatted(page) {
            UiState.open_mail_id = 3
            UiState.mail_view_subject = "Votre rapport mensuel"
            UiState.mail_view_copy_text = "Votre rapport mensuel\n\nBonjour Anne"
            UiState.mail_view_rich_text = "Bonjour <a href=\"https://exemple.fr\">Anne</a>"
            tryVerify(function() { return shown(page, "mail_viewer_body") })
        }

        // A drag flicks the page; over the selectable text it selects
        // words instead, and the page stays.
        function test_a_drag_flicks_the_page_and_selects_the_text() {
            var page = make()
            UiState.open_mail_id = 3
            var lines = []
            for (var i = 0; i < 80; ++i) lines.push("Ligne " + i + " du rapport mensuel")
            UiState.mail_view_selectable_text = lines.join("\n")
            tryVerify(function() { return shown(page, "mail_viewer_mode") })
            mouseClick(findChild(page, "mail_viewer_mode"))
            tryVerify(function() { return shown(page, "mail_viewer_selectable") })
            var text = findChild(page, "mail_viewer_selectable").item
            tryVerify(function() { return page.contentHeight > page.height + 300 })
            var p = text.mapToItem(page, 20, 30)
            mouseDrag(page, p.x, p.y, 200, 120, Qt.LeftButton, Qt.NoModifier, 10)
            tryVerify(function() { return text.selectedText !== "" })
            compare(page.contentY, 0)
            var card = findChild(page, "mails_header_card")
            var q = card.mapToItem(page, card.width - 40, card.height - 6)
            mouseDrag(page, q.x, q.y, 0, -200, Qt.LeftButton, Qt.NoModifier, 10)
            tryVerify(function() { return page.contentY > 100 })
            tryCompare(UiState, "page_scroll_y", -page.contentY)
        }

        // The page is never narrower than its widest block's least width:
        // on a narrow window the search row keeps its button and the field
        // its least width; the empty state and the rows widen it further.
        function test_least_width_from_the_blocks() {
            root.width = 200
            UiState.mail_list_error = "Erreur"
            var page = make()
            var field = findChild(page, "mails_search_field")
            var button = findChild(page, "mails_search_button")
            var search_row = 2 * Theme.page_margin + 16 + field.Layout.minimumWidth + 10 + button.width + 16
            tryCompare(page, "contentWidth", search_row)
            verify(page.contentWidth < 2 * Theme.page_margin + 320)
            UiState.mail_list_error = ""
            var empty = findChild(page, "mails_empty_state")
            tryVerify(function() { return empty.item !== null })
            tryCompare(page, "contentWidth", Math.max(search_row, 2 * Theme.page_margin + empty.item.Layout.minimumWidth))
            UiState.mail_list_error = "Erreur"
            // Each row reports the fixed parts with the badge's least width,
            // and prefers the text's and the badge's natural widths.
            var card = createTemporaryObject(row_component, root, { mail: { id: 7, subject: "Votre rapport mensuel de mars",
                                                                            date_label: "12/03/2026", type_label: "Rapport mensuel" } })
            var badge = findChild(card, "mail_row_kind")
            compare(card.Layout.minimumWidth, 14 + 36 + 12 + 12 + badge.Layout.minimumWidth + 12 + 16 + 12)
            compare(card.implicitWidth, 14 + 36 + 12 + findChild(card, "mail_row_subject").implicitWidth + 12
                                        + badge.implicitWidth + 12 + 16 + 12)
            // A long page position makes the pager the widest block: its
            // two buttons and the position side by side, 10 px apart.
            UiState.mail_page = 99999
            UiState.mail_page_count = 100000
            tryVerify(function() { return findChild(page, "mails_pager_next") !== null })
            var previous = findChild(page, "mails_pager_previous")
            var position = findChild(page, "mails_pager_position")
            var next = findChild(page, "mails_pager_next")
            var pager_row = 2 * Theme.page_margin + previous.width + 10 + position.width + 10 + next.width
            verify(pager_row > search_row)
            tryCompare(page, "contentWidth", pager_row)
            root.width = 1032
        }

        function test_original_view_slots_data() {
            return [
                { tag: "formatted", preparing: false, original: false, select: false, body: true, notice: false, frame: false },
                { tag: "preparing", preparing: true, original: false, select: false, body: true, notice: true, frame: false },
                { tag: "shown wins over preparing", preparing: true, original: true, select: false, body: false, notice: false, frame: true },
                { tag: "selection mode", preparing: true, original: true, select: true, body: false, notice: false, frame: false },
            ]
        }
        function test_original_view_slots(row) {
            var page = make()
            open_formatted(page)
            UiState.mail_view_preparing = row.preparing
            UiState.mail_view_web_shown = row.original
            if (row.select) mouseClick(findChild(page, "mail_viewer_mode"))
            tryVerify(function() { return shown(page, "mail_viewer_original") === row.frame })
            compare(shown(page, "mail_viewer_body"), row.body)
            // The formatted view and its pictures exist only while they show.
            tryVerify(function() { return (findChild(page, "mail_viewer_body") !== null) === row.body })
            tryVerify(function() { return (findChild(page, "mail_viewer_images") !== null) === row.body })
            compare(shown(page, "mail_viewer_images"), row.body)
            compare(shown(page, "mail_viewer_preparing"), row.notice)
            if (row.notice)
                compare(findChild(page, "mail_viewer_preparing").item.text, "Préparation de l'affichage d'origine de l'e-mail…")
        }

        // The picture list keeps its cell in the viewer's column: with no
        // picture the footnote's text stands two gaps under the body.
        function test_an_empty_picture_list_keeps_its_gap() {
            var page = make()
            open_formatted(page)
            UiState.mail_view_images = []
            var body = findChild(page, "mail_viewer_body"), footnote = findChild(page, "mail_viewer_footnote")
            compare(findChild(page, "mail_viewer_images").height, 0)
            compare(footnote.y + footnote.topPadding, body.y + body.height + 12 + 12)
            // In selection mode the list is gone with the body: one gap.
            mouseClick(findChild(page, "mail_viewer_mode"))
            var selectable = findChild(page, "mail_viewer_selectable")
            tryVerify(function() { return selectable.item !== null })
            compare(footnote.topPadding, 0)
        }

        function test_pictures_stay_40_px_inside_the_page() {
            root.width = 480
            var page = make()
            open_formatted(page)
            UiState.mail_view_images = ["https://pics.example/a.png"]
            tryVerify(function() { return findChild(page, "mail_body_image") !== null })
            var holder = findChild(page, "mail_body_image").parent
            // Each picture is told as a picture.
            compare(findChild(page, "mail_body_image").Accessible.role, Accessible.Graphic)
            // The pictures stay inside what the window shows.
            compare(holder.limit, Math.min(520, page.width - 2 * Theme.page_margin - 40))
            // Each picture stands at the left edge of the text.
            var stack = findChild(page, "mail_viewer_images")
            compare(stack.width, findChild(page, "mail_viewer_body").width)
            compare(holder.x, 0)
            // The widest picture's backdrop counts in the width the card
            // asks of the page, inside its 16 px paddings.
            var viewer = findChild(page, "mail_viewer").item
            holder.width = 700
            tryCompare(viewer, "least_width", 700 + 32)
            tryCompare(page, "content_min_width", 2 * Theme.page_margin + 700 + 32)
        }

        function test_row_colours_change_at_once_data() {
            return [
                { tag: "rest light", dark: false, open: 0, fill: "#ffffff", border: "#e7eaf1" },
                { tag: "open light", dark: false, open: 7, fill: "#eef0ff", border: "#4f46e5" },
                { tag: "rest dark", dark: true, open: 0, fill: "#121a2b", border: "#232f49" },
                { tag: "open dark", dark: true, open: 7, fill: "#2e4f46e5", border: "#4f46e5" },
            ]
        }
        function test_row_colours_change_at_once(row) {
            UiState.dark = row.dark
            var card = createTemporaryObject(row_component, root, { mail: { id: 7, subject: "Rapport", date_label: "12/03/2026", type_label: "Rapport" } })
            UiState.open_mail_id = row.open
            // No fade: the colours are there on the same frame.
            compare(String(card.color), row.fill)
            compare(String(card.border.color), row.border)
        }

        function test_a_long_type_gives_way_to_the_date_in_the_viewer() {
            var page = make()
            UiState.mail_view_date = "12 mars 2026 à 09:41"
            UiState.mail_view_type = "Rapport mensuel détaillé de visibilité et de positionnement ".repeat(3)
            open_formatted(page)
            var badge = findChild(page, "mail_viewer_kind")
            var date = findChild(page, "mail_viewer_date")
            verify(badge.implicitWidth > badge.width)
            verify(badge.width >= 60)
            compare(date.x + date.implicitWidth, badge.parent.parent.width)
            UiState.mail_view_type = "Rapport"
            compare(badge.width, badge.implicitWidth)
        }

        function test_the_subject_gives_way_before_the_badge_data() {
            // 114 px of paddings, icon square, chevron and gaps; the badge
            // keeps its width until the subject has no room, then goes down
            // to 60 px and no further.
            return [
                { tag: "room for both", width: 600 },
                { tag: "badge squeezed", width: 114 + 80 },
                { tag: "badge at its floor", width: 150 },
            ]
        }
        function test_the_subject_gives_way_before_the_badge(row) {
            var card = createTemporaryObject(row_component, root, { width: row.width,
                mail: { id: 7, subject: "Votre rapport mensuel de visibilité", date_label: "12/03/2026", type_label: "Rapport mensuel détaillé" } })
            var badge = findChild(card, "mail_row_kind")
            var subject = findChild(card, "mail_row_subject")
            var natural = badge.implicitWidth
            verify(natural > 80, "the badge's label is long enough for the table")
            var expected = Math.max(60, Math.min(natural, row.width - 114))
            compare(badge.width, expected)
            compare(badge.x + badge.width, row.width - 12 - 16 - 12)
            compare(subject.parent.width, Math.max(0, row.width - 114 - expected))
            compare(card.height, 60)
        }

        // The page tells the band of the window it covers only while an
        // e-mail is open, from the moment it opens, whatever its body.
        function test_page_publishes_its_band_while_an_email_is_open() {
            UiState.mail_area_top = -1
            UiState.mail_area_bottom = -1
            root.height = 700
            var page = make()
            verify(!findChild(page, "mails_area_timer").running)
            UiState.open_mail_id = 5
            UiState.mail_view_loading = true
            verify(findChild(page, "mails_area_timer").running)
            var top = page.mapToItem(null, 0, 0).y
            tryCompare(UiState, "mail_area_top", top)
            tryCompare(UiState, "mail_area_bottom", top + page.height)
            UiState.open_mail_id = 0
            verify(!findChild(page, "mails_area_timer").running)
        }

        function test_frame_publishes_its_inside_and_hides_under_overlays() {
            var page = make()
            open_formatted(page)
            UiState.mail_view_web_shown = true
            var loader = findChild(page, "mail_viewer_original")
            tryVerify(function() { return loader.item !== null })
            var frame = loader.item
            compare(frame.height, 640)
            tryCompare(UiState, "mail_view_web_width", frame.width - 2)
            var at = frame.mapToItem(null, 0, 0)
            tryCompare(UiState, "mail_view_web_x", at.x + 1)
            tryCompare(UiState, "mail_view_web_y", at.y + 1)
            compare(UiState.mail_view_web_height, 638)
            verify(UiState.mail_view_web_visible)
            // The frame reaches the launcher's lane: the window leaves the
            // launcher's corner clear, not a band across the whole page.
            verify(at.x + frame.width > root.Window.width - Theme.launcher_lane)
            compare(UiState.mail_web_clear_x, root.Window.width - Theme.launcher_lane)
            compare(UiState.mail_web_clear_y, root.Window.height - Theme.launcher_lane)

            UiState.page_scroll_y = -100
            tryCompare(UiState, "mail_view_web_y", at.y + 1 - 100)
            UiState.assistant_open = true
            tryCompare(UiState, "mail_view_web_visible", false)
            UiState.assistant_open = false
            tryCompare(UiState, "mail_view_web_visible", true)
            UiState.discovery_email_open = true
            tryCompare(UiState, "mail_view_web_visible", false)
            UiState.discovery_email_open = false
            tryCompare(UiState, "mail_view_web_visible", true)
            // Selectable text replaces the frame: the window goes with it.
            mouseClick(findChild(page, "mail_viewer_mode"))
            tryCompare(UiState, "mail_view_web_visible", false)
            mouseClick(findChild(page, "mail_viewer_mode"))
            tryCompare(UiState, "mail_view_web_visible", true)
        }

        // The frame draws its border only: the card shows through it while
        // the window of the original is hidden over it.
        function test_frame_draws_only_its_border_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_frame_draws_only_its_border(row) {
            UiState.dark = row.dark
            var page = make()
            open_formatted(page)
            UiState.mail_view_web_shown = true
            var loader = findChild(page, "mail_viewer_original")
            tryVerify(function() { return loader.item !== null })
            var frame = loader.item
            compare(frame.color.a, 0)
            verify(Qt.colorEqual(frame.border.color, row.dark ? "#232f49" : "#e7eaf1"))
        }

        function test_body_menu_data() {
            return [
                { tag: "copy the e-mail", entry: 0, copied: "Votre rapport mensuel\n\nBonjour Anne" },
                { tag: "copy the subject", entry: 1, copied: "Votre rapport mensuel" },
                { tag: "select part of the text", entry: 2, copied: null },
            ]
        }
        function test_body_menu(row) {
            var page = make()
            open_formatted(page)
            spy.signalName = "copy_text"
            var body = findChild(page, "mail_viewer_body")
            // The body is read, not a stop of the Tab key.
            verify(!body.activeFocusOnTab)
            // The press opens the menu, at the pointer.
            var area = findChild(body, "mail_viewer_menu_area")
            mousePress(area, 10, 5, Qt.RightButton)
            var menu = findChild(body, "mail_viewer_menu")
            verify(menu !== null)
            compare(menu.x, 10)
            compare(menu.y, 5)
            mouseRelease(area, 10, 5, Qt.RightButton)
            tryVerify(function() { return menu.opened })
            compare(menu.count, 3)
            compare(menu.itemAt(0).text, "Copier l'e-mail")
            compare(menu.itemAt(1).text, "Copier le sujet")
            compare(menu.itemAt(2).text, "Sélectionner une partie du texte")
            menu.itemAt(row.entry).triggered()
            if (row.copied === null) {
                compare(spy.count, 0)
                tryVerify(function() { return shown(page, "mail_viewer_selectable") })
                verify(!shown(page, "mail_viewer_body"))
            } else {
                compare(spy.count, 1)
                compare(spy.signalArguments[0][0], row.copied)
            }
        }

        // Once clicked, the body opens its menu at its top-left corner on the
        // keyboard's menu key.
        function test_the_menu_key_opens_the_body_menu() {
            var page = make()
            open_formatted(page)
            var body = findChild(page, "mail_viewer_body")
            mouseClick(body, 10, 5)
            tryVerify(function() { return body.activeFocus })
            keyClick(Qt.Key_Menu)
            var menu = findChild(body, "mail_viewer_menu")
            verify(menu !== null)
            tryVerify(function() { return menu.opened })
            compare(menu.x, 0)
            compare(menu.y, 0)
            menu.close()
        }

        // A link of the e-mail, whatever it names, is handed to the outside
        // opener: never taken as a page of the program.
        function test_a_link_of_the_email_leaves_the_program_data() {
            return [ { tag: "web address", href: "https://exemple.fr/offre" },
                     { tag: "page word", href: "sites" } ]
        }
        function test_a_link_of_the_email_leaves_the_program(row) {
            var page = make()
            open_formatted(page)
            UiState.mail_view_rich_text = "<a href=\"" + row.href + "\">MMMMMMMMMMMMMMMM</a>"
            var body = findChild(page, "mail_viewer_body")
            tryVerify(function() { return body.contentWidth > 40 })
            var inside = createTemporaryObject(spy_component, root, { signalName: "follow_message_link" })
            spy.signalName = "open_url"
            spy.clear()
            mouseClick(body, 20, body.contentHeight / 2)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], row.href)
            compare(inside.count, 0)
        }

        // Over a link the pointer keeps the toolkit's own cursor: the body
        // sets none of its own.
        function test_a_link_sets_no_cursor_of_its_own() {
            var page = make()
            open_formatted(page)
            UiState.mail_view_rich_text = "<a href=\"https://exemple.fr\">MMMMMMMMMMMMMMMM</a>"
            var body = findChild(page, "mail_viewer_body")
            tryVerify(function() { return body.contentWidth > 40 })
            mouseMove(body, 20, body.contentHeight / 2)
            for (var i = 0; i < body.data.length; ++i) {
                var shape = body.data[i].cursorShape
                verify(shape === undefined || shape === Qt.ArrowCursor, "cursor " + shape)
            }
        }

        function test_links_take_the_themes_colour_data() {
            return [ { tag: "light", dark: false, link: "#4f46e5" }, { tag: "dark", dark: true, link: "#a5b4fc" } ]
        }
        function test_links_take_the_themes_colour(row) {
            UiState.dark = row.dark
            var page = make()
            open_formatted(page)
            UiState.mail_view_rich_text = "<font color=\"#1e3a8a\">x</font> <a href=\"https://exemple.fr\">MMMMMMMMMM</a>"
            var body = findChild(page, "mail_viewer_body")
            // The strokes of the glyphs: pixels near the link colour, none
            // near rich text's own blue.
            var link = Qt.color(row.link)
            function near(c, to) {
                return Math.abs(c.r - to.r) + Math.abs(c.g - to.g) + Math.abs(c.b - to.b) < 0.08
            }
            var linked = 0, blue = 0
            tryVerify(function() {
                var image = grabImage(root)
                var at = body.mapToItem(root, 0, 0)
                linked = 0
                blue = 0
                for (var x = Math.max(0, at.x); x < Math.min(root.width, at.x + body.width); ++x)
                    for (var y = Math.max(0, at.y); y < Math.min(root.height, at.y + body.height); ++y) {
                        var c = image.pixel(x, y)
                        if (near(c, link)) ++linked
                        if (near(c, Qt.color("#0000ff"))) ++blue
                    }
                return linked > 10
            }, 5000, linked + " pixels of " + row.link)
            compare(blue, 0)
        }
    }
}
