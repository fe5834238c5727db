import QtQuick
import QtTest
import Pivomark

// The sites list's summary line (loading, the counts in each language's
// form, colour and alignment) and its add-site button.
Item {
    id: root
    width: 1032
    height: 700

    Component {
        id: page_component
        SitesPage { anchors.fill: parent }
    }

    SignalSpy { id: open_spy; target: UiState; signalName: "open_page" }

    TestCase {
        name: "PageSites"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.sites_loading = false
            UiState.visible_sites = []
            UiState.sites_total = 0
            UiState.page_scroll_y = 0
        }
        function init() { reset(); open_spy.clear() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }

        function sites(n) {
            var out = []
            for (var i = 0; i < n; ++i) out.push({ id: i + 1, title: "Site " + (i + 1) })
            return out
        }
        function make() { return createTemporaryObject(page_component, root) }

        function test_summary_data() {
            return [
                { tag: "loading with rows kept", lang: "fr", loading: true, shown: 3, total: 12, text: "Chargement de vos sites…" },
                { tag: "one of twelve", lang: "fr", loading: false, shown: 1, total: 12, text: "1 site affiché sur 12" },
                { tag: "none of twelve", lang: "fr", loading: false, shown: 0, total: 12, text: "0 sites affichés sur 12" },
                { tag: "none at all", lang: "fr", loading: false, shown: 0, total: 0, text: "0 sites affichés sur 0" },
                { tag: "five of five", lang: "fr", loading: false, shown: 5, total: 5, text: "5 sites affichés sur 5" },
                { tag: "english", lang: "en", loading: false, shown: 1, total: 4, text: "1 of 4 sites shown" },
                { tag: "japanese one", lang: "ja", loading: false, shown: 1, total: 3, text: "1 件のサイトを表示中（全 3 件）" },
                { tag: "japanese many", lang: "ja", loading: false, shown: 2, total: 3, text: "2 件のサイトを表示中（全 3 件）" },
                { tag: "hebrew one", lang: "he", loading: false, shown: 1, total: 2, text: "מוצג אתר 1 מתוך 2" },
                { tag: "german loading", lang: "de", loading: true, shown: 0, total: 0, text: "Ihre Websites werden geladen…" },
            ]
        }
        function test_summary(row) {
            UiState.ui_lang = row.lang
            UiState.sites_loading = row.loading
            UiState.visible_sites = sites(row.shown)
            UiState.sites_total = row.total
            var page = make()
            compare(findChild(page, "sites_summary").text, row.text)
        }

        function test_summary_follows_the_list() {
            var page = make()
            var summary = findChild(page, "sites_summary")
            UiState.sites_total = 3
            UiState.visible_sites = sites(3)
            compare(summary.text, "3 sites affichés sur 3")
            UiState.sites_loading = true
            compare(summary.text, "Chargement de vos sites…")
            UiState.sites_loading = false
            UiState.visible_sites = sites(1)
            compare(summary.text, "1 site affiché sur 3")
        }

        function test_summary_look_data() {
            return [
                { tag: "light", dark: false, rtl: false, color: "#475569", align: Text.AlignLeft },
                { tag: "dark", dark: true, rtl: false, color: "#a3adc2", align: Text.AlignLeft },
                { tag: "right to left", dark: false, rtl: true, color: "#475569", align: Text.AlignRight },
            ]
        }
        function test_summary_look(row) {
            var page = make()
            var summary = findChild(page, "sites_summary")
            UiState.dark = row.dark
            UiState.right_to_left = row.rtl
            compare(String(summary.color), row.color)
            compare(summary.horizontalAlignment, row.align)
            compare(summary.px, 13)
        }

        function test_add_button_opens_the_wizard_per_click() {
            var page = make()
            var button = findChild(page, "add_site_button")
            compare(findChild(button, "button_label").text, "Ajouter un site")
            compare(findChild(button, "button_area").cursorShape, Qt.PointingHandCursor)
            mouseClick(button)
            compare(open_spy.count, 1)
            compare(open_spy.signalArguments[0][0], "add")
            mouseClick(button)
            compare(open_spy.count, 2)
        }

        function test_add_button_stays_at_the_end_in_both_directions_data() {
            return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
        }
        function test_add_button_stays_at_the_end_in_both_directions(row) {
            UiState.right_to_left = row.rtl
            var page = make()
            var toolbar = findChild(page, "sites_toolbar")
            var button = findChild(page, "add_site_button")
            var end = button.mapToItem(toolbar, button.width, 0).x
            verify(Math.abs(end - (toolbar.width - 16)) < 1, end)
            compare(button.height, 32)
            compare(toolbar.height, 62)
        }
    }
}
