import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The sitemap page: the parts that follow the state (loading, empty, error,
// sites, last result, console, blocker), the crawl-depth breakpoint, the
// site cards' generate buttons, the last result's two buttons and the
// console's running and kept states.
Item {
    id: root
    width: 1300
    height: 900

    Component {
        id: sized_component
        SitemapPage { height: 800 }
    }

    Component {
        id: card_component
        SitemapSiteCard { width: 600 }
    }
    TextMetrics { id: probe }

    LayoutSettle { id: layouts }
    SignalSpy { id: start_spy; target: UiState; signalName: "start_sitemap_generation" }
    SignalSpy { id: refresh_spy; target: UiState; signalName: "refresh_sitemap_tool" }
    SignalSpy { id: file_spy; target: UiState; signalName: "open_sitemap_or_folder" }
    SignalSpy { id: folder_spy; target: UiState; signalName: "open_sitemaps_folder" }
    SignalSpy { id: page_spy; target: UiState; signalName: "open_page" }

    readonly property var sample_sites: [
        { id: 7, title: "Boulangerie", domain: "boulangerie.fr", url: "https://boulangerie.fr",
          address: "boulangerie.fr",
          last_sitemap: "12/03/2026", thumbnail: "https://www.pivomark.fr/screenshots/boulangerie-fr.png",
          has_thumbnail: true },
        { id: 8, title: "", domain: "garage.fr", url: "https://www.garage.fr/", address: "garage.fr/", last_sitemap: "",
          thumbnail: "", has_thumbnail: false },
    ]

    ListModel { id: console_model }

    TestCase {
        name: "PageSitemap"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.compact = false
            UiState.right_to_left = false
            UiState.page_scroll_y = 0
            UiState.sitemap_loading = false
            UiState.sitemap_notice = ""
            UiState.sitemap_message = ""
            UiState.last_sitemap_path = ""
            console_model.clear()
            UiState.sitemap_running_site = 0
            UiState.sitemap_selected_site = 0
            UiState.sitemap_credits = 0
            UiState.sitemap_credits_total = 0
            UiState.sitemap_crawl_limit = 0
            UiState.job_kind = ""
            UiState.job_running = false
            UiState.job_finished = false
            UiState.job_paused = false
            UiState.job_progress = 0
        }
        function init() {
            reset()
            start_spy.clear()
            refresh_spy.clear()
            file_spy.clear()
            folder_spy.clear()
            page_spy.clear()
        }
        // Shown before the program has its first sitemap state, the page
        // waits on its placeholders rather than on an empty account.
        function initTestCase() {
            var page = createTemporaryObject(sized_component, root, { width: 1100 })
            layouts.settle(page)
            verify(shown(page, "sitemap_credits_loading"))
            verify(shown(page, "sitemap_loading_rows"))
            // The placeholder list asks for exactly its three rows' height.
            var rows = findChild(page, "sitemap_loading_rows")
            compare([rows.Layout.minimumHeight, rows.Layout.preferredHeight, rows.Layout.maximumHeight], [212, 212, 212])
            verify(!shown(page, "sitemap_quota"))
            verify(!shown(page, "sitemap_empty"))
            verify(!shown(page, "sitemap_site_list"))
        }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }
        function sized(width, sites) {
            var page = createTemporaryObject(sized_component, root, { width: width })
            page.sites = sites === undefined ? [] : sites
            page.console_lines = console_model
            layouts.settle(page)
            return page
        }
        function shown(page, name) {
            var slot = findChild(page, name)
            return slot !== null && slot.active
        }
        // The cards once the list has placed them, in model order.
        function placed_cards(page, n) {
            tryVerify(() => {
                var c = cards(page)
                return c.length === n && c[0].width > 0 && c[n - 1].y > c[0].y
            })
            return cards(page)
        }
        function cards(page) {
            var out = []
            function walk(it) {
                for (var i = 0; i < it.children.length; ++i) {
                    var c = it.children[i]
                    if (c.objectName === "sitemap_site_card") out.push(c)
                    walk(c)
                }
            }
            walk(page)
            return out
        }

        // The site list's heading keeps its one-line subtitle beside the
        // refresh button: a narrow page scrolls sideways to hold both.
        function test_site_list_heading_keeps_its_line_data() {
            return [{ tag: "French", lang: "fr" }, { tag: "German", lang: "de" }]
        }
        function test_site_list_heading_keeps_its_line(row) {
            UiState.ui_lang = row.lang
            var page = sized(640)
            var panel = findChild(page, "sitemap_sites_panel")
            var button = findChild(page, "sitemap_refresh")
            tryVerify(function() {
                return button.mapToItem(panel, button.width, 0).x <= panel.width - 16 + 0.5
            }, 3000, "the button inside the card")
            var heading = findChild(panel, "heading_title").parent
            verify(heading.width >= heading.implicitWidth, "the heading's lines whole")
            verify(page.contentWidth > 640, "the page scrolls sideways")
            UiState.ui_lang = "fr"
        }

        function test_panel_states_data() {
            return [
                { tag: "loading", loading: true, sites: 2, parts: ["sitemap_credits_loading", "sitemap_loading_rows"],
                  absent: ["sitemap_quota", "sitemap_empty", "sitemap_site_list"] },
                { tag: "no site", loading: false, sites: 0, parts: ["sitemap_quota", "sitemap_empty", "sitemap_site_list"],
                  absent: ["sitemap_credits_loading", "sitemap_loading_rows"] },
                { tag: "sites", loading: false, sites: 2, parts: ["sitemap_quota", "sitemap_site_list"],
                  absent: ["sitemap_loading_rows", "sitemap_empty"] },
            ]
        }
        function test_panel_states(row) {
            UiState.sitemap_loading = row.loading
            var page = sized(1100, root.sample_sites.slice(0, row.sites))
            for (var i = 0; i < row.parts.length; ++i) verify(shown(page, row.parts[i]), row.parts[i])
            for (var j = 0; j < row.absent.length; ++j) verify(!shown(page, row.absent[j]), row.absent[j])
            // Loaded without a site, the list is there but empty and takes no height.
            if (row.sites === 0) {
                compare(cards(page).length, 0)
                compare(findChild(page, "sitemap_site_list").height, 0)
                var empty = findChild(page, "sitemap_empty")
                verify(empty.item.implicitHeight > 0)
                compare(empty.Layout.minimumHeight, empty.item.implicitHeight, "the empty state's least height")
            }
        }

        // Rows fixed at 76 px, 2 px apart, make a list of that fixed height,
        // which its parent is told.
        function test_site_list_is_as_fixed_as_its_rows_data() {
            return [{ tag: "two sites", sites: 2, height: 2 * 76 + 2 }, { tag: "no site", sites: 0, height: 0 }]
        }
        function test_site_list_is_as_fixed_as_its_rows(row) {
            var page = sized(1100, root.sample_sites.slice(0, row.sites))
            var list = findChild(page, "sitemap_site_list")
            tryCompare(list, "height", row.height)
            compare(list.Layout.minimumHeight, row.height)
            compare(list.Layout.maximumHeight, row.sites > 0 ? row.height : Infinity)
        }

        function test_optional_parts_data() {
            return [
                { tag: "blocker", name: "sitemap_blocker", set: () => UiState.sitemap_notice = "Un traitement est en cours." },
                { tag: "error", name: "sitemap_error", set: () => UiState.sitemap_message = " " },
                { tag: "last result", name: "sitemap_last_result", set: () => UiState.last_sitemap_path = "/home/lea/Sitemaps/a.fr/sitemap.xml" },
                { tag: "kept console", name: "sitemap_console", set: () => console_model.append({ percent: "5", text: "a.fr/", time: "10:00:00" }) },
                { tag: "sitemap running", name: "sitemap_console", set: () => { UiState.job_kind = "sitemap"; UiState.job_running = true } },
                { tag: "sitemap finished", name: "sitemap_console", set: () => { UiState.job_kind = "sitemap"; UiState.job_finished = true } },
            ]
        }
        function test_optional_parts(row) {
            var page = sized(1100, root.sample_sites)
            verify(!shown(page, row.name))
            row.set()
            verify(shown(page, row.name))
            // Its column is told its height as the least it may have too.
            var part = findChild(page, row.name)
            tryVerify(() => part.item.implicitHeight > 0)
            compare(part.Layout.minimumHeight, part.item.implicitHeight)
        }

        function test_ping_run_shows_no_console() {
            UiState.job_kind = "ping"
            UiState.job_running = true
            var page = sized(1100, root.sample_sites)
            verify(!shown(page, "sitemap_console"))
        }

        function test_crawl_depth_data() {
            return [
                { tag: "content 760", width: 824, compact: false, shown: false },
                { tag: "content 761", width: 825, compact: false, shown: true },
                { tag: "compact 792", width: 792, compact: true, shown: false },
                { tag: "compact 793", width: 793, compact: true, shown: true },
                // The view's width decides, not the scrolled content's.
                { tag: "content 760 scrolled sideways", width: 824, compact: false, shown: false, scrolled: 1400 },
            ]
        }
        function test_crawl_depth(row) {
            UiState.compact = row.compact
            UiState.sitemap_crawl_limit = 5000
            var page = sized(row.width, root.sample_sites)
            if (row.scrolled) {
                page.content_min_width = row.scrolled
                compare(page.contentWidth, row.scrolled)
            }
            compare(shown(page, "sitemap_crawl_depth"), row.shown)
            if (row.shown) {
                var card = findChild(page, "sitemap_crawl_depth").item
                compare(findChild(card, "figure_value").text, "5000 pages par site")
                compare(findChild(card, "figure_caption").px, 12.5, "the sitemap page's caption size")
                tryCompare(card, "width", 320)
                compare(findChild(page, "sitemap_crawl_depth").Layout.minimumWidth, 320,
                        "the row may not squeeze the card below its 320 px")
                var lines = findChild(card, "figure_caption").height + findChild(card, "figure_value").height
                verify(lines > 0)
                compare(findChild(page, "sitemap_crawl_depth").Layout.minimumHeight, lines + 34,
                        "the card asks for its two lines, their 6 px gap and 14 px above and below")
            }
        }

        function test_credits() {
            UiState.sitemap_credits = 3
            UiState.sitemap_credits_total = 10
            var page = sized(1100, root.sample_sites)
            var tile = findChild(page, "sitemap_quota").item
            compare(findChild(tile, "quota_value").text, "3")
            compare(findChild(tile, "quota_detail").text, "/ 10 sitemaps restants")
        }

        function test_site_card_texts() {
            var page = sized(1100, root.sample_sites)
            var c = placed_cards(page, 2)
            compare(findChild(c[0], "sitemap_site_title").text, "Boulangerie")
            compare(findChild(c[0], "sitemap_site_last").text, "Dernier sitemap : 12/03/2026")
            compare(findChild(c[1], "sitemap_site_title").text, "garage.fr")
            compare(findChild(c[1], "sitemap_site_last").text, "Aucun sitemap généré")
            // The address line shows the short form, not the stored url.
            compare(findChild(c[1], "sitemap_site_url").text, "garage.fr/")
            // The picture asked for is the site's screenshot, never its page.
            compare(findChild(c[0], "sitemap_site_thumbnail").address, "https://www.pivomark.fr/screenshots/boulangerie-fr.png")
            compare(findChild(c[1], "sitemap_site_thumbnail").address, "")
            // The row's flag says which of picture and mark shows, exactly one,
            // even before the picture has loaded.
            for (var k = 0; k < 2; ++k) {
                var held = root.sample_sites[k].has_thumbnail
                compare(findChild(c[k], "thumbnail_screenshot").visible, held, "picture of card " + k)
                compare(findChild(c[k], "thumbnail_logo").active, !held, "mark of card " + k)
            }
            // The picture or its placeholder fills the whole frame: no window
            // bar above it, the placeholder centred in the 92 x 56 box.
            var area = findChild(c[1], "thumbnail_picture_area")
            compare(Qt.rect(area.x, area.y, area.width, area.height), Qt.rect(0, 0, 92, 56))
            compare(findChild(c[1], "browser_dot"), null)
            var logo = findChild(c[1], "thumbnail_logo")
            compare(String(logo.item.source), Icons.screenshot_placeholder)
            // A screen reader meets the placeholder as a picture.
            compare(logo.item.Accessible.ignored, false)
            fuzzyCompare(logo.x + logo.width / 2, 46, 0.01)
            fuzzyCompare(logo.y + logo.height / 2, 28, 0.01)
        }

        // The last sitemap's label keeps one blank before the date in every
        // language, the full-width colon's included.
        function test_last_sitemap_label_data() {
            return [
                { tag: "French", lang: "fr", text: "Dernier sitemap : 12/03/2026" },
                { tag: "German", lang: "de", text: "Letzte Sitemap: 12/03/2026" },
                { tag: "Japanese", lang: "ja", text: "最新のサイトマップ： 12/03/2026" },
            ]
        }
        function test_last_sitemap_label(row) {
            UiState.ui_lang = row.lang
            var page = sized(1100, root.sample_sites)
            var c = placed_cards(page, 2)
            compare(findChild(c[0], "sitemap_site_last").text, row.text)
            UiState.ui_lang = "fr"
        }

        // However narrow the window, the console's heading keeps its lines
        // whole beside the progress button: the page scrolls sideways.
        function test_console_heading_keeps_its_lines_data() {
            return ["fr", "de", "en", "es", "he", "it", "ja", "pt"].map(l => ({ tag: l, lang: l }))
        }
        function test_console_heading_keeps_its_lines(row) {
            UiState.ui_lang = row.lang
            UiState.job_kind = "sitemap"
            UiState.job_running = true
            var page = sized(400, root.sample_sites)
            var slot = findChild(page, "sitemap_console")
            tryVerify(() => slot.item !== null && findChild(slot.item, "sitemap_progress_button").item !== null)
            var heading = findChild(slot.item, "sitemap_console_heading")
            var button = findChild(slot.item, "sitemap_progress_button").item
            tryVerify(() => heading.width >= heading.implicitWidth - 0.5, 3000, "the heading whole")
            verify(heading.mapToItem(slot.item, heading.implicitWidth, 0).x <= button.mapToItem(slot.item, 0, 0).x - 10 + 0.5,
                   "the heading before the button")
            verify(button.mapToItem(slot.item, button.width, 0).x <= slot.item.width + 0.5, "the button inside the card")
            UiState.ui_lang = "fr"
        }

        // The title and the address each shorten down to their own
        // ellipsis, in their own font (the address's 12 px one is narrower
        // than the title's), or to their whole text when that is shorter.
        function test_shortening_lines_least_widths_data() {
            return [
                { tag: "long", title: "Boulangerie Martin et fils, artisans depuis 1952",
                  address: "boulangerie-martin-et-fils-artisans.fr/nos-pains-de-tradition" },
                { tag: "one letter", title: "i", address: "i" },
            ]
        }
        function test_shortening_lines_least_widths(row) {
            var card = createTemporaryObject(card_component, root,
                { site: { id: 3, title: row.title, domain: "", url: "https://" + row.address, address: row.address,
                          last_sitemap: "", thumbnail: "", has_thumbnail: false } })
            var ellipses = []
            for (var name of ["sitemap_site_title", "sitemap_site_url"]) {
                var line = findChild(card, name)
                probe.font = line.font
                probe.text = "…"
                ellipses.push(probe.advanceWidth)
                fuzzyCompare(line.least_width, Math.min(line.implicitWidth, probe.advanceWidth), 0.01, name)
            }
            verify(ellipses[1] < ellipses[0], "the address's ellipsis is the narrower")
        }

        // Given no more than the least width it reports, each card still
        // shows its texts that never shorten whole and its buttons inside;
        // a page narrower than a card scrolls sideways instead of covering.
        function test_least_widths() {
            UiState.last_sitemap_path = "/home/lea/Sitemaps/boulangerie.fr/sitemap.xml"
            var long_site = { id: 9, title: "Atelier", domain: "atelier.fr", url: "https://atelier.fr",
                              address: "atelier.fr",
                              last_sitemap: "le 12 mars 2026 à 14 h 02, après la grande refonte du catalogue des produits de saison",
                              thumbnail: "", has_thumbnail: false }
            var page = sized(700, [long_site])
            tryVerify(() => cards(page).length === 1 && cards(page)[0].width > 0)
            var c = cards(page)[0]
            var last = findChild(c, "sitemap_site_last")
            var button = findChild(c, "sitemap_generate")
            tryVerify(() => page.contentWidth >= c.min_width + 32 + 2 * Theme.page_margin, 3000, "the page holds the card")
            tryVerify(() => c.width >= c.min_width - 0.5, 3000, "the card at its least width")
            verify(last.mapToItem(c, last.implicitWidth, 0).x <= button.x - 12 + 0.5, "the last sitemap whole beside the button")
            verify(button.x + button.width <= c.width - 10 + 0.5, "the button inside the card")

            var card = findChild(page, "sitemap_last_result").item
            card.width = card.min_width
            var title = findChild(card, "sitemap_last_title")
            var open = findChild(card, "sitemap_open_file")
            var folder = findChild(card, "sitemap_open_folder")
            verify(title.mapToItem(card, title.implicitWidth, 0).x <= open.x - 10 + 0.5, "the title whole before the buttons")
            verify(open.x + open.width <= folder.x - 10 + 0.5, "the buttons apart")
            verify(folder.x + folder.width <= card.width - 14 + 0.5, "the folder button inside the card")
            compare(open.width, open.implicitWidth)
        }

        // While a run is followed, a screen reader meets the console's
        // title (its state and percentage) and the button by its label: not
        // the hint under the title, nor the button's icon beside its label.
        // A starting card's spinner is a picture with no name.
        function test_console_told_to_screen_readers() {
            UiState.job_kind = "sitemap"
            UiState.job_running = true
            UiState.job_progress = 40
            UiState.sitemap_running_site = 7
            var page = sized(1100, root.sample_sites)
            var slot = findChild(page, "sitemap_console")
            tryVerify(() => slot.item !== null && findChild(slot.item, "sitemap_progress_button").item !== null)
            var heading = findChild(slot.item, "sitemap_console_heading")
            var button = findChild(slot.item, "sitemap_progress_button").item
            var title = findChild(heading, "heading_title")
            var hint = findChild(heading, "heading_subtitle").item
            var icon = findChild(button, "button_icon").item
            var label = findChild(button, "button_label")
            compare(screenReader.read(title).name, title.text)
            verify(screenReader.met(title), "the title")
            verify(!screenReader.met(hint), "the hint")
            verify(!screenReader.met(icon.children[0]), "the button's icon")
            verify(label !== null && screenReader.met(label.item !== undefined ? label.item : label), "the button's label")
            var spinner = findChild(cards(page)[0], "button_busy").item
            var told = screenReader.read(spinner.children[0].children[0])
            compare([told.role, told.name], [Accessible.Graphic, ""])
            verify(screenReader.met(spinner.children[0].children[0]), "the spinner")
        }

        // A narrow page is as wide as the least width of every block the
        // site panel shows: the error line's longest unbreakable piece, the
        // empty state's whole title, and every site's card, those not made
        // because they stand out of view included.
        function test_panel_least_width_counts_every_block_data() {
            var long_last = "le 12 mars 2026 à 14 h 02, après la grande refonte du catalogue des produits de saison"
            return [
                { tag: "error line", sites: 2,
                  address: "www.boulangerie_patisserie_martin_et_fils_artisans_depuis_1952_au_coeur_du_vieux_quartier_historique_de_la_ville_de_lyon.fr" },
                { tag: "empty state", sites: 0,
                  empty_title: "Aucun site pour l'instant dans ce compte partagé entre plusieurs établissements de la région" },
                { tag: "a card out of view", sites: 40, long_last: long_last },
            ]
        }
        function test_panel_least_width_counts_every_block(row) {
            UiState.sitemap_message = row.address ? "Échec : https://" + row.address + " ne répond pas." : ""
            var sites = []
            for (var i = 0; i < row.sites; ++i)
                sites.push({ id: 100 + i, title: "Site " + i, domain: "site" + i + ".fr", url: "https://site" + i + ".fr",
                             address: "site" + i + ".fr", last_sitemap: i === row.sites - 1 && row.long_last ? row.long_last : "",
                             thumbnail: "", has_thumbnail: false })
            var page = sized(400, sites)
            var needed = 0
            if (row.address) {
                var error = findChild(page, "sitemap_error")
                tryVerify(() => error.item !== null)
                probe.font = error.item.font
                probe.text = row.address
                tryVerify(() => error.item.width >= probe.advanceWidth - 0.5, 3000, "the error's address on its line")
                needed = probe.advanceWidth
            }
            if (row.empty_title) {
                var empty = findChild(page, "sitemap_empty")
                tryVerify(() => empty.item !== null)
                empty.item.title = row.empty_title
                tryVerify(() => empty.item.width >= empty.item.Layout.minimumWidth - 0.5, 3000, "the empty state's title whole")
                needed = empty.item.Layout.minimumWidth
            }
            if (row.long_last) {
                var made = cards(page)
                verify(made.length > 0 && made.length < row.sites, "the last card is not made")
                var apart = createTemporaryObject(card_component, root, { site: sites[row.sites - 1] })
                needed = apart.min_width
                verify(needed > 400)
            }
            tryVerify(() => page.contentWidth >= needed + 32 + 2 * Theme.page_margin - 0.5, 3000, "the page holds the block")
            UiState.sitemap_message = ""
        }

        // The refresh button's tint follows the pointer over 120 ms, but a
        // theme switch gives it the new theme's colour at once.
        function test_refresh_theme_switch() {
            var page = sized(1100, root.sample_sites)
            var button = findChild(page, "sitemap_refresh")
            var face = findChild(button, "button_face")
            hover_until(button, button.width / 2, 16, () => Qt.colorEqual(face.color, "#F1F4F9"), "the light tint")
            UiState.dark = true
            verify(Qt.colorEqual(face.color, "#1D2842"), "the dark tint at once")
        }

        // Which buttons can start a generation, and what the starting one shows.
        function test_generate_data() {
            return [
                { tag: "idle", running: 0, notice: "", enabled: [true, true], labels: ["Générer le sitemap", "Générer le sitemap"] },
                { tag: "one starting", running: 8, notice: "", enabled: [false, false], labels: ["Générer le sitemap", "Lancement…"] },
                { tag: "blocked", running: 0, notice: "Un traitement est en cours.", enabled: [false, false],
                  labels: ["Générer le sitemap", "Générer le sitemap"] },
            ]
        }
        function test_generate(row) {
            UiState.sitemap_running_site = row.running
            UiState.sitemap_notice = row.notice
            var page = sized(1100, root.sample_sites)
            var c = placed_cards(page, 2)
            for (var i = 0; i < 2; ++i) {
                var button = findChild(c[i], "sitemap_generate")
                compare(button.enabled, row.enabled[i])
                compare(button.opacity, row.enabled[i] ? 1 : 0.5)
                compare(button.text, row.labels[i])
                compare(button.busy, row.running === c[i].site.id)
                mouseClick(button)
            }
            var expected = row.enabled.filter(e => e).length
            compare(start_spy.count, expected)
            if (expected > 0) compare(UiState.sitemap_selected_site, 8)
        }

        // The small buttons' icon (15 px) sits on its half pixel in the
        // 32 px face, 12 px in; the starting button's 14 px spinner at y 9.
        function test_button_icon_places_data() {
            return [
                { tag: "refresh", button: "sitemap_refresh", part: "button_icon", y: 8.5 },
                { tag: "generate", button: "sitemap_generate", part: "button_icon", y: 8.5 },
                { tag: "starting", button: "sitemap_generate", part: "button_busy", y: 9, running: 7 },
                { tag: "open file", button: "sitemap_open_file", part: "button_icon", y: 8.5 },
                { tag: "open folder", button: "sitemap_open_folder", part: "button_icon", y: 8.5 },
                { tag: "view progress", button: "sitemap_progress_button", part: "button_icon", y: 8.5, job: true },
            ]
        }
        function test_button_icon_places(row) {
            UiState.last_sitemap_path = "/home/lea/Sitemaps/boulangerie.fr/sitemap.xml"
            UiState.sitemap_running_site = row.running || 0
            if (row.job) { UiState.job_kind = "sitemap"; UiState.job_running = true }
            var page = sized(1100, root.sample_sites)
            var holder = row.button === "sitemap_generate" ? placed_cards(page, 2)[0] : page
            var button = findChild(holder, row.button)
            if (row.job) button = button.item
            var part = findChild(button, row.part)
            verify(part.active, row.part + " shown")
            tryCompare(button, "height", 32)
            var at = part.mapToItem(button, 0, 0)
            compare(at.y, row.y)
            compare(at.x, 12)
        }

        function test_last_result_buttons() {
            UiState.last_sitemap_path = "/home/lea/Sitemaps/boulangerie.fr/sitemap.xml"
            var page = sized(1100, root.sample_sites)
            var card = findChild(page, "sitemap_last_result").item
            var path = findChild(card, "sitemap_last_path")
            compare(path.text, UiState.last_sitemap_path)
            // Its natural width holds the check, the whole path (the longer
            // text here) and both buttons, with their gaps and padding.
            verify(path.implicitWidth > findChild(card, "sitemap_last_title").implicitWidth)
            compare(card.implicitWidth, 14 + 18 + 10 + path.implicitWidth + 10
                    + findChild(card, "sitemap_open_file").implicitWidth + 10
                    + findChild(card, "sitemap_open_folder").implicitWidth + 14)
            mouseClick(findChild(card, "sitemap_open_file"))
            compare(file_spy.count, 1)
            mouseClick(findChild(card, "sitemap_open_folder"))
            compare(folder_spy.count, 1)
        }

        function test_console_data() {
            return [
                { tag: "running", kind: "sitemap", running: true, paused: false, progress: 42,
                  title: "Génération en cours · 42 %", button: true, live: true },
                { tag: "paused", kind: "sitemap", running: true, paused: true, progress: 42,
                  title: "Génération en cours · 42 %", button: true, live: false },
                { tag: "finished", kind: "sitemap", running: false, paused: false, progress: 100,
                  title: "Dernière exploration", button: false, live: false },
            ]
        }
        function test_console(row) {
            UiState.job_kind = row.kind
            UiState.job_running = row.running
            UiState.job_finished = !row.running
            UiState.job_paused = row.paused
            UiState.job_progress = row.progress
            console_model.append({ percent: "42", text: "boulangerie.fr/pain", time: "10:00:00" })
            var page = sized(1100, root.sample_sites)
            var block = findChild(page, "sitemap_console").item
            compare(findChild(findChild(block, "sitemap_console_heading"), "heading_title").text, row.title)
            compare(findChild(block, "sitemap_progress_button").active, row.button)
            compare(findChild(block, "sitemap_progress_bar").active, row.button)
            compare(findChild(block, "sitemap_log").live, row.live)
            compare(findChild(block, "sitemap_log").count_text, "1 URL trouvée")
            tryVerify(() => findChild(block, "row_text") !== null)
            compare(findChild(block, "row_text").text, "boulangerie.fr/pain")
            compare(findChild(block, "row_time").text, "10:00:00")
            if (row.button) {
                mouseClick(findChild(block, "sitemap_progress_button").item)
                compare(page_spy.count, 1)
                compare(page_spy.signalArguments[0][0], "progress")
            }
        }

        // Holds the pointer over (x, y) of the item until `done` holds: the
        // offscreen window may drop a first synthetic hover, so the pointer
        // is moved again (by a pixel either way) while waiting.
        function hover_until(item, x, y, done, message) {
            var n = 0
            tryVerify(() => { mouseMove(item, x + (n++ % 2), y); return done() }, 5000, message)
        }
        // The card stays tinted while the pointer is on its button, which
        // takes its own deeper tint.
        function test_card_hover() {
            var page = sized(1100, root.sample_sites)
            var c = placed_cards(page, 2)
            hover_until(c[0], 200, 38, () => Qt.colorEqual(c[0].color, Theme.surface_subtle), "the card's tint")
            var button = findChild(c[0], "sitemap_generate")
            var face = findChild(button, "button_face")
            hover_until(button, button.width / 2, 16, () => Qt.colorEqual(face.color, Theme.primary_soft_hover),
                        "the button's tint")
            verify(Qt.colorEqual(c[0].color, Theme.surface_subtle), "the card keeps its tint")
            hover_until(c[1], 200, 38, () => c[0].color.a === 0, "the tint goes")
        }

        // The three steps start from the width their texts ask for on one
        // line and share the rest of the row in equal parts, 24 px apart.
        function test_steps_share_the_row_data() {
            return [
                { tag: "French wide", lang: "fr", width: 1300 },
                { tag: "French narrow", lang: "fr", width: 900 },
                { tag: "German", lang: "de", width: 1100 },
            ]
        }
        function test_steps_share_the_row(row) {
            UiState.ui_lang = row.lang
            var page = sized(row.width, [])
            var panel = findChild(page, "sitemap_steps_panel")
            var steps = []
            tryVerify(() => {
                steps = []
                function walk(it) {
                    for (var i = 0; i < it.children.length; ++i) {
                        if (it.children[i].objectName === "sitemap_step") steps.push(it.children[i])
                        walk(it.children[i])
                    }
                }
                walk(panel)
                return steps.length === 3 && steps[0].width > 0
            })
            var inner = panel.width - 32
            // The row's layout puts every step on whole pixels.
            tryVerify(() => Math.abs(steps[0].width + steps[1].width + steps[2].width + 48 - inner) < 1.5,
                      3000, "the steps fill the row")
            var share = steps[0].width - steps[0].natural_width
            for (var k = 0; k < 3; ++k) {
                fuzzyCompare(steps[k].width - steps[k].natural_width, share, 1, "step " + k + " takes the same share")
                verify(steps[k].width >= steps[k].minimum_width, "step " + k + " keeps its longest word")
                fuzzyCompare(steps[k].mapToItem(panel, 0, 0).x,
                             k === 0 ? 16 : steps[k - 1].mapToItem(panel, 0, 0).x + steps[k - 1].width + 24, 1)
            }
            // The tallest step sets the card's height; the others take it too.
            var tallest = Math.max(steps[0].implicitHeight, steps[1].implicitHeight, steps[2].implicitHeight)
            compare(panel.height, tallest + 28)
            for (var h = 0; h < 3; ++h) {
                compare(steps[h].mapToItem(panel, 0, 0).y, 14, "step " + h + " starts 14 px down")
                compare(steps[h].height, panel.height - 28, "step " + h + " spans the card")
            }
            // The row tells its widths: its steps' least and preferred widths,
            // 24 px apart and 16 px in from either end, with no largest.
            var steps_row = findChild(panel, "sitemap_steps_row")
            var least = 2 * 24 + 32, preferred = 2 * 24 + 32
            for (var s = 0; s < 3; ++s) {
                least += steps[s].minimum_width
                preferred += steps[s].natural_width
            }
            compare([steps_row.Layout.minimumWidth, steps_row.Layout.preferredWidth, steps_row.Layout.maximumWidth],
                    [least, preferred, Infinity])
            // Texts of unequal lengths give steps of unequal widths.
            verify(Math.abs(steps[0].width - steps[1].width) > 1 || Math.abs(steps[1].width - steps[2].width) > 1)
            UiState.ui_lang = "fr"
        }

        function test_refresh() {
            UiState.sitemap_loading = true
            var page = sized(1100, [])
            mouseClick(findChild(page, "sitemap_refresh"))
            compare(refresh_spy.count, 1)
        }

        // The site panel's heading row is as high as its heading's lines or
        // its button, plus 8, whatever room the panel has.
        function test_sites_header_height() {
            var page = sized(1100, root.sample_sites)
            var header = findChild(page, "sitemap_sites_header")
            var height = Math.max(header.children[0].implicitHeight, 32) + 8
            verify(height > 40)
            compare([header.Layout.minimumHeight, header.Layout.preferredHeight, header.Layout.maximumHeight],
                    [height, height, height])
        }
    }
}
