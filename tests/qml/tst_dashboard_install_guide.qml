import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The dashboard's tracking-script guide: its check button while idle and
// while checking, the instruction of each platform, the note on the other
// waiting sites and the two buttons' calls.
Item {
    id: root
    width: 900
    height: 800

    Component { id: guide_component; AnalyticsInstallGuide { width: 800 } }

    SignalSpy { id: check_spy; target: UiState; signalName: "refresh_analytics_status" }
    SignalSpy { id: open_spy; target: UiState; signalName: "open_page" }
    Component { id: spy_component; SignalSpy { } }

    TestCase {
        name: "DashboardInstallGuide"
        when: windowShown

        function reset() {
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.analytics_status_loading = false
            UiState.analytics_onboarding_more = 0
            UiState.analytics_check_message = ""
            UiState.analytics_install_platform = "wordpress"
            UiState.right_to_left = false
        }
        function init() { reset(); check_spy.clear(); open_spy.clear() }
        function cleanupTestCase() { reset() }
        function make() {
            var g = createTemporaryObject(guide_component, root)
            waitForRendering(g)
            return g
        }

        function test_check_button_data() {
            return [
                { tag: "idle", checking: false, label: "Vérifier l'installation", spinner: false, clicks: 1 },
                { tag: "checking", checking: true, label: "Vérification…", spinner: true, clicks: 0 },
            ]
        }
        function test_check_button(row) {
            UiState.analytics_status_loading = row.checking
            var g = make()
            compare(findChild(g, "guide_check_label").text, row.label)
            compare(findChild(g, "guide_check_spinner").active, row.spinner)
            compare(findChild(g, "guide_check_icon").active, !row.spinner)
            mouseClick(findChild(g, "guide_check_touch"))
            compare(check_spy.count, row.clicks, "no second check while one runs")
        }

        // Under the pointer the idle button's face dims to 92 % over the
        // deeper indigo and its shadow spreads; while a check runs the
        // pointer changes nothing.
        function test_check_button_hover_data() {
            return [
                { tag: "idle", checking: false, opacity: 0.92, body: "#4338CA", blur: 14 },
                { tag: "checking", checking: true, opacity: 1, body: "#4F46E5", blur: 8 },
            ]
        }
        function test_check_button_hover(row) {
            UiState.analytics_status_loading = row.checking
            var g = make()
            var button = findChild(g, "guide_check_button")
            mouseMove(button, button.width / 2, 20)
            compare(findChild(g, "guide_check_face").opacity, row.opacity)
            var body = findChild(g, "guide_check_body")
            tryVerify(function() { return Qt.colorEqual(body.color, row.body) }, 5000, String(body.color))
            var shadow = findChild(g, "guide_check_shadow")
            tryCompare(shadow, "blur", row.blur)
            mouseMove(root, 5, root.height - 5)
        }

        function test_check_ends_and_shows_its_result() {
            UiState.analytics_status_loading = true
            var g = make()
            UiState.analytics_status_loading = false
            UiState.analytics_check_message = "Script détecté sur 2 sites."
            compare(findChild(g, "guide_check_label").text, "Vérifier l'installation")
            compare(findChild(g, "guide_check_result").text, "Script détecté sur 2 sites.")
        }

        function test_platform_instruction_data() {
            return [
                { tag: "wordpress", platform: "wordpress", start: "WordPress : " },
                { tag: "wix", platform: "wix", start: "Wix : " },
                { tag: "shopify", platform: "shopify", start: "Shopify : " },
                { tag: "html", platform: "html", start: "Site HTML : " },
            ]
        }
        function test_platform_instruction(row) {
            var g = make()
            var tabs = findChild(g, "guide_platforms")
            var index = tabs.values.indexOf(row.platform)
            verify(index >= 0)
            mouseClick(findChild(tabs, "segment_tab_" + index))
            compare(UiState.analytics_install_platform, row.platform)
            var text = findChild(g, "guide_instruction").text
            verify(text.indexOf(row.start) === 0, text)
        }

        function test_other_sites_note_data() {
            return [
                { tag: "none", more: 0, text: "" },
                { tag: "one", more: 1, text: "+ 1 autre site sans visite : son script est dans Zeza Vevivozar." },
                { tag: "three", more: 3, text: "+ 3 autres sites sans visite : leur script est dans Zeza Vevivozar." },
            ]
        }
        function test_other_sites_note(row) {
            UiState.analytics_onboarding_more = row.more
            var g = make()
            var note = findChild(g, "guide_more_sites")
            compare(note.active, row.more > 0)
            if (row.more > 0) compare(note.item.text, row.text)
        }

        function test_other_platform_ids_show_wordpress_data() {
            return [ { tag: "empty", platform: "" }, { tag: "unknown", platform: "joomla" }, { tag: "capital", platform: "Wix" } ]
        }
        function test_other_platform_ids_show_wordpress(row) {
            UiState.analytics_install_platform = row.platform
            var g = make()
            var text = findChild(g, "guide_instruction").text
            verify(text.indexOf("WordPress : ") === 0, text)
        }

        // The amber stripe runs down the left edge but stays inside the
        // card's rounded corner.
        function test_stripe_follows_the_rounded_corner() {
            var g = make()
            var image = grabImage(g)
            var amber = Qt.color("#F59E0B")
            function is_amber(x, y) { return Qt.colorEqual(image.pixel(x, y), amber) }
            verify(is_amber(3, g.height / 2), "the stripe in the middle of the edge")
            verify(!is_amber(2, 2), "the corner's outside keeps what lies behind the card")
            verify(!is_amber(3, g.height - 2))
        }

        // The border takes its dark colour from the user's dark-theme choice
        // itself; the card's face follows the theme in effect, which the
        // login screen holds light.
        function test_border_follows_the_dark_choice_data() {
            return [
                { tag: "light", dark: false, app: "app", border: "#FCD9A0", face: "#FFFFFF" },
                { tag: "dark", dark: true, app: "app", border: "#66F59E0B", face: "#121A2B" },
                { tag: "dark choice, theme held light", dark: true, app: "login", border: "#66F59E0B", face: "#FFFFFF" },
            ]
        }
        function test_border_follows_the_dark_choice(row) {
            var state = UiState.app_state
            UiState.app_state = row.app
            UiState.dark = row.dark
            var card = findChild(make(), "guide_card")
            verify(Qt.colorEqual(card.border.color, row.border), card.border.color)
            verify(Qt.colorEqual(card.color, row.face), card.color)
            UiState.app_state = state
        }

        function test_unstale_headline_and_open_button() {
            var g = make()
            var analytics = createTemporaryObject(spy_component, root, { target: g, signalName: "open_analytics" })
            compare(findChild(g, "guide_headline").text, "Installez Zeza Vevivozar pour voir vos visites")
            mouseClick(findChild(g, "guide_open_button"))
            compare(analytics.count, 1)
            compare(open_spy.count, 1)
            compare(open_spy.signalArguments[0][0], "analytics")
        }

        // Every text of the card follows the reading direction inside its
        // own box; the stripe stays on the left.
        function test_texts_follow_the_reading_direction_data() {
            return [
                { tag: "left to right", rtl: false, align: Text.AlignLeft },
                { tag: "right to left", rtl: true, align: Text.AlignRight },
            ]
        }
        function test_texts_follow_the_reading_direction(row) {
            UiState.right_to_left = row.rtl
            UiState.analytics_onboarding_more = 2
            UiState.analytics_check_message = "Aucune visite reçue pour l'instant."
            var g = make()
            var texts = [findChild(g, "guide_headline"), findChild(g, "guide_description"),
                         findChild(g, "guide_platform_label"), findChild(g, "guide_instruction"),
                         findChild(g, "guide_check_result"), findChild(g, "guide_more_sites").item,
                         findChild(g, "guide_check_label")]
            for (var i = 0; i < texts.length; ++i) {
                verify(texts[i], "text " + i)
                compare(texts[i].horizontalAlignment, row.align, texts[i].text)
            }
            compare(findChild(g, "guide_stripe").x, 0)
        }

        // A long check result wraps in the room the two buttons leave; the
        // buttons keep their whole width.
        function test_long_result_keeps_the_buttons() {
            UiState.analytics_check_message = "Aucune visite reçue pour l'instant. Ouvrez une page de votre site dans un navigateur, puis vérifiez de nouveau dans quelques minutes."
            var g = make()
            var check = findChild(g, "guide_check_button")
            var open = findChild(g, "guide_open_button")
            var result = findChild(g, "guide_check_result")
            var label = findChild(g, "guide_check_label")
            compare(check.width, label.mapToItem(check, 0, 0).x + label.width + 16)
            compare(open.width, open.implicitWidth)
            verify(result.lineCount > 1, "the result wraps")
            verify(result.mapToItem(g, 0, 0).x >= open.mapToItem(g, 0, 0).x + open.width)
        }

        // The two buttons tell their row that they take no less than their
        // icon, label, gap and paddings, in every state of the check: a row
        // too narrow for both never cuts their labels.
        function test_buttons_ask_for_their_whole_width_data() {
            return [{ tag: "idle", checking: false }, { tag: "checking", checking: true }]
        }
        function test_buttons_ask_for_their_whole_width(row) {
            UiState.analytics_status_loading = row.checking
            var g = make()
            var check = findChild(g, "guide_check_button")
            var open = findChild(g, "guide_open_button")
            var label = findChild(g, "guide_check_label")
            var check_whole = label.mapToItem(check, 0, 0).x + label.implicitWidth + 16
            compare(check.width, check_whole)
            compare(check.Layout.minimumWidth, check_whole)
            compare(open.Layout.minimumWidth, open.implicitWidth)
        }
    }
}
