import QtQuick
import QtTest
import Pivomark

// The statistics preview under the install card: the wide arrangement,
// equal card widths, the fixed heights, the sample chart, speed
// and journal rows, the ranked and ring samples, and the lock badge of
// every card.
Item {
    id: root
    width: 1300
    height: 2200

    Component { id: preview_component; FeaturePreview { width: 1000 } }
    Component { id: ranking_component; PreviewRankingSample { width: 300 } }
    Component { id: donut_component; PreviewDonutSample { width: 300 } }
    Component { id: unsized_ranking_component; PreviewRankingSample {} }
    Component { id: unsized_donut_component; PreviewDonutSample {} }
    Component { id: badge_component; LockedBlock { width: 300; height: 178 } }
    Component { id: unsized_badge_component; LockedBlock { width: 300 } }

    LayoutSettle { id: layouts }

    TestCase {
        name: "AnalyticsPreview"
        when: windowShown

        function init() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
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
        function shown(items) {
            var n = 0
            for (var i = 0; i < items.length; ++i) if (items[i].visible && items[i].active) ++n
            return n
        }

        // While wide each row gains its extra element; the chart gives the
        // 300 px side card its room and the cards of a row share it equally.
        function test_wide_elements_data() {
            return [
                { tag: "narrow", width: 1000, wide: false, per_row: 2, chart: 1000 },
                { tag: "wide", width: 1000, wide: true, per_row: 3, chart: 1000 - 312 },
                { tag: "wide, 1200", width: 1200, wide: true, per_row: 3, chart: 1200 - 312 },
            ]
        }
        function test_wide_elements(row) {
            var preview = make(preview_component, { width: row.width, wide: row.wide })
            compare(shown(all(preview, "preview_wide_tile")), row.wide ? 1 : 0)
            compare(shown(all(preview, "preview_side_card")), row.wide ? 1 : 0)
            compare(shown(all(preview, "preview_third_card")), row.wide ? 3 : 0)
            fuzzyCompare(part(preview, "preview_chart_card").width, row.chart, 0.01)
            var row1 = part(preview, "preview_row_1")
            var card_width = (row.width - 12 * (row.per_row - 1)) / row.per_row
            for (var i = 0; i < row1.children.length; ++i)
                if (row1.children[i].visible) fuzzyCompare(row1.children[i].width, card_width, 0.01)
            if (row.wide) compare(part(preview, "preview_side_card").width, 300)
        }

        function test_switching_wide_rebuilds_only_the_wide_elements() {
            var preview = make(preview_component)
            var first_tile = all(preview, "preview_tiles")[0].children[0]
            // The fifth tile, the side card and the three third cards.
            var wide_items = function() {
                return all(preview, "preview_wide_tile").concat(all(preview, "preview_side_card"),
                                                               all(preview, "preview_third_card"))
                    .map(function(loader) { return loader.item })
            }
            var before = wide_items()
            compare(before.length, 5)
            verify(before.every(function(item) { return item !== null }))
            preview.wide = false
            layouts.settle(preview)
            verify(wide_items().every(function(item) { return item === null }), "gone while narrow")
            compare(shown(all(preview, "preview_third_card")), 0)
            preview.wide = true
            layouts.settle(preview)
            var after = wide_items()
            for (var i = 0; i < 5; ++i)
                verify(after[i] !== null && after[i] !== before[i], "made anew: " + i)
            compare(all(preview, "preview_tiles")[0].children[0], first_tile, "the four tiles stay")
        }

        function test_the_panel_height_never_depends_on_the_width() {
            var preview = make(preview_component)
            var title = part(preview, "preview_title_row").height
            compare(preview.height, title + 1668)
            preview.width = 700
            preview.wide = false
            layouts.settle(preview)
            compare(preview.height, title + 1668)
            var heights = { preview_chart_card: 280, preview_speed_card: 210, preview_journal_card: 300 }
            for (var name in heights) compare(part(preview, name).height, heights[name], name)
        }

        function test_every_card_has_its_lock_badge_from_44_px_to_8_px_above_its_bottom() {
            var preview = make(preview_component)
            var badges = all(preview, "locked_block")
            compare(badges.length, 9 + 4)
            for (var i = 0; i < badges.length; ++i) {
                var card_height = badges[i].parent.height
                compare(badges[i].y, 44)
                compare(badges[i].height, card_height - 52)
            }
        }

        // Each sample body is faded as one picture; the picture is the
        // body's own box, so a body of no height would draw nothing at all.
        function test_every_card_fades_its_whole_body_as_one_picture() {
            var preview = make(preview_component)
            var bodies = all(preview, "preview_card_body")
            compare(bodies.length, 9 + 4)
            for (var i = 0; i < bodies.length; ++i) {
                verify(bodies[i].layer.enabled, "body " + i)
                compare(bodies[i].opacity, 0.55)
                verify(bodies[i].item !== null, "body " + i)
                verify(bodies[i].height > 0, "body " + i)
                compare(bodies[i].height, bodies[i].item.height)
                compare(bodies[i].width, bodies[i].parent.width - 32)
            }
        }

        function test_tiles_show_labels_and_no_number() {
            var preview = make(preview_component)
            var labels = all(preview, "kpi_label")
            var texts = []
            for (var i = 0; i < labels.length; ++i) texts.push(labels[i].text)
            compare(texts, ["Pages vues", "Visiteurs", "En direct", "Temps moyen / page", "Conversions"])
            var tiles = all(preview, "preview_tiles")[0]
            var total = 0
            for (var t = 0; t < tiles.children.length; ++t) if (tiles.children[t].visible) total += tiles.children[t].width
            fuzzyCompare(total + 4 * 12, 1000, 0.5)
            UiState.right_to_left = true
            compare(labels[0].horizontalAlignment, Text.AlignRight)
            var tile = all(preview, "preview_tiles")[0].children[0]
            var badge = part(tile, "kpi_lock_badge")
            compare(badge.x, tile.width - 40)
            compare(part(tile, "kpi_icon_box").x, 16)
            var label_end = labels[0].mapToItem(tile, labels[0].width, 0).x
            verify(label_end <= badge.x + 0.01, "the label ends before the padlock badge: " + label_end)
        }

        // A tile asks for its label's width plus the paddings and the icon
        // box (84 px), and for "…" plus as much at least; at the panel's width
        // in a 1280 px window every label then shows whole, and a
        // right-aligned one ends before the padlock badge.
        function test_tiles_ask_for_their_labels_data() {
            return [
                { tag: "French", lang: "fr", rtl: false },
                { tag: "German", lang: "de", rtl: false },
                { tag: "Hebrew", lang: "he", rtl: true },
            ]
        }
        function test_tiles_ask_for_their_labels(row) {
            UiState.ui_lang = row.lang
            UiState.right_to_left = row.rtl
            var preview = make(preview_component, { width: 968, wide: true })
            var children = all(preview, "preview_tiles")[0].children
            var tiles = []
            for (var i = 0; i < children.length; ++i)
                if (children[i].visible) tiles.push(children[i].item !== undefined ? children[i].item : children[i])
            compare(tiles.length, 5)
            for (i = 0; i < tiles.length; ++i) {
                var t = tiles[i], label = part(t, "kpi_label"), badge = part(t, "kpi_lock_badge")
                var ellipsis = Math.min(label.implicitWidth, part(t, "kpi_ellipsis").implicitWidth)
                fuzzyCompare(t.preferred_width, label.implicitWidth + 84, 0.01)
                fuzzyCompare(t.minimum_width, ellipsis + 84, 0.01)
                verify(!label.truncated, label.text + " is cut at " + t.width + " px")
                // Right-aligned, the label ends where its box ends.
                if (row.rtl) verify(label.mapToItem(t, label.width, 0).x <= badge.x + 0.01, label.text + " runs under the badge")
            }
        }

        function test_tiles_share_the_rows_room_equally_data() {
            return [
                { tag: "wide, room to spare", width: 1200, wide: true, tiles: 5 },
                { tag: "narrow, room to spare", width: 880, wide: false, tiles: 4 },
                { tag: "narrow, short of room", width: 700, wide: false, tiles: 4 },
                { tag: "below the minimums", width: 400, wide: false, tiles: 4 },
            ]
        }
        function test_tiles_share_the_rows_room_equally(row) {
            var preview = make(preview_component, { width: row.width, wide: row.wide })
            var tiles = []
            var children = all(preview, "preview_tiles")[0].children
            for (var i = 0; i < children.length; ++i) {
                var c = children[i]
                if (!c.visible) continue
                tiles.push(c.item !== undefined ? c.item : c)
            }
            compare(tiles.length, row.tiles)
            var total = 12 * (tiles.length - 1), share = null
            for (i = 0; i < tiles.length; ++i) {
                var t = tiles[i]
                total += t.width
                verify(t.width >= t.minimum_width - 0.01, "tile " + i + " above its minimum")
                if (t.width <= t.minimum_width + 0.01) continue
                // Every tile that is not held at its minimum moves by the same amount.
                if (share === null) share = t.width - t.preferred_width
                fuzzyCompare(t.width - t.preferred_width, share, 0.01)
            }
            var minimums = 12 * (tiles.length - 1)
            for (i = 0; i < tiles.length; ++i) minimums += tiles[i].minimum_width
            fuzzyCompare(total, Math.max(row.width, minimums), 0.01)
        }

        function test_chart_bars_share_the_width_and_stand_on_the_bottom() {
            var preview = make(preview_component, { width: 944 })
            var bars = all(preview, "preview_chart_bar")
            compare(bars.length, 30)
            var chart_width = 944 - 312 - 32
            var bar_width = (chart_width - 145) / 30
            fuzzyCompare(bars[0].width, bar_width, 0.01)
            fuzzyCompare(bars[29].x, 29 * (bar_width + 5), 0.01)
            fuzzyCompare(bars[0].height, 66.5, 0.01)
            fuzzyCompare(bars[0].y, 123.5, 0.01)
            fuzzyCompare(bars[29].height, 174.8, 0.01)
            fuzzyCompare(bars[6].height, 53.2, 0.01)
        }

        function test_speed_and_journal_rows() {
            var preview = make(preview_component, { width: 672 })
            var speed = all(preview, "preview_speed_row")
            compare(speed.length, 4)
            var fills = [0.82, 0.64, 0.9, 0.7]
            for (var i = 0; i < 4; ++i) {
                compare(speed[i].y, i * 24)
                fuzzyCompare(speed[i].children[0].width, 640 * fills[i], 0.01)
            }
            var rows = all(preview, "preview_journal_row")
            compare(rows.length, 6)
            compare(rows[0].y, 40)
            compare(rows[5].y, 180)
            var cells = rows[0].children
            compare(cells[3].x, 276)
            fuzzyCompare(cells[3].width, 100, 0.01)
            fuzzyCompare(cells[5].x, 440, 0.01)
            fuzzyCompare(cells[5].width, 200, 0.01)
            verify(Qt.colorEqual(cells[5].color, "#264F46E5"))
        }

        function test_ranked_sample_rows() {
            var sample = make(ranking_component, { accent: "#EC4899" })
            var fills = all(sample, "ranking_fill")
            compare(fills.length, 5)
            var expected = [169.28, 136.16, 106.72, 80.96, 55.2]
            for (var i = 0; i < 5; ++i) fuzzyCompare(fills[i].width, expected[i], 0.01)
            compare(all(sample, "ranking_track")[0].x, 80)
            compare(sample.height, 118)
            verify(Qt.colorEqual(fills[0].color, Qt.rgba(0xEC / 255, 0x48 / 255, 0x99 / 255, 0.28)))
        }

        // The ring and the ranked bars ask for their fixed parts; a card asks
        // for the wider of its header and its body, plus its 16 px sides.
        function test_bodies_and_cards_report_their_widths() {
            compare(make(donut_component).minimum_width, 136)
            compare(make(donut_component).preferred_width, 136)
            compare(make(ranking_component).minimum_width, 116)
            compare(make(ranking_component).preferred_width, 116)
            var preview = make(preview_component)
            var bodies = { preview_chart_card: 145, preview_speed_card: 0, preview_journal_card: 340 }
            for (var name in bodies) {
                var card = part(preview, name), title = part(card, "preview_card_title")
                var header = 16 + 8 + title.implicitWidth + 8 + 14
                fuzzyCompare(card.preferred_width, Math.max(header, bodies[name]) + 32, 0.01, name)
                verify(card.minimum_width >= bodies[name] + 32, name)
            }
            var row1 = part(preview, "preview_row_1").children
            verify(row1[0].minimum_width >= 136 + 32, "the ring card")
            verify(row1[1].minimum_width >= 116 + 32, "the ranked card")
            verify(row1[1].preferred_width >= 116 + 32, "the ranked card")
        }

        // Given no size, the ring and the ranked bars stand at their own:
        // 136 x 104 and 116 x 118 px.
        function test_bodies_stand_at_their_own_size_data() {
            return [
                { tag: "ring", component: unsized_donut_component, width: 136, height: 104 },
                { tag: "ranked bars", component: unsized_ranking_component, width: 116, height: 118 },
            ]
        }
        function test_bodies_stand_at_their_own_size(row) {
            var sample = make(row.component)
            compare(sample.width, row.width)
            compare(sample.height, row.height)
        }

        function test_ring_sample_centres_its_legend() {
            var sample = make(donut_component)
            var rows = all(sample, "donut_legend_row")
            compare(rows.length, 4)
            var legend = part(sample, "donut_legend")
            compare(legend.x, 118)
            for (var i = 0; i < 4; ++i) compare(legend.y + rows[i].y, 17 + 20 * i)
        }

        function test_lock_badge_pill_data() {
            return [
                { tag: "wide", width: 300 },
                { tag: "narrow", width: 120 },
                { tag: "tiny", width: 20 },
            ]
        }
        function test_lock_badge_pill(row) {
            var badge = make(badge_component, { width: row.width })
            var pill = part(badge, "locked_pill"), message = part(badge, "locked_message")
            compare(message.text, "Installez le script pour débloquer")
            var expected = Math.min(message.implicitWidth + 20, row.width - 16)
            fuzzyCompare(pill.width, expected, 0.01)
            fuzzyCompare(part(badge, "locked_circle").x, Math.max(row.width - 34, 0) / 2, 0.01)
            compare(part(badge, "locked_circle").y, (178 - 64) / 2)
            compare(message.truncated, message.implicitWidth > pill.width - 16)
        }

        // Given no height, the badge stands at its own 64 px: the circle at
        // its top and the pill 40 px below, never above its place.
        function test_lock_badge_stands_at_its_own_height() {
            var badge = make(unsized_badge_component)
            compare(badge.height, 64)
            compare(part(badge, "locked_circle").y, 0)
            compare(part(badge, "locked_pill").y, 40)
        }

        function test_theme_recolours_the_cards() {
            var preview = make(preview_component)
            var surface = part(part(preview, "preview_speed_card"), "card_surface")
            verify(Qt.colorEqual(surface.color, "#FFFFFF"))
            UiState.dark = true
            verify(Qt.colorEqual(surface.color, "#121A2B"))
            verify(Qt.colorEqual(part(preview, "preview_rule").color, "#232F49"))
        }

        // The speed tracks and the journal's grey cells follow the theme;
        // the green fills and the indigo last cell keep their colour.
        function test_theme_recolours_the_sample_rows_but_not_their_tints() {
            var preview = make(preview_component, { width: 672 })
            var track = all(preview, "preview_speed_row")[0]
            var cells = all(preview, "preview_journal_row")[0].children
            var cases = [
                { what: "speed track", item: track, light: "#F1F4F9", dark: "#1D2842" },
                { what: "speed fill", item: track.children[0], light: "#4D16A34A", dark: "#4D16A34A" },
                { what: "journal cell 1", item: cells[0], light: "#F1F4F9", dark: "#1D2842" },
                { what: "journal cell 5", item: cells[4], light: "#F1F4F9", dark: "#1D2842" },
                { what: "journal cell 6", item: cells[5], light: "#264F46E5", dark: "#264F46E5" },
            ]
            for (var pass = 0; pass < 2; ++pass) {
                UiState.dark = pass === 1
                for (var i = 0; i < cases.length; ++i) {
                    var c = cases[i], expected = pass === 1 ? c.dark : c.light
                    verify(Qt.colorEqual(c.item.color, expected),
                           c.what + (pass === 1 ? " dark: " : " light: ") + c.item.color + " for " + expected)
                }
            }
        }
    }
}
