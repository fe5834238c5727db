import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The login screen as a user sees it: the split, the form column's parts by
// view and reconnection state, the tall and compact variants, the sign-in
// form's actions and busy state, the forgotten-password form's states and
// the discovery and account-creation entries.
Item {
    id: root
    width: 1280
    height: 800

    LoginScreen {
        id: screen
        width: root.width
        height: root.height
    }

    // The panels on their own, each in a row that gives it the width it asks
    // for (`wants`) or, free to shrink, as little as it accepts (`least`).
    RowLayout {
        id: wants
        y: 900
        spacing: 0
        SignInForm { id: lone_card; objectName: "lone_card" }
        ForgotPasswordForm { id: lone_forgot; objectName: "lone_forgot" }
        DiscoveryEntry { id: lone_entry; objectName: "lone_entry"; label: "Essayer le mode découverte" }
    }
    RowLayout {
        id: least
        y: 1400
        width: 1
        spacing: 0
        DiscoveryEntry { id: squeezed_entry; Layout.fillWidth: true; label: "Essayer le mode découverte" }
    }
    RowLayout {
        id: least_card
        y: 1600
        width: 1
        spacing: 0
        SignInForm { id: squeezed_card; Layout.fillWidth: true }
    }

    // The sign-in card and the discovery entry in a column far too short for
    // them, and in one taller than they are that offers them its height.
    ColumnLayout {
        id: short_column
        x: 1400
        height: 10
        spacing: 0
        SignInForm { id: short_card }
        DiscoveryEntry { id: short_entry; label: "Essayer le mode découverte" }
    }
    ColumnLayout {
        id: tall_column
        x: 1900
        height: 2000
        spacing: 0
        SignInForm { id: tall_card; Layout.fillHeight: true }
        DiscoveryEntry { id: tall_entry; Layout.fillHeight: true; label: "Essayer le mode découverte" }
    }

    SignalSpy { id: sign_in_spy; target: UiState; signalName: "start_login" }
    SignalSpy { id: reset_spy; target: UiState; signalName: "forgot_password_submit" }
    SignalSpy { id: discovery_spy; target: UiState; signalName: "try_discovery_mode" }
    SignalSpy { id: creation_spy; target: UiState; signalName: "open_account_creation" }
    TextMetrics { id: headline_metrics }

    LayoutSettle { id: layouts }

    TestCase {
        name: "LoginScreen"
        when: windowShown

        function part(name) { return findChild(screen, name) }
        function present(name) { var p = part(name); return p !== null && p.visible && (p.active === undefined || p.active) }
        function resize(w, h) { root.width = w; root.height = h; layouts.settle(screen) }
        function reset() {
            UiState.login_view = "login"
            UiState.reconnecting = false
            UiState.login_email = ""
            UiState.login_password = ""
            UiState.login_message = ""
            UiState.login_busy = false
            UiState.login_remember = true
            UiState.forgot_email = ""
            UiState.forgot_error = ""
            UiState.forgot_success = ""
            UiState.forgot_sending = false
            UiState.app_version = "14.0.6"
            lone_entry.label = "Essayer le mode découverte"
            UiState.ui_lang = "fr"
            UiState.right_to_left = false
            sign_in_spy.clear(); reset_spy.clear(); discovery_spy.clear(); creation_spy.clear()
            resize(1280, 800)
        }
        function init() { reset() }
        function cleanupTestCase() { reset() }

        function test_split_and_sizes_data() {
            return [
                { tag: "1280x800", w: 1280, h: 800, column: 420, tall: true },
                { tag: "1100 narrow", w: 1100, h: 760, column: 420, tall: true },
                { tag: "1101 wide", w: 1101, h: 759, column: 420, tall: false },
                { tag: "1024x680", w: 1024, h: 680, column: 420, tall: false },
                { tag: "468 wide", w: 468, h: 800, column: 420, tall: true },
                { tag: "400 wide", w: 400, h: 800, column: 352, tall: true },
            ]
        }
        function test_split_and_sizes(d) {
            resize(d.w, d.h)
            var welcome = part("welcome_panel")
            fuzzyCompare(welcome.width, d.w * 0.46, 0.01)
            compare(welcome.wide, d.w > 1100)
            var column = part("login_form_column")
            compare(column.width, d.column)
            var area = part("login_form_area")
            compare(area.x, welcome.width)
            fuzzyCompare(column.x, Math.max(0, area.width - d.column) / 2, 0.01)
            // The right part asks for the column's width and accepts no less.
            compare(area.Layout.minimumWidth, d.column)
            compare(area.Layout.preferredWidth, d.column)
            compare(present("get_started_pill"), d.tall)
            compare(present("sign_in_help_line"), d.tall)
            compare(part("account_creation_card").height, d.tall ? 64 : 56)
            compare(part("discovery_card").y, d.tall ? 14 : 10)
            compare(part("sign_in_card").width, d.column)
        }

        function test_app_version_bottom_right() {
            var label = part("login_version")
            compare(label.text, "Version 14.0.6")
            var area = part("login_form_area")
            fuzzyCompare(label.x + label.width, area.width - 20, 0.01)
            compare(label.y, root.height - 30)
        }

        // The column is centred; one too tall for that starts at the top
        // and ends 40 px above the bottom, clear of the version.
        // Where the version stands under the column (a narrow window) the
        // column keeps clear of it; where they never meet (1280 px) the
        // column is centred in the whole height, or fills it when taller.
        function test_column_centred_and_clear_of_the_version_data() {
            return [
                { tag: "1024 × 800 px", width: 1024, height: 800, meets: true },
                { tag: "1024 × 600 px", width: 1024, height: 600, meets: true },
                { tag: "1024 × 360 px", width: 1024, height: 360, meets: true },
                { tag: "1280 × 800 px", width: 1280, height: 800, meets: false },
                { tag: "1280 × 600 px", width: 1280, height: 600, meets: false },
                { tag: "1280 × 360 px", width: 1280, height: 360, meets: false },
            ]
        }
        function test_column_centred_and_clear_of_the_version(row) {
            var saved_w = root.width, saved_h = root.height
            resize(row.width, row.height)
            var frame = part("login_form_frame")
            var label = part("login_version")
            var column = part("login_form_column")
            var area = part("login_form_area")
            var column_right = column.x + column.width
            compare(column_right > label.x, row.meets, "the column reaches over the version")
            verify(frame.y >= 0, "inside the screen")
            var room = row.meets ? 40 : 0
            if (row.meets)
                verify(frame.y + frame.height <= label.y, "above the version")
            if (column.height <= row.height - 2 * room)
                fuzzyCompare(frame.y, (row.height - frame.height) / 2, 0.01)
            if (column.height >= row.height - room) {
                compare(frame.y, 0, "a tall column starts at the top")
                compare(frame.height, row.height - room)
            }
            resize(saved_w, saved_h)
        }

        // The screen reports the larger of the welcome panel's least height
        // and the form column's height. At the panel's least height the
        // brand row, the centred block and the footer touch, with the padding
        // above and below, wide or narrow, in French or German; the sign-in
        // column is taller than that and sets the screen's least height.
        function test_reported_minimum_height_data() {
            return [
                { tag: "wide French, forgotten password", width: 1280, lang: "fr", view: "forgot", column_wins: false },
                { tag: "narrow German, forgotten password", width: 1024, lang: "de", view: "forgot", column_wins: false },
                { tag: "wide French, sign-in", width: 1280, lang: "fr", view: "login", column_wins: true },
            ]
        }
        function test_reported_minimum_height(d) {
            var saved_w = root.width, saved_h = root.height
            var texts = ["welcome_headline", "welcome_pitch", "welcome_footer"]
            // The texts in the new language are laid out at their own heights.
            function settled() {
                tryVerify(function() {
                    layouts.settle(screen)
                    for (var i = 0; i < texts.length; ++i)
                        if (Math.abs(part(texts[i]).height - part(texts[i]).implicitHeight) >= 0.5) return false
                    return true
                })
            }
            UiState.ui_lang = d.lang
            UiState.login_view = d.view
            resize(d.width, 800)
            settled()
            var panel = part("welcome_panel")
            var column = part("login_form_column")
            var least = screen.Layout.minimumHeight
            verify(least > 0 && least < 800, "reported " + least)
            compare(least, Math.max(panel.minimum_height, column.height))
            compare(column.height > panel.minimum_height, d.column_wins,
                    "column " + column.height + ", panel " + panel.minimum_height)
            var panel_least = panel.minimum_height
            resize(d.width, panel_least)
            settled()
            var pad = d.width > 1100 ? 56 : 40
            var logo = part("welcome_logo_box")
            var headline = part("welcome_headline")
            var footer = part("welcome_footer")
            var logo_box = logo.mapToItem(panel, 0, 0, logo.width, logo.height)
            var head = headline.mapToItem(panel, 0, 0, headline.width, headline.height)
            var foot = footer.mapToItem(panel, 0, 0, footer.width, footer.height)
            fuzzyCompare(logo_box.y, pad, 0.5)
            fuzzyCompare(head.y, logo_box.y + logo_box.height, 1)
            fuzzyCompare(foot.y + foot.height, panel_least - pad, 1)
            UiState.ui_lang = "fr"
            resize(saved_w, saved_h)
        }

        // A window too low for the form lets it scroll, so its last field
        // and button stay in reach; a tall one keeps it still.
        function test_form_scrolls_when_the_window_is_too_low_data() {
            return [{ tag: "tall window", height: 800, scrolls: false }, { tag: "low window", height: 360, scrolls: true }]
        }
        function test_form_scrolls_when_the_window_is_too_low(row) {
            var saved = root.height
            resize(root.width, row.height)
            var frame = part("login_form_frame")
            tryVerify(function() { return frame.height > 0 })
            compare(frame.interactive, row.scrolls)
            compare(frame.contentHeight > frame.height, row.scrolls)
            if (row.scrolls) {
                frame.contentY = frame.contentHeight - frame.height
                var column = part("login_form_column")
                verify(column.mapToItem(frame, 0, column.height).y <= frame.height + 0.5, "the form's end in view")
                frame.contentY = 0
            }
            resize(root.width, saved)
        }

        function test_parts_by_view_data() {
            return [
                { tag: "sign-in", view: "login", reconnecting: false,
                  parts: ["new_customer_slot", "sign_in_slot", "discovery_slot"] },
                { tag: "forgot", view: "forgot", reconnecting: false,
                  parts: ["forgot_heading_slot", "forgot_form_slot"] },
                { tag: "other word", view: "autre", reconnecting: false, parts: [] },
                { tag: "reconnecting in sign-in", view: "login", reconnecting: true,
                  parts: ["new_customer_slot", "reconnection_slot"] },
                { tag: "reconnecting in forgot", view: "forgot", reconnecting: true,
                  parts: ["forgot_heading_slot", "reconnection_slot"] },
            ]
        }
        function test_parts_by_view(d) {
            UiState.login_view = d.view
            UiState.reconnecting = d.reconnecting
            var all = ["new_customer_slot", "forgot_heading_slot", "reconnection_slot", "forgot_form_slot",
                       "sign_in_slot", "discovery_slot"]
            var shown = []
            for (var i = 0; i < all.length; ++i) if (part(all[i]).active) shown.push(all[i])
            compare(shown, d.parts)
        }

        function test_remember_ticked_and_email_prefilled() {
            UiState.login_email = "ana@exemple.fr"
            compare(part("sign_in_email").text, "ana@exemple.fr")
            verify(present("remember_tick"))
            mouseClick(part("remember_label"))
            compare(UiState.login_remember, false)
            verify(!present("remember_tick"))
            mouseClick(part("remember_box"))
            compare(UiState.login_remember, true)
            // The free room up to the spacing before the link belongs to
            // the label.
            var row = part("remember_row")
            mouseClick(row, part("forgotten_password_link").x - 8 - 4, row.height / 2)
            compare(UiState.login_remember, false)
        }

        function test_enter_and_button_sign_in() {
            var email = part("sign_in_email")
            email.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(sign_in_spy.count, 0)
            verify(part("sign_in_password").focused)
            keyClick(Qt.Key_Return)
            compare(sign_in_spy.count, 1)
            mouseClick(part("sign_in_button"))
            compare(sign_in_spy.count, 2)
        }

        function test_busy_and_error_box() {
            var button = part("sign_in_button")
            verify(!present("sign_in_error"))
            UiState.login_message = "Identifiants incorrects."
            verify(present("sign_in_error"))
            compare(findChild(part("sign_in_error").item, "notice_message").text, "Identifiants incorrects.")
            UiState.login_message = ""
            UiState.login_busy = true
            verify(findChild(button, "login_button_spinner").active)
            compare(findChild(button, "login_button_label").item.text, "Connexion…")
            verify(!part("sign_in_email").enabled)
            mouseClick(button)
            compare(sign_in_spy.count, 0)
            UiState.login_busy = false
            verify(!findChild(button, "login_button_spinner").active)
            compare(findChild(button, "login_button_label").item.text, "Se connecter")
        }

        // The error box hugs its message, but never gets lower than its icon
        // and the 11 px above and below it; a long message grows it line by
        // line with the icon kept at the top.
        function test_error_box_height_data() {
            return [
                { tag: "one short line", message: "Erreur.", lines: 1 },
                { tag: "several lines", lines: 3,
                  message: "Le service ne répond pas pour le moment : vérifiez votre connexion à Internet, puis réessayez dans quelques minutes." },
            ]
        }
        function test_error_box_height(row) {
            resize(1280, 800)
            UiState.login_message = row.message
            var box = part("sign_in_error").item
            var message = findChild(box, "notice_message")
            tryVerify(function () {
                layouts.settle(screen)
                return message.lineCount >= row.lines && box.height === Math.max(17, message.implicitHeight) + 22
            }, 2000, "box height " + box.height + " for " + message.lineCount + " lines")
            verify(box.height >= 17 + 22, "at least the icon and its padding")
            compare(findChild(box, "notice_icon").y, 11)
            compare(message.y, 11)
        }

        // Each panel tells its parent how wide it wants to be: the card its
        // widest child with the padding, the forgotten-password form its
        // widest member, the discovery entry its texts and button; given
        // less, the entry keeps its caption and button whole and puts the
        // question on a second line, growing with it.
        function test_panels_report_their_widths() {
            tryVerify(function () {
                layouts.settle(wants)
                layouts.settle(least)
                // A row places its items on whole pixels.
                return Math.abs(lone_entry.width - lone_entry.implicitWidth) < 1
                       && Math.abs(lone_forgot.width - lone_forgot.Layout.preferredWidth) < 1
                       && Math.abs(squeezed_entry.width - squeezed_entry.Layout.minimumWidth) < 1
            }, 2000, "the panels at the widths they ask for and accept")
            var row = findChild(lone_card, "remember_row")
            verify(lone_card.width > 2 * 18 && lone_card.width === lone_card.implicitWidth)
            verify(row.width >= row.implicitWidth, "the remember-me row has the room it asks for")
            var link = findChild(lone_card, "forgotten_password_link")
            verify(!link.truncated && link.x + link.width <= row.width + 0.5, "the link inside the card")
            var back = findChild(lone_forgot, "back_link_text")
            verify(lone_forgot.width > 0 && lone_forgot.width >= back.implicitWidth, "the form as wide as its widest member")
            verify(lone_forgot.width < 420, "not the column's width")
            var heading = findChild(lone_entry, "discovery_heading")
            verify(!heading.truncated, "the question whole at the width asked for")
            var button = findChild(lone_entry, "discovery_button")
            verify(button.x >= heading.x + 14 + heading.implicitWidth + 12 - 0.5, "the button clear of the question")
            var caption = findChild(squeezed_entry, "discovery_caption")
            var squeezed_button = findChild(squeezed_entry, "discovery_button")
            verify(squeezed_entry.width < lone_entry.width, "narrower when the row has no room")
            var squeezed_heading = findChild(squeezed_entry, "discovery_heading")
            verify(!squeezed_heading.truncated && squeezed_heading.lineCount === 2, "the question whole on two lines")
            verify(squeezed_heading.contentWidth <= squeezed_heading.width + 0.5, "each line inside the column")
            compare(findChild(squeezed_entry, "discovery_card").height,
                    Math.max(caption.implicitHeight + 2 + squeezed_heading.implicitHeight, 32) + 24)
            verify(squeezed_button.x >= 14 + caption.implicitWidth + 12 - 0.5, "the caption whole, clear of the button")
            verify(squeezed_button.x + squeezed_button.width <= squeezed_entry.width - 12 + 0.5, "the button inside the card")
        }

        // Squeezed to the least it accepts, the card still holds the box,
        // "Se souvenir de moi" and the link whole on their row, and the
        // button's label between its 22 px ends.
        function test_sign_in_card_at_its_least_keeps_its_texts_whole() {
            tryVerify(function () {
                layouts.settle(least_card)
                return Math.abs(squeezed_card.width - squeezed_card.Layout.minimumWidth) < 1
            }, 2000, "the card at the width it accepts")
            var row = findChild(squeezed_card, "remember_row")
            var label = findChild(squeezed_card, "remember_label")
            var link = findChild(squeezed_card, "forgotten_password_link")
            verify(label.width >= label.implicitWidth - 0.5, "the label whole: " + label.width + " for " + label.implicitWidth)
            verify(link.width >= link.implicitWidth - 0.5, "the link whole: " + link.width + " for " + link.implicitWidth)
            verify(link.x + link.width <= row.width + 0.5, "the link inside the card")
            var button = findChild(squeezed_card, "sign_in_button")
            var text = findChild(button, "login_button_label").item
            verify(button.width >= text.implicitWidth + 44 - 0.5, "the button's label between its ends")
        }

        // Given the width it asks for, the card shows an error on one line
        // beside its icon: the error box asks for its whole message.
        function test_error_box_asks_for_its_message_on_one_line() {
            UiState.login_message = "Adresse mail ou mot de passe incorrect : vérifiez vos identifiants puis réessayez."
            var message = null
            tryVerify(function () {
                layouts.settle(wants)
                message = findChild(lone_card, "notice_message")
                return message !== null && Math.abs(lone_card.width - lone_card.implicitWidth) < 1
            }, 2000, "the card at the width it asks for")
            var box = findChild(lone_card, "sign_in_error").item
            verify(box.width >= message.implicitWidth + 49 - 0.5, "box " + box.width + " for a message " + message.implicitWidth)
            compare(message.lineCount, 1)
        }

        // The arrow keeps its place in the button with or without the text.
        function test_discovery_arrow_place_data() {
            return [
                { tag: "with the text", label: "Essayer le mode découverte", width: -1 },
                { tag: "arrow alone", label: "", width: 39 },
            ]
        }
        function test_discovery_arrow_place(d) {
            lone_entry.label = d.label
            var button = findChild(lone_entry, "discovery_button")
            var arrow = findChild(lone_entry, "discovery_arrow")
            tryVerify(function () { return d.width < 0 || button.width === d.width }, 2000, "button " + button.width)
            compare(arrow.mapToItem(button, 0, 0).y, 8.5)
            compare(arrow.height, 15)
        }

        function test_forgotten_password_link_opens_the_view() {
            UiState.login_email = " ana@exemple.fr "
            UiState.forgot_error = "ancienne erreur"
            UiState.forgot_success = "ancien avis"
            mouseClick(part("forgotten_password_link"))
            compare(UiState.login_view, "forgot")
            compare(UiState.forgot_email, " ana@exemple.fr ")
            compare(UiState.forgot_error, "")
            compare(UiState.forgot_success, "")
            compare(part("forgot_email_field").item.text, " ana@exemple.fr ")
        }

        function test_forgot_form_states_data() {
            return [
                { tag: "entering", sending: false, error: "", success: "",
                  parts: ["forgot_email_field", "forgot_send_button"], label: "Recevoir le lien par e-mail" },
                { tag: "error", sending: false, error: "Votre adresse mail est incorrecte !", success: "",
                  parts: ["forgot_email_field", "forgot_error_notice", "forgot_send_button"],
                  label: "Recevoir le lien par e-mail" },
                { tag: "sending", sending: true, error: "", success: "",
                  parts: ["forgot_email_field", "forgot_send_button"], label: "Envoi en cours…" },
                { tag: "sent", sending: false, error: "", success: "Lien envoyé",
                  parts: ["forgot_success_notice", "forgot_sign_in_button"] },
                { tag: "both notices", sending: false, error: "Erreur", success: "Lien envoyé",
                  parts: ["forgot_error_notice", "forgot_success_notice", "forgot_sign_in_button"] },
            ]
        }
        function test_forgot_form_states(d) {
            UiState.login_view = "forgot"
            UiState.forgot_sending = d.sending
            UiState.forgot_error = d.error
            UiState.forgot_success = d.success
            var all = ["forgot_email_field", "forgot_error_notice", "forgot_success_notice", "forgot_send_button",
                       "forgot_sign_in_button"]
            var shown = []
            for (var i = 0; i < all.length; ++i) if (part(all[i]).active) shown.push(all[i])
            compare(shown, d.parts)
            verify(present("forgot_back_link"))
            if (d.label === undefined) return
            var send = part("forgot_send_button").item
            compare(findChild(send, "login_button_label").item.text, d.label)
            compare(findChild(send, "login_button_spinner").active, d.sending)
            compare(part("forgot_email_field").item.enabled, !d.sending)
            mouseClick(send)
            compare(reset_spy.count, d.sending ? 0 : 1)
        }

        function test_forgot_enter_sends_and_sign_in_returns() {
            UiState.login_view = "forgot"
            UiState.forgot_email = "ana@exemple.fr"
            var field = part("forgot_email_field").item
            field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(reset_spy.count, 1)
            UiState.forgot_success = "Lien envoyé"
            mouseClick(part("forgot_sign_in_button").item)
            compare(UiState.login_view, "login")
            compare(UiState.login_email, "ana@exemple.fr")
            compare(part("sign_in_email").text, "ana@exemple.fr")
        }

        function test_back_link_returns_to_sign_in() {
            UiState.login_view = "forgot"
            UiState.forgot_error = "Erreur"
            var link = part("forgot_back_link")
            var text = findChild(link, "back_link_text")
            compare(text.mapToItem(link, 0, 0).x, (link.width - text.width) / 2, "centred in the column")
            mouseClick(text)
            compare(UiState.login_view, "login")
            compare(UiState.forgot_error, "Erreur")
        }

        function test_discovery_and_account_creation() {
            mouseClick(part("discovery_button"))
            compare(discovery_spy.count, 1)
            mouseClick(part("account_creation_card"))
            compare(creation_spy.count, 1)
            compare(findChild(part("discovery_button"), "discovery_button_text").item.text,
                    "Essayer le mode découverte")
        }

        // The two pieces of each line of the promise stand side by side in
        // the language's order (in Hebrew the first piece lies right), and
        // the plain piece's own blank keeps the words a space apart.
        function test_headline_pieces_in_reading_order_data() {
            return [
                { tag: "French", lang: "fr", rtl: false },
                { tag: "Hebrew", lang: "he", rtl: true },
                { tag: "Japanese", lang: "ja", rtl: false },
            ]
        }
        function test_headline_pieces_in_reading_order(d) {
            UiState.ui_lang = d.lang
            UiState.right_to_left = d.rtl
            layouts.settle(screen)
            for (var line = 1; line <= 2; ++line) {
                var first = part("headline_" + line + "_first")
                var second = part("headline_" + line + "_second")
                var a = first.mapToItem(screen, 0, 0, first.width, first.height)
                var b = second.mapToItem(screen, 0, 0, second.width, second.height)
                var gap = d.rtl ? a.x - (b.x + b.width) : b.x - (a.x + a.width)
                verify(Math.abs(gap) < 0.5, "line " + line + ": the pieces touch in reading order, gap " + gap)
                var plain = line === 1 ? first : second
                headline_metrics.font = plain.font
                headline_metrics.text = plain.text.trim()
                var blank = plain.width - headline_metrics.advanceWidth
                verify(blank >= 3, "line " + line + ": the plain piece holds a word space, " + blank)
                verify(blank <= 12, "line " + line + ": one space, " + blank)
            }
        }

        // The four pieces of the promise, in reading order, make the
        // language's sentence: Japanese names Google before its first page.
        function test_headline_reads_in_the_languages_word_order_data() {
            return [
                { tag: "French", lang: "fr", pieces: ["Votre site en ", "1ère page", "de Google", " et dans les IA"] },
                { tag: "English", lang: "en", pieces: ["Your website on ", "1st page", "of Google", " and in AI engines"] },
                { tag: "Japanese", lang: "ja", pieces: ["あなたのサイトを ", "Googleの", "1ページ目に", " そしてAIにも"] },
            ]
        }
        function test_headline_reads_in_the_languages_word_order(d) {
            UiState.ui_lang = d.lang
            layouts.settle(screen)
            var shown = [part("headline_1_first").text, part("headline_1_second").text,
                         part("headline_2_first").text, part("headline_2_second").text]
            compare(shown, d.pieces)
        }

        // The gradient pieces of the promise read as one text each, in
        // either direction.
        function test_gradient_pieces_read_as_one_text_data() {
            return [
                { tag: "French", lang: "fr", rtl: false, first: "1ère page", second: "de Google" },
                { tag: "Hebrew", lang: "he", rtl: true },
            ]
        }
        function test_gradient_pieces_read_as_one_text(d) {
            UiState.ui_lang = d.lang
            UiState.right_to_left = d.rtl
            layouts.settle(screen)
            var names = ["headline_1_second", "headline_2_first"]
            for (var n = 0; n < names.length; ++n) {
                var piece = part(names[n])
                compare(piece.Accessible.role, Accessible.StaticText, names[n])
                verify(piece.Accessible.name !== "", names[n] + " is named")
                compare(piece.Accessible.name, piece.text, names[n])
                for (var i = 0; i < piece.children.length; ++i)
                    if (piece.children[i].text !== undefined)
                        verify(piece.children[i].Accessible.ignored, names[n] + ": glyph " + i + " is not read on its own")
            }
            if (d.first) {
                compare(part("headline_1_second").Accessible.name, d.first)
                compare(part("headline_2_first").Accessible.name, d.second)
            }
        }

        // The account-creation card asks for its title and the 119 px around
        // it, the divider for its label and the two 12 px gaps, in every
        // language and height.
        function test_new_customer_panel_reports_its_widths_data() {
            return [
                { tag: "French tall", lang: "fr", h: 800 },
                { tag: "German compact", lang: "de", h: 700 },
            ]
        }
        function test_new_customer_panel_reports_its_widths(d) {
            UiState.ui_lang = d.lang
            resize(1280, d.h)
            var title = part("account_creation_title"), label = part("customer_divider_label")
            verify(title.implicitWidth > 0)
            compare(part("account_creation_card").implicitWidth, title.implicitWidth + 119)
            compare(part("customer_divider").implicitWidth, label.implicitWidth + 24)
        }

        // The sign-in card and the discovery entry report their own height as
        // the least and the largest they take: a column neither squeezes nor
        // stretches them.
        function test_cards_keep_their_height_in_a_column_data() {
            return [
                { tag: "sign-in card, short column", card: short_card },
                { tag: "discovery entry, short column", card: short_entry },
                { tag: "sign-in card, tall column", card: tall_card },
                { tag: "discovery entry, tall column", card: tall_entry },
            ]
        }
        function test_cards_keep_their_height_in_a_column(row) {
            layouts.settle(short_column)
            layouts.settle(tall_column)
            verify(row.card.implicitHeight > 40, "the card asks for its content's height")
            compare(row.card.height, row.card.implicitHeight)
        }

        // The welcome side's logo is not announced; the forgotten-password
        // tile's logo is read as a picture.
        function test_logo_roles() {
            compare(part("welcome_logo").Accessible.role, Accessible.NoRole)
            UiState.login_view = "forgot"
            tryVerify(function() { return part("forgot_logo") !== null })
            compare(part("forgot_logo").Accessible.role, Accessible.Graphic)
        }

        function test_right_to_left_aligns_texts_only() {
            var title = part("sign_in_title")
            var before = part("welcome_panel").x
            UiState.right_to_left = true
            compare(title.horizontalAlignment, Text.AlignRight)
            compare(part("welcome_panel").x, before)
            // The remember-me row keeps the box first and the link last.
            layouts.settle(screen)
            var box = part("remember_box"), label = part("remember_label"), link = part("forgotten_password_link")
            compare(box.x, 0)
            verify(label.x > box.x + box.width)
            verify(link.x >= label.x + label.width)
            compare(link.x + link.width, part("remember_row").width)
            compare(label.horizontalAlignment, Text.AlignRight)
            UiState.right_to_left = false
            compare(title.horizontalAlignment, Text.AlignLeft)
        }
    }
}
