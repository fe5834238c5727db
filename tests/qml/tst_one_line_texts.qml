import QtQuick
import QtTest
import Pivomark

// Texts that their screens keep on one line and never shorten: given a box
// narrower than their words, they still draw every character, on one line,
// with no "…".
Item {
    id: root
    width: 1032
    height: 700

    Component { id: admin_page; AdminPage { anchors.fill: parent } }
    Component { id: hero_card; AutoUpdateHeroCard { width: 200 } }
    Component { id: demo_card; DemoRunCard { width: 180 } }
    Component { id: prefill_block; PrefillBlock { width: 90 } }
    Component { id: card_action; SiteCardAction { width: 70; wide: true; icon: Icons.refresh_cw } }
    Component { id: message_body; MessageBody { width: 120; bubble_width: 100 } }
    Component { id: figure_card; FigureCard { width: 90 } }
    Component { id: quota_tile; QuotaTile { width: 200; remaining: 120; total: 500 } }

    TestCase {
        name: "OneLineTexts"
        when: windowShown

        readonly property string long_text: "Une phrase bien plus longue que la place que son cadre lui donne"

        function reset() {
            UiState.ui_lang = "fr"
            UiState.right_to_left = false
            UiState.admin_searching = false
            UiState.admin_search_status = ""
        }
        function init() { reset() }
        function cleanupTestCase() { reset() }

        function test_text_is_drawn_whole_data() {
            var t = long_text
            return [
                { tag: "admin search status", component: admin_page, name: "admin_search_status",
                  state: { admin_search_status: t.repeat(3) } },
                { tag: "automatic-update hero title", component: hero_card, name: "majauto_hero_title" },
                { tag: "sample run title", component: demo_card, name: "demo_run_title" },
                { tag: "prefill label", component: prefill_block, name: "prefill_label",
                  props: { block: { label: t, text: "x" } } },
                { tag: "site card action label", component: card_action, name: "action_label", loaded: true,
                  props: { text: t } },
                { tag: "message author", component: message_body, name: "message_author",
                  props: { message: { id: 1, from_support: true, author: t, date_label: "", text: "",
                                      blocks: [], images: [] } } },
                { tag: "figure caption", component: figure_card, name: "figure_caption",
                  props: { caption: t, value: "10" } },
                { tag: "figure value", component: figure_card, name: "figure_value",
                  props: { caption: "x", value: t } },
                { tag: "quota detail", component: quota_tile, name: "quota_detail",
                  props: { unit: t } },
            ]
        }
        function test_text_is_drawn_whole(row) {
            for (var key in row.state) UiState[key] = row.state[key]
            var item = createTemporaryObject(row.component, root, row.props || {})
            verify(item)
            var found = findChild(item, row.name)
            verify(found, row.name)
            var text = row.loaded ? found.item : found
            tryVerify(function() { return text && text.width > 0 && text.width < text.implicitWidth },
                      5000, "the box is narrower than the text")
            verify(!text.truncated, "drawn whole")
            compare(text.lineCount, 1)
        }
    }
}
