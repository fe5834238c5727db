import QtQuick
import QtTest
import Pivomark

// The automatic-update page's hero and card headings: texts in the UI
// language, start alignment, the compact width of the how-it-works heading,
// and the theme recolouring the cards but not the hero.
Item {
    id: root
    width: 1032
    height: 700

    Component {
        id: page_component
        MajAutoPage { anchors.fill: parent }
    }

    TestCase {
        name: "PageMajAuto"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.compact = false
            UiState.right_to_left = false
            UiState.page_scroll_y = 0
        }
        function init() { reset() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }
        function make() { return createTemporaryObject(page_component, root) }
        function chip_texts(page) {
            var out = []
            function walk(it) {
                for (var i = 0; i < it.children.length; ++i) {
                    var c = it.children[i]
                    if (c.objectName === "majauto_chip") out.push(c.modelData)
                    walk(c)
                }
            }
            walk(page)
            return out
        }

        function test_texts_data() {
            return [
                { tag: "french", lang: "fr", title: "Ne perdez plus votre temps !", heading: "Vos abonnements",
                  chips: ["✓ Tous les 3 jours", "✓ Sans engagement", "✓ Paiement sécurisé Stripe"] },
                { tag: "english", lang: "en", title: "Stop wasting time!", heading: "Your subscriptions",
                  chips: ["✓ Every 3 days", "✓ No commitment", "✓ Secure Stripe payment"] },
                { tag: "japanese", lang: "ja", title: "もう時間を無駄にしません！", heading: "ご契約中のサブスクリプション",
                  chips: ["✓ 3日ごとに自動実行", "✓ 契約の縛りなし", "✓ Stripeによる安全な決済"] },
            ]
        }
        function test_texts(row) {
            UiState.ui_lang = row.lang
            var page = make()
            compare(findChild(page, "majauto_hero_title").text, row.title)
            compare(findChild(findChild(page, "majauto_subscriptions_heading"), "heading_title").text, row.heading)
            compare(chip_texts(page), row.chips)
            verify(findChild(findChild(page, "majauto_steps_heading"), "heading_subtitle").active)
        }

        function test_alignment_data() {
            return [{ tag: "left to right", rtl: false, align: Text.AlignLeft },
                    { tag: "right to left", rtl: true, align: Text.AlignRight }]
        }
        function test_alignment(row) {
            UiState.right_to_left = row.rtl
            var page = make()
            compare(findChild(page, "majauto_hero_title").horizontalAlignment, row.align)
            compare(findChild(page, "majauto_hero_body").horizontalAlignment, row.align)
        }

        function test_compact_widens_the_steps_heading() {
            var page = make()
            var heading = findChild(page, "majauto_steps_heading")
            var wide = heading.width
            compare(wide, root.width - 64 - 32)
            UiState.compact = true
            compare(heading.width, wide + 32)
        }

        function test_theme_recolours_the_cards_only_data() {
            return [{ tag: "light", dark: false, card: "#ffffff", border: "#e7eaf1" },
                    { tag: "dark", dark: true, card: "#121a2b", border: "#232f49" }]
        }
        function test_theme_recolours_the_cards_only(row) {
            var page = make()
            UiState.dark = row.dark
            var names = ["majauto_subscriptions_card", "majauto_steps_card"]
            for (var i = 0; i < names.length; ++i) {
                var surface = findChild(findChild(page, names[i]), "card_surface")
                compare(String(surface.color), row.card, names[i])
                compare(String(surface.border.color), row.border, names[i])
            }
            compare(String(findChild(page, "majauto_hero_title").color), "#ffffff")
        }
    }
}
