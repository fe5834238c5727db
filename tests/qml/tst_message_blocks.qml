import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The blocks of a formatted message (text, heading, list item, code, bar,
// action, note, prefill),
// the message bubble with its copy and view switch, and the support page's
// loading, empty and notice states.
Item {
    id: root
    width: 800
    height: 700

    Component { id: block_component; MessageBlock { width: 400 } }
    Component { id: body_component; MessageBody { width: 600; bubble_width: 500 } }
    Component { id: image_component; MessageImage {} }
    Component { id: selectable_component; SelectableText { width: 300; text: "Bonjour le support" } }
    TextInput { id: other_input; width: 10; height: 10 }
    Component { id: page_component; SupportChatScreen { anchors.fill: parent } }
    Component {
        id: assistant_component
        AssistantMessage { width: 500; time: "10:02"; text: "x"; feedback: 0 }
    }

    SignalSpy { id: link_spy; target: UiState; signalName: "follow_message_link" }
    SignalSpy { id: copy_spy; target: UiState; signalName: "copy_text" }
    SignalSpy { id: copy_block_spy; target: UiState; signalName: "copy_block" }
    SignalSpy { id: assistant_link_spy; target: UiState; signalName: "follow_assistant_link" }
    SignalSpy { id: apply_spy; target: UiState; signalName: "apply_proposal" }
    SignalSpy { id: edit_spy; target: UiState; signalName: "begin_message_edit" }
    SignalSpy { id: vote_spy; target: UiState; signalName: "send_assistant_feedback" }
    SignalSpy { id: copied_toast_spy; target: UiState; signalName: "show_copied_toast" }

    function row(fields) {
        var out = { kind: "", label: "", markdown: "", target: "", text: "", color: "", percent: 0, key: "", mode: "", count: 0 }
        for (var k in fields) out[k] = fields[k]
        // A bar's fraction, as the program's rows give it, unless the case names its own.
        if (out.ratio === undefined) out.ratio = out.percent / 100
        return out
    }

    TestCase {
        name: "MessageBlocks"
        when: windowShown

        function init() {
            UiState.app_state = "app"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.support_loading = false
            UiState.support_notice = ""
            UiState.current_page = "dashboard"
            UiState.assistant_busy = false
            link_spy.clear()
            copy_spy.clear()
            copy_block_spy.clear()
            assistant_link_spy.clear()
            apply_spy.clear()
            edit_spy.clear()
            vote_spy.clear()
            copied_toast_spy.clear()
        }
        function cleanupTestCase() { init(); UiState.app_state = "login" }

        function test_one_part_per_kind_data() {
            return [
                { tag: "text", kind: "text", part: "text_block" },
                { tag: "heading", kind: "h", part: "heading_block" },
                { tag: "item", kind: "li", part: "item_block" },
                { tag: "code", kind: "code", part: "code_block" },
                { tag: "table row", kind: "row", part: "code_block" },
                { tag: "bar", kind: "bar", part: "bar_block" },
                { tag: "action", kind: "action", part: "action_block" },
                { tag: "note", kind: "note", part: "note_block" },
                { tag: "prefill", kind: "prefill", part: "prefill_block" },
                { tag: "unknown", kind: "Text", part: "" },
            ]
        }
        function test_one_part_per_kind(data) {
            var block = createTemporaryObject(block_component, root, { block: row({ kind: data.kind, label: "x", text: "x", markdown: "x" }) })
            var parts = ["text_block", "heading_block", "item_block", "code_block", "bar_block", "action_block",
                         "note_block", "prefill_block"]
            for (var i = 0; i < parts.length; ++i)
                compare(findChild(block, parts[i]).active, parts[i] === data.part, parts[i])
            compare(block.height > 0, data.part !== "")
        }

        // An assistant answer draws the same blocks as a support reply; a
        // question draws its blocks too. A paragraph of either shows the
        // block's text as it is (a tag and doubled blanks included), a
        // question's in white.
        function test_assistant_answers_draw_their_blocks_data() {
            return [
                { tag: "answer", role: "bot", user: false },
                { tag: "question", role: "user", user: true },
                // Only "user", exactly, is the user's: any other role is an answer.
                { tag: "a role in capitals", role: "User", user: false },
                { tag: "no role", role: "", user: false },
            ]
        }
        function test_assistant_answers_draw_their_blocks(data) {
            var words = "<b>Bonjour</b>  à  vous"
            var message = createTemporaryObject(assistant_component, root, {
                role: data.role, id: 7,
                blocks: [row({ kind: "text", markdown: "Bonjour à vous", text: words }),
                         row({ kind: "bar", label: "Google", percent: 80 })]
            })
            var column = findChild(message, "assistant_message_blocks")
            var shown = []
            for (var i = 0; i < column.children.length; ++i)
                if (column.children[i].preferred_width !== undefined) shown.push(column.children[i])
            compare(shown.length, 2)
            verify(findChild(shown[0], "text_block").active)
            verify(findChild(shown[1], "bar_block").active)
            compare(findChild(message, "assistant_avatar_slot").active, !data.user)
            var paragraph = findChild(shown[0], "text_block_paragraph")
            compare(paragraph.text, words)
            compare(paragraph.textFormat, Text.PlainText)
            verify(Qt.colorEqual(paragraph.color, data.user ? "#FFFFFF" : Theme.text_primary), String(paragraph.color))
        }

        function test_text_block_shows_styled_text_and_follows_links() {
            var block = createTemporaryObject(block_component, root,
                { block: row({ kind: "text", markdown: "<b>Bonjour</b> <a href=\"https://exemple.fr\">lien</a>", text: "Bonjour lien" }) })
            var paragraph = findChild(block, "text_block_paragraph")
            compare(paragraph.textFormat, Text.RichText)
            compare(paragraph.Accessible.name, "Bonjour lien")
            verify(paragraph.height > 10)
            // A block whose message gives no colours draws its text in none.
            compare([paragraph.color.a, paragraph.linkColor.a], [0, 0])
            block.text_color = "#212529"
            block.accent_color = "#4B47C2"
            verify(Qt.colorEqual(paragraph.color, "#212529") && Qt.colorEqual(paragraph.linkColor, "#4B47C2"))
            paragraph.linkActivated("https://exemple.fr")
            compare(link_spy.count, 1)
            compare(link_spy.signalArguments[0][0], "https://exemple.fr")
        }

        // In the support chat a paragraph is as tall as the taller of its
        // styled layout and its plain text (medium weight) + 2 px.
        function test_support_paragraph_height_data() {
            return [
                { tag: "one line", markdown: "Bonjour", text: "Bonjour" },
                { tag: "styled shorter than plain",
                  markdown: "Court",
                  text: "Votre site a été analysé et trois pages demandent une nouvelle description plus longue", floor: true },
            ]
        }
        function test_support_paragraph_height(data) {
            var block = createTemporaryObject(block_component, root,
                { block: row({ kind: "text", markdown: data.markdown, text: data.text }), support_style: true })
            var paragraph = findChild(block, "text_block_paragraph"), measure = findChild(block, "text_block_measure")
            compare(paragraph.height, Math.max(paragraph.implicitHeight, measure.implicitHeight + 2))
            if (data.floor) compare(paragraph.height, measure.implicitHeight + 2)
            compare(block.height, paragraph.height)
        }

        // In the support chat a block asks across for what its part asks: a
        // paragraph for nothing of its own (it takes the width it is given),
        // a bar for an ellipsis (or a narrower caption) beside its value, a
        // link button and a proposal for their whole caption, title, longest
        // word and button.
        function test_support_block_reports_its_part_across_data() {
            return [
                { tag: "paragraph", fields: { kind: "text", markdown: "Bonjour à tous", text: "Bonjour à tous" }, part: "text_block" },
                { tag: "bar", fields: { kind: "bar", label: "Google", percent: 80 }, part: "bar_track", least: true },
                // A caption narrower than an ellipsis asks for its own width.
                { tag: "bar with no caption", fields: { kind: "bar", label: "", percent: 80 }, part: "bar_track", least: true, whole_caption: true },
                { tag: "bar with a one-letter caption", fields: { kind: "bar", label: "l", percent: 80 }, part: "bar_track", least: true, whole_caption: true },
                { tag: "action", fields: { kind: "action", label: "Voir ma progression", target: "menu" }, part: "action_button", least: true },
                { tag: "prefill", fields: { kind: "prefill", label: "Nom", text: "Anticonstitutionnellement" }, part: "prefill_box", least: true },
            ]
        }
        function test_support_block_reports_its_part_across(data) {
            var block = createTemporaryObject(block_component, root, { support_style: true, block: row(data.fields) })
            if (!data.least) {
                var paragraph = findChild(block, "text_block_paragraph")
                compare([block.Layout.minimumWidth, block.Layout.preferredWidth], [0, 0])
                verify(paragraph.Layout.fillWidth)
                return
            }
            verify(block.Layout.minimumWidth > 0)
            verify(block.Layout.preferredWidth >= block.Layout.minimumWidth)
            if (data.tag === "action") compare(block.Layout.minimumWidth, findChild(block, data.part).width)
            // Given its least width, nothing of the part is cut or broken.
            block.width = block.Layout.minimumWidth
            if (data.part === "bar_track") compare(findChild(block, "bar_value").x + findChild(block, "bar_value").width, block.width)
            if (data.whole_caption) {
                var caption = findChild(block, "bar_caption")
                compare(block.Layout.minimumWidth, caption.implicitWidth + findChild(block, "bar_value").width)
                verify(!caption.truncated)
            }
            if (data.tag === "prefill") compare(findChild(block, "prefill_value").lineCount, 1)
        }

        // In the support chat a paragraph and the select-mode text stand on
        // the side of their own text's direction, whatever the UI language.
        function test_support_texts_follow_their_own_direction_data() {
            return [
                { tag: "French text, Hebrew UI", rtl: true, text: "Bonjour à vous", right: false },
                { tag: "Hebrew text, French UI", rtl: false, text: "שלום לכם", right: true },
                { tag: "Hebrew text, Hebrew UI", rtl: true, text: "שלום לכם", right: true },
            ]
        }
        function test_support_texts_follow_their_own_direction(data) {
            UiState.right_to_left = data.rtl
            var side = data.right ? Text.AlignRight : Text.AlignLeft
            var block = createTemporaryObject(block_component, root,
                { block: row({ kind: "text", markdown: data.text, text: data.text }), support_style: true })
            compare(findChild(block, "text_block_paragraph").effectiveHorizontalAlignment, side)
            var shown = message(true)
            shown.text = data.text
            var body = createTemporaryObject(body_component, root, { message: shown, select_mode: true })
            var plain = findChild(body, "message_plain_text")
            tryVerify(function() { return plain.item !== null })
            compare(plain.item.effectiveHorizontalAlignment, side)
        }

        // A heading is bold and larger than a paragraph; a list item's text
        // sits beside its bullet, which stays on the left in right to left;
        // code is plain monospaced text on a muted box, never markup; a table
        // row sits in the same box in the UI's font, long cells wrapped.
        function test_heading_item_and_code_data() {
            return [
                { tag: "light", dark: false, rtl: false, align: Text.AlignLeft, box: "#f1f4f9", code: "#475569" },
                { tag: "dark, right to left", dark: true, rtl: true, align: Text.AlignRight, box: "#1d2842",
                  code: "#a3adc2" },
            ]
        }
        function test_heading_item_and_code(data) {
            UiState.dark = data.dark
            UiState.right_to_left = data.rtl
            var paragraph = findChild(createTemporaryObject(block_component, root,
                { block: row({ kind: "text", markdown: "Texte", text: "Texte" }) }), "text_block_paragraph")
            var heading = findChild(createTemporaryObject(block_component, root,
                { block: row({ kind: "h", markdown: "<b>Titre</b>", text: "Titre" }) }), "heading_block_text")
            compare(heading.font.weight, Font.Bold)
            verify(heading.font.pointSize > paragraph.font.pointSize)
            compare(heading.horizontalAlignment, data.align)

            var item = createTemporaryObject(block_component, root,
                { block: row({ kind: "li", markdown: "Un <b>point</b>", text: "Un point" }) })
            var bullet = findChild(item, "list_item_bullet")
            var item_text = findChild(item, "list_item_text")
            compare(bullet.x, 0)
            compare(bullet.width, 5)
            compare(item_text.x, 13)
            compare(item_text.width, 400 - 13)
            compare(item_text.horizontalAlignment, data.align)
            verify(bullet.y > 0 && bullet.y + bullet.height < item_text.height)

            var code = createTemporaryObject(block_component, root,
                { block: row({ kind: "code", markdown: "&lt;b&gt;", text: "<b>gras</b>" }) })
            var box = findChild(code, "code_block_box")
            var code_text = findChild(code, "code_block_text")
            compare(code_text.text, "<b>gras</b>")
            compare(code_text.textFormat, Text.PlainText)
            compare(String(box.color), data.box)
            compare(String(code_text.color), data.code)
            compare(box.width, 400)
            compare(code_text.width, 400 - 16)
            compare(box.height, code_text.implicitHeight + 12)
            compare(code_text.font.family, "monospace")

            var table_row = createTemporaryObject(block_component, root,
                { block: row({ kind: "row", markdown: "x", text: "Balise <title>  \u00B7  " + "absente ".repeat(30) }) })
            var row_box = findChild(table_row, "code_block_box")
            var row_text = findChild(table_row, "code_block_text")
            // In right to left the row starts with a right-to-left mark and
            // each cell is isolated, so that a first cell in Latin letters
            // still sits at the right.
            compare(row_text.text.indexOf("Balise <title>"), data.rtl ? 2 : 0)
            compare(row_text.text.charCodeAt(0) === 0x200F, data.rtl)
            compare(row_text.text.indexOf("<title>\u2069  \u00B7  \u2068absente") > 0, data.rtl)
            compare(row_text.textFormat, Text.PlainText)
            compare(String(row_box.color), data.box)
            compare(String(row_text.color), data.code)
            compare(row_text.horizontalAlignment, data.align)
            compare(row_text.font.family, Qt.application.font.family)
            verify(row_text.lineCount > 1)
            compare(row_box.width, 400)
            compare(row_box.height, row_text.implicitHeight + 12)
            compare(table_row.height, row_box.height)
        }

        // An answer's paragraph, heading and list item show the block's text
        // as it is, never a styled text beside it: no bold, no link, a
        // doubled blank kept.
        function test_answer_texts_show_their_block_text_data() {
            return [
                { tag: "paragraph", kind: "text", part: "text_block_paragraph" },
                { tag: "heading", kind: "h", part: "heading_block_text" },
                { tag: "list item", kind: "li", part: "list_item_text" },
            ]
        }
        function test_answer_texts_show_their_block_text(data) {
            var words = "<b>Vues</b> &  clics"
            var block = createTemporaryObject(assistant_block_component, root,
                { block: row({ kind: data.kind, markdown: "<b>Vues</b> <a href=\"https://exemple.fr\">clics</a>", text: words }) })
            var text = findChild(block, data.part)
            compare(text.text, words)
            compare(text.textFormat, Text.PlainText)
            verify(block.preferred_width >= Math.ceil(text.contentWidth), "its width on one line")
        }

        // A message's paragraphs, an answer's headings and list items leave
        // the pointer alone away from a link: none of them can be selected.
        function test_text_cursor_data() {
            return [
                { tag: "support paragraph", assistant: false, kind: "text", part: "text_block_paragraph" },
                { tag: "answer paragraph", assistant: true, kind: "text", part: "text_block_paragraph" },
                { tag: "answer heading", assistant: true, kind: "h", part: "heading_block_text" },
                { tag: "answer list item", assistant: true, kind: "li", part: "list_item_text" },
            ]
        }
        function test_text_cursor(data) {
            var block = createTemporaryObject(data.assistant ? assistant_block_component : block_component, root,
                { block: row({ kind: data.kind, markdown: "Texte", text: "Texte" }) })
            var handler = findChild(findChild(block, data.part), "text_block_cursor")
            verify(handler)
            compare(handler.enabled, false)
        }

        function test_bar_fill_data() {
            return [
                { tag: "half green", percent: 50, color: "green", fill: 200, start: "#22c55e" },
                { tag: "over full", percent: 150, color: "red", fill: 400, start: "#ef4444" },
                { tag: "below zero", percent: -5, color: "orange", fill: 0, start: "#f59e0b" },
                { tag: "other colour", percent: 25, color: "GREEN", fill: 100, start: "#4f46e5" },
                { tag: "success", percent: 25, color: "success", fill: 100, start: "#22c55e" },
                { tag: "warning", percent: 25, color: "warning", fill: 100, start: "#f59e0b" },
                { tag: "danger", percent: 25, color: "danger", fill: 100, start: "#ef4444" },
                { tag: "right to left", percent: 40, color: "green", fill: 160, start: "#22c55e", rtl: true },
                // The support chat knows only its three colour words.
                { tag: "support, success", percent: 25, color: "success", fill: 100, start: "#4f46e5", support: true },
                { tag: "support, red", percent: 25, color: "red", fill: 100, start: "#ef4444", support: true },
                // The assistant's bars know only their level words, each one colour.
                { tag: "assistant success", percent: 25, value: "25%", color: "success", fill: 100, start: "#10b981", assistant: true },
                { tag: "assistant warning", percent: 25, value: "25%", color: "warning", fill: 100, start: "#f59e0b", assistant: true },
                { tag: "assistant danger", percent: 150, value: "150%", color: "danger", fill: 400, start: "#ef4444", assistant: true },
                { tag: "assistant support word", percent: 25, value: "25%", color: "green", fill: 100, start: "#4f46e5", assistant: true },
                { tag: "assistant capital", percent: 25, value: "25%", color: "Danger", fill: 100, start: "#4f46e5", assistant: true },
                // An answer's bar is filled by its exact fraction, not by its whole percent.
                { tag: "assistant third", percent: 33, value: "33%", ratio: 1 / 3, color: "", fill: Math.fround(400 / 3), start: "#4f46e5", assistant: true },
                { tag: "assistant below zero", percent: 0, value: "0%", ratio: -0.2, color: "", fill: 0, start: "#4f46e5", assistant: true },
                { tag: "assistant not a number", percent: 0, value: "0%", ratio: NaN, color: "", fill: 400, start: "#4f46e5", assistant: true },
                // An answer's bar shows its value as written, whatever its
                // percent; with none the caption has the whole line.
                { tag: "assistant value as written", percent: 70, value: "7 sur 10", color: "", fill: 280, start: "#4f46e5", assistant: true },
                { tag: "assistant no value", percent: 70, value: "", color: "", fill: 280, start: "#4f46e5", assistant: true },
            ]
        }
        function test_bar_fill(data) {
            UiState.right_to_left = data.rtl === true
            var block = createTemporaryObject(block_component, root,
                { block: row({ kind: "bar", label: "Google", percent: data.percent, ratio: data.ratio, color: data.color,
                               value: data.value || "" }),
                  support_style: data.support === true, assistant: data.assistant === true })
            var fill = findChild(block, "bar_fill")
            compare(fill.width, data.fill)
            compare(String(fill.gradient.stops[0].color), data.start)
            if (data.assistant) {
                compare(String(fill.gradient.stops[1].color), data.start, "one colour")
                compare(findChild(block, "bar_track").height, 7)
                compare(block.height, findChild(block, "bar_caption").height + 4 + 7, "no margin round the bar")
            }
            compare(findChild(block, "bar_caption").text, "Google")
            compare(findChild(block, "bar_value").text, data.assistant ? data.value : data.percent + "%")
            // The same bar in every language: the fill grows from the left,
            // the caption at the left and the value at the right end.
            compare(fill.x, 0)
            compare(findChild(block, "bar_caption").x, 0)
            var value = findChild(block, "bar_value")
            compare(value.x + value.width, 400)
            compare(findChild(block, "bar_caption").horizontalAlignment, data.rtl ? Text.AlignRight : Text.AlignLeft)
            compare(value.horizontalAlignment, data.rtl ? Text.AlignRight : Text.AlignLeft, "the value aligns as the caption")
            // The caption's room ends where the value begins.
            if (!data.assistant) {
                var caption = findChild(block, "bar_caption")
                compare(caption.x + caption.width, value.x)
                // At the least width it asks for, the value stays whole and
                // the caption shrinks to its ellipsis.
                block.width = findChild(block, "bar_track").parent.Layout.minimumWidth
                verify(caption.width > 0 && caption.truncated)
                compare(value.x + value.width, block.width)
                verify(caption.contentWidth <= caption.width + 0.5, "only the ellipsis shows")
            }
        }

        // A support bar's fill stays inside the track's rounded outline: a
        // fill narrower than the two corners takes the track's curve at its
        // left end instead of poking out past it.
        function test_support_fill_stays_in_the_track_data() {
            return [
                { tag: "2 %", percent: 2, corner_outside: true },
                { tag: "1 %", percent: 1, corner_outside: true },
                { tag: "half", percent: 50, corner_outside: true },
                { tag: "assistant bar, 2 %", percent: 2, assistant: true, corner_outside: false },
            ]
        }
        function test_support_fill_stays_in_the_track(data) {
            var block = createTemporaryObject(block_component, root,
                { block: row({ kind: "bar", label: "Google", percent: data.percent }),
                  support_style: !data.assistant, assistant: data.assistant === true })
            var fill = findChild(block, "bar_fill")
            var track = findChild(block, "bar_track")
            compare(fill.width, data.percent * 4)
            waitForRendering(block)
            var image = grabImage(block)
            var at = track.mapToItem(block, 0, 0)
            function near_fill(x, y) {
                var c = image.pixel(at.x + x, at.y + y)
                return Math.abs(c.r - 0x4F / 255) + Math.abs(c.g - 0x46 / 255) + Math.abs(c.b - 0xE5 / 255) < 0.3
            }
            verify(near_fill(0, Math.floor(track.height / 2)), "the fill shows in the middle of its left end")
            // The track's own 6 px corner leaves this pixel outside it.
            compare(!near_fill(1, 1), data.corner_outside)
        }

        // In the support chat the surface alone picks the bar's text and
        // track colours, whatever the theme.
        function test_support_bar_colours_data() {
            return [
                { tag: "light surface, dark theme", light: true, dark: true, text: "#475569", track: "#e2e8f0" },
                { tag: "light surface, light theme", light: true, dark: false, text: "#475569", track: "#e2e8f0" },
                { tag: "dark surface", light: false, dark: true, text: "#cbd5e1", track: "#334155" },
            ]
        }
        function test_support_bar_colours(data) {
            UiState.dark = data.dark
            var block = createTemporaryObject(block_component, root,
                { block: row({ kind: "bar", label: "Google", percent: 30 }), support_style: true, light_surface: data.light })
            verify(Qt.colorEqual(findChild(block, "bar_caption").color, data.text))
            verify(Qt.colorEqual(findChild(block, "bar_value").color, data.text))
            verify(Qt.colorEqual(findChild(block, "bar_track").color, data.track))
        }

        function test_action_follows_its_target_data() {
            return [{ tag: "left to right", rtl: false, support: false }, { tag: "right to left", rtl: true, support: false },
                    { tag: "support, left to right", rtl: false, support: true },
                    { tag: "support, right to left", rtl: true, support: true }]
        }
        function test_action_follows_its_target(data) {
            UiState.right_to_left = data.rtl
            var block = createTemporaryObject(block_component, root,
                { block: row({ kind: "action", label: "Ouvrir", target: "https://exemple.fr/a" }), support_style: data.support })
            var button = findChild(block, "action_button")
            compare(button.text, "Ouvrir")
            compare(button.x, 0, "at the left edge in every language")
            mouseClick(button)
            compare(link_spy.count, 1)
            compare(link_spy.signalArguments[0][0], "https://exemple.fr/a")
        }

        // In the assistant's answers a list bullet is indigo, 7 px down
        // beside the first line, a link button is exactly 32 px high with its label before
        // its icon, and a proposal card has no margin of its own.
        function test_assistant_blocks_keep_to_their_rows() {
            var item = createTemporaryObject(block_component, root, { assistant: true,
                block: row({ kind: "li", markdown: "un point", text: "un point" }) })
            compare(findChild(item, "list_item_bullet").y, 7)
            compare(String(findChild(item, "list_item_bullet").color), "#4f46e5")

            var action = createTemporaryObject(block_component, root, { assistant: true,
                block: row({ kind: "action", label: "Ouvrir", target: "#applyall" }) })
            var button = findChild(action, "action_button")
            compare(action.height, 32)
            compare(button.y, 0)
            verify(button.icon_after)
            var bare = createTemporaryObject(block_component, root, { assistant: true,
                block: row({ kind: "action", label: "", target: "x" }) })
            compare(findChild(bare, "action_button").width, 39)

            var card = createTemporaryObject(block_component, root, { assistant: true,
                block: row({ kind: "prefill", label: "Titre SEO", text: "Corvel", key: "titre", mode: "replace" }) })
            var box = findChild(card, "prefill_box")
            compare(box.y, 0)
            compare(card.height, box.height)
        }

        // The support chat's action: a filled indigo button 14 px wider and
        // 8 px taller than its caption on each side, 6 px clear above and
        // below, fading deeper under the pointer (through colours between
        // the two, not in one step); an empty label still gives a 28 px
        // button that follows its (empty) target.
        function test_support_action_button_data() {
            return [{ tag: "label", label: "Voir mes sites", target: "sites" }, { tag: "empty", label: "", target: "" }]
        }
        function test_support_action_button(data) {
            var block = createTemporaryObject(block_component, root,
                { block: row({ kind: "action", label: data.label, target: data.target }), support_style: true })
            var button = findChild(block, "action_button"), caption = findChild(block, "action_caption")
            compare(button.y, 6)
            compare(button.radius, 8)
            compare(button.width, caption.width + 28)
            compare(button.height, caption.height + 16)
            compare(caption.x, 14)
            compare(caption.y, 8)
            compare(block.height, caption.height + 28)
            verify(Qt.colorEqual(caption.color, "#ffffff"))
            verify(Qt.colorEqual(button.color, "#4f46e5"))
            var between = 0
            var watch = function() {
                if (!Qt.colorEqual(button.color, "#4338ca") && !Qt.colorEqual(button.color, "#4f46e5")) ++between
            }
            button.colorChanged.connect(watch)
            mouseMove(button, 2, 2)
            tryVerify(function() { return Qt.colorEqual(button.color, "#4338ca") })
            verify(between > 0, "the hover colour fades in")
            between = 0
            mouseMove(root, 790, 690)
            tryVerify(function() { return Qt.colorEqual(button.color, "#4f46e5") })
            verify(between > 0, "the hover colour fades out")
            button.colorChanged.disconnect(watch)
            mouseClick(button)
            compare(link_spy.count, 1)
            compare(link_spy.signalArguments[0][0], data.target)
        }

        // The tone word is compared whole and case-sensitively; any other
        // word, the empty one included, is information. The colours are the
        // same in both themes, and the emoji stays at the left in Hebrew.
        function test_note_tone_data() {
            return [
                { tag: "warning", tone: "warning", icon: "\u26A0\uFE0F", bg: "#fef3c7", border: "#fcd34d", text: "#92400e" },
                { tag: "danger", tone: "danger", icon: "\u26D4", bg: "#fee2e2", border: "#fca5a5", text: "#991b1b" },
                { tag: "success, dark", tone: "success", dark: true, icon: "\u2705", bg: "#dcfce7", border: "#86efac", text: "#166534" },
                { tag: "capitalised word", tone: "Warning", icon: "\u2139\uFE0F", bg: "#e0f2fe", border: "#7dd3fc", text: "#075985" },
                { tag: "empty word, right to left", tone: "", rtl: true, icon: "\u2139\uFE0F", bg: "#e0f2fe", border: "#7dd3fc", text: "#075985" },
                { tag: "info, dark", tone: "info", dark: true, icon: "\u2139\uFE0F", bg: "#e0f2fe", border: "#7dd3fc", text: "#075985" },
            ]
        }
        function test_note_tone(data) {
            UiState.dark = data.dark === true
            UiState.right_to_left = data.rtl === true
            var block = createTemporaryObject(block_component, root, { block: row({ kind: "note", label: "Texte", color: data.tone }) })
            var box = findChild(block, "note_box"), icon = findChild(block, "note_icon"), note = findChild(block, "note_text")
            compare(icon.text, data.icon)
            compare(note.text, "Texte")
            verify(Qt.colorEqual(box.color, data.bg))
            verify(Qt.colorEqual(box.border.color, data.border))
            compare(box.border.width, 1)
            compare(box.radius, 8)
            verify(Qt.colorEqual(note.color, data.text))
            compare(icon.x, 12)
            compare(note.x, 12 + icon.width + 8)
            compare(note.x + note.width, box.width - 10)
            compare(icon.y, 10)
            compare(note.horizontalAlignment, data.rtl ? Text.AlignRight : Text.AlignLeft)
            compare(box.height, Math.max(icon.implicitHeight, note.implicitHeight) + 20)
        }

        // A long note wraps inside its cell; the box grows, the emoji stays on top.
        // A note wraps between words; a word longer than the text's room
        // goes on to the next line rather than past the box's border. Both
        // texts stand as high as the box less 20 px, and the block asks for
        // the emoji and the paddings at the least (the text wraps), the text
        // on its one line by preference.
        function test_note_wraps_data() {
            return [
                { tag: "sentence", width: 0,
                  words: "Votre fiche Google doit être complétée avant la prochaine analyse des pages du site" },
                { tag: "word longer than a narrow note", width: 160,
                  words: "Donaudampfschifffahrtsgesellschaftskapitänswitwe" },
            ]
        }
        function test_note_wraps(data) {
            var block = createTemporaryObject(block_component, root, { block: row({ kind: "note", label: data.words }) })
            if (data.width > 0) block.width = data.width
            var note = findChild(block, "note_text"), icon = findChild(block, "note_icon")
            verify(note.lineCount > 1)
            verify(note.contentWidth <= note.width + 0.5, "the text stays inside its cell")
            compare(note.x + note.width, block.width - 10)
            compare(icon.y, 10)
            tryCompare(block, "height", note.implicitHeight + 20)
            compare([icon.height, note.height], [block.height - 20, block.height - 20])
            compare(block.Layout.minimumWidth, icon.implicitWidth + 30)
            compare(block.Layout.preferredWidth, icon.implicitWidth + note.implicitWidth + 30)
        }

        // A proposal card: its colours and label by mode, the copy of its
        // value, and the button that puts it into the form, only on the
        // site forms and for a known field.
        function test_prefill_card_data() {
            return [
                { tag: "keywords added on the new-site form", page: "add", key: "sites_keywords", mode: "add", count: 3,
                  label: "+ Mots-clés à ajouter", apply: "Ajouter", box: "#f0fdf4", border: "#86efac" },
                { tag: "title replaced on the update form", page: "update", key: "sites_titre", mode: "replace",
                  label: "Titre SEO", apply: "Appliquer", box: "#eef0ff", border: "#c7d2fe" },
                { tag: "elsewhere only the copy", page: "dashboard", key: "sites_titre", mode: "replace",
                  label: "Titre SEO", apply: "", box: "#eef0ff", border: "#c7d2fe" },
                { tag: "no field", page: "add", key: "", mode: "replace",
                  label: "Titre SEO", apply: "", box: "#eef0ff", border: "#c7d2fe" },
            ]
        }
        function test_prefill_card(data) {
            UiState.current_page = data.page
            var bare_label = data.label.replace("+ ", "")
            var block = createTemporaryObject(block_component, root, { block: row({
                kind: "prefill", label: bare_label, text: "Boulangerie Martin", key: data.key, mode: data.mode,
                count: data.count }) })
            compare(findChild(block, "prefill_label").text, data.label)
            compare(findChild(block, "prefill_value").text, "Boulangerie Martin")
            var box = findChild(block, "prefill_box")
            compare(String(box.color), data.box)
            compare(String(box.border.color), data.border)
            mouseClick(findChild(block, "prefill_copy"))
            compare(copy_spy.count, 1)
            compare(copy_spy.signalArguments[0][0], "Boulangerie Martin", "the value, never the label")
            compare(copied_toast_spy.count, 0, "the copy handler's toast alone")
            var slot = findChild(block, "prefill_apply_slot")
            compare(slot.active, data.apply !== "")
            if (data.apply === "") return
            var apply = slot.item
            compare(findChild(apply, "prefill_button_label").text, data.apply)
            compare(apply.height, 32)
            mouseClick(apply)
            compare(apply_spy.count, 1)
            compare(apply_spy.signalArguments[0][0], data.key)
            compare(apply_spy.signalArguments[0][1], "Boulangerie Martin")
            compare(apply_spy.signalArguments[0][2], data.mode)
            compare(apply_spy.signalArguments[0][3], data.count || 0, "the proposal's number goes with it")
        }

        // The support chat's proposal: green with "➕ " only for the exact
        // word "green", indigo for any other, the same colours in both
        // themes; the name, the value and the copy button stacked 6 px apart
        // inside 10 px above and below, 12 px from the left and 10 px from
        // the right whatever the language; the button is its caption plus
        // 10 px each side and 5 px above and below, lights up at once under
        // the pointer and copies the value as stored.
        function test_support_prefill_card_data() {
            return [
                { tag: "green", color: "green", title: "\u2795 Titre SEO", bg: "#f0fdf4", border: "#86efac", ink: "#16a34a" },
                { tag: "capitalised word, dark", color: "Green", dark: true, title: "Titre SEO", bg: "#eef2ff", border: "#c7d2fe", ink: "#4f46e5" },
                { tag: "other word", color: "vert", title: "Titre SEO", bg: "#eef2ff", border: "#c7d2fe", ink: "#4f46e5" },
                { tag: "empty word, right to left", color: "", rtl: true, title: "Titre SEO", bg: "#eef2ff", border: "#c7d2fe", ink: "#4f46e5" },
            ]
        }
        function test_support_prefill_card(data) {
            UiState.dark = data.dark === true
            UiState.right_to_left = data.rtl === true
            var block = createTemporaryObject(block_component, root, { support_style: true, block: row({
                kind: "prefill", label: "Titre SEO", text: " Boulangerie Martin ", color: data.color }) })
            var box = findChild(block, "prefill_box"), title = findChild(block, "prefill_label")
            var value = findChild(block, "prefill_value"), button = findChild(block, "prefill_copy")
            var caption = findChild(block, "prefill_copy_label")
            compare(findChild(block, "prefill_apply_slot"), null, "support proposes no apply button")
            compare(title.text, data.title)
            compare(String(box.color), data.bg)
            compare(String(box.border.color), data.border)
            compare(box.border.width, 1)
            compare(box.radius, 10)
            compare(String(title.color), data.ink)
            compare(title.font.weight, Font.Bold)
            compare(title.font.pointSize, 11.5 * 72 / 96)
            compare(title.wrapMode, Text.NoWrap)
            compare(title.elide, Text.ElideNone)
            compare(value.font.pointSize, 14 * 72 / 96)
            compare(String(value.color), "#1e293b")
            compare(caption.text, "📋 Copier")
            compare(caption.font.pointSize, 12 * 72 / 96)
            compare(caption.font.weight, Font.DemiBold)
            compare(String(caption.color), "#4f46e5")
            for (var part of [title, value, button]) {
                compare(part.x, 12)
                if (part !== button) compare(part.width, box.width - 22)
            }
            compare(title.y, 10)
            compare(value.y, title.y + title.height + 6)
            compare(button.y, value.y + value.height + 6)
            compare(box.height, button.y + button.height + 10)
            compare(block.height, box.height, "no margin round the card")
            compare(button.width, caption.implicitWidth + 20)
            compare(button.height, caption.implicitHeight + 10)
            compare(button.radius, 6)
            compare(String(button.border.color), "#c7d2fe")
            compare(title.horizontalAlignment, data.rtl ? Text.AlignRight : Text.AlignLeft)
            compare(value.horizontalAlignment, data.rtl ? Text.AlignRight : Text.AlignLeft)
            compare(String(button.color), "#ffffff")
            mouseMove(button, 3, 3)
            compare(String(button.color), "#e0e7ff")
            mouseMove(root, 790, 690)
            compare(String(button.color), "#ffffff")
            mouseClick(button)
            compare(copy_spy.count, 1)
            compare(copy_spy.signalArguments[0][0], " Boulangerie Martin ", "the value as stored, never the name")
        }

        // A value longer than the card wraps and the card grows with it.
        function test_support_prefill_value_wraps() {
            var words = "Boulangerie Martin, pains au levain, viennoiseries et gâteaux de fête à Lyon depuis 1987"
            var block = createTemporaryObject(block_component, root, { support_style: true, width: 240,
                block: row({ kind: "prefill", label: "Description", text: words }) })
            var value = findChild(block, "prefill_value"), box = findChild(block, "prefill_box")
            verify(value.lineCount > 1)
            compare(value.width, 240 - 22)
            compare(box.height, findChild(block, "prefill_copy").y + findChild(block, "prefill_copy").height + 10)
        }

        // A support proposal asks for the least width that keeps its title,
        // its longest word and its button whole: the largest of the three
        // decides, and a pixel less breaks or cuts it.
        function test_support_prefill_least_width_data() {
            return [
                { tag: "the longest word", label: "Nom", text: "Anticonstitutionnellement vôtre", part: "prefill_value" },
                { tag: "the title", label: "Description complète de l'établissement", text: "Oui", part: "prefill_label" },
            ]
        }
        function test_support_prefill_least_width(data) {
            var block = createTemporaryObject(block_component, root, { support_style: true, width: 600,
                block: row({ kind: "prefill", label: data.label, text: data.text }) })
            var card = findChild(block, "prefill_box").parent
            var title = findChild(block, "prefill_label"), value = findChild(block, "prefill_value")
            var least = card.Layout.minimumWidth
            verify(least > findChild(block, "prefill_copy").width + 22)
            block.width = least
            verify(title.implicitWidth <= title.width + 0.01, "the title whole")
            compare(value.lineCount, data.part === "prefill_value" ? 2 : 1)
            block.width = least - 1
            var part = findChild(block, data.part)
            verify(part.implicitWidth > part.width || value.lineCount > 2, "a pixel less is too little")
        }

        // An assistant's proposal is copied as a block of its answer (the
        // panel's own confirmation), a support proposal through the copy
        // handler; the card's tint follows the drawn theme, which stays light
        // on the sign-in screen even when the dark choice is on.
        function test_proposal_copy_and_tint_data() {
            return [
                { tag: "assistant, app, dark", component: assistant_block_component, state: "app", dark: true,
                  as_block: true, box: "#2e4f46e5", border: "#664f46e5" },
                { tag: "support, app, light", component: block_component, state: "app", dark: false,
                  as_block: false, box: "#eef0ff", border: "#c7d2fe" },
                { tag: "assistant, sign-in screen, dark choice", component: assistant_block_component, state: "login",
                  dark: true, as_block: true, box: "#eef0ff", border: "#c7d2fe" },
            ]
        }
        function test_proposal_copy_and_tint(data) {
            UiState.app_state = data.state
            UiState.dark = data.dark
            var block = createTemporaryObject(data.component, root, { block: row({
                kind: "prefill", label: "Titre SEO", text: "Boulangerie Martin", key: "sites_titre", mode: "replace" }) })
            compare(String(findChild(block, "prefill_box").color), data.box)
            compare(String(findChild(block, "prefill_box").border.color), data.border)
            mouseClick(findChild(block, "prefill_copy"))
            compare(copy_block_spy.count, data.as_block ? 1 : 0)
            compare(copy_spy.count, data.as_block ? 0 : 1)
            var spy = data.as_block ? copy_block_spy : copy_spy
            compare(spy.signalArguments[0][0], "Boulangerie Martin")
        }

        // A table row of an assistant's answer shows its text as written in
        // right to left too; the support chat's reads its cells from the
        // right (a right-to-left mark, each cell isolated).
        function test_table_row_text_in_right_to_left_data() {
            return [
                { tag: "assistant", component: assistant_block_component, text: "Balise  \u00B7  absente" },
                { tag: "support", component: block_component,
                  text: "\u200F\u2068Balise\u2069  \u00B7  \u2068absente\u2069" },
            ]
        }
        function test_table_row_text_in_right_to_left(data) {
            UiState.right_to_left = true
            var block = createTemporaryObject(data.component, root, { block: row({
                kind: "row", markdown: "x", text: "Balise  \u00B7  absente" }) })
            compare(findChild(block, "code_block_text").text, data.text)
        }

        // The assistant's picture fills its 19.04 px square at 4.48 px in,
        // whatever the size of its source: square, wide, or not loaded.
        Component { id: avatar_component; AssistantAvatarBadge {} }
        function test_avatar_picture_size_data() {
            return [
                { tag: "sparkles", source: Icons.ai_sparkle },
                { tag: "wide picture", source: Icons.logo_baidu },
                { tag: "not loaded", source: "qrc:/Pivomark/assets/none.png" },
            ]
        }
        function test_avatar_picture_size(data) {
            var avatar = createTemporaryObject(avatar_component, root, { source: data.source })
            var picture = findChild(avatar, "assistant_avatar_picture")
            tryVerify(function() { return picture.status !== Image.Loading })
            fuzzyCompare(picture.x, 4.48, 0.001)
            fuzzyCompare(picture.y, 4.48, 0.001)
            fuzzyCompare(picture.width, 19.04, 0.001)
            fuzzyCompare(picture.height, 19.04, 0.001)
            if (picture.status === Image.Ready) {
                fuzzyCompare(picture.paintedWidth, 19.04, 0.001)
                fuzzyCompare(picture.paintedHeight, 19.04, 0.001)
            }
        }

        // A proposal button is its icon and label with 12 px on each side
        // and 8 px between; without a label, the icon alone in 39 px.
        Component { id: prefill_button_component; PrefillButton { icon: Icons.copy } }
        function test_prefill_button_width_data() {
            return [{ tag: "labelled", label: "Copier" }, { tag: "icon only", label: "" }]
        }
        function test_prefill_button_width(data) {
            var button = createTemporaryObject(prefill_button_component, root, { label_text: data.label })
            var label = findChild(button, "prefill_button_label")
            compare(button.width, data.label === "" ? 39 : Math.ceil(label.implicitWidth) + 47)
            compare(label.visible, data.label !== "")
            compare(button.height, 32)
        }

        // The copy button wears the 1 px outline of the theme's strong
        // border; the filled apply button has none, its indigo reaching its
        // edge.
        function test_prefill_button_border_data() {
            return [
                { tag: "copy, light", primary: false, dark: false, width: 1, border: "#d5dae5" },
                { tag: "copy, dark", primary: false, dark: true, width: 1, border: "#314061" },
                { tag: "apply, light", primary: true, dark: false, width: 0, edge: "#4f46e5" },
                { tag: "apply, dark", primary: true, dark: true, width: 0, edge: "#4f46e5" },
            ]
        }
        function test_prefill_button_border(data) {
            UiState.dark = data.dark
            var button = createTemporaryObject(prefill_button_component, root, { label_text: "Appliquer", primary: data.primary })
            var frame = findChild(button, "prefill_button_frame")
            compare(frame.border.width, data.width)
            if (data.border) compare(String(frame.border.color), data.border)
            compare(frame.radius, 9)
            if (data.edge) {
                // The left edge, halfway down, clear of the rounded corners.
                waitForRendering(button)
                var shot = grabImage(button)
                var c = shot.pixel(0, 16)
                verify(Qt.colorEqual(Qt.rgba(c.r, c.g, c.b, 1), data.edge), "edge: " + c)
            }
        }

        // The buttons and links of an answer are the assistant's (they can
        // fill the form), not the support chat's.
        function test_assistant_answers_follow_their_own_links() {
            var message = createTemporaryObject(assistant_component, root, { role: "bot", id: 3, blocks: [
                row({ kind: "action", label: "✅ Tout appliquer", target: "#applyall" }),
                row({ kind: "text", markdown: "x", text: "x" }) ] })
            mouseClick(findChild(message, "action_button"))
            findChild(message, "text_block_paragraph").linkActivated("https://exemple.fr")
            compare(assistant_link_spy.count, 2)
            compare(assistant_link_spy.signalArguments[0][0], "#applyall")
            compare(assistant_link_spy.signalArguments[1][0], "https://exemple.fr")
            compare(link_spy.count, 0)
        }

        // An answer's button is a tinted card that hugs its label and arrow:
        // 39 px for the arrow alone, its whole width for a label wider than
        // the block (never cut), 32 px high, label and arrow in the brand
        // text colour of the theme.
        Component { id: assistant_block_component; MessageBlock { width: 200; assistant: true } }
        function test_assistant_action_card_data() {
            return [
                { tag: "arrow alone", label: "", dark: false, width: 39 },
                { tag: "short label", label: "Voir", dark: false, width: -1 },
                { tag: "label past the block", label: "Ouvrir la page de mise à jour du référencement", dark: true, width: -1 },
            ]
        }
        function test_assistant_action_card(data) {
            UiState.dark = data.dark
            var block = createTemporaryObject(assistant_block_component, root,
                { block: row({ kind: "action", label: data.label, target: "https://exemple.fr/a" }) })
            var card = findChild(block, "action_button")
            compare(card.height, 32)
            if (data.width > 0) compare(card.width, data.width)
            else fuzzyCompare(card.width, findChild(card, "button_label").item.implicitWidth + 24 + 15 + 8, 0.5)
            if (data.label !== "") verify(!findChild(card, "button_label").item.truncated, "the label is whole")
            compare(findChild(card, "button_face").color, Theme.primary_soft)
            compare(card.icon, Icons.arrow_up_right)
            // The arrow keeps its half-pixel place: 8.5 px down, 12 px from the end.
            var arrow = findChild(card, "button_icon")
            compare(arrow.mapToItem(card, 0, 0).y, 8.5)
            fuzzyCompare(arrow.mapToItem(card, 0, 0).x + arrow.width, card.width - 12, 0.01)
            if (data.label !== "") compare(findChild(card, "button_label").item.color, Theme.primary_text)
            mouseClick(card)
            compare(link_spy.count, 1)
            compare(link_spy.signalArguments[0][0], "https://exemple.fr/a")
        }

        // The buttons of an answer take the new theme's colours at once,
        // resting or under the pointer; only the pointer's changes fade.
        function test_answer_buttons_follow_the_theme_at_once_data() {
            return [
                { tag: "copy, resting", button: "prefill_copy", face: "prefill_button_frame", hover: false,
                  light: "#ffffff", dark: "#121a2b" },
                { tag: "copy, hovered", button: "prefill_copy", face: "prefill_button_frame", hover: true,
                  light: "#f1f4f9", dark: "#1d2842" },
                { tag: "apply, hovered", button: "prefill_apply", face: "prefill_button_frame", hover: true,
                  light: "#4338ca", dark: "#4338ca" },
                { tag: "action, resting", button: "action_button", face: "button_face", hover: false,
                  light: "#eef0ff", dark: "#2e4f46e5" },
                { tag: "action, hovered", button: "action_button", face: "button_face", hover: true,
                  light: "#e0e3ff", dark: "#444f46e5" },
                { tag: "message copy, hovered", button: "assistant_copy", face: "action_button_background", hover: true,
                  light: "#f1f4f9", dark: "#1d2842" },
            ]
        }
        function test_answer_buttons_follow_the_theme_at_once(data) {
            UiState.current_page = "add"
            var message = createTemporaryObject(assistant_component, root, { role: "bot", id: 3, blocks: [
                row({ kind: "prefill", label: "Titre SEO", text: "Boulangerie Martin", key: "sites_titre", mode: "replace" }),
                row({ kind: "action", label: "Voir", target: "#a" }) ] })
            var button = findChild(message, data.button)
            var face = findChild(button, data.face)
            // How far the face has gone towards its hover look.
            var level = () => data.face === "action_button_background" ? face.opacity : face.hover_level
            if (data.hover) {
                waitForRendering(message)
                mouseMove(root, root.width - 1, root.height - 1)
                mouseMove(button, button.width / 2, button.height / 2)
                verify(level() < 1, "the hover look fades in")
                tryVerify(() => level() === 1)
            }
            UiState.dark = true
            verify(Qt.colorEqual(face.color, data.dark), "dark at once: " + face.color)
            UiState.dark = false
            verify(Qt.colorEqual(face.color, data.light), "light at once: " + face.color)
            if (data.hover) {
                mouseMove(root, root.width - 1, root.height - 1)
                verify(level() > 0, "the hover look fades out")
                tryVerify(() => level() === 0)
            }
        }
        // Blocks stand 7 px apart, a block of a kind with nothing to show
        // (0 high) keeping its gaps: the bubble is the blocks' heights, 7 px
        // between each two and 18 px of padding.
        function test_answer_block_gaps_data() {
            return [
                { tag: "two paragraphs", kinds: ["text", "text"] },
                { tag: "nothing to show between", kinds: ["text", "unknown", "text"] },
                { tag: "nothing to show first", kinds: ["", "text"] },
                { tag: "nothing to show last", kinds: ["text", "unknown"] },
            ]
        }
        function test_answer_block_gaps(data) {
            var blocks = data.kinds.map((kind) => row({ kind: kind, markdown: "Oui", text: "Oui" }))
            var message = createTemporaryObject(assistant_component, root, { role: "bot", id: 0, blocks: blocks })
            var line = findChild(message, "text_block_paragraph").height
            var shown = data.kinds.filter((kind) => kind === "text").length
            var expected = shown * line + 7 * (data.kinds.length - 1)
            compare(findChild(message, "assistant_message_blocks").height, expected)
            compare(findChild(message, "assistant_bubble").height, expected + 18)
        }

        // A bubble is as wide as its content plus 24, never narrower than
        // the buttons under it, at most 300 and never past the room beside
        // the picture; an empty answer with nothing under it is 24 x 18.
        // The message's row written again (a rating, a new id) keeps every
        // block view and its part; a block whose fields changed shows them
        // in place, one whose kind changed gets the new kind's part, and the
        // list grows and shrinks from its end.
        function test_answer_blocks_kept_when_the_row_is_written_again() {
            var first = [row({ kind: "bar", label: "Score", percent: 40, color: "success" }),
                         row({ kind: "action", label: "Voir", target: "#a" }),
                         row({ kind: "text", markdown: "Fin", text: "Fin" })]
            var message = createTemporaryObject(assistant_component, root, { role: "bot", id: 3, blocks: first })
            var column = findChild(message, "assistant_message_blocks")
            // The part each block view shows, in order.
            function parts() {
                var out = []
                for (var i = 0; i < column.children.length; ++i) {
                    var slot = column.children[i]
                    if (slot.preferred_width === undefined) continue
                    var view = slot.children[0]
                    for (var j = 0; j < view.children.length; ++j)
                        if (view.children[j].active) out.push(view.children[j].item)
                }
                return out
            }
            var before = parts()
            compare(before.length, 3)
            message.feedback = 1
            message.blocks = JSON.parse(JSON.stringify(first))
            var same = parts()
            for (var i = 0; i < 3; ++i) compare(same[i], before[i], "block " + i + " kept")

            var second = JSON.parse(JSON.stringify(first))
            // The program's rows carry the bar's fraction beside its percent.
            second[0].percent = 80
            second[0].ratio = 0.8
            second[1] = row({ kind: "text", markdown: "Autre", text: "Autre" })
            second.push(row({ kind: "h", markdown: "Titre", text: "Titre" }))
            message.blocks = second
            var after = parts()
            compare(after.length, 4)
            compare(after[0], before[0], "the bar shows its new fill in place")
            fuzzyCompare(findChild(after[0], "bar_fill").width, after[0].width * 0.8, 0.01)
            compare(after[1].objectName, "text_block_paragraph")
            compare(after[1].text, "Autre")
            compare(after[2], before[2])
            compare(after[3].objectName, "heading_block_text")

            message.blocks = [second[0]]
            var last = parts()
            compare(last.length, 1)
            compare(last[0], before[0])
        }

        function test_bubble_fits_its_content_data() {
            var long_text = "Votre fiche Google est complète, mais trois avis restent sans réponse depuis plus d'un mois."
            return [
                { tag: "empty answer", role: "bot", text: "", time: "", id: 0, blocks: [], fits: "empty" },
                { tag: "short answer", role: "bot", text: "Oui", time: "", id: 0,
                  blocks: [row({ kind: "text", markdown: "Oui", text: "Oui" })], fits: "content" },
                { tag: "short answer under wider buttons", role: "bot", text: "x", time: "10:03", id: 9,
                  blocks: [row({ kind: "text", markdown: "x", text: "x" })], fits: "actions" },
                { tag: "widest block wins", role: "bot", text: "Oui", time: "", id: 0,
                  blocks: [row({ kind: "text", markdown: "Oui", text: "Oui" }),
                           row({ kind: "li", markdown: "Ajoutez vos horaires", text: "Ajoutez vos horaires" })],
                  fits: "widest" },
                { tag: "long answer", role: "bot", text: long_text, time: "", id: 0,
                  blocks: [row({ kind: "text", markdown: long_text, text: long_text })], fits: 300 },
                { tag: "long answer in a narrow list", role: "bot", text: long_text, time: "", id: 0, width: 200,
                  blocks: [row({ kind: "text", markdown: long_text, text: long_text })], fits: 164 },
                { tag: "short question", role: "user", text: "Merci beaucoup", time: "", id: 0,
                  blocks: [row({ kind: "text", markdown: "Merci beaucoup", text: "Merci beaucoup" })], fits: "content" },
                { tag: "long question", role: "user", text: long_text, time: "", id: 0,
                  blocks: [row({ kind: "text", markdown: long_text, text: long_text })], fits: 300 },
            ]
        }
        function test_bubble_fits_its_content(data) {
            var message = createTemporaryObject(assistant_component, root, {
                role: data.role, text: data.text, time: data.time, id: data.id, blocks: data.blocks,
                width: data.width || 500 })
            var bubble = findChild(message, "assistant_bubble")
            var actions = findChild(message, "assistant_actions")
            var blocks = findChild(message, "assistant_message_blocks")
            var expected = data.fits
            if (data.fits === "empty") {
                compare(actions.width, 0)
                compare(bubble.height, 18)
                expected = 24
            } else if (data.fits === "content") {
                var shown = findChild(message, "text_block_paragraph")
                expected = Math.ceil(shown.implicitWidth) + 24
                verify(expected > actions.width && expected < 300, expected)
            } else if (data.fits === "actions") {
                expected = actions.width
                verify(expected > 24)
            } else if (data.fits === "widest") {
                expected = Math.ceil(findChild(message, "list_item_text").implicitWidth) + 13 + 24
            }
            tryCompare(bubble, "width", expected)
            compare(blocks.width, expected - 24)
            if (data.role !== "user") compare(bubble.x, 36)
            else compare(bubble.x + bubble.width, message.width)
        }

        // Under each message: correction of a known question (not while an
        // answer is awaited), time, copy, rating of a known answer.
        function test_message_actions_data() {
            return [
                { tag: "known question", role: "user", id: 4, busy: false, text: "x", time: "10:02",
                  parts: ["assistant_edit", "assistant_time", "assistant_copy"] },
                { tag: "known question while awaiting", role: "user", id: 4, busy: true, text: "x", time: "10:02",
                  parts: ["assistant_time", "assistant_copy"] },
                { tag: "question not yet known", role: "user", id: 0, busy: false, text: "x", time: "10:02",
                  parts: ["assistant_time", "assistant_copy"] },
                { tag: "known answer", role: "bot", id: 9, busy: false, text: "x", time: "10:03",
                  parts: ["assistant_time", "assistant_copy", "assistant_vote_up", "assistant_vote_down"] },
                { tag: "welcome", role: "bot", id: 0, busy: false, text: "x", time: "", parts: ["assistant_copy"] },
                { tag: "empty answer", role: "bot", id: 0, busy: false, text: "", time: "", parts: [] },
            ]
        }
        function test_message_actions(data) {
            UiState.assistant_busy = data.busy
            var message = createTemporaryObject(assistant_component, root,
                { role: data.role, id: data.id, text: data.text, time: data.time, blocks: [] })
            var all = ["assistant_edit", "assistant_time", "assistant_copy", "assistant_vote_up", "assistant_vote_down"]
            for (var i = 0; i < all.length; ++i)
                compare(findChild(message, all[i]) !== null, data.parts.indexOf(all[i]) >= 0, all[i])
            var avatar = findChild(message, "assistant_avatar")
            compare(avatar !== null, data.role !== "user", "the assistant's picture")
            // The picture is decoration: a screen reader does not meet it.
            if (avatar) compare(avatar.Accessible.role, Accessible.NoRole)
            if (data.parts.indexOf("assistant_time") >= 0) compare(findChild(message, "assistant_time").text, data.time)
        }

        function test_message_action_clicks() {
            var question = createTemporaryObject(assistant_component, root, { role: "user", id: 4, blocks: [] })
            var pen = findChild(findChild(question, "assistant_edit"), "action_button_icon")
            compare(pen.color, Theme.text_tertiary)
            UiState.assistant_edit_message_id = 4
            compare(pen.color, Theme.primary)
            UiState.assistant_edit_message_id = 5  // another question is being corrected
            compare(pen.color, Theme.text_tertiary)
            UiState.assistant_edit_message_id = 0
            mouseClick(findChild(question, "assistant_edit"))
            compare(edit_spy.count, 1)
            compare(edit_spy.signalArguments[0][0], 4, "the question's id, not its place")
            mouseClick(findChild(question, "assistant_copy"))
            compare(copy_spy.signalArguments[0][0], "x")
            // The copy handler says itself whether the clipboard took the
            // text; a second, fixed confirmation would hide its failure.
            compare(copied_toast_spy.count, 0)
            var answer = createTemporaryObject(assistant_component, root, { role: "bot", id: 9, feedback: -1, blocks: [] })
            compare(findChild(findChild(answer, "assistant_vote_down"), "action_button_icon").color, Theme.danger)
            compare(findChild(findChild(answer, "assistant_vote_up"), "action_button_icon").color, Theme.text_tertiary)
            answer.feedback = 1
            compare(findChild(findChild(answer, "assistant_vote_up"), "action_button_icon").color, Theme.success)
            compare(findChild(findChild(answer, "assistant_vote_down"), "action_button_icon").color, Theme.text_tertiary)
            mouseClick(findChild(answer, "assistant_vote_up"))
            compare(vote_spy.count, 1)
            compare(vote_spy.signalArguments[0][0], 9)
            compare(vote_spy.signalArguments[0][1], 1)
            mouseClick(findChild(answer, "assistant_vote_down"))
            compare(vote_spy.signalArguments[1][1], -1)
        }

        function test_bubble_corners_point_at_the_speaker_data() {
            return [ { tag: "question", role: "user", left: 14, right: 4 }, { tag: "answer", role: "bot", left: 4, right: 14 } ]
        }
        function test_bubble_corners_point_at_the_speaker(data) {
            var message = createTemporaryObject(assistant_component, root, { role: data.role, id: 1, blocks: [] })
            var bubble = findChild(message, "assistant_bubble")
            compare(bubble.top_left_radius, data.left)
            compare(bubble.top_right_radius, data.right)
            compare(bubble.x + bubble.width, data.role === "user" ? message.width : 36 + bubble.width)
            verify(bubble.width <= 300)
        }

        // A message asks its list for its column's width, and for the
        // picture and its gap beside an answer; a long one asks for 300 and
        // no more, even where the list is narrower.
        function test_message_asks_for_its_width_data() {
            return [
                { tag: "question", role: "user", text: "ok", width: 500 },
                { tag: "answer", role: "bot", text: "ok", width: 500 },
                { tag: "long answer, narrow list", role: "bot", width: 120,
                  text: "Votre site gagnerait à publier une page par service proposé, avec son propre titre" },
            ]
        }
        function test_message_asks_for_its_width(data) {
            var message = createTemporaryObject(assistant_component, root, { role: data.role, id: 1,
                width: data.width, text: data.text, blocks: [row({ kind: "text", markdown: data.text, text: data.text })] })
            var bubble = findChild(message, "assistant_bubble")
            var side = data.role === "user" ? 0 : 36
            if (data.width > 300 + side) compare(message.implicitWidth, bubble.width + side)
            else compare(message.implicitWidth, 300 + side)
            verify(message.implicitWidth > 0)
        }

        // An answer's button wider than the bubble's 300 px, or than the room
        // the list gives, stays inside the bubble, and the message asks the
        // list for the room to show it whole (a short one, for its own width
        // or that of the buttons under the bubble).
        function test_a_wide_button_widens_its_answer_data() {
            var long_label = "Voir ma progression détaillée moteur par moteur sur tous les moteurs de recherche et les IA"
            return [
                { tag: "wide list", width: 800, label: long_label, wide: true },
                { tag: "narrow list", width: 200, label: long_label, wide: true },
                { tag: "narrow list, right to left", width: 200, label: long_label, wide: true, rtl: true },
                { tag: "short label", width: 200, label: "Voir", wide: false },
            ]
        }
        function test_a_wide_button_widens_its_answer(data) {
            UiState.right_to_left = data.rtl === true
            var message = createTemporaryObject(assistant_component, root, { role: "bot", id: 1, width: data.width,
                blocks: [row({ kind: "text", markdown: "Ok", text: "Ok" }),
                         row({ kind: "action", label: data.label, target: "#menu" })] })
            var bubble = findChild(message, "assistant_bubble")
            var card = findChild(message, "action_button")
            tryVerify(function() { return card.width > 0 })
            verify(!findChild(card, "button_label").item.truncated, "the label is whole")
            var left = card.mapToItem(bubble, 0, 0).x
            var right = card.mapToItem(bubble, card.width, 0).x
            verify(left >= 12 - 0.5 && right <= bubble.width - 12 + 0.5,
                   "button from " + left + " to " + right + " in a bubble of " + bubble.width)
            compare(card.width > 276, data.wide)
            if (data.wide) compare(message.least_width, bubble.width + 36)
            else compare(message.least_width, Math.max(Math.ceil(card.width) + 24, findChild(message, "assistant_actions").width) + 36,
                         "the card with the padding, or the buttons under the bubble")
        }

        // Any block of an answer asks the list for its least width: a bar
        // for its whole caption beside its value, a proposal for its header
        // and its buttons, plus the bubble's padding and the picture's room.
        // Given that width, nothing of it is cut.
        function test_an_answer_asks_for_its_widest_blocks_least_width_data() {
            var long_label = "Visibilité sur les moteurs de recherche et les assistants IA, mois par mois"
            return [
                { tag: "bar", block: { kind: "bar", label: long_label, percent: 70, value: "70%", ratio: 0.7 } },
                { tag: "proposal", block: { kind: "prefill", label: "Mots-clés à ajouter", text: "a, b", key: "keywords", mode: "add" } },
            ]
        }
        function test_an_answer_asks_for_its_widest_blocks_least_width(data) {
            UiState.current_page = "add"
            var message = createTemporaryObject(assistant_component, root, { role: "bot", id: 1, width: 120,
                blocks: [row({ kind: "text", markdown: "Ok", text: "Ok" }), row(data.block)] })
            var bubble = findChild(message, "assistant_bubble")
            var least = 0
            if (data.tag === "bar") {
                var caption = findChild(message, "bar_caption")
                tryVerify(function() { return caption.implicitWidth > 0 })
                least = caption.implicitWidth + findChild(message, "bar_value").implicitWidth
                verify(!caption.truncated, "the caption is whole")
                compare(caption.elide, Text.ElideNone)
            } else {
                var apply = findChild(message, "prefill_apply")
                tryVerify(function() { return apply !== null && apply.width > 0 })
                least = Math.max(findChild(message, "prefill_label").implicitWidth,
                                 findChild(message, "prefill_copy").width + 8 + apply.width) + 24
            }
            compare(message.least_width, Math.ceil(least) + 24 + 36)
            compare(bubble.width, message.least_width - 36, "the bubble holds it")
            UiState.current_page = "dashboard"
        }

        // A list item asks across for its bullet and the gap after it, its
        // text wrapping in what is left, however long the text.
        function test_list_item_asks_for_its_bullet_data() {
            return [ { tag: "a word", text: "Titre" }, { tag: "a long line", text: "Raccourcir le titre à 60 caractères au plus" } ]
        }
        function test_list_item_asks_for_its_bullet(data) {
            var block = createTemporaryObject(assistant_block_component, root,
                { block: row({ kind: "li", markdown: data.text, text: data.text }) })
            compare(block.Layout.minimumWidth, 13)
            verify(block.Layout.preferredWidth > 13)
        }

        // A question asks the list for the width of the buttons under it, or
        // for its bubble's padding when it has none; its text wraps.
        function test_a_question_asks_for_its_buttons_width_data() {
            return [
                { tag: "known, with its time", id: 4, time: "10:02", text: "Une question assez longue pour passer à la ligne" },
                { tag: "no id, no time, no text", id: 0, time: "", text: "" },
            ]
        }
        function test_a_question_asks_for_its_buttons_width(data) {
            var message = createTemporaryObject(assistant_component, root,
                { role: "user", id: data.id, text: data.text, time: data.time, blocks: [] })
            var actions = findChild(message, "assistant_actions")
            compare(message.least_width, Math.max(24, actions.width))
            if (data.id > 0) verify(actions.width > 24, "the buttons and the time: " + actions.width)
        }

        // A question is one paragraph as wide as the bubble's inside: under
        // buttons wider than it, it keeps to the reading side.
        function test_question_keeps_to_the_reading_side_data() {
            return [ { tag: "left to right", rtl: false }, { tag: "right to left", rtl: true } ]
        }
        function test_question_keeps_to_the_reading_side(data) {
            UiState.right_to_left = data.rtl
            var message = createTemporaryObject(assistant_component, root,
                { role: "user", id: 4, text: "ok", time: "10:02", blocks: [row({ kind: "text", markdown: "ok", text: "ok" })] })
            var bubble = findChild(message, "assistant_bubble")
            var body = findChild(message, "text_block_paragraph")
            tryCompare(bubble, "width", findChild(message, "assistant_actions").width)
            compare(body.width, bubble.width - 24)
            verify(body.width > body.contentWidth + 10, "buttons wider than the question")
            compare(body.horizontalAlignment, data.rtl ? Text.AlignRight : Text.AlignLeft)
        }

        function message(from_support) {
            return { id: 1, from_support: from_support, author: "SUPPORT", date_label: "12/05 10:00",
                     text: "Bonjour\n\nGoogle : 80 %",
                     blocks: [row({ kind: "text", markdown: "Bonjour", text: "Bonjour" }),
                              row({ kind: "bar", label: "Google", percent: 80 })],
                     images: [] }
        }

        function test_bubble_side_data() {
            return [
                { tag: "support, left to right", support: true, rtl: false, dark: false, x: 0, text: "#212529" },
                { tag: "user, left to right", support: false, rtl: false, dark: false, x: 100, text: "#ffffff" },
                { tag: "support, right to left", support: true, rtl: true, dark: false, x: 0, text: "#212529" },
                { tag: "user, right to left", support: false, rtl: true, dark: false, x: 100, text: "#ffffff" },
                { tag: "support, dark", support: true, rtl: false, dark: true, x: 0, text: "#e8ebf3" },
                { tag: "user, dark", support: false, rtl: false, dark: true, x: 100, text: "#ffffff" },
            ]
        }
        function test_bubble_side(data) {
            UiState.right_to_left = data.rtl
            UiState.dark = data.dark
            var body = createTemporaryObject(body_component, root, { message: message(data.support) })
            compare(findChild(body, "message_bubble").x, data.x)
            // The body asks its row for exactly its bubble's width.
            compare([body.implicitWidth, body.Layout.minimumWidth], [500, 500])
            // The author stands on the bubble's own side; the footer keeps
            // date, copy and mode from left to right at that side.
            compare(findChild(body, "message_author").horizontalAlignment, data.support ? Text.AlignLeft : Text.AlignRight)
            var date = findChild(body, "message_date"), copy = findChild(body, "message_copy")
            var mode = findChild(body, "message_mode_switch"), footer = findChild(body, "message_footer")
            verify(date.x < copy.x && copy.x < mode.x)
            compare(footer.x === 0, data.support)
            if (!data.dark) compare(findChild(body, "message_bubble").color, data.support ? "#f1f3f5" : "#4b47c2")
            // The bubble's shadow follows its corners: the small one is
            // support's bottom-left, the user's bottom-right.
            var shadow = findChild(body, "message_shadow")
            compare([shadow.top_left_radius, shadow.top_right_radius, shadow.bottom_left_radius, shadow.bottom_right_radius],
                    data.support ? [12, 12, 2, 12] : [12, 12, 12, 2])
            // The formatted blocks and the text to select from share one colour.
            verify(Qt.colorEqual(findChild(body, "text_block").item.color, data.text))
            // Only support's dark bubble is a dark surface for the bars; the
            // user's indigo bubble keeps the light look in both themes.
            compare(findChild(body, "bar_track").parent.light_surface, !(data.support && data.dark))
            body.select_mode = true
            tryVerify(function() { return findChild(body, "message_plain_text").item !== null })
            verify(Qt.colorEqual(findChild(body, "message_plain_text").item.color, data.text))
        }

        // The footer's three texts stand 10 px apart; an empty date keeps its
        // cell, 0 px wide, and the 10 px after it.
        function test_footer_cells_data() {
            return [ { tag: "dated", date: "12/05 10:00" }, { tag: "no date", date: "" } ]
        }
        function test_footer_cells(data) {
            var m = message(true)
            m.date_label = data.date
            var body = createTemporaryObject(body_component, root, { message: m })
            var date = findChild(body, "message_date"), copy = findChild(body, "message_copy")
            var mode = findChild(body, "message_mode_switch")
            compare(date.x, 0)
            if (data.date === "") compare(date.width, 0)
            compare(copy.x, date.width + 10)
            compare(mode.x, copy.x + copy.width + 10)
        }

        // A message without blocks or pictures keeps the formatted view's
        // 0 px cell: author, then 6 + 0 + 6 before the 2 px gap, 6, the rule,
        // 6 and the footer, inside 15 above and 12 below.
        function test_message_without_blocks_keeps_its_cells() {
            var m = message(true)
            m.text = ""
            m.blocks = []
            var body = createTemporaryObject(body_component, root, { message: m })
            var author = findChild(body, "message_author"), footer = findChild(body, "message_footer")
            var rule = findChild(body, "message_rule")
            compare(rule.y, author.height + 6 + 0 + 6 + 2 + 6)
            compare(findChild(body, "message_bubble").height, 15 + author.height + 6 + 0 + 6 + 2 + 6 + 1 + 6 + footer.height + 12)
        }

        // A support message's blocks stand 6 px apart, a block of a kind
        // with nothing to show (0 high) keeping its gaps.
        function test_support_block_gaps_data() {
            return [
                { tag: "two paragraphs", kinds: ["text", "text"] },
                { tag: "nothing to show between", kinds: ["text", "unknown", "text"] },
                { tag: "nothing to show last", kinds: ["text", "unknown"] },
            ]
        }
        function test_support_block_gaps(data) {
            var m = message(true)
            m.blocks = data.kinds.map((kind) => row({ kind: kind, markdown: "Oui", text: "Oui" }))
            var body = createTemporaryObject(body_component, root, { message: m })
            var list = findChild(body, "message_blocks")
            var line = findChild(body, "text_block").height
            var shown = data.kinds.filter((kind) => kind === "text").length
            compare(list.height, shown * line + 6 * (data.kinds.length - 1))
        }

        // Square test pictures from the icon set, drawn at the asked width.
        function test_message_picture_size_data() {
            return [
                { tag: "large, capped at 420", room: 562, side: 2000, dark: false, shown: 420, plate: 420 },
                { tag: "large, narrow bubble", room: 262, side: 2000, dark: false, shown: 262, plate: 262 },
                { tag: "small, never enlarged", room: 562, side: 40, dark: false, shown: 40, plate: 40 },
                { tag: "dark: on a white plate", room: 562, side: 2000, dark: true, shown: 420, plate: 436 },
                { tag: "dark: no picture yet", room: 562, side: 0, dark: true, shown: 0, plate: 16 },
            ]
        }
        function test_message_picture_size(data) {
            UiState.dark = data.dark
            var plate = createTemporaryObject(image_component, root, { room: data.room })
            var picture = findChild(plate, "message_image")
            if (data.side > 0) {
                picture.sourceSize = Qt.size(data.side, 0)
                picture.source = "image://icon/check"
                tryCompare(picture, "status", Image.Ready)
            }
            compare(picture.width, data.shown)
            compare(picture.height, data.shown)
            compare(plate.width, data.plate)
            compare(plate.height, data.plate)
            compare(picture.x, (data.plate - data.shown) / 2)
            compare(plate.radius, data.dark ? 8 : 0)
            // Read as a picture, with no name of its own.
            compare(picture.Accessible.role, Accessible.Graphic)
            verify(Qt.colorEqual(plate.color, data.dark ? "#ffffff" : "transparent"))
        }

        function test_copy_and_view_switch() {
            var body = createTemporaryObject(body_component, root, { message: message(true) })
            compare(findChild(body, "message_author").text, "SUPPORT")
            compare(findChild(body, "message_date").text, "12/05 10:00")
            compare(findChild(body, "message_blocks").active, true)
            compare(findChild(body, "message_plain_text").active, false)
            var mode = findChild(body, "message_mode_switch")
            compare(mode.text, "Sélectionner")
            mouseClick(findChild(body, "message_copy"))
            compare(copy_spy.count, 1)
            compare(copy_spy.signalArguments[0][0], "Bonjour\n\nGoogle : 80 %")
            mouseClick(mode)
            compare(mode.text, "Mise en forme")
            compare(findChild(body, "message_blocks").active, false)
            var plain = findChild(body, "message_plain_text")
            compare(plain.active, true)
            compare(plain.item.text, "Bonjour\n\nGoogle : 80 %")
            compare(plain.item.readOnly, true)
            // Half a pixel larger than the selectable text's own 14 px.
            compare(plain.item.font.pointSize, 14.5 * 72 / 96)
            plain.item.selectAll()
            compare(plain.item.selectedText, "Bonjour\n\nGoogle : 80 %")
        }

        // The selectable text's selected words take the window palette's
        // colour, and its selection ends when the focus goes elsewhere.
        function test_selectable_text_selection() {
            var text = createTemporaryObject(selectable_component, root)
            text.palette.highlightedText = "#123456"
            verify(Qt.colorEqual(text.selectedTextColor, "#123456"))
            text.forceActiveFocus()
            text.selectAll()
            compare(text.selectedText, "Bonjour le support")
            other_input.forceActiveFocus()
            tryCompare(text, "selectedText", "")
        }

        // To a screen reader the selectable text is a read-only text input
        // whose value is its text; its set-value action still shows the
        // value it is given.
        function test_selectable_text_for_screen_readers() {
            var text = createTemporaryObject(selectable_component, root)
            var told = screenReader.read(text)
            compare([told.role, told.value, told.read_only, told.disabled],
                    [Accessible.EditableText, "Bonjour le support", true, false])
            verify(screenReader.set_value(text, "Autre texte"))
            compare(text.text, "Autre texte")
        }

        // A right-click opens the message menu: copy the message, or switch
        // the view; opening it again leaves one menu open.
        function test_message_menu() {
            var body = createTemporaryObject(body_component, root, { message: message(true) })
            var area = findChild(body, "message_menu_area")
            mouseClick(area, 40, 20, Qt.RightButton)
            var first = body.open_menu
            verify(first)
            tryVerify(function() { return first.opened })
            compare(first.itemAt(0).text, "Copier le message")
            compare(first.itemAt(1).text, "Sélectionner une partie du texte")
            body.open_menu_at(60, 30)
            var second = body.open_menu
            verify(second !== first)
            tryVerify(function() { return second.opened })
            tryVerify(function() { return !first || !first.visible }, 1000, "the first menu closed")
            second.itemAt(1).triggered()
            compare(body.select_mode, true)
            compare(second.itemAt(1).text, "Revenir à la mise en forme")
            second.itemAt(0).triggered()
            compare(copy_spy.count, 1)
            compare(copy_spy.signalArguments[0][0], "Bonjour\n\nGoogle : 80 %")
            second.close()
            tryVerify(function() { return body.open_menu === null })
        }

        function test_page_state_data() {
            return [
                { tag: "first load", loading: true, n: 0, skeleton: true, empty: false, conversation: false },
                { tag: "loading with a conversation shows the skeleton", loading: true, n: 1, skeleton: true, empty: false, conversation: false },
                { tag: "no message yet", loading: false, n: 0, skeleton: false, empty: true, conversation: false },
                { tag: "conversation", loading: false, n: 1, skeleton: false, empty: false, conversation: true },
            ]
        }
        function test_page_state(data) {
            UiState.support_loading = data.loading
            var page = createTemporaryObject(page_component, root, { messages: data.n ? [message(true)] : [] })
            compare(findChild(page, "support_skeleton").active, data.skeleton)
            compare(findChild(page, "support_empty_state").active, data.empty)
            compare(findChild(page, "support_conversation").visible, data.conversation)
        }

        function test_notice_line_sits_above_the_composer() {
            var page = createTemporaryObject(page_component, root, { messages: [] })
            var composer = findChild(page, "support_draft")
            compare(findChild(page, "support_notice").active, false)
            UiState.support_notice = "Merci d’indiquer votre message"
            var notice = findChild(page, "support_notice")
            compare(notice.active, true)
            compare(notice.item.text, "Merci d’indiquer votre message")
            compare(notice.item.color, Theme.danger_text)
            verify(notice.mapToItem(page, 0, 0).y + notice.height <= composer.mapToItem(page, 0, 0).y)
        }
    }
}
