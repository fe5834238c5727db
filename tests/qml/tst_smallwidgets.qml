import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The small shared widgets: Avatar, Icon, FeatureRow, BackToSignInLink,
// EmptyState, the tooltip bubble, the two-state icon, and the card flow
// with its site card skeletons; the icon's and the spinner's size in a
// layout.
Rectangle {
    id: root
    width: 1000
    height: 900
    color: "white"

    Component { id: avatar_component; Avatar { x: 10; y: 10 } }
    Component { id: icon_component; Icon { x: 10; y: 10 } }
    // Icons and spinners in a row with room to spare: as they come, and given
    // 14 px and asked to fill the row.
    Component { id: icon_row_component; RowLayout { width: 400; height: 60; spacing: 0; Item { implicitWidth: 100 } } }
    Component { id: plain_icon_component; Icon { source: Icons.globe } }
    Component {
        id: filling_icon_component
        Icon { source: Icons.globe; Layout.preferredWidth: 14; Layout.preferredHeight: 14; Layout.fillWidth: true; Layout.fillHeight: true }
    }
    Component { id: plain_spinner_component; LoadingSpinner { } }
    Component {
        id: filling_spinner_component
        LoadingSpinner { Layout.preferredWidth: 14; Layout.preferredHeight: 14; Layout.fillWidth: true; Layout.fillHeight: true }
    }
    Component { id: feature_component; Rectangle { x: 10; y: 10; width: 420; height: 200; color: "#4f46e5"
        property alias row: feature; FeatureRow { id: feature; width: 400 } } }
    Component { id: link_component; BackToSignInLink { x: 10; y: 10; width: 300; height: 30 } }
    Component { id: short_link_column; ColumnLayout { width: 300; height: 4; BackToSignInLink { Layout.fillHeight: true } } }
    Component { id: empty_component; EmptyState { x: 10; y: 10; width: 300 } }
    // An empty state in a column layout far shorter than it.
    Component {
        id: empty_in_column_component
        ColumnLayout {
            width: 300
            height: 40
            EmptyState {
                objectName: "column_empty"
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: "Aucun résultat"
                message: "Aucun site ne correspond à votre recherche ou au filtre sélectionné."
            }
        }
    }
    Component { id: empty_with_row_component; EmptyState { x: 10; y: 10; width: 300; Item { objectName: "given_row"; implicitWidth: 420; height: 40 } } }
    // An empty state in a row layout far narrower than it can be.
    Component {
        id: squeezed_empty_component
        RowLayout {
            id: squeezed
            property alias block: block
            property real given_least: 0
            width: 40
            spacing: 0
            EmptyState {
                id: block
                Layout.fillWidth: true
                Item { objectName: "given_row"; implicitWidth: 420; height: 40; Layout.minimumWidth: squeezed.given_least }
            }
        }
    }
    Component { id: flow_component; CardFlow { } }
    Component { id: tile_component; SiteCardSkeleton { } }
    Component { id: card_component; Rectangle { width: 200; height: 92; color: "#10b981" } }
    Component { id: divider_component; Divider { x: 10; y: 10; width: 300 } }
    Component { id: bubble_component; TooltipBubble { x: 10; y: 10 } }
    Component { id: tip_component; Item { x: root.width - 120; y: 10; width: 100; height: 20; TooltipArea { delay: 0 } } }
    Component { id: toggle_component; TwoStateIcon { x: 300; y: 40; on_source: Icons.sun; off_source: Icons.moon } }
    Component { id: measure_component; TextLabel { property bool bold: false; visible: false; font.weight: bold ? Font.Bold : Font.Normal } }

    TestCase {
        name: "SmallWidgets"
        when: windowShown

        function cleanup() {
            UiState.dark = false
            UiState.app_state = "login"
            UiState.right_to_left = false
            UiState.ui_lang = "fr"
            UiState.login_view = "login"
        }
        function make(component, props) {
            var o = createTemporaryObject(component, root, props || {})
            waitForRendering(o)
            return o
        }

        function test_divider_follows_the_theme() {
            UiState.app_state = "app"
            var divider = make(divider_component)
            compare(divider.height, 1)
            var light = grabImage(divider)
            verify(Qt.colorEqual(light.pixel(150, 0), "#e7eaf1"))
            UiState.dark = true
            waitForRendering(divider)
            verify(Qt.colorEqual(grabImage(divider).pixel(150, 0), "#232f49"))
        }

        // A bubble that would run past the window's right or bottom edge is
        // moved back inside it, whole; one that fits opens at the pointer.
        function test_tooltip_stays_inside_the_window_data() {
            return [
                { tag: "fits", text: "Court", x: 10, y: 5, at_pointer: true },
                { tag: "past the right edge", text: Array(6).fill("informations précieuses").join(" "), x: 90, y: 5, at_pointer: false },
            ]
        }
        function test_tooltip_stays_inside_the_window(row) {
            UiState.app_state = "app"
            var holder = make(tip_component)
            var area = holder.children[0]
            area.text = row.text
            mouseMove(area, row.x, row.y)
            tryVerify(function () { return area.showing }, 3000)
            var bubble = area.bubble.contentItem
            tryVerify(function () { return bubble.width > 0 })
            var at = bubble.mapToItem(root, 0, 0)
            verify(at.x >= -0.5 && at.x + bubble.width <= root.width + 0.5, at.x + " + " + bubble.width)
            compare(bubble.width, bubble.implicitWidth, "whole")
            if (row.at_pointer) fuzzyCompare(at.x, holder.x + row.x, 0.5)
            mouseMove(root, 5, 890)
            verify(!area.showing)
        }

        // The bubble asks for its text plus 18 x 12; given more room, the
        // text keeps its 9 / 6 px insets and takes the rest.
        function test_tooltip_bubble_insets() {
            var bubble = make(bubble_component, { text: "" })
            var text = findChild(bubble, "tooltip_text")
            compare([bubble.implicitWidth, bubble.implicitHeight], [text.implicitWidth + 18, text.implicitHeight + 12])
            bubble.text = "Précédent : Tableau de bord"
            bubble.width = 240
            bubble.height = 60
            compare([text.x, text.y, text.width, text.height], [9, 6, 222, 48])
        }

        function test_avatar_data() {
            return [ { tag: "default", props: { text: "JD" }, size: 36 }, { tag: "48", props: { text: "AB", size: 48 }, size: 48 } ]
        }
        function test_avatar(row) {
            var a = make(avatar_component, row.props)
            compare([a.width, a.height], [row.size, row.size])
            var initials = findChild(a, "avatar_initials")
            compare(initials.font.pointSize * 96 / 72, row.size * 0.38)
            compare(initials.x, (row.size - initials.width) * 0.5)
            compare(initials.y, (row.size - initials.height) * 0.5)
            compare(initials.font.weight, Font.Bold)
            var image = grabImage(root)
            var start = image.pixel(10 + row.size * 0.25, 10 + row.size * 0.25)
            var end = image.pixel(10 + row.size * 0.8, 10 + row.size * 0.8)
            verify(start.b > start.r, "indigo at the top left: " + start)
            verify(end.r > end.b, "pink at the bottom right: " + end)
            verify(Qt.colorEqual(image.pixel(11, 11), "white"), "round: the corner stays empty")
        }

        function test_icon_tint() {
            var i = make(icon_component, { source: Icons.globe, width: 24, height: 24, color: "#10b981" })
            // The top of the globe's circle: radius 10 around the centre.
            var p = grabImage(root).pixel(10 + 12, 10 + 2)
            verify(Qt.colorEqual(p, "#10b981"), "stroke in the tint: " + p)
            compare(grabImage(root).pixel(10 + 12, 10 + 5).a, 1)
        }

        function test_icon_default_colour_follows_the_theme() {
            var plain = make(icon_component, { source: Icons.star })
            var set = make(icon_component, { source: Icons.star, color: "white" })
            compare([plain.width, plain.height], [18, 18])
            verify(Qt.colorEqual(plain.color, "#475569"))
            UiState.app_state = "app"
            UiState.dark = true
            verify(Qt.colorEqual(plain.color, "#a3adc2"))
            verify(Qt.colorEqual(set.color, "white"), "a colour set by the embedder stays")
        }

        function test_icon_without_source_draws_nothing() {
            var i = make(icon_component, {})
            compare([i.width, i.height], [18, 18])
            verify(Qt.colorEqual(grabImage(root).pixel(19, 19), "white"))
        }

        // The artwork's own size is what the icon asks for, nothing without
        // a source; the box it is drawn in stays 18 × 18 unless set.
        function test_icon_natural_size_data() {
            return [
                { tag: "no source", source: "", natural: [0, 0] },
                { tag: "a 24 px drawing", source: Icons.globe, natural: [24, 24] },
            ]
        }
        function test_icon_natural_size(row) {
            var i = make(icon_component, { source: row.source })
            tryCompare(i, "implicitWidth", row.natural[0])
            compare([i.implicitWidth, i.implicitHeight], row.natural)
            compare([i.width, i.height], [18, 18])
        }

        function test_icon_fits_without_stretching() {
            var i = make(icon_component, { source: Icons.globe, width: 60, height: 24, color: "black" })
            var image = grabImage(root)
            verify(Qt.colorEqual(image.pixel(10 + 30, 10 + 2), "black"), "centred")
            verify(Qt.colorEqual(image.pixel(10 + 3, 10 + 12), "white"), "letter-boxed, not stretched")
        }

        // In a layout an icon or a spinner keeps the size it is given, 18 px
        // unless set, as its least and largest size: the row neither widens
        // it to its artwork's 24 px nor stretches it across.
        function test_icon_and_spinner_keep_their_size_in_a_layout_data() {
            return [
                { tag: "icon", widget: plain_icon_component, size: 18 },
                { tag: "icon given 14 px, asked to fill", widget: filling_icon_component, size: 14 },
                { tag: "spinner", widget: plain_spinner_component, size: 18 },
                { tag: "spinner given 14 px, asked to fill", widget: filling_spinner_component, size: 14 },
            ]
        }
        function test_icon_and_spinner_keep_their_size_in_a_layout(row) {
            var layout = make(icon_row_component)
            var widget = createTemporaryObject(row.widget, layout)
            waitForItemPolished(layout)
            compare([widget.width, widget.height], [row.size, row.size])
            compare([widget.Layout.minimumWidth, widget.Layout.maximumWidth,
                     widget.Layout.minimumHeight, widget.Layout.maximumHeight],
                    [row.size, row.size, row.size, row.size])
        }

        function test_feature_row() {
            var holder = make(feature_component)
            var row = holder.row
            row.icon = Icons.rocket
            row.title = "Référencement en quelques clics"
            row.text = ""
            compare(row.implicitHeight, 40, "the title alone stays against the 40 px tile")
            var tile = findChild(row, "feature_tile")
            compare([tile.x, tile.y, tile.width, tile.height], [0, 0, 40, 40])
            compare(findChild(row, "feature_texts").x, 54)
            var title = findChild(row, "feature_texts").children[0]
            // Within the half pixel that whole-pixel placement takes.
            fuzzyCompare(title.mapToItem(row, 0, 0).y + title.height / 2, 20, 0.5)
            row.text = "URL, mots-clés, moteurs : le logiciel s'occupe du reste, et bien plus encore, " +
                       "avec une explication qui passe à la ligne."
            verify(row.implicitHeight > 40)
            compare(tile.y, 0)
            verify(row.Layout.minimumWidth > 54)
            UiState.right_to_left = true
            compare(findChild(row, "feature_texts").children[0].horizontalAlignment, Text.AlignRight)
            compare(tile.x, 0)
        }

        // The title never wraps and the explanation wraps only between
        // words: the row is never narrower than the tile, the gap and the
        // wider of the two.
        function test_feature_row_minimum_width_data() {
            return [
                { tag: "the title is wider", title: "Référencement en quelques clics", text: "URL, mots-clés, moteurs.",
                  widest: "title" },
                { tag: "a word of the explanation is wider", title: "Vitesse",
                  text: "Une démarche anticonstitutionnellement rapide.", widest: "anticonstitutionnellement" },
            ]
        }
        function test_feature_row_minimum_width(row) {
            var holder = make(feature_component)
            holder.row.title = row.title
            holder.row.text = row.text
            var width = row.widest === "title"
                ? createTemporaryObject(measure_component, root, { text: row.title, px: 14.5, bold: true }).implicitWidth
                : createTemporaryObject(measure_component, root, { text: row.widest, px: 12.5 }).implicitWidth
            compare(holder.row.Layout.minimumWidth, 54 + width)
        }

        function test_back_link() {
            var link = make(link_component)
            var text = link.children[0]
            compare(text.text, "\u2190 Retour à la connexion")
            verify(Qt.colorEqual(text.color, "#4f46e5"))
            UiState.ui_lang = "en"
            compare(text.text, "\u2190 Back to sign in")
            // At its natural width, centred in the link in either direction;
            // the whole link takes the click, past the text's ends too, and
            // tells the view holding it, which answers it.
            compare(text.width, text.implicitWidth)
            compare(text.x, (link.width - text.width) / 2)
            compare(link.Layout.minimumWidth, text.implicitWidth)
            UiState.login_view = "forgot"
            var clicks = 0
            link.clicked.connect(function() { clicks += 1 })
            mouseClick(link, link.width - 4, link.height / 2)
            compare(clicks, 1)
            compare(UiState.login_view, "forgot", "the view answers the click, not the link")
            UiState.login_view = "login"
            UiState.right_to_left = true
            compare(text.x, (link.width - text.width) / 2)
            UiState.right_to_left = false
            link.label = ""
            compare(text.text, "\u2190 ")
            // A layout short of room never squeezes the link below its line.
            var column = make(short_link_column)
            var squeezed = column.children[0]
            verify(squeezed.implicitHeight > 10)
            tryCompare(squeezed, "height", squeezed.implicitHeight)
            UiState.app_state = "app"
            UiState.dark = true
            verify(Qt.colorEqual(text.color, "#a5b4fc"))
        }

        function test_empty_state_reads_its_two_texts() {
            var e = make(empty_component, { title: "Aucun site", message: "Ajoutez votre premier site." })
            compare(findChild(e, "empty_title").Accessible.name, "Aucun site")
            compare(findChild(e, "empty_message").Accessible.name, "Ajoutez votre premier site.")
            var holder = findChild(e, "empty_icon_holder")
            verify(holder.children[0].Accessible.ignored, "the badge is not announced")
            var icon = findChild(e, "empty_icon")
            verify(!icon.Accessible.ignored, "the icon is a picture to screen readers")
            compare(icon.children[0].Accessible.role, Accessible.Graphic)
        }

        function test_empty_state_geometry_data() {
            return [
                { tag: "natural height", width: 300, height: -1, badge_x: (236 - 76) / 2 },
                { tag: "taller block centres the group", width: 600, height: 400, badge_x: (536 - 76) / 2 },
                { tag: "content narrower than the badge", width: 100, height: -1, badge_x: 0 },
            ]
        }
        function test_empty_state_geometry(row) {
            var props = { width: row.width, title: "Aucun résultat",
                          message: "Aucun site ne correspond à votre recherche ou au filtre sélectionné." }
            if (row.height > 0) props.height = row.height
            var e = make(empty_component, props)
            var column = findChild(e, "empty_column")
            var badge = findChild(e, "empty_badge")
            var title = findChild(e, "empty_title")
            var message = findChild(e, "empty_message")
            compare([badge.x, badge.width, badge.height, badge.radius], [row.badge_x, 76, 76, 38])
            compare([column.x, column.width], [32, row.width - 64])
            compare(title.y, 86, "10 px under the 76 px badge")
            compare(message.y, title.y + title.height + 10)
            compare(title.px, 18)
            compare(message.px, 13.5)
            var group = 76 + 10 + title.height + 10 + message.height
            compare(column.y, row.height > 0 ? (row.height - group) / 2 : 32)
            if (row.height < 0) compare(e.height, group + 64)
            var icon = findChild(e, "empty_icon")
            compare([icon.x, icon.y, icon.width, icon.height], [22, 22, 32, 32])
        }

        // A column layout never makes the block shorter than its badge, its
        // two texts at its width and the 84 px of paddings and gaps.
        function test_empty_state_least_height_in_a_layout() {
            var squeezed = createTemporaryObject(empty_in_column_component, root)
            var e = findChild(squeezed, "column_empty")
            waitForRendering(squeezed)
            var title = findChild(e, "empty_title"), message = findChild(e, "empty_message")
            verify(message.lineCount > 1, "the message wraps")
            compare(e.Layout.minimumHeight, title.height + message.height + 160)
            compare(e.height, title.height + message.height + 160)
        }

        function test_empty_state_colours_follow_the_theme_data() {
            return [
                { tag: "light", dark: false, title: "#0f172a", message: "#475569", icon: "#4f46e5" },
                { tag: "dark", dark: true, title: "#e8ebf3", message: "#a3adc2", icon: "#a5b4fc" },
            ]
        }
        function test_empty_state_colours_follow_the_theme(row) {
            var e = make(empty_component, { title: "A", message: "B" })
            UiState.app_state = "app"
            UiState.dark = row.dark
            verify(Qt.colorEqual(findChild(e, "empty_title").color, row.title))
            verify(Qt.colorEqual(findChild(e, "empty_message").color, row.message))
            verify(Qt.colorEqual(findChild(e, "empty_icon").color, row.icon))
        }

        // The block asks for its widest part on one line, the badge at
        // least, items given under the message included, plus 32 px a side.
        function test_empty_state_asks_for_its_widest_part_data() {
            return [
                { tag: "short texts", component: "plain", title: "A", message: "B", width: 76 },
                { tag: "long message", component: "plain", title: "A", message: "Aucun site ne correspond à votre recherche ou au filtre sélectionné.", width: -1 },
                { tag: "wide given row", component: "row", title: "A", message: "B", width: 420 },
            ]
        }
        function test_empty_state_asks_for_its_widest_part(row) {
            var e = make(row.component === "row" ? empty_with_row_component : empty_component, { title: row.title, message: row.message })
            var widest = row.width > 0 ? row.width : findChild(e, "empty_message").implicitWidth
            compare(e.implicitWidth, widest + 64)
        }

        // A title too wide for the block stays whole on one line, centred
        // over it: it is never cut with "…".
        function test_empty_state_keeps_a_long_title_whole() {
            var e = make(empty_component, { width: 200, title: "Aucun site ne correspond à votre recherche", message: "Court." })
            var title = findChild(e, "empty_title")
            compare(title.lineCount, 1)
            compare(title.truncated, false)
            verify(title.contentWidth > title.width, "the sample title is wider than the block")
            compare(title.horizontalAlignment, Text.AlignHCenter)
        }

        // Squeezed by a layout, the block keeps the least width it asks for:
        // the whole title, the message's longest word and the given items'
        // least widths, with 32 px a side.
        function test_empty_state_least_width_in_a_layout_data() {
            return [
                { tag: "whole title", title: "Aucun résultat pour cette recherche", message: "Rien.", given: 0 },
                { tag: "longest word of the message", title: "A", message: "Un mot anticonstitutionnellement long.", given: 0 },
                { tag: "given items", title: "A", message: "B", given: 300 },
            ]
        }
        function test_empty_state_least_width_in_a_layout(row) {
            var holder = make(squeezed_empty_component, { given_least: row.given })
            var e = holder.block
            holder.block.title = row.title
            holder.block.message = row.message
            var title = findChild(e, "empty_title")
            var message = findChild(e, "empty_message")
            // The layout takes the new least width at its next update.
            tryCompare(e, "width", e.Layout.minimumWidth)
            verify(e.width > holder.width, "the block did not shrink to the layout")
            verify(title.contentWidth <= title.width + 0.5, "the title fits whole")
            verify(message.contentWidth <= message.width + 0.5, "no word of the message passes the edge")
            verify(e.content_width >= row.given - 0.5, "the given items keep their least width")
            verify(e.width >= 76 + 64)
        }

        function test_empty_state_wraps_a_long_message_and_grows() {
            var short_one = make(empty_component, { title: "Titre", message: "Court." })
            var long_one = make(empty_component, { title: "Titre", message: "Un message bien plus long que la largeur du bloc, qui doit passer sur plusieurs lignes centrées." })
            verify(long_one.height > short_one.height + 10, long_one.height + " vs " + short_one.height)
            compare(findChild(long_one, "empty_title").lineCount, 1)
        }

        function test_site_card_skeleton_geometry() {
            var tile = make(tile_component, { width: 300, height: 366 })
            compare([tile.radius, tile.border.width], [14, 1])
            var shot = findChild(tile, "skeleton_shot")
            compare([shot.x, shot.y, shot.width, shot.height, shot.radius], [10, 10, 280, 144, 12])
            var lines = findChild(tile, "skeleton_lines")
            compare([lines.x, lines.y, lines.width, lines.height], [10, 166, 280, 147])
            var bars = []
            for (var i = 0; i < lines.children.length; ++i)
                if (lines.children[i].objectName === "skeleton_bar") bars.push(lines.children[i])
            compare(bars.length, 5)
            var tops = [172, 196, 217, 238, 277]
            var widths = [160.8, 107.2, 268, 214.4, 268]
            var heights = [14, 11, 11, 11, 30]
            for (var b = 0; b < 5; ++b) {
                var at = bars[b].mapToItem(tile, 0, 0)
                compare(at.x, 16)
                compare(at.y, tops[b])
                fuzzyCompare(bars[b].width, widths[b], 0.001)
                compare(bars[b].height, heights[b])
                compare(bars[b].radius, 8)
            }
            // Under 32 px the bars have no width left, but their block stays.
            var narrow = findChild(make(tile_component, { width: 30 }), "skeleton_lines")
            verify(narrow.visible, "the bars' block of a narrow placeholder")
            compare(narrow.height, 147)
        }

        // A layout that sizes the placeholder reads its paddings' 32 px as
        // its least and natural width, and the screenshot block with the
        // bars' block as its one height.
        function test_site_card_skeleton_size_constraints_data() {
            return [{ tag: "300 wide", width: 300, height: 323 }, { tag: "100 wide", width: 100, height: 227 },
                    { tag: "no width", width: 0, height: 179 }]
        }
        function test_site_card_skeleton_size_constraints(row) {
            var tile = make(tile_component, { width: row.width })
            compare([tile.implicitWidth, tile.Layout.minimumWidth], [32, 32])
            fuzzyCompare(tile.implicitHeight, row.height, 0.001)
            fuzzyCompare(tile.Layout.minimumHeight, row.height, 0.001)
            fuzzyCompare(tile.Layout.maximumHeight, row.height, 0.001)
        }

        function test_site_card_skeleton_colours_data() {
            return [
                { tag: "light", dark: false, face: "#ffffff", border: "#e7eaf1", block: "#f1f4f9" },
                { tag: "dark", dark: true, face: "#121a2b", border: "#232f49", block: "#1d2842" },
            ]
        }
        function test_site_card_skeleton_colours(row) {
            var tile = make(tile_component, { width: 300 })
            UiState.app_state = "app"
            UiState.dark = row.dark
            verify(Qt.colorEqual(tile.color, row.face))
            verify(Qt.colorEqual(tile.border.color, row.border))
            verify(Qt.colorEqual(findChild(tile, "skeleton_shot").color, row.block))
        }

        function test_engine_cards_flow_data() {
            return [
                { tag: "five cards in 500", width: 500, n: 5, height: 92 * 3 + 12 * 2 },
                { tag: "one card", width: 500, n: 1, height: 92 },
                { tag: "wider than the flow", width: 150, n: 2, height: 92 * 2 + 12 },
            ]
        }
        function test_engine_cards_flow(row) {
            var flow = make(flow_component, { width: row.width })
            for (var i = 0; i < row.n; ++i) card_component.createObject(flow)
            tryCompare(flow, "implicitHeight", row.height, 500)
        }

        function test_skeleton_tiles() {
            var flow = make(flow_component, { width: 924 })
            var tiles = []
            for (var i = 0; i < 4; ++i) tiles.push(tile_component.createObject(flow, { width: 300, height: 366 }))
            compare([tiles[0].width, tiles[0].height], [300, 366])
            tryCompare(tiles[3], "y", 378, 500)
            compare(tiles[2].y, 0, "three fill the first row")
            compare(tiles[2].x, 624)
            // Given no height, it takes the one it reports.
            var none = make(tile_component, { width: 0 })
            compare([none.width, none.height], [0, 179])
        }

        // The two-state icon control draws its picture 9 px in from its sides.
        function test_two_state_icon() {
            var t = createTemporaryObject(toggle_component, root, { width: 40, height: 30 })
            var image = t.children[0]
            compare([image.x, image.y, image.width, image.height], [9, 9, 22, 12])
            compare(image.source, Icons.moon)
            t.on = true
            compare(image.source, Icons.sun)
        }
    }
}
