import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The window's dialogs: the prompts' card widths on every window width,
// the company-number prompt's form and confirmation, the discovery prompt's
// submit rules, the About card's link rows and what each one opens.
Item {
    id: root
    width: 1280
    height: 800
    // Escapes a dialog leaves to the window below it.
    property int passed_escapes: 0
    Keys.onEscapePressed: passed_escapes++

    Component { id: company_prompt; CompanyNumberPrompt {} }
    Component { id: discovery_prompt; DiscoveryEmailDialog {} }
    Component { id: about_dialog; AboutDialog {} }
    Component { id: update_dialog; UpdateDialog {} }
    Component { id: link_row; AboutLinkRow {} }
    Component {
        id: link_row_in_a_row
        RowLayout {
            property alias link: link
            spacing: 0
            AboutLinkRow { id: link; icon: Icons.headset; label: "Support"; value: "Contacter le support" }
            Rectangle { Layout.preferredWidth: 40; implicitHeight: 34 }
        }
    }
    // A field of the window that holds the keyboard before a dialog opens.
    TextInput { id: window_field; x: 0; y: 0; width: 100; height: 20 }

    SignalSpy { id: save_spy; target: UiState; signalName: "save_company_number" }
    SignalSpy { id: dismiss_spy; target: UiState; signalName: "dismiss_company_number_prompt" }
    SignalSpy { id: close_spy; target: UiState; signalName: "close_company_number_prompt" }
    SignalSpy { id: offers_spy; target: UiState; signalName: "submit_discovery_email" }
    SignalSpy { id: later_spy; target: UiState; signalName: "postpone_discovery_email" }
    SignalSpy { id: quit_spy; target: UiState; signalName: "quit_after_discovery_email" }
    SignalSpy { id: link_spy; target: UiState; signalName: "open_url" }
    SignalSpy { id: page_spy; target: UiState; signalName: "open_page" }
    SignalSpy { id: licences_spy; target: UiState; signalName: "show_third_party_licences" }

    TestCase {
        name: "DialogLayers"
        when: windowShown

        function reset() {
            UiState.company_number_step = "form"
            UiState.company_number_input = ""
            UiState.company_number_busy = false
            UiState.company_number_error = ""
            UiState.company_number_title = "Votre numéro SIREN"
            UiState.company_number_intro = "Nous avons besoin du numéro de votre entreprise."
            UiState.company_number_instruction = "Saisissez-le ci-dessous."
            UiState.company_number_later_info = "Vous pourrez le faire plus tard."
            UiState.company_number_save_text = "Enregistrer"
            UiState.company_number_later_text = "Plus tard"
            UiState.discovery_email_address = ""
            UiState.discovery_email_consent = false
            UiState.discovery_email_sending = false
            UiState.discovery_email_state = ""
            UiState.discovery_email_at_exit = false
            UiState.about_open = false
            UiState.right_to_left = false
            UiState.dark = false
            UiState.app_state = "app"
            UiState.about_site_url = "https://www.pivomark.fr"
            UiState.about_contact_link = "mailto:contact@pivomark.fr"
            UiState.about_site_link = "https://www.pivomark.fr"
            UiState.brand_name = "Pivomark"
            for (var s of [save_spy, dismiss_spy, close_spy, offers_spy, later_spy, quit_spy, link_spy, page_spy, licences_spy]) s.clear()
        }
        function init() { reset() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }

        function card_of(dialog) { return findChild(dialog, "dialog_card") }

        function test_card_width_data() {
            return [
                { tag: "discovery, narrow", component: discovery_prompt, w: 500, card: 460 },
                { tag: "discovery, at the limit", component: discovery_prompt, w: 560, card: 520 },
                { tag: "discovery, wide", component: discovery_prompt, w: 1280, card: 520 },
                { tag: "company, narrow", component: company_prompt, w: 500, card: 460 },
                { tag: "company, under the limit", component: company_prompt, w: 570, card: 530 },
                { tag: "company, at the limit", component: company_prompt, w: 580, card: 540 },
                { tag: "company, wide", component: company_prompt, w: 1280, card: 540 },
                { tag: "about, narrow", component: about_dialog, w: 300, card: 260 },
                { tag: "about, wide", component: about_dialog, w: 1000, card: 540 },
                { tag: "tiny window", component: company_prompt, w: 30, card: 0 },
            ]
        }
        function test_card_width(row) {
            var d = createTemporaryObject(row.component, root, { width: row.w, height: 800 })
            var card = card_of(d)
            compare(card.width, row.card)
            compare(card.x, (row.w - row.card) / 2, "centred, 20 px of backdrop each side")
            var scrim = findChild(d, "dialog_scrim")
            compare(Qt.size(scrim.width, scrim.height), Qt.size(row.w, 800))
        }

        function test_card_follows_a_resize() {
            var d = createTemporaryObject(discovery_prompt, root, { width: 1280, height: 800 })
            d.width = 500
            compare(card_of(d).width, 460)
            d.width = 900
            compare(card_of(d).width, 520)
        }

        // A window too low for the card: the card takes H - 40, centred; the
        // About, update and company-number cards let their content run past
        // the lower edge.
        function test_low_window_data() {
            return [
                { tag: "about", component: about_dialog, clips: false },
                { tag: "update", component: update_dialog, clips: false },
                { tag: "discovery", component: discovery_prompt, clips: true },
                { tag: "company number", component: company_prompt, clips: false },
            ]
        }
        function test_low_window(row) {
            var d = createTemporaryObject(row.component, root, { width: 1280, height: 200 })
            var card = card_of(d)
            compare(card.height, 160)
            compare(card.y, 20)
            compare(card.clip, row.clips)
        }

        function test_company_number_steps_data() {
            return [
                { tag: "form", step: "form", form: true, confirmation: false },
                { tag: "accepted", step: "ok", form: false, confirmation: true },
                { tag: "any other step", step: "envoi", form: true, confirmation: false },
                { tag: "another letter case", step: "OK", form: true, confirmation: false },
                { tag: "a blank before", step: " ok", form: true, confirmation: false },
            ]
        }
        function test_company_number_steps(row) {
            UiState.company_number_step = row.step
            var d = createTemporaryObject(company_prompt, root, { width: 1280, height: 800 })
            compare(findChild(d, "company_number_form") !== null, row.form)
            compare(findChild(d, "company_number_confirmation") !== null, row.confirmation)
        }

        function test_company_number_save_rules_data() {
            return [
                { tag: "empty", value: "", busy: false, saves: false },
                // Sent, and dropped by the save handler.
                { tag: "blanks", value: "   ", busy: false, saves: true },
                { tag: "a number", value: "552 100 554", busy: false, saves: true },
                { tag: "while saving", value: "552 100 554", busy: true, saves: false },
            ]
        }
        function test_company_number_save_rules(row) {
            UiState.company_number_input = row.value
            UiState.company_number_busy = row.busy
            var d = createTemporaryObject(company_prompt, root, { width: 1280, height: 800 })
            var save = findChild(d, "company_number_save")
            mouseClick(save)
            compare(save_spy.count, row.saves ? 1 : 0)
            // The spinner turns inside the save button while the number is sent.
            compare(findChild(save, "gradient_spinner").active, row.busy, "the spinner shows the save")
            compare(save.opacity, row.saves ? 1 : 0.5, "dimmed while it cannot save")
            // "Later" waits, dimmed, for a running save.
            var later = findChild(d, "company_number_later")
            compare(later.opacity, row.busy ? 0.5 : 1)
            mouseClick(later)
            compare(dismiss_spy.count, row.busy ? 0 : 1)
        }

        function test_company_number_later_escape_and_scrim() {
            var d = createTemporaryObject(company_prompt, root, { width: 1280, height: 800 })
            mouseClick(d, 5, 5)
            compare(dismiss_spy.count, 0, "the scrim does not close the prompt")
            mouseClick(findChild(d, "company_number_later"))
            compare(dismiss_spy.count, 1)
            keyClick(Qt.Key_Escape)
            compare(dismiss_spy.count, 2)
            compare(close_spy.count, 0, "the form postpones, it does not only close")
        }

        // On the confirmation Escape closes the prompt without postponing it,
        // also after a save from the form, once a click beside the card has
        // given the keyboard back to the key scope.
        function test_company_number_escape_on_the_confirmation_data() {
            return [
                { tag: "opened on the confirmation", saved_in_place: false },
                { tag: "after a save from the form", saved_in_place: true },
            ]
        }
        function test_company_number_escape_on_the_confirmation(row) {
            UiState.company_number_step = row.saved_in_place ? "form" : "ok"
            var d = createTemporaryObject(company_prompt, root, { width: 1280, height: 800 })
            if (row.saved_in_place) {
                var field = findChild(d, "company_number_field")
                mouseClick(field, 20, field.height - 21)
                tryVerify(() => field.focused)
                UiState.company_number_step = "ok"
                verify(findChild(d, "company_number_confirmation") !== null)
                keyClick(Qt.Key_Escape)
                compare(close_spy.count, 0, "the keyboard is not the key scope's yet")
                mouseClick(d, 5, 5)
            } else {
                // Opened, the prompt leaves the keyboard where it was: a
                // click beside the card gives it the keyboard.
                mouseClick(d, 5, 5)
            }
            keyClick(Qt.Key_Escape)
            compare(close_spy.count, 1)
            compare(dismiss_spy.count, 0)
        }

        // Escape is the key scope's, and waits while the number is being
        // saved: then, as from the number's field, it goes on to the window.
        function test_company_number_escape_data() {
            return [
                { tag: "from the key scope", in_field: false, busy: false, postponed: 1 },
                { tag: "while saving", in_field: false, busy: true, postponed: 0 },
                { tag: "from the number's field", in_field: true, busy: false, postponed: 0 },
            ]
        }
        function test_company_number_escape(row) {
            UiState.company_number_input = "123456789"
            var d = createTemporaryObject(company_prompt, root, { width: 1280, height: 800 })
            if (row.in_field) {
                var field = findChild(d, "company_number_field")
                mouseClick(field, 20, field.height - 21)
                tryVerify(() => field.focused)
            } else {
                mouseClick(d, 5, 5)
                tryVerify(() => findChild(d, "dialog_key_scope").activeFocus)
            }
            UiState.company_number_busy = row.busy
            var before = root.passed_escapes
            keyClick(Qt.Key_Escape)
            compare(dismiss_spy.count, row.postponed)
            compare(root.passed_escapes - before, 1 - row.postponed)
        }

        // Empty service texts keep their line in the form, with its spacing.
        function test_company_number_empty_texts_keep_their_lines() {
            var d = createTemporaryObject(company_prompt, root, { width: 1280, height: 800 })
            var form = findChild(d, "company_number_form")
            var field = findChild(d, "company_number_field")
            var note = findChild(d, "company_number_later_info")
            var filled = [form.implicitHeight, field.y, note.y]
            UiState.company_number_intro = ""
            UiState.company_number_instruction = ""
            UiState.company_number_later_info = ""
            verify(note.visible)
            compare(note.y, field.y + field.height + 14)
            // Each empty text is one line high, as the one-line texts it replaces.
            compare([form.implicitHeight, field.y, note.y], filled)
        }

        function test_company_number_header_data() {
            return [
                { tag: "short title", title: "Votre numéro SIREN", rtl: false },
                { tag: "title over several lines", title: "Votre numéro d'entreprise, ".repeat(8), rtl: false },
                { tag: "right to left", title: "מספר החברה שלכם", rtl: true },
            ]
        }
        function test_company_number_header(row) {
            UiState.company_number_title = row.title
            UiState.right_to_left = row.rtl
            var d = createTemporaryObject(company_prompt, root, { width: 1280, height: 800 })
            var header = findChild(d, "company_number_header")
            var tile = findChild(d, "company_number_tile")
            var title = findChild(d, "company_number_title")
            // The tile stays at the start of the row, whatever the direction.
            compare([tile.x, tile.y, tile.width, tile.height], [0, 0, 52, 52])
            compare(title.x, 66)
            compare(title.width, header.width - 66)
            compare(header.height, Math.max(52, title.height))
            compare(title.y, (header.height - title.height) / 2)
            compare(title.px, 20)
            compare(title.horizontalAlignment, row.rtl ? Text.AlignRight : Text.AlignLeft)
            UiState.right_to_left = false
        }

        // The check's disc stands at the exact middle of the card's width,
        // half a pixel included when the width is odd.
        function test_company_number_check_centred_data() {
            return [
                { tag: "wide window", width: 700, content: 488 },
                { tag: "narrow window", width: 400, content: 308 },
                { tag: "odd width", width: 401, content: 309 },
            ]
        }
        function test_company_number_check_centred(row) {
            UiState.company_number_step = "ok"
            UiState.company_number_message = "Numéro enregistré."
            var d = createTemporaryObject(company_prompt, root, { width: row.width, height: 800 })
            var confirmation = findChild(d, "company_number_confirmation")
            compare(confirmation.width, row.content)
            compare(findChild(d, "company_number_check").x, (row.content - 56) / 2)
        }

        function test_company_number_ok_button_data() {
            return [
                { tag: "french", lang: "fr" },
                { tag: "japanese", lang: "ja" },
            ]
        }
        function test_company_number_ok_button(row) {
            UiState.ui_lang = row.lang
            UiState.company_number_step = "ok"
            UiState.company_number_message = "Numéro enregistré."
            var d = createTemporaryObject(company_prompt, root, { width: 1280, height: 800 })
            var check = findChild(d, "company_number_check")
            compare([check.width, check.height, check.radius], [56, 56, 28])
            var ok = findChild(d, "company_number_close")
            var label = findChild(ok, "gradient_label").item
            compare(label.text, "OK")
            compare(ok.height, 40)
            compare(ok.width, label.implicitWidth + 32)
            var confirmation = findChild(d, "company_number_confirmation")
            compare(ok.x, (confirmation.width - ok.width) / 2)
            verify(findChild(ok, "gradient_face").gradient !== undefined)
            // In a window too narrow for it the button keeps its label whole, from the start.
            d.width = 100
            compare(ok.width, label.implicitWidth + 32)
            compare(ok.x, 0)
            d.width = 1280
            mouseMove(ok, 5, 5)
            tryCompare(findChild(ok, "gradient_face"), "opacity", 0.92)
            mouseClick(ok)
            compare(close_spy.count, 1, "OK closes the prompt")
            compare(dismiss_spy.count, 0, "without postponing it")
            UiState.ui_lang = "fr"
        }

        // Under the pointer "later" fades to its hover face; a theme switch
        // then recolours that face at once.
        function test_company_number_later_recolours_at_once() {
            var d = createTemporaryObject(company_prompt, root, { width: 1280, height: 800 })
            var later = findChild(d, "company_number_later")
            var face = findChild(later, "button_face")
            waitForRendering(d)
            mouseMove(d, 5, 5)
            mouseMove(later, later.width / 2, later.height / 2)
            tryVerify(() => face.hover_level === 1)
            UiState.dark = true
            verify(Qt.colorEqual(face.color, "#1D2842"), "dark at once: " + face.color)
            UiState.dark = false
            verify(Qt.colorEqual(face.color, "#F1F4F9"), "light at once: " + face.color)
            mouseMove(d, 5, 5)
            verify(face.hover_level > 0, "leaving fades")
            tryVerify(() => face.hover_level === 0)
        }

        function test_company_number_texts_are_plain() {
            UiState.company_number_title = "<b>Numéro</b>"
            var d = createTemporaryObject(company_prompt, root, { width: 1280, height: 800 })
            var title = findChild(d, "company_number_title")
            compare(title.textFormat, Text.PlainText)
            compare(title.text, "<b>Numéro</b>")
        }

        function test_discovery_submit_rules_data() {
            return [
                { tag: "no consent", email: "a@exemple.fr", consent: false, sending: false, sends: false },
                { tag: "no address", email: "", consent: true, sending: false, sends: false },
                { tag: "blanks count as typed", email: "   ", consent: true, sending: false, sends: true },
                { tag: "ready", email: "a@exemple.fr", consent: true, sending: false, sends: true },
                { tag: "while sending", email: "a@exemple.fr", consent: true, sending: true, sends: false },
            ]
        }
        function test_discovery_submit_rules(row) {
            UiState.discovery_email_address = row.email
            UiState.discovery_email_consent = row.consent
            UiState.discovery_email_sending = row.sending
            var d = createTemporaryObject(discovery_prompt, root, { width: 1280, height: 800 })
            var submit = findChild(d, "discovery_email_submit")
            // The spinner takes the mail icon's place while the address is sent.
            compare(findChild(submit, "gradient_spinner").active, row.sending)
            compare(findChild(submit, "gradient_icon").active, !row.sending)
            compare(submit.opacity, row.sends ? 1 : 0.5, "dimmed while it cannot send")
            mouseClick(submit)
            compare(offers_spy.count, row.sends ? 1 : 0)
        }

        // The offers button wears the brand gradient over indigo; the later
        // button is a quiet text until the pointer finds it.
        function test_discovery_buttons_look_data() {
            return [
                { tag: "light", dark: false, surface: "#f1f4f9" },
                { tag: "dark", dark: true, surface: "#1d2842" },
            ]
        }
        function test_discovery_buttons_look(row) {
            UiState.dark = row.dark
            UiState.discovery_email_address = "a@exemple.fr"
            UiState.discovery_email_consent = true
            var d = createTemporaryObject(discovery_prompt, root, { width: 1280, height: 800 })
            var submit = findChild(d, "discovery_email_submit")
            compare(submit.height, 40)
            var label = findChild(submit, "gradient_label").item
            var icon = findChild(submit, "gradient_icon").item
            compare(Qt.size(icon.width, icon.height), Qt.size(17, 17))
            compare(label.px, 13.5)
            compare(submit.width, 16 + 17 + 8 + label.implicitWidth + 16)
            var face = findChild(submit, "gradient_face")
            compare(face.gradient.angle, 135)
            compare(JSON.stringify(face.gradient.stops), JSON.stringify([[0, "#4F46E5"], [0.55, "#7C3AED"], [1, "#DB2777"]]))
            compare(findChild(submit, "gradient_base").color, "#4f46e5")
            mouseMove(submit, 5, 5)
            tryCompare(face, "opacity", 0.92)
            tryCompare(findChild(submit, "gradient_base"), "color", "#4338ca")

            var later = findChild(d, "discovery_email_later")
            var later_face = findChild(later, "button_face")
            compare(later_face.color.a, 0, "transparent at rest")
            compare(later_face.border.width, 0)
            compare(later.x + later.width + 10, submit.x)
            // Both labels span their 40 px button, their text centred in it.
            var later_label = findChild(later, "button_label").item
            for (var [button, text] of [[submit, label], [later, later_label]]) {
                compare(text.mapToItem(button, 0, 0).y, 0)
                compare(text.height, 40)
                compare(text.verticalAlignment, Text.AlignVCenter)
            }
            var form = findChild(d, "discovery_email_form")
            compare(submit.mapToItem(form, 0, 0).x + submit.width, form.width, "packed at the end")
            mouseMove(later, 5, 5)
            tryCompare(later_face, "color", row.surface)
        }

        function test_discovery_later_label_and_escape_data() {
            return [
                { tag: "leaving discovery", at_exit: false, sending: false, label: "Plus tard", later: 1, passed: 0 },
                { tag: "closing the program", at_exit: true, sending: false, label: "Non merci", later: 1, passed: 0 },
                { tag: "sending", at_exit: false, sending: true, label: "Plus tard", later: 0, passed: 1 },
                { tag: "sending while closing", at_exit: true, sending: true, label: "Non merci", later: 1, passed: 0 },
            ]
        }
        function test_discovery_later_label_and_escape(row) {
            UiState.discovery_email_at_exit = row.at_exit
            UiState.discovery_email_sending = row.sending
            var d = createTemporaryObject(discovery_prompt, root, { width: 1280, height: 800 })
            var later = findChild(d, "discovery_email_later")
            compare(later.text, row.label)
            compare(later.opacity, row.later ? 1 : 0.5, "dimmed while inert")
            var form = findChild(d, "discovery_email_form")
            compare(form.later_label, row.label)
            compare(form.later_enabled, row.later === 1)
            compare(form.later_width, later.width)
            // A click beside the card gives the dialog the keyboard.
            mouseClick(d, 5, 5)
            root.passed_escapes = 0
            keyClick(Qt.Key_Escape)
            compare(later_spy.count, row.later)
            // An Escape that means nothing to the dialog is left to the window.
            compare(root.passed_escapes, row.passed)
        }

        // Opening a dialog leaves the keyboard where it was: Escape does not
        // reach the dialog until a click beside its card or Tab gives it the
        // keyboard.
        function test_opening_a_dialog_keeps_the_keyboard_focus_data() {
            return [
                { tag: "about, by Tab", about: true, reach: function(d) { keyClick(Qt.Key_Tab) } },
                { tag: "discovery, by a click beside the card", about: false, reach: function(d) { mouseClick(d, 5, 5) } },
                { tag: "discovery, by Tab", about: false, reach: function(d) { keyClick(Qt.Key_Tab) } },
                { tag: "company number form, by a click beside the card", company: true, about: false,
                  reach: function(d) { mouseClick(d, 5, 5) } },
            ]
        }
        function test_opening_a_dialog_keeps_the_keyboard_focus(row) {
            window_field.forceActiveFocus()
            UiState.about_open = row.about
            var d = createTemporaryObject(row.company ? company_prompt : row.about ? about_dialog : discovery_prompt, root,
                                          { width: 1280, height: 800 })
            waitForRendering(d)
            verify(window_field.activeFocus, "the field keeps the keyboard")
            var scope = findChild(d, "dialog_key_scope")
            verify(!scope.activeFocus)
            var left = row.company ? dismiss_spy : later_spy
            keyClick(Qt.Key_Escape)
            compare(left.count, 0)
            verify(UiState.about_open === row.about, "Escape did not reach the dialog")
            row.reach(d)
            tryVerify(function() { return scope.activeFocus }, 1000, "the key scope holds the keyboard")
            keyClick(Qt.Key_Escape)
            if (row.about) verify(!UiState.about_open)
            else compare(left.count, 1)
        }

        // Tab never hands the company-number prompt's key scope the keyboard:
        // only a click beside its card does.
        function test_company_number_tab_never_reaches_the_key_scope() {
            window_field.forceActiveFocus()
            var d = createTemporaryObject(company_prompt, root, { width: 1280, height: 800 })
            waitForRendering(d)
            var scope = findChild(d, "dialog_key_scope")
            for (var i = 0; i < 3; ++i) {
                keyClick(Qt.Key_Tab)
                verify(!scope.activeFocus, "Tab " + (i + 1) + " reached the key scope")
            }
            keyClick(Qt.Key_Escape)
            compare(dismiss_spy.count, 0)
        }

        // Escape is the key scope's: typing in the address field it does
        // nothing; a click beside the card hands the keyboard back.
        function test_discovery_escape_not_from_the_field() {
            var d = createTemporaryObject(discovery_prompt, root, { width: 1280, height: 800 })
            var field = findChild(d, "discovery_email_field")
            mouseClick(field, field.width / 2, field.height - 10)
            keyClick(Qt.Key_A)
            compare(UiState.discovery_email_address, "a")
            keyClick(Qt.Key_Escape)
            compare(later_spy.count, 0)
            mouseClick(d, 5, 5)
            keyClick(Qt.Key_Escape)
            compare(later_spy.count, 1)
        }

        // The sentence names its brand in the catalogue: Pivomark in French,
        // Quillstone in the other languages, whatever brand the window shows.
        function test_discovery_consent_names_its_brand_data() {
            return [
                { tag: "fr", lang: "fr", brand: "Pivomark", other: "Quillstone" },
                { tag: "en", lang: "en", brand: "Quillstone", other: "Pivomark" },
                { tag: "de", lang: "de", brand: "Quillstone", other: "Pivomark" },
                { tag: "ja", lang: "ja", brand: "Quillstone", other: "Pivomark" },
            ]
        }
        function test_discovery_consent_names_its_brand(row) {
            // The program names the language's brand in `brand_name`.
            UiState.ui_lang = row.lang
            UiState.brand_name = row.brand
            var d = createTemporaryObject(discovery_prompt, root, { width: 1280, height: 800 })
            var sentence = findChild(d, "discovery_email_consent_text").text
            UiState.ui_lang = "fr"
            UiState.brand_name = "Pivomark"
            verify(sentence.indexOf(row.brand) >= 0, sentence)
            verify(sentence.indexOf(row.other) < 0, sentence)
            verify(sentence.indexOf("{}") < 0, sentence)
        }

        function test_discovery_sentence_ticks_and_privacy_link_opens_data() {
            return [
                { tag: "idle", sending: false, ticked: true },
                { tag: "while sending", sending: true, ticked: false },
            ]
        }
        function test_discovery_sentence_ticks_and_privacy_link_opens(row) {
            UiState.discovery_email_sending = row.sending
            var d = createTemporaryObject(discovery_prompt, root, { width: 1280, height: 800 })
            mouseClick(findChild(d, "discovery_email_consent_text"))
            compare(UiState.discovery_email_consent, row.ticked)
            var link = findChild(d, "discovery_email_privacy")
            compare(link.y, findChild(d, "discovery_email_consent_text").height + 4)
            // A click to the right of the words still follows the link.
            mouseClick(link, link.width - 2, link.height / 2)
            compare(link_spy.count, 1)
            compare(link_spy.signalArguments[0][0], "https://www.pivomark.fr/politiques-confidentialite.html")
            compare(UiState.discovery_email_consent, row.ticked)
        }

        // The thanks' one button says what it does: the program ends at its
        // close, discovery mode ends otherwise; either way it is the close callback.
        function test_discovery_thanks_replaces_the_form_data() {
            return [
                { tag: "leaving discovery", at_exit: false, label: "Continuer" },
                { tag: "closing the program", at_exit: true, label: "Fermer" },
            ]
        }
        function test_discovery_thanks_replaces_the_form(row) {
            UiState.discovery_email_at_exit = row.at_exit
            UiState.discovery_email_state = "merci"
            var d = createTemporaryObject(discovery_prompt, root, { width: 1280, height: 800 })
            compare(findChild(d, "discovery_email_form"), null)
            var thanks = findChild(d, "discovery_email_thanks")
            compare(thanks.button_label, row.label)
            var button = findChild(d, "discovery_email_close")
            compare(button.label, row.label)
            mouseMove(button, button.width / 2, 20)
            tryCompare(thanks, "hovered", true)
            mouseClick(button)
            compare(quit_spy.count, 1)
            compare(later_spy.count, 0)
        }

        function test_link_row_cells_data() {
            return [
                { tag: "wide", w: 400 },
                { tag: "narrow", w: 260 },
            ]
        }
        function test_link_row_cells(row) {
            var r = createTemporaryObject(link_row, root, { width: row.w, icon: Icons.globe, label: "Site internet",
                                                            value: "www.pivomark.fr" })
            compare(r.height, 34)
            compare(findChild(r, "about_row_icon").parent.x, 10)
            compare(findChild(r, "about_row_label").x, 36)
            compare(findChild(r, "about_row_label").width, 120)
            compare(findChild(r, "about_row_value").x, 166)
            compare(findChild(r, "about_row_value").width, row.w - 199)
            compare(findChild(r, "about_row_external").x, row.w - 23)
            compare(findChild(r, "about_row_external").y, 10.5)
        }

        function test_link_row_long_value_is_cut_and_rtl_aligns_right() {
            var r = createTemporaryObject(link_row, root, { width: 300, label: "E-mail",
                                                            value: "une-adresse-vraiment-tres-longue@exemple.fr" })
            var value = findChild(r, "about_row_value")
            verify(value.truncated, "ends in an ellipsis")
            compare(r.width, 300)
            UiState.right_to_left = true
            compare(value.horizontalAlignment, Text.AlignRight)
            compare(findChild(r, "about_row_label").horizontalAlignment, Text.AlignRight)
        }

        // A caption keeps to one line, whole: one longer than its 120 px
        // column widens the column to its own width and the value starts
        // 10 px after it, giving way with "…"; a short one keeps the 120 px.
        function test_link_row_caption_stays_on_one_line_data() {
            return [
                { tag: "short", lang: "fr", label: "Support", wide: false },
                { tag: "English", lang: "en", label: "Third-party licenses", wide: true },
                { tag: "Japanese", lang: "ja", label: "サードパーティのライセンス", wide: true },
            ]
        }
        function test_link_row_caption_stays_on_one_line(row) {
            UiState.ui_lang = row.lang
            var r = createTemporaryObject(link_row, root, { width: 300, label: row.label,
                                                            value: "Voir les licences des composants" })
            var label = findChild(r, "about_row_label"), value = findChild(r, "about_row_value")
            compare(label.lineCount, 1)
            verify(!label.truncated, "whole")
            compare(label.width, row.wide ? Math.ceil(label.implicitWidth) : 120)
            verify(label.contentWidth <= label.width + 0.5, "inside its column")
            compare(value.x, label.x + label.width + 10)
            compare(value.width, 300 - value.x - 33)
            verify(value.truncated, "the value gives way")
            compare(r.implicitWidth, value.implicitWidth + value.x + 33)
            compare(r.height, 34)
        }

        // At the least window size every caption of the four rows is whole
        // on one line in every language, and each value ends before its
        // row's external-link mark, inside the card.
        function test_about_captions_whole_in_every_language_data() {
            return ["fr", "en", "de", "es", "he", "it", "ja", "pt"].map(function(lang) { return { tag: lang, lang: lang } })
        }
        function test_about_captions_whole_in_every_language(row) {
            UiState.ui_lang = row.lang
            UiState.about_open = true
            var d = createTemporaryObject(about_dialog, root, { width: 1024, height: 680 })
            ;["about_site", "about_support", "about_email", "about_licences"].forEach(function(name) {
                var r = findChild(d, name)
                var label = findChild(r, "about_row_label"), value = findChild(r, "about_row_value")
                compare(label.lineCount, 1, name)
                verify(!label.truncated && label.contentWidth <= label.width + 0.5, name + " caption whole")
                verify(label.x + label.width <= value.x, name + " caption before its value")
                verify(value.x + value.width <= findChild(r, "about_row_external").x, name + " value before its mark")
                verify(r.mapToItem(d, r.width, 0).x <= d.width, name + " inside the window")
            })
        }

        // In a row layout the link row takes the width its neighbours leave,
        // and never less than "…" + 199 px: its value gives way first.
        function test_link_row_in_a_row_layout_data() {
            return [
                { tag: "room to spare", w: 600, link: 560, cut: false },
                { tag: "narrower than the row needs", w: 150, link: -1, cut: true },
            ]
        }
        function test_link_row_in_a_row_layout(row) {
            var r = createTemporaryObject(link_row_in_a_row, root, { width: row.w })
            var value = findChild(r.link, "about_row_value")
            if (row.link > 0) {
                tryCompare(r.link, "width", row.link)
            } else {
                tryVerify(function() { return r.link.width > 199 })
                fuzzyCompare(r.link.width, r.link.Layout.minimumWidth, 1)
                verify(value.width > 0 && value.width < value.implicitWidth)
            }
            compare(value.truncated, row.cut)
        }

        function test_link_row_hover_colour_data() {
            return [ { tag: "light", dark: false, hover: "#F8FAFC" }, { tag: "dark", dark: true, hover: "#172036" } ]
        }
        function test_link_row_hover_colour(row) {
            UiState.dark = row.dark
            var r = createTemporaryObject(link_row, root, { width: 400, label: "Support", value: "Contacter le support" })
            var bg = findChild(r, "about_row_background")
            verify(Qt.colorEqual(bg.color, "transparent"))
            mouseMove(r, 50, 17)
            verify(Qt.colorEqual(bg.color, row.hover))
            mouseMove(root, 1200, 700)
            verify(Qt.colorEqual(bg.color, "transparent"))
        }

        function test_about_rows_open_their_targets() {
            UiState.about_open = true
            var d = createTemporaryObject(about_dialog, root, { width: 1280, height: 800 })
            compare(findChild(d, "about_site").value, "www.pivomark.fr")
            compare(findChild(d, "about_email").value, "contact@pivomark.fr")
            mouseClick(findChild(d, "about_site"))
            mouseClick(findChild(d, "about_email"))
            compare(link_spy.count, 2)
            compare(link_spy.signalArguments[0][0], "https://www.pivomark.fr")
            compare(link_spy.signalArguments[1][0], "mailto:contact@pivomark.fr")
            mouseClick(findChild(d, "about_licences"))
            compare(licences_spy.count, 1)
            verify(UiState.about_open, "the links leave the card open")
            mouseClick(findChild(d, "about_support"))
            compare(page_spy.count, 1)
            compare(page_spy.signalArguments[0][0], "support")
            verify(!UiState.about_open, "the support page takes the card's place")
        }

        // Another language shows the other brand's site and address, yet the
        // rows hand the French brand's to the link opener, which adapts them.
        // The rows show the language's brand and hand the French brand's
        // addresses to the link opener: its site as brand.json may set it.
        function test_about_rows_pass_the_french_addresses_data() {
            return [
                { tag: "built-in", site: "https://www.pivomark.fr" },
                { tag: "configured", site: "https://pivo.example" },
            ]
        }
        function test_about_rows_pass_the_french_addresses(row) {
            UiState.about_open = true
            UiState.about_site_url = "https://www.quillstone.com"
            UiState.about_contact_link = "mailto:contact@quillstone.com"
            UiState.about_site_link = row.site
            var d = createTemporaryObject(about_dialog, root, { width: 1280, height: 800 })
            compare(findChild(d, "about_site").value, "www.quillstone.com")
            compare(findChild(d, "about_email").value, "contact@quillstone.com")
            mouseClick(findChild(d, "about_site"))
            mouseClick(findChild(d, "about_email"))
            compare(link_spy.signalArguments.map(function(a) { return a[0] }),
                    [row.site, "mailto:contact@pivomark.fr"])
        }

        function test_about_publisher_credit_and_copyright_data() {
            return [
                { tag: "french", lang: "fr", label: "Éditeur", credit: "Réalisé avec Qt", copyright: "© 2026 Pivomark SAS. Tous droits réservés." },
                { tag: "english", lang: "en", label: "Publisher", credit: "Made with Qt", copyright: "© 2026 Pivomark SAS. All rights reserved." },
            ]
        }
        function test_about_publisher_credit_and_copyright(row) {
            UiState.ui_lang = row.lang
            var d = createTemporaryObject(about_dialog, root, { width: 1280, height: 800 })
            var publisher = findChild(d, "about_publisher")
            compare(publisher.children[0].text, row.label)
            // The publisher's own name and address are not translated.
            compare(findChild(d, "about_publisher_name").text, "Pivomark SAS")
            compare(findChild(d, "about_publisher_address").text, "Paris, France")
            compare(findChild(d, "about_toolkit").text, row.credit)
            compare(findChild(d, "about_copyright").text, row.copyright)
            var logo = findChild(d, "about_logo")
            tryCompare(logo, "status", Image.Ready)
            verify(logo.paintedWidth > 0)
            // Publisher block between the description and the links; credit and copyright last.
            verify(publisher.mapToItem(d, 0, 0).y < findChild(d, "about_site").mapToItem(d, 0, 0).y)
            verify(findChild(d, "about_toolkit").mapToItem(d, 0, 0).y > findChild(d, "about_licences").mapToItem(d, 0, 0).y)
            verify(findChild(d, "about_copyright").mapToItem(d, 0, 0).y > findChild(d, "about_toolkit").mapToItem(d, 0, 0).y)
            UiState.ui_lang = "fr"
        }

        // A brand name too long for the title column shows whole, on more
        // lines, left of the close button; the header grows to hold it.
        function test_about_long_name_shows_whole_data() {
            return [
                { tag: "words", name: "Pivomark Référencement Local et Moteurs IA" },
                { tag: "one word", name: "PivomarkQuillstoneReferencementLocal" },
            ]
        }
        function test_about_long_name_shows_whole(row) {
            UiState.brand_name = row.name
            var d = createTemporaryObject(about_dialog, root, { width: 360, height: 800 })
            var title = findChild(d, "about_title")
            var close = findChild(d, "about_close")
            verify(title.lineCount > 1)
            verify(!title.truncated)
            verify(title.contentWidth <= title.width)
            verify(title.mapToItem(d, title.width, 0).x <= close.mapToItem(d, 0, 0).x)
            verify(findChild(d, "about_version").mapToItem(d, 0, 0).y >= title.mapToItem(d, 0, title.height).y)
        }

        function test_about_closes_three_ways_data() {
            return [
                { tag: "close button", act: function(d) { mouseClick(findChild(d, "about_close")) } },
                { tag: "scrim", act: function(d) { mouseClick(d, 5, 5) } },
                { tag: "escape, once Tab gave it the keyboard", act: function(d) { keyClick(Qt.Key_Tab); keyClick(Qt.Key_Escape) } },
            ]
        }
        function test_about_closes_three_ways(row) {
            UiState.about_open = true
            var d = createTemporaryObject(about_dialog, root, { width: 1280, height: 800 })
            mouseClick(card_of(d), 200, 10)
            verify(UiState.about_open, "a click on the card stays there")
            row.act(d)
            verify(!UiState.about_open)
        }
    }
}
