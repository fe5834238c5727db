import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The help centre's sections: their titles and questions from the list
// UiState.help_sections, a click on a question raising help_toggle
// with its id, the open article's blocks, and the state shown when the
// search lists nothing.
Item {
    id: root
    width: 1032
    height: 900

    Component {
        id: page_component
        HelpCenterPage { anchors.fill: parent }
    }

    Component { id: block_component; ArticleBlock { width: 600 } }
    Component { id: header_component; ArticleHeaderCard { width: 300 } }
    Component { id: bullet_component; BulletBlock { width: 300 } }
    Component { id: step_component; StepBlock { width: 300 } }

    SignalSpy { id: toggle_spy; target: UiState; signalName: "help_toggle" }
    ItemFinder { id: finder }

    function article(id, question, open, blocks, tag) {
        var at = id.split(":")
        return { id: id, section: Number(at[0]), article: Number(at[1]), tag: tag === undefined ? "SITEMAP" : tag,
                 question: question, open: open, blocks: blocks }
    }

    TestCase {
        name: "PageHelpSections"
        when: windowShown

        function fill(open, tone, second_tag) {
            rowFiller.help_sections([{
                title: "Premiers pas", description: "Bien démarrer", icon: "rocket", number: tone === undefined ? 1 : tone,
                articles: [
                    root.article("0:0", "Comment ajouter un site ?", open, open ? [
                        { kind: "p", title: "", text: "Ouvrez le menu.", title2: "", text2: "", number: 0 },
                        { kind: "step", title: "", text: "Cliquez sur Nouveau Site", title2: "first", text2: "", number: 1 },
                        { kind: "tip", title: "Astuce", text: "Gardez vos mots-clés courts.", title2: "", text2: "", number: 0 },
                        { kind: "compare", title: "SEO", text: "Google", title2: "GEO", text2: "ChatGPT", number: 0 },
                    ] : []),
                    root.article("0:1", "Qu'est-ce qu'un sitemap ?", false, [], second_tag),
                ]
            }])
            UiState.help_result_count = 2
        }
        function init() { UiState.app_state = "app"; UiState.ui_lang = "fr"; UiState.dark = false; UiState.right_to_left = false; toggle_spy.clear() }
        function cleanup() { rowFiller.help_sections([]); UiState.help_result_count = 0; root.height = 900; UiState.page_scroll_y = 0 }
        function cleanupTestCase() { UiState.app_state = "login" }
        // The page once laid out: before its first pass the banner's chips
        // have no place yet, and neither has what lies below them.
        function make() {
            var page = createTemporaryObject(page_component, root)
            waitForRendering(page)
            return page
        }

        function texts_of(item, name) {
            var out = []
            function walk(node) {
                if (node.objectName === name && node.visible) out.push(node.text)
                for (var i = 0; i < node.children.length; ++i) walk(node.children[i])
            }
            walk(item)
            return out
        }

        // The page asks for its widest cell's least width, 32 px each side:
        // a section card that needs more than the banner widens the page.
        function test_page_is_as_wide_as_its_widest_cell() {
            fill(false)
            var page = make()
            var banner = findChild(page, "help_banner")
            verify(page.content_min_width >= 2 * 32 + banner.Layout.minimumWidth)
            var card = findChild(page, "help_section")
            card.Layout.minimumWidth = banner.Layout.minimumWidth + 300
            tryCompare(page, "content_min_width", 2 * 32 + card.Layout.minimumWidth)
        }

        function test_sections_list_their_questions() {
            fill(false)
            var page = make()
            compare(texts_of(page, "help_header_title"), ["Premiers pas"])
            compare(texts_of(page, "help_question"), ["Comment ajouter un site ?", "Qu'est-ce qu'un sitemap ?"])
            verify(!findChild(page, "help_answer"))
            verify(!findChild(page, "help_no_results"))
            // A line under every question but the last.
            var first = findChild(page, "help_article_0:0")
            var divider = findChild(first, "help_article_divider")
            verify(divider.visible)
            compare(divider.mapToItem(first, 0, 0).y, first.height - 1)
            verify(!findChild(findChild(page, "help_article_0:1"), "help_article_divider"))
            var footer = findChild(page, "help_footer")
            var sections = findChild(page, "help_sections")
            verify(footer.y >= sections.y + sections.height)
        }

        // A section card's soft shadow shows under its lower edge: the line
        // just under the card is darker than the gap further down.
        function test_a_section_casts_its_shadow_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_a_section_casts_its_shadow(row) {
            UiState.dark = row.dark
            fill(false)
            var page = make()
            var card = findChild(page, "help_section")
            var at = card.mapToItem(page, card.width / 2, card.height)
            var image = grabImage(page)
            var under = image.pixel(at.x, at.y + 1)
            var gap = image.pixel(at.x, at.y + 12)
            verify(!Qt.colorEqual(under, gap), "under the card " + under + ", in the gap " + gap)
        }

        function test_a_click_asks_for_the_question_by_its_section_and_place() {
            fill(false)
            var page = make()
            mouseClick(findChild(page, "help_article_0:1"))
            compare(toggle_spy.count, 1)
            compare(toggle_spy.signalArguments[0][0], 0)
            compare(toggle_spy.signalArguments[0][1], 1)
        }

        // Opening a question below the fold leaves the page where it is:
        // the answer opens under its row and the user scrolls to it.
        function test_opening_a_question_keeps_the_scroll_offset() {
            root.height = 300
            UiState.page_scroll_y = 0
            fill(false)
            var page = make()
            fill(true)
            waitForRendering(page)
            var open_row = findChild(page, "help_article_0:0")
            verify(open_row.mapToItem(page.contentItem, 0, 0).y > page.height, "the question lies below the fold")
            verify(findChild(page, "help_answer"))
            compare(page.contentY, 0)
            compare(UiState.page_scroll_y, 0)
        }

        function test_the_open_article_shows_its_blocks() {
            fill(true)
            var page = make()
            var answer = findChild(page, "help_answer")
            verify(answer)
            compare(texts_of(answer, "help_block_text").slice(0, 2), ["Ouvrez le menu.", "Cliquez sur Nouveau Site"])
            var open_row = findChild(page, "help_article_0:0")
            var closed_row = findChild(page, "help_article_0:1")
            verify(open_row.height > closed_row.height + 100)
        }

        // A question opened far down the page, by a click or a search,
        // leaves the page where it stands: only the rows change.
        function test_opening_a_question_leaves_the_page_where_it_stands() {
            function section(open_last) {
                var questions = []
                for (var i = 0; i < 14; ++i)
                    questions.push(root.article("0:" + i, "Question " + i, open_last && i === 13,
                                                open_last && i === 13 ? [{ kind: "p", title: "", text: "Réponse.", number: 0 }] : [], ""))
                return [{ title: "Premiers pas", description: "Bien démarrer", icon: "rocket", number: 1, articles: questions }]
            }
            UiState.page_scroll_y = 0
            rowFiller.help_sections(section(false))
            UiState.help_result_count = 14
            var page = make()
            verify(page.contentHeight > page.height + 200, "the last question lies below the first screen")
            rowFiller.help_sections(section(true))
            waitForRendering(page)
            verify(findChild(page, "help_answer"))
            compare(page.contentY, 0)
            compare(UiState.page_scroll_y, 0)
        }

        // A kind word the block does not draw, an empty paragraph among
        // them, leaves only its space: the 12 px under it, and, placed
        // "only", a group's 16 px above it; no text, no tip, no box.
        function test_unknown_kinds_draw_nothing_data() {
            return [
                { tag: "empty paragraph", kind: "p", text: "" },
                { tag: "unknown word", kind: "quote", text: "Une citation" },
                { tag: "upper-case paragraph", kind: "P", text: "Ouvrez le menu." },
                { tag: "upper-case tip", kind: "Tip", text: "Gardez vos mots-clés courts." },
                { tag: "no kind", kind: "", text: "Ouvrez le menu." },
            ]
        }
        function test_unknown_kinds_draw_nothing(row) {
            var b = createTemporaryObject(block_component, root, { block: {
                kind: row.kind, title: "Astuce", text: row.text, title2: "only", text2: "x", number: 1 } })
            compare(b.implicitHeight, 16 + 12)
            compare(findChild(b, "help_block_text"), null)
            compare(findChild(b, "help_block_box"), null)
            compare(findChild(b, "help_block_tip"), null)
            compare(findChild(b, "help_block_tags"), null)
        }

        function test_steps_share_one_box_data() {
            return [
                { tag: "box title", kind: "box-title", title2: "", box: true, top: 16, bottom: 6, tr: 8, br: 0 },
                { tag: "first step", kind: "step", title2: "first", box: true, top: 16, bottom: 6, tr: 8, br: 0 },
                { tag: "middle step", kind: "step", title2: "", box: true, top: 4, bottom: 6, tr: 0, br: 0 },
                { tag: "last step", kind: "step", title2: "last", box: true, top: 4, bottom: 16, tr: 0, br: 8 },
                { tag: "single step", kind: "step", title2: "only", box: true, top: 16, bottom: 16, tr: 8, br: 8 },
                { tag: "paragraph", kind: "p", title2: "", box: false, top: 0, bottom: 12, tr: 0, br: 0 },
                // A comparison's second title sits in `title2` too: "first"
                // or "only" there gives it a group's top space, never a box.
                { tag: "comparison headed only", kind: "compare", title2: "only", box: false, top: 16, bottom: 12, tr: 0, br: 0 },
                { tag: "comparison headed first", kind: "compare", title2: "first", box: false, top: 16, bottom: 12, tr: 0, br: 0 },
                { tag: "comparison", kind: "compare", title2: "GEO", box: false, top: 0, bottom: 12, tr: 0, br: 0 },
            ]
        }
        // A kind word the blocks do not know, in any case or spelling, draws
        // nothing and leaves only the bottom space.
        function test_unknown_kinds_show_nothing_data() {
            return [
                { tag: "upper-case paragraph", kind: "P" },
                { tag: "unknown word", kind: "video" },
                { tag: "no kind", kind: "" },
            ]
        }
        function test_unknown_kinds_show_nothing(row) {
            var b = createTemporaryObject(block_component, root, { width: 600, block: {
                kind: row.kind, title: "", text: "Cliquez sur Nouveau Site", title2: "", text2: "", number: 0 } })
            compare(findChild(b, "help_block_text"), null)
            compare(b.implicitHeight, 12)
        }

        function test_steps_share_one_box(row) {
            var b = createTemporaryObject(block_component, root, { block: {
                kind: row.kind, title: "SEO", text: "Cliquez sur Nouveau Site", title2: row.title2, text2: "x", number: 2 } })
            var box = findChild(b, "help_block_box")
            // A block without a box does not make one.
            compare(box !== null, row.box)
            if (row.box) verify(box.visible)
            var inner = findChild(b, "help_block_content")
            var text = findChild(b, "help_block_text")
            var content = row.kind === "compare" ? inner : text
            compare(content.mapToItem(b, 0, 0).y, row.top)
            compare(b.implicitHeight - row.top - row.bottom, inner.height)
            if (!row.box) return
            compare(box.top_right_radius, row.tr)
            compare(box.bottom_right_radius, row.br)
            var accent = findChild(b, "help_block_accent")
            compare(accent.width, 4)
            compare(accent.height, b.height)
            compare(accent.color, Theme.primary)
            // Text 22 px in from the strip's side, 18 px from the right edge.
            verify(text.mapToItem(b, 0, 0).x >= 22)
            compare(text.mapToItem(b, 0, 0).x + text.width, b.width - 18)
        }

        function test_section_head_follows_its_tone_data() {
            return [
                { tag: "grey", number: 0, from: "#2d3436" },
                { tag: "purple", number: 1, from: "#6c5ce7" },
                { tag: "green", number: 2, from: "#00b894" },
                { tag: "coral", number: 3, from: "#e17055" },
                { tag: "any other", number: 4, from: "#0984e3" },
            ]
        }
        function test_section_head_follows_its_tone(row) {
            fill(false, row.number)
            var page = make()
            var head = findChild(page, "help_section_header")
            var badge = findChild(head, "help_header_badge")
            compare(badge.gradient.stops[0][1].toLowerCase(), row.from)
            compare([badge.x, badge.y, badge.width, badge.height], [16, 14, 50, 50])
            // Short texts: the pair is centred against the badge.
            compare(head.height, 84)
            var title = findChild(head, "help_header_title")
            var texts = title.parent
            compare(texts.x, 78)
            compare(texts.y, 14 + (50 - texts.height) / 2)
            compare(title.px, 19)
            // The head asks for its longer line unwrapped, beside the badge.
            var subtitle = findChild(head, "help_header_subtitle")
            verify(title.implicitWidth > 0 && subtitle.implicitWidth > 0)
            compare(head.implicitWidth, 94 + Math.max(title.implicitWidth, subtitle.implicitWidth))
        }

        // A screen reader meets the section head as one picture, the
        // tile's icon, then its title and its subtitle.
        function test_section_head_reads_as_its_icon_and_texts() {
            var head = createTemporaryObject(header_component, root, { icon: "rocket", title: "Premiers pas",
                                                                      subtitle: "Bien démarrer" })
            var pictures = [], texts = []
            var walk = function(item) {
                if (item.Accessible.role === Accessible.Graphic) pictures.push(item)
                if (item.Accessible.role === Accessible.StaticText) texts.push(item.Accessible.name)
                for (var i = 0; i < item.children.length; ++i) walk(item.children[i])
            }
            walk(head)
            compare(pictures.length, 1)
            compare(texts, ["Premiers pas", "Bien démarrer"])
        }

        // The badge's icon keeps its artwork's own colours on every tone: its
        // dark strokes show, nothing in it is painted white.
        function test_section_head_icon_keeps_its_own_colours_data() {
            return [
                { tag: "grey", number: 0 },
                { tag: "coral", number: 3 },
                { tag: "any other", number: 7 },
            ]
        }
        function test_section_head_icon_keeps_its_own_colours(row) {
            var head = createTemporaryObject(header_component, root, { icon: "rocket", title: "Titre", subtitle: "Sous-titre", tone: row.number })
            var at = findChild(head, "help_header_icon").mapToItem(head, 0, 0)
            // The lowest sum of r, g and b and the highest of the three's
            // least, over the icon's box.
            function extremes() {
                var image = grabImage(head)
                var darkest = 3, lightest = 0
                for (var y = 0; y < 24; ++y) {
                    for (var x = 0; x < 24; ++x) {
                        var c = image.pixel(at.x + x, at.y + y)
                        darkest = Math.min(darkest, c.r + c.g + c.b)
                        lightest = Math.max(lightest, Math.min(c.r, c.g, c.b))
                    }
                }
                return { darkest: darkest, lightest: lightest }
            }
            // The artwork loads on its own time: wait for its strokes.
            tryVerify(function() { return extremes().darkest < 0.3 }, 3000, "the icon's dark strokes never showed")
            var seen = extremes()
            verify(seen.lightest < 0.9, "a white pixel in the icon: " + seen.lightest)
        }

        // An open question's tint takes a new theme at once; the pointer's
        // tint still fades in.
        function test_question_tint_takes_a_new_theme_at_once() {
            fill(true)
            var page = make()
            mouseMove(root, 1, 1)
            var open_tint = findChild(findChild(page, "help_article_0:0"), "help_article_background")
            tryVerify(function() { return Qt.colorEqual(open_tint.color, "#f8fafc") }, 1000)
            UiState.dark = true
            verify(Qt.colorEqual(open_tint.color, "#172036"), "at once: " + open_tint.color)
            var closed = findChild(page, "help_article_0:1")
            var closed_tint = findChild(closed, "help_article_background")
            mouseMove(closed, closed.width / 2, 20)
            verify(Qt.colorEqual(closed_tint.color, "#00000000"), "the pointer's tint fades in")
            tryVerify(function() { return Qt.colorEqual(closed_tint.color, "#172036") }, 1000, "under the pointer")
        }

        function test_question_rows_data() {
            return [
                { tag: "light, closed", dark: false, open: false, background: "#00000000", question: "#0f172a", chevron: "#94a3b8", angle: 0 },
                { tag: "light, open", dark: false, open: true, background: "#f8fafc", question: "#4f46e5", chevron: "#4f46e5", angle: 180 },
                { tag: "dark, open", dark: true, open: true, background: "#172036", question: "#a5b4fc", chevron: "#a5b4fc", angle: 180 },
                { tag: "dark, closed", dark: true, open: false, background: "#00000000", question: "#e8ebf3", chevron: "#6f7a93", angle: 0 },
            ]
        }
        function test_question_rows(row) {
            UiState.dark = row.dark
            fill(row.open)
            var page = make()
            // The pointer away from the rows: a case before may have left it
            // over one.
            mouseMove(root, 1, 1)
            var first = findChild(page, "help_article_0:0")
            var background = findChild(first, "help_article_background")
            var header = findChild(first, "help_question_row")
            var question = findChild(first, "help_question")
            var chevron = findChild(first, "help_chevron")
            var tag = findChild(first, "help_entry_tag").item
            // One line: the header's smallest height; the chip at the start.
            compare(header.height, 58)
            compare([tag.parent.x, tag.parent.y, tag.height], [26, 16, 22])
            compare(tag.width, findChild(tag, "help_tag_label").implicitWidth + 18)
            compare(question.x, 26 + tag.width + 12)
            compare(question.y, 16)
            compare(chevron.x + chevron.width, first.width - 24)
            verify(Qt.colorEqual(background.color, row.background))
            // Only the card's last row rounds its lower corners, to the inner
            // edge of the card's border.
            compare(background.bottom_left_radius, 0)
            var last = findChild(findChild(page, "help_article_0:1"), "help_article_background")
            compare([last.bottom_left_radius, last.bottom_right_radius], [Theme.radius_lg - 1, Theme.radius_lg - 1])
            verify(Qt.colorEqual(question.color, row.question))
            verify(Qt.colorEqual(chevron.color, row.chevron))
            tryCompare(chevron, "rotation", row.angle)
            if (row.open) {
                // The answer: its blocks 26 px in from both sides, 2 px
                // below the question and 14 px above the line.
                var answer = findChild(first, "help_answer")
                compare(answer.mapToItem(first, 0, 0).x, 26)
                compare(answer.width, first.width - 52)
                compare(answer.mapToItem(first, 0, 0).y, 58 + 2)
                compare(first.height, 58 + answer.implicitHeight + 16 + 1)
            } else {
                compare(first.height, 58 + 1)
                // Under the pointer a closed row takes the open look.
                mouseMove(header, 40, 20)
                verify(Qt.colorEqual(question.color, row.dark ? "#a5b4fc" : "#4f46e5"))
                tryVerify(function() { return Qt.colorEqual(background.color, Theme.surface_subtle) })
            }
        }

        // An open (tinted) row stays inside the card's border: the border's
        // column keeps its colour beside it, in both themes.
        function test_a_tinted_row_keeps_the_card_border_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_a_tinted_row_keeps_the_card_border(row) {
            UiState.dark = row.dark
            fill(true)
            var page = make()
            var card = findChild(page, "help_section")
            var open_row = findChild(page, "help_article_0:0")
            var at = open_row.mapToItem(page, 0, 30)
            var image = grabImage(page)
            verify(Qt.colorEqual(image.pixel(at.x, at.y), Theme.border), "border column " + image.pixel(at.x, at.y))
            verify(Qt.colorEqual(image.pixel(at.x + open_row.width - 1, at.y), Theme.border))
            verify(Qt.colorEqual(image.pixel(at.x + 4, at.y), Theme.surface_subtle))
        }

        // A row's least width holds its chip, its question's longest word,
        // the chevron and the paddings; its natural width the question on
        // one line. The card reports its widest row.
        function test_rows_report_their_widths_data() {
            return [{ tag: "with a chip", chip: "GUIDE" }, { tag: "without a chip", chip: "" }]
        }
        function test_rows_report_their_widths(row) {
            fill(false, 1, row.chip)
            var page = make()
            var card = findChild(page, "help_section")
            var second = findChild(page, "help_article_0:1")
            var question = findChild(second, "help_question")
            var chip = findChild(second, "help_entry_tag").item
            var chip_room = chip ? chip.width + 12 : 0
            verify(second.Layout.minimumWidth > chip_room + 50 + 12 + 16)
            verify(second.Layout.minimumWidth < second.implicitWidth)
            compare(second.implicitWidth, chip_room + Math.ceil(question.implicitWidth) + 12 + 16 + 50)
            var first = findChild(page, "help_article_0:0")
            compare(card.Layout.minimumWidth, Math.max(first.Layout.minimumWidth, second.Layout.minimumWidth))
            compare(card.implicitWidth, Math.max(first.implicitWidth, second.implicitWidth))
        }

        // The open answer reports its blocks' height + 16 (2 above, 14
        // below) and its widest block's least width + 52; the row reports
        // its question's row, the answer and the line.
        function test_an_open_answer_reports_its_size() {
            fill(true)
            var page = make()
            var first = findChild(page, "help_article_0:0")
            var blocks = findChild(first, "help_answer")
            var part = blocks.parent
            compare(part.implicitHeight, blocks.implicitHeight + 16)
            compare(part.Layout.minimumHeight, part.implicitHeight)
            var widest = 0
            for (var i = 0; i < blocks.children.length; ++i)
                widest = Math.max(widest, blocks.children[i].Layout.minimumWidth)
            verify(widest > 0)
            compare(part.Layout.minimumWidth, widest + 52)
            verify(first.Layout.minimumWidth >= part.Layout.minimumWidth)
            compare(first.implicitHeight, 58 + part.implicitHeight + 1)
            compare(first.Layout.minimumHeight, first.implicitHeight)
            compare(first.height, first.implicitHeight)
        }

        function test_a_question_without_tag_starts_at_the_padding() {
            fill(false, 1, "")
            var page = make()
            var second = findChild(page, "help_article_0:1")
            verify(!findChild(second, "help_entry_tag").item)
            compare(findChild(second, "help_question").x, 26)
        }

        // Each kind's text: size, weight and colour, and where the mark in
        // front of a bullet or a step leaves it.
        // A block given another kind of record takes that kind's box and
        // mark, and lets go of the ones it no longer draws.
        function test_block_follows_a_new_kind_data() {
            return [
                { tag: "step to paragraph", from: "step", to: "p", box: false, mark: 0 },
                { tag: "paragraph to step", from: "p", to: "step", box: true, mark: 24 },
                { tag: "bullet to box title", from: "bullet", to: "box-title", box: true, mark: 0 },
                { tag: "box title to bullet", from: "box-title", to: "bullet", box: false, mark: 6 },
            ]
        }
        function test_block_follows_a_new_kind(row) {
            function record(kind) {
                return { kind: kind, title: "", text: "Cliquez sur Nouveau Site", title2: "only", text2: "", number: 1 }
            }
            var b = createTemporaryObject(block_component, root, { block: record(row.from) })
            b.block = record(row.to)
            tryVerify(function() { return (findChild(b, "help_block_box") !== null) === row.box })
            tryVerify(function() { return (findChild(b, "help_block_mark") !== null) === (row.mark > 0) })
            if (row.mark > 0) compare(findChild(b, "help_block_mark").width, row.mark)
        }

        function test_block_texts_data() {
            return [
                { tag: "paragraph", kind: "p", px: 14, bold: false, strong: false, x: 0, mark: 0 },
                { tag: "heading", kind: "h", px: 14.5, bold: true, strong: true, x: 0, mark: 0 },
                { tag: "box title", kind: "box-title", px: 14, bold: true, strong: true, x: 22, mark: 0 },
                { tag: "bullet", kind: "bullet", px: 14, bold: false, strong: false, x: 16, mark: 6 },
                { tag: "step", kind: "step", px: 14, bold: false, strong: false, x: 22 + 36, mark: 24 },
            ]
        }
        function test_block_texts(row) {
            var b = createTemporaryObject(block_component, root, { block: {
                kind: row.kind, title: "", text: "Cliquez sur Nouveau Site", title2: "only", text2: "", number: 3 } })
            var text = findChild(b, "help_block_text")
            compare(text.px, row.px)
            compare(text.font.weight, row.bold ? Font.Bold : Font.Normal)
            compare(text.color, row.strong ? Theme.text_primary : Theme.text_secondary)
            compare(text.mapToItem(b, 0, 0).x, row.x)
            var mark = findChild(b, "help_block_mark")
            // A kind without a mark does not make one.
            compare(mark !== null, row.mark > 0)
            if (row.mark === 0) return
            compare(mark.visible, true)
            compare(Qt.size(mark.width, mark.height), Qt.size(row.mark, row.mark))
            compare(mark.color, Theme.primary)
            // A one-line step stands centred against its 24 px disc.
            if (row.kind === "step") {
                compare(text.height, 24)
                compare(text.verticalAlignment, Text.AlignVCenter)
            } else {
                compare(mark.y, 8)
            }
        }

        // A bullet or a step is a row of its own: its mark, then its text
        // in the rest of the width, wherever it is placed.
        function test_a_lead_part_draws_its_own_row_data() {
            return [
                { tag: "bullet", kind: "bullet", mark: 6, mark_y: 8, lead: 16, number: "" },
                { tag: "step", kind: "step", mark: 24, mark_y: 0, lead: 36, number: "12" },
            ]
        }
        function test_a_lead_part_draws_its_own_row(row) {
            var part = createTemporaryObject(row.kind === "step" ? step_component : bullet_component, root, { block: {
                kind: row.kind, title: "", text: "Cliquez sur Nouveau Site", title2: "", text2: "", number: 12 } })
            var mark = findChild(part, "help_block_mark")
            verify(mark !== null)
            compare(Qt.rect(mark.x, mark.y, mark.width, mark.height), Qt.rect(0, row.mark_y, row.mark, row.mark))
            compare(mark.color, Theme.primary)
            var text = findChild(part, "help_block_text")
            compare(text.x, row.lead)
            compare(text.width, 300 - row.lead)
            compare(part.implicitWidth, row.lead + text.implicitWidth)
            compare(part.Layout.minimumWidth, row.lead)
            var number = findChild(part, "help_step_number")
            compare(number !== null ? number.text : "", row.number)
        }

        // The step's number sits at the exact centre of its disc, half
        // pixels included, whatever its count of digits.
        function test_step_number_centred_data() {
            return [
                { tag: "one digit", number: 1 },
                { tag: "another digit", number: 7 },
                { tag: "two digits", number: 10 },
                { tag: "three digits", number: 128 },
            ]
        }
        function test_step_number_centred(row) {
            var b = createTemporaryObject(block_component, root, { block: {
                kind: "step", title: "", text: "Cliquez sur Nouveau Site", title2: "", text2: "", number: row.number } })
            var disc = findChild(b, "help_block_mark")
            var digits = findChild(disc, "help_step_number")
            compare(digits.text, String(row.number))
            compare(Qt.size(disc.width, disc.height), Qt.size(24, 24))
            compare(digits.x, (24 - digits.implicitWidth) / 2)
            compare(digits.y, (24 - digits.implicitHeight) / 2)
        }

        function test_tip_look_data() {
            return [
                { tag: "tip", kind: "tip", dark: false, fill: "#fff8e1", edge: "#ffeeba", ink: "#b76e00" },
                { tag: "tip, dark", kind: "tip", dark: true, fill: "#22f59e0b", edge: "#55f59e0b", ink: "#fcd34d" },
                { tag: "information", kind: "tip-info", dark: false, fill: "#e3f2fd", edge: "#bbdefb", ink: "#0d47a1" },
                { tag: "information, no title", kind: "tip-info", dark: true, fill: "#220984e3", edge: "#550984e3", ink: "#93c5fd", untitled: true },
            ]
        }
        function test_tip_look(row) {
            UiState.dark = row.dark
            var b = createTemporaryObject(block_component, root, { block: {
                kind: row.kind, title: row.untitled ? "" : "Astuce", text: "Un texte court.", title2: "", text2: "", number: 0 } })
            var tip = findChild(b, "help_block_tip")
            compare(String(tip.color), row.fill)
            compare(tip.border.width, 1)
            compare(String(tip.border.color), row.edge)
            compare(tip.radius, 10)
            var icon = findChild(tip, "help_tip_icon")
            compare(Qt.point(icon.x, icon.y), Qt.point(14, 14))
            compare(icon.width, 19)
            compare(String(icon.color), row.ink)
            var title = findChild(tip, "help_tip_title")
            compare(title !== null, !row.untitled)
            var body = findChild(tip, "help_tip_text")
            // The text starts level with the icon when there is no title.
            compare(body.mapToItem(tip, 0, 0).y, row.untitled ? 14 : 14 + title.height + 3)
            compare(tip.height, Math.max(19, body.mapToItem(tip, 0, 0).y - 14 + body.height) + 28)
            UiState.dark = false
        }

        function test_compare_card() {
            var b = createTemporaryObject(block_component, root, { block: {
                kind: "compare", title: "Avant", text: "Un long texte qui passe sur plusieurs lignes dans sa colonne étroite du comparatif.",
                title2: "Avec Pivomark", text2: "Court.", number: 0 } })
            var card = findChild(b, "help_block_compare")
            compare(card.radius, 12)
            compare(card.border.width, 1)
            var rule = findChild(card, "help_compare_rule")
            var titles = [], texts = []
            for (var i = 0; i < card.children.length; ++i) {
                var side = card.children[i]
                if (side.objectName !== "") continue
                titles.push(findChild(side, "help_compare_title"))
                texts.push(findChild(side, "help_compare_text"))
                compare(side.width, (card.width - 85) / 2)
                compare(side.y, 14)
            }
            compare(titles.length, 2)
            compare(rule.x, 16 + (card.width - 85) / 2 + 26)
            compare(rule.height, card.height - 28)
            compare(titles[0].color, Theme.text_tertiary)
            compare(titles[1].color, Theme.primary_text)
            compare(titles[1].text, "Avec Pivomark")
            compare(texts[1].text, "Court.")
            // The card is as high as its taller column.
            compare(card.height, texts[0].mapToItem(card, 0, 0).y + texts[0].height + 14)
        }

        function test_tags_line_data() {
            return [
                { tag: "two tags, room enough", width: 600, first: "IA Connectors", second: "Schema.org", shrunk: false },
                { tag: "only the second", width: 600, first: "", second: "Schema.org", shrunk: false },
                { tag: "no tag", width: 600, first: "", second: "", shrunk: false },
                { tag: "too narrow a line", width: 150, first: "Connecteurs d'intelligence artificielle", second: "Données sémantiques structurées", shrunk: true },
                // The short tag stays whole, the long one gives up the rest.
                { tag: "short and long tags on a narrow line", width: 200, first: "SEO", second: "Données sémantiques structurées et balisage", shrunk: [false, true] },
            ]
        }
        function test_tags_line(row) {
            var b = createTemporaryObject(block_component, root, { width: row.width,
                block: { kind: "tags", title: row.first, text: "", title2: "", text2: row.second, number: 0 } })
            var line = findChild(b, "help_block_tags")
            var badges = line.badges
            var texts = [row.first, row.second].filter(function(t) { return t !== "" })
            compare(badges.length, texts.length)
            compare(line.height, badges.length > 0 ? 26 : 2)
            for (var k = 0; k < badges.length; ++k) {
                compare(badges[k].text, texts[k])
                compare(badges[k].mapToItem(line, 0, 0).y, 2)
                compare(badges[k].mapToItem(line, 0, 0).x, k === 0 ? 0 : badges[0].width + 8)
                // Never wider than the text needs, never below 60 px.
                verify(badges[k].width <= badges[k].implicitWidth)
                verify(badges[k].width >= Math.min(60, badges[k].implicitWidth))
                compare(badges[k].width < badges[k].implicitWidth, Array.isArray(row.shrunk) ? row.shrunk[k] : row.shrunk)
            }
            // A line that can hold its tags at their floors never overflows.
            var floors = badges.reduce(function(sum, b) { return sum + Math.min(60, b.implicitWidth) }, 0) + 8 * Math.max(0, badges.length - 1)
            if (floors <= row.width)
                verify(line.implicitWidth <= row.width + 0.5, "line " + line.implicitWidth + " in " + row.width)
        }

        function test_nothing_listed_says_so_data() {
            return [
                { tag: "light", dark: false, icon: "#94a3b8", title: "#0f172a", hint: "#475569" },
                { tag: "dark", dark: true, icon: "#6f7a93", title: "#e8ebf3", hint: "#a3adc2" },
            ]
        }
        function test_nothing_listed_says_so(row) {
            UiState.dark = row.dark
            var page = make()
            var state = findChild(page, "help_no_results")
            verify(state)
            var title = findChild(state, "help_no_results_title")
            var hint = findChild(state, "help_no_results_hint")
            var icon = findChild(state, "help_no_results_icon")
            compare(title.text, "Aucun résultat trouvé")
            compare(hint.text, "Essayez avec d'autres mots-clés.")
            compare(title.horizontalAlignment, Text.AlignHCenter)
            compare(hint.horizontalAlignment, Text.AlignHCenter)
            compare(icon.color.toString(), row.icon)
            compare(title.color.toString(), row.title)
            compare(hint.color.toString(), row.hint)
            // Centred in a column 40 px in from both sides, 40 px below the top.
            compare(icon.mapToItem(state, 0, 0).y, 40)
            compare(icon.mapToItem(state, 0, 0).x + 22, state.width / 2)
            compare(title.mapToItem(state, 0, 0).y, 40 + 44 + 10)
            // Never narrower than its longer line with 40 px either side.
            verify(state.Layout.minimumWidth >= Math.ceil(Math.max(title.implicitWidth, hint.implicitWidth)) + 80)
            UiState.ui_lang = "en"
            compare(title.text, "No results found")
            compare(hint.text, "Try other keywords.")
            verify(state.Layout.minimumWidth >= Math.ceil(Math.max(title.implicitWidth, hint.implicitWidth)) + 80)
            UiState.help_result_count = 1
            tryVerify(() => findChild(page, "help_no_results") === null)
        }

        // A screen reader meets the empty result as one picture, the
        // magnifier, then its two lines.
        function test_nothing_listed_is_one_picture() {
            var state = findChild(make(), "help_no_results")
            compare(finder.pictures(state).length, 1)
            compare([findChild(state, "help_no_results_title").Accessible.role,
                     findChild(state, "help_no_results_hint").Accessible.role],
                    [Accessible.StaticText, Accessible.StaticText])
        }

        // A word wider than its line (a long compound) is broken inside it,
        // so every text of an article stays within its own width.
        function test_a_word_longer_than_its_line_breaks_inside_it_data() {
            var word = "Rindfleischetikettierungsüberwachungsaufgabenübertragungsgesetz"
            return [
                { tag: "paragraph", kind: "p", text: word, name: "help_block_text" },
                { tag: "heading", kind: "h", text: word, name: "help_block_text" },
                { tag: "box title", kind: "box-title", text: word, name: "help_block_text" },
                { tag: "bullet", kind: "bullet", text: word, name: "help_block_text" },
                { tag: "step", kind: "step", text: word, name: "help_block_text" },
                { tag: "tip title", kind: "tip", title: word, name: "help_tip_title" },
                { tag: "tip text", kind: "tip-info", text: word, name: "help_tip_text" },
                { tag: "compare heading", kind: "compare", title: word, name: "help_compare_title" },
                { tag: "compare text", kind: "compare", text: word, name: "help_compare_text" },
                { tag: "section title", header: true, title: word, name: "help_header_title" },
                { tag: "section subtitle", header: true, subtitle: word, name: "help_header_subtitle" },
            ]
        }
        function test_a_word_longer_than_its_line_breaks_inside_it(row) {
            var holder = row.header
                ? createTemporaryObject(header_component, root, { title: row.title || "Titre", subtitle: row.subtitle || "Sous-titre" })
                : createTemporaryObject(block_component, root, { width: 300, block: {
                    kind: row.kind, title: row.title || "Titre", text: row.text || "Texte", title2: "only", text2: "", number: 1 } })
            var text = findChild(holder, row.name)
            verify(text)
            verify(text.lineCount > 1, "the long word is broken onto several lines")
            verify(text.contentWidth <= text.width + 0.5, "the text stays within its " + text.width + " px")
        }

        // Across, a block asks for its part's natural width (what sits
        // before a text, and the box's 40 px, added) and for its least
        // width: what stands beside a wrapped text (a comparison 85 px);
        // a section head for its wider text + 94, and at least 94.
        function test_blocks_report_their_width_data() {
            return [
                { tag: "paragraph", kind: "p", text: "Ouvrez le menu.", name: "help_block_text", before: 0, least: 0 },
                { tag: "heading", kind: "h", text: "Premiers pas", name: "help_block_text", before: 0, least: 0 },
                { tag: "box title", kind: "box-title", text: "Étapes", name: "help_block_text", before: 40, least: 40 },
                { tag: "bullet", kind: "bullet", text: "Un point", name: "help_block_text", before: 16, least: 16 },
                { tag: "step", kind: "step", text: "Cliquez sur Nouveau Site", name: "help_block_text", before: 36 + 40, least: 36 + 40 },
                { tag: "tip", kind: "tip", title: "Astuce", text: "Gardez vos mots-clés courts.", name: "help_tip_text", before: 59, least: 59 },
                { tag: "compare", kind: "compare", title: "SEO", text: "Google", title2: "GEO", text2: "ChatGPT", width: 85, least: 85 },
                { tag: "empty paragraph", kind: "p", text: "", width: 0, least: 0 },
                { tag: "section head", header: true, name: "help_header_title", before: 94, least: 94 },
            ]
        }
        function test_blocks_report_their_width(row) {
            var holder = row.header
                ? createTemporaryObject(header_component, root, { title: "Le Référencement", subtitle: "Lancer" })
                : createTemporaryObject(block_component, root, { width: 600, block: { kind: row.kind, title: row.title || "",
                    text: row.text, title2: row.title2 || "", text2: row.text2 || "", number: 1 } })
            if (row.name) {
                var text = findChild(holder, row.name)
                verify(text.implicitWidth > 20)
                compare(holder.implicitWidth, row.before + text.implicitWidth)
            } else {
                compare(holder.implicitWidth, row.width)
            }
            compare(holder.Layout.minimumWidth, row.least)
        }

        // Tags ask for their widths side by side, 8 px apart, and at least
        // what they keep once shrunk to 60 px each, however narrow the line.
        // A new row with other tag texts keeps the badges and shows the new
        // texts; emptying a text drops its badge, giving one brings it back.
        function test_tags_keep_their_badges_while_their_texts_change() {
            var b = createTemporaryObject(block_component, root, { width: 600,
                block: { kind: "tags", title: "SEO", text: "", title2: "", text2: "GEO", number: 0 } })
            var line = findChild(b, "help_block_tags")
            var first = line.badges[0], second = line.badges[1]
            b.block = { kind: "tags", title: "Schema.org", text: "", title2: "", text2: "v14", number: 0 }
            compare(line.badges.length, 2)
            verify(line.badges[0] === first && line.badges[1] === second)
            compare(first.text, "Schema.org")
            compare(second.text, "v14")
            b.block = { kind: "tags", title: "", text: "", title2: "", text2: "v14", number: 0 }
            compare(line.badges.length, 1)
            verify(line.badges[0] === second)
            tryVerify(function() { return second.mapToItem(line, 0, 0).x === 0 }, 5000, "the second tag moves to the line's start")
            b.block = { kind: "tags", title: "IA", text: "", title2: "", text2: "v14", number: 0 }
            compare(line.badges.length, 2)
            compare(line.badges[0].text, "IA")
            verify(line.badges[1] === second)
        }

        function test_tags_report_their_width_data() {
            return [
                { tag: "wide line", width: 600 },
                { tag: "narrow line", width: 90 },
            ]
        }
        function test_tags_report_their_width(row) {
            var b = createTemporaryObject(block_component, root, { width: row.width, block: {
                kind: "tags", title: "Nouveautés de la version 14", text: "", title2: "", text2: "v14.0.6", number: 0 } })
            var line = findChild(b, "help_block_tags")
            var widths = line.badges.map(function(t) { return t.implicitWidth })
            compare(widths.length, 2)
            verify(widths[0] > 60)
            compare(b.implicitWidth, widths[0] + widths[1] + 8)
            compare(b.Layout.minimumWidth, 60 + Math.min(widths[1], 60) + 8)
        }

        function test_icon_never_starts_before_its_column() {
            var page = make()
            var state = findChild(page, "help_no_results")
            state.width = 100
            compare(findChild(state, "help_no_results_icon").x, 0)
        }
    }
}
