import QtQuick
import QtTest
import Pivomark

// The statistics screen's getting-started cards: the no-site card, the
// install card (steps, snippet, buttons, the no-cookie note at the wide
// breakpoint, the busy extension download), the tracking-script panel with
// its old-pixel note by script mode, the migration banner and the
// double-tracking warning, whose buttons open the panel at the page's top.
Item {
    id: root
    width: 1200
    height: 900

    readonly property string script: "<script src=\"https://pivomark.fr/la.js\" data-site=\"boulangerie\" defer></script>"
    readonly property string pixel: "<img src=\"https://pivomark.fr/?referencement=boulangerie\" alt=\"pivomark.fr\" height=\"1\" width=\"1\" style=\"display:none\">"

    Component { id: no_site_component; NoSiteState { width: 900 } }
    Component { id: install_component; InstallScriptCard { width: 1000 } }
    Component { id: panel_component; TrackingScriptPanel { width: 1000 } }
    Component { id: banner_component; MigrationBanner { width: 1000 } }
    Component { id: warning_component; DoubleTrackingWarning { width: 1000 } }

    LayoutSettle { id: layouts }
    TextMetrics { id: narrow_letters; text: "iiiiiiii" }
    TextMetrics { id: wide_letters; text: "MMMMMMMM" }
    SignalSpy { id: open_page_spy; target: UiState; signalName: "open_page" }
    SignalSpy { id: copy_spy; target: UiState; signalName: "copy_tracking_script" }
    SignalSpy { id: download_spy; target: UiState; signalName: "download_wordpress_extension" }

    TestCase {
        name: "AnalyticsOnboarding"
        when: windowShown

        function init() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.site_address = "https://www.boulangerie.fr"
            UiState.script_tag = root.script
            UiState.pixel_tag = root.pixel
            UiState.analytics_script_mode = "aucun"
            UiState.wordpress_extension_busy = false
            UiState.analytics_script_open = false
            UiState.page_scroll_y = -420
            var spies = [open_page_spy, copy_spy, download_spy]
            for (var i = 0; i < spies.length; ++i) spies[i].clear()
        }
        function make(component, props) {
            var item = createTemporaryObject(component, root, props || {})
            layouts.settle(item)
            return item
        }
        function all(item, name) {
            var out = []
            function walk(it) {
                for (var i = 0; i < it.children.length; ++i) {
                    var c = it.children[i]
                    if (c.objectName === name) out.push(c)
                    walk(c)
                }
            }
            walk(item)
            return out
        }
        function part(item, name) { var found = all(item, name); return found.length ? found[0] : null }
        function present(item, name) {
            var p = part(item, name)
            return p !== null && p.visible && (p.active === undefined || p.active)
        }

        function test_no_site_card_sends_to_the_add_page() {
            var card = make(no_site_component)
            compare(part(card, "empty_title").text, "Aucun site à analyser")
            compare(part(card, "empty_message").text, "Ajoutez votre premier site pour suivre ses visiteurs en temps réel.")
            var button = part(card, "no_site_add")
            compare(part(button, "gradient_label").item.text, "Ajouter un site")
            fuzzyCompare(button.x + button.width / 2, card.width / 2, 0.5)
            mouseClick(button)
            compare(open_page_spy.count, 1)
            compare(open_page_spy.signalArguments[0][0], "add")
            UiState.ui_lang = "en"
            compare(part(card, "empty_message").text, "Add your first site to follow its visitors in real time.")
        }
        // The head and the button stand 36 px inside the card; the button
        // keeps its whole label, so a card too narrow for it puts it at the
        // inner edge rather than squeezing it.
        function test_no_site_card_places_its_head_and_button_36_px_in_data() {
            return [
                { tag: "wide card: the button centred", width: 900 },
                { tag: "card narrower than the button", width: 150 },
            ]
        }
        function test_no_site_card_places_its_head_and_button_36_px_in(row) {
            var card = make(no_site_component, { width: row.width })
            var column = part(card, "empty_column")
            compare(column.mapToItem(card, 0, 0).x, 36)
            compare(column.width, row.width - 72)
            var button = part(card, "no_site_add")
            compare(button.width, button.implicitWidth)
            compare(button.height, 40)
            compare(button.x, 36 + Math.max(0, (row.width - 72 - button.implicitWidth) / 2))
            compare(card.height, 36 + column.implicitHeight + 12 + 40 + 36)
            // Inside the button: 16 px, the 17 px icon level with the
            // middle, 8 px, the 13.5 px label, 16 px.
            var icon = part(button, "gradient_icon")
            var label = part(button, "gradient_label").item
            compare(icon.mapToItem(button, 0, 0).x, 16)
            compare(icon.mapToItem(button, 0, 0).y, 11.5)
            compare(icon.width, 17)
            compare(label.mapToItem(button, 0, 0).x, 16 + 17 + 8)
            compare(label.px, 13.5)
            compare(button.width, 16 + 17 + 8 + label.implicitWidth + 16)
        }
        // The narrowest the card asks the page for keeps the whole title
        // (never shortened), the message's longest word and the button
        // inside the 36 px on each side, in a language whose title is the
        // widest part as well as one whose button is.
        function test_no_site_card_asks_room_for_its_whole_title_data() {
            return [{ tag: "fr", lang: "fr" }, { tag: "de", lang: "de" }, { tag: "ja", lang: "ja" }]
        }
        function test_no_site_card_asks_room_for_its_whole_title(row) {
            UiState.ui_lang = row.lang
            var card = make(no_site_component)
            var title = part(card, "empty_title")
            var button = part(card, "no_site_add")
            verify(card.minimum_width >= Math.ceil(title.implicitWidth) + 72,
                   "title " + title.implicitWidth + " in " + card.minimum_width)
            verify(card.minimum_width >= button.implicitWidth + 72)
            card.width = card.minimum_width
            layouts.settle(card)
            var left = title.mapToItem(card, 0, 0).x
            verify(left >= 36 - 0.5 && left + title.width <= card.width - 36 + 0.5)
            verify(title.contentWidth <= title.width + 0.5, "the title fits its line: " + title.contentWidth + " > " + title.width)
            UiState.ui_lang = "fr"
        }


        function test_install_card_names_the_site_between_its_two_sentences_data() {
            return [
                { tag: "fr", lang: "fr", text: "Aucune visite n'a encore été enregistrée pour https://www.boulangerie.fr. Dès que le script est en place, tout le tableau de bord ci-dessous se remplit tout seul." },
                { tag: "ja", lang: "ja", text: "次のサイトではまだ訪問が記録されていません：https://www.boulangerie.fr。スクリプトを設置すると、以下のダッシュボード全体が自動的に集計されます。" },
            ]
        }
        function test_install_card_names_the_site_between_its_two_sentences(row) {
            UiState.ui_lang = row.lang
            var card = make(install_component)
            compare(part(card, "install_sentence").text, row.text)
        }

        // The steps start from their own one-line widths and share what is
        // left equally; a narrow card squeezes them, never below their
        // longest words, and they keep within the card.
        function test_install_steps_share_the_row_by_content_data() {
            return [{ tag: "wide card", width: 1400, wide: true }, { tag: "narrow card", width: 600, wide: false }]
        }
        function test_install_steps_share_the_row_by_content(row) {
            var card = make(install_component, { width: row.width })
            var boxes = all(card, "step_text").map(function(t) { return t.parent })
            var steps = part(card, "install_steps")
            tryVerify(function() { return boxes[2].x + boxes[2].width > 0 })
            var spare = card.width - 40 - 20
            for (var i = 0; i < 3; ++i) spare -= boxes[i].preferred_width
            for (var k = 0; k < 3; ++k) {
                if (row.wide) {
                    verify(spare > 0)
                    fuzzyCompare(boxes[k].width, boxes[k].preferred_width + spare / 3, 1)
                } else {
                    verify(spare < 0)
                    verify(boxes[k].width >= boxes[k].minimum_width - 0.5, "step " + k + " " + boxes[k].width)
                }
                if (k > 0) fuzzyCompare(boxes[k].x, boxes[k - 1].x + boxes[k - 1].width + 10, 0.5)
            }
            verify(boxes[2].x + boxes[2].width <= steps.width + 0.5)
        }

        // The steps row is as tall as its tallest step asks: the text's
        // height (at least the disc) and 10 px above and below. Each box is
        // drawn at least 56 px high, so a one-line step reaches into the
        // 12 px under its row, down to the code box's edge and no further.
        function test_the_steps_row_takes_what_its_steps_ask_data() {
            return [{ tag: "one line", width: 1500, lines: 1 }, { tag: "wrapped", width: 640, lines: 2 }]
        }
        function test_the_steps_row_takes_what_its_steps_ask(row) {
            var card = make(install_component, { width: row.width })
            var texts = all(card, "step_text")
            var tallest = Math.max.apply(null, texts.map(function(t) { return t.implicitHeight }))
            var most = Math.max.apply(null, texts.map(function(t) { return t.lineCount }))
            if (row.lines === 1) compare(most, 1); else verify(most > 1)
            var steps = part(card, "install_steps"), code_box = part(card, "script_code").parent
            fuzzyCompare(steps.height, Math.max(24, tallest) + 20, 0.5)
            fuzzyCompare(code_box.y - steps.y, steps.height + 12, 0.5)
            texts.forEach(function(t) {
                var box = t.parent
                fuzzyCompare(box.height, Math.max(56, Math.max(24, t.implicitHeight) + 20), 0.5)
                verify(box.y + box.height <= code_box.y - steps.y + 0.5, "a box runs into the code box")
            })
        }

        function test_install_card_shows_three_steps_and_the_snippet() {
            var card = make(install_component)
            var texts = all(card, "step_text")
            compare(texts.length, 3)
            compare(texts[1].text, "Collez-le juste avant </body> sur toutes les pages de votre site.")
            var steps = part(card, "install_steps")
            for (var i = 0; i < 3; ++i) {
                var box = texts[i].parent
                verify(box.height >= 56, "step " + i + " is at least 56 px high")
                // The number stands in the middle of its 24 px disc, to the half pixel.
                var number = part(box, "step_number")
                compare(number.text, String(i + 1))
                compare(number.x, (24 - number.width) / 2)
                compare(number.y, (24 - number.height) / 2)
            }
            var code = part(card, "script_code")
            compare(code.text, root.script)
            compare(code.textFormat, TextEdit.PlainText)
            verify(code.readOnly)
            // The snippet starts at the box's top-left corner, 12 px in; the 22 px to spare stay below it.
            var first = code.mapToItem(code.parent, code.positionToRectangle(0).x, code.positionToRectangle(0).y)
            compare(first.x, 12)
            compare(first.y, 0)
            fuzzyCompare(code.parent.height, code.contentHeight + 22, 0.5)
            compare(part(card, "install_title").horizontalAlignment, Text.AlignLeft)
            UiState.right_to_left = true
            compare(part(card, "install_title").horizontalAlignment, Text.AlignRight)
            compare(texts[0].horizontalAlignment, Text.AlignRight)
        }

        function test_the_no_cookie_note_needs_more_than_900_px_data() {
            return [
                { tag: "900", width: 900, note: false },
                { tag: "901", width: 901, note: true },
                { tag: "600", width: 600, note: false },
                // A page scrolling sideways lays the card out wider than the screen's content.
                { tag: "content 880 in a 1000 px card", width: 1000, content: 880, note: false },
                { tag: "content 901 in a 1000 px card", width: 1000, content: 901, note: true },
            ]
        }
        function test_the_no_cookie_note_needs_more_than_900_px(row) {
            var card = make(install_component, { width: row.width, content_width: row.content || row.width })
            compare(present(card, "install_cookieless_note"), row.note)
        }

        // The note spans the buttons' row from its top: its text box takes
        // the row's whole height with the line centred in it, and its
        // shield sits in the row's middle.
        function test_the_no_cookie_note_spans_the_buttons_row() {
            var card = make(install_component)
            var note = part(card, "install_cookieless_note")
            var text = part(card, "install_cookieless_text")
            var icon = part(card, "install_cookieless_icon")
            var actions = part(card, "install_actions")
            compare(note.y, 0)
            compare(note.height, actions.height)
            compare(actions.height, part(card, "script_copy_button").height)
            compare(text.y, 0)
            compare(text.height, actions.height)
            compare(text.verticalAlignment, Text.AlignVCenter)
            compare(text.lineCount, 1)
            fuzzyCompare(icon.y, (actions.height - 14) / 2, 0.01)
        }

        // The snippet and the old pixel's code are asked for in Consolas;
        // where that is missing the face standing in for it is a monospace
        // one too.
        function test_code_is_set_in_consolas_data() {
            return [{ tag: "install card snippet", panel: false, mode: "aucun", name: "script_code" },
                    { tag: "panel snippet", panel: true, mode: "aucun", name: "script_code" },
                    { tag: "old pixel", panel: true, mode: "ancien", name: "old_pixel_code" }]
        }
        function test_code_is_set_in_consolas(row) {
            UiState.analytics_script_mode = row.mode
            var code = part(make(row.panel ? panel_component : install_component), row.name)
            compare(code.font.family, "Consolas")
            narrow_letters.font = code.font
            wide_letters.font = code.font
            fuzzyCompare(narrow_letters.advanceWidth, wide_letters.advanceWidth, 0.01)
        }

        function test_copy_buttons_hand_the_copy_to_the_handler_data() {
            return [
                { tag: "install card", component: install_component },
                { tag: "script panel", component: panel_component },
            ]
        }
        function test_copy_buttons_hand_the_copy_to_the_handler(row) {
            var item = make(row.component)
            var button = part(item, "script_copy_button")
            compare(part(button, "button_label").item.text, "Copier le script")
            mouseClick(button)
            compare(copy_spy.count, 1)
            UiState.script_tag = ""
            mouseClick(button)
            compare(copy_spy.count, 2, "an empty script is the handler's to refuse")
        }

        function test_copying_from_the_install_card_leaves_nothing_selected() {
            var item = make(install_component)
            var field = part(item, "script_code")
            field.select(8, 20)
            compare(field.selectedText, root.script.substring(8, 20))
            mouseClick(part(item, "script_copy_button"))
            compare(copy_spy.count, 1)
            compare(field.selectedText, "")
        }

        // A button whose label is emptied keeps its icon alone, centred in
        // its side padding (16 px, 12 px for the banner's smaller button).
        // The banner's two buttons share one width, so only the label's
        // absence is checked there.
        function test_buttons_without_a_label_data() {
            return [
                { tag: "install copy", component: install_component, label: "copy_label", button: "script_copy_button", alone: 17 + 32 },
                { tag: "install WordPress", component: install_component, label: "wordpress_label", button: "wordpress_button", alone: 17 + 32 },
                { tag: "panel copy", component: panel_component, label: "copy_label", button: "script_copy_button", alone: 17 + 32 },
                { tag: "panel WordPress", component: panel_component, label: "wordpress_label", button: "wordpress_button", alone: 17 + 32 },
                { tag: "banner view", component: banner_component, label: "view_label", button: "migration_view_button",
                  label_part: "gradient_label", icon_part: "gradient_icon" },
                { tag: "banner WordPress", component: banner_component, label: "wordpress_label", button: "wordpress_button" },
            ]
        }
        function test_buttons_without_a_label(row) {
            var props = {}
            props[row.label] = ""
            var item = make(row.component, props)
            var button = part(item, row.button)
            verify(!present(button, row.label_part || "button_label"))
            verify(present(button, row.icon_part || "button_icon"))
            if (row.alone) compare(button.width, row.alone)
        }

        // Each card reports the width it needs to the page: given its
        // preferred width its texts take one line each and the site is not
        // cut; given its minimum width nothing runs past its box, the site
        // being cut down to "…". Its minimum is below its preferred width.
        function test_cards_report_the_width_they_need_data() {
            return [
                { tag: "install card", component: install_component, mode: "aucun",
                  wrapped: ["install_title", "install_sentence", "step_text"] },
                { tag: "install card, German", component: install_component, mode: "aucun", lang: "de",
                  wrapped: ["install_title", "install_sentence", "step_text"] },
                { tag: "script panel", component: panel_component, mode: "ancien",
                  wrapped: ["script_note", "old_pixel_title"] },
                { tag: "migration banner", component: banner_component, mode: "ancien",
                  wrapped: ["migration_title", "migration_body"] },
                { tag: "migration banner, Japanese", component: banner_component, mode: "ancien", lang: "ja",
                  wrapped: ["migration_title", "migration_body"] },
            ]
        }
        function test_cards_report_the_width_they_need(row) {
            UiState.ui_lang = row.lang || "fr"
            UiState.analytics_script_mode = row.mode
            var item = make(row.component)
            verify(item.minimum_width > 0)
            verify(item.minimum_width < item.implicitWidth, "the texts can wrap below the preferred width")
            var texts = [].concat.apply([], row.wrapped.map(function(name) { return all(item, name) }))
            verify(texts.length >= row.wrapped.length)

            item.width = item.implicitWidth
            layouts.settle(item)
            texts.forEach(function(t) { compare(t.lineCount, 1, t.objectName + " on one line: " + t.text) })
            var site = part(item, "script_site")
            if (site) verify(!site.truncated)

            item.width = item.minimum_width
            layouts.settle(item)
            texts.forEach(function(t) {
                verify(t.contentWidth <= t.width + 0.5, t.objectName + " fits its box: " + t.contentWidth + " > " + t.width)
                var right = t.mapToItem(item, t.width, 0).x
                verify(right <= item.width + 0.5, t.objectName + " stays inside the card")
            })
            var rows = ["install_actions", "script_actions", "migration_buttons"].map(function(name) { return part(item, name) })
            rows.forEach(function(r) {
                if (!r) return
                verify(r.mapToItem(item, r.implicitWidth, 0).x <= item.width - 16 + 0.5, r.objectName + " fits")
            })
            UiState.ui_lang = "fr"
        }

        function test_the_extension_button_takes_one_download_at_a_time_data() {
            return [
                { tag: "install card", component: install_component },
                { tag: "script panel", component: panel_component },
                { tag: "migration banner", component: banner_component },
            ]
        }
        function test_the_extension_button_takes_one_download_at_a_time(row) {
            var item = make(row.component)
            var button = part(item, "wordpress_button")
            compare(part(button, "button_label").item.text, "Extension WordPress")
            verify(present(button, "button_icon"))
            verify(!present(button, "button_busy"))
            mouseClick(button)
            compare(download_spy.count, 1)
            UiState.wordpress_extension_busy = true
            verify(present(button, "button_busy"))
            verify(!present(button, "button_icon"))
            mouseClick(button)
            compare(download_spy.count, 1, "no second download while one runs")
            compare(part(button, "button_touch").cursorShape, Qt.PointingHandCursor, "the hand stays while busy")
            UiState.wordpress_extension_busy = false
            verify(present(button, "button_icon"))
            mouseClick(button)
            compare(download_spy.count, 2)
        }

        // The extension button is lit only under the pointer: pressed and
        // dragged off, it shows its resting face, and the release there
        // starts nothing.
        function test_the_extension_button_is_lit_only_under_the_pointer_data() {
            return [
                { tag: "install card", component: install_component },
                { tag: "script panel", component: panel_component },
                { tag: "migration banner", component: banner_component },
            ]
        }
        function test_the_extension_button_is_lit_only_under_the_pointer(row) {
            var item = make(row.component)
            var button = part(item, "wordpress_button"), face = part(button, "button_face")
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(function() { return Qt.colorEqual(face.color, Theme.surface_muted) })
            mousePress(button, button.width / 2, button.height / 2)
            mouseMove(button, button.width / 2, button.height + 30)
            tryVerify(function() { return Qt.colorEqual(face.color, Theme.surface_raised) }, 1000, "resting face once dragged off")
            mouseRelease(button, button.width / 2, button.height + 30)
            compare(download_spy.count, 0)
        }

        // The pointer's changes fade over 120 ms everywhere; a theme switch
        // fades the extension button's face in the panel and the install
        // card, and changes it at once in the migration banner.
        function test_the_extension_button_face_fades_where_asked_data() {
            return [
                { tag: "install card", component: install_component, theme_fades: true },
                { tag: "script panel", component: panel_component, theme_fades: true },
                { tag: "migration banner", component: banner_component, theme_fades: false },
            ]
        }
        function test_the_extension_button_face_fades_where_asked(row) {
            var item = make(row.component)
            var button = part(item, "wordpress_button"), face = part(button, "button_face")
            verify(Qt.colorEqual(face.color, "#FFFFFF"))
            UiState.dark = true
            compare(Qt.colorEqual(face.color, "#121A2B"), !row.theme_fades, "the dark face at once")
            tryVerify(function() { return Qt.colorEqual(face.color, "#121A2B") })
            mouseMove(button, button.width / 2, button.height / 2)
            verify(!Qt.colorEqual(face.color, "#1D2842"), "the hover colour fades in")
            tryVerify(function() { return Qt.colorEqual(face.color, "#1D2842") })
            mouseMove(item, 1, 1)
            UiState.dark = false
        }

        function test_the_old_pixel_shows_for_exact_modes_data() {
            return [
                { tag: "aucun", mode: "aucun", shown: false },
                { tag: "ancien", mode: "ancien", shown: true },
                { tag: "mixte", mode: "mixte", shown: true },
                { tag: "capital", mode: "Ancien", shown: false },
                { tag: "trailing blank", mode: "mixte ", shown: false },
                { tag: "nouveau", mode: "nouveau", shown: false },
                { tag: "empty", mode: "", shown: false },
            ]
        }
        function test_the_old_pixel_shows_for_exact_modes(row) {
            UiState.analytics_script_mode = row.mode
            var panel = make(panel_component)
            compare(present(panel, "old_pixel_note"), row.shown)
        }

        function test_the_old_pixel_is_shown_as_its_code_never_drawn() {
            UiState.analytics_script_mode = "ancien"
            var panel = make(panel_component)
            var code = part(panel, "old_pixel_code")
            compare(code.text, root.pixel)
            compare(code.textFormat, Text.PlainText)
            verify(code.height > 5, "the code takes room as text")
            compare(part(panel, "old_pixel_title").text, "Ancien pixel à retirer de vos pages (s'il y est encore) :")
            var before = panel.height
            UiState.analytics_script_mode = "aucun"
            layouts.settle(panel)
            verify(panel.height < before, "the panel shrinks without the note")
        }

        function test_panel_names_the_site_and_cuts_a_long_address() {
            var panel = make(panel_component)
            var site = part(panel, "script_site")
            compare(site.text, "Site : https://www.boulangerie.fr")
            compare(site.elide, Text.ElideRight)
            UiState.site_address = ""
            compare(site.text, "Site : ")
            UiState.site_address = "https://" + "tres-long-".repeat(40) + ".fr"
            panel.width = 600
            layouts.settle(panel)
            var copy = part(panel, "script_copy_button"), wordpress = part(panel, "wordpress_button")
            compare(copy.width, copy.implicitWidth)
            compare(wordpress.width, wordpress.implicitWidth)
            verify(site.x + site.width <= panel.width - 32 + 0.5, "the address stays inside the row")
            verify(site.truncated)
        }

        // The site's name keeps its own width while it fits, so that in
        // right to left its right-aligned text stays beside the buttons;
        // with no room left it is cut down to the ellipsis, never to nothing.
        function test_the_site_stands_beside_the_buttons_data() {
            return [
                { tag: "left to right", rtl: false, width: 1000, fits: true },
                { tag: "right to left", rtl: true, width: 1000, fits: true },
                { tag: "no room left", rtl: false, width: 300, fits: false },
            ]
        }
        function test_the_site_stands_beside_the_buttons(row) {
            UiState.right_to_left = row.rtl
            var panel = make(panel_component, { width: row.width })
            var site = part(panel, "script_site"), wordpress = part(panel, "wordpress_button")
            fuzzyCompare(site.x, wordpress.x + wordpress.width + 10, 0.5)
            compare(site.horizontalAlignment, row.rtl ? Text.AlignRight : Text.AlignLeft)
            if (row.fits) {
                fuzzyCompare(site.width, site.implicitWidth, 0.5)
                verify(!site.truncated)
            } else {
                verify(site.width >= 4, "the ellipsis keeps its room")
                verify(site.truncated)
            }
        }

        function test_a_copy_leaves_nothing_selected() {
            var panel = make(panel_component)
            var field = part(panel, "script_code")
            field.select(0, 12)
            compare(field.selectedText.length, 12)
            mouseClick(part(panel, "script_copy_button"))
            compare(copy_spy.count, 1)
            compare(field.selectedText, "")
        }

        // Selected code keeps the text's own colour on the light selection
        // tint (white on it would be unreadable), in either theme.
        function test_selected_code_stays_readable_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_selected_code_stays_readable(row) {
            UiState.dark = row.dark
            var field = part(make(panel_component), "script_code")
            field.select(0, 12)
            compare(field.selectedTextColor, Theme.text_primary)
            compare(field.selectionColor, Theme.primary_soft)
            verify(field.selectedTextColor !== Theme.white)
            UiState.dark = false
        }

        function test_view_buttons_open_the_panel_at_the_top_data() {
            return [
                { tag: "migration banner", component: banner_component, button: "migration_view_button" },
                { tag: "double tracking", component: warning_component, button: "double_tracking_view" },
            ]
        }
        function test_view_buttons_open_the_panel_at_the_top(row) {
            var item = make(row.component)
            mouseClick(part(item, row.button))
            verify(UiState.analytics_script_open)
            compare(UiState.page_scroll_y, 0)
            UiState.page_scroll_y = -200
            mouseClick(part(item, row.button))
            verify(UiState.analytics_script_open, "a second click keeps the panel open")
            compare(UiState.page_scroll_y, 0)
        }

        function test_banner_buttons_share_one_width_and_its_height_follows_the_text() {
            var banner = make(banner_component)
            var view = part(banner, "migration_view_button"), wordpress = part(banner, "wordpress_button")
            compare(view.width, wordpress.width)
            compare(view.height, 40)
            compare(wordpress.height, 32)
            verify(banner.height >= 108)
            var wide_height = banner.height
            banner.width = 560
            layouts.settle(banner)
            verify(banner.height > wide_height, "a narrow banner wraps its text and grows")
            compare(part(banner, "migration_title").text, "Passez au nouveau script Zeza Vevivozar")
        }

        function test_warning_is_the_message_height_plus_28() {
            var warning = make(warning_component)
            compare(warning.height, 60)
            var message = part(warning, "double_tracking_message")
            compare(part(part(warning, "double_tracking_view"), "button_label").item.text, "Voir")
            warning.width = 420
            layouts.settle(warning)
            compare(warning.height, message.implicitHeight + 28)
            verify(message.lineCount > 1)
        }

        // The warning asks for its message on one line beside the icon and the
        // button, and needs at least the message's longest word there.
        function test_warning_asks_for_one_line_and_needs_its_longest_word_data() {
            return [ { tag: "fr", lang: "fr" }, { tag: "de", lang: "de" }, { tag: "he", lang: "he" } ]
        }
        function test_warning_asks_for_one_line_and_needs_its_longest_word(row) {
            UiState.ui_lang = row.lang
            var warning = make(warning_component)
            var message = part(warning, "double_tracking_message")
            verify(warning.minimum_width > 0 && warning.minimum_width < warning.implicitWidth)
            warning.width = warning.implicitWidth
            layouts.settle(warning)
            compare(message.lineCount, 1)
            compare(warning.height, 60)
            warning.width = warning.implicitWidth - 24
            layouts.settle(warning)
            verify(message.lineCount > 1, "less than the natural width wraps the message")
            warning.width = warning.minimum_width
            layouts.settle(warning)
            verify(message.contentWidth <= message.width + 0.5, "every word fits at the minimum width")
            warning.width = warning.minimum_width - 24
            layouts.settle(warning)
            verify(message.contentWidth > message.width, "below the minimum the longest word no longer fits")
        }

        // Held down and moved off, "Voir" rests; released there it does nothing.
        function test_the_warning_button_held_and_moved_off_rests_and_does_nothing() {
            var warning = make(warning_component)
            var view = part(warning, "double_tracking_view"), face = part(view, "button_face")
            mouseMove(view, view.width / 2, view.height / 2)
            tryVerify(function() { return Qt.colorEqual(face.color, "#F1F4F9") })
            mousePress(view, view.width / 2, view.height / 2)
            mouseMove(view, view.width / 2, view.height + 30)
            tryVerify(function() { return Qt.colorEqual(face.color, "#FFFFFF") }, 3000, "the face rests off the button")
            mouseRelease(view, view.width / 2, view.height + 30)
            verify(!UiState.analytics_script_open)
            compare(UiState.page_scroll_y, -420)
        }

        function test_colours_follow_the_theme_data() {
            return [
                { tag: "light", dark: false, card: "#FFFFFF", warning: "#FFF6E5", warning_text: "#B45309" },
                { tag: "dark", dark: true, card: "#121A2B", warning: "#26F59E0B", warning_text: "#FCD34D" },
            ]
        }
        function test_colours_follow_the_theme(row) {
            UiState.dark = row.dark
            var card = make(install_component)
            verify(Qt.colorEqual(part(card, "card_surface").color, row.card))
            verify(Qt.colorEqual(part(card, "install_strip").color, "#4F46E5"))
            var warning = make(warning_component)
            verify(Qt.colorEqual(warning.color, row.warning))
            verify(Qt.colorEqual(part(warning, "double_tracking_message").color, row.warning_text))
            var banner = make(banner_component)
            verify(Qt.colorEqual(part(banner, "migration_title").color, "#312E81"), "the banner keeps its colours")
        }
    }
}
