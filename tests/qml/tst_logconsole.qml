import QtQuick
import QtTest
import Pivomark

// LogConsole: the count caption in both modes, the waiting line, rows of
// 30 px from 6 px down, scrolling from the eighth row on, only the rows in
// view created, header colours and alignment.
Rectangle {
    id: root
    width: 600
    height: 400
    color: "white"

    ListModel { id: entries }
    // The caption's face: the same advance for narrow and wide letters.
    TextMetrics { id: narrow_letters; text: "iiiiii" }
    TextMetrics { id: wide_letters; text: "MMMMMM" }
    Component { id: console_component; LogConsole { width: 420; lines: entries } }

    TestCase {
        name: "LogConsole"
        when: windowShown

        function init() { entries.clear() }
        function cleanup() {
            UiState.ui_lang = "fr"
            UiState.right_to_left = false
            UiState.dark = false
            UiState.app_state = "login"
        }
        function fill(n) {
            for (var i = 0; i < n; ++i) entries.append({ time: "09:00:0" + (i % 10), text: "ligne " + i })
        }
        function make(props) {
            var c = createTemporaryObject(console_component, root, props || {})
            waitForRendering(c)
            return c
        }
        function part(c, name) { return findChild(c, name) }

        function test_caption_data() {
            return [
                { tag: "no line", n: 0, urls: false, want: "0 lignes" },
                { tag: "one line", n: 1, urls: false, want: "1 ligne" },
                { tag: "two lines", n: 2, urls: false, want: "2 lignes" },
                { tag: "no URL", n: 0, urls: true, want: "0 URL trouvées" },
                { tag: "one URL", n: 1, urls: true, want: "1 URL trouvée" },
                { tag: "three URLs", n: 3, urls: true, want: "3 URL trouvées" },
            ]
        }
        function test_caption(row) {
            fill(row.n)
            var c = make({ counts_urls: row.urls })
            compare(part(c, "console_count").text, row.want)
        }

        function test_other_languages() {
            fill(2)
            var c = make()
            UiState.ui_lang = "en"
            compare(part(c, "console_title").text, "Live log")
            compare(part(c, "console_count").text, "2 lines")
            UiState.ui_lang = "ja"
            compare(part(c, "console_count").text, "2行")
        }

        function test_waiting_line_then_first_row_in_its_place() {
            var c = make()
            var empty = part(c, "console_empty")
            var list = part(c, "console_list")
            verify(empty.active)
            compare(empty.mapToItem(c, 0, 0).y, 34 + 6)
            compare(empty.height, 30)
            // It is the list's one slot: the list holds 6 + 30 + 6 px.
            compare(list.contentHeight, 30)
            compare(part(c, "console_empty_text").text, "En attente des premiers journaux...")
            entries.append({ time: "09:00:00", text: "Premier journal" })
            tryVerify(function() { return !empty.active }, 200)
            tryVerify(function() { return list.itemAtIndex(0) !== null }, 500)
            var first = list.itemAtIndex(0)
            compare(first.height, 30)
            compare(first.mapToItem(c, 0, 0).y, 34 + 6)
            entries.append({ time: "09:00:01", text: "Deuxième" })
            tryVerify(function() { return list.itemAtIndex(1) !== null }, 500)
            compare(list.itemAtIndex(1).mapToItem(c, 0, 0).y, 34 + 6 + 30)
        }

        // The console's two symbols are drawn in the console's own colours,
        // not as colour emoji: the row's tick green, the waiting row's
        // hourglass light grey. `near` counts the pixels of the glyph's box
        // close to its colour; a pixel more colourful than the glyph's colour
        // on the card would be the emoji's own paint.
        function test_symbols_keep_their_colours_data() {
            return [
                { tag: "tick", rows: 1, name: "row_tick", colour: "#22C55E" },
                { tag: "hourglass", rows: 0, name: "console_empty_glyph", colour: "#E2E8F0" },
            ]
        }
        function test_symbols_keep_their_colours(row) {
            fill(row.rows)
            var c = make()
            var glyph
            if (row.rows > 0) {
                var list = part(c, "console_list")
                tryVerify(function() { return list.itemAtIndex(0) !== null })
                glyph = findChild(list.itemAtIndex(0), row.name)
            } else {
                glyph = part(c, row.name)
            }
            verify(glyph)
            var want = Qt.color(row.colour)
            var chroma = function(p) { return Math.max(p.r, p.g, p.b) - Math.min(p.r, p.g, p.b) }
            var image = grabImage(c)
            var at = glyph.mapToItem(c, 0, 0)
            var near = 0, louder = 0
            for (var x = Math.floor(at.x); x < at.x + glyph.width; ++x)
                for (var y = Math.floor(at.y); y < at.y + glyph.height; ++y) {
                    var p = image.pixel(x, y)
                    if (Math.max(Math.abs(p.r - want.r), Math.abs(p.g - want.g), Math.abs(p.b - want.b)) < 0.12) ++near
                    if (chroma(p) > chroma(want) + 0.15) ++louder
                }
            verify(near > 5, row.tag + ": pixels of its colour: " + near)
            compare(louder, 0, row.tag + ": pixels of another paint")
        }

        // A line too long for its row gives up its end, shown by "…", in
        // either direction of writing: two such lines that differ only in
        // their last word look alike at their logical end, while two that
        // differ in their first word differ at their logical start. The time
        // keeps its whole width at the row's right padding.
        function test_a_long_line_gives_up_its_end_data() {
            return [
                { tag: "left to right", rtl: false, before: ["Envoi du PING pour l’URL ", "Renvoi du PING pour l’URL "], between: " à " },
                { tag: "right to left", rtl: true, before: ["שליחת PING לכתובת ", "שליחה חוזרת של PING לכתובת "], between: " אל " },
            ]
        }
        function test_a_long_line_gives_up_its_end(row) {
            UiState.right_to_left = row.rtl
            var address = "https://www.cabinet-lefevre-avocats.fr/droit-des-affaires/contrats"
            entries.append({ percent: "45", time: "09:00:02", text: "premier" })
            entries.append({ percent: "45", time: "09:00:01", text: row.before[0] + address + row.between + "Google" })
            entries.append({ percent: "45", time: "09:00:00", text: row.before[0] + address + row.between + "Yahoo" })
            entries.append({ percent: "45", time: "09:00:00", text: row.before[1] + address + row.between + "Yahoo" })
            var c = make()
            var list = part(c, "console_list")
            tryVerify(function() { return list.itemAtIndex(3) !== null })
            var texts = [1, 2, 3].map(function(i) { return findChild(list.itemAtIndex(i), "row_text") })
            verify(texts.every(function(t) { return t.truncated }), "the lines are too long for the row")
            var time = findChild(list.itemAtIndex(1), "row_time")
            compare(time.width, time.implicitWidth)
            compare(time.mapToItem(c, 0, 0).x + time.width, 420 - 24)
            var image = grabImage(c)
            var span = 50
            // Pixels that differ between two rows' texts over `span` px from
            // the cell's left edge (`at_left`) or up to its right edge.
            function differing(a, b, at_left) {
                var pa = a.mapToItem(c, 0, 0), pb = b.mapToItem(c, 0, 0)
                var start = at_left ? 0 : a.width - span
                var n = 0
                for (var x = start; x < start + span; ++x)
                    for (var y = 8; y < 22; ++y)
                        if (!Qt.colorEqual(image.pixel(pa.x + x, pa.y + y), image.pixel(pb.x + x, pb.y + y)))
                            ++n
                return n
            }
            // The logical end lies on the right, on the left in right to left.
            compare(differing(texts[0], texts[1], row.rtl), 0, "the last words show")
            verify(differing(texts[1], texts[2], !row.rtl) > 10, "the first words do not show")
        }

        // The header's top corners and the list's bottom ones follow the
        // card's rounded outline: what lies around the card shows there.
        function test_rounded_corners() {
            fill(12)
            var c = make()
            var image = grabImage(c)
            for (var at of [[1, 1], [418, 1], [1, 258], [418, 258]])
                verify(Qt.colorEqual(image.pixel(at[0], at[1]), Theme.bg_app), "corner " + at + ": " + image.pixel(at[0], at[1]))
            verify(Qt.colorEqual(image.pixel(20, 17), "#17222f"), "the header inside the outline")
        }

        function test_scrolls_from_the_eighth_row_data() {
            return [ { tag: "seven rows", n: 7, scrolls: false }, { tag: "eight rows", n: 8, scrolls: true } ]
        }
        function test_scrolls_from_the_eighth_row(row) {
            fill(row.n)
            var c = make()
            var list = part(c, "console_list")
            compare(list.height, 226)
            compare(list.contentHeight + 12, 12 + 30 * row.n)
            var start = list.contentY
            list.flick(0, -4000)
            tryVerify(function() { return !list.moving }, 2000)
            compare(list.contentY !== start, row.scrolls)
        }

        function test_the_view_stays_where_the_user_left_it() {
            fill(20)
            var c = make()
            var list = part(c, "console_list")
            var start = list.contentY
            fill(5)
            compare(list.contentY, start, "new entries appear below the view")
        }

        // The newest line comes at the top and the view keeps its distance
        // from the list's top, as the user left it: the rows in view move
        // down by a row, whether the view is at the top or scrolled down.
        function test_a_new_line_moves_the_rows_in_view_down_data() {
            return [ { tag: "at the top", scroll: 0, watched: 2 }, { tag: "scrolled", scroll: 200, watched: 9 } ]
        }
        function test_a_new_line_moves_the_rows_in_view_down(row) {
            fill(20)
            var c = make()
            var list = part(c, "console_list")
            list.contentY = list.originY - list.topMargin + row.scroll
            var watched = null
            tryVerify(function() { watched = list.itemAtIndex(row.watched); return watched !== null })
            var before = watched.mapToItem(c, 0, 0).y
            var offset = list.contentY - list.originY
            entries.insert(0, { time: "09:01:00", text: "nouvelle ligne" })
            tryCompare(list, "count", 21)
            tryVerify(function() { return watched.mapToItem(c, 0, 0).y !== before }, 1000, "the rows in view move")
            compare(watched.mapToItem(c, 0, 0).y, before + 30)
            compare(list.contentY - list.originY, offset, "the view keeps its place from the list's top")
        }

        function test_only_the_rows_in_view_exist() {
            fill(2000)
            var c = make()
            var list = part(c, "console_list")
            compare(list.count, 2000)
            var created = 0
            for (var i = 0; i < list.contentItem.children.length; ++i)
                if (list.contentItem.children[i].visible) created++
            verify(created < 30, "created rows: " + created)
            compare(part(c, "console_count").text, "2000 lignes")
        }

        function test_header() {
            var c = make({ title: "Console d'exploration avec un titre bien trop long pour tenir dans l'en-tête" })
            var dot = part(c, "console_dot")
            var title = part(c, "console_title")
            var caption = part(c, "console_count")
            compare([dot.x, dot.y, dot.width, dot.height], [24, 12.5, 9, 9])
            compare(title.x, 24 + 9 + 8)
            verify(title.truncated, "the title gives way")
            compare(caption.width, caption.implicitWidth, "the caption is never cut")
            compare(caption.x + caption.width, 420 - 16)
            compare(title.x + title.width, caption.x - 8)
            compare(caption.font.family, "Consolas")
            narrow_letters.font = caption.font
            wide_letters.font = caption.font
            fuzzyCompare(narrow_letters.advanceWidth, wide_letters.advanceWidth, 0.01)
            verify(Qt.colorEqual(dot.color, "#64748b"))
            c.live = true
            verify(Qt.colorEqual(dot.color, "#22c55e"))
        }

        // Every text of the console but its two symbols (the hourglass and
        // the tick) is in the one monospace face, asked for as Consolas:
        // the waiting message, the count, and each cell of a row.
        function test_one_monospace_face() {
            function check(item, what) {
                compare(item.font.family, "Consolas", what)
                narrow_letters.font = item.font
                wide_letters.font = item.font
                fuzzyCompare(narrow_letters.advanceWidth, wide_letters.advanceWidth, 0.01, what + " is monospace")
            }
            var waiting = make()
            check(part(waiting, "console_empty_text"), "the waiting message")
            entries.append({ percent: "45", time: "09:00:00", text: "Page envoyée" })
            var c = make({ counts_urls: true })
            var list = part(c, "console_list")
            tryVerify(function() { return list.itemAtIndex(0) !== null })
            var row = list.itemAtIndex(0)
            var cells = [
                [part(c, "console_count"), "the count"],
                [findChild(row, "row_percent").item, "the percentage tag"],
                [findChild(row, "row_url_label").item, "the URL label"],
                [findChild(row, "row_text"), "the line"],
                [findChild(row, "row_time"), "the time"],
            ]
            for (var cell of cells) check(cell[0], cell[1])
        }

        function test_right_to_left_aligns_the_texts_only() {
            UiState.right_to_left = true
            var c = make()
            compare(part(c, "console_title").horizontalAlignment, Text.AlignRight)
            compare(part(c, "console_count").horizontalAlignment, Text.AlignRight)
            compare(part(c, "console_dot").x, 24)
        }

        function test_same_in_both_themes() {
            var c = make()
            var light = grabImage(c).pixel(200, 150)
            UiState.app_state = "app"
            UiState.dark = true
            verify(Qt.colorEqual(grabImage(c).pixel(200, 150), light))
            verify(Qt.colorEqual(light, "#1e2b3b"))
        }
    }
}
