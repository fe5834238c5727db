import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// TextArea: scrolling only once the text needs more than the box minus
// 20 px, the view following the caret, focus feedback, placeholder, edits.
Rectangle {
    id: root
    width: 500
    height: 400
    color: "white"

    Component { id: area_component; TextArea { x: 20; y: 40; width: 300 } }
    Component { id: source_component; QtObject { property string value } }
    Component { id: field_component; TextField { x: 20; width: 300 } }
    Component {
        id: short_column
        ColumnLayout { width: 300; height: 40; TextArea { Layout.fillWidth: true; Layout.fillHeight: true; label: "URL" } }
    }
    Component {
        id: tall_column
        ColumnLayout { width: 300; height: 380; TextArea { Layout.fillWidth: true; Layout.fillHeight: true; label: "URL" } }
    }

    TestCase {
        name: "TextArea"
        when: windowShown

        function make(props) {
            var a = createTemporaryObject(area_component, root, props)
            waitForRendering(a)
            return a
        }
        function part(a, name) { return findChild(a, name) }
        function lines(n) {
            var out = []
            for (var i = 1; i <= n; ++i) out.push("ligne " + i)
            return out.join("\n")
        }

        function test_sizes_follow_the_box() {
            var a = make({})
            compare(part(a, "area_frame").height, 110)
            compare(part(a, "area_input").width, 300 - 24)
            compare(part(a, "area_input").height, 90)
            compare(part(a, "area_scroll").contentHeight, 110)
            compare(a.implicitHeight, 110)
        }

        // The area asks for its texts' widths, each whole on one line, with
        // no floor of its own; a layout may take it down to the caption whole
        // on its line and the error line down to its longest word, which
        // still fits once the line wraps at that width.
        function test_asks_for_the_widths_of_its_texts_data() {
            return [
                { tag: "no caption", props: {}, line: "" },
                { tag: "a short caption", props: { label: "URL" }, line: "area_label" },
                { tag: "a long error", props: { error: "Ce champ est obligatoire pour lancer le référencement." }, line: "area_error" },
                { tag: "a caption and a longer error", props: { label: "URL", error: "Ce champ est obligatoire pour lancer le référencement." }, line: "area_error" },
            ]
        }
        function test_asks_for_the_widths_of_its_texts(row) {
            var a = make(row.props)
            if (row.line === "") {
                compare([a.implicitWidth, a.Layout.minimumWidth], [0, 0])
                return
            }
            var one_line = part(a, row.line).implicitWidth
            verify(Math.abs(a.implicitWidth - one_line) < 1, "asks for " + one_line + ", not " + a.implicitWidth)
            if (row.line === "area_label") {
                compare(a.Layout.minimumWidth, a.implicitWidth, "the caption stays on its line")
                return
            }
            verify(a.Layout.minimumWidth < one_line / 2, "the error line may wrap")
            a.width = a.Layout.minimumWidth
            var error = part(a, "area_error").item
            tryVerify(function() { return error.lineCount > 1 })
            verify(error.contentWidth <= a.width, "no word runs past the area")
        }

        // A layout that shares out its height keeps the area at the height of
        // its parts: never squeezed over its box, never stretched.
        function test_layout_keeps_its_height_data() {
            return [
                { tag: "squeezed", component: short_column },
                { tag: "stretched", component: tall_column },
            ]
        }
        function test_layout_keeps_its_height(row) {
            var column = createTemporaryObject(row.component, root)
            var a = column.children[0]
            verify(a.implicitHeight > 110)
            tryCompare(a, "height", a.implicitHeight)
        }

        function test_scrolls_only_past_ninety_pixels() {
            var a = make({ text: "une ligne" })
            verify(a.content_height <= 90)
            compare(part(a, "area_scroll").contentHeight, 110)
            a.text = lines(12)
            verify(a.content_height > 90)
            compare(part(a, "area_scroll").contentHeight, a.content_height + 20)
            compare(part(a, "area_input").height, a.content_height)
        }

        function test_the_caret_line_stays_thirty_pixels_above_the_bottom() {
            var a = make({})
            var input = part(a, "area_input")
            var scroll = part(a, "area_scroll")
            a.forceActiveFocus()
            for (var i = 0; i < 12; ++i) {
                keyClick(Qt.Key_A)
                keyClick(Qt.Key_Return)
            }
            keyClick(Qt.Key_A)
            var y = input.cursorRectangle.y
            verify(y + 30 > 110, "the caret went past the box")
            compare(scroll.contentY, y + 30 - 110)

            // Scrolled up by hand, typing brings the caret back into view.
            scroll.contentY = 0
            keyClick(Qt.Key_B)
            compare(scroll.contentY, input.cursorRectangle.y + 30 - 110)

            // The caret on the first line scrolls back to the top.
            keyClick(Qt.Key_Home, Qt.ControlModifier)
            compare(input.cursorRectangle.y, 0)
            compare(scroll.contentY, 0)
        }

        function test_focus_turns_the_glow_on_at_once() {
            var a = make({})
            var frame = part(a, "area_frame")
            var glow = part(a, "area_glow")
            compare(glow.blur, 0)
            compare(frame.border.width, 1)
            a.forceActiveFocus()
            compare(glow.blur, 6)
            compare(frame.border.width, 1.5)
            a.focus = false
            root.forceActiveFocus()
            compare(glow.blur, 0)
            compare(frame.border.width, 1)
        }

        function test_placeholder_and_first_edit() {
            var a = make({ placeholder: "Un mot-clé par ligne" })
            var edits = []
            a.edited.connect(function(t) { edits.push(t) })
            verify(part(a, "area_placeholder").visible)
            a.forceActiveFocus()
            keyClick(Qt.Key_P)
            verify(!part(a, "area_placeholder").visible)
            compare(edits, ["p"])
        }

        // The widget's text is the input's: what is typed is there to read,
        // the caller's binding stays in place, and undoing is an edit too.
        function test_text_is_what_the_input_holds() {
            var source = createTemporaryObject(source_component, root, { value: "seo" })
            var a = make({})
            a.text = Qt.binding(function() { return source.value })
            var edits = []
            a.edited.connect(function(t) { edits.push(t) })
            compare(part(a, "area_input").text, "seo")
            a.forceActiveFocus()
            part(a, "area_input").cursorPosition = 3
            keyClick(Qt.Key_X)
            compare(a.text, "seox")
            compare(edits, ["seox"])
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(a.text, "seo")
            compare(edits, ["seox", "seo"], "back to the caller's text by undoing")
            source.value = "seo, web"
            compare(a.text, "seo, web", "the caller's binding still holds")
            compare(edits.length, 2)

            // A caller that writes each edit back, as the screens do: typing
            // in the middle goes on where the caret is.
            a.edited.connect(function(t) { source.value = t })
            part(a, "area_input").cursorPosition = 3
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            compare(source.value, "seoab, web")
            compare(part(a, "area_input").cursorPosition, 5)
        }

        // The caller's replacement, an emptying too, is no edit: nothing comes
        // by the end of the turn either.
        function test_text_replaced_by_the_caller_is_shown_and_no_edit() {
            var cases = [
                { focused: false, caret: 3, value: "seo, web, local" },
                { focused: true, caret: 3, value: "seo, web, local" },
                { focused: false, caret: 3, value: "" },
                { focused: true, caret: 3, value: "" },
                // The caret already at the start stays there: the emptying
                // is still the caller's (a form reset, a sent message).
                { focused: false, caret: 0, value: "" },
                { focused: true, caret: 0, value: "" },
            ]
            for (var i = 0; i < cases.length; ++i) {
                var a = make({ text: "seo, web" })
                var edits = []
                a.edited.connect(function(t) { edits.push(t) })
                if (cases[i].focused) a.forceActiveFocus()
                part(a, "area_input").cursorPosition = cases[i].caret
                a.text = cases[i].value
                compare(part(a, "area_input").text, cases[i].value, "shown at once")
                var turned = false
                Qt.callLater(function() { turned = true })
                tryVerify(function() { return turned })
                compare(edits, [], (cases[i].focused ? "focused, " : "not focused, ") + "caret " + cases[i].caret + ", " + JSON.stringify(cases[i].value))
                if (cases[i].focused) {
                    // Typing after it is still reported, from the new text.
                    part(a, "area_input").cursorPosition = a.text.length
                    keyClick(Qt.Key_S)
                    compare(edits, [cases[i].value + "s"])
                }
            }
        }

        // A screen reader's "set the value" replaces the whole text as the
        // caller does, yet it is the user's edit and reaches `edited`,
        // wherever the caret was and whether or not the box has the focus.
        function test_a_value_set_by_a_screen_reader_is_an_edit_data() {
            return [
                { tag: "not focused", focused: false, caret: 0, value: "seo, web, local" },
                { tag: "focused, caret inside", focused: true, caret: 3, value: "seo, web, local" },
                { tag: "focused, caret at the end", focused: true, caret: 8, value: "boulangerie\npain" },
                { tag: "a shorter text", focused: false, caret: 8, value: "s" },
                { tag: "emptied", focused: false, caret: 3, value: "" },
                { tag: "emptied, focused, caret at the start", focused: true, caret: 0, value: "" },
            ]
        }
        function test_a_value_set_by_a_screen_reader_is_an_edit(row) {
            var source = createTemporaryObject(source_component, root, { value: "seo, web" })
            var a = make({})
            a.text = Qt.binding(function() { return source.value })
            var edits = []
            a.edited.connect(function(t) { edits.push(t) })
            // The caller writes each edit back, as the screens do.
            a.edited.connect(function(t) { source.value = t })
            var input = part(a, "area_input")
            if (row.focused) a.forceActiveFocus()
            input.cursorPosition = row.caret
            verify(screenReader.set_value(input, row.value), "the input is a text to a screen reader")
            compare(input.text, row.value)
            tryVerify(function() { return edits.length > 0 }, 5000, "reported")
            compare(edits, [row.value])
            compare(source.value, row.value)
            // The caller's own replacement after it is still no edit.
            source.value = "seo"
            compare(input.text, "seo")
            compare(edits, [row.value])
        }
        // The box is the toolkit's multi-line input and nothing more: a Tab
        // typed in it is text like any other, and the focus stays in the box;
        // Tab from the control before it does not land in it.
        function test_tab_is_typed_into_the_box() {
            var before = createTemporaryObject(field_component, root, { y: 0 })
            var a = make({})
            var edits = []
            a.edited.connect(function(t) { edits.push(t) })
            before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(!a.focused, "Tab does not bring the focus into the box")
            a.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Tab)
            compare(part(a, "area_input").text, "a\t")
            compare(edits, ["a", "a\t"])
            verify(a.focused)
        }

        // A screen reader meets the input as an editable text holding what
        // was typed, with no name of its own: the caption and the placeholder
        // are read as the texts beside it.
        function test_screen_reader_reads_the_input_by_its_text_data() {
            return [
                { tag: "caption and placeholder", props: { label: "Mots-clés", placeholder: "boulangerie lyon" } },
                { tag: "placeholder only", props: { placeholder: "https://www.exemple.fr/page" } },
                { tag: "caption only", props: { label: "Description" } },
            ]
        }
        function test_screen_reader_reads_the_input_by_its_text(row) {
            var a = make(row.props)
            var input = part(a, "area_input")
            var told = screenReader.read(input)
            compare(told.role, Accessible.EditableText)
            compare(told.name, "")
            compare(told.value, "")
            compare(told.read_only, false)
            a.text = "seo, web"
            compare(screenReader.read(input).value, "seo, web")
            compare(screenReader.read(part(a, "area_placeholder")).role, Accessible.StaticText)
        }

        function test_disabled_accepts_no_typing() {
            var a = make({ enabled: false })
            mouseClick(part(a, "area_frame"))
            keyClick(Qt.Key_Z)
            compare(part(a, "area_input").text, "")
        }

        // The caption keeps one line, however long, never going on over the
        // box nor ending in "…"; the error wraps under the box at the
        // widget's width.
        function test_caption_keeps_one_line_and_the_error_wraps() {
            var long_text = "Les adresses des pages à signaler aux moteurs, une par ligne"
            var a = make({ label: long_text, error: long_text + ", " + long_text })
            var caption = part(a, "area_label").item
            compare(caption.lineCount, 1)
            compare(caption.width, 300)
            verify(caption.implicitWidth > caption.width, "the caption is wider than the widget")
            verify(!caption.truncated)
            var error = part(a, "area_error").item
            verify(error.lineCount > 1)
            compare(part(a, "area_frame").parent.y, caption.height + 6)
        }

        function test_an_error_adds_its_line_under_the_box() {
            var a = make({ error: "Trop de lignes." })
            verify(part(a, "area_error").active)
            compare(a.implicitHeight, 110 + 6 + part(a, "area_error").height)
            a.error = ""
            tryCompare(a, "implicitHeight", 110)
        }

        // Scrolled lines are cut at the inside of the border, focused (1.5 px)
        // or not (1 px), and the text keeps its 12 / 10 px insets from the
        // box's outer corner.
        function test_scrolled_text_stays_inside_the_border() {
            var a = make({ text: lines(12) })
            var frame = part(a, "area_frame")
            var clip = part(a, "area_clip")
            var input = part(a, "area_input")
            var scroll = part(a, "area_scroll")
            scroll.contentY = 25
            var cases = [{ focused: false, border: 1 }, { focused: true, border: 1.5 }]
            for (var i = 0; i < cases.length; ++i) {
                if (cases[i].focused) a.forceActiveFocus()
                compare(frame.border.width, cases[i].border)
                verify(clip.clip)
                var r = clip.mapToItem(frame, 0, 0, clip.width, clip.height)
                compare(r.x, cases[i].border)
                compare(r.y, cases[i].border)
                compare(r.width, frame.width - 2 * cases[i].border)
                compare(r.height, frame.height - 2 * cases[i].border)
                var p = input.mapToItem(frame, 0, 0)
                compare(p.x, 12)
                compare(p.y, 10 - scroll.contentY)
            }
        }
    }
}
