import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// TextField: the column of caption, frame and message lines; the frame's
// row (icon, input, toggle); masking and the show/hide toggle; focus border
// and glow; the error hiding the hint; placeholder and edits; right to left.
Rectangle {
    id: root
    width: 500
    height: 400
    color: "white"

    Component { id: field_component; TextField { x: 20; y: 40; width: 320 } }
    Component { id: source_component; QtObject { property string value } }
    // A field in a column far too low for it.
    Component {
        id: squeezed_component
        Item {
            property alias field: squeezed
            ColumnLayout {
                width: 10
                height: 10
                RowLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    TextField { id: squeezed; Layout.fillWidth: true; Layout.fillHeight: true }
                }
            }
        }
    }
    // Two fields sharing a row in equal parts, one captioned wider than
    // its part.
    Component {
        id: shared_row_component
        RowLayout {
            property alias wide: wide_field
            width: 320
            spacing: 12
            TextField { Layout.fillWidth: true; Layout.preferredWidth: 1; label: "Société" }
            TextField { id: wide_field; Layout.fillWidth: true; Layout.preferredWidth: 1; label: "Numéro de TVA intracommunautaire" }
        }
    }
    TextMetrics { id: caption_metrics; font.pointSize: 12.5 * 72 / 96; font.weight: Font.DemiBold }
    TextMetrics { id: line_metrics; font.pointSize: 12.5 * 72 / 96 }

    TestCase {
        name: "TextField"
        when: windowShown

        function cleanup() {
            UiState.right_to_left = false
            UiState.dark = false
            UiState.app_state = "login"
        }

        function make(props) {
            var f = createTemporaryObject(field_component, root, props)
            waitForRendering(f)
            return f
        }
        function part(f, name) { return findChild(f, name) }

        function test_column_data() {
            return [
                { tag: "frame alone", props: {}, frame_y: 0, frame_h: 42, label: false, error: false, hint: false },
                { tag: "compact", props: { compact: true }, frame_y: 0, frame_h: 38, label: false, error: false, hint: false },
                { tag: "caption", props: { label: "Adresse mail" }, frame_h: 42, label: true, error: false, hint: false },
                { tag: "hint", props: { hint: "Huit caractères au moins." }, frame_y: 0, frame_h: 42, label: false, error: false, hint: true },
                { tag: "error hides hint", props: { error: "Obligatoire.", hint: "Aide" }, frame_y: 0, frame_h: 42, label: false, error: true, hint: false },
            ]
        }
        function test_column(row) {
            var f = make(row.props)
            var frame = part(f, "field_frame")
            var label = part(f, "field_label")
            var error = part(f, "field_error")
            var hint = part(f, "field_hint")
            compare(frame.height, row.frame_h)
            compare(label.active, row.label)
            compare(error.active, row.error)
            compare(hint.active, row.hint)
            var frame_y = frame.parent.y
            if (row.label) compare(frame_y, label.height + 6)
            else compare(frame_y, row.frame_y)
            var below = row.error ? error : row.hint ? hint : null
            var expected = frame_y + row.frame_h + (below ? 6 + below.height : 0)
            compare(f.implicitHeight, expected)
        }

        // A caption wider than the field keeps its one line whole, with no
        // "…"; the frame starts one line under it.
        function test_a_long_caption_keeps_one_whole_line() {
            var f = make({ width: 120, label: "Adresse mail de facturation de la société" })
            var caption = part(f, "field_label").item
            verify(caption.implicitWidth > caption.width, "the caption is wider than the field")
            verify(!caption.truncated)
            compare(caption.lineCount, 1)
            compare(part(f, "field_frame").parent.y, caption.height + 6)
        }

        function test_clearing_the_error_shows_the_hint() {
            var f = make({ error: "Obligatoire.", hint: "Aide" })
            f.error = ""
            verify(part(f, "field_hint").active)
            verify(!part(f, "field_error").active)
        }

        function test_a_long_error_wraps_and_grows_the_field() {
            var f = make({ error: "Court." })
            var h = f.implicitHeight
            f.error = "Une erreur très longue qui ne tient pas sur une seule ligne de ce champ et passe donc à la ligne."
            tryVerify(function() { return f.implicitHeight > h + 10 }, 500)
        }

        function test_row_data() {
            return [
                { tag: "plain", props: {}, area_x: 12, area_w: 320 - 24 },
                { tag: "icon", props: { show_icon: true, icon: Icons.search }, area_x: 38, area_w: 320 - 24 - 26 },
                { tag: "toggle", props: { password: true }, area_x: 12, area_w: 320 - 24 - 39 },
                { tag: "compact, icon and toggle", props: { compact: true, show_icon: true, icon: Icons.search, password: true },
                  area_x: 38, area_w: 320 - 24 - 26 - 39, icon_y: 10.5, toggle_y: 4 },
                { tag: "icon and toggle", props: { show_icon: true, icon: Icons.search, password: true },
                  area_x: 38, area_w: 320 - 24 - 26 - 39, icon_y: 12.5, toggle_y: 6 },
            ]
        }
        function test_row(row) {
            var f = make(row.props)
            var input = part(f, "field_input")
            compare(input.x, row.area_x)
            compare(input.width, row.area_w)
            compare(input.height, part(f, "field_frame").height)
            compare(part(f, "field_placeholder").x, row.area_x)
            if (row.icon_y !== undefined) {
                compare(part(f, "field_icon").x, 12)
                compare(part(f, "field_icon").y, row.icon_y)
                compare(part(f, "field_toggle").x, 320 - 42)
                compare(part(f, "field_toggle").y, row.toggle_y)
                compare(part(f, "field_toggle").item.width, 30)
            }
            compare(input.font.pointSize * 96 / 72, 13.5)
        }

        function test_toggle_reveals_and_masks() {
            var f = make({ password: true, text: "secret123" })
            var input = part(f, "field_input")
            var toggle = part(f, "field_toggle").item
            compare(input.echoMode, TextInput.Password)
            compare(toggle.Accessible.name, "Afficher le mot de passe")
            mouseClick(toggle)
            compare(input.echoMode, TextInput.Normal)
            verify(f.revealed)
            verify(input.activeFocus, "the caret is in the input")
            compare(toggle.Accessible.name, "Masquer le mot de passe")
            verify(findChild(toggle, "").source !== undefined)
            mouseClick(toggle)
            compare(input.echoMode, TextInput.Password)
        }

        function test_eye_image_follows_revealed() {
            var f = make({ password: true })
            var toggle = part(f, "field_toggle").item
            var eye = toggle.children[0]
            compare(eye.source, Icons.eye)
            f.revealed = true
            compare(eye.source, Icons.eye_off)
        }

        function test_revealed_survives_the_toggle_going_away() {
            var f = make({ password: true })
            mouseClick(part(f, "field_toggle").item)
            f.password = false
            verify(!part(f, "field_toggle").active)
            f.password = true
            verify(f.revealed)
            compare(part(f, "field_input").echoMode, TextInput.Normal)
        }

        function test_disabled_field_ignores_the_toggle() {
            var f = make({ password: true, enabled: false, text: "secret" })
            var toggle = part(f, "field_toggle").item
            mouseMove(toggle)
            verify(!toggle.hovered)
            mouseClick(toggle)
            verify(!f.revealed)
            verify(Qt.colorEqual(part(f, "field_frame").color, "#f8fafc"), "disabled background")
            verify(Qt.colorEqual(part(f, "field_input").color, "#0f172a"), "text colour unchanged")
        }

        function test_focus_border_and_glow() {
            var f = make({})
            var frame = part(f, "field_frame")
            var glow = part(f, "field_glow")
            compare(frame.border.width, 1)
            verify(Qt.colorEqual(frame.border.color, "#d5dae5"))
            compare(glow.blur, 0)
            f.forceActiveFocus()
            verify(part(f, "field_input").activeFocus, "the field forwards focus to its input")
            compare(frame.border.width, 1.5, "width changes at once")
            tryCompare(glow, "blur", 6, 400)
            tryVerify(function() { return Qt.colorEqual(frame.border.color, "#4f46e5") }, 400)
            verify(Qt.colorEqual(glow.color, "#304f46e5"))
            var image = grabImage(root)
            var p = f.mapToItem(root, 160, -2)
            verify(!Qt.colorEqual(image.pixel(p.x, p.y), "white"), "the glow shows above the frame")
        }

        function test_error_colours_without_and_with_focus() {
            var f = make({ error: "Obligatoire." })
            var frame = part(f, "field_frame")
            var glow = part(f, "field_glow")
            tryVerify(function() { return Qt.colorEqual(frame.border.color, "#ef4444") }, 400)
            compare(glow.blur, 0)
            verify(Qt.colorEqual(glow.color, "#30ef4444"))
            var image = grabImage(root)
            var top = frame.mapToItem(root, frame.width / 2, 0)
            verify(Qt.colorEqual(image.pixel(top.x, top.y), "#ef4444"), "red border " + image.pixel(top.x, top.y))
            f.forceActiveFocus()
            tryCompare(glow, "blur", 6, 400)
            compare(frame.border.width, 1.5)
        }

        function test_placeholder_and_edits() {
            var f = make({ placeholder: "Votre mot de passe" })
            var placeholder = part(f, "field_placeholder")
            var edits = []
            f.edited.connect(function(t) { edits.push(t) })
            verify(placeholder.visible)
            f.forceActiveFocus()
            verify(placeholder.visible, "stays while focused")
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            verify(!placeholder.visible)
            compare(edits, ["a", "ab"])
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            verify(placeholder.visible, "back when the text is empty again")
            compare(edits, ["a", "ab", "a", ""])
        }

        // A screen reader replaces the whole value: that is an edit whether
        // or not the caret is in the input, raised once, and the embedder's
        // string takes it; the embedder's own change after it is no edit.
        function test_a_value_set_by_a_screen_reader_is_an_edit_data() {
            return [
                { tag: "not focused", focused: false, caret: 0, value: "nom@exemple.fr" },
                { tag: "focused, caret inside", focused: true, caret: 2, value: "nom@exemple.fr" },
                { tag: "focused, caret at the end", focused: true, caret: 5, value: "contact@boulangerie.fr" },
                { tag: "focused, a shorter text", focused: true, caret: 5, value: "n" },
                { tag: "focused, emptied", focused: true, caret: 5, value: "" },
            ]
        }
        function test_a_value_set_by_a_screen_reader_is_an_edit(row) {
            var source = createTemporaryObject(source_component, root, { value: "nom@e" })
            var f = make({})
            f.text = Qt.binding(function() { return source.value })
            var edits = []
            f.edited.connect(function(t) { edits.push(t) })
            // The embedder writes each edit back, as the screens do.
            f.edited.connect(function(t) { source.value = t })
            var input = part(f, "field_input")
            if (row.focused) f.forceActiveFocus()
            compare(input.activeFocus, row.focused)
            input.cursorPosition = row.caret
            verify(screenReader.set_value(input, row.value), "the input is a text to a screen reader")
            compare(input.text, row.value)
            compare(edits, [row.value])
            compare(source.value, row.value)
            source.value = "autre@exemple.fr"
            compare(input.text, "autre@exemple.fr")
            compare(edits, [row.value])
            // Typing after it is still one edit a key.
            f.forceActiveFocus()
            input.cursorPosition = input.text.length
            keyClick(Qt.Key_X)
            compare(edits, [row.value, "autre@exemple.frx"])
        }

        // A password field takes a screen reader's value through its stand-in
        // the same way: the input gets it, one edit, and the stand-in goes
        // back to telling the mask.
        function test_a_password_set_by_a_screen_reader_is_an_edit_data() {
            return [
                { tag: "not focused", focused: false },
                { tag: "focused", focused: true },
            ]
        }
        function test_a_password_set_by_a_screen_reader_is_an_edit(row) {
            var source = createTemporaryObject(source_component, root, { value: "ancien" })
            var f = make({ password: true })
            f.text = Qt.binding(function() { return source.value })
            var edits = []
            f.edited.connect(function(t) { edits.push(t) })
            f.edited.connect(function(t) { source.value = t })
            if (row.focused) f.forceActiveFocus()
            var input = part(f, "field_input")
            var secret = part(f, "field_secret")
            verify(screenReader.set_value(secret, "s3cret-mot"), "the stand-in is a text to a screen reader")
            compare(input.text, "s3cret-mot")
            compare(edits, ["s3cret-mot"])
            compare(source.value, "s3cret-mot")
            var heard = screenReader.read(secret)
            compare(heard.value.length, 10)
            verify(heard.value.indexOf("s3cret") < 0, heard.value)
            source.value = "autre"
            compare(input.text, "autre")
            compare(screenReader.read(secret).value.length, 5)
            compare(edits, ["s3cret-mot"])
        }

        function test_enter_raises_accepted() {
            var f = make({})
            var accepted = 0
            f.accepted.connect(function() { accepted++ })
            f.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(accepted, 1)
        }

        function test_a_bound_text_follows_its_source() {
            var f = make({ text: "un" })
            compare(part(f, "field_input").text, "un")
            f.text = "deux"
            compare(part(f, "field_input").text, "deux")
            verify(!part(f, "field_placeholder").visible)
        }

        function test_long_placeholder_is_elided() {
            var f = make({ placeholder: "Un texte d'exemple bien trop long pour la largeur de ce champ de saisie, vraiment" })
            verify(part(f, "field_placeholder").truncated)
        }

        function test_right_to_left_aligns_texts_not_the_row() {
            UiState.right_to_left = true
            var f = make({ label: "Adresse", placeholder: "exemple", error: "Erreur", show_icon: true, icon: Icons.mail, password: true })
            compare(part(f, "field_label").item.horizontalAlignment, Text.AlignRight)
            compare(part(f, "field_placeholder").horizontalAlignment, Text.AlignRight)
            compare(part(f, "field_error").item.horizontalAlignment, Text.AlignRight)
            compare(part(f, "field_input").horizontalAlignment, TextInput.AlignLeft)
            compare(part(f, "field_icon").x, 12)
            compare(part(f, "field_toggle").x, 320 - 42)
        }

        // The width the field asks of a layout: that of its widest line (the
        // caption or a message line on one line, or the frame's paddings,
        // icon and toggle).
        function test_preferred_width_data() {
            var caption = "Adresse mail de facturation de la société"
            var hint = "Au moins huit caractères, dont un chiffre"
            return [
                { tag: "frame alone", props: {}, natural: 24 },
                { tag: "icon and toggle", props: { show_icon: true, icon: Icons.search, password: true }, natural: 89 },
                { tag: "caption", props: { label: caption }, natural: caption, caption: true },
                { tag: "hint", props: { hint: hint }, natural: hint },
                { tag: "error over a shorter hint", props: { error: hint, hint: "Aide" }, natural: hint },
            ]
        }
        function test_preferred_width(row) {
            var f = make(row.props)
            var metrics = row.caption ? caption_metrics : line_metrics
            var expected = row.natural
            if (typeof expected !== "number") {
                metrics.text = expected
                expected = Math.ceil(metrics.advanceWidth)
            }
            compare(f.implicitWidth, expected)
        }

        // The least width the field reports to a layout: no less than any
        // line's least width (the caption whole on its one line, a message
        // line down to its longest word, the frame's paddings, icon and
        // toggle).
        function test_least_width_data() {
            var caption = "Adresse mail de facturation de la société"
            var hint = "Au moins huit caractères, dont un chiffre"
            return [
                { tag: "frame alone", props: {}, least: 24 },
                { tag: "icon and toggle", props: { show_icon: true, icon: Icons.search, password: true }, least: 89 },
                { tag: "caption", props: { label: caption }, least: caption, caption: true },
                { tag: "hint", props: { hint: hint }, least: "caractères," },
                { tag: "error over a hint", props: { error: "Obligatoire, vraiment", hint: "Indispensablement" }, least: "Obligatoire," },
            ]
        }
        function test_least_width(row) {
            var f = make(row.props)
            var expected = row.least
            if (typeof expected !== "number") {
                var metrics = row.caption ? caption_metrics : line_metrics
                metrics.text = expected
                expected = Math.ceil(metrics.advanceWidth)
            }
            compare(f.Layout.minimumWidth, expected)
        }

        // Two fields sharing a row too narrow for one's caption: that field
        // takes its caption's width, which stays whole on its line.
        function test_a_shared_row_leaves_the_caption_whole() {
            var holder = createTemporaryObject(shared_row_component, root)
            var wide = holder.wide
            var caption = part(wide, "field_label").item
            tryVerify(function() { return wide.width > 0 && caption.width > 0 })
            verify(caption.implicitWidth > (320 - 12) / 2, "the caption is wider than half the row " + caption.implicitWidth)
            verify(wide.width >= Math.ceil(caption.implicitWidth))
            verify(wide.x + wide.width <= 320)
            verify(!caption.truncated)
            compare(caption.lineCount, 1)
        }

        function test_a_small_layout_does_not_squeeze_the_field() {
            var holder = createTemporaryObject(squeezed_component, root)
            var f = holder.field
            f.label = "Mot de passe"
            f.hint = "Huit caractères au moins."
            f.password = true
            tryVerify(function() { return f.height === f.implicitHeight && f.implicitHeight > 42 + 12 })
        }

        function test_the_input_has_no_accessible_name_of_its_own() {
            var f = make({ label: "Adresse mail", placeholder: "nom@exemple.fr" })
            var input = part(f, "field_input")
            compare(input.Accessible.role, Accessible.EditableText)
            compare(input.Accessible.name, "")
            compare(part(f, "field_placeholder").Accessible.name, "nom@exemple.fr")
        }

        function test_dark_colours() {
            UiState.app_state = "app"
            UiState.dark = true
            var f = make({})
            var frame = part(f, "field_frame")
            verify(Qt.colorEqual(frame.color, "#121a2b"))
            tryVerify(function() { return Qt.colorEqual(frame.border.color, "#314061") }, 400)
        }
    }
}
