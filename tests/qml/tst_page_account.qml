import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The account page: which parts stand under the header card in each state,
// the tab bar writing the selected tab, and the security tab's fields
// written back to UiState, its notices, its busy buttons and the callbacks
// they raise.
Item {
    id: root
    width: 1032
    height: 700

    Component {
        id: flag_component
        FlagIcon {}
    }
    Component {
        id: dial_field_component
        PickerField {
            width: 132
            height: 42
            lead_padding: 10
            cell_spacing: 8
            text_follows_direction: false
            shown_flag: 3
            entry_flag: function(entry, index) { return 3 }
        }
    }
    Component {
        id: page_component
        AccountPage { anchors.fill: parent }
    }
    Component {
        id: short_page_component
        AccountPage { width: 1032; height: 120 }
    }
    Component {
        id: narrow_page_component
        AccountPage { width: 560; height: 700 }
    }

    Component {
        id: chosen_spy_component
        SignalSpy { signalName: "chosen" }
    }
    TextLabel { id: ellipsis_label; px: 13.5; visible: false }
    TextMetrics { id: ellipsis_metrics; font: ellipsis_label.font; text: "…" }
    TextLabel { id: entry_ellipsis_label; px: 12.5; visible: false }
    TextMetrics { id: entry_ellipsis_metrics; font: entry_ellipsis_label.font; text: "…" }
    SignalSpy { id: password_spy; target: UiState; signalName: "change_password" }
    SignalSpy { id: email_spy; target: UiState; signalName: "change_email" }
    SignalSpy { id: save_spy; target: UiState; signalName: "save_billing" }

    TestCase {
        name: "PageAccount"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.right_to_left = false
            UiState.dark = false
            UiState.compact = false
            UiState.account_tab = "compte"
            UiState.account_loading = false
            UiState.account_error = ""
            UiState.account_busy = false
            UiState.billing_saving = false
            UiState.account_email = "lea@exemple.fr"
            UiState.password_change_current = ""
            UiState.password_change_new = ""
            UiState.password_change_confirm = ""
            UiState.password_change_message = ""
            UiState.email_change_password = ""
            UiState.email_change_new = ""
            UiState.email_change_confirm = ""
            UiState.email_change_message = ""
            UiState.billing_professionnel = false
            UiState.billing_message = ""
            UiState.billing_pays = ""
            UiState.billing_country_labels = []
            UiState.billing_country_values = []
            UiState.billing_country_flags = []
            UiState.billing_country_tags = []
            UiState.billing_country_index = -1
            UiState.phone_code_values = []
            UiState.phone_code_index = 0
            UiState.page_scroll_y = 0
        }
        function init() { reset(); password_spy.clear(); email_spy.clear(); save_spy.clear() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }
        function present(page, name) { return findChild(page, name).active }
        function make() {
            var page = createTemporaryObject(page_component, root)
            tryVerify(function() { return findChild(page, "account_header").width > 0 })
            return page
        }

        function test_parts_by_state_data() {
            return [
                { tag: "loading", tab: "compte", loading: true, error: "", parts: [false, true, false] },
                { tag: "billing", tab: "compte", loading: false, error: "", parts: [false, false, false], billing: true },
                { tag: "error above the placeholder", tab: "securite", loading: true, error: "Service indisponible",
                  parts: [true, true, false] },
                { tag: "security", tab: "securite", loading: false, error: "", parts: [false, false, true] },
                { tag: "error above the security tab", tab: "securite", loading: false, error: " ", parts: [true, false, true] },
                { tag: "unknown tab", tab: "Securite", loading: false, error: "", parts: [false, false, false] },
            ]
        }
        function test_parts_by_state(row) {
            UiState.account_tab = row.tab
            UiState.account_loading = row.loading
            UiState.account_error = row.error
            var page = make()
            compare([present(page, "account_error"), present(page, "account_loading"), present(page, "account_security")],
                    row.parts)
            compare(present(page, "account_billing"), row.billing === true)
            if (row.parts[0] && row.parts[1])
                verify(findChild(page, "account_error").y < findChild(page, "account_loading").y)
        }

        // Header card alone in a short window: 8 above it, 112 below it,
        // whatever the side margins.
        function test_column_leaves_its_bottom_padding_data() {
            return [{ tag: "normal", compact: false }, { tag: "compact", compact: true }]
        }
        function test_column_leaves_its_bottom_padding(row) {
            UiState.compact = row.compact
            UiState.account_tab = "aucun"
            var page = createTemporaryObject(short_page_component, root)
            var header = findChild(page, "account_header")
            tryVerify(function() { return header.width > 0 })
            compare(header.mapToItem(page.contentItem, 0, 0).y, 8)
            compare(page.contentHeight, 8 + 62 + 112)
        }

        // The column is as wide as its widest part needs: a message with a long
        // unbreakable piece widens the page (it scrolls sideways) instead of
        // running past its card; a short one leaves the header card's 404.
        function test_error_card_widens_a_narrow_page_data() {
            return [
                { tag: "short message", error: "Service indisponible", wider: false },
                { tag: "long unbreakable piece", wider: true,
                  error: "Référence 0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789" },
            ]
        }
        function test_error_card_widens_a_narrow_page(row) {
            UiState.account_error = row.error
            var page = createTemporaryObject(narrow_page_component, root)
            var card = findChild(page, "account_error")
            tryVerify(function() { return card.item && card.item.width > 0 })
            verify(card.item.width >= card.item.Layout.minimumWidth - 0.5)
            compare(page.contentWidth > page.width, row.wider)
        }

        // Each account notice asks for its message on one line beside its
        // icon; a long sentence still wraps in a narrow page, which takes only
        // the notice's least width and so keeps the width it had without it.
        function test_a_notice_asks_for_its_message_on_one_line_data() {
            return [{ tag: "load error", tab: "compte", message: "account_error", notice: "account_error" },
                    { tag: "billing", tab: "compte", message: "billing_message", notice: "billing_notice" },
                    { tag: "password", tab: "securite", message: "password_change_message", notice: "password_notice" },
                    { tag: "e-mail", tab: "securite", message: "email_change_message", notice: "email_notice" }]
        }
        function test_a_notice_asks_for_its_message_on_one_line(row) {
            UiState.account_tab = row.tab
            var page = createTemporaryObject(narrow_page_component, root)
            tryVerify(function() { return findChild(page, "account_header").width > 0 })
            var plain = page.contentWidth
            UiState[row.message] = "Le service ne répond pas pour le moment, réessayez dans quelques minutes ou écrivez-nous si cela dure encore demain matin, en joignant la référence de votre dernière facture."
            var notice = findChild(page, row.notice)
            tryVerify(function() { return notice.item && notice.item.width > 0 })
            var message = findChild(notice.item, "notice_message")
            compare(notice.item.implicitWidth, message.implicitWidth + 44)
            verify(notice.item.implicitWidth > plain)
            tryVerify(function() { return message.lineCount > 1 })
            compare(page.contentWidth, plain)
        }

        function test_tab_bar_writes_the_selected_tab() {
            var page = make()
            mouseClick(findChild(findChild(page, "account_tabs"), "segment_tab_1"))
            compare(UiState.account_tab, "securite")
            tryVerify(function() { return present(page, "account_security") })
            mouseClick(findChild(findChild(page, "account_tabs"), "segment_tab_0"))
            compare(UiState.account_tab, "compte")
            verify(!present(page, "account_security"))
        }

        function test_security_fields_write_back_data() {
            return [
                { tag: "current password", field: "password_current", property: "password_change_current" },
                { tag: "new password", field: "password_new", property: "password_change_new" },
                { tag: "password confirmation", field: "password_confirm", property: "password_change_confirm" },
                { tag: "password for e-mail", field: "email_password", property: "email_change_password" },
                { tag: "new e-mail", field: "email_new", property: "email_change_new" },
                { tag: "e-mail confirmation", field: "email_confirm", property: "email_change_confirm" },
            ]
        }
        function test_security_fields_write_back(row) {
            UiState.account_tab = "securite"
            var page = make()
            var field = findChild(page, row.field)
            field.edited("abc")
            compare(UiState[row.property], "abc")
        }

        function test_buttons_raise_their_callback_and_wait_while_busy() {
            UiState.account_tab = "securite"
            var page = make()
            mouseClick(findChild(page, "password_button"))
            // The e-mail form lies below the window's bottom: scrolled to it.
            page.contentY = page.contentHeight - page.height
            mouseClick(findChild(page, "email_button"))
            compare([password_spy.count, email_spy.count], [1, 1])
            UiState.account_busy = true
            verify(findChild(page, "password_button").busy && findChild(page, "email_button").busy)
            page.contentY = 0
            mouseClick(findChild(page, "password_button"))
            page.contentY = page.contentHeight - page.height
            mouseClick(findChild(page, "email_button"))
            compare([password_spy.count, email_spy.count], [1, 1])
            for (var name of ["password_button", "email_button"])
                compare(findChild(findChild(page, name), "button_touch").cursorShape, Qt.PointingHandCursor,
                        name + ": the hand stays while busy")
        }

        // Without a label a button keeps its 40 px height and shows its icon
        // (or spinner) alone, centred between the 16 px paddings.
        function test_a_button_without_label_shows_its_icon_alone_data() {
            return [
                { tag: "password", label: "password_button_text", button: "password_button" },
                { tag: "e-mail", label: "email_button_text", button: "email_button" },
            ]
        }
        function test_a_button_without_label_shows_its_icon_alone(row) {
            UiState.account_tab = "securite"
            var page = make()
            var tab = findChild(page, "account_security").item
            tab[row.label] = ""
            var button = findChild(page, row.button)
            tryVerify(function() { return !findChild(button, "button_label").active })
            compare([button.width, button.height], [16 + 17 + 16, 40])
            var icon = findChild(button, "button_icon")
            tryVerify(function() { return icon.mapToItem(button, 0, 0).x === 16 }, 5000, "icon at " + icon.mapToItem(button, 0, 0).x)
        }

        // The filled button's content is white; the plain one's icon, spinner
        // and label all take the theme's text colour.
        function test_security_button_content_colours_data() {
            return [
                { tag: "password light", button: "password_button", dark: false, colour: "#ffffff" },
                { tag: "password dark", button: "password_button", dark: true, colour: "#ffffff" },
                { tag: "e-mail light", button: "email_button", dark: false, colour: "#0f172a" },
                { tag: "e-mail dark", button: "email_button", dark: true, colour: "#e8ebf3" },
            ]
        }
        function test_security_button_content_colours(row) {
            UiState.account_tab = "securite"
            UiState.dark = row.dark
            var page = make()
            var button = findChild(page, row.button)
            compare(String(findChild(button, "button_label").item.color), row.colour)
            compare(String(findChild(button, "button_icon").item.color), row.colour)
            UiState.account_busy = true
            var busy = findChild(button, "button_busy")
            tryVerify(function() { return busy.item !== null })
            compare(String(busy.item.color), row.colour)
            compare(busy.width, 16)  // the spinner is a pixel smaller than the 17 px icon
        }

        function test_notices_follow_their_message() {
            UiState.account_tab = "securite"
            var page = make()
            verify(!present(page, "password_notice") && !present(page, "email_notice"))
            UiState.password_change_message = "Les deux mots de passe ne sont pas identiques."
            UiState.password_change_message_kind = "error"
            tryVerify(function() { return present(page, "password_notice") })
            compare(findChild(page, "password_notice").item.text, "Les deux mots de passe ne sont pas identiques.")
            verify(!present(page, "email_notice"))
        }

        // The notice hugs its wrapped message (its text height + 20 px), and a
        // longer message pushes the button below it down by what it adds.
        function test_a_longer_notice_grows_and_moves_the_button_down() {
            UiState.account_tab = "securite"
            var page = make()
            UiState.password_change_message_kind = "error"
            UiState.password_change_message = "Votre mot de passe est trop simple."
            tryVerify(function() { return present(page, "password_notice") })
            var notice = findChild(page, "password_notice")
            var button = findChild(page, "password_button")
            waitForRendering(page)
            var short_height = notice.height
            var short_y = button.mapToItem(page, 0, 0).y
            compare(short_height, notice.item.message_height + 20)
            UiState.password_change_message = "Votre mot de passe est trop simple. ".repeat(12)
            tryVerify(function() { return notice.height > short_height })
            waitForRendering(page)
            compare(notice.height, notice.item.message_height + 20)
            compare(button.mapToItem(page, 0, 0).y - short_y, notice.height - short_height)
        }

        function test_client_type_shows_the_company_fields_data() {
            return [
                { tag: "business", tab: 1, professional: true },
                { tag: "individual", tab: 0, professional: false },
            ]
        }
        function test_client_type_shows_the_company_fields(row) {
            UiState.billing_professionnel = !row.professional
            var page = make()
            mouseClick(findChild(findChild(page, "billing_client_type"), "segment_tab_" + row.tab))
            compare(UiState.billing_professionnel, row.professional)
            tryVerify(function() { return present(page, "billing_company") === row.professional })
            // The kind changed elsewhere afterwards (a record read back):
            // the tabs follow it with the company fields.
            var bar = findChild(page, "billing_client_type")
            UiState.billing_professionnel = !row.professional
            compare(bar.current_value, row.professional ? "1" : "2")
            tryVerify(function() { return present(page, "billing_company") === !row.professional })
        }

        // Choosing a client kind only sets the kind: the notice of the last
        // save stays, whichever tab is chosen, and nothing is sent.
        function test_choosing_the_client_kind_keeps_the_save_notice_data() {
            return [
                { tag: "to business", professional: false, tab: 1, kind: "success" },
                { tag: "to individual", professional: true, tab: 0, kind: "success" },
                { tag: "after a failure", professional: false, tab: 1, kind: "error" },
                { tag: "the current tab", professional: true, tab: 1, kind: "success" },
            ]
        }
        function test_choosing_the_client_kind_keeps_the_save_notice(row) {
            UiState.billing_professionnel = row.professional
            UiState.billing_message = "Vos informations ont été enregistrées."
            UiState.billing_message_kind = row.kind
            var page = make()
            tryVerify(function() { return present(page, "billing_notice") })
            save_spy.clear()
            mouseClick(findChild(findChild(page, "billing_client_type"), "segment_tab_" + row.tab))
            compare(UiState.billing_professionnel, row.tab === 1)
            tryVerify(function() { return present(page, "billing_company") === (row.tab === 1) })
            verify(present(page, "billing_notice"))
            compare(UiState.billing_message, "Vos informations ont été enregistrées.")
            compare(UiState.billing_message_kind, row.kind)
            compare(save_spy.count, 0)
        }

        // In the narrow page the registration field takes its caption's
        // width, so the caption keeps its one line whole in every language;
        // both fields start at the row's top, their boxes level.
        function test_company_captions_stay_whole_in_a_narrow_page_data() {
            return ["fr", "de", "en", "es", "he", "it", "ja", "pt"].map(function(l) { return { tag: l, lang: l } })
        }
        function test_company_captions_stay_whole_in_a_narrow_page(row) {
            UiState.ui_lang = row.lang
            UiState.billing_professionnel = true
            var page = createTemporaryObject(narrow_page_component, root)
            tryVerify(function() { return present(page, "billing_company") })
            var company = findChild(page, "billing_company_name"), siren = findChild(page, "billing_siren")
            var line = findChild(page, "billing_company").item
            tryVerify(function() { return siren.width > 0 && company.width > 0 })
            var fields = [company, siren]
            for (var i = 0; i < fields.length; ++i) {
                var caption = findChild(fields[i], "field_label").item
                compare(caption.lineCount, 1)
                verify(!caption.truncated)
                verify(fields[i].width >= Math.ceil(caption.implicitWidth), fields[i].objectName + " holds its caption")
                compare(fields[i].y, 0)
            }
            verify(siren.x + siren.width <= line.width + 0.5, "the registration field stays inside its row")
            compare(findChild(company, "field_frame").mapToItem(line, 0, 0).y, findChild(siren, "field_frame").mapToItem(line, 0, 0).y)
        }

        // The two fields of each two-field row of both tabs, in every
        // language: they take the row's height and start at its top, whichever
        // has a line under its box, and each field of a row of like fields
        // gets its least width and half of what the row has left, so a
        // field with a long caption is the wider one (the postal code keeps
        // its own width). A billing row follows a line given to one of
        // its fields; the security rows' heights follow the lines the tab
        // gives its fields, one of the e-mail fields with none.
        function test_two_field_rows_data() {
            var pairs = [["names", "compte", "billing_company", ["billing_first_name", "billing_last_name"], true, true],
                         ["company", "compte", "billing_company", ["billing_company_name", "billing_siren"], true, true],
                         ["postal code and city", "compte", "billing_company", ["billing_postal_code", "billing_city"], false, true],
                         ["new password", "securite", "account_security", ["password_new", "password_confirm"], true, false],
                         ["new e-mail", "securite", "account_security", ["email_new", "email_confirm"], true, false]]
            var rows = []
            ;["fr", "de", "es", "ja"].forEach(function(l) {
                pairs.forEach(function(p) {
                    rows.push({ tag: p[0] + " " + l, lang: l, tab: p[1], part: p[2], pair: p[3], shared: p[4], given_line: p[5] })
                })
            })
            return rows
        }
        function test_two_field_rows(row) {
            UiState.ui_lang = row.lang
            UiState.billing_professionnel = true
            UiState.account_tab = row.tab
            var page = make()
            tryVerify(function() { return present(page, row.part) })
            var a = findChild(page, row.pair[0]), b = findChild(page, row.pair[1])
            tryVerify(function() { return a.width > 0 && b.width > 0 && a.height > 0 && b.height > 0 })
            verify(a.width >= a.Layout.minimumWidth && b.width >= b.Layout.minimumWidth)
            if (row.shared) {
                fuzzyCompare(a.width + 12 + b.width, a.parent.width, 1, "the fields fill their row")
                fuzzyCompare(a.width - a.Layout.minimumWidth, b.width - b.Layout.minimumWidth, 1, "equal shares of the rest")
            }
            compare([a.height, b.height], [a.parent.height, a.parent.height])
            compare(a.y, b.y)
            if (!row.given_line) return
            var plain = b.height
            a.hint = "Une ligne sous le champ"
            tryVerify(function() { return a.height > plain })
            tryCompare(b, "height", a.height)
            compare(a.y, b.y)
        }

        // A button whose label is wider than the fields widens the tab's
        // least width, so its label is never cut.
        function test_a_wide_button_counts_in_the_tabs_least_width_data() {
            return [{ tag: "password", tab: "securite", part: "account_security", button: "password_button", text: "password_button_text" },
                    { tag: "e-mail", tab: "securite", part: "account_security", button: "email_button", text: "email_button_text" },
                    { tag: "save", tab: "compte", part: "account_billing", button: "billing_save", text: "save_button_label" }]
        }
        function test_a_wide_button_counts_in_the_tabs_least_width(row) {
            UiState.account_tab = row.tab
            var page = createTemporaryObject(narrow_page_component, root)
            var part = findChild(page, row.part)
            tryVerify(function() { return part.item && part.item.width > 0 })
            part.item[row.text] = "Un libellé de bouton bien plus large que tous les champs de ce formulaire réunis, et même que la page entière"
            var button = findChild(page, row.button)
            tryVerify(function() { return button.implicitWidth > page.width })
            tryVerify(function() { return part.item.Layout.minimumWidth >= button.implicitWidth + 32 })
            tryCompare(button, "width", button.implicitWidth)
            verify(button.x >= 0, "the button starts inside its row")
        }

        // Each tab reports the least width its rows need; a page narrower
        // than that scrolls sideways instead of squeezing a field under what
        // its text needs, and the two-field rows still share what is left
        // over their fields' least widths equally.
        function test_a_tab_widens_a_narrow_page_to_its_least_width_data() {
            var rows = []
            var tabs = [["compte", "account_billing", [["billing_first_name", "billing_last_name"], ["billing_company_name", "billing_siren"],
                                                      ["billing_phone_group", "billing_country_group"]]],
                        ["securite", "account_security", [["password_new", "password_confirm"], ["email_new", "email_confirm"]]]]
            ;["fr", "de", "ja", "he"].forEach(function(l) {
                tabs.forEach(function(t) { rows.push({ tag: t[0] + " " + l, lang: l, tab: t[0], part: t[1], pairs: t[2] }) })
            })
            return rows
        }
        function test_a_tab_widens_a_narrow_page_to_its_least_width(row) {
            UiState.ui_lang = row.lang
            UiState.right_to_left = row.lang === "he"
            UiState.billing_professionnel = true
            UiState.account_tab = row.tab
            var page = createTemporaryObject(narrow_page_component, root)
            var part = findChild(page, row.part)
            tryVerify(function() { return part.item && part.item.width > 0 })
            var least = part.item.Layout.minimumWidth
            verify(least > 0, "the tab reports its least width")
            verify(page.contentWidth >= least + 2 * page.side - 0.5, "the page is as wide as the tab needs")
            verify(part.item.width >= least - 0.5)
            for (var p = 0; p < row.pairs.length; ++p) {
                var a = findChild(page, row.pairs[p][0]), b = findChild(page, row.pairs[p][1])
                tryVerify(function() { return a.width > 0 && b.width > 0 })
                // Equal shares, give or take the layout's rounding to whole pixels.
                fuzzyCompare(a.width - a.Layout.minimumWidth, b.width - b.Layout.minimumWidth, 1,
                             row.pairs[p][0] + " and " + row.pairs[p][1])
                verify(a.width >= a.Layout.minimumWidth && b.width >= b.Layout.minimumWidth)
            }
        }

        function test_phone_hint_only_for_the_french_code_data() {
            return [
                { tag: "france", values: ["BE|+32", "FR|+33"], index: 1, hint: "10 chiffres, commençant par 0" },
                { tag: "belgium", values: ["BE|+32", "FR|+33"], index: 0, hint: "" },
                { tag: "outside the list", values: ["FR|+33"], index: 4, hint: "" },
            ]
        }
        function test_phone_hint_only_for_the_french_code(row) {
            UiState.phone_code_values = row.values
            UiState.phone_code_index = row.index
            var page = make()
            var phone = findChild(page, "billing_phone")
            compare(phone.hint, row.hint)
            compare(phone.placeholder, "Votre numéro de téléphone")
        }

        function test_country_picker_or_text_field() {
            var page = make()
            verify(present(page, "billing_country_text") && !present(page, "billing_country_picker"))
            findChild(page, "billing_country_text").item.edited("Belgique")
            compare(UiState.billing_pays, "Belgique")
            UiState.billing_country_labels = ["France", "-", "Allemagne"]
            UiState.billing_country_values = ["France", "", "Allemagne"]
            UiState.billing_country_index = 0
            tryVerify(function() { return present(page, "billing_country_picker") })
            verify(!present(page, "billing_country_text"))
        }

        // The separator is told by its tag: a stored country named "-" is a
        // choice like any other.
        function test_choosing_a_country_stores_its_value_and_separators_are_inert() {
            UiState.billing_country_labels = ["-", "France", "", "Allemagne"]
            UiState.billing_country_values = ["-", "France", "", "Deutschland"]
            UiState.billing_country_tags = ["", "", "-", ""]
            UiState.billing_country_index = 1
            var page = make()
            var picker = findChild(page, "billing_country_picker").item
            compare(findChild(picker, "picker_text").text, "France")
            mouseClick(picker)
            var popup = findChild(picker, "picker_popup")
            tryVerify(function() { return popup.opened })
            tryVerify(function() { return findChild(popup.contentItem, "picker_entry_3") !== null })
            var separator = findChild(popup.contentItem, "picker_entry_2")
            compare(separator.height, 14)
            mouseClick(separator)
            compare(UiState.billing_country_index, 1)
            compare(findChild(popup.contentItem, "picker_entry_0").height, 32)
            mouseClick(findChild(popup.contentItem, "picker_entry_3"))
            compare(UiState.billing_country_index, 3)
            compare(UiState.billing_pays, "Deutschland")
            tryVerify(function() { return !popup.visible })
            compare(findChild(picker, "picker_text").text, "Allemagne")
            mouseClick(picker)
            tryVerify(function() { return popup.opened })
            tryVerify(function() { return findChild(popup.contentItem, "picker_entry_0") !== null })
            mouseClick(findChild(popup.contentItem, "picker_entry_0"))
            compare(UiState.billing_country_index, 0)
            compare(UiState.billing_pays, "-")
        }

        // After a choice the field still follows the stored index, as when
        // the account record is read again after a save.
        function test_country_field_follows_the_stored_index_after_a_choice() {
            UiState.billing_country_labels = ["France", "Belgique", "Suisse"]
            UiState.billing_country_values = ["France", "Belgique", "Suisse"]
            UiState.billing_country_index = 0
            var page = make()
            var picker = findChild(page, "billing_country_picker").item
            mouseClick(picker)
            var popup = findChild(picker, "picker_popup")
            tryVerify(function() { return findChild(popup.contentItem, "picker_entry_2") !== null })
            mouseClick(findChild(popup.contentItem, "picker_entry_2"))
            tryVerify(function() { return !popup.visible })
            UiState.billing_country_index = 1
            compare(picker.current_index, 1)
            mouseClick(picker)
            tryVerify(function() { return popup.opened })
            tryVerify(function() { return findChild(popup.contentItem, "picker_entry_1") !== null })
            verify(findChild(popup.contentItem, "picker_entry_1").selected)
            verify(!findChild(popup.contentItem, "picker_entry_2").selected)
            popup.close()
        }

        // A press outside closes a field's list (as a choice does); Escape
        // leaves it open.
        function test_picker_list_closing_data() {
            return [
                { tag: "escape", closes: false, act: function(page, popup) { keyClick(Qt.Key_Escape) } },
                { tag: "press outside", closes: true, act: function(page, popup) { mouseClick(page, 2, 2) } },
            ]
        }
        function test_picker_list_closing(row) {
            UiState.billing_country_labels = ["France", "-", "Allemagne"]
            UiState.billing_country_values = ["France", "-", "Allemagne"]
            UiState.billing_country_index = 0
            var page = make()
            var picker = findChild(page, "billing_country_picker").item
            mouseClick(picker)
            var popup = findChild(picker, "picker_popup")
            tryVerify(function() { return popup.opened })
            tryVerify(function() { return findChild(popup.contentItem, "picker_entry_2") !== null })
            row.act(page, popup)
            if (row.closes)
                tryVerify(function() { return !popup.visible })
            else
                verify(popup.opened)
            popup.close()
        }

        function test_flag_icon_crops_its_cell_data() {
            return [
                { tag: "first cell", flag: 0 },
                { tag: "second row", flag: 17 },
                { tag: "last cell", flag: 239 },
            ]
        }
        function test_flag_icon_crops_its_cell(row) {
            var icon = createTemporaryObject(flag_component, root, { flag: row.flag })
            var image = findChild(icon, "flag_image")
            tryCompare(image, "status", Image.Ready)  // the sheet is embedded
            compare(image.source.toString(), "image://flag/" + row.flag + "?corner=2")
            compare([image.sourceSize.width, image.sourceSize.height], [24, 18])
            compare([icon.width, icon.height], [24, 18])
        }
        // The field's flag keeps its 24 x 18 however little room the field has.
        function test_flag_keeps_its_size_in_a_narrow_field() {
            var field = createTemporaryObject(dial_field_component, root, { width: 50, shown_text: "+1 284" })
            var flag = findChild(field, "picker_flag")
            compare(flag.implicitWidth, 24)
            compare(flag.implicitHeight, 18)
            tryCompare(flag, "width", 24)
            compare(flag.height, 18)
        }

        function test_flag_icon_outside_the_sheet_shows_its_placeholder() {
            var icon = createTemporaryObject(flag_component, root, { flag: -1 })
            var image = findChild(icon, "flag_image")
            compare(image.status, Image.Null)
            compare(icon.color, Theme.surface_muted)
        }

        function test_country_flags_in_the_field_and_its_rows() {
            UiState.billing_country_labels = ["Atlantide", "France", "", "Allemagne"]
            UiState.billing_country_values = ["Atlantide", "France", "", "Allemagne"]
            UiState.billing_country_tags = ["", "", "-", ""]
            UiState.billing_country_flags = [-1, 0, -1, 6]
            UiState.billing_country_index = 1
            var page = make()
            var picker = findChild(page, "billing_country_picker").item
            var flag = findChild(picker, "picker_flag")
            verify(flag.visible)
            compare(flag.flag, 0)
            UiState.billing_country_index = 3
            compare(flag.flag, 6)
            UiState.billing_country_index = 0  // a country without a flag
            verify(!flag.visible)
            UiState.billing_country_index = 9  // outside the list: the empty option, cell 0
            verify(flag.visible)
            compare(flag.flag, 0)
            mouseClick(picker)
            var popup = findChild(picker, "picker_popup")
            tryVerify(function() { return findChild(popup.contentItem, "picker_entry_3") !== null })
            var shown = [0, 1, 2, 3].map(function(i) {
                var f = findChild(findChild(popup.contentItem, "picker_entry_" + i), "picker_entry_flag")
                return f.visible ? f.flag : -1
            })
            compare(shown, [-1, 0, -1, 6])
        }

        function test_country_rows_follow_the_reading_direction_data() {
            return [
                { tag: "french", lang: "fr", rtl: false, align: Text.AlignLeft },
                { tag: "hebrew", lang: "he", rtl: true, align: Text.AlignRight },
            ]
        }
        function test_country_rows_follow_the_reading_direction(row) {
            UiState.ui_lang = row.lang
            UiState.right_to_left = row.rtl
            UiState.billing_country_labels = ["France", "Belgique"]
            UiState.billing_country_values = ["France", "Belgique"]
            UiState.billing_country_flags = [0, 1]
            UiState.billing_country_index = 0
            var page = make()
            var picker = findChild(page, "billing_country_picker").item
            mouseClick(picker)
            var popup = findChild(picker, "picker_popup")
            tryVerify(function() { return findChild(popup.contentItem, "picker_entry_1") !== null })
            var entry = findChild(popup.contentItem, "picker_entry_1")
            var flag = findChild(entry, "picker_entry_flag")
            compare(flag.x, 8)  // the flag keeps the left edge in both directions
            compare(findChild(entry, "picker_entry_text").horizontalAlignment, row.align)
        }

        function test_dial_code_field_always_shows_a_flag() {
            var page = make()
            var flag = findChild(findChild(page, "billing_dial_code"), "picker_flag")
            verify(flag.visible)
            compare(flag.flag, 0)  // no choice yet: the first cell
        }

        // Where flag, text and chevron sit inside each closed field, from its left edge.
        function test_picker_cells_data() {
            return [
                { tag: "dial code", name: "billing_dial_code", index: 1, flag: 10, text: 42, text_width: 58, chevron_from_end: 24 },
                { tag: "country with a flag", name: "billing_country_picker", index: 1, flag: 12, text: 45, text_width: -78, chevron_from_end: 24 },
                { tag: "country without a flag", name: "billing_country_picker", index: 0, flag: -1, text: 12, text_width: -45, chevron_from_end: 24 },
            ]
        }
        function test_picker_cells(row) {
            UiState.billing_country_labels = ["Atlantide", "France"]
            UiState.billing_country_values = ["Atlantide", "France"]
            UiState.billing_country_flags = [-1, 0]
            UiState.billing_country_index = row.index
            var page = make()
            var field = findChild(page, row.name)
            if (field.item !== undefined)
                field = field.item
            tryVerify(function() { return field.width > 0 })
            function left(name) { return findChild(field, name).mapToItem(field, 0, 0).x }
            var text = findChild(field, "picker_text")
            tryVerify(function() { return left("picker_text") === row.text })
            compare(text.width, row.text_width > 0 ? row.text_width : field.width + row.text_width)
            compare(left("picker_chevron"), field.width - row.chevron_from_end)
            var flag = findChild(field, "picker_flag")
            compare(flag.visible, row.flag >= 0)
            if (row.flag >= 0)
                compare(left("picker_flag"), row.flag)
        }

        // A text longer than its cell is cut with an ellipsis; the flag and
        // the chevron keep their sizes and places.
        function test_a_long_text_leaves_flag_and_chevron_in_place_data() {
            return [
                { tag: "short", text: "+33", elided: false },
                { tag: "longer than the cell", text: "+1 284 (Îles Vierges britanniques)", elided: true },
            ]
        }
        function test_a_long_text_leaves_flag_and_chevron_in_place(row) {
            var field = createTemporaryObject(dial_field_component, root, { shown_text: row.text })
            var text = findChild(field, "picker_text")
            var flag = findChild(field, "picker_flag")
            var chevron = findChild(field, "picker_chevron")
            function left(item) { return item.mapToItem(field, 0, 0).x }
            tryVerify(function() { return text.width > 0 })
            compare([left(flag), flag.width, flag.height], [10, 24, 18])
            compare([left(text), text.width], [42, 58])
            compare([left(chevron), chevron.width, chevron.height], [108, 16, 16])
            compare(text.truncated, row.elided)
        }

        // A list entry asks for its text plus its flag's place and insets,
        // and at the least for its text shortened to "…".
        function test_list_entries_ask_for_their_text() {
            var field = createTemporaryObject(dial_field_component, root, { model: ["Îles Vierges britanniques", "i"], current_index: 0 })
            mouseClick(field)
            var popup = findChild(field, "picker_popup")
            tryVerify(function() { return findChild(popup.contentItem, "picker_entry_1") !== null })
            var ellipsis = Math.ceil(entry_ellipsis_metrics.advanceWidth)
            for (var i = 0; i < 2; ++i) {
                var entry = findChild(popup.contentItem, "picker_entry_" + i)
                var natural = Math.ceil(findChild(entry, "picker_entry_text").implicitWidth)
                verify(natural > 0)
                compare(entry.implicitWidth, 50 + natural)
                compare(entry.Layout.minimumWidth, 50 + Math.min(natural, ellipsis))
            }
        }

        // An entry whose text is "-" is a choice like any other: only the
        // country list's tag makes a separator.
        function test_a_hyphen_entry_is_a_choice_in_the_dialling_codes() {
            var field = createTemporaryObject(dial_field_component, root, { model: ["+33", "-"], current_index: 0 })
            var chosen = createTemporaryObject(chosen_spy_component, root, { target: field })
            mouseClick(field)
            var popup = findChild(field, "picker_popup")
            tryVerify(function() { return findChild(popup.contentItem, "picker_entry_1") !== null })
            var entry = findChild(popup.contentItem, "picker_entry_1")
            compare(entry.height, 32)
            verify(findChild(entry, "picker_entry_flag").visible)
            compare(findChild(entry, "picker_entry_text").text, "-")
            mouseClick(entry)
            compare(field.current_index, 1)
            compare(chosen.count, 1)
            tryVerify(function() { return !popup.visible })
        }

        function test_country_list_opens_at_its_first_entry() {
            var names = []
            for (var i = 0; i < 40; ++i)
                names.push("Pays " + i)
            UiState.billing_country_labels = names
            UiState.billing_country_values = names
            UiState.billing_country_flags = names.map(function() { return 0 })
            UiState.billing_country_index = 35
            var page = make()
            var picker = findChild(page, "billing_country_picker").item
            mouseClick(picker)
            var popup = findChild(picker, "picker_popup")
            tryVerify(function() { return popup.opened })
            compare(popup.height, 320)
            compare(findChild(picker, "picker_list").Accessible.role, Accessible.List)
            compare(popup.width, Math.max(300, picker.width))
            compare(findChild(picker, "picker_panel").radius, 10)
            var list = findChild(picker, "picker_list")
            compare(list.contentY, list.originY)  // the current entry is not scrolled into view
            list.positionViewAtEnd()
            popup.close()
            tryVerify(function() { return !popup.visible })
            mouseClick(picker)
            tryVerify(function() { return popup.opened })
            compare(list.contentY, list.originY)
            popup.close()
        }

        // A closed field asks for its paddings, its flag while it shows one,
        // its whole text and its chevron, with the gaps between them.
        function test_picker_field_asks_for_its_contents_data() {
            return [
                { tag: "dial code", lead: 10, gap: 8, flag: 3, text: "+1 284", fixed: 10 + 24 + 8 + 8 + 16 + 8 },
                { tag: "country with a flag", lead: 12, gap: 9, flag: 0, text: "Royaume-Uni", fixed: 12 + 24 + 9 + 9 + 16 + 8 },
                { tag: "country without a flag", lead: 12, gap: 9, flag: -1, text: "Atlantide", fixed: 12 + 9 + 16 + 8 },
                { tag: "a text narrower than its ellipsis", lead: 12, gap: 9, flag: -1, text: "i", fixed: 12 + 9 + 16 + 8 },
            ]
        }
        function test_picker_field_asks_for_its_contents(row) {
            var field = createTemporaryObject(dial_field_component, root,
                                              { lead_padding: row.lead, cell_spacing: row.gap, shown_flag: row.flag,
                                                shown_text: row.text })
            var text = findChild(field, "picker_text")
            verify(text.implicitWidth > 0)
            compare(field.implicitWidth, row.fixed + Math.ceil(text.implicitWidth))
            // At the least the text keeps its "…", or the whole of a shorter text.
            var least = Math.min(Math.ceil(text.implicitWidth), Math.ceil(ellipsis_metrics.advanceWidth))
            verify(least > 0)
            compare(text.Layout.minimumWidth, least)
            compare(field.Layout.minimumWidth, row.fixed + least)
        }

        // The telephone and country groups each get their least width and
        // an equal part of what is left, as a row of two fields: the
        // telephone line, with its 132 px dialling code, is the wider one.
        function test_contact_groups_share_what_is_left_data() {
            return [
                { tag: "french code", lang: "fr", codes: ["FR|+33"] },
                { tag: "other code", lang: "en", codes: ["BE|+32"] },
                { tag: "typed country", lang: "de", codes: ["FR|+33"], typed: true },
                { tag: "spanish", lang: "es", codes: ["FR|+33"] },
                { tag: "japanese", lang: "ja", codes: ["FR|+33"] },
            ]
        }
        function test_contact_groups_share_what_is_left(row) {
            UiState.ui_lang = row.lang
            if (!row.typed) {
                UiState.billing_country_labels = ["France", "Belgique"]
                UiState.billing_country_values = ["France", "Belgique"]
                UiState.billing_country_flags = [0, 1]
                UiState.billing_country_index = 0
            }
            UiState.phone_code_values = row.codes
            var page = make()
            var contact = findChild(page, "billing_contact_row")
            var phone = findChild(page, "billing_phone_group")
            var country = findChild(page, "billing_country_group")
            tryVerify(function() { return contact.width > 0 && country.width > 0 })
            compare(phone.x, 0)
            compare(country.x, phone.width + 12)
            compare(country.x + country.width, contact.width)
            fuzzyCompare(phone.width - phone.Layout.minimumWidth, country.width - country.Layout.minimumWidth, 1,
                         "equal shares over the least widths")
            verify(phone.width >= phone.Layout.minimumWidth && country.width >= country.Layout.minimumWidth)
            verify(phone.Layout.minimumWidth >= 132 + 8 + findChild(page, "billing_phone").Layout.minimumWidth)
            verify(phone.width > country.width)
        }

        // Each account button's icon sits 11.5 px down the 40 px button, the spinner 12 px.
        function test_button_content_tops_data() {
            var rows = []
            for (var b of [["compte", "billing_save"], ["securite", "password_button"], ["securite", "email_button"]]) {
                rows.push({ tag: b[1] + " icon", tab: b[0], button: b[1], busy: false, name: "button_icon", top: 11.5, size: 17 })
                rows.push({ tag: b[1] + " spinner", tab: b[0], button: b[1], busy: true, name: "button_busy", top: 12, size: 16 })
            }
            return rows
        }
        function test_button_content_tops(row) {
            UiState.account_busy = row.busy
            UiState.billing_saving = row.busy
            UiState.account_tab = row.tab
            var page = make()
            var save = findChild(page, row.button)
            var part = findChild(save, row.name)
            tryVerify(function() { return part.visible && save.width > 0 })
            compare([part.width, part.height], [row.size, row.size])
            compare(part.mapToItem(save, 0, 0).y, row.top)
        }

        function test_save_raises_its_callback_once_and_waits_while_busy() {
            var page = make()
            var save = findChild(page, "billing_save")
            mouseClick(save)
            compare(save_spy.count, 1)
            // An e-mail or password change under way leaves the save alone.
            UiState.account_busy = true
            verify(!save.busy)
            UiState.account_busy = false
            UiState.billing_saving = true
            verify(save.busy)
            mouseClick(save)
            compare(save_spy.count, 1)
            compare(findChild(save, "button_touch").cursorShape, Qt.PointingHandCursor, "the hand stays while busy")
            UiState.billing_message = "Vos informations ont été enregistrées."
            UiState.billing_message_kind = "success"
            tryVerify(function() { return present(page, "billing_notice") })
        }
    }
}
