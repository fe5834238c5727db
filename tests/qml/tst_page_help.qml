import QtQuick
import QtTest
import QtQuick.Layouts
import Pivomark

// The help centre's banner and footer: the search field (kept query,
// placeholder, one callback per edit with the whole text), the routes of
// the chips and footer buttons, and alignment.
Item {
    id: root
    width: 1032
    height: 700

    // The window's background, as under the page area.
    Rectangle { anchors.fill: parent; color: Theme.bg_app }

    Component {
        id: page_component
        HelpCenterPage { anchors.fill: parent }
    }

    SignalSpy { id: query_spy; target: UiState; signalName: "help_search" }
    SignalSpy { id: spy; target: UiState }
    ItemFinder { id: finder }

    TestCase {
        name: "PageHelp"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.help_query = ""
            UiState.app_version = "14.0.6"
            UiState.page_scroll_y = 0
            root.width = 1032
        }
        function init() { reset(); query_spy.clear(); spy.clear() }
        function cleanupTestCase() { reset(); UiState.app_version = ""; UiState.app_state = "login" }
        // The page once laid out: before its first pass the banner's chips
        // have no place yet, and neither has what lies below them.
        function make() {
            var page = createTemporaryObject(page_component, root)
            waitForRendering(page)
            return page
        }

        function test_field_starts_from_the_kept_query() {
            UiState.help_query = "facture"
            var page = make()
            compare(findChild(page, "help_search_input").text, "facture")
            verify(!findChild(page, "help_search_placeholder").visible)
        }

        function test_each_keystroke_sends_the_whole_text() {
            var page = make()
            var input = findChild(page, "help_search_input")
            var placeholder = findChild(page, "help_search_placeholder")
            verify(placeholder.visible)
            input.forceActiveFocus()
            keyClick(Qt.Key_S)
            verify(!placeholder.visible)
            keyClick(Qt.Key_I)
            keyClick(Qt.Key_T)
            compare(query_spy.count, 3)
            compare(query_spy.signalArguments[0][0], "s")
            compare(query_spy.signalArguments[1][0], "si")
            compare(query_spy.signalArguments[2][0], "sit")
            keyClick(Qt.Key_Space)
            compare(query_spy.signalArguments[3][0], "sit ")
            for (var i = 0; i < 4; ++i) keyClick(Qt.Key_Backspace)
            compare(query_spy.signalArguments[query_spy.count - 1][0], "")
            verify(placeholder.visible)
        }

        // A screen reader meets the field as an editable text holding what
        // was typed, with no name of its own: the placeholder is read as the
        // text beside it, not a second time as the field's name.
        function test_screen_reader_reads_the_field_by_its_text() {
            var page = make()
            var input = findChild(page, "help_search_input")
            var told = screenReader.read(input)
            compare(told.role, Accessible.EditableText)
            compare(told.name, "")
            compare(told.value, "")
            compare(told.read_only, false)
            compare(told.disabled, false)
            page.search_for("facture")
            compare(screenReader.read(input).value, "facture")
            compare(screenReader.read(findChild(page, "help_search_placeholder")).role, Accessible.StaticText)
        }

        // The page's own handles on its field: a search put there from
        // outside goes out like a typed one; a selection changes nothing.
        function test_search_for_and_select_search_text() {
            var page = make()
            var input = findChild(page, "help_search_input")
            page.search_for("facture pdf")
            compare(input.text, "facture pdf")
            compare(query_spy.count, 1)
            compare(query_spy.signalArguments[0][0], "facture pdf")
            verify(!findChild(page, "help_search_placeholder").visible)
            verify(findChild(page, "help_search_clear"))
            page.select_search_text(8, 11)
            compare(input.selectedText, "pdf")
            compare(input.text, "facture pdf")
            compare(query_spy.count, 1)
        }

        // A chip without a label is its icon alone, 12 px either side: the
        // label is dropped, and comes back with a text. The chip asks for
        // its whole one-line width as its least width.
        function test_chip_without_label_is_its_icon() {
            var page = make()
            var chip = findChild(page, "help_chip_expert")
            verify(findChild(chip, "chip_label").visible)
            compare(chip.Layout.minimumWidth, chip.implicitWidth)
            chip.text = ""
            tryVerify(function() { return findChild(chip, "chip_label") === null }, 5000, "the label is dropped")
            tryCompare(chip, "implicitWidth", 12 + 15 + 12)
            compare(chip.Layout.minimumWidth, 12 + 15 + 12)
            chip.text = "Expert"
            compare(findChild(chip, "chip_label").text, "Expert")
        }

        // A screen reader meets the clear button as its picture alone.
        function test_clear_button_is_one_picture() {
            var page = make()
            UiState.help_query = "sitemap"
            var clear = findChild(page, "help_search_clear")
            compare(finder.pictures(clear).length, 1)
        }

        function test_clear_button_data() {
            return [
                { tag: "a word", kept: "sitemap" },
                { tag: "only blanks", kept: "   " },
            ]
        }
        function test_clear_button(row) {
            var page = make()
            var input = findChild(page, "help_search_input")
            verify(!findChild(page, "help_search_clear"))
            var empty_width = input.width
            UiState.help_query = row.kept
            var clear = findChild(page, "help_search_clear")
            verify(clear)
            verify(!findChild(page, "help_search_placeholder").visible)
            var field = findChild(page, "help_search_field")
            compare(clear.mapToItem(field, 0, 0).x, field.width - 16 - 26)
            compare(clear.mapToItem(field, 0, 0).y, 13)
            // Exactly 26 px square to whatever lays it out.
            compare([clear.Layout.minimumWidth, clear.Layout.maximumWidth, clear.Layout.minimumHeight, clear.Layout.maximumHeight],
                    [26, 26, 26, 26])
            verify(input.x + input.width <= clear.mapToItem(field, 0, 0).x - 12)
            verify(input.width < empty_width)
            compare(clear.color.a, 0)
            mouseMove(clear, 13, 13)
            tryVerify(() => clear.color.a === 1)
            compare(clear.color, Theme.surface_muted)
            mouseClick(clear)
            compare(query_spy.count, 1)
            compare(query_spy.signalArguments[0][0], "")
            compare(input.text, "")
            verify(findChild(page, "help_search_placeholder").visible)
            tryVerify(() => findChild(page, "help_search_clear") === null)
            compare(input.width, empty_width)
            // The field still follows the kept query afterwards.
            UiState.help_query = "facture"
            compare(input.text, "facture")
        }

        function test_routes_data() {
            return [
                { tag: "what's new", item: "help_chip_changelog", signal: "open_page", args: ["changelog"] },
                { tag: "expert", item: "help_chip_expert", signal: "open_page", args: ["expert"] },
                { tag: "assistant chip", item: "help_chip_assistant", signal: "open_assistant", args: [] },
                { tag: "support", item: "help_support_button", signal: "open_page", args: ["support"] },
                { tag: "assistant button", item: "help_assistant_button", signal: "open_assistant", args: [] },
            ]
        }
        function test_routes(row) {
            var page = make()
            spy.signalName = row.signal
            spy.clear()
            var item = findChild(page, row.item)
            verify(item, row.item)
            mouseClick(item)
            compare(spy.count, 1)
            compare(Array.prototype.slice.call(spy.signalArguments[0]), row.args)
        }

        function test_labels_data() {
            return [
                { tag: "french", lang: "fr", chip: "Nouveautés v14.0.6", footer: "Vous ne trouvez pas votre réponse ?",
                  title: "Comment maîtriser le logiciel ?" },
                { tag: "english", lang: "en", chip: "What's new in v14.0.6", footer: "Can't find your answer?",
                  title: "How do I get the most out of the software?" },
                { tag: "japanese", lang: "ja", chip: "v14.0.6 の新機能", footer: "お探しの回答が見つかりませんか？" },
            ]
        }
        function test_labels(row) {
            UiState.ui_lang = row.lang
            var page = make()
            compare(findChild(page, "help_chip_changelog").text, row.chip)
            compare(findChild(page, "help_footer_title").text, row.footer)
            if (row.title) compare(findChild(page, "help_title").text, row.title)
        }

        function test_alignment_data() {
            return [{ tag: "left to right", rtl: false, start: Text.AlignLeft },
                    { tag: "right to left", rtl: true, start: Text.AlignRight }]
        }
        function test_alignment(row) {
            UiState.right_to_left = row.rtl
            var page = make()
            compare(findChild(page, "help_badge_text").horizontalAlignment, row.start)
            compare(findChild(page, "help_search_placeholder").horizontalAlignment, row.start)
            var icon = findChild(page, "help_search_icon")
            verify(icon.x + icon.width <= findChild(page, "help_search_input").x, "the icon stays before the input")
            var centred = ["help_title", "help_subtitle", "help_footer_title", "help_footer_text"]
            for (var i = 0; i < centred.length; ++i)
                compare(findChild(page, centred[i]).horizontalAlignment, Text.AlignHCenter, centred[i])
        }

        function test_theme_recolours_the_field_and_footer_data() {
            return [
                { tag: "light", dark: false, field: "#ffffff", input: "#0f172a", placeholder: "#94a3b8" },
                { tag: "dark", dark: true, field: "#121a2b", input: "#e8ebf3", placeholder: "#6f7a93" },
            ]
        }
        function test_theme_recolours_the_field_and_footer(row) {
            var page = make()
            UiState.dark = row.dark
            compare(String(findChild(page, "help_search_field").color), row.field)
            compare(String(findChild(page, "help_search_input").color), row.input)
            compare(String(findChild(page, "help_footer_title").color), row.input)
            compare(String(findChild(page, "help_search_placeholder").color), row.placeholder)
            compare(String(findChild(findChild(page, "help_footer"), "card_surface").color), row.field)
        }

        function test_shortcut_chips_stay_white_in_both_themes_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }
        function test_shortcut_chips_stay_white_in_both_themes(row) {
            UiState.dark = row.dark
            var page = make()
            var chip = findChild(page, "help_chip_expert")
            var face = findChild(chip, "chip_face")
            verify(Qt.colorEqual(face.color, "#FFFFFF"))
            mouseMove(chip, 10, 10)
            tryVerify(function() { return Qt.colorEqual(face.color, "#F1F2FF") })
            mouseMove(page, 1, 1)
            tryVerify(function() { return Qt.colorEqual(face.color, "#FFFFFF") })
        }

        function test_banner_and_search_box_geometry() {
            var page = make()
            var banner = findChild(page, "help_banner")
            // 34 px above the badge, 30 px under the last row.
            compare(findChild(page, "help_badge").mapToItem(banner, 0, 0).y, 34)
            var field = findChild(page, "help_search_field")
            var column = field.parent.parent
            compare(banner.height, 34 + column.implicitHeight + 30)
            compare(field.parent.height, 62)
            compare(field.y, 10)
            compare(findChild(page, "help_search_icon").x, 20)
            var input = findChild(page, "help_search_input")
            compare(input.x, 51)
            compare(input.x + input.width, field.width - 16, "an empty field reaches 16 px from the end")
            compare(field.width, 600, "the box stops at 600 px on a wide page")
            // The chips' 38 px row: 32 px chips 6 px down it.
            var chip = findChild(page, "help_chip_expert")
            compare(chip.height, 32)
            compare(chip.mapToItem(banner, 0, 0).y - field.parent.mapToItem(banner, 0, 0).y, 62 + 12 + 6)
            compare(banner.height, findChild(page, "help_chips").parent.mapToItem(banner, 0, 0).y + 38 + 30)
            // Across it asks for its widest line unwrapped, the 600 px box
            // included, and at least for its chips' row.
            var chips = findChild(page, "help_chips")
            var title = findChild(page, "help_title"), subtitle = findChild(page, "help_subtitle")
            compare(banner.implicitWidth, 68 + Math.max(600, chips.implicitWidth, banner.badge_width,
                                                        title.implicitWidth, subtitle.implicitWidth))
            verify(banner.implicitWidth >= 668)
            verify(banner.Layout.minimumWidth >= 68 + chips.implicitWidth)
            verify(banner.Layout.minimumWidth < banner.implicitWidth)
        }

        function test_support_card_geometry() {
            var page = make()
            var footer = findChild(page, "help_footer")
            var title = findChild(page, "help_footer_title")
            var text = findChild(page, "help_footer_text")
            var support = findChild(page, "help_support_button")
            compare(title.mapToItem(footer, 0, 0).y, 34)
            compare(text.mapToItem(footer, 0, 0).y, 34 + title.height + 8)
            var row_top = text.mapToItem(footer, 0, 0).y + text.height + 8
            compare(support.mapToItem(footer, 0, 0).y, row_top + 12, "the buttons 12 px down their 60 px row")
            compare(support.height, 48)
            compare(findChild(page, "help_assistant_button").height, 48)
            compare(footer.height, row_top + 60 + 34)
            // Across: the one-line title and buttons at least, the text
            // unwrapped at best, with 34 px either side.
            var buttons = support.parent
            compare(footer.Layout.minimumWidth, 68 + Math.max(title.implicitWidth, buttons.implicitWidth))
            compare(footer.implicitWidth, Math.max(footer.Layout.minimumWidth, 68 + text.implicitWidth))
        }

        // The chips keep one 38 px row, centred, 6 px down it: in Portuguese
        // and German at the smallest window the page scrolls sideways to
        // hold them.
        function test_chips_keep_one_row_data() {
            return [
                { tag: "French, wide", lang: "fr", width: 1032, scrolls: false },
                { tag: "Portuguese, 1024 px window", lang: "pt", width: 740, scrolls: true },
                { tag: "German, 1024 px window", lang: "de", width: 740, scrolls: true },
            ]
        }
        function test_chips_keep_one_row(row) {
            UiState.ui_lang = row.lang
            root.width = row.width
            var page = make()
            var chips = findChild(page, "help_chips")
            var banner = findChild(page, "help_banner")
            compare(chips.parent.height, 38)
            compare(page.contentWidth > page.width, row.scrolls)
            compare(page.contentWidth, Math.max(page.width, 2 * 32 + 2 * 34 + chips.implicitWidth,
                                                page.content_min_width))
            var x = chips.children[0].mapToItem(banner, 0, 0).x
            fuzzyCompare(x, (banner.width - chips.implicitWidth) / 2, 1)
            for (var i = 0; i < chips.children.length; ++i) {
                var chip = chips.children[i]
                var at = chip.mapToItem(banner, 0, 0)
                fuzzyCompare(at.x, x, 1)
                compare(at.y, chips.parent.mapToItem(banner, 0, 0).y + 6, "chip " + i + " on the row")
                compare(chip.height, 32)
                verify(at.x >= 34 - 0.5 && at.x + chip.width <= banner.width - 34 + 0.5, "chip " + i + " in the banner")
                x += chip.width + 10
            }
        }

        // The support card's title, the banner's badge and the no-result
        // lines keep one line: a long one widens the page rather than wrap,
        // run out of its pill or past the page's edges.
        function test_a_long_one_line_text_widens_the_page_data() {
            return [
                { tag: "support title", item: "help_footer_title", room: 0 },
                { tag: "badge", item: "help_badge_text", room: 14 + 15 + 8 + 16 },
                { tag: "no-result hint", item: "help_no_results_hint", room: 80 - 2 * 34 },
            ]
        }
        function test_a_long_one_line_text_widens_the_page(row) {
            UiState.help_result_count = 0
            var page = make()
            var label = findChild(page, row.item)
            var before = page.content_min_width
            label.text = "Vous ne trouvez pas votre réponse ? ".repeat(8)
            compare(label.lineCount, 1)
            tryVerify(function() { return page.content_min_width >= 2 * 32 + 2 * 34 + label.implicitWidth + row.room })
            verify(page.content_min_width > before)
            if (row.item === "help_badge_text") {
                var badge = findChild(page, "help_badge")
                tryVerify(function() { return label.x + label.width <= badge.width - 16 + 0.5 }, 5000,
                          "the badge text stays inside its pill")
                compare(badge.width, row.room + label.implicitWidth)
            }
        }

        // The support card's text wraps between its words only: a word
        // wider than the title and the buttons widens the card, and the
        // page with it, so the word stays inside the card.
        function test_a_long_word_of_the_support_text_widens_the_page() {
            var page = make()
            var footer = findChild(page, "help_footer")
            var text = findChild(page, "help_footer_text")
            var buttons = findChild(page, "help_support_button").parent
            text.text = "Notre " + "Rindfleischetikettierungsüberwachungsaufgabenübertragungsgesetz".repeat(2) + " pas à pas."
            root.width = 600
            tryVerify(function() { return text.implicitWidth > 0 && page.contentWidth >= page.content_min_width - 0.5 })
            var title_width = findChild(page, "help_footer_title").implicitWidth
            verify(text.contentWidth > Math.max(title_width, buttons.implicitWidth), "the word is the card's widest line")
            fuzzyCompare(footer.Layout.minimumWidth, 68 + text.contentWidth, 1)
            verify(page.content_min_width >= 2 * 32 + footer.Layout.minimumWidth)
            tryVerify(function() { return text.contentWidth <= text.width + 0.5 }, 5000, "the word stays inside the card")
        }

        // The support card's buttons: a theme switch gives the new face at
        // once (only the pointer's changes fade), and their 17 px icons
        // stand 15.5 px down the 48 px face.
        function test_panel_buttons_data() {
            return [
                { tag: "support", item: "help_support_button", light: "#4f46e5", dark: "#4f46e5" },
                { tag: "assistant", item: "help_assistant_button", light: "#ffffff", dark: "#121a2b" },
            ]
        }
        function test_panel_buttons(row) {
            var page = make()
            var button = findChild(page, row.item)
            var face = findChild(button, "button_face")
            compare(String(face.color), row.light)
            UiState.dark = true
            compare(String(face.color), row.dark)
            var icon = findChild(button, "button_icon")
            compare(icon.width, 17)
            compare(icon.mapToItem(button, 0, 0).y, 15.5)
        }

        function test_glow_hangs_over_the_upper_right() {
            var page = make()
            var banner = findChild(page, "help_banner")
            var glow = findChild(page, "help_banner_glow")
            compare([glow.x, glow.y, glow.width, glow.height],
                    [banner.width * 0.62, -banner.height * 0.6, banner.width * 0.6, banner.height * 1.6])
            compare(glow.radius, banner.height * 0.8)
        }

        // The glow overhangs the upper right corner: past the rounded
        // corner nothing is drawn, inside the banner it lightens the blue.
        function test_glow_stops_at_the_rounded_corner() {
            // On the dark page a light that spills over would show.
            UiState.dark = true
            var page = make()
            var banner = findChild(page, "help_banner")
            var image = grabImage(page)
            var at = banner.mapToItem(page, 0, 0)
            var right = at.x + banner.width
            // The corner's outside shows the dark page under the banner's
            // faint shadow, none of the light.
            verify(image.pixel(right - 2, at.y + 2).r < 0x30 / 255, "no light past the rounded corner")
            var lit = image.pixel(right - 40, at.y + 40)
            verify(lit.r > 0x4B / 255 + 0.02, "the glow lightens the banner near the corner")
        }
    }
}
