import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The live map card: the map area for a width and an aspect, the height
// never below 230, the AI legend entry, the dots (place, size, blinking,
// tooltip), the two timers and the refresh they ask for, the colours by
// theme and the alignment in Hebrew.
Item {
    id: root
    width: 1100
    height: 900

    Component { id: card_component; LiveMapCard { width: 1000 } }
    SignalSpy { id: refresh_spy; target: UiState; signalName: "refresh_live_map" }

    readonly property var sample_markers: [
        { tooltip: "Lyon (FR) : 3 visiteurs, 1 en ce moment", colour: "#16a34a", radius: 12, x: 0.5, y: 0.25, active: true },
        { tooltip: "Paris (FR) : 1 visiteur", colour: "#4b47c2", radius: 5, x: 0.1, y: 0.5, active: false },
    ]

    TestCase {
        name: "AnalyticsLiveMap"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.map_markers = []
            UiState.map_places = []
            UiState.live_map_ia = false
            UiState.map_aspect = 143 / 360
            UiState.map_summary = ""
            UiState.analytics_loading = false
        }
        function init() { reset(); refresh_spy.clear() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }

        function test_map_area_data() {
            return [
                { tag: "wide, capped at 420", width: 1000, aspect: 0.5, map_w: 968, map_h: 420 },
                { tag: "narrower", width: 500, aspect: 0.5, map_w: 468, map_h: 234 },
                { tag: "no aspect", width: 500, aspect: 0, map_w: 468, map_h: 0 },
            ]
        }
        function test_map_area(data) {
            UiState.map_aspect = data.aspect
            var card = createTemporaryObject(card_component, root, { width: data.width })
            waitForRendering(card)
            var frame = findChild(card, "live_map_frame")
            compare(frame.width, data.map_w)
            compare(frame.height, data.map_h)
            compare(findChild(card, "live_map_drawing").visible, data.map_h > 0)
            verify(card.height >= 230)
            compare(card.height, Math.max(230, card.implicitHeight))
        }

        function test_short_card_is_230_high() {
            UiState.map_aspect = 0
            var card = createTemporaryObject(card_component, root, { width: 400 })
            compare(card.implicitHeight, 230)
        }

        // The card asks for exactly its height, least and largest alike:
        // 230 while its content is shorter, its content's height above that.
        function test_reports_its_height_as_least_and_largest_data() {
            return [
                { tag: "short content", aspect: 0, places: 0 },
                { tag: "tall content", aspect: 0.5, places: 8 },
            ]
        }
        function test_reports_its_height_as_least_and_largest(data) {
            UiState.map_aspect = data.aspect
            var rows = []
            for (var i = 0; i < data.places; ++i)
                rows.push({ key: "", label: "Ville " + i + " (FR)", value: "" + (i + 1), ratio: (i + 1) / data.places })
            UiState.map_places = rows
            var card = createTemporaryObject(card_component, root)
            waitForRendering(card)
            if (data.places === 0) compare(card.implicitHeight, 230)
            else verify(card.implicitHeight > 230)
            compare(card.Layout.minimumHeight, card.implicitHeight)
            compare(card.Layout.maximumHeight, card.implicitHeight)
        }

        function test_ai_legend_entry() {
            var card = createTemporaryObject(card_component, root)
            var entry = findChild(card, "live_map_ai_legend")
            compare(entry.active, false)
            UiState.live_map_ia = true
            compare(entry.active, true)
            waitForRendering(card)
            compare(findChild(entry.item, "legend_label").text, "venus d'une IA")
            var legend = findChild(card, "live_map_legend")
            var second = legend.children[1]
            compare(entry.x, second.x + second.width + 12)
            UiState.live_map_ia = false
            compare(entry.active, false)
        }

        // The legend never shortens nor wraps, so the card asks for at least
        // its whole row (the AI entry included while shown) besides its sides.
        function test_minimum_width_keeps_the_legend_data() {
            return [
                { tag: "two entries", ia: false, lang: "fr" },
                { tag: "with the AI entry", ia: true, lang: "fr" },
                { tag: "German", ia: true, lang: "de" },
            ]
        }
        function test_minimum_width_keeps_the_legend(row) {
            UiState.ui_lang = row.lang
            UiState.live_map_ia = row.ia
            var card = createTemporaryObject(card_component, root)
            waitForRendering(card)
            var legend = findChild(card, "live_map_legend")
            var last = row.ia ? findChild(card, "live_map_ai_legend") : legend.children[1]
            var legend_end = last.x + last.width
            var header = findChild(card, "card_header")
            verify(legend_end > header.minimum_width)
            fuzzyCompare(card.minimum_width, 32 + legend_end, 0.01)
        }

        // A place whose figure is longer than the legend's row makes the
        // card ask for that figure whole, the rank beside it, and its sides.
        function test_minimum_width_keeps_the_places_whole() {
            UiState.map_places = [
                { key: "", label: "Lyon (FR)", value: "1 234 567 · 1 234 567 en ce moment, 1 234 567 en ce moment", ratio: 1 },
            ]
            var card = createTemporaryObject(card_component, root)
            waitForRendering(card)
            var places = findChild(card, "live_map_places")
            var legend = findChild(card, "live_map_legend")
            var second = legend.children[1]
            verify(places.least_width > second.x + second.width)
            fuzzyCompare(card.minimum_width, 32 + places.least_width, 0.01)
        }

        function dots_of(card) {
            var frame = findChild(card, "live_map_frame")
            var dots = []
            for (var i = 0; i < frame.children.length; ++i)
                if (frame.children[i].marker !== undefined) dots.push(frame.children[i])
            return dots
        }

        function test_dots() {
            UiState.map_aspect = 0.25
            UiState.map_markers = root.sample_markers
            var card = createTemporaryObject(card_component, root)
            waitForRendering(card)
            var dots = dots_of(card)
            compare(dots.length, 2)
            // 968 x 242 map area.
            compare(dots[0].x, 0.5 * 968 - 12)
            compare(dots[0].y, 0.25 * 242 - 12)
            compare(dots[0].width, 24)
            compare(dots[1].width, 10)
            var disc = findChild(dots[1], "map_dot_disc")
            verify(Qt.colorEqual(disc.color, "#4b47c2"))
            compare(disc.border.width, 1.5)
            compare(disc.radius, 5)
            // Only the active dot follows the blink phase.
            compare(dots[0].opacity, 0.85)
            card.blink_phase = true
            compare(dots[0].opacity, 0.55)
            compare(dots[1].opacity, 0.85)
            UiState.map_markers = []
            compare(dots_of(card).length, 0)
        }

        function test_tooltip_while_hovered() {
            UiState.map_aspect = 0.25
            UiState.map_markers = root.sample_markers
            var card = createTemporaryObject(card_component, root)
            waitForRendering(card)
            var dot = dots_of(card)[1]
            var tip = findChild(dot, "map_dot_tooltip")
            compare(tip.active, false)
            mouseMove(dot, 5, 5)
            tryCompare(tip, "active", true)
            compare(tip.x, 14)
            compare(tip.y, -7)
            var text = findChild(tip.item, "map_dot_tooltip_text")
            compare(text.text, "Paris (FR) : 1 visiteur")
            compare(tip.item.width, Math.ceil(text.implicitWidth) + 14)
            compare(text.x, 7)
            compare(text.width, Math.ceil(text.implicitWidth))
            compare(tip.item.height, 24)
            compare(text.verticalAlignment, Text.AlignVCenter)
            mouseMove(card, 2, 2)
            tryCompare(tip, "active", false)
        }

        // The hovered dot's bubble lies over the dots beside it: where a
        // later dot stands under it, the bubble's dark face shows, faded
        // with its dot, not the dot's green.
        function test_tooltip_over_the_other_dots() {
            UiState.map_aspect = 0.25
            UiState.map_markers = [
                { tooltip: "Lyon (FR) : 3 visiteurs", colour: "#16a34a", radius: 5, x: 0.3, y: 0.5, active: false },
                { tooltip: "Villeurbanne (FR) : 1 visiteur", colour: "#16a34a", radius: 12, x: 0.3 + 40 / 968, y: 0.5, active: false },
            ]
            var card = createTemporaryObject(card_component, root)
            waitForRendering(card)
            var dots = dots_of(card)
            var tip = findChild(dots[0], "map_dot_tooltip")
            mouseMove(dots[0], 5, 5)
            tryCompare(tip, "active", true)
            waitForRendering(card)
            var neighbour = dots[1]
            var centre = neighbour.mapToItem(card, neighbour.width / 2, neighbour.height / 2)
            var bubble = tip.item.mapToItem(card, 0, 0)
            verify(centre.x > bubble.x && centre.x < bubble.x + tip.item.width, "the neighbour lies under the bubble")
            var image = grabImage(card)
            // Above the bubble's words, inside the neighbour's disc.
            var seen = image.pixel(centre.x, centre.y - 10)
            verify(seen.r < 0.3 && seen.g < 0.3 && seen.b < 0.3, "the bubble's face, not the dot's: " + seen)
            mouseMove(card, 2, 2)
            tryCompare(tip, "active", false)
        }

        // A hovered dot, raised over the other dots, still ends on the map's
        // rounded corner: a dot on the top-left corner shows the card's face
        // outside the curve, not its own colour.
        function test_hovered_dot_keeps_the_rounded_corner() {
            UiState.map_aspect = 0.25
            UiState.map_markers = [{ tooltip: "Brest (FR) : 1 visiteur", colour: "#16a34a", radius: 12,
                                               x: 0, y: 0, active: false }]
            var card = createTemporaryObject(card_component, root)
            waitForRendering(card)
            var frame = findChild(card, "live_map_frame")
            var dot = dots_of(card)[0]
            var tip = findChild(dot, "map_dot_tooltip")
            mouseMove(frame, 9, 9)
            tryCompare(tip, "active", true)
            waitForRendering(card)
            var image = grabImage(card)
            var inside = frame.mapToItem(card, 6, 6)
            var corner = frame.mapToItem(card, 1, 1)
            var disc = image.pixel(inside.x, inside.y)
            verify(disc.g > disc.r + 0.2, "the dot inside the curve: " + disc)
            verify(Qt.colorEqual(image.pixel(corner.x, corner.y), Theme.surface_raised),
                   "the card's face outside the curve: " + image.pixel(corner.x, corner.y))
            mouseMove(card, 2, 300)
            tryCompare(tip, "active", false)
        }

        // The bubble stays inside the map area: to the right of the dot
        // while it fits there, else to its left, else from the area's left
        // edge (a 300 px card leaves less than the label on either side).
        function test_tooltip_stays_inside_the_map_data() {
            return [
                { tag: "room on the right", card_width: 1000, x: 0.5, side: "right" },
                { tag: "at the right edge", card_width: 1000, x: 0.99, side: "left" },
                { tag: "no room on either side", card_width: 200, x: 0.6, side: "edge" },
            ]
        }
        function test_tooltip_stays_inside_the_map(row) {
            UiState.map_aspect = 0.25
            UiState.map_markers = [{ tooltip: "Genève (Suisse) : 3 visiteurs, 1 en ce moment",
                                               colour: "#16a34a", radius: 5, x: row.x, y: 0.5, active: false }]
            var card = createTemporaryObject(card_component, root, { width: row.card_width })
            waitForRendering(card)
            var frame = findChild(card, "live_map_frame")
            var dot = dots_of(card)[0]
            var tip = findChild(dot, "map_dot_tooltip")
            mouseMove(dot, 5, 5)
            tryCompare(tip, "active", true)
            var width = tip.item.width
            var left = dot.x + tip.x
            if (row.side === "right") compare(tip.x, 14)
            if (row.side === "left") compare(tip.x, -4 - width)
            if (row.side === "edge") {
                verify(width > frame.width - dot.x - 14 && width > dot.x - 4, "the label fits on neither side")
                compare(left, 0)
            } else {
                verify(left >= 0 && left + width <= frame.width, "the bubble lies inside the map")
            }
            mouseMove(card, 2, 2)
            tryCompare(tip, "active", false)
        }

        function test_timers() {
            var card = createTemporaryObject(card_component, root)
            var refresh = findChild(card, "live_map_refresh")
            var blink = findChild(card, "live_map_blink")
            compare(refresh.interval, 30000)
            compare(blink.interval, 800)
            verify(refresh.running && refresh.repeat && blink.running && blink.repeat)
            compare(card.blink_phase, false)
            blink.triggered()
            compare(card.blink_phase, true)
            refresh.triggered()
            compare(refresh_spy.count, 1)
        }

        function test_colours_data() {
            return [
                { tag: "light", dark: false, title: "#0f172a", legend: "#475569" },
                { tag: "dark", dark: true, title: "#e8ebf3", legend: "#a3adc2" },
            ]
        }
        function test_colours(data) {
            UiState.dark = data.dark
            var card = createTemporaryObject(card_component, root)
            verify(Qt.colorEqual(findChild(card, "card_title").color, data.title))
            verify(Qt.colorEqual(findChild(card, "legend_label").color, data.legend))
            verify(Qt.colorEqual(findChild(card, "live_map_summary").color, data.legend))
            verify(Qt.colorEqual(findChild(card, "live_map_frame").color, "#eef4fb"), "the map keeps its colours")
        }

        function test_texts_follow_the_language() {
            UiState.map_summary = "Personne sur votre site dans les 30 dernières minutes."
            var card = createTemporaryObject(card_component, root)
            compare(findChild(card, "card_title").text, "Carte en direct")
            UiState.ui_lang = "he"
            UiState.right_to_left = true
            compare(findChild(card, "card_title").text, "מפה בזמן אמת")
            compare(findChild(card, "card_title").horizontalAlignment, Text.AlignRight)
            compare(findChild(card, "live_map_summary").horizontalAlignment, Text.AlignRight)
            compare(findChild(card, "card_icon").x, 0)
        }
    }
}
