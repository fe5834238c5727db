import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The dashboard's widgets: the trend badge's tones and arrows, the help tip
// and its bubble, the alert card by level, the activity row, the ring's
// pixels and figure size, and the series chart's label thinning, placeholder
// and bar pixels, the load-error banner under a long message and the
// update-mode legend rows, the activity card's empty state, and what gives
// way in a narrow key-figure tile and a narrow quick-action row.
Item {
    id: root
    width: 900
    height: 700

    Component { id: badge_component; TrendBadge { } }
    Component { id: tip_component; HelpTip { x: 400; y: 100; text: "Les visites des 30 derniers jours." } }
    // One line of the bubble's text.
    TextLabel { id: one_word; visible: false; width: 256; px: Theme.type_sm; text: "Visites" }
    Component { id: alert_component; AlertCard { width: 600 } }
    Component { id: banner_component; DiscoveryBanner { show_badges: true } }
    Component { id: row_component; ActivityRow { width: 500 } }
    Component { id: ring_component; DonutChart { } }
    Component { id: chart_component; SeriesChart { width: 600; height: 200 } }
    Component { id: tile_component; DashboardTile { number: 5; title: "Zeza Vevivozar"; subtitle: "Visites, sources, pages et appareils." } }
    Component { id: tiles_component; DashboardTiles { width: 1000 } }
    Component { id: error_component; LoadErrorBanner { width: 420; height: 52 } }
    Component {
        id: squeezed_error_component
        RowLayout {
            width: 80
            LoadErrorBanner { objectName: "squeezed_banner"; Layout.fillWidth: true; message: "Le serveur ne répond pas." }
        }
    }
    Component { id: legend_component; UpdateModeLegendRow { width: 300 } }
    Component { id: empty_component; ActivityEmptyState { height: 330 } }
    Component { id: figure_component; DashboardBlock { label: "Visites (30 jours) sur tous vos sites"; icon: Icons.trending_up; accent: "#10B981" } }
    Component {
        id: quick_card_in_layouts
        ColumnLayout {
            property alias card: card
            width: 120
            height: 40
            spacing: 0
            QuickActionsCard { id: card; Layout.fillWidth: true }
        }
    }
    Component { id: quick_action_component; QuickActionTile { title: "SEO-Indexierung aktualisieren"; description: "Ihre Keywords bei den Suchmaschinen erneut anstoßen"; icon: Icons.refresh_cw } }
    // Each widget in a row layout far narrower than it asks for.
    Component {
        id: crowded_component
        RowLayout {
            property alias widget: slot.sourceComponent
            readonly property Item item: slot.item
            width: 40
            spacing: 0
            Loader { id: slot; Layout.fillWidth: true
                     Layout.minimumWidth: item ? item.Layout.minimumWidth : 0
                     Layout.preferredWidth: item ? item.implicitWidth : 0 }
        }
    }
    Component { id: crowded_badge; TrendBadge { rating: "bon"; up: true; text: "+12 %" } }
    Component { id: crowded_alert; AlertCard { alert: ({ title: "Licence", text: "Votre licence arrive à échéance.", level: "warning", action: "Renouveler ma licence", target: "page:licence" }) } }
    Component { id: crowded_row; ActivityRow { item: ({ screenshot: "", has_screenshot: false, site_id: 1, domain: "boulangerie-corvel.fr", label: "Référencement lancé", when: "il y a 3 heures", kind: "new" }) } }
    Component { id: crowded_discovery; DiscoveryBanner { show_badges: true } }
    Component { id: crowded_action; QuickActionTile { title: "Mettre à jour un référencement"; description: "Relancer vos mots-clés sur les moteurs"; icon: Icons.refresh_cw } }
    Component { id: clipped_ring; Rectangle { width: 200; height: 200; color: "#FFFFFF"
        DonutChart { x: 22; y: 22; center_value: "12"; center_label: "sites"
                     segments: [{ path: "M -40 -40 L 140 -40 L 140 140 L -40 140 Z", color: "#10B981" }] } } }
    SignalSpy { id: page_spy; target: UiState; signalName: "open_page" }
    Component { id: spy_component; SignalSpy { } }

    SignalSpy { id: alert_spy; target: UiState; signalName: "dashboard_alert_action" }
    SignalSpy { id: site_spy; target: UiState; signalName: "open_site_update" }
    SignalSpy { id: assistant_spy; target: UiState; signalName: "open_assistant" }

    TestCase {
        name: "DashboardWidgets"
        when: windowShown

        function make(component, props) {
            var o = createTemporaryObject(component, root, props || {})
            verify(o !== null)
            waitForRendering(o)
            return o
        }
        function init() { UiState.dark = false; UiState.right_to_left = false; UiState.app_state = "app"; alert_spy.clear(); site_spy.clear() }
        function same_colour(a, b) { return Qt.colorEqual(a, b) }

        // A narrow key-figure tile puts a long title on a second line and
        // cuts it only after that, never its 36 px icon box, and leaves the
        // title at least 72 px, even below the 154 px that both ask for.
        // The two lines stay inside the 36 px header.
        function test_narrow_figure_tile_cuts_its_title_data() {
            return [{ tag: "130 px", width: 130, title: 72, cut: true },
                    { tag: "166 px", width: 166, title: 84, cut: true },
                    // A card of four in a row at 1280 px, in Spanish.
                    { tag: "two lines", width: 246, title: 164, cut: false, label: "Palabras clave monitorizadas" }]
        }
        function test_narrow_figure_tile_cuts_its_title(row) {
            var tile = make(figure_component, row.label ? { width: row.width, label: row.label } : { width: row.width })
            var box = findChild(tile, "stat_icon_box")
            var title = findChild(tile, "stat_label")
            tryCompare(title, "width", row.title)
            compare(box.width, 36)
            compare(box.height, 36)
            compare(title.truncated, row.cut)
            compare(title.lineCount, 2)
            verify(title.contentHeight <= title.height, title.contentHeight + " in " + title.height)
        }

        // A quick-action row too narrow for its texts puts the description
        // on a second line, whole at the row's least width and shortened
        // with "…" after it only below, and shows the title whole; the icon
        // box and the arrow keep their sizes, the texts their 62 px row.
        function test_narrow_quick_action_keeps_its_title_whole_data() {
            return [{ tag: "at its least", width: 0, cut: false }, { tag: "below its least", width: 230, cut: true }]
        }
        function test_narrow_quick_action_keeps_its_title_whole(row) {
            var action = make(quick_action_component)
            action.width = row.width > 0 ? row.width : action.Layout.minimumWidth
            var title = findChild(action, "quick_action_title")
            var description = findChild(action, "quick_action_description")
            tryCompare(description, "lineCount", 2)
            compare(description.truncated, row.cut)
            verify(description.mapToItem(action, 0, description.height).y <= action.height, "inside the row")
            verify(!title.truncated)
            compare(title.elide, Text.ElideNone)
            compare(findChild(action, "quick_action_icon_box").width, 40)
            compare(findChild(action, "quick_action_arrow").width, 16)
        }

        // Held in layouts too small for it, the quick-actions card keeps
        // its four 62 px rows under its heading and the width of its widest
        // row, whose whole title stays on show.
        function test_quick_actions_card_keeps_its_least_size() {
            var box = make(quick_card_in_layouts)
            var card = box.card
            var heading = findChild(card, "quick_actions_heading")
            // Layouts place items on whole pixels.
            tryVerify(function() { return Math.abs(card.height - (heading.implicitHeight + 6 + 4 * 62 + 40)) < 1 })
            var widest = 0
            for (var i = 0; i < 4; ++i) {
                var title = findChild(card, "quick_action_" + ["add", "update", "analytics", "support"][i])
                widest = Math.max(widest, findChild(title, "quick_action_title").implicitWidth)
            }
            fuzzyCompare(card.width, widest + 100 + 32, 1)
            var update = findChild(findChild(card, "quick_action_update"), "quick_action_title")
            verify(!update.truncated)
        }

        function test_trend_badge_data() {
            return [
                { tag: "good", rating: "bon", up: true, kind: "success", arrow: true },
                { tag: "new", rating: "nouveau", up: true, kind: "success", arrow: false },
                { tag: "bad rise", rating: "mauvais", up: true, kind: "danger", arrow: true },
                { tag: "capital letter is neutral", rating: "Bon", up: false, kind: "", arrow: false },
                { tag: "empty", rating: "", up: false, kind: "", arrow: false },
            ]
        }
        function test_trend_badge(row) {
            var badge = make(badge_component, { rating: row.rating, up: row.up, text: "+12 %" })
            var tone = row.kind === "" ? Theme.text_tertiary : Theme.kind_text_color(row.kind)
            verify(same_colour(badge.tone, tone))
            var arrow = findChild(badge, "trend_arrow")
            compare(arrow.active, row.arrow)
            if (row.arrow) compare(arrow.item.source.toString().indexOf(row.up ? "arrow-up" : "arrow-down") >= 0, true)
            var text = findChild(badge, "trend_text")
            compare(badge.width, 7 + (row.arrow ? 15 : 0) + text.implicitWidth + 8)
            compare(badge.height, 22)
            fuzzyCompare(badge.color.a, 0.1, 0.01)
            UiState.dark = true
            fuzzyCompare(badge.color.a, 0.2, 0.01)
        }

        function test_empty_badge_widths() {
            compare(make(badge_component, { rating: "" }).width, 15)
            compare(make(badge_component, { rating: "bon" }).width, 30)
        }

        // Squeezed by a row layout, each widget keeps the least width it
        // asks for: the pill its text and arrow, the alert its tile, its
        // whole title and its whole button, the activity row its thumbnail
        // and whole time, the quick action its whole title, the discovery
        // banner its badges at their least and its whole button; what gives
        // way are the lines that end with "…" and the wrapped messages.
        function test_least_widths_in_a_crowded_row_data() {
            return [
                { tag: "trend badge", widget: crowded_badge, whole: ["trend_arrow", "trend_text"], squeezed: false },
                { tag: "alert card", widget: crowded_alert, whole: ["alert_icon_tile", "alert_title", "alert_action_button"], squeezed: true },
                { tag: "activity row", widget: crowded_row, whole: ["activity_thumbnail", "activity_when"], squeezed: true },
                { tag: "quick action", widget: crowded_action, whole: ["quick_action_icon_box", "quick_action_title", "quick_action_arrow"], squeezed: true },
                { tag: "discovery banner", widget: crowded_discovery, whole: ["discovery_badge_row", "discovery_account_button"], squeezed: false },
            ]
        }
        function test_least_widths_in_a_crowded_row(row) {
            var holder = make(crowded_component, { widget: row.widget })
            var w = holder.item
            tryVerify(function () { return w !== null && w.width > holder.width })
            waitForRendering(w)
            compare(w.width < w.implicitWidth, row.squeezed, "width " + w.width + " of " + w.implicitWidth)
            for (var i = 0; i < row.whole.length; ++i) {
                var part = findChild(w, row.whole[i])
                var at = part.mapToItem(w, 0, 0)
                verify(at.x >= 0 && at.x + part.width <= w.width + 0.5,
                       row.whole[i] + " at " + at.x + " + " + part.width + " inside " + w.width)
                if (part.truncated !== undefined) verify(!part.truncated, row.whole[i] + " whole")
            }
        }

        // The ring's drawing ends at the widget's edges, whatever an arc's
        // path holds.
        function test_ring_is_cut_at_its_edges() {
            var frame = make(clipped_ring)
            var ring = frame.children[0]
            var image = grabImage(frame)
            verify(same_colour(image.pixel(10, 10), "#FFFFFF"), "nothing outside: " + image.pixel(10, 10))
            verify(same_colour(image.pixel(190, 100), "#FFFFFF"), "nothing outside on the right")
            verify(same_colour(image.pixel(22 + 78, 22 + 10), "#10B981"), "the arc inside")
        }

        function test_help_tip_opens_on_click_and_closes() {
            var tip = make(tip_component)
            verify(!tip.bubble_open)
            mouseMove(tip, 7, 7)
            verify(same_colour(findChild(tip, "help_tip_icon").color, Theme.primary))
            mouseClick(tip, 7, 7)
            tryVerify(function() { return tip.bubble_open })
            // Escape and a click inside the bubble leave it open: only a
            // press outside closes it.
            keyClick(Qt.Key_Escape)
            verify(tip.bubble_open)
            mouseClick(findChild(tip, "help_bubble_text"), 5, 5)
            verify(tip.bubble_open)
            mouseClick(root, 20, 650)
            tryVerify(function() { return !tip.bubble_open })
            mouseClick(tip, 7, 7)
            tryVerify(function() { return tip.bubble_open })
            mouseClick(root, 20, 650)
            tryVerify(function() { return !tip.bubble_open })
        }

        // The tip makes its bubble when clicked, a fresh one at each click,
        // and drops it once it closes.
        function test_help_tip_makes_a_bubble_at_each_click() {
            var tip = make(tip_component)
            compare(findChild(tip, "help_bubble_box"), null, "no bubble before a click")
            mouseClick(tip, 7, 7)
            tryVerify(function() { return tip.bubble_open })
            var first = tip.bubble
            mouseClick(tip, 7, 7)
            tryVerify(function() { return tip.bubble_open && tip.bubble !== first })
            mouseClick(root, 20, 650)
            tryVerify(function() { return !tip.bubble_open })
            tryVerify(function() { return findChild(tip, "help_bubble_box") === null })
        }

        // The bubble is the page's inverse in either theme; it holds its
        // text's lines and 10 px above and below them, an empty text taking
        // one line as a one-word text does.
        function test_help_bubble_geometry_data() {
            var long_text = "Les visites des 30 derniers jours, comptées une fois par visiteur et par jour, "
                          + "sur toutes les pages de vos sites où le script de suivi est installé."
            return [{ tag: "leftward, light", left: true, x: -256, dark: false, bg: "#0F172A", fg: "#FFFFFF", text: "Les visites.", lines: 1 },
                    { tag: "rightward, dark", left: false, x: -8, dark: true, bg: "#F1F5F9", fg: "#0F172A", text: "Les visites.", lines: 1 },
                    { tag: "long text", left: true, x: -256, dark: false, bg: "#0F172A", fg: "#FFFFFF", text: long_text, lines: 3 },
                    { tag: "empty text", left: true, x: -256, dark: false, bg: "#0F172A", fg: "#FFFFFF", text: "", lines: 1 }]
        }
        function test_help_bubble_geometry(row) {
            UiState.dark = row.dark
            var tip = make(tip_component, { open_leftward: row.left, text: row.text })
            mouseClick(tip, 7, 7)
            tryVerify(function() { return tip.bubble_open })
            var box = findChild(tip, "help_bubble_box")
            var at = box.mapToItem(tip, 0, 0)
            compare(at.x, row.x)
            compare(at.y, 22)
            compare(box.width, 280)
            var words = findChild(tip, "help_bubble_text")
            verify(words.lineCount >= row.lines, words.lineCount + " lines")
            if (row.lines === 1) compare(words.height, one_word.height, "one line")
            compare(box.height, words.height + 20)
            verify(same_colour(box.color, row.bg), "bubble " + box.color)
            verify(same_colour(words.color, row.fg), "text " + words.color)
            mouseClick(root, 20, 650)
            tryVerify(function() { return !tip.bubble_open })
        }

        // A bubble that would run past the window's edge is moved back
        // inside it, so none of its text is cut: a tip near the right edge
        // opening rightwards, one near the left edge opening leftwards, one
        // near the bottom with a long text.
        function test_help_bubble_stays_inside_the_window_data() {
            var long_text = "Les visites des 30 derniers jours, comptées une fois par visiteur et par jour, "
                          + "sur toutes les pages de vos sites où le script de suivi est installé."
            return [{ tag: "rightward at the right edge", x: root.width - 40, y: 100, left: false, text: "Les visites." },
                    { tag: "leftward at the left edge", x: 20, y: 100, left: true, text: "Les visites." },
                    { tag: "long text at the bottom", x: 400, y: root.height - 40, left: true, text: long_text }]
        }
        function test_help_bubble_stays_inside_the_window(row) {
            var tip = make(tip_component, { x: row.x, y: row.y, open_leftward: row.left, text: row.text })
            mouseClick(tip, 7, 7)
            tryVerify(function() { return tip.bubble_open })
            var box = findChild(tip, "help_bubble_box")
            var at = box.mapToItem(root, 0, 0)
            verify(at.x >= 0, "left edge " + at.x)
            verify(at.x + box.width <= root.width, "right edge " + (at.x + box.width))
            verify(at.y >= 0, "top edge " + at.y)
            verify(at.y + box.height <= root.height, "bottom edge " + (at.y + box.height))
            compare(box.width, 280)
            mouseClick(root, 450, 20)
            tryVerify(function() { return !tip.bubble_open })
        }

        function test_alert_card_data() {
            return [
                { tag: "danger", level: "danger", icon: "triangle-alert", action: "Gérer" },
                { tag: "warning", level: "warning", icon: "triangle-alert", action: "" },
                { tag: "info", level: "info", icon: "/info", action: "Suivre la progression" },
                { tag: "success", level: "success", icon: "circle-check", action: "" },
                { tag: "empty level", level: "", icon: "circle-check", action: "" },
            ]
        }
        function test_alert_card(row) {
            var card = make(alert_component, { alert: { title: "Titre", text: "Un texte", level: row.level, action: row.action, target: "page:majauto" } })
            verify(findChild(card, "alert_icon").source.toString().indexOf(row.icon) >= 0)
            verify(same_colour(card.color, Theme.kind_background_color(row.level)))
            verify(same_colour(findChild(card, "alert_title").color, Theme.kind_text_color(row.level)))
            var action = findChild(card, "alert_action")
            compare(action.active, row.action !== "")
            compare(findChild(card, "alert_icon_tile").mapToItem(card, 0, 0).y, 14)
            if (row.action !== "") {
                mouseClick(action.item)
                mouseClick(action.item)
                compare(alert_spy.count, 2, "each click hands the alert again")
                for (var i = 0; i < 2; ++i)
                    compare(alert_spy.signalArguments[i][0], { title: "Titre", text: "Un texte", level: row.level,
                                                               action: row.action, target: "page:majauto" })
            }
        }

        // An alert's title is never shortened: squeezed by a row layout, the
        // card asks for the whole title on its one line beside the tile and
        // the button, long or short, while the message wraps.
        function test_alert_title_stays_whole_data() {
            return [
                { tag: "short title", title: "Licence", action: "Gérer" },
                { tag: "long title", title: "Le certificat de sécurité de boulangerie-corvel.fr expire dans trois jours", action: "Gérer" },
                { tag: "long title, no button", title: "Le certificat de sécurité de boulangerie-corvel.fr expire dans trois jours", action: "" },
            ]
        }
        function test_alert_title_stays_whole(row) {
            var holder = make(crowded_component, { widget: crowded_alert })
            var card = holder.item
            card.alert = { title: row.title, text: "Renouvelez-le depuis votre hébergeur dès aujourd'hui pour que vos visiteurs ne voient pas d'avertissement de sécurité en ouvrant vos pages.",
                           level: "danger", action: row.action, target: "" }
            var title = findChild(card, "alert_title")
            var message = findChild(card, "alert_text")
            tryVerify(function() { return title.width >= title.implicitWidth - 0.5 }, 2000,
                      "title " + title.width + " of " + title.implicitWidth)
            waitForRendering(card)
            compare(title.lineCount, 1)
            verify(!title.truncated)
            var end = title.mapToItem(card, 0, 0).x + title.implicitWidth
            var action = findChild(card, "alert_action")
            var limit = action.active ? action.mapToItem(card, 0, 0).x - 12 : card.width - 14
            verify(end <= limit + 0.5, "title ends at " + end + ", room to " + limit)
            verify(message.lineCount > 1, "the message wraps")
        }

        // The description wraps onto the lines it needs, shown whole: the
        // tile asks for 92 px while its text ends inside it (a third line
        // runs into the bottom padding), and for only as much more as a
        // longer description needs not to pass its edge.
        function test_tile_description_shown_whole_data() {
            return [
                { tag: "one line", width: 400, lines: 1, grows: false },
                { tag: "two lines", width: 170, lines: 2, grows: false },
                { tag: "three lines", width: 110, lines: 3, grows: false },
                { tag: "four lines", width: 80, lines: 4, grows: true },
            ]
        }
        function test_tile_description_shown_whole(row) {
            // No title to go on to more lines in these narrow tiles.
            var tile = make(tile_component, { width: row.width, title: "" })
            var subtitle = findChild(tile, "tile_subtitle")
            waitForRendering(tile)
            compare(subtitle.lineCount, row.lines)
            compare(subtitle.truncated, false)
            compare(subtitle.y, 12 + Math.max(28, findChild(tile, "tile_title").implicitHeight) + 6)
            compare(tile.height, 92)
            compare(tile.content_height, row.grows ? subtitle.y + subtitle.implicitHeight : 92)
            verify(subtitle.y + subtitle.contentHeight <= tile.content_height + 0.5, "the description ends inside the tile")
            verify(subtitle.height >= subtitle.contentHeight, "its box holds it whole")
        }

        // The tile tells its row its natural width: the 12 px paddings
        // around the badge, the whole title line and the arrow, or around
        // the description on one line when that is wider.
        function test_tile_natural_width_data() {
            return [
                { tag: "description wider", title: "Vos sites", subtitle: "Statut de chaque référencement, moteur par moteur.", by: "subtitle" },
                { tag: "title wider", title: "Une fonction au nom vraiment très long", subtitle: "Court.", by: "title" },
            ]
        }
        function test_tile_natural_width(row) {
            var tile = make(tile_component, { width: 150, title: row.title, subtitle: row.subtitle })
            var title = findChild(tile, "tile_title")
            var subtitle = findChild(tile, "tile_subtitle")
            var title_line = createTemporaryQmlObject("import QtQuick; TextMetrics { }", tile)
            title_line.font = title.font
            title_line.text = title.text
            var subtitle_line = createTemporaryQmlObject("import QtQuick; TextMetrics { }", tile)
            subtitle_line.font = subtitle.font
            subtitle_line.text = subtitle.text
            var header = 28 + 8 + Math.ceil(title_line.advanceWidth) + 8 + 14
            var one_line = Math.ceil(subtitle_line.advanceWidth)
            verify(row.by === "title" ? header > one_line : one_line > header, row.tag)
            compare(tile.implicitWidth, 24 + Math.max(header, one_line))
            compare(tile.width, 150, "the row still gives the tile its width")
        }

        // The title fills the header row, 28 px for one line, its text
        // centred in it; a title longer than its room goes on to a second
        // line, whole, and the description moves down under it; the badge
        // and the arrow keep their sizes.
        function test_tile_title_line_data() {
            return [
                { tag: "room enough", width: 300, title: "Zeza Vevivozar", lines: 1 },
                { tag: "long title", width: 240, title: "Automatische Aktualisierung", lines: 2 },
            ]
        }
        function test_tile_title_line(row) {
            var tile = make(tile_component, { width: row.width, title: row.title })
            var title = findChild(tile, "tile_title")
            var arrow = findChild(tile, "tile_arrow")
            var subtitle = findChild(tile, "tile_subtitle")
            waitForRendering(tile)
            compare(title.mapToItem(tile, 0, 0).y, 12)
            compare(title.lineCount, row.lines)
            compare(title.truncated, false)
            compare(title.height, Math.max(28, title.implicitHeight))
            if (row.lines === 1) compare(title.height, 28)
            compare(title.verticalAlignment, Text.AlignVCenter)
            verify(title.contentWidth <= title.width + 0.5, "the title stays in its box")
            compare(subtitle.y, 12 + title.height + 6)
            compare([arrow.width, arrow.height], [14, 14])
            compare(title.mapToItem(tile, 0, 0).x, 12 + 28 + 8)
            fuzzyCompare(arrow.mapToItem(tile, 0, 0).x + 14, row.width - 12, 0.5)
        }

        // The four tiles of each row share its width equally, whatever
        // their texts, 10 px apart, in the same order in Hebrew; at the
        // page's widths of 1024 and 1280 every title and description shows
        // whole inside its tile, in the longer languages too, the rows no
        // narrower than the longest word of a title needs, and the four
        // tiles of a row stand as tall.
        function test_tour_rows_share_their_width_equally_data() {
            var rows = []
            for (var lang of ["de", "fr", "he"])
                for (var width of [712, 968])
                    rows.push({ tag: lang + " " + width, lang: lang, rtl: lang === "he", width: width })
            return rows
        }
        function test_tour_rows_share_their_width_equally(row) {
            UiState.ui_lang = row.lang
            UiState.right_to_left = row.rtl
            var tiles = make(tiles_component, { width: row.width })
            var least = 0
            for (var t = 1; t <= 8; ++t) least = Math.max(least, findChild(tiles, "dashboard_tile_" + t).min_width)
            compare(tiles.minimum_width, 4 * least + 30)
            // The page gives the rows their least width when it has less.
            var width = Math.max(row.width, tiles.minimum_width)
            tiles.width = width
            waitForRendering(tiles)
            var share = (width - 30) / 4
            for (var i = 0; i < 8; ++i) {
                var tile = findChild(tiles, "dashboard_tile_" + (i + 1))
                var first = findChild(tiles, "dashboard_tile_" + (i - i % 4 + 1))
                var title = findChild(tile, "tile_title")
                var subtitle = findChild(tile, "tile_subtitle")
                fuzzyCompare(tile.width, share, 0.5)
                fuzzyCompare(tile.x, (i % 4) * (share + 10), 0.5)
                compare(tile.height, first.height, "tile " + (i + 1) + " as tall as its row")
                verify(!title.truncated && title.contentWidth <= title.width + 0.5, "title " + (i + 1) + " whole")
                verify(subtitle.y + subtitle.contentHeight <= tile.height + 0.5, "description " + (i + 1) + " inside")
            }
            UiState.ui_lang = "fr"
        }

        // The heading's least width counts beside the rows': a heading line
        // longer than four tiles' least widths gives the block its least.
        function test_tour_least_width_counts_its_heading() {
            var tiles = make(tiles_component)
            var heading = findChild(tiles, "tour_heading")
            var rows_least = tiles.minimum_width
            verify(heading.Layout.minimumWidth < rows_least, "the rows' least first")
            heading.subtitle = "8 étapes pour voir tout ce que le logiciel fait pour votre visibilité, "
                + "sur tous les moteurs de recherche, chaque jour de l'année, en quelques clics seulement"
            verify(heading.Layout.minimumWidth > rows_least, "a heading wider than the rows")
            compare(tiles.minimum_width, heading.Layout.minimumWidth)
        }

        // In a narrow row the descriptions wrap further; a row grows only
        // where one of its descriptions would pass its tile's edge, and
        // then all four tiles of that row stand as tall.
        function test_narrow_tour_row_grows_to_its_longest_description() {
            var tiles = make(tiles_component, { width: 420 })
            waitForRendering(tiles)
            for (var r = 0; r < 2; ++r) {
                var needed = 92
                for (var k = 0; k < 4; ++k) {
                    var tile = findChild(tiles, "dashboard_tile_" + (r * 4 + k + 1))
                    var below = findChild(tile, "tile_subtitle")
                    needed = Math.max(needed, below.y + below.implicitHeight)
                }
                for (var j = 0; j < 4; ++j) {
                    var t = findChild(tiles, "dashboard_tile_" + (r * 4 + j + 1))
                    var subtitle = findChild(t, "tile_subtitle")
                    fuzzyCompare(t.height, needed, 0.5)
                    compare(subtitle.truncated, false)
                    verify(subtitle.y + subtitle.contentHeight <= t.height + 0.5)
                }
                verify(needed > 92, "the narrow row grew")
            }
        }

        // Tiles 1 to 7 open their pages, tile 8 only the assistant; each
        // click raises exactly one callback.
        function test_tour_tile_clicks_data() {
            return [
                { tag: "1", tile: 1, page: "add" }, { tag: "2", tile: 2, page: "sites" },
                { tag: "3", tile: 3, page: "update" }, { tag: "4", tile: 4, page: "majauto" },
                { tag: "5", tile: 5, page: "analytics" }, { tag: "6", tile: 6, page: "seostats" },
                { tag: "7", tile: 7, page: "ping" }, { tag: "8", tile: 8, page: "" },
            ]
        }
        function test_tour_tile_clicks(row) {
            page_spy.clear()
            assistant_spy.clear()
            var tiles = make(tiles_component)
            mouseClick(findChild(findChild(tiles, "dashboard_tile_" + row.tile), "tile_touch"))
            compare(page_spy.count, row.page === "" ? 0 : 1)
            compare(assistant_spy.count, row.page === "" ? 1 : 0)
            if (row.page !== "") compare(page_spy.signalArguments[0][0], row.page)
        }

        // The hovered border follows the user's dark choice, also where
        // the screen shown is drawn light.
        function test_tile_hover_border_data() {
            return [
                { tag: "light", dark: false, screen: "app", border: "#A5B4FC" },
                { tag: "dark", dark: true, screen: "app", border: "#6366F1" },
                { tag: "dark chosen, login screen", dark: true, screen: "login", border: "#6366F1" },
            ]
        }
        function test_tile_hover_border(row) {
            UiState.dark = row.dark
            UiState.app_state = row.screen
            var tile = make(tile_component, { width: 240 })
            mouseMove(tile, 120, 46)
            tryVerify(function() { return same_colour(tile.border.color, row.border) })
            mouseMove(root, 5, 690)
            tryVerify(function() { return same_colour(tile.border.color, Theme.border) })
        }

        function test_tour_tiles_in_english() {
            UiState.ui_lang = "en"
            var tiles = make(tiles_component)
            compare(findChild(findChild(tiles, "dashboard_tile_8"), "tile_title").text, "8. AI Assistant")
            compare(findChild(findChild(tiles, "dashboard_tile_2"), "tile_title").text, "2. Your sites")
            UiState.ui_lang = "fr"
        }

        // The feature badges stand packed from the start of the text
        // column; a column too narrow for them makes each give way, not
        // below 60 px, instead of running past the column. The row asks the
        // column for the badges' widths and two 8 px gaps, and keeps at
        // least their least widths and the gaps: a column narrower than
        // that (a banner this narrow) keeps the row whole.
        function test_discovery_badges_data() {
            return [ { tag: "wide", width: 1100, natural: true }, { tag: "narrow", width: 560, natural: false },
                     { tag: "narrower than the row's least", width: 300, natural: false } ]
        }
        function test_discovery_badges(row) {
            var banner = make(banner_component, { width: row.width })
            var holder = findChild(banner, "discovery_badges")
            var strip = findChild(holder, "discovery_badge_row")
            var badges = []
            for (var i = 0; i < strip.children.length; ++i)
                if (strip.children[i].objectName === "discovery_badge") badges.push(strip.children[i])
            compare(badges.length, 3)
            tryVerify(function() { return badges[2].width > 0 })
            compare(badges[0].x, 0)
            for (var j = 0; j < 3; ++j) {
                compare(badges[j].y, 2)
                compare(badges[j].height, 24)
                verify(badges[j].width <= badges[j].implicitWidth)
                verify(badges[j].width >= Math.min(badges[j].implicitWidth, 60) - 0.5)
                if (row.natural) compare(badges[j].width, badges[j].implicitWidth)
                if (j > 0) compare(badges[j].x, badges[j - 1].x + badges[j - 1].width + 8)
            }
            verify(badges[2].x + badges[2].width <= holder.width + 0.5, "the row stays in its column")
            if (!row.natural) verify(badges[0].width < badges[0].implicitWidth, "the long badge gave way")
            var least = 16, natural = 16
            for (var k = 0; k < 3; ++k) {
                least += badges[k].Layout.minimumWidth
                natural += badges[k].implicitWidth
            }
            fuzzyCompare(findChild(banner, "discovery_text_column").Layout.minimumWidth, least, 0.01)
            fuzzyCompare(holder.implicitWidth, natural, 0.01)
            verify(holder.width >= least - 0.5, "the column keeps the row's least width")
            // The text column asks the card's row for the badges' natural
            // width; where the row gives less, only the text column gives
            // way: the tile and the account button keep their widths.
            fuzzyCompare(findChild(banner, "discovery_text_column").Layout.preferredWidth, natural, 0.01)
            compare(findChild(banner, "discovery_tile").width, 44)
            var account = findChild(banner, "discovery_account_button")
            compare(account.width, account.implicitWidth)
        }

        // The title, the text and the badges stand one under the other, 6 px
        // apart, each as high as its lines, and the card ends 14 px under
        // the last: in every language, at the widths a 1280 px and a
        // 1024 px window give the banner.
        function test_discovery_texts_stack_data() {
            var rows = []
            for (var lang of ["en", "fr", "de", "es", "it", "pt", "ja", "he"])
                for (var width of [967, 1100])
                    rows.push({ tag: lang + " " + width, lang: lang, width: width })
            return rows
        }
        function test_discovery_texts_stack(row) {
            // Made before its width and language are known, as the
            // dashboard makes it.
            var banner = make(banner_component, { width: 0 })
            UiState.ui_lang = row.lang
            banner.width = row.width
            var title = findChild(banner, "discovery_title")
            var text = findChild(banner, "discovery_text")
            var badges = findChild(banner, "discovery_badges")
            tryVerify(function() { return Math.abs(text.y - (title.y + title.height + 6)) < 0.5 }, 3000,
                      "text at " + text.y + " under a title " + title.y + " + " + title.height)
            fuzzyCompare(badges.y, text.y + text.height + 6, 0.5)
            compare(badges.height, 26)
            var top = title.mapToItem(banner, 0, 0).y
            var bottom = badges.mapToItem(banner, 0, 26).y
            verify(top >= 14 - 0.5, "the title starts " + top + " px down")
            fuzzyCompare(banner.height, Math.max(44, bottom - top) + 28, 0.5)
            UiState.ui_lang = "fr"
        }

        // "J'ai un compte": its face fades to the hover colour under the
        // pointer and back, in either theme, and a click leaves discovery
        // mode once.
        function test_discovery_account_button_data() {
            return [ { tag: "light", dark: false, rest: "#FFFFFF", hover: "#F1F4F9" },
                     { tag: "dark", dark: true, rest: "#121A2B", hover: "#1D2842" } ]
        }
        function test_discovery_account_button(row) {
            UiState.dark = row.dark
            var leave = createTemporaryObject(spy_component, root, { target: UiState, signalName: "leave_discovery" })
            var banner = make(banner_component, { width: 900 })
            var button = findChild(banner, "discovery_account_button")
            var face = findChild(button, "button_face")
            compare(button.height, 32)
            tryVerify(function() { return same_colour(face.color, row.rest) })
            mouseMove(button, button.width / 2, 16)
            tryVerify(function() { return same_colour(face.color, row.hover) })
            mouseClick(button)
            compare(leave.count, 1)
            mouseMove(root, 5, 690)
            tryVerify(function() { return same_colour(face.color, row.rest) })
        }

        // A message too long for the bar is cut with "…"; the icon keeps its
        // 18 px at (16, 17), the message starts at 44 and the retry button,
        // 10 px from the top and the end, hugs its label (+ 24 px). In right
        // to left only the texts align to the other side.
        function test_error_banner_keeps_its_button_data() {
            return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
        }
        function test_error_banner_keeps_its_button(row) {
            UiState.right_to_left = row.rtl
            var banner = make(error_component, { message: "Le serveur ne répond pas pour le moment, votre tableau de bord sera rechargé dès que possible." })
            var retry = findChild(banner, "error_retry")
            compare(retry.width, retry.implicitWidth)
            compare(retry.width, findChild(retry, "button_label").item.implicitWidth + 24)
            var icon = findChild(banner, "error_icon")
            var at = icon.mapToItem(banner, 0, 0)
            compare([at.x, at.y, icon.width, icon.height], [16, 17, 18, 18])
            var message = findChild(banner, "error_message")
            verify(message.truncated, "the message elides")
            compare(message.mapToItem(banner, 0, 0).x, 44)
            compare(message.height, 52)
            compare(message.horizontalAlignment, row.rtl ? Text.AlignRight : Text.AlignLeft)
            var face = retry.mapToItem(banner, 0, 0)
            compare(face.y, 10)
            compare(retry.height, 32)
            fuzzyCompare(face.x + retry.width, banner.width - 10, 1)
        }

        // In a layout narrower than the bar, the bar keeps its least width:
        // the icon, "…" for the error and the whole retry button.
        function test_error_banner_least_width_in_a_layout() {
            var holder = make(squeezed_error_component)
            var banner = findChild(holder, "squeezed_banner")
            var retry = findChild(banner, "error_retry")
            var message = findChild(banner, "error_message")
            verify(banner.width > holder.width, "the bar did not shrink below its least width")
            compare(retry.width, retry.implicitWidth)
            verify(message.width >= 1, "room is left for the ellipsis")
            verify(message.truncated)
        }

        // A legend row: the mode's colour, its name whole and its number of
        // sites in plain digits, in each theme's colours; a long name is not
        // shortened.
        function test_legend_row_data() {
            return [
                { tag: "grouped count", label: "MAJ auto active", color: "#10B981", count: 1234, shown: "1234", dark: false },
                { tag: "no site", label: "Mise à jour manuelle", color: "#4F46E5", count: 0, shown: "0", dark: true },
                { tag: "negative", label: "MAJ auto expirée", color: "#F59E0B", count: -3, shown: "-3", dark: false },
                { tag: "long name", label: "Mise à jour automatique expirée depuis plus de trente jours", color: "#F59E0B", count: 7, shown: "7", dark: false },
            ]
        }
        function test_legend_row(row) {
            UiState.dark = row.dark
            var r = make(legend_component, { label: row.label, dot_color: row.color, count: row.count })
            var dot = findChild(r, "legend_dot")
            var label = findChild(r, "legend_label")
            var count = findChild(r, "legend_count")
            verify(same_colour(dot.color, row.color))
            compare(dot.width, 10)
            compare(dot.height, 10)
            compare(label.text, row.label)
            compare(label.truncated, false)
            verify(label.width >= label.implicitWidth)
            verify(same_colour(label.color, Theme.text_secondary))
            compare(label.font.weight, Font.Normal)
            compare(count.text, row.shown)
            compare(count.Accessible.name, row.shown)
            verify(same_colour(count.color, Theme.text_primary))
            compare(count.font.weight, Font.Bold)
            compare(label.mapToItem(r, 0, 0).x, 18)
        }

        // The empty state's button: its own width (icon, gap, whole label and
        // paddings) centred in the room 32 px in from each side, at the
        // room's start when the room is narrower, its label never cut; the
        // block's row asks for that width; one click opens the
        // new-referencing wizard.
        function test_empty_state_button_data() {
            return [{ tag: "wide card", width: 500 }, { tag: "narrow card", width: 120 }, { tag: "tiny card", width: 70 }]
        }
        function test_empty_state_button(row) {
            page_spy.clear()
            var empty = make(empty_component, { width: row.width })
            var button = findChild(empty, "empty_add_button")
            var room = row.width - 64
            compare(button.width, button.implicitWidth)
            verify(!findChild(button, "button_label").item.truncated, "the label is whole")
            compare(button.parent.Layout.minimumWidth, button.implicitWidth)
            compare(button.x, Math.max(0, room - button.width) / 2)
            compare(button.height, 40)
            mouseClick(button)
            compare(page_spy.count, 1)
            compare(page_spy.signalArguments[0][0], "add")
        }

        function test_activity_row_data() {
            return [
                { tag: "new site with picture", kind: "new", picture: true, dot: "success" },
                { tag: "update without picture", kind: "update", picture: false, dot: "primary" },
                { tag: "capital New", kind: "New", picture: false, dot: "primary" },
            ]
        }
        function test_activity_row(row) {
            var r = make(row_component, { item: { screenshot: "https://exemple.fr/s.png", has_screenshot: row.picture, site_id: 42,
                                                  domain: "exemple.fr", label: "Référencement lancé", when: "hier", kind: row.kind } })
            compare(r.height, 60)
            var shadow = findChild(r, "activity_thumbnail_shadow")
            compare([shadow.radius, shadow.offset_y, shadow.blur], [8, 2, 0], "a thin shadow edge 2 px down, unblurred")
            verify(same_colour(findChild(r, "activity_dot").color, row.dot === "success" ? Theme.success : Theme.primary))
            compare(findChild(r, "activity_screenshot").active, row.picture)
            compare(findChild(r, "activity_logo").active, !row.picture)
            if (row.picture)
                verify(findChild(r, "activity_screenshot").item.source.toString().indexOf("image://shot/") === 0)
            else
                verify(findChild(r, "activity_logo").item.source.toString().indexOf("screenshot-placeholder") >= 0)
            mouseClick(r, r.width - 20, 30)
            compare(site_spy.count, 1)
            compare(site_spy.signalArguments[0][0], 42)
        }

        // The pointer over any part of the row tints the whole band at
        // once, and leaving it clears the tint at once, in either theme.
        function test_activity_row_hover_tint_data() {
            return [ { tag: "light", dark: false, tint: "#F1F4F9" }, { tag: "dark", dark: true, tint: "#1D2842" } ]
        }
        function test_activity_row_hover_tint(row) {
            UiState.dark = row.dark
            var r = make(row_component, { item: { screenshot: "", has_screenshot: false, site_id: 1, domain: "exemple.fr",
                                                  label: "Référencement lancé", when: "hier", kind: "new" } })
            var band = findChild(r, "activity_row_background")
            compare(band.color.a, 0)
            mouseMove(r, 40, 30)
            verify(same_colour(band.color, row.tint), "tinted as soon as the pointer enters")
            mouseMove(root, 5, 690)
            compare(band.color.a, 0)
        }

        function test_ring_value_size_data() {
            return [{ tag: "four", value: "1234", px: 26 }, { tag: "five", value: "12345", px: 21 }, { tag: "accents", value: "éééé", px: 26 }]
        }
        function test_ring_value_size(row) {
            var ring = make(ring_component, { center_value: row.value, center_label: "sites" })
            compare(findChild(ring, "donut_value").px, row.px)
        }

        // A quarter ring from the top clockwise: its colour at 12 o'clock
        // plus a quarter turn, the track elsewhere, nothing in the hole.
        function test_ring_pixels() {
            var ring = make(ring_component, { segments: [{ path: "M 50 4 A 46 46 0 0 1 96 50 L 78 50 A 28 28 0 0 0 50 22 Z", color: "#10B981" }] })
            var image = grabImage(ring)
            var s = 1.56
            verify(same_colour(image.pixel(Math.round(82 * s), Math.round(18 * s)), "#10B981"), "arc")
            verify(same_colour(image.pixel(Math.round(50 * s), Math.round(87 * s)), Theme.surface_muted), "track")
            var hole = image.pixel(Math.round(50 * s), Math.round(50 * s))
            verify(!same_colour(hole, "#10B981") && !same_colour(hole, Theme.surface_muted), "the hole shows what lies behind")
        }

        function bars_of(values, top) {
            return values.map(function(v, i) { return { label: "jour " + i, axis_label: "j" + i, ratio: v / top, value: v } })
        }
        // The column under each label shown (the one whose middle is the
        // label's), and the labels' texts, left to right.
        function shown_labels(chart) {
            var cols = [], labels = []
            function walk(n) {
                for (var i = 0; i < n.children.length; ++i) {
                    var c = n.children[i]
                    if (c.objectName === "chart_column") cols.push(c)
                    if (c.objectName === "axis_label" && c.visible) labels.push(c)
                    walk(c)
                }
            }
            walk(chart)
            labels.sort(function(a, b) { return a.x - b.x })
            var under = labels.map(function(label) {
                var middle = label.mapToItem(chart, label.width / 2, 0).x
                for (var j = 0; j < cols.length; ++j)
                    if (Math.abs(cols[j].mapToItem(chart, cols[j].width / 2, 0).x - middle) < 0.01) return j
                return -1
            })
            return { under: under, texts: labels.map(function(label) { return label.text }) }
        }
        function test_label_thinning_data() {
            return [
                { tag: "17 bars at 600", n: 17, width: 600, shown: [1, 6, 11, 16] },
                { tag: "17 bars at 800", n: 17, width: 800, shown: [1, 4, 7, 10, 13, 16] },
                { tag: "17 bars at 700", n: 17, width: 700, shown: [1, 6, 11, 16] },
                { tag: "10 bars at 500", n: 10, width: 500, shown: [0, 2, 4, 6, 8] },
                { tag: "10 bars at 600", n: 10, width: 600, shown: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9] },
                { tag: "16 bars at 560", n: 16, width: 560, shown: [0, 2, 4, 6, 8, 10, 12, 14] },
            ]
        }
        function test_label_thinning(row) {
            var values = []
            for (var i = 0; i < row.n; ++i) values.push(i)
            var chart = make(chart_component, { width: row.width, bars: bars_of(values, 20) })
            var shown = shown_labels(chart)
            compare(shown.under, row.shown)
            compare(shown.texts, row.shown.map(function(i) { return "j" + i }))
        }

        function test_grid_lines_data() {
            return [
                { tag: "five labels", labels: ["40", "30", "20", "10", "0"], ys: [7.5, 48, 88.5, 129, 169.5] },
                { tag: "one label", labels: ["0"], ys: [7.5] },
            ]
        }
        function test_grid_lines(row) {
            var chart = make(chart_component, { grid_labels: row.labels })
            var lines = []
            for (var i = 0; i < chart.children.length; ++i) if (chart.children[i].objectName === "grid_line") lines.push(chart.children[i])
            compare(lines.length, row.labels.length)
            for (var j = 0; j < lines.length; ++j) fuzzyCompare(lines[j].y, row.ys[j], 0.001)
            var last = lines[lines.length - 1].children[0]
            verify(same_colour(last.color, Theme.border_strong), "the baseline")
        }

        // Bars stand on the axis maximum: a ratio of 0.5 reaches half the
        // plot, 0 keeps 3 px, the placeholder is 30 % at a quarter opacity.
        function test_bar_pixels_data() {
            return [
                { tag: "half", ratio: 0.5, placeholder: false, height: 81, opacity: 1 },
                { tag: "zero", ratio: 0, placeholder: false, height: 3, opacity: 1 },
                { tag: "placeholder", ratio: 0.9, placeholder: true, height: 48.6, opacity: 0.25 },
            ]
        }
        function test_bar_pixels(row) {
            var chart = make(chart_component, { bars: [{ label: "a", axis_label: "a", ratio: row.ratio, value: 4 }], placeholder: row.placeholder })
            var bar = findChild(chart, "main_bar")
            tryCompare(bar, "opacity", row.opacity)
            fuzzyCompare(bar.height, row.height, 0.01)
            compare(bar.y + bar.height, 162)
            var image = grabImage(chart)
            var x = Math.round(34 + bar.x + bar.width / 2)
            var inside = image.pixel(x, Math.round(8 + 162 - 2))
            var above = image.pixel(x, Math.round(8 + 162 - row.height - 4))
            verify(inside.b > inside.r, "the bar is indigo")
            verify(above.r > 0.9 || above.a === 0, "nothing above the bar")
        }

        function test_bubble_quotes_the_previous_period() {
            var chart = make(chart_component, { bars: bars_of([42, 10], 50), previous_values: [37], previous_ratios: [0.74] })
            chart.hovered_index = 0
            compare(findChild(chart, "bubble_text").text, "42 visites · jour 0 · " + Tr.t("avant : {}").replace("{}", "37"))
            chart.hovered_index = 1
            compare(findChild(chart, "bubble_text").text, "10 visites · jour 1")
        }
    }
}
