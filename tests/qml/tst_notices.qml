import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// StatusNotice, NoticeBox and HintBox: kind colours and icon, the box
// hugging its wrapped text, the icon staying at the top, right to left.
Rectangle {
    id: root
    width: 500
    height: 400
    color: "white"

    Component { id: notice_component; StatusNotice { x: 10; y: 10; width: 360 } }
    Component { id: box_component; NoticeBox { x: 10; y: 10; width: 360 } }
    Component { id: hint_component; HintBox { x: 10; y: 10; width: 300 } }
    Component { id: account_component; AccountCard { x: 10; y: 10; width: 360 } }
    Component { id: banner_component; NoticeBanner { x: 10; y: 10; width: 360 } }
    Component { id: word_component; TextLabel { visible: false; px: 13 } }
    // A column given less or more height than its notice asks, sharing it
    // out to the items that fill.
    Component {
        id: short_column
        ColumnLayout {
            width: 360; height: 10
            StatusNotice { Layout.fillWidth: true; Layout.fillHeight: true; text: "Identifiants incorrects." }
        }
    }
    Component {
        id: tall_column
        ColumnLayout {
            width: 360; height: 300
            StatusNotice { Layout.fillWidth: true; Layout.fillHeight: true; text: "Identifiants incorrects." }
        }
    }
    Component {
        id: short_box_column
        ColumnLayout {
            width: 360; height: 10
            NoticeBox { Layout.fillWidth: true; Layout.fillHeight: true; message: "Identifiants incorrects." }
        }
    }

    TestCase {
        name: "Notices"
        when: windowShown

        function cleanup() { UiState.right_to_left = false; UiState.dark = false }
        function make(component, props) {
            var n = createTemporaryObject(component, root, props)
            waitForRendering(n)
            return n
        }

        function test_kinds_data() {
            return [
                { tag: "default danger", props: {}, icon: "triangle-alert", bg: "#fdecec", fg: "#b91c1c" },
                { tag: "success", props: { kind: "success" }, icon: "circle-check", bg: "#e7f8f1", fg: "#047857" },
                { tag: "warning", props: { kind: "warning" }, icon: "triangle-alert", bg: "#fff6e5", fg: "#b45309" },
                { tag: "Success", props: { kind: "Success" }, icon: "triangle-alert", bg: "#f1f4f9", fg: "#475569" },
            ]
        }
        function test_kinds(row) {
            row.props.text = "Message"
            var n = make(notice_component, row.props)
            var icon = findChild(n, "notice_icon")
            compare(icon.source, "image://icon/" + row.icon)
            verify(Qt.colorEqual(icon.color, row.fg))
            verify(Qt.colorEqual(findChild(n, "notice_message").color, row.fg))
            verify(Qt.colorEqual(grabImage(root).pixel(10 + 200, 10 + 3), row.bg))
        }

        function test_geometry_and_wrapping() {
            var n = make(notice_component, { text: "" })
            compare(n.height, 39, "the icon alone")
            var icon = findChild(n, "notice_icon")
            var message = findChild(n, "notice_message")
            compare([icon.x, icon.y, icon.width, icon.height], [11, 11, 17, 17])
            compare([message.x, message.y], [38, 11])
            compare(message.width, 360 - 38 - 11)
            compare(message.font.pointSize * 96 / 72, 13)
            n.text = "Une ligne courte."
            var one = n.height
            n.text = "Un message bien plus long, qui ne tient pas sur une seule ligne de la boîte et passe donc à la ligne suivante, puis encore à la suivante."
            verify(n.height > one + 10, "grows with each line")
            compare(n.height, message.implicitHeight + 22)
            compare(icon.y, 11, "the icon stays at the top")
        }

        // The box keeps the height of its text in any layout: never squeezed
        // over its message, never stretched past it.
        function test_layout_keeps_the_height_of_the_text_data() {
            return [
                { tag: "squeezed", component: short_column },
                { tag: "stretched", component: tall_column },
                { tag: "the form's box, squeezed", component: short_box_column },
            ]
        }
        function test_layout_keeps_the_height_of_the_text(row) {
            var column = make(row.component, {})
            var n = column.children[0]
            verify(n.implicitHeight > 22)
            tryCompare(n, "height", n.implicitHeight)
        }

        // The account screens' card and the tool pages' amber banner are the
        // same box with their own margins, icon and text sizes.
        function test_variants_data() {
            return [
                { tag: "account card", component: account_component, kind: "danger", margin: 10, icon: 16,
                  text_x: 34, px: 12.5, radius: 10, border: "", bg: "#fdecec" },
                { tag: "tool notice", component: banner_component, kind: "warning", margin: 14, icon: 18,
                  text_x: 42, px: 13, radius: 12, border: "#44f59e0b", bg: "#fff6e5" },
            ]
        }
        function test_variants(row) {
            var n = make(row.component, { kind: row.kind, text: "" })
            compare(n.height, row.icon + 2 * row.margin, "the icon alone")
            var icon = findChild(n, "notice_icon")
            var message = findChild(n, "notice_message")
            compare([icon.x, icon.y, icon.width, icon.height], [row.margin, row.margin, row.icon, row.icon])
            compare([message.x, message.y], [row.text_x, row.margin])
            compare(message.width, 360 - row.text_x - row.margin)
            compare(message.font.pointSize * 96 / 72, row.px)
            compare(n.radius, row.radius)
            if (row.border !== "") verify(Qt.colorEqual(n.border.color, row.border))
            verify(Qt.colorEqual(n.color, row.bg))
            n.text = "Un message bien plus long, qui ne tient pas sur une seule ligne de la boîte et passe donc à la ligne suivante, puis encore à la suivante."
            verify(message.lineCount > 1)
            compare(n.height, message.implicitHeight + 2 * row.margin)
            compare(icon.y, row.margin, "the icon stays at the top")
        }

        // A layout may narrow the box down to its padding, the icon, the gap
        // and the message's longest word, which a wrap cannot break.
        function test_minimum_width_data() {
            return [
                { tag: "no message", text: "", word: "" },
                { tag: "short words", text: "Mot de passe incorrect.", word: "incorrect." },
                { tag: "one long word", text: "Adresse introuvable : contact@boulangerieartisanaledelyon.fr",
                  word: "contact@boulangerieartisanaledelyon.fr" },
                // The tool pages' banner keeps its longest word whole too.
                { tag: "tool notice, one long word", banner: true,
                  text: "Adresse introuvable : contact@boulangerieartisanaledelyon.fr",
                  word: "contact@boulangerieartisanaledelyon.fr" },
            ]
        }
        function test_minimum_width(row) {
            var n = make(row.banner ? banner_component : notice_component, { text: row.text })
            var word = createTemporaryObject(word_component, root, { text: row.word })
            if (row.banner) compare(n.Layout.minimumWidth, 14 + 18 + 10 + word.implicitWidth + 14)
            else compare(n.Layout.minimumWidth, 11 + 17 + 10 + word.implicitWidth + 11)
        }

        // The tool pages' banner asks for its message on one line beside the
        // icon, whatever width it is given.
        function test_banner_asks_for_its_message_on_one_line_data() {
            return [
                { tag: "no message", text: "" },
                { tag: "short", text: "Un traitement est en cours." },
                { tag: "long", text: "Un traitement est déjà en cours sur votre compte : attendez qu'il se termine pour lancer un nouveau ping." },
            ]
        }
        function test_banner_asks_for_its_message_on_one_line(row) {
            var n = make(banner_component, { text: row.text })
            var line = createTemporaryObject(word_component, root, { text: row.text })
            compare(n.implicitWidth, 14 + 18 + 10 + line.implicitWidth + 14)
            compare(n.width, 360, "the given width stays")
        }

        function test_notice_box_shows_its_message() {
            var n = make(box_component, { message: "Votre abonnement arrive à échéance.", kind: "warning" })
            compare(findChild(n, "notice_message").text, "Votre abonnement arrive à échéance.")
            compare(findChild(n, "notice_icon").source, "image://icon/triangle-alert")
        }

        function test_right_to_left_moves_the_text_only() {
            UiState.right_to_left = true
            var n = make(notice_component, { text: "שלום" })
            compare(findChild(n, "notice_message").horizontalAlignment, Text.AlignRight)
            compare(findChild(n, "notice_icon").x, 11)
        }

        function test_hint_box() {
            var h = make(hint_component, { text: "Collez le script <b>avant</b> la fin de l'en-tête." })
            var message = findChild(h, "hint_message")
            compare([message.x, message.y, message.width], [9, 6, 300 - 18])
            compare(h.height, message.implicitHeight + 12)
            compare(h.radius, 4)
            compare(h.border.width, 1)
            compare(message.textFormat, Text.StyledText)
            verify(Qt.colorEqual(message.linkColor, "#0000ff"))
            UiState.right_to_left = true
            compare(message.horizontalAlignment, Text.AlignRight)
        }

        // The box takes the hover bubble's colours, and a new theme at once.
        function test_hint_box_colours_data() {
            return [
                { tag: "light", dark: false, background: "#F0F0F0", border: "#73000000", text: "#E6000000" },
                { tag: "dark", dark: true, background: "#2C2C2C", border: "#14FFFFFF", text: "#FFFFFF" },
            ]
        }
        function test_hint_box_colours(row) {
            UiState.app_state = "app"
            UiState.dark = !row.dark
            var h = make(hint_component, { text: "Collez le script." })
            UiState.dark = row.dark
            var message = findChild(h, "hint_message")
            verify(Qt.colorEqual(h.color, row.background), h.color)
            verify(Qt.colorEqual(h.border.color, row.border), h.border.color)
            verify(Qt.colorEqual(message.color, row.text), message.color)
        }
    }
}
