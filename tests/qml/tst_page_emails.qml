import QtQuick
import QtTest
import Pivomark

// The e-mails page: its status line in each state and language, the empty
// state's message, the pager and the viewer as they come and go, and the
// callbacks its search, pager and viewer buttons raise.
Item {
    id: root
    width: 1032
    height: 700

    Component {
        id: page_component
        EmailsPage { anchors.fill: parent }
    }

    SignalSpy { id: spy; target: UiState }

    TestCase {
        name: "PageEmails"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.mail_filter = ""
            UiState.mail_loading = false
            UiState.mail_error = ""
            UiState.mail_total = 0
            UiState.mail_page = 1
            UiState.mail_page_count = 1
            UiState.mail_detail_id = 0
            UiState.mail_detail_loading = false
            UiState.mail_detail_subject = ""
            UiState.mail_detail_text = ""
            UiState.mail_detail_body = ""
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
            UiState.mail_error = row.error
            UiState.mail_loading = row.loading
            UiState.mail_total = row.total
            UiState.mail_page = row.page
            UiState.mail_page_count = row.pages
            var line = findChild(make(), "mails_status_line")
            compare(line.text, row.text)
            compare(String(line.color), row.colour)
        }

        function test_status_line_follows_the_reading_direction() {
            UiState.right_to_left = true
            compare(findChild(make(), "mails_status_line").horizontalAlignment, Text.AlignRight)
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
            UiState.mail_loading = row.loading
            UiState.mail_error = row.error
            UiState.mail_filter = row.filter
            var page = make()
            compare(shown(page, "mails_placeholder"), row.placeholder)
            compare(shown(page, "mails_empty_state"), row.empty !== "")
            if (row.empty !== "") {
                var block = findChild(page, "mails_empty_state").item
                compare(block.title, "Aucun e-mail")
                compare(block.message, row.empty)
            }
        }

        function test_buttons_data() {
            return [
                { tag: "search", button: "mails_search_button", page: 1, pages: 1, args: [1] },
                { tag: "previous", button: "mails_pager_previous", page: 2, pages: 3, args: [1] },
                { tag: "next", button: "mails_pager_next", page: 2, pages: 3, args: [3] },
            ]
        }
        function test_buttons(row) {
            UiState.mail_page = row.page
            UiState.mail_page_count = row.pages
            var page = make()
            spy.signalName = "load_mail_page"
            spy.clear()
            var button = findChild(page, row.button)
            verify(button !== null)
            mouseClick(button)
            compare(spy.count, 1)
            compare(Array.prototype.slice.call(spy.signalArguments[0]), row.args)
        }

        function test_enter_in_the_search_field_searches() {
            var page = make()
            spy.signalName = "load_mail_page"
            var input = findChild(page, "mails_search_field")
            mouseClick(input)
            keyClick(Qt.Key_R)
            compare(UiState.mail_filter, "r")
            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 1)
        }

        function test_pager_only_with_several_pages_and_never_twice_at_once() {
            var page = make()
            verify(!shown(page, "mails_pager"))
            UiState.mail_page_count = 2
            tryVerify(function() { return shown(page, "mails_pager") })
            compare(findChild(page, "mails_pager_position").text, "1 / 2")
            verify(!findChild(page, "mails_pager_previous").enabled)
            verify(findChild(page, "mails_pager_next").enabled)
            UiState.mail_loading = true
            verify(!findChild(page, "mails_pager_next").enabled)
            verify(!findChild(page, "mails_search_button").enabled)
        }

        function test_viewer_states() {
            var page = make()
            verify(!shown(page, "mail_viewer"))
            UiState.mail_detail_id = 3
            UiState.mail_detail_loading = true
            UiState.mail_detail_subject = "Votre rapport mensuel"
            tryVerify(function() { return shown(page, "mail_viewer") })
            compare(findChild(page, "mail_viewer_subject").text, "Votre rapport mensuel")
            verify(shown(page, "mail_viewer_loading"))
            verify(!shown(page, "mail_viewer_body"))
            verify(!findChild(page, "mail_viewer_copy").enabled)

            UiState.mail_detail_loading = false
            UiState.mail_detail_body = "Bonjour <b>Anne</b>"
            UiState.mail_detail_text = "Votre rapport mensuel\n\nBonjour Anne"
            verify(!shown(page, "mail_viewer_loading"))
            verify(shown(page, "mail_viewer_body"))
            spy.signalName = "copy_text"
            mouseClick(findChild(page, "mail_viewer_copy"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "Votre rapport mensuel\n\nBonjour Anne")
            tryVerify(function() { return shown(page, "mail_viewer_copied") })

            var mode = findChild(page, "mail_viewer_mode")
            compare(mode.text, "Sélectionner")
            mouseClick(mode)
            tryVerify(function() { return shown(page, "mail_viewer_selectable") })
            verify(!shown(page, "mail_viewer_body"))
            compare(findChild(page, "mail_viewer_selectable").item.text, UiState.mail_detail_text)
            compare(mode.text, "Mise en forme")
            UiState.mail_detail_id = 4  // another e-mail opens formatted
            tryVerify(function() { return !shown(page, "mail_viewer_selectable") })
            verify(shown(page, "mail_viewer_body"))
            compare(mode.text, "Sélectionner")

            mouseClick(findChild(page, "mail_viewer_close"))
            compare(UiState.mail_detail_id, 0)
            tryVerify(function() { return !shown(page, "mail_viewer") })
        }
    }
}
