import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The ping page: the blocks that follow the width, the live counts and
// their badges, the launch button's states, the engine cards, the site
// shortcuts, the quota tile and the numbered steps.
Item {
    id: root
    width: 1300
    height: 900

    Component {
        id: sized_component
        PingPage { height: 800 }
    }
    Component {
        id: step_component
        NumberedStep {}
    }
    Component {
        id: grid_component
        EngineChoiceGrid { width: 320; columns: 1; card_height: 58; cell_trim: 0; end_gap: 0 }
    }
    Component {
        id: quota_component
        QuotaTile { height: 96; icon: Icons.radio_tower; unit: "pings restants" }
    }
    // A quota tile squeezed by its row's other block.
    Component {
        id: squeezed_quota_component
        RowLayout {
            width: 260
            height: 96
            spacing: 0
            QuotaTile {
                Layout.fillWidth: true
                Layout.fillHeight: true
                icon: Icons.radio_tower
                unit: "pings restants"
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 200 }
        }
    }

    LayoutSettle { id: layouts }
    SignalSpy { id: start_spy; target: UiState; signalName: "start_ping" }
    SignalSpy { id: toggle_spy; target: UiState; signalName: "toggle_ping_engine" }
    SignalSpy { id: add_spy; target: UiState; signalName: "add_site_urls_to_ping" }
    SignalSpy { id: counts_spy; target: UiState; signalName: "update_ping_url_counts" }

    readonly property var engines: [
        { key: "google", label: "Google", geo: false, available: true, selected: true },
        { key: "bing", label: "Bing", geo: false, available: true, selected: false },
        { key: "yahoo", label: "Yahoo", geo: false, available: true, selected: false },
        { key: "yandex", label: "Yandex", geo: false, available: true, selected: false },
        { key: "baidu", label: "Baidu", geo: false, available: true, selected: false },
    ]

    TestCase {
        name: "PagePing"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.compact = false
            UiState.right_to_left = false
            UiState.page_scroll_y = 0
            UiState.ping_loading = false
            UiState.ping_busy = false
            UiState.ping_urls = ""
            UiState.ping_valid_count = 0
            UiState.ping_invalid_count = 0
            UiState.ping_errors = []
            UiState.ping_notice = ""
            UiState.ping_per_send = 0
            UiState.ping_credits = 0
            UiState.ping_credits_total = 0
            UiState.ping_engines = root.engines
            UiState.ping_selected_count = 1
            UiState.ping_sites = []
        }
        function init() {
            reset()
            start_spy.clear()
            toggle_spy.clear()
            add_spy.clear()
            counts_spy.clear()
        }
        function cleanupTestCase() { reset(); UiState.ping_engines = []; UiState.app_state = "login" }
        function sized(width) {
            var page = createTemporaryObject(sized_component, root, { width: width })
            layouts.settle(page)
            // The engine grid's height follows the columns its width takes,
            // which its stack takes up at its next polish.
            var grid = findChild(page, "ping_engine_grid")
            tryVerify(function() { return grid.height === grid.implicitHeight })
            layouts.settle(page)
            return page
        }
        function shown(page, name) {
            var slot = findChild(page, name)
            return slot !== null && slot.active
        }
        function tiles(page) {
            var out = []
            function walk(it) {
                for (var i = 0; i < it.children.length; ++i) {
                    var c = it.children[i]
                    if (c.objectName === "ping_site_tile") out.push(c)
                    walk(c)
                }
            }
            walk(page)
            return out
        }

        // Widths are the page's; its content is 64 px narrower.
        function test_breakpoints_data() {
            return [
                { tag: "content 759", width: 823, per_send: false, explainer: false, columns: 1, shown: 1 },
                { tag: "content 760", width: 824, per_send: false, explainer: false, columns: 3, shown: 2 },
                { tag: "content 761", width: 825, per_send: true, explainer: false, columns: 3, shown: 2 },
                { tag: "content 980", width: 1044, per_send: true, explainer: false, columns: 3, shown: 3 },
                { tag: "content 981", width: 1045, per_send: true, explainer: true, columns: 2, shown: 2 },
            ]
        }
        function test_breakpoints(row) {
            var page = sized(row.width)
            compare(shown(page, "ping_per_send"), row.per_send)
            compare(shown(page, "ping_explainer"), row.explainer)
            var grid = findChild(page, "ping_engine_grid")
            compare(grid.columns, row.columns)
            // Five 58 px cards, 10 px apart, in as many lines as the columns
            // shown need: at the narrow end of three, French tiles fit two.
            compare(grid.shown_columns, row.shown)
            compare(grid.implicitHeight, Math.ceil(5 / row.shown) * 68 - 10)
            if (row.per_send) {
                var chip = findChild(page, "ping_per_send").item
                tryCompare(chip, "width", 300)
                compare(findChild(chip, "figure_caption").px, 12, "the ping page's caption size")
            }
            // The how-it-works card takes 330 px and the 12 px gap from the form.
            var form_row = findChild(page, "ping_form_row")
            compare(findChild(page, "ping_form_card").width, form_row.width - (row.explainer ? 342 : 0))
        }

        function test_counts_data() {
            return [
                { tag: "empty text, stale count", urls: "", valid: 4, invalid: 0, per_send: 0,
                  valid_text: "0 URL valide", kind: "neutral", invalid_text: "", over: false },
                { tag: "one valid", urls: "https://a.fr", valid: 1, invalid: 0, per_send: 0,
                  valid_text: "1 URL valide", kind: "success", invalid_text: "", over: false },
                { tag: "two valid, one rejected", urls: "x", valid: 2, invalid: 1, per_send: 0,
                  valid_text: "2 URLs valides", kind: "success", invalid_text: "1 ligne invalide", over: false },
                { tag: "rejected lines", urls: "x", valid: 0, invalid: 12, per_send: 0,
                  valid_text: "0 URL valide", kind: "neutral", invalid_text: "12 lignes invalides", over: false },
                { tag: "at the limit", urls: "x", valid: 3, invalid: 0, per_send: 3,
                  valid_text: "3 URLs valides", kind: "success", invalid_text: "", over: false },
                { tag: "over the limit", urls: "x", valid: 4, invalid: 0, per_send: 3,
                  valid_text: "4 URLs valides", kind: "success", invalid_text: "", over: true },
                { tag: "no limit sent", urls: "x", valid: 5000, invalid: 0, per_send: 0,
                  valid_text: "5000 URLs valides", kind: "success", invalid_text: "", over: false },
            ]
        }
        function test_counts(row) {
            UiState.ping_urls = row.urls
            UiState.ping_valid_count = row.valid
            UiState.ping_invalid_count = row.invalid
            UiState.ping_per_send = row.per_send
            var page = sized(1100)
            var badge = findChild(page, "ping_valid_badge")
            compare(badge.text, row.valid_text)
            compare(badge.kind, row.kind)
            compare(shown(page, "ping_invalid_badge"), row.invalid_text !== "")
            if (row.invalid_text !== "") compare(findChild(page, "ping_invalid_badge").item.text, row.invalid_text)
            compare(shown(page, "ping_over_limit_badge"), row.over)
        }

        // A count that grows after the page is built keeps its whole text.
        function test_count_text_fits_data() {
            return [{ tag: "french", lang: "fr" }, { tag: "hebrew", lang: "he", rtl: true }]
        }
        function test_count_text_fits(row) {
            UiState.ui_lang = row.lang
            UiState.right_to_left = !!row.rtl
            var page = sized(1100)
            UiState.ping_urls = "https://a.fr"
            UiState.ping_valid_count = 6
            var badge = findChild(page, "ping_valid_badge")
            tryCompare(badge, "width", badge.implicitWidth)
            verify(!findChild(badge, "badge_label").truncated)
        }

        // The counts row asks for no more than its badges' floors: each one,
        // the optional ones as well, may be squeezed to its own floor and no
        // further.
        function test_badges_report_their_floor_to_the_row() {
            UiState.ping_urls = "x"
            UiState.ping_valid_count = 4
            UiState.ping_invalid_count = 12
            UiState.ping_per_send = 3
            var page = sized(420)
            var badges = [findChild(page, "ping_valid_badge"), findChild(page, "ping_invalid_badge").item,
                          findChild(page, "ping_over_limit_badge").item]
            var floors = badges.map(b => b.Layout.minimumWidth)
            verify(floors.every((floor, i) => floor < badges[i].implicitWidth), "every badge can give up width")
            tryCompare(findChild(page, "ping_counts").Layout, "minimumWidth", floors.reduce((sum, w) => sum + w, 2 * 8))
            for (var i = 0; i < badges.length; ++i)
                verify(badges[i].width >= floors[i], "badge " + i + " at " + badges[i].width + " under its floor " + floors[i])
        }

        function test_launch_data() {
            return [
                { tag: "ready", notice: "", valid: 2, selected: 1, enabled: true },
                { tag: "no valid address", notice: "", valid: 0, selected: 1, enabled: false },
                { tag: "no engine", notice: "", valid: 2, selected: 0, enabled: false },
                { tag: "blocked", notice: "Un traitement est en cours.", valid: 2, selected: 1, enabled: false },
            ]
        }
        function test_launch(row) {
            UiState.ping_urls = "https://a.fr"
            UiState.ping_valid_count = row.valid
            UiState.ping_selected_count = row.selected
            UiState.ping_notice = row.notice
            var page = sized(1100)
            var button = findChild(page, "ping_launch")
            compare(button.enabled, row.enabled)
            compare(shown(page, "ping_blocker"), row.notice !== "")
            mouseClick(button)
            compare(start_spy.count, row.enabled ? 1 : 0)
            // The button sits at the end of its row.
            compare(button.x + button.width, button.parent.width)
        }

        function test_sending() {
            UiState.ping_urls = "https://a.fr"
            UiState.ping_valid_count = 1
            var page = sized(1100)
            var button = findChild(page, "ping_launch")
            compare(button.label, "Lancer le PING")
            UiState.ping_busy = true
            compare(button.label, "Lancement…")
            verify(button.busy)
            verify(!findChild(page, "ping_urls").enabled)
            // Launching, the button takes no pointer: no hand, no click.
            var touch = findChild(button, "gradient_touch")
            verify(!touch.enabled, "touch area live while launching")
            compare(touch.cursorShape, Qt.ArrowCursor)
            mouseClick(button)
            compare(start_spy.count, 0)
            UiState.ping_busy = false
            verify(touch.enabled)
            compare(touch.cursorShape, Qt.PointingHandCursor)
            // The button is the pointer's only: keys never launch.
            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            compare(start_spy.count, 0)
            mouseClick(button)
            compare(start_spy.count, 1)
        }

        function test_caption_data() {
            return [
                { tag: "none", lang: "fr", n: 0, text: "Moteurs de recherche (0 sélectionnés)" },
                { tag: "one", lang: "fr", n: 1, text: "Moteurs de recherche (1 sélectionné)" },
                { tag: "english", lang: "en", n: 3, text: "Search engines (3 selected)" },
            ]
        }
        function test_caption(row) {
            UiState.ui_lang = row.lang
            UiState.ping_selected_count = row.n
            var page = sized(1100)
            compare(findChild(page, "ping_engines_caption").text, row.text)
        }

        function test_engine_cards() {
            UiState.dark = true
            var page = sized(1100)
            var card = findChild(page, "engine_bing")
            compare(findChild(card, "engine_name").text, "Bing")
            compare(findChild(card, "engine_kind").text, "Moteur de recherche")
            compare(findChild(card, "engine_plate").color, Qt.color("#FFFFFF"))
            UiState.dark = false
            compare(findChild(card, "engine_plate").color, Qt.color("transparent"))
            mouseClick(card)
            compare(toggle_spy.count, 1)
            compare(toggle_spy.signalArguments[0][0], "bing")
        }

        // A name longer than its column stays whole on its one line; only
        // the kind line under it ends in an ellipsis.
        function test_engine_name_keeps_one_whole_line() {
            var long_name = "Moteur de recherche au nom vraiment beaucoup trop long"
            var grid = createTemporaryObject(grid_component, root, { labelled: true,
                engines: [{ key: "bing", label: long_name, geo: false, available: true, selected: false }] })
            waitForRendering(grid)
            var card = findChild(grid, "engine_bing")
            var name = findChild(card, "engine_name")
            compare(name.text, long_name)
            verify(name.implicitWidth > name.width, "the name is longer than its column")
            compare(name.elide, Text.ElideNone)
            compare(name.lineCount, 1)
            compare(findChild(card, "engine_kind").elide, Text.ElideRight)
        }

        // A tile asks for its check box, plate and wider line with its
        // paddings and gaps (20 + 96 + line + 48), and its tallest cell's
        // height, whichever of its two lines is the wider.
        function test_engine_tile_own_size_data() {
            return [
                { tag: "kind line wider", label: "Bing" },
                { tag: "name wider", label: "Moteur de recherche au nom vraiment beaucoup trop long" },
            ]
        }
        function test_engine_tile_own_size(row) {
            var grid = createTemporaryObject(grid_component, root, { labelled: true,
                engines: [{ key: "bing", label: row.label, geo: false, available: true, selected: false }] })
            tryVerify(function() { return findChild(grid, "engine_bing") !== null })
            var card = findChild(grid, "engine_bing")
            var name = findChild(card, "engine_name")
            var kind = findChild(card, "engine_kind")
            var line = Math.max(name.implicitWidth, kind.implicitWidth)
            verify(line > 0)
            tryCompare(card, "implicitWidth", 20 + 96 + line + 48)
            compare(card.Layout.minimumWidth, card.implicitWidth)
            compare(card.implicitHeight, Math.max(36, name.height + 2 + kind.height))
        }

        // On the ping page's labelled tiles a screen reader meets the logo
        // and the two lines only; the other engine cards keep their mark as
        // a picture.
        function test_check_mark_exposure_data() {
            return [
                { tag: "labelled tile", labelled: true, mark_ignored: true },
                { tag: "logo card", labelled: false, mark_ignored: false },
            ]
        }
        function test_check_mark_exposure(row) {
            var grid = createTemporaryObject(grid_component, root, { labelled: row.labelled,
                engines: [{ key: "google", label: "Google", geo: false, available: true, selected: true }] })
            waitForRendering(grid)
            var mark = findChild(grid, "engine_check_mark")
            tryVerify(function() { return mark.item !== null })
            compare(mark.item.children[0].Accessible.ignored, row.mark_ignored)
        }

        // The tiles share the grid's width with 10 px between columns and
        // lines: w = (W - 10 (C - 1)) / C, tile i at ((w + 10) (i mod C),
        // floor(i / C) 68); the fifth of five in two columns stands alone.
        // The grid asks for one column of its widest tile and shows no
        // more of the columns the page asks than fit tiles that wide: a
        // 760-980 px content asks three, too many for French tiles at its
        // narrow end. No tile is narrower than its lines, and the page
        // scrolls sideways only where one column does not fit.
        function test_engine_grid_least_width_data() {
            return [
                { tag: "content 760", width: 824, fits: true },
                { tag: "content 980", width: 1044, fits: true },
                { tag: "content 700", width: 764, fits: true },
                { tag: "German, content 760", width: 824, lang: "de", fits: true },
                { tag: "Japanese, content 760", width: 824, lang: "ja", fits: true },
                { tag: "narrow page", width: 300, fits: false },
                { tag: "long name, content 900", width: 964, shown: 1, fits: true,
                  label: "Moteur de recherche au nom vraiment très long" },
            ]
        }
        function test_engine_grid_least_width(row) {
            if (row.lang) UiState.ui_lang = row.lang
            if (row.label) {
                var engines = root.engines.slice()
                engines[1] = Object.assign({}, engines[1], { label: row.label })
                UiState.ping_engines = engines
            }
            var page = sized(row.width)
            var grid = findChild(page, "ping_engine_grid")
            var widest = 0
            for (var i = 0; i < root.engines.length; ++i) {
                var tile = findChild(page, "engine_" + root.engines[i].key)
                verify(tile.implicitWidth > 0, "tile " + i)
                widest = Math.max(widest, tile.implicitWidth)
                if (row.fits) verify(tile.width >= tile.implicitWidth - 0.01, "tile " + i + " keeps its lines")
            }
            fuzzyCompare(grid.Layout.minimumWidth, widest, 0.01)
            verify(page.content_min_width >= widest + 32 + 2 * page.side, "the page asks for one column")
            compare(page.content_min_width <= page.width, row.fits)
            if (row.shown) compare(grid.shown_columns, row.shown)
        }

        function test_engine_tile_places_data() {
            return [
                { tag: "one column", width: 800, columns: 1 },
                { tag: "three columns", width: 1000, columns: 3 },
                { tag: "two columns", width: 1100, columns: 2 },
            ]
        }
        function test_engine_tile_places(row) {
            var page = sized(row.width)
            var grid = findChild(page, "ping_engine_grid")
            compare(grid.columns, row.columns)
            var w = (grid.width - 10 * (row.columns - 1)) / row.columns
            for (var i = 0; i < root.engines.length; ++i) {
                var tile = findChild(page, "engine_" + root.engines[i].key)
                var at = tile.mapToItem(grid, 0, 0)
                fuzzyCompare(tile.width, w, 0.01, "tile " + i)
                compare(tile.height, 58)
                fuzzyCompare(at.x, (w + 10) * (i % row.columns), 0.01, "tile " + i)
                fuzzyCompare(at.y, Math.floor(i / row.columns) * 68, 0.01, "tile " + i)
            }
        }

        function test_edit_recounts() {
            var page = sized(1100)
            var area = findChild(page, "ping_urls")
            area.edited("https://a.fr\nx")
            compare(UiState.ping_urls, "https://a.fr\nx")
            compare(counts_spy.count, 1)
        }

        function test_errors_and_loading() {
            UiState.ping_loading = true
            var page = sized(1100)
            verify(shown(page, "ping_credits_loading"))
            verify(!shown(page, "ping_quota"))
            verify(!shown(page, "ping_errors"))
            UiState.ping_errors = ["Vous devez saisir au moins une URL à pinger."]
            verify(shown(page, "ping_errors"))
            UiState.ping_credits = 120
            UiState.ping_credits_total = 500
            UiState.ping_loading = false
            var tile = findChild(page, "ping_quota").item
            compare(findChild(tile, "quota_value").text, "120")
            compare(findChild(tile, "quota_detail").text, "/ 500 pings restants")
            compare(findChild(tile, "quota_bar").value, 0.24)
            var badge = findChild(tile, "quota_badge")
            compare(Qt.point(badge.x, badge.y), Qt.point(16, 14))
            UiState.ping_per_send = 12000
            compare(findChild(findChild(page, "ping_per_send").item, "figure_value").text, "12000 URLs")
        }

        // Eight sites: the first three, four or six in one row by the content
        // width (above 820, above 1100), the others present but of no size
        // and with no address bar.
        function test_site_tiles_data() {
            return [
                { tag: "narrow", width: 884, shown: 3 },   // content 820
                { tag: "middle", width: 964, shown: 4 },   // content 900
                { tag: "wide", width: 1165, shown: 6 },    // content 1101
                { tag: "small", width: 700, shown: 3 },    // content 636
            ]
        }
        function test_site_tiles(row) {
            var sites = []
            // Every other site has a screenshot.
            for (var i = 0; i < 8; ++i)
                sites.push({ name: "site" + i + ".fr", url: "https://site" + i + ".fr",
                             screenshot_url: i % 2 ? "https://www.pivomark.fr/screenshots/site" + i + "-fr.png" : "" })
            UiState.ping_sites = sites
            var page = sized(row.width)
            var all = tiles(page)
            compare(all.length, 8)
            var card = findChild(page, "ping_sites").item
            // The page gives the card its height once the heading has wrapped.
            tryCompare(card, "height", card.implicitHeight)
            // The first sites stand in one row; the others take no room.
            var seen = all.filter(t => t.visible && t.width === 150 && t.height === 128)
            compare(seen.length, row.shown)
            for (var k = 0; k < seen.length; ++k) {
                compare(seen[k].site.url, "https://site" + k + ".fr")
                // Its caption is the row's name, not its address.
                compare(findChild(seen[k], "ping_site_name").text, "site" + k + ".fr")
                var at = seen[k].mapToItem(card, 0, 0)
                compare(Qt.point(at.x, at.y), Qt.point(16 + k * 162, seen[0].mapToItem(card, 0, 0).y), "tile " + k)
                verify(at.x + 150 <= card.width - 16, "tile " + k + " stays in the card")
                verify(at.y + 128 <= card.height, "tile " + k + " stays in the card " + at.y + " " + card.height + " " + card.implicitHeight + " " + findChild(card, "ping_site_row").y+ " " + findChild(card, "ping_site_row").implicitHeight)
            }
            for (var h = row.shown; h < all.length; ++h) {
                verify(!all[h].visible && all[h].width === 0 && all[h].height === 0, "tile " + h + " takes no room")
                // Nor does it make the address in its preview's bar.
                verify(!findChild(all[h], "browser_chip").active, "tile " + h + " has no address bar")
            }
            compare(card.height, findChild(card, "ping_site_row").y + 128 + 14)
            // The preview's bar names the site.
            compare(findChild(seen[0], "browser_chip_text").text, "site0.fr")
            // The picture asked for is the site's screenshot, never its page.
            compare(findChild(seen[0], "ping_site_preview").address, "")
            compare(findChild(seen[1], "ping_site_preview").address, "https://www.pivomark.fr/screenshots/site1-fr.png")
            // A site without a screenshot shows the rocket on its cloud, 36 px
            // in the middle of the picture area, in a frame rounded by 9 px.
            var mark = findChild(seen[0], "thumbnail_logo")
            verify(mark.active)
            compare(String(mark.item.source), Icons.screenshot_placeholder)
            compare(Qt.rect(mark.x, mark.y, mark.width, mark.height), Qt.rect(51, 16, 36, 36))
            compare(findChild(seen[0], "thumbnail_frame").radius, 9)
            mouseClick(seen[1])
            compare(add_spy.count, 1)
            compare(add_spy.signalArguments[0][0], "https://site1.fr")
            mouseClick(seen[row.shown - 1])
            compare(add_spy.count, 2)
            compare(add_spy.signalArguments[1][0], "https://site" + (row.shown - 1) + ".fr")
            // A site beyond the row cannot be clicked where its tile would be.
            mouseClick(card, 16 + row.shown * 162 + 75, findChild(card, "ping_site_row").y + 64)
            compare(add_spy.count, 2)
            UiState.ping_busy = true
            mouseClick(seen[1])
            compare(add_spy.count, 2)
            // A start request holds the clicks, not the tint under the pointer.
            mouseMove(seen[2], 75, 64)
            tryCompare(seen[2], "hovered", true)
            compare(seen[2].children[0].color, Theme.surface_subtle)
        }

        // A shown tile draws its preview's shadow whole, past the tile's own
        // edges: just outside the tile's left and top edges the card is
        // shaded, where the middle of the gap between two tiles (beyond the
        // shadow's reach) shows the card's plain surface. The light theme
        // shows it; on the dark card the shadow's colour is the card's own.
        function test_site_tile_shadow_spreads_past_the_tile_data() {
            return [
                { tag: "left edge", x: -1, y: 47 },
                { tag: "top edge", x: 75, y: -1 },
            ]
        }
        function test_site_tile_shadow_spreads_past_the_tile(row) {
            UiState.ping_sites = [{ name: "site0.fr", url: "https://site0.fr", screenshot_url: "" },
                                  { name: "site1.fr", url: "https://site1.fr", screenshot_url: "" }]
            var page = sized(1165)
            var card = findChild(page, "ping_sites").item
            tryCompare(card, "height", card.implicitHeight)
            var seen = tiles(page).filter(t => t.visible && t.width === 150)
            compare(seen.length, 2)
            waitForRendering(root)
            var image = grabImage(root)
            var at = seen[0].mapToItem(root, 0, 0)
            at = Qt.point(Math.round(at.x), Math.round(at.y))
            var plain = image.pixel(at.x + 150 + 6, at.y + 47)
            compare(String(plain), String(Theme.surface_raised), "the card's surface between the tiles")
            var shade = image.pixel(at.x + row.x, at.y + row.y)
            verify(shade.r < plain.r && shade.g < plain.g && shade.b < plain.b,
                   shade + " against the card's " + plain)
        }

        // A row squeezing the tile leaves it its whole line: the badge, the
        // paddings and the value with "/ total unit" beside it.
        function test_quota_tile_keeps_its_line_data() {
            return [
                { tag: "small", remaining: 7, total: 10 },
                { tag: "large", remaining: 1234567890, total: 2000000000 },
            ]
        }
        function test_quota_tile_keeps_its_line(row) {
            var box = createTemporaryObject(squeezed_quota_component, root)
            var tile = box.children[0]
            tile.remaining = row.remaining
            tile.total = row.total
            layouts.settle(box)
            var value = findChild(tile, "quota_value")
            var detail = findChild(tile, "quota_detail")
            tryVerify(() => tile.width >= value.implicitWidth + 6 + detail.implicitWidth + 102 - 0.5)
            verify(!detail.truncated)
            verify(tile.Layout.minimumHeight <= 96)
        }

        // The value comes first in reading order: at the line's left in left
        // to right, at its right in right to left, its detail beside it
        // 6 px away on its reading side.
        function test_quota_tile_reading_order_data() {
            return [ { tag: "left to right", rtl: false }, { tag: "right to left", rtl: true } ]
        }
        function test_quota_tile_reading_order(row) {
            UiState.right_to_left = row.rtl
            var tile = createTemporaryObject(quota_component, root, { width: 400, remaining: 4850, total: 5000 })
            var value = findChild(tile, "quota_value")
            var detail = findChild(tile, "quota_detail")
            var line = value.parent
            waitForRendering(tile)
            if (row.rtl) {
                compare(value.x + value.width, line.width)
                compare(detail.x + detail.width, value.x - 6)
            } else {
                compare(value.x, 0)
                compare(detail.x, value.width + 6)
            }
            compare(detail.width, detail.implicitWidth)
        }

        // While the page scrolls sideways (a problem too wide for the view),
        // the sites card is as wide as the column but shows the tiles the
        // view's own width allows.
        function test_site_tiles_follow_the_view() {
            var sites = []
            for (var i = 0; i < 8; ++i) sites.push({ name: "site" + i + ".fr", url: "https://site" + i + ".fr", screenshot_url: "" })
            UiState.ping_sites = sites
            UiState.ping_errors = ["Ligne 1 : https://example.com/" + "a".repeat(400)]
            var page = sized(964)   // content 900
            var card = findChild(page, "ping_sites").item
            verify(card.width > 1100, "the page scrolls sideways")
            compare(tiles(page).filter(t => t.visible && t.width === 150).length, 4)
        }

        // A narrow page keeps the form's heading and its text area inside
        // the form card: the page scrolls sideways to show the heading whole.
        function test_a_narrow_page_keeps_the_form_inside_its_card_data() {
            return [{ tag: "fr", lang: "fr" }, { tag: "de", lang: "de" }, { tag: "he", lang: "he" }]
        }
        function test_a_narrow_page_keeps_the_form_inside_its_card(row) {
            UiState.ui_lang = row.lang
            var page = sized(460)
            var card = findChild(page, "ping_form_card")
            var heading = findChild(card, "heading_title").parent
            verify(heading.implicitWidth > 0)
            tryVerify(() => card.width >= heading.implicitWidth + 32, 5000,
                      "the card holds its heading: " + card.width + " for " + heading.implicitWidth)
            compare(heading.width, card.width - 32)
            var area = findChild(page, "ping_urls")
            compare(area.width, card.width - 32, "the text area inside the card's padding")
        }

        // A problem too wide for the view widens the form row alone: the
        // credits row keeps the view's content width, the sites card and the
        // form row span the scrolled column.
        function test_rows_while_the_page_scrolls_sideways() {
            UiState.ping_sites = [{ name: "site.fr", url: "https://site.fr", screenshot_url: "" }]
            UiState.ping_errors = ["Ligne 1 : https://example.com/" + "a".repeat(400)]
            var page = sized(964)   // content 900
            tryVerify(() => page.contentWidth > 1200, 5000, "the page scrolls sideways")
            var column = page.contentWidth - 64
            tryCompare(findChild(page, "ping_credits_row"), "width", 900)
            var form_row = findChild(page, "ping_form_row")
            tryVerify(() => Math.abs(form_row.width - column) < 1, 5000, "the form row spans the column: " + form_row.width)
            fuzzyCompare(findChild(page, "ping_sites").width, column, 1)
            UiState.ping_errors = []
            tryCompare(page, "contentWidth", 964)
            tryCompare(findChild(page, "ping_form_row"), "width", 900)
        }

        // A narrow page asks for no more than its rows need, here the
        // form's heading on its lines inside the card's 16 px paddings: no
        // floor of its own; the form row is the content's width.
        function test_narrow_page_keeps_to_its_view_data() {
            return [{ tag: "French", lang: "fr" }, { tag: "Japanese", lang: "ja" }]
        }
        function test_narrow_page_keeps_to_its_view(row) {
            UiState.ui_lang = row.lang
            var page = sized(420)
            var heading = findChild(page, "ping_form_heading")
            var want = Math.max(420, heading.Layout.minimumWidth + 32 + 64)
            tryCompare(page, "contentWidth", want)
            tryCompare(findChild(page, "ping_form_row"), "width", want - 64)
        }

        // The sites card asks its page for its title row's and its shown
        // tiles' width: a view narrower than that scrolls sideways rather
        // than cut a tile or the title.
        function test_sites_card_least_width_data() {
            return [
                { tag: "one site", sites: 1, tiles: 150 },
                { tag: "three shown of five", sites: 5, tiles: 3 * 150 + 2 * 12 },
            ]
        }
        function test_sites_card_least_width(row) {
            var sites = []
            for (var i = 0; i < row.sites; ++i)
                sites.push({ name: "site" + i + ".fr", url: "https://site" + i + ".fr", screenshot_url: "" })
            UiState.ping_sites = sites
            var page = sized(300)
            var card = findChild(page, "ping_sites").item
            var heading = findChild(card, "heading_title").parent
            var least = 32 + Math.max(heading.Layout.minimumWidth, row.tiles)
            compare(card.Layout.minimumWidth, least)
            var form = findChild(page, "ping_form_heading").Layout.minimumWidth + 32
            tryCompare(page, "contentWidth", Math.max(300, least + 64, form + 64))
            tryVerify(() => card.width >= least, 5000, "the card at " + card.width + " keeps " + least)
        }

        function test_no_sites_no_card() {
            var page = sized(1100)
            verify(!shown(page, "ping_sites"))
        }

        // Squeezed by a layout, a step keeps its disc, gap and longest word
        // on a line, and the explanation card its paddings and gaps (14 + 14
        // and four of 12) over its rows' least heights.
        Component {
            id: squeezed_explainer_component
            Item {
                width: 400
                height: 20
                RowLayout {
                    width: 60
                    NumberedStep {
                        objectName: "squeezed_step"
                        Layout.fillWidth: true
                        title: "Collez vos URLs"
                        description: "Une adresse complète par ligne."
                    }
                }
                ColumnLayout {
                    y: 0
                    width: 330
                    height: 20
                    PingExplainer {
                        objectName: "squeezed_explainer"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                }
            }
        }
        function test_squeezed_steps_keep_their_least_sizes() {
            var box = createTemporaryObject(squeezed_explainer_component, root)
            var step = findChild(box, "squeezed_step")
            verify(step.minimum_width > 40)
            tryCompare(step, "width", step.minimum_width)
            var card = findChild(box, "squeezed_explainer")
            // Its rows ask for no least height of their own.
            tryCompare(card, "height", 76)
            compare(card.Layout.maximumHeight, Infinity)
        }

        function test_step_data() {
            return [
                { tag: "short", rtl: false, dark: false, description: "Un mot.", align: Text.AlignLeft,
                  disc: "#EEF0FF", number: "#4F46E5" },
                { tag: "no description", rtl: true, dark: true, description: "", align: Text.AlignRight,
                  disc: "#2E4F46E5", number: "#A5B4FC" },
            ]
        }
        function test_step(row) {
            UiState.right_to_left = row.rtl
            UiState.dark = row.dark
            var step = createTemporaryObject(step_component, root,
                                             { width: 298, number: 12, title: "Titre", description: row.description })
            verify(step.implicitHeight >= 28)
            // The title over one description line, 2 px apart, whether the
            // description is empty or fits on its line.
            compare(step.implicitHeight, findChild(step, "step_title").implicitHeight + 2
                    + findChild(step, "step_description").implicitHeight)
            verify(findChild(step, "step_description").implicitHeight > 0)
            compare(findChild(step, "step_title").horizontalAlignment, row.align)
            compare(findChild(step, "step_disc").color, Qt.color(row.disc))
            var number = findChild(step, "step_number")
            compare(number.color, Qt.color(row.number))
            // Two digits stay centred on the disc.
            fuzzyCompare(number.x + number.width / 2, 14, 0.5)
            // The disc stands before its texts in reading order.
            var disc = findChild(step, "step_disc")
            var title = findChild(step, "step_title")
            if (row.rtl) {
                compare(disc.x, step.width - 28)
                compare(title.x + title.width, step.width - 40)
            } else {
                compare(disc.x, 0)
                compare(title.x, 40)
            }
            compare(findChild(step, "step_description").x, title.x)
            // A narrower step wraps a long description and grows.
            step.description = "Une description assez longue pour passer sur plusieurs lignes dans une colonne étroite."
            var wide = step.implicitHeight
            step.width = 120
            verify(step.implicitHeight > wide)
        }
    }
}
