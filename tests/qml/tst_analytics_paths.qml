import QtQuick
import QtTest
import Pivomark

// The visitor paths tab: the AI and contact chips, one path row (its
// caption line, chips, figure and separator by record, its height as the
// path wraps, its colours by theme) and the three cards with their empty
// texts and sentences.
Item {
    id: root
    width: 1000
    height: 900

    Component { id: chip_component; VisitMarkerChip { } }
    Component { id: row_component; VisitorPathRow { width: 400 } }
    Component { id: word_metrics; TextMetrics { } }
    Component { id: list_component; VisitorPathList { width: 400 } }
    ItemFinder { id: finder }
    Component { id: panel_component; VisitorPathsPanel { width: 1000 } }

    TestCase {
        name: "AnalyticsPaths"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
        }
        function init() { reset() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }

        function loaded(item, name) {
            var loader = findChild(item, name)
            return loader && loader.active ? loader.item : null
        }

        // A chip is 22 or 48 px wide, or its text's width where that is
        // longer, alone as in a path row, its text in the middle in every
        // reading direction.
        function test_chip_data() {
            return [
                { tag: "AI, French", contact: false, lang: "fr", cell: 22, colour: "#7c3aed", text: "IA" },
                { tag: "AI, Spanish", contact: false, lang: "es", cell: 22, colour: "#7c3aed", text: "IA" },
                { tag: "AI, German", contact: false, lang: "de", cell: 22, colour: "#7c3aed", text: "IA" },
                { tag: "AI, Hebrew", contact: false, lang: "he", cell: 22, colour: "#7c3aed", text: "IA" },
                { tag: "contact, French", contact: true, lang: "fr", cell: 48, colour: "#16a34a", text: "contact" },
                { tag: "contact, Spanish", contact: true, lang: "es", cell: 48, colour: "#16a34a", text: "contacto" },
                { tag: "contact, Hebrew", contact: true, lang: "he", cell: 48, colour: "#16a34a", text: "יצירת קשר" },
                // Longer than 48 px: the cell takes the text's width.
                { tag: "contact, Japanese", contact: true, lang: "ja", cell: 48, longer: true, colour: "#16a34a",
                  text: "お問い合わせ" },
            ]
        }
        function test_chip(row) {
            UiState.ui_lang = row.lang
            UiState.right_to_left = row.lang === "he"
            for (var dark = 0; dark < 2; ++dark) {
                UiState.dark = dark === 1
                var chip = createTemporaryObject(chip_component, root, { contact: row.contact })
                compare(chip.radius, 4)
                verify(Qt.colorEqual(chip.color, row.colour), "same colour in both themes")
                var text = findChild(chip, "chip_text")
                compare(text.text, row.text)
                compare(text.px, 10)
                var text_width = Math.ceil(text.implicitWidth)
                compare(chip.implicitWidth, Math.max(row.cell, text_width))
                compare(chip.implicitHeight, 15)
                compare(text.x, (chip.width - text.width) / 2)
                if (row.longer) verify(text_width > row.cell, "a text longer than its cell")

                var path = createTemporaryObject(row_component, root,
                                                 { row: row.contact ? { title: "/", contact: true } : { title: "/", ia: true } })
                waitForRendering(path)
                var cell = loaded(loaded(path, "caption_line"), row.contact ? "contact_chip" : "ai_chip")
                compare(cell.width, Math.max(row.cell, text_width))
                compare(cell.height, 15)
                var cell_text = findChild(cell, "chip_text")
                compare(cell_text.width, text.implicitWidth)
                compare(cell_text.x, (cell.width - cell_text.width) / 2)
            }
        }

        function test_row_parts_data() {
            return [
                { tag: "path only", row: { title: "/ › /contact" }, caption: false, ai: false, contact: false, figure: false },
                { tag: "AI without caption", row: { title: "/", ia: true }, caption: true, ai: true, contact: false,
                  figure: false, ai_x: 6 },
                { tag: "everything", row: { title: "/ › /tarifs", subtitle: "10:42 · Google", figure: "12 · 30 %",
                                            ia: true, contact: true }, caption: true, ai: true, contact: true, figure: true },
                { tag: "figure only", row: { title: "/", figure: "3" }, caption: false, ai: false, contact: false, figure: true },
            ]
        }
        function test_row_parts(data) {
            var row = createTemporaryObject(row_component, root, { row: data.row })
            waitForRendering(row)
            var caption = loaded(row, "caption_line")
            compare(caption !== null, data.caption)
            compare(loaded(row, "path_figure") !== null, data.figure)
            if (caption) {
                var ai = loaded(caption, "ai_chip")
                var contact = loaded(caption, "contact_chip")
                compare(ai !== null, data.ai)
                compare(contact !== null, data.contact)
                var text = findChild(caption, "caption_text")
                if (data.ai_x !== undefined) compare(ai.parent.x, data.ai_x)
                if (ai && contact) {
                    compare(ai.parent.x, text.width + 6)
                    compare(contact.parent.x, ai.parent.x + 22 + 6)
                }
            }
            var separator = findChild(row, "path_separator")
            compare(separator.height, 1)
            compare(separator.width, 400)
            compare(separator.y + 1, row.height)
            // Given less height than it asks for, or more, the row keeps its
            // separator exactly 1 px high.
            for (var given of [4, row.implicitHeight + 40]) {
                row.height = given
                compare(separator.height, 1, "in a row " + given + " px high")
            }
        }

        // The row reports the least width at which nothing covers anything:
        // the caption line whole, or the path's longest word beside the
        // whole figure, whichever is wider.
        function test_row_least_width_data() {
            var path = "/a › /unetreslonguepagedeservices"
            // A path may break after its slashes, so its longest word is a
            // page name.
            return [
                { tag: "path word alone", row: { title: path }, word: "unetreslonguepagedeservices", wider: "path" },
                { tag: "path word and figure", row: { title: path, figure: "42 · 12 %" },
                  word: "unetreslonguepagedeservices", wider: "path" },
                { tag: "caption wider than the path", row: { title: "/", subtitle: "lundi 10:42 · Google · Bordeaux · ordinateur",
                                                             ia: true }, word: "/", wider: "caption", chips: 6 + 22 },
                // The chips after an empty caption: its 0 px cell, then each
                // chip 6 px after the cell before it, and nothing after them.
                { tag: "chips alone", row: { title: "/", ia: true, contact: true }, word: "/", wider: "caption",
                  chips: 6 + 22 + 6 + 48 },
            ]
        }
        function test_row_least_width(data) {
            var row = createTemporaryObject(row_component, root, { row: data.row, width: 600 })
            waitForRendering(row)
            var word = createTemporaryObject(word_metrics, root, { font: findChild(row, "path_label").font, text: data.word })
            var figure = loaded(row, "path_figure")
            var path_least = Math.ceil(word.advanceWidth) + (figure ? 8 + Math.ceil(figure.implicitWidth) : 0)
            var caption = loaded(row, "caption_line")
            var caption_least = caption ? caption.implicitWidth : 0
            if (data.chips !== undefined)
                compare(caption_least, Math.ceil(findChild(caption, "caption_text").implicitWidth) + data.chips,
                        "the caption text and its chips, 6 apart")
            verify(data.wider === "path" ? path_least > caption_least : caption_least > path_least)
            compare(row.least_width, Math.max(path_least, caption_least))
        }

        // A list asks for the widths of its widest row among all its rows,
        // one far below the window included, so that its card keeps its
        // width while the page scrolls: on one line, and at its least; a
        // chip counts as wide as the row draws it, the Japanese "contact"
        // past its 48 px cell too.
        function test_list_widths_count_the_rows_out_of_view_data() {
            var chips = { title: "/a", subtitle: "dimanche 23:59 · Google · Saint-Rémy-de-Provence", ia: true, contact: true }
            return [
                { tag: "path", far: { title: "/a › /unepagedontlenomestvraimenttreslong", figure: "3" } },
                { tag: "figure", far: { title: "/a", figure: "123 456 789 visites · 99 %" } },
                { tag: "caption and chips", far: chips },
                { tag: "caption and chips, Japanese", lang: "ja", far: chips },
            ]
        }
        function test_list_widths_count_the_rows_out_of_view(data) {
            UiState.ui_lang = data.lang || "fr"
            var path_row = i => ({ title: "/p" + (i % 3), subtitle: "lun.", figure: "1", ia: false, contact: false })
            var rows = Array.from({ length: 300 }, (_, i) => path_row(i))
            var far = Object.assign(path_row(0), data.far)
            var ordinary = createTemporaryObject(list_component, root, { rows: rows })
            var alone = createTemporaryObject(list_component, root, { rows: [far] })
            var list = createTemporaryObject(list_component, root, { rows: rows.concat([far]) })
            waitForRendering(list)
            verify(finder.all(list, "path_label").length < 300, "the fixture leaves rows out of view")
            verify(alone.least_width > ordinary.least_width + 20, "the far row is wider at its least")
            verify(alone.natural_width > ordinary.natural_width + 20, "the far row is wider on one line")
            compare(list.least_width, alone.least_width)
            compare(list.natural_width, alone.natural_width)
            // The one row made: its path's line holds the path label.
            var made = findChild(alone, "path_label").parent.parent
            fuzzyCompare(alone.least_width, made.least_width, 1)
            fuzzyCompare(alone.natural_width, made.implicitWidth, 1)
        }

        function test_row_wraps_and_keeps_its_figure() {
            var words = "/accueil › /services › /tarifs › /avis-clients › /contact › /merci"
            var short_row = createTemporaryObject(row_component, root, { row: { title: "/", figure: "42 · 12 %" } })
            var long_row = createTemporaryObject(row_component, root, { row: { title: words + " " + words, figure: "42 · 12 %" } })
            waitForRendering(long_row)
            verify(long_row.height > short_row.height + 10, "the long path wraps onto more lines")
            var figure = loaded(long_row, "path_figure")
            compare(figure.parent.x + figure.parent.width, 400)
            var label = findChild(long_row, "path_label")
            compare(label.y, figure.parent.y)
            verify(label.width + 8 + figure.parent.width <= 400.5)
        }

        // Narrower than its parts, the row keeps the caption text and the
        // figure at their whole widths: the chips are pushed past the edge
        // rather than laid over the caption, and only the path narrows.
        function test_narrow_row_keeps_caption_and_figure_whole() {
            var row = createTemporaryObject(row_component, root, { width: 120, row: {
                title: "/accueil › /services › /tarifs › /avis-clients", figure: "1 234 · 56 %",
                subtitle: "lundi 10:42 · Google · Bordeaux · ordinateur", ia: true, contact: true } })
            waitForRendering(row)
            var text = findChild(row, "caption_text")
            compare(text.width, Math.ceil(text.implicitWidth))
            var ai = loaded(loaded(row, "caption_line"), "ai_chip")
            compare(ai.parent.x, text.width + 6)
            verify(ai.parent.x > 120, "the chips lie past the row's edge")
            var figure = loaded(row, "path_figure")
            compare(figure.parent.width, Math.ceil(figure.implicitWidth))
            var label = findChild(row, "path_label")
            verify(label.lineCount > 1, "the path wraps")
        }

        function test_row_colours_data() {
            return [
                { tag: "light", dark: false, label: "#0f172a", caption: "#94a3b8", figure: "#475569", line: "#e7eaf1" },
                { tag: "dark", dark: true, label: "#e8ebf3", caption: "#6f7a93", figure: "#a3adc2", line: "#232f49" },
            ]
        }
        function test_row_colours(data) {
            UiState.dark = data.dark
            var row = createTemporaryObject(row_component, root, { row: { title: "/", subtitle: "hier", figure: "2" } })
            verify(Qt.colorEqual(findChild(row, "path_label").color, data.label))
            verify(Qt.colorEqual(findChild(row, "caption_text").color, data.caption))
            verify(Qt.colorEqual(loaded(row, "path_figure").color, data.figure))
            verify(Qt.colorEqual(findChild(row, "path_separator").color, data.line))
        }

        function test_right_to_left_keeps_the_order() {
            UiState.right_to_left = true
            var row = createTemporaryObject(row_component, root, { row: { title: "/", subtitle: "hier", ia: true, figure: "2" } })
            waitForRendering(row)
            compare(findChild(row, "path_label").horizontalAlignment, Text.AlignRight)
            compare(findChild(row, "caption_text").x, 0)
            var figure = loaded(row, "path_figure")
            compare(figure.parent.x + figure.parent.width, 400)
        }

        function test_panel_data() {
            var path = { title: "/ › /contact", figure: "4 · 20 %" }
            return [
                { tag: "no visit", top: [], contact: [], recent: [], summary: "", goal: "Aucun visiteur ne vous a encore contacté.",
                  top_empty: true, recent_empty: true, rows: 0 },
                { tag: "paths", top: [path, path], contact: [path], recent: [path, path, path],
                  summary: "20 visites sur les 30 derniers jours.", goal: "4 visites (20 %) arrivées sur une page contact.",
                  top_empty: false, recent_empty: false, rows: 6 },
            ]
        }
        function test_panel(data) {
            var panel = createTemporaryObject(panel_component, root, {
                top_rows: data.top, contact_rows: data.contact, recent_rows: data.recent,
                summary: data.summary, contact_summary: data.goal })
            waitForRendering(panel)
            var top = findChild(panel, "top_paths_card")
            var contact = findChild(panel, "contact_paths_card")
            var recent = findChild(panel, "recent_paths_card")
            compare(findChild(top, "card_title").text, "Chemins les plus suivis")
            compare(findChild(contact, "card_title").text, "Parcours jusqu'au contact")
            compare(findChild(recent, "card_title").text, "Derniers parcours")
            compare(top.width, 1000)
            // Each lower card starts from its widest part; they share the rest.
            var share = (1000 - 12 - contact.natural_width - recent.natural_width) / 2
            tryVerify(function() { return Math.abs(contact.width - (contact.natural_width + share)) <= 1 }, 3000)
            fuzzyCompare(recent.width, recent.natural_width + share, 1)
            verify(contact.natural_width !== recent.natural_width, "the cards ask for different widths")
            fuzzyCompare(contact.width + 12 + recent.width, 1000, 1)
            compare(loaded(top, "path_list_empty") !== null, data.top_empty)
            compare(loaded(recent, "path_list_empty") !== null, data.recent_empty)
            compare(loaded(contact, "path_list_empty"), null)
            if (data.top_empty) compare(loaded(top, "path_list_empty").text, "Pas encore de visite de 2 pages ou plus.")
            if (data.recent_empty) compare(loaded(recent, "path_list_empty").text, "Pas encore de visite.")
            compare(findChild(panel, "paths_summary").text, data.summary)
            compare(findChild(panel, "paths_contact_summary").text, data.goal)
            verify(top.height >= 230 && contact.height >= 230 && recent.height >= 230)
        }

        // A lower card asks the row for its widest part on one line (its
        // header, its lead sentence or a row) and its 16 px sides; with room
        // to spare both get the same share of it, so their widths differ as
        // much as what they ask for.
        function test_lower_cards_start_from_their_widest_part_data() {
            var sentence = "Une phrase d'introduction bien plus longue que le titre de la carte, qui tient sur une ligne."
            var path = { title: "/blog/guide-du-referencement-local.html  ›  /services/accompagnement.html", figure: "12" }
            return [
                { tag: "headers", goal: "", recent: [], contact_part: "card_header", recent_part: "card_header" },
                { tag: "lead sentence", goal: sentence, recent: [], contact_part: "paths_contact_summary",
                  recent_part: "card_header" },
                { tag: "recent visit", goal: "", recent: [path], contact_part: "card_header", recent_part: "path_row" },
            ]
        }
        function test_lower_cards_start_from_their_widest_part(data) {
            var panel = createTemporaryObject(panel_component, root, {
                width: 1400, top_rows: [], contact_rows: [], recent_rows: data.recent,
                summary: "", contact_summary: data.goal })
            waitForRendering(panel)
            function asked(card, part) {
                if (part !== "path_row") return 32 + Math.ceil(findChild(card, part).implicitWidth)
                var label = findChild(card, "path_label")
                return 32 + Math.ceil(label.implicitWidth + 8 + loaded(card, "path_figure").implicitWidth)
            }
            var contact = findChild(panel, "contact_paths_card")
            var recent = findChild(panel, "recent_paths_card")
            // (A row's layout rounds its cells up to whole pixels.)
            fuzzyCompare(contact.natural_width, asked(contact, data.contact_part), 1)
            fuzzyCompare(recent.natural_width, asked(recent, data.recent_part), 1)
            tryVerify(function() {
                return Math.abs((contact.width - recent.width) - (contact.natural_width - recent.natural_width)) <= 1
            }, 3000, "widths " + contact.width + " and " + recent.width)
            fuzzyCompare(contact.width + 12 + recent.width, 1400, 1)
        }

        // The tab tells the page the narrowest it can be: the icon and the
        // whole title, the first card's minimum, or the two lower cards at
        // their minimums 12 px apart; the lower cards never go below theirs.
        function test_tab_reports_its_minimum_width_data() {
            return [{ tag: "fr", lang: "fr" }, { tag: "de", lang: "de" }, { tag: "ja", lang: "ja" }]
        }
        function test_tab_reports_its_minimum_width(data) {
            UiState.ui_lang = data.lang
            var panel = createTemporaryObject(panel_component, root, { width: 120, top_rows: [], contact_rows: [], recent_rows: [] })
            waitForRendering(panel)
            var title = findChild(panel, "paths_tab_title")
            var top = findChild(panel, "top_paths_card")
            var contact = findChild(panel, "contact_paths_card")
            var recent = findChild(panel, "recent_paths_card")
            verify(contact.minimum_width > 32 + 16 + 8 + 16, "the card's minimum holds its header")
            compare(panel.minimum_width, Math.max(24 + Math.ceil(title.implicitWidth), top.minimum_width,
                                                  contact.minimum_width + 12 + recent.minimum_width))
            tryVerify(function() { return contact.width >= contact.minimum_width - 0.5 && recent.width >= recent.minimum_width - 0.5 },
                      3000, "lower cards " + contact.width + " and " + recent.width)
        }

        // Beside a wide neighbour the latest visits' card never gets so
        // narrow that a visit's chips cover its caption: the card, and the
        // tab's minimum, keep the caption line whole.
        function test_caption_lines_stay_whole() {
            var visit = { title: "/ › /contact", subtitle: "05:40 · Paris · Ordinateur · ChatGPT · 1 min 02 s", ia: true, contact: true }
            var sentence = "34 visites (5,8 %) arrivées sur une page contact, devis ou rendez-vous. Le chemin le plus fréquent :"
            var panel = createTemporaryObject(panel_component, root, {
                width: 700, top_rows: [], contact_rows: [], recent_rows: [visit], summary: "", contact_summary: sentence })
            waitForRendering(panel)
            var recent = findChild(panel, "recent_paths_card")
            var caption = loaded(recent, "caption_line")
            var text = findChild(caption, "caption_text")
            var ai = loaded(caption, "ai_chip")
            var contact_chip = loaded(caption, "contact_chip")
            function faults() {
                var found = []
                if (text.width < text.implicitWidth - 0.5) found.push("caption " + text.width + " of " + text.implicitWidth)
                if (ai.parent.x < text.x + text.implicitWidth) found.push("the AI chip covers the caption")
                var end = contact_chip.parent.mapToItem(recent, contact_chip.parent.width, 0).x
                if (end > recent.width - 16 + 0.5) found.push("the chips end at " + end + " in " + recent.width)
                return found
            }
            tryVerify(function() { return faults().length === 0 }, 3000, "the caption line keeps its width in its card")
            verify(panel.minimum_width >= findChild(panel, "contact_paths_card").minimum_width + 12 + 32 + text.implicitWidth + 6 + 22 + 6 + 48)
        }

        // Every card counts its rows in its least width: on the narrowest tab
        // a path's longest word still stands whole beside its figure, in
        // the card that shows it, and the tab's minimum holds that card.
        function test_cards_keep_a_path_word_beside_its_figure_data() {
            var path = { title: "/a › /unepagedontlenomestvraimenttreslongpourunecarte", figure: "1 234 (56,7 %)" }
            return [
                { tag: "most followed paths", card: "top_paths_card", top: [path], contact: [], recent: [] },
                { tag: "paths to contact", card: "contact_paths_card", top: [], contact: [path], recent: [] },
                { tag: "latest visits", card: "recent_paths_card", top: [], contact: [], recent: [path] },
            ]
        }
        function test_cards_keep_a_path_word_beside_its_figure(data) {
            var panel = createTemporaryObject(panel_component, root, {
                width: 120, top_rows: data.top, contact_rows: data.contact, recent_rows: data.recent,
                summary: "", contact_summary: "" })
            waitForRendering(panel)
            var card = findChild(panel, data.card)
            var label = findChild(card, "path_label")
            var word = createTemporaryObject(word_metrics, root, {
                font: label.font, text: "unepagedontlenomestvraimenttreslongpourunecarte" })
            var figure = loaded(card, "path_figure")
            var least = Math.ceil(word.advanceWidth) + 8 + Math.ceil(figure.implicitWidth)
            verify(card.minimum_width >= 32 + least, "the card's minimum " + card.minimum_width + " holds " + least)
            verify(panel.minimum_width >= card.minimum_width, "the tab's minimum holds the card's")
            panel.width = panel.minimum_width
            tryVerify(function() { return label.width >= Math.ceil(word.advanceWidth) - 0.5 }, 3000,
                      "the path's cell " + label.width + " for a word " + word.advanceWidth + " wide")
            verify(figure.parent.x >= label.x + Math.ceil(word.advanceWidth), "the figure stands after the word")
        }

        // An empty sentence keeps its place: one line high, 8 px from what
        // is above or below it.
        function test_empty_sentences_keep_their_place() {
            var path = { title: "/ › /contact", figure: "4" }
            var panel = createTemporaryObject(panel_component, root, {
                top_rows: [], contact_rows: [path], recent_rows: [], summary: "", contact_summary: "" })
            waitForRendering(panel)
            var top = findChild(panel, "top_paths_card")
            var empty = loaded(top, "path_list_empty")
            var summary = findChild(panel, "paths_summary")
            verify(summary.height > 0, "the summary line is " + summary.height + " high")
            var empty_bottom = empty.mapToItem(summary.parent, 0, empty.height).y
            compare(summary.y, empty_bottom + 8)
            var goal = findChild(panel, "paths_contact_summary")
            verify(goal.height > 0, "the lead line is " + goal.height + " high")
            var row = findChild(findChild(panel, "contact_paths_card"), "path_label")
            compare(row.mapToItem(goal.parent, 0, 0).y, goal.y + goal.height + 8)
        }

        // Each card's help tip follows its title 8 px later and sits in the
        // middle of the header's height, to the half pixel.
        function test_help_tips_sit_in_the_middle_of_their_headers() {
            var panel = createTemporaryObject(panel_component, root, { top_rows: [], contact_rows: [], recent_rows: [] })
            waitForRendering(panel)
            for (var name of ["top_paths_card", "contact_paths_card", "recent_paths_card"]) {
                var card = findChild(panel, name)
                var header = findChild(card, "card_header")
                var title = findChild(card, "card_title")
                var tip = findChild(card, "card_help")
                verify(tip.active, name)
                compare(tip.width, 16)
                compare(tip.height, 16)
                var at = tip.mapToItem(header, 0, 0)
                compare(at.y, (header.height - 16) / 2, name)
                compare(at.x, title.x + title.width + 8, name)
            }
        }

        // Too narrow for its texts: the tab title keeps its whole width
        // (the tab grows instead), an empty text goes on to a second line
        // within its card.
        function test_narrow_tab_wraps_the_empty_text_in_its_card() {
            var panel = createTemporaryObject(panel_component, root, { width: 150, top_rows: [], contact_rows: [], recent_rows: [] })
            waitForRendering(panel)
            var title = findChild(panel, "paths_tab_title")
            verify(!title.truncated)
            verify(title.width >= Math.ceil(title.implicitWidth))
            verify(panel.implicitWidth >= 24 + Math.ceil(title.implicitWidth))
            panel.width = 300
            var card = findChild(panel, "recent_paths_card")
            var empty = loaded(card, "path_list_empty")
            verify(empty.implicitWidth > card.inner_width, "the message is wider than its card")
            verify(empty.lineCount >= 2)
            verify(empty.width <= card.inner_width)
            verify(empty.contentWidth <= card.inner_width)
            verify(empty.height >= empty.contentHeight)
        }

        function test_panel_follows_the_language() {
            var panel = createTemporaryObject(panel_component, root, { top_rows: [], contact_rows: [], recent_rows: [] })
            UiState.ui_lang = "en"
            compare(findChild(panel, "paths_tab_title").text, "Visitor journeys")
            compare(loaded(findChild(panel, "recent_paths_card"), "path_list_empty").text, "No visits yet.")
        }
    }
}
