import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The small shared widgets: Avatar, Icon, FeatureRow, BackToSignInLink,
// EmptyListState, and the card flow with its skeleton tiles.
Rectangle {
    id: root
    width: 1000
    height: 900
    color: "white"

    Component { id: avatar_component; Avatar { x: 10; y: 10 } }
    Component { id: icon_component; Icon { x: 10; y: 10 } }
    Component { id: feature_component; Rectangle { x: 10; y: 10; width: 420; height: 200; color: "#4f46e5"
        property alias row: feature; FeatureRow { id: feature; width: 400 } } }
    Component { id: link_component; BackToSignInLink { x: 10; y: 10; width: 300; height: 30 } }
    Component { id: empty_component; EmptyListState { x: 10; y: 10; width: 300 } }
    Component { id: flow_component; CardFlow { } }
    Component { id: tile_component; SkeletonTile { } }
    Component { id: card_component; Rectangle { width: 200; height: 92; color: "#10b981" } }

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

        function test_icon_fits_without_stretching() {
            var i = make(icon_component, { source: Icons.globe, width: 60, height: 24, color: "black" })
            var image = grabImage(root)
            verify(Qt.colorEqual(image.pixel(10 + 30, 10 + 2), "black"), "centred")
            verify(Qt.colorEqual(image.pixel(10 + 3, 10 + 12), "white"), "letter-boxed, not stretched")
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
            row.text = "URL, mots-clés, moteurs : le logiciel s'occupe du reste, et bien plus encore, " +
                       "avec une explication qui passe à la ligne."
            verify(row.implicitHeight > 40)
            compare(tile.y, 0)
            verify(row.Layout.minimumWidth > 54)
            UiState.right_to_left = true
            compare(findChild(row, "feature_texts").children[0].horizontalAlignment, Text.AlignRight)
            compare(tile.x, 0)
        }

        function test_back_link() {
            var link = make(link_component)
            var text = link.children[0]
            compare(text.text, "\u2190 Retour à la connexion")
            verify(Qt.colorEqual(text.color, "#4f46e5"))
            UiState.ui_lang = "en"
            compare(text.text, "\u2190 Back to sign in")
            link.label = ""
            compare(text.text, "\u2190 ")
            UiState.login_view = "forgot"
            mouseClick(link)
            compare(UiState.login_view, "login")
            UiState.app_state = "app"
            UiState.dark = true
            verify(Qt.colorEqual(text.color, "#a5b4fc"))
        }

        function test_empty_state_reads_its_two_texts() {
            var e = make(empty_component, { heading: "Aucun site", message: "Ajoutez votre premier site." })
            compare(findChild(e, "empty_heading").Accessible.name, "Aucun site")
            compare(findChild(e, "empty_message").Accessible.name, "Ajoutez votre premier site.")
            var holder = findChild(e, "empty_icon_holder")
            verify(holder.children[0].Accessible.ignored, "the icon is not read")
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
            for (var i = 0; i < 4; ++i) tiles.push(tile_component.createObject(flow, { tile_width: 300 }))
            compare([tiles[0].width, tiles[0].height], [300, 366])
            tryCompare(tiles[3], "y", 378, 500)
            compare(tiles[2].y, 0, "three fill the first row")
            compare(tiles[2].x, 624)
            var none = make(tile_component, { tile_width: 0 })
            compare([none.width, none.height], [0, 210])
        }
    }
}
