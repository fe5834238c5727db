import QtQuick
import QtTest
import Pivomark

// The assistant panel: its place in the window, its header buttons while an
// answer is awaited, the composer's counter, send rules and focus colour,
// the rows of the conversation by its state (loading, typing, asking a
// lost question again, suggested questions), the correction band, and the
// layer that the launcher's toggle removes.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: panel_component; AssistantPanel { anchors.fill: parent } }
    Component { id: banner_component; AssistantEditBanner { width: 400 } }

    SignalSpy { id: send_spy; target: UiState; signalName: "assistant_send" }
    SignalSpy { id: reset_spy; target: UiState; signalName: "assistant_new_conversation" }
    SignalSpy { id: toggle_spy; target: UiState; signalName: "toggle_assistant" }
    SignalSpy { id: retry_spy; target: UiState; signalName: "assistant_retry" }
    SignalSpy { id: suggestion_spy; target: UiState; signalName: "apply_assistant_suggestion" }
    Component { id: signal_spy; SignalSpy {} }
    SignalSpy { id: cancel_edit_spy; target: UiState; signalName: "clear_assistant_input" }

    TestCase {
        name: "AssistantPanel"
        when: windowShown

        function reset() {
            UiState.assistant_input = ""
            UiState.assistant_busy = false
            UiState.assistant_loading = false
            UiState.right_to_left = false
            UiState.dark = false
            UiState.app_state = "app"
            UiState.current_page = "dashboard"
            UiState.assistant_failed_question = ""
            UiState.assistant_suggestions = []
            UiState.assistant_edit_message_id = 0
            UiState.assistant_progress_text = ""
            UiState.ui_lang = "fr"
            send_spy.clear()
            reset_spy.clear()
            toggle_spy.clear()
            retry_spy.clear()
            suggestion_spy.clear()
            cancel_edit_spy.clear()
        }
        function init() { reset() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }
        function make(size) {
            var p = createTemporaryObject(panel_component, root)
            if (size) { p.anchors.fill = undefined; p.width = size.width; p.height = size.height }
            waitForRendering(p)
            return p
        }
        function click(it) { mouseClick(it, it.width / 2, it.height / 2) }

        function test_counter_data() {
            var long_text = ""
            for (var i = 0; i < 2001; ++i) long_text += "a"
            return [
                { tag: "empty", input: "", text: "0/2000", red: false },
                { tag: "one space", input: " ", text: "1/2000", red: false },
                { tag: "at the limit", input: long_text.substring(1), text: "2000/2000", red: false },
                { tag: "over the limit", input: long_text, text: "2001/2000", red: true },
                { tag: "emoji with skin tone", input: "👍🏽", text: "1/2000", red: false },
                { tag: "combining accent", input: "e\u0301t\u00e9", text: "3/2000", red: false },
            ]
        }
        function test_counter(row) {
            UiState.assistant_input = row.input
            var p = make()
            var counter = findChild(p, "assistant_counter")
            compare(counter.text, row.text)
            verify(Qt.colorEqual(counter.color, row.red ? "#B91C1C" : "#94A3B8"))
            // However long the number, it ends 14 px from the box's right edge.
            compare(counter.x + counter.width, findChild(p, "assistant_input_box").width - 14)
        }

        // The typed text and the hint stop where the counter begins, in both
        // directions: 256 px of the 326 px box while the counter needs no
        // more than its 40 px, less once its number is longer.
        function test_the_draft_ends_where_the_counter_begins_data() {
            var long_text = ""
            for (var i = 0; i < 1999; ++i) long_text += "a"
            return [
                { tag: "empty", input: "", rtl: false, width: 256 },
                { tag: "empty, Hebrew", input: "", rtl: true, width: 256 },
                { tag: "a question, Hebrew", input: "מה לעשות כדי להופיע בגוגל?!!", rtl: true },
                { tag: "a question", input: "How do I show up on Google?!!", rtl: false },
                { tag: "four figures", input: long_text, rtl: true },
            ]
        }
        function test_the_draft_ends_where_the_counter_begins(row) {
            UiState.right_to_left = row.rtl
            UiState.ui_lang = row.rtl ? "he" : "en"
            UiState.assistant_input = row.input
            var p = make()
            var counter = findChild(p, "assistant_counter")
            var input = findChild(p, "assistant_input")
            compare(findChild(p, "assistant_input_box").width, 326)
            verify(input.x + input.width <= counter.x + 0.01,
                   "the text ends at " + (input.x + input.width) + ", the counter begins at " + counter.x)
            if (row.width !== undefined) {
                compare(input.width, row.width)
                compare(findChild(p, "assistant_placeholder_slot").width, row.width)
            }
        }

        function test_send_rules_data() {
            return [
                { tag: "empty", input: "", busy: false, opacity: 0.5, sends: 0 },
                { tag: "a blank", input: " ", busy: false, opacity: 1, sends: 1 },
                { tag: "a question", input: "Mon site est-il indexé ?", busy: false, opacity: 1, sends: 1 },
                { tag: "awaiting an answer", input: "Encore une", busy: true, opacity: 0.5, sends: 0 },
            ]
        }
        function test_send_rules(row) {
            UiState.assistant_input = row.input
            UiState.assistant_busy = row.busy
            var p = make()
            var send = findChild(p, "assistant_send")
            mouseMove(root, 5, 5) // the pointer left by an earlier case is not over it
            compare(send.opacity, row.opacity)
            click(send)
            compare(send_spy.count, row.sends)
            compare(findChild(p, "assistant_input").enabled, !row.busy)
        }

        function test_enter_sends_only_a_text() {
            var p = make()
            var input = findChild(p, "assistant_input")
            input.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(send_spy.count, 0, "an empty input sends nothing")
            keyClick(Qt.Key_A)
            compare(UiState.assistant_input, "a", "typing writes the shared text")
            keyClick(Qt.Key_Return)
            compare(send_spy.count, 1)
            compare(send_spy.signalArguments[0][0], "a", "the text to send goes with the callback")
        }

        function test_hover_lowers_the_send_button() {
            UiState.assistant_input = "Bonjour"
            var send = findChild(make(), "assistant_send")
            mouseMove(send, 21, 21)
            compare(send.opacity, 0.9)
        }

        // The send artwork is white on the gradient disc in both themes:
        // its strokes show, and no dark stroke is left of the artwork's own
        // colours.
        function test_send_icon_is_white_in_both_themes_data() {
            return [
                { tag: "light", dark: false },
                { tag: "dark", dark: true },
            ]
        }
        function test_send_icon_is_white_in_both_themes(row) {
            UiState.dark = row.dark
            UiState.assistant_input = "Bonjour"
            var icon = findChild(make(), "assistant_send_icon")
            var at = icon.mapToItem(root, 0, 0)
            var white = 0, dark = 0
            tryVerify(function() {
                var shot = grabImage(root)
                white = 0
                dark = 0
                for (var x = 0; x < 18; ++x)
                    for (var y = 0; y < 18; ++y) {
                        var c = shot.pixel(at.x + x, at.y + y)
                        if (c.r > 0.9 && c.g > 0.9 && c.b > 0.9) ++white
                        if (c.r < 0.25 && c.g < 0.25 && c.b < 0.25) ++dark
                    }
                return white > 10
            }, 3000, "white stroke pixels")
            compare(dark, 0, "dark stroke pixels")
        }

        function test_focus_colours_the_input_box() {
            var p = make()
            var box = findChild(p, "assistant_input_box")
            var input = findChild(p, "assistant_input")
            verify(!input.activeFocus, "opening the panel leaves the focus where it was")
            verify(Qt.colorEqual(box.border.color, "#E7EAF1"))
            input.forceActiveFocus()
            verify(Qt.colorEqual(box.border.color, "#4F46E5"))
            findChild(p, "assistant_send").forceActiveFocus()
            input.focus = false
            verify(Qt.colorEqual(box.border.color, "#E7EAF1"))
        }

        function test_placeholder_and_counter_follow_rtl_data() {
            return [ { tag: "ltr", rtl: false, align: Text.AlignLeft }, { tag: "rtl", rtl: true, align: Text.AlignRight } ]
        }
        function test_placeholder_and_counter_follow_rtl(row) {
            UiState.right_to_left = row.rtl
            var p = make()
            compare(findChild(p, "assistant_placeholder").horizontalAlignment, row.align)
            var counter = findChild(p, "assistant_counter")
            compare(counter.horizontalAlignment, row.align)
            compare(counter.x + counter.width, findChild(p, "assistant_input_box").width - 14, "not mirrored")
            UiState.assistant_input = "x"
            compare(findChild(p, "assistant_placeholder_slot").item, null, "no placeholder over a text")
        }

        function test_new_conversation_waits_for_the_answer_data() {
            return [
                { tag: "idle", busy: false, opacity: 1, resets: 1 },
                { tag: "awaiting", busy: true, opacity: 0.4, resets: 0 },
            ]
        }
        function test_new_conversation_waits_for_the_answer(row) {
            UiState.assistant_busy = row.busy
            var p = make()
            var button = findChild(p, "assistant_new_conversation")
            compare(button.opacity, row.opacity)
            click(button)
            compare(reset_spy.count, row.resets)
            click(findChild(p, "assistant_close"))
            compare(toggle_spy.count, 1, "close works in both states")
        }

        function test_hover_colour_of_the_header_buttons_data() {
            return [ { tag: "light", dark: false, hover: "#F1F4F9" }, { tag: "dark", dark: true, hover: "#1D2842" } ]
        }
        function test_hover_colour_of_the_header_buttons(row) {
            UiState.dark = row.dark
            var close = findChild(make(), "assistant_close")
            var bg = findChild(close, "assistant_button_background")
            mouseMove(close, 17, 17)
            tryVerify(function() { return Qt.colorEqual(bg.color, row.hover) }, 1000, "fades in")
            mouseMove(root, 5, 5)
            tryVerify(function() { return bg.color.a === 0 }, 1000, "and out")
        }

        // The icons stand out from the header's gradient: white on it, in
        // the theme's secondary text colour on the hover background.
        function test_header_icons_show_on_the_gradient_data() {
            return [
                { tag: "light", dark: false, name: "assistant_close" },
                { tag: "dark", dark: true, name: "assistant_close" },
                { tag: "new conversation", dark: false, name: "assistant_new_conversation" },
            ]
        }
        function test_header_icons_show_on_the_gradient(row) {
            UiState.dark = row.dark
            var p = make()
            var button = findChild(p, row.name)
            var bg = findChild(button, "assistant_button_background")
            // The icon's pixels nearer one colour than another, in the
            // button's 17 px middle.
            function strokes(near, far) {
                var image = grabImage(p)
                var at = button.mapToItem(p, 0, 0)
                function distance(c, to) { return Math.abs(c.r - to.r) + Math.abs(c.g - to.g) + Math.abs(c.b - to.b) }
                var n = 0
                for (var x = 9; x < 26; ++x)
                    for (var y = 9; y < 26; ++y) {
                        var c = image.pixel(at.x + x, at.y + y)
                        if (distance(c, near) < distance(c, far)) ++n
                    }
                return n
            }
            verify(strokes(Qt.color("#FFFFFF"), Theme.text_secondary) > 10, "white strokes on the gradient")
            mouseMove(button, 17, 17)
            tryVerify(function() { return Qt.colorEqual(bg.color, Theme.surface_muted) }, 1000, "hovered")
            tryVerify(function() { return strokes(Theme.text_secondary, Theme.surface_muted) > 10 }, 1000,
                      "the theme's strokes on the hover background")
            mouseMove(root, 5, 5)
        }

        function test_typing_and_loading_rows() {
            var p = make()
            compare(findChild(p, "assistant_typing"), null)
            UiState.assistant_busy = true
            verify(findChild(p, "assistant_typing"))
            // The bubble beside the picture is as wide as its one-line text + 49.
            var bubble = findChild(p, "assistant_typing_bubble")
            var text = findChild(p, "assistant_typing_text")
            compare(bubble.x, 36)
            compare(bubble.height, 38)
            // Before the chat logic gives a status, the bubble holds the loader alone.
            compare(text.text, "")
            compare(bubble.width, 49)
            UiState.assistant_progress_text = "Analyse de votre fiche Google Business Profile et des avis récents en cours"
            compare(text.text, UiState.assistant_progress_text)
            compare(text.lineCount, 1)
            compare(bubble.width, Math.ceil(text.implicitWidth) + 49)
            compare(findChild(p, "assistant_typing").implicitWidth, bubble.width + 36, "the width it asks of the column")
            UiState.assistant_progress_text = ""
        }

        // The conversation is as wide as the view, or as its widest row's
        // least width when that is wider: the row then scrolls sideways
        // instead of running past the view's edge.
        function test_the_conversation_widens_to_its_widest_row_data() {
            return [
                { tag: "short status", status: "Analyse en cours", wider: false },
                { tag: "long status", wider: true,
                  status: "Analyse de votre fiche Google Business Profile, de vos avis récents et de vos concurrents" },
            ]
        }
        function test_the_conversation_widens_to_its_widest_row(row) {
            var p = make()
            var flick = findChild(p, "assistant_scroller")
            var conversation = findChild(p, "assistant_conversation")
            UiState.assistant_busy = true
            UiState.assistant_progress_text = row.status
            var typing = findChild(p, "assistant_typing")
            verify(typing)
            compare(typing.implicitWidth + 28 > flick.width, row.wider)
            tryCompare(flick, "contentWidth", Math.max(flick.width, typing.implicitWidth + 28))
            compare(conversation.width, flick.contentWidth - 28)
            verify(typing.width >= typing.implicitWidth, "the row keeps its least width")
        }

        // In a panel too narrow for them, the retry pill and a suggestion
        // keep their width (their label's, a suggestion's at most 320 px) and
        // the conversation widens to hold them inside its margins.
        function test_offered_rows_keep_their_width_in_a_narrow_panel_data() {
            return [
                { tag: "retry", failed: "Mon site ?", suggestions: [], pill: "retry_pill", label: "retry_label", extra: 47 },
                { tag: "suggestion", failed: "",
                  suggestions: ["Comment améliorer la visibilité de ma boulangerie sur Google et dans les IA ?"],
                  pill: "suggestion_chip", label: "suggestion_text", at_most: 320 },
            ]
        }
        function test_offered_rows_keep_their_width_in_a_narrow_panel(row) {
            UiState.assistant_failed_question = row.failed
            UiState.assistant_suggestions = row.suggestions
            var p = make({ width: 200, height: 600 })
            var flick = findChild(p, "assistant_scroller")
            var conversation = findChild(p, "assistant_conversation")
            var pill = findChild(p, row.pill)
            verify(pill)
            if (row.at_most) compare(pill.width, row.at_most)
            else compare(pill.width, Math.ceil(findChild(pill, row.label).implicitWidth) + row.extra)
            tryVerify(function() { return flick.contentWidth > flick.width }, 2000, "content " + flick.contentWidth)
            var right = pill.mapToItem(conversation, pill.width, 0).x
            verify(right <= conversation.width + 0.5, "pill ends at " + right + " in a column of " + conversation.width)
        }

        // The loading row is 30 px round its one-line text, which in some
        // languages' fonts is taller than the 18 px spinner.
        function test_loading_row_height_data() {
            return [ { tag: "fr", lang: "fr" }, { tag: "de", lang: "de" }, { tag: "ja", lang: "ja" },
                     { tag: "he", lang: "he", rtl: true } ]
        }
        function test_loading_row_height(row) {
            UiState.ui_lang = row.lang
            UiState.right_to_left = row.rtl === true
            UiState.assistant_loading = true
            var p = make()
            var loading = findChild(p, "assistant_loading")
            var text = findChild(loading, "assistant_loading_text")
            compare(text.lineCount, 1)
            compare(loading.height, Math.max(18, text.height) + 60)
            // One line however long: the row asks the text's width, the
            // spinner, the gap and 30 px each side.
            compare(loading.implicitWidth, Math.ceil(text.implicitWidth) + 86)
            compare(text.horizontalAlignment, row.rtl ? Text.AlignRight : Text.AlignLeft)
            verify(text.mapToItem(loading, 0, 0).y >= 30 - 0.5, "the text keeps the padding above")
            verify(text.mapToItem(loading, 0, text.height).y <= loading.height - 30 + 0.5, "and below")
            // The spinner stands 30 px down, whatever the height of the
            // language's line; the text is centred on the same line.
            var spinner = findChild(loading, "assistant_loading_spinner")
            compare(spinner.mapToItem(loading, 0, 0).y, 30)
            compare(text.mapToItem(loading, 0, 0).y, 30 + (Math.max(18, text.height) - text.height) / 2)
            UiState.ui_lang = "fr"
        }

        function test_disclaimer() {
            var d = findChild(make(), "assistant_disclaimer")
            compare(d.text, "Assistant IA · vérifiez les informations importantes auprès du support.")
            compare(d.width, 400)
            compare(d.height, 22)
        }

        function test_place_in_the_window_data() {
            return [
                { tag: "dashboard", w: 1000, h: 800, page: "dashboard", card: Qt.rect(576, 64, 400, 640) },
                // Where the formula's card would cover the header's buttons
                // (the account button ends 56 px down), its top stays 8 px
                // under them and the card is shorter.
                { tag: "support page", w: 1000, h: 800, page: "support", card: Qt.rect(576, 64, 400, 490) },
                { tag: "lower window", w: 900, h: 600, page: "dashboard", card: Qt.rect(476, 64, 400, 440) },
                { tag: "1024 x 680", w: 1024, h: 680, page: "dashboard", card: Qt.rect(600, 64, 400, 520) },
                { tag: "low window, support page", w: 900, h: 600, page: "support", card: Qt.rect(476, 64, 400, 290) },
                // A narrow window narrows it.
                { tag: "narrow window", w: 360, h: 800, page: "dashboard", card: Qt.rect(24, 64, 312, 640) },
            ]
        }
        function test_place_in_the_window(row) {
            UiState.current_page = row.page
            var card = findChild(make({ width: row.w, height: row.h }), "assistant_panel")
            compare(Qt.rect(card.x, card.y, card.width, card.height), row.card)
        }

        function test_status_line() {
            var p = make()
            var status = findChild(p, "assistant_status")
            compare(status.text, "Votre assistant IA SEO & GEO · en ligne")
            compare(status.elide, Text.ElideRight)
            verify(Qt.colorEqual(status.color, "#D0FFFFFF"))
            // On the 400 px card's gradient header: the picture at 16, the
            // name column from 59, the two buttons at 319 and 356.
            var card = findChild(p, "assistant_panel")
            var avatar = findChild(p, "assistant_header_avatar")
            compare(avatar.mapToItem(card, 0, 0), Qt.point(16, 13))
            // A plain white 40 px disc with the 28 px sparkles 6 px in and
            // the online dot, in both themes.
            for (var dark of [false, true]) {
                UiState.dark = dark
                compare(Qt.rect(0, 0, avatar.width, avatar.height), Qt.rect(0, 0, 40, 40))
                compare(avatar.radius, 20)
                verify(Qt.colorEqual(avatar.color, "#FFFFFF"), "disc, dark " + dark)
                compare(avatar.border.width, 0, "no outline, dark " + dark)
                var picture = findChild(avatar, "assistant_header_picture")
                verify(picture !== null, "the picture")
                compare(Qt.rect(picture.x, picture.y, picture.width, picture.height), Qt.rect(6, 6, 28, 28))
                compare(findChild(avatar, "assistant_online_dot").mapToItem(avatar, 0, 0), Qt.point(29, 29))
            }
            UiState.dark = false
            compare(status.mapToItem(card, 0, 0).x, 59)
            compare(findChild(p, "assistant_new_conversation").mapToItem(card, 0, 0), Qt.point(319, 16))
            compare(findChild(p, "assistant_close").mapToItem(card, 0, 0), Qt.point(356, 16))
        }

        // Which rows end the conversation: loading, typing, the offer to ask
        // a lost question again, the suggested questions.
        function test_rows_by_state_data() {
            return [
                { tag: "idle", loading: false, busy: false, failed: "", rows: ["suggestions"] },
                { tag: "loading", loading: true, busy: false, failed: "", rows: ["loading"] },
                { tag: "awaiting", loading: false, busy: true, failed: "", rows: ["typing"] },
                { tag: "loading and awaiting", loading: true, busy: true, failed: "", rows: ["loading", "typing"] },
                { tag: "lost answer", loading: false, busy: false, failed: "Mon site ?", rows: ["retry", "suggestions"] },
                { tag: "lost answer asked again", loading: false, busy: true, failed: "Mon site ?", rows: ["typing"] },
            ]
        }
        function test_rows_by_state(row) {
            UiState.assistant_loading = row.loading
            UiState.assistant_busy = row.busy
            UiState.assistant_failed_question = row.failed
            var p = make()
            var present = {
                loading: findChild(p, "assistant_loading") !== null,
                typing: findChild(p, "assistant_typing") !== null,
                retry: findChild(p, "assistant_retry_slot").active,
                suggestions: findChild(p, "assistant_suggestions_slot").active,
            }
            for (var name in present) compare(present[name], row.rows.indexOf(name) >= 0, name)
        }

        // The conversation's parts stand 12 px apart, 14 px in from its top
        // and bottom; the suggestions row keeps its cell and the gap before
        // it while it holds no question (0 px high); alone in the column it
        // has no gap before it.
        function test_conversation_gaps_data() {
            return [
                { tag: "idle, no suggestion", busy: false, failed: "", suggestions: [], tops: { suggestions: 14 }, height: 28 },
                { tag: "idle, one suggestion", busy: false, failed: "", suggestions: ["Voir mon score SEO"], tops: { suggestions: 14 }, height: 14 + 32 + 14 },
                { tag: "lost answer, no suggestion", busy: false, failed: "Mon site ?", suggestions: [],
                  tops: { retry: 14, suggestions: 14 + 32 + 12 }, height: 14 + 32 + 12 + 0 + 14 },
                { tag: "lost answer, two suggestions", busy: false, failed: "Mon site ?", suggestions: ["Un", "Deux"],
                  tops: { retry: 14, suggestions: 14 + 32 + 12 }, height: 14 + 32 + 12 + 32 + 6 + 32 + 14 },
                { tag: "awaiting", busy: true, failed: "", suggestions: [], tops: { typing: 14 }, height: 14 + 38 + 14 },
            ]
        }
        function test_conversation_gaps(row) {
            UiState.assistant_busy = row.busy
            UiState.assistant_failed_question = row.failed
            UiState.assistant_suggestions = row.suggestions
            var p = make()
            var flick = findChild(p, "assistant_scroller")
            var parts = {
                typing: findChild(p, "assistant_typing"),
                retry: findChild(p, "assistant_retry_slot"),
                suggestions: findChild(p, "assistant_suggestions_slot"),
            }
            for (var name in row.tops)
                tryCompare(parts[name].mapToItem(flick.contentItem, 0, 0), "y", row.tops[name], 5000, name)
            tryCompare(flick, "contentHeight", row.height)
        }

        function test_retry_asks_again() {
            UiState.assistant_failed_question = "Combien de temps pour être visible sur Google ?"
            var p = make()
            var pill = findChild(p, "retry_pill")
            compare(findChild(pill, "retry_label").text, "Reposer la question")
            compare(pill.height, 32)
            compare(pill.x, 36)
            click(pill)
            compare(retry_spy.count, 1)
        }

        function test_suggestions_send_their_text_data() {
            var long_text = "Une question vraiment très longue qui ne tient pas dans la pastille de suggestion"
            return [
                { tag: "short", text: "Voir mon score SEO", elided: false },
                { tag: "too long", text: long_text, elided: true },
            ]
        }
        function test_suggestions_send_their_text(row) {
            UiState.assistant_suggestions = ["Ajouter un nouveau site", row.text]
            var p = make()
            var chips = []
            var slot = findChild(p, "assistant_suggestions_slot")
            for (var i = 0; i < slot.item.children.length; ++i) {
                var chip = findChild(slot.item.children[i], "suggestion_chip")
                if (chip) chips.push(chip)
            }
            compare(chips.length, 2)
            compare(chips[1].height, 32)
            compare(chips[1].width === 320, row.elided)
            verify(chips[1].width <= 320)
            click(chips[1])
            compare(suggestion_spy.count, 1)
            compare(suggestion_spy.signalArguments[0][0], row.text, "the whole text, even when elided")
        }

        // The pills follow the list of questions: a changed text goes to
        // the pill at its place, only added or removed questions make or
        // drop pills.
        function test_suggestion_pills_follow_the_list() {
            UiState.assistant_suggestions = ["Voir mon score SEO", "Ajouter un nouveau site"]
            var slot = findChild(make(), "assistant_suggestions_slot")
            function pills() {
                var found = []
                for (var i = 0; i < slot.item.children.length; ++i) {
                    var pill = findChild(slot.item.children[i], "suggestion_chip")
                    if (pill) found.push(pill)
                }
                return found
            }
            var first = pills()
            compare(first.length, 2)
            UiState.assistant_suggestions = ["Voir mes factures", "Ajouter un nouveau site"]
            var changed = pills()
            compare(changed.length, 2)
            verify(changed[0] === first[0] && changed[1] === first[1], "the same pills")
            compare(findChild(changed[0], "suggestion_text").text, "Voir mes factures")
            // A click on a kept pill gives the question it now shows.
            suggestion_spy.clear()
            mouseClick(changed[0])
            compare(suggestion_spy.count, 1)
            compare(suggestion_spy.signalArguments[0][0], "Voir mes factures")
            UiState.assistant_suggestions = ["Voir mes factures", "Ajouter un nouveau site", "Contacter le support"]
            var grown = pills()
            compare(grown.length, 3)
            verify(grown[0] === first[0] && grown[1] === first[1], "the first two kept")
            UiState.assistant_suggestions = ["Voir mes factures"]
            var shrunk = pills()
            compare(shrunk.length, 1)
            verify(shrunk[0] === first[0])
        }

        function test_only_the_reader_scrolls_the_conversation() {
            var many = []
            for (var i = 0; i < 30; ++i) many.push("Question suggérée " + i)
            UiState.assistant_suggestions = many
            var p = make({ width: 400, height: 600 })
            var flick = findChild(p, "assistant_scroller")
            tryVerify(() => flick.contentHeight > flick.height)
            compare(flick.contentY, 0, "a new panel shows the top of a long conversation")
            var before = flick.contentHeight
            UiState.assistant_suggestions = many.concat(["Une de plus"])
            tryVerify(() => flick.contentHeight > before)
            compare(flick.contentY, 0, "a row added later does not scroll the view")
            flick.contentY = 120
            before = flick.contentHeight
            UiState.assistant_failed_question = "Quels mots-clés viser ?"
            tryVerify(() => flick.contentHeight > before)
            compare(flick.contentY, 120, "nor does a new row move a reader who scrolled")
        }

        function test_the_conversation_drags_with_the_mouse() {
            var many = []
            for (var i = 0; i < 30; ++i) many.push("Question suggérée " + i)
            var p = make({ width: 400, height: 600 })
            var scroller = findChild(p, "assistant_scroller")
            var flick = scroller
            UiState.assistant_suggestions = many
            tryVerify(() => flick.contentHeight > flick.height)
            flick.contentY = flick.contentHeight - flick.height
            verify(flick.interactive, "drag and flick")
            var end = flick.contentY
            // A press on the conversation's gap, dragged down, scrolls it back.
            var x = 6, y = 40
            mousePress(scroller, x, y)
            for (var step = 1; step <= 10; ++step) mouseMove(scroller, x, y + step * 15, -1, Qt.LeftButton)
            mouseRelease(scroller, x, y + 150)
            tryVerify(() => flick.contentY < end - 50, 5000, "the drag scrolled up")
        }

        // The band's button shows the label its user gives, aligned to the
        // reading direction; with none it keeps its 24 px of padding, its
        // hover background and its click.
        function test_edit_band_button_data() {
            return [
                { tag: "label", label: "Annuler", rtl: false },
                { tag: "label, right to left", label: "ביטול", rtl: true },
                { tag: "no label", label: "" },
            ]
        }
        function test_edit_band_button(row) {
            UiState.right_to_left = row.rtl === true
            var banner = createTemporaryObject(banner_component, root, { action_label: row.label })
            var spy = createTemporaryObject(signal_spy, root, { target: banner, signalName: "action_clicked" })
            var button = findChild(banner, "edit_banner_cancel")
            var label = findChild(banner, "edit_banner_cancel_label")
            if (row.label === "") {
                compare(label, null, "no label element")
                compare(button.width, 24)
            } else {
                compare(label.text, row.label)
                compare(label.horizontalAlignment, row.rtl ? Text.AlignRight : Text.AlignLeft)
                compare(button.width, label.implicitWidth + 24)
            }
            var bg = findChild(banner, "edit_banner_cancel_background")
            mouseMove(button, button.width / 2, 16)
            tryVerify(function() { return Qt.colorEqual(bg.color, Theme.surface_muted) }, 1000, "hover background")
            click(button)
            compare(spy.count, 1)
            compare(cancel_edit_spy.count, 0, "the band's user decides what a click does")
            mouseMove(root, 5, 5)
        }

        // The card's 1 px border stays over its content: the header's
        // gradient ends inside it, as the card's clip would have it.
        function test_header_stays_inside_the_border_data() {
            return [ { tag: "light", dark: false, border: "#E7EAF1" }, { tag: "dark", dark: true, border: "#232F49" } ]
        }
        function test_header_stays_inside_the_border(row) {
            UiState.dark = row.dark
            var p = make()
            var card = findChild(p, "assistant_panel")
            var image = grabImage(p)
            var at = card.mapToItem(p, 0, 0)
            for (var i = 0; i < 3; ++i) {
                var x = at.x + 100 + i * 100
                verify(Qt.colorEqual(image.pixel(x, at.y), row.border), "top edge at " + x + ": " + image.pixel(x, at.y))
            }
            verify(Qt.colorEqual(image.pixel(at.x, at.y + 33), row.border), "left edge beside the header")
            verify(!Qt.colorEqual(image.pixel(at.x + 1, at.y + 33), row.border), "the gradient inside it")
        }

        function test_edit_band_takes_room_from_the_conversation() {
            var p = make()
            var scroller = findChild(p, "assistant_scroller")
            var height_before = scroller.height
            compare(findChild(p, "assistant_edit_banner"), null)
            UiState.assistant_edit_message_id = 12
            var banner = findChild(p, "assistant_edit_banner")
            verify(banner)
            // 34 px, or more when its sentence needs a second line: the
            // sentence is never cut.
            var text = findChild(banner, "edit_banner_text")
            compare(text.text, "Modification de votre message : corrigez-le puis envoyez.")
            compare(banner.height, Math.max(34, text.implicitHeight + 16))
            verify(!text.truncated)
            verify(text.lineCount <= 2)
            compare(scroller.height, height_before - banner.height)
            compare(findChild(banner, "edit_banner_cancel_label").text, "Annuler")
            click(findChild(banner, "edit_banner_cancel"))
            compare(cancel_edit_spy.count, 1)
            UiState.assistant_edit_message_id = 0
            compare(findChild(p, "assistant_edit_slot").active, false)
            compare(scroller.height, height_before)
        }
    }
}
