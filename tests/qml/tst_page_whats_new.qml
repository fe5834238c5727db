import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The release-notes page: the way back to the help centre, the version
// banner, and a section card's header, items, tags and dividers.
Item {
    id: root
    width: 1032
    height: 800

    Component {
        id: page_component
        WhatsNewPage { anchors.fill: parent }
    }
    Component {
        id: narrow_component
        Item { width: 220; height: 600; WhatsNewPage { anchors.fill: parent } }
    }
    Component {
        id: section_component
        ReleaseNoteSection { width: 900 }
    }
    Component { id: ground_component; Rectangle { width: 960; height: 400; color: Theme.bg_app } }

    SignalSpy { id: page_spy; target: UiState; signalName: "open_page" }
    ItemFinder { id: finder }

    function item(icon, title, text, tag, tag2) {
        var blocks = [{ kind: "p", title: "", text: text, title2: "", text2: "", number: 0 }]
        if (tag !== "" || tag2 !== "") blocks.push({ kind: "tags", title: tag, text: "", title2: "", text2: tag2, number: 0 })
        return { icon: icon, title: title, blocks: blocks }
    }

    TestCase {
        name: "PageWhatsNew"
        when: windowShown

        function init() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.app_version = "14.0.6"
            page_spy.clear()
        }
        function cleanupTestCase() { UiState.app_version = ""; UiState.app_state = "login" }

        function test_banner_texts_data() {
            return [
                { tag: "french", lang: "fr", badge: "Mise à Jour Majeure v14.0.6", back: "Retour à la FAQ",
                  title: "Bienvenue dans l'ère de l'Intelligence Artificielle" },
                { tag: "english", lang: "en", badge: "Major Update v14.0.6", back: "Back to FAQ",
                  title: "Welcome to the age of Artificial Intelligence" },
                { tag: "hebrew", lang: "he", badge: "עדכון מרכזי v14.0.6", back: "חזרה לשאלות הנפוצות",
                  title: "ברוכים הבאים לעידן הבינה המלאכותית" },
            ]
        }
        function test_banner_texts(row) {
            UiState.ui_lang = row.lang
            var page = createTemporaryObject(page_component, root)
            compare(findChild(page, "changelog_badge_text").text, row.badge)
            compare(findChild(page, "changelog_title").text, row.title)
            compare(findChild(findChild(page, "back_button"), "back_label").text, row.back)
        }

        function test_back_opens_the_help_centre_and_stays_left_in_hebrew_data() {
            return [{ tag: "ltr", rtl: false }, { tag: "rtl", rtl: true }]
        }
        function test_back_opens_the_help_centre_and_stays_left_in_hebrew(row) {
            UiState.right_to_left = row.rtl
            var page = createTemporaryObject(page_component, root)
            var back = findChild(page, "back_button")
            compare(back.x, 0)
            mouseClick(back)
            compare(page_spy.count, 1)
            compare(page_spy.signalArguments[0][0], "faq")
        }

        // The empty last cell of the page's column keeps its 22 px gap under
        // the last section card, above the bottom padding.
        function test_the_column_ends_with_its_empty_cell() {
            var page = createTemporaryObject(page_component, root)
            var column = findChild(page, "hero_card").parent
            tryVerify(function() {
                for (var i = 0; i < column.children.length; ++i) {
                    var c = column.children[i]
                    if (c.status !== undefined && c.status !== Loader.Ready) return false
                }
                return true
            })
            // Whatever width the banner wraps at, 22 px under the last block.
            tryVerify(function() {
                var last = null
                for (var j = 0; j < column.children.length; ++j)
                    if (column.children[j].height > 0) last = column.children[j]
                return page.content_height === column.y + last.y + last.height + 22 + page.bottom_space
            })
        }

        function test_section_items_tags_and_dividers() {
            var card = createTemporaryObject(section_component, root, { section: {
                icon: "bot", title: "Module G.E.O.", summary: "Soyez cité.", accent: 1,
                items: [root.item("bot", "LLM", "Vos sites sont présentés.", "IA Connectors", "Semantic Data"),
                        root.item("search", "Citations", "Les visites sont comptées.", "", ""),
                        root.item("file-text", "Données", "Un format lisible.", "", "Schema.org")] } })
            compare(findChild(card, "help_header_title").text, "Module G.E.O.")
            compare(findChild(card, "help_header_subtitle").text, "Soyez cité.")
            var rows = []
            var tags = []
            var dividers = []
            function walk(node) {
                if (node.objectName === "item_row") rows.push(node)
                if (node.objectName === "help_tag") tags.push(node.text)
                if (node.objectName === "row_divider") dividers.push(node)
                for (var i = 0; i < node.children.length; ++i) walk(node.children[i])
            }
            walk(card)
            compare(rows.length, 3)
            // Only the first label may be missing: the second still shows on its own.
            compare(tags, ["IA Connectors", "Semantic Data", "Schema.org"])
            compare(dividers.length, 2)
            verify(card.implicitHeight >= rows[2].y + rows[2].height)
            // The text column keeps 86 px for the badge and the paddings.
            compare(findChild(rows[0], "release_item_text").width, 900 - 86)
        }

        // A narrow window: the page keeps the banner's least width (its
        // badge on one line, its longest words) and scrolls sideways, so the
        // badge's text is never cut.
        function test_a_narrow_page_scrolls_instead_of_cutting_the_badge_data() {
            return [{ tag: "french", lang: "fr" }, { tag: "german", lang: "de" }]
        }
        function test_a_narrow_page_scrolls_instead_of_cutting_the_badge(row) {
            UiState.ui_lang = row.lang
            var page = createTemporaryObject(narrow_component, root).children[0]
            var badge_text = findChild(page, "changelog_badge_text")
            tryVerify(function() { return page.contentWidth > 220 })
            verify(badge_text.width >= badge_text.implicitWidth,
                   "badge text " + badge_text.width + " for " + badge_text.implicitWidth)
        }

        // A card reports its widest row: the longest word of a heading (with
        // the 86 px of badge and paddings) as its least width, the heading on
        // one line as its natural width.
        function test_section_reports_its_widest_row() {
            var card = createTemporaryObject(section_component, root, { section: {
                icon: "bot", title: "T", summary: "", accent: 0,
                items: [root.item("bot", "Court", "Un.", "", ""),
                        root.item("bot", "Anticonstitutionnellement suivi", "Deux.", "", "")] } })
            var rows = []
            function walk(node) {
                if (node.objectName === "item_row") rows.push(node)
                for (var i = 0; i < node.children.length; ++i) walk(node.children[i])
            }
            walk(card)
            var long_title = findChild(rows[1], "release_item_title")
            verify(rows[1].Layout.minimumWidth > rows[0].Layout.minimumWidth)
            verify(rows[1].Layout.minimumWidth >= 86 + 100)
            compare(rows[1].implicitWidth, Math.ceil(long_title.implicitWidth) + 86)
            compare(card.Layout.minimumWidth, rows[1].Layout.minimumWidth)
            compare(card.implicitWidth, rows[1].implicitWidth)
        }

        // The description and the tags stand 8 px apart; the blocks start
        // 8 px under the title.
        function test_item_blocks_stand_8_px_apart() {
            var card = createTemporaryObject(section_component, root, { section: {
                icon: "bot", title: "T", summary: "", accent: 0,
                items: [root.item("bot", "LLM", "Vos sites sont présentés.", "IA Connectors", "Semantic Data")] } })
            var text = findChild(card, "release_item_text")
            var title = findChild(text, "release_item_title")
            var blocks = findChild(text, "release_item_blocks")
            var shown = []
            for (var i = 0; i < blocks.children.length; ++i)
                if (blocks.children[i].height > 0) shown.push(blocks.children[i])
            compare(shown.length, 2)
            compare(blocks.y, title.y + title.height + 8)
            compare(shown[1].y, shown[0].y + shown[0].height + 8)
        }

        // An item whose description is wider on one line than its heading
        // is naturally as wide as that description, with the 86 px of badge
        // and paddings.
        function test_an_item_is_naturally_as_wide_as_its_widest_block() {
            var card = createTemporaryObject(section_component, root, { section: {
                icon: "bot", title: "T", summary: "", accent: 0,
                items: [root.item("bot", "Bref", "Une description bien plus longue que son titre.", "", "")] } })
            var row = findChild(card, "item_row")
            var heading = findChild(row, "release_item_title")
            var widest = 0
            var column = findChild(row, "release_item_blocks")
            for (var i = 0; i < column.children.length; ++i)
                widest = Math.max(widest, column.children[i].implicitWidth)
            verify(widest > Math.ceil(heading.implicitWidth))
            compare(row.implicitWidth, widest + 86)
        }

        // The card's soft shadow shows under its lower edge, in both themes.
        function test_section_casts_its_shadow_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_section_casts_its_shadow(row) {
            UiState.dark = row.dark
            var ground = createTemporaryObject(ground_component, root)
            var card = createTemporaryObject(section_component, ground, { x: 20, y: 20, section: {
                icon: "bot", title: "Module G.E.O.", summary: "Soyez cité.", accent: 1,
                items: [root.item("bot", "LLM", "Vos sites sont présentés.", "", "")] } })
            card.height = card.implicitHeight
            waitForRendering(ground)
            var image = grabImage(ground)
            var below = image.pixel(20 + card.width / 2, 20 + card.height + 1)
            verify(!Qt.colorEqual(below, Theme.bg_app), "under the card: " + below)
        }

        // A heading without blocks: a one-line heading still leaves the
        // 42 px badge its 20 px above and below; the last item has no line.
        function test_item_without_blocks() {
            var card = createTemporaryObject(section_component, root, { section: {
                icon: "bot", title: "T", summary: "", accent: 0,
                items: [{ icon: "", title: "Court", blocks: [] }, { icon: "nope", title: "Court", blocks: [] }] } })
            var rows = []
            function walk(node) {
                if (node.objectName === "item_row") rows.push(node)
                for (var i = 0; i < node.children.length; ++i) walk(node.children[i])
            }
            walk(card)
            compare(rows.map(function(r) { return r.height }), [82 + 1, 82])
            compare(rows.map(function(r) { return r.implicitHeight }), [82 + 1, 82])
            var badge = findChild(rows[0], "release_item_badge")
            compare([badge.x, badge.y, badge.width], [16, 20, 42])
        }

        // A screen reader meets an item's badge as one picture, its icon.
        function test_an_item_badge_is_one_picture() {
            var card = createTemporaryObject(section_component, root, { section: {
                icon: "bot", title: "T", summary: "", accent: 0,
                items: [root.item("bot", "LLM", "Vos sites sont présentés.", "", "")] } })
            var badge = findChild(card, "release_item_badge")
            compare(finder.pictures(badge).length, 1)
        }

        function test_header_badge_follows_the_tone_data() {
            return [
                { tag: "grey", tone: 0, first: "#2d3436" },
                { tag: "purple", tone: 1, first: "#6c5ce7" },
                { tag: "green", tone: 2, first: "#00b894" },
                { tag: "coral", tone: 3, first: "#e17055" },
                { tag: "blue for any other", tone: 4, first: "#0984e3" },
                { tag: "blue below zero", tone: -1, first: "#0984e3" },
            ]
        }
        function test_header_badge_follows_the_tone(row) {
            var card = createTemporaryObject(section_component, root, { section: { accent: row.tone, items: [] } })
            var badge = findChild(card, "help_header_badge")
            compare(String(badge.gradient.stops[0][1]).toLowerCase(), row.first)
        }
    }
}
