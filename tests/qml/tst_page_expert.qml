import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The expert offer page: the French telephone line and copy button, the
// support button, the three step cards sharing one row, the offer list,
// the theme and reading direction, and the sideways scroll of a narrow page.
Item {
    id: root
    width: 1032
    height: 800

    Component { id: page_component; ExpertServicePage { anchors.fill: parent } }
    Component { id: sized_component; ExpertServicePage { height: 800 } }

    SignalSpy { id: open_spy; target: UiState; signalName: "open_page" }
    SignalSpy { id: copy_spy; target: UiState; signalName: "copy_text" }
    SignalSpy { id: toast_spy; target: UiState; signalName: "show_copied_toast" }
    Component { id: spy_component; SignalSpy {} }

    TestCase {
        name: "PageExpert"
        when: windowShown

        function init() {
            UiState.app_state = "app"
            UiState.ui_lang = UiState.lang_code = "fr"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.page_scroll_y = 0
            open_spy.clear()
            copy_spy.clear()
            toast_spy.clear()
        }
        function cleanupTestCase() { init(); UiState.app_state = "login" }
        function make() { return createTemporaryObject(page_component, root) }

        function test_telephone_only_in_french_data() {
            return [
                { tag: "french", lang: "fr", rtl: false, phone: true, invitation: "Appelez-nous pour un premier échange sans engagement.", support: "Écrire au support" },
                { tag: "english", lang: "en", rtl: false, phone: false, invitation: "Write to us for a no-obligation first chat.", support: "Contact support" },
                { tag: "hebrew", lang: "he", rtl: true, phone: false, invitation: "פנה אלינו בדוא״ל להתייעצות ראשונית ללא התחייבות.", support: "כתוב לתמיכה" },
            ]
        }
        function test_telephone_only_in_french(row) {
            UiState.ui_lang = UiState.lang_code = row.lang
            UiState.right_to_left = row.rtl
            var page = make()
            compare(findChild(page, "expert_phone_line").item !== null, row.phone)
            compare(findChild(page, "expert_copy_number").item !== null, row.phone)
            compare(page.expert_phone_line_shown, row.phone)
            compare(page.expert_copy_button_shown, row.phone)
            compare(findChild(page, "expert_cta_invitation").text, row.invitation)
            var support = findChild(page, "expert_support")
            compare(findChild(support, "action_label").item.text, row.support)
            // The buttons stand as one group in the middle of the card.
            var buttons = findChild(page, "expert_buttons")
            var left = row.phone ? findChild(page, "expert_copy_number") : support
            var group_left = left.mapToItem(buttons, 0, 0).x
            var group_right = support.mapToItem(buttons, support.width, 0).x
            verify(Math.abs(group_left - (buttons.width - group_right)) <= 1)
            compare(support.height, 40)
            compare(support.mapToItem(buttons, 0, 0).y, 12)
            // The number is the program's one support line, the one the
            // assistant gives.
            if (row.phone)
                compare(findChild(page, "expert_phone_number").text, "01 99 00 42 42")
        }

        function test_language_switch_adds_and_drops_the_french_parts() {
            var page = make()
            UiState.page_scroll_y = -40
            verify(findChild(page, "expert_phone_line").item)
            // The French parts follow the applied language code, not the
            // catalogue the texts are read from.
            UiState.lang_code = "en"
            verify(!findChild(page, "expert_phone_line").item)
            verify(!findChild(page, "expert_copy_number").item)
            UiState.lang_code = "fr"
            verify(findChild(page, "expert_phone_line").item)
            compare(UiState.page_scroll_y, -40)
        }

        function test_buttons_raise_their_callbacks() {
            var page = make()
            var copied = createTemporaryObject(spy_component, root, { target: page, signalName: "number_copied" })
            // The call to action may stand under the offer: scrolled to.
            page.contentY = Math.max(0, page.contentHeight - page.height)
            waitForRendering(page)
            mouseClick(findChild(page, "expert_copy_number").item)
            // The number goes to the clipboard from the page's own field, which
            // keeps no selection; the page then says once that it copied (the
            // page area turns that into the toast).
            var sink = createTemporaryQmlObject("import QtQuick; TextInput {}", root)
            sink.paste()
            compare(sink.text, page.support_number)
            compare(findChild(page, "expert_number_field").selectedText, "")
            compare(copy_spy.count, 0)
            compare([copied.count, toast_spy.count], [1, 0])
            compare(open_spy.count, 0)
            var support = findChild(page, "expert_support")
            mouseMove(support, 5, 5)
            compare(open_spy.count, 0)
            var face = findChild(support, "action_face")
            tryVerify(function() { return Qt.colorEqual(face.color, "#F1F2FF") })
            mouseClick(support)
            compare(open_spy.count, 1)
            compare(open_spy.signalArguments[0][0], "support")
            compare([copy_spy.count, copied.count, toast_spy.count], [0, 1, 0])
        }

        // The hidden field the number is copied from is, to a screen reader,
        // a read-only text input holding the number, in every language.
        function test_number_field_reaches_a_screen_reader_data() {
            return [ { tag: "fr", lang: "fr" }, { tag: "en", lang: "en" } ]
        }
        function test_number_field_reaches_a_screen_reader(row) {
            UiState.ui_lang = UiState.lang_code = row.lang
            var told = screenReader.read(findChild(make(), "expert_number_field"))
            compare([told.role, told.value, told.read_only, told.disabled, told.invisible],
                    [Accessible.EditableText, "01 99 00 42 42", true, false, false])
        }

        // A screen reader meets each call-to-action button as its icon, a
        // picture without a name, and its label, a text named by what it
        // shows; the button itself, its face and its touch area are silent.
        function test_buttons_reach_a_screen_reader_as_icon_and_text_data() {
            return [
                { tag: "copy the number", button: "expert_copy_number", label: "Copier le numéro" },
                { tag: "write to support", button: "expert_support", label: "Écrire au support" },
            ]
        }
        function test_buttons_reach_a_screen_reader_as_icon_and_text(row) {
            var found = findChild(make(), row.button)
            var button = found.item !== undefined ? found.item : found
            verify(button)
            var face = findChild(button, "action_face")
            var label = findChild(button, "action_label").item
            var picture = findChild(button, "action_icon").item.children[0]
            compare(screenReader.role(button), -1, "the button")
            compare(screenReader.role(face), -1, "its face")
            for (var i = 0; i < button.children.length; ++i)
                if (button.children[i] instanceof MouseArea)
                    compare(screenReader.role(button.children[i]), -1, "its touch area")
            var icon_told = screenReader.read(picture)
            compare([icon_told.role, icon_told.name], [Accessible.Graphic, ""])
            verify(screenReader.met(picture))
            var label_told = screenReader.read(label)
            compare([label_told.role, label_told.name], [Accessible.StaticText, row.label])
            verify(screenReader.met(label))
        }

        function benefits_of(page) {
            var out = []
            function walk(node) {
                if (node.objectName === "expert_benefit") out.push(node)
                for (var i = 0; i < node.children.length; ++i) walk(node.children[i])
            }
            walk(page)
            return out
        }

        // The empty last cell of the page's column keeps its 24 px gap under
        // the offer and call-to-action row, above the bottom padding.
        function test_the_column_ends_with_its_empty_cell() {
            var page = make()
            var lower = findChild(page, "expert_lower_row")
            tryVerify(function() { return lower.height > 0 })
            tryVerify(function() {
                return page.content_height === lower.parent.y + lower.y + lower.height + 24 + page.bottom_space
            })
        }

        function test_steps_share_one_row_data() {
            return [
                { tag: "wide", width: 1600 },
                { tag: "narrow", width: 700 },
                { tag: "narrow in German", width: 776, lang: "de" },
            ]
        }
        function test_steps_share_one_row(row) {
            UiState.ui_lang = UiState.lang_code = row.lang || "fr"
            var page = createTemporaryObject(sized_component, root, { width: row.width })
            var cards = [findChild(page, "expert_step_1"), findChild(page, "expert_step_2"), findChild(page, "expert_step_3")]
            var steps = findChild(page, "expert_steps")
            // A page narrower than its content scrolls: the content keeps its width.
            var content = Math.max(row.width, page.content_min_width)
            var width = (content - 64 - 24) / 3
            var tallest = 0
            for (var i = 0; i < 3; ++i) {
                compare(cards[i].width, width)
                compare(cards[i].x, i * (width + 12))
                compare(cards[i].height, steps.height)
                tallest = Math.max(tallest, cards[i].implicitHeight)
                var badge = findChild(cards[i], "step_badge")
                compare(badge.x, (width - 32 - 60) / 2)
            }
            compare(steps.height, tallest)
            if (UiState.ui_lang === "fr") compare(findChild(cards[0], "step_title").text, "1. Prise de contact")
            // The lower cards side by side in two halves, as tall as the
            // row; a card whose one-line texts need more than its half
            // keeps that width and the other takes the rest.
            var lower = findChild(page, "expert_lower_row")
            var offer = findChild(page, "expert_offer")
            var cta = findChild(page, "expert_call_to_action")
            var half = (content - 64 - 24) / 2
            var offer_min = Math.ceil(findChild(page, "expert_offer_heading").implicitWidth)
            for (var benefit of benefits_of(page)) offer_min = Math.max(offer_min, benefit.Layout.minimumWidth)
            offer_min += 56
            compare(offer.width, Math.max(offer_min, Math.min(content - 64 - 24 - cta.min_width, half)))
            verify(cta.width >= cta.min_width, "the call's number and buttons whole")
            compare([cta.x, cta.y], [offer.width + 24, 0])
            compare(offer.width + 24 + cta.width, content - 64)
            compare([offer.height, cta.height], [lower.height, lower.height])
        }

        function test_narrow_page_scrolls_sideways_data() {
            return [{ tag: "french", lang: "fr" }, { tag: "german", lang: "de" }, { tag: "japanese", lang: "ja" },
                    { tag: "italian", lang: "it" }, { tag: "spanish", lang: "es" }]
        }
        function test_narrow_page_scrolls_sideways(row) {
            UiState.ui_lang = UiState.lang_code = row.lang
            var page = createTemporaryObject(sized_component, root, { width: 300 })
            verify(page.contentWidth > page.width)
            compare(page.contentWidth, page.content_min_width)
            // Neither the header nor the telephone number is cut.
            var header = findChild(page, "expert_process_header")
            verify(header.width >= header.implicitWidth)
            var line = findChild(page, "expert_phone_line")
            if (line.item) verify(line.width >= line.item.implicitWidth)
            // No word of a step runs past its card's text.
            for (var i = 1; i <= 3; ++i) {
                var card = findChild(page, "expert_step_" + i)
                for (var name of ["step_title", "step_description"]) {
                    var text = findChild(card, name)
                    verify(text.contentWidth <= text.width + 0.5, "step " + i + " " + name + ": "
                           + text.contentWidth + " in " + text.width)
                }
            }
            // Nor a word of a benefit past its text.
            for (var benefit of benefits_of(page)) {
                for (var part of ["benefit_title", "benefit_description"]) {
                    var line_text = findChild(benefit, part)
                    verify(line_text.contentWidth <= line_text.width + 0.5, part + ": " + line_text.contentWidth
                           + " in " + line_text.width)
                }
            }
            // The two lower cards side by side, each at least its minimum.
            var offer = findChild(page, "expert_offer"), cta = findChild(page, "expert_call_to_action")
            compare(cta.y, 0)
            compare(cta.x, offer.width + 24)
            verify(offer.width >= findChild(page, "expert_offer_heading").implicitWidth + 56)
            verify(cta.width >= cta.min_width)
            // The opening hours stay on their one line inside the card.
            var hours = findChild(page, "expert_hours_row")
            verify(hours.implicitWidth <= cta.width - 64, "hours " + hours.implicitWidth + " in " + (cta.width - 64))
            var wide = createTemporaryObject(sized_component, root, { width: 1200 })
            compare(wide.contentWidth, 1200)
        }

        function test_offer_list_and_its_alignment_data() {
            return [
                { tag: "left to right", lang: "fr", rtl: false, align: Text.AlignLeft },
                { tag: "right to left", lang: "he", rtl: true, align: Text.AlignRight },
            ]
        }
        function test_offer_list_and_its_alignment(row) {
            UiState.ui_lang = UiState.lang_code = row.lang
            UiState.right_to_left = row.rtl
            var page = make()
            var offer = findChild(page, "expert_offer")
            compare(findChild(offer, "expert_offer_heading").horizontalAlignment, row.align)
            var benefits = []
            for (var i = 0; i < offer.children.length; ++i) findBenefits(offer, benefits)
            compare(benefits.length, 4)
            var first = benefits[0]
            compare(findChild(first, "benefit_icon").x, 0)
            compare(findChild(first, "benefit_icon").y, 2)
            compare(findChild(first, "benefit_title").horizontalAlignment, row.align)
            compare(findChild(first, "benefit_description").horizontalAlignment, row.align)
            verify(first.height >= 19)
            // Its text height is both its least and its greatest height.
            compare([first.Layout.minimumHeight, first.Layout.maximumHeight], [first.height, first.height])
            // The step texts stay centred in every direction.
            compare(findChild(page, "step_title").horizontalAlignment, Text.AlignHCenter)
        }
        function findBenefits(item, found) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.objectName === "expert_benefit" && found.indexOf(child) < 0) found.push(child)
                findBenefits(child, found)
            }
        }

        function test_theme_colours_data() {
            return [
                { tag: "light", dark: false, hero: "#FFFFFF", title: "#0F172A", badge: "#E8EAF6", icon: "#4B47C2" },
                { tag: "dark", dark: true, hero: "#121A2B", title: "#E8EBF3", badge: "#334B47C2", icon: "#A5B4FC" },
            ]
        }
        function test_theme_colours(row) {
            UiState.dark = row.dark
            var page = make()
            var hero = findChild(findChild(page, "expert_hero"), "card_surface")
            verify(Qt.colorEqual(hero.color, row.hero))
            verify(Qt.colorEqual(findChild(page, "expert_hero_title").color, row.title))
            verify(Qt.colorEqual(findChild(page, "step_badge").color, row.badge))
            verify(Qt.colorEqual(findChild(page, "step_icon").color, row.icon))
            // The call-to-action buttons stay white in both themes.
            verify(Qt.colorEqual(findChild(findChild(page, "expert_support"), "action_face").color, "#FFFFFF"))
        }
    }
}
