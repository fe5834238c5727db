import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The SEO audit page: the no-site card, the header's states (loading, fetch
// error, the reply's own error, audited, a page of the user's choice), its
// breakpoints, the score ring, the tabs, the action lists and every
// criteria-block renderer.
Item {
    id: root
    width: 1300
    height: 900

    Component {
        id: page_component
        SeoAuditPage { width: 1100; height: 800 }
    }
    Component {
        id: header_component
        SeoAuditHeader { width: 1000 }
    }
    Component {
        id: page_field_component
        SeoPageField { }
    }
    Component {
        id: category_card_component
        SeoAuditCategories { width: 150; content_width: 1000 }
    }
    Component {
        id: column_component
        SeoDetailColumn { width: 800 }
    }
    Component {
        id: gauge_component
        ScoreGauge {}
    }
    Component {
        id: picker_component
        SitePicker { width: 300; height: 38 }
    }

    LayoutSettle { id: layouts }
    SignalSpy { id: open_page_spy; target: UiState; signalName: "open_page" }
    SignalSpy { id: audit_page_spy; target: UiState; signalName: "seo_audit_page_url" }
    SignalSpy { id: refresh_spy; target: UiState; signalName: "seo_refresh" }
    SignalSpy { id: tab_spy; target: UiState; signalName: "seo_select_tab" }
    SignalSpy { id: site_spy; target: UiState; signalName: "seo_select_site" }
    SignalSpy { id: link_spy; target: UiState; signalName: "open_url" }
    SignalSpy { id: pdf_spy; target: UiState; signalName: "seo_export_pdf" }
    SignalSpy { id: csv_spy; target: UiState; signalName: "seo_export_csv" }

    function row(fields) {
        var r = { badge: "", tone: "neutral", label: "", note: "", value: "", level: 0, ratio: -1 }
        for (var k in fields) r[k] = fields[k]
        return r
    }
    readonly property var figures: [
        row({ label: "Temps de chargement", value: "0,6 s", tone: "success" }),
        row({ label: "Code HTTP", value: "200", tone: "success" }),
        row({ label: "Images", value: "6", tone: "warning" })
    ]

    ItemFinder { id: finder }

    TestCase {
        name: "PageSeo"
        when: windowShown

        function init() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.compact = false
            UiState.right_to_left = false
            UiState.page_scroll_y = 0
            UiState.seo_no_sites = false
            UiState.seo_loading = false
            UiState.seo_fetch_error = ""
            UiState.seo_audit_error = ""
            UiState.seo_has_analysis = true
            UiState.seo_sites = ["https://www.boulangerie.fr", "https://fleuriste.fr"]
            UiState.seo_site_index = 0
            UiState.seo_site_url = "https://www.boulangerie.fr"
            UiState.seo_audit_url = "https://www.boulangerie.fr"
            UiState.seo_is_custom = false
            UiState.seo_custom_url = ""
            UiState.seo_score = 78
            UiState.seo_score_label = "Moyen"
            UiState.seo_score_kind = "warning"
            UiState.seo_good_points = ["Balise H1 unique présente.", "Fichier robots.txt trouvé."]
            UiState.seo_bad_points = ["Tags Twitter Card manquants."]
            UiState.seo_tab = "score"
            UiState.seo_thumb = ""
            UiState.seo_thumb_ready = false
            UiState.seo_pdf_busy = false
            var spies = [open_page_spy, audit_page_spy, refresh_spy, tab_spy, site_spy, link_spy, pdf_spy, csv_spy]
            for (var i = 0; i < spies.length; ++i) spies[i].clear()
        }
        // Every item named `name` below `item`, in tree order.
        function all(item, name) { return finder.all(item, name) }
        function present(item, name) {
            var found = all(item, name)
            return found.length > 0 && found[0].visible && (found[0].active === undefined || found[0].active)
        }
        function header(props) {
            var h = createTemporaryObject(header_component, root, props || {})
            h.figures = root.figures
            layouts.settle(h)
            return h
        }

        function test_no_site_card_replaces_the_audit() {
            UiState.seo_no_sites = true
            var page = createTemporaryObject(page_component, root)
            layouts.settle(page)
            verify(present(page, "seo_no_site"))
            verify(!present(page, "seo_audit"))
            var button = findChild(page, "no_site_add")
            compare(findChild(button, "gradient_label").item.text, "Ajouter un site")
            mouseClick(button)
            compare(open_page_spy.count, 1)
            compare(open_page_spy.signalArguments[0][0], "add")
            UiState.seo_no_sites = false
            layouts.settle(page)
            verify(!present(page, "seo_no_site"))
            verify(present(page, "seo_audit"))
        }

        // Each content reports its least width: a page narrower than it and
        // its side insets scrolls sideways rather than squeezing it.
        function test_contents_keep_their_least_width_data() {
            return [
                { tag: "no site", no_sites: true, content: "seo_no_site_card" },
                { tag: "audit", no_sites: false, content: "seo_header" },
            ]
        }
        function test_contents_keep_their_least_width(data) {
            UiState.seo_no_sites = data.no_sites
            var page = createTemporaryObject(page_component, root, { width: 200 })
            layouts.settle(page)
            var content = findChild(page, data.content)
            verify(content.minimum_width > 200 - 64)
            fuzzyCompare(page.contentWidth, content.minimum_width + 64, 1)
            fuzzyCompare(content.width, content.minimum_width, 1)
            page.width = content.minimum_width + 64 + 300
            layouts.settle(page)
            compare(page.contentWidth, page.width)
        }

        // The empty last cell of the page's column keeps its 12 px gap under
        // the content, above the bottom padding.
        function test_the_column_ends_with_its_empty_cell_data() {
            return [
                { tag: "no site", no_sites: true, content: "seo_no_site" },
                { tag: "audit", no_sites: false, content: "seo_audit" },
            ]
        }
        function test_the_column_ends_with_its_empty_cell(data) {
            UiState.seo_no_sites = data.no_sites
            var page = createTemporaryObject(page_component, root)
            layouts.settle(page)
            var content = findChild(page, data.content)
            tryVerify(function() { return content.height > 0 })
            compare(content.y, 0)
            compare(page.content_height, 8 + content.height + 12 + page.bottom_space)
        }

        function test_side_insets_follow_compact_mode_data() {
            return [{ tag: "normal", compact: false, width: 1100 - 64 }, { tag: "compact", compact: true, width: 1100 - 32 }]
        }
        function test_side_insets_follow_compact_mode(data) {
            UiState.compact = data.compact
            var page = createTemporaryObject(page_component, root)
            layouts.settle(page)
            compare(findChild(page, "seo_audit").width, data.width)
            compare(findChild(page, "seo_audit").item.content_width, data.width)
        }

        function test_header_states_data() {
            return [
                { tag: "audited", loading: false, error: "", has_audit: true, tab: "score",
                  title: "Score SEO", parts: ["seo_grade", "seo_figures", "seo_exports", "seo_categories", "seo_overview"],
                  absent: ["seo_loading", "seo_message", "seo_details", "seo_fetch_error"] },
                { tag: "audited, a criteria tab", loading: false, error: "", has_audit: true, tab: "links",
                  title: "Score SEO", parts: ["seo_categories", "seo_details"], absent: ["seo_overview", "seo_loading"] },
                { tag: "loading", loading: true, error: "", has_audit: true, tab: "score",
                  title: "Analyse en cours…", parts: ["seo_loading"],
                  absent: ["seo_grade", "seo_figures", "seo_exports", "seo_categories", "seo_overview", "seo_message"] },
                { tag: "the reply's error", loading: false, error: "Erreur d'analyse : page vide", has_audit: true, tab: "score",
                  title: "Score SEO", parts: ["seo_message"],
                  absent: ["seo_grade", "seo_figures", "seo_exports", "seo_categories", "seo_overview", "seo_loading"] },
                { tag: "an error while loading stays hidden", loading: true, error: "Erreur d'analyse : page vide",
                  has_audit: true, tab: "score", title: "Analyse en cours…", parts: ["seo_loading"], absent: ["seo_message"] },
                { tag: "no analysis", loading: false, error: "", has_audit: false, tab: "score",
                  title: "Score SEO", parts: ["seo_figures"],
                  absent: ["seo_grade", "seo_exports", "seo_categories", "seo_overview", "seo_details"] },
                // The key-figure strip stands whenever no analysis runs and no
                // error is told, tiles or none.
                { tag: "no key figure yet", loading: false, error: "", has_audit: false, tab: "score", figures: [],
                  title: "Score SEO", parts: ["seo_figures"], absent: ["seo_grade", "seo_exports"] }
            ]
        }
        function test_header_states(data) {
            UiState.seo_loading = data.loading
            UiState.seo_audit_error = data.error
            UiState.seo_has_analysis = data.has_audit
            UiState.seo_tab = data.tab
            var h = header()
            if (data.figures !== undefined) {
                h.figures = data.figures
                layouts.settle(h)
            }
            compare(findChild(h, "seo_title").text, data.title)
            for (var i = 0; i < data.parts.length; ++i) verify(present(h, data.parts[i]), data.parts[i])
            for (var j = 0; j < data.absent.length; ++j) verify(!present(h, data.absent[j]), data.absent[j])
            compare(findChild(h, "seo_gauge").busy, data.loading)
            if (data.loading) {
                // The placeholder holds exactly 280 px: it neither shrinks nor grows.
                var placeholder = findChild(h, "seo_loading")
                compare([placeholder.height, placeholder.Layout.minimumHeight, placeholder.Layout.maximumHeight], [280, 280, 280])
            }
            compare(findChild(h, "seo_analyse").enabled, !data.loading)
        }

        // The key figures' list is there whenever no audit runs and the reply
        // carries no message, also with no figure; it then asks for no height.
        function test_figures_list_stands_without_figures() {
            UiState.seo_has_analysis = false
            var h = header()
            h.figures = []
            layouts.settle(h)
            verify(present(h, "seo_figures"))
            compare(findChild(h, "seo_figures").height, 0)
        }

        // The lines beside the gauge start 14 px down, level with its top,
        // also while they are shorter than it; once taller the card grows,
        // the gauge and the preview staying at the top.
        function test_text_column_stands_centred_beside_the_gauge_data() {
            return [
                { tag: "loading: shorter than the gauge", loading: true, page: "", tall: false },
                { tag: "a description over many lines", loading: false, page: "la page ".repeat(300), tall: true }
            ]
        }
        function test_text_column_stands_centred_beside_the_gauge(data) {
            UiState.seo_loading = data.loading
            UiState.seo_is_custom = data.page !== ""
            UiState.seo_audit_url = data.page
            var h = header()
            var card = findChild(h, "seo_score_card")
            var column = findChild(h, "seo_text_column")
            var gauge = findChild(h, "seo_gauge")
            // The column is a layout: it stands once the window has laid it out.
            tryVerify(function() { return (column.height > 150) === data.tall })
            tryCompare(card, "height", Math.max(150, column.height) + 28)
            compare(gauge.y, 14)
            compare(findChild(h, "seo_preview").y, 14)
            // Fewer lines than the gauge is high stand as a block centred on
            // the gauge; more of them start 14 px down and grow the card.
            if (data.tall)
                compare(column.y, 14)
            else
                fuzzyCompare(column.y + column.implicitHeight / 2, gauge.y + gauge.height / 2, 0.01)
            verify(column.y + column.implicitHeight <= card.height - 14 + 0.01)
        }

        // The detail blocks' widths count in the header's: a block that needs
        // more than the cards above it widens the header's least and
        // preferred widths.
        function test_header_counts_the_detail_blocks_widths() {
            UiState.seo_tab = "contenu"
            var h = header({ content_width: 1000 })
            var details = findChild(h, "seo_details").item
            verify(details !== null)
            details.blocks = [{ kind: "bars", title: "Un titre de bloc très large ".repeat(40), subtitle: "", body: "",
                                items: [row({ label: "mot", value: "3", ratio: 1 })] }]
            layouts.settle(h)
            verify(details.Layout.minimumWidth > 3000, "the block asks for its heading " + details.Layout.minimumWidth)
            compare(h.minimum_width, details.Layout.minimumWidth)
            compare(h.preferred_width, Math.max(details.Layout.preferredWidth, h.minimum_width))
            compare(h.Layout.minimumWidth, details.Layout.minimumWidth)
        }

        // At the width it prefers, the header holds its fetch error and its
        // longest action point each on one line.
        function test_header_prefers_its_longest_lines_on_one_data() {
            return [
                { tag: "a long point to correct", error: "",
                  point: "Ajoutez une description plus longue et plus précise à la page d'accueil ".repeat(6) },
                { tag: "a long fetch error", point: "",
                  error: "Impossible de réaliser l'audit : le service ne répond pas dans le délai prévu ".repeat(6) }
            ]
        }
        function test_header_prefers_its_longest_lines_on_one(data) {
            UiState.seo_fetch_error = data.error
            if (data.point !== "") UiState.seo_bad_points = [data.point]
            var best = header({ content_width: 1000 }).preferred_width
            var h = header({ content_width: 1000, width: best })
            if (data.error !== "") {
                compare(findChild(findChild(h, "seo_fetch_error").item, "error_message").lineCount, 1)
                return
            }
            var rows = all(h, "seo_action_row").filter(function(r) { return r.text === data.point })
            compare(rows.length, 1)
            verify(rows[0].width >= rows[0].implicitWidth - 1, "the point keeps one line: " + rows[0].width)
        }

        // The two cards stand at their own heights, whatever the page offers:
        // while an audit runs the header is as fixed as its parts, the site
        // card, the score card and the pulsing placeholder.
        function test_header_reports_its_cards_fixed_heights() {
            UiState.seo_loading = true
            var h = header({ content_width: 1000 })
            var score = findChild(h, "seo_score_card")
            tryVerify(function() { return h.implicitHeight === 64 + 12 + score.height + 12 + 280 })
            compare(h.Layout.minimumHeight, h.implicitHeight)
            compare(h.Layout.maximumHeight, h.implicitHeight)
        }

        function test_subtitle_names_the_audited_page_data() {
            return [
                { tag: "home page", loading: false, custom: false,
                  text: "Audit de la page d'accueil de https://www.boulangerie.fr" },
                { tag: "a page of the user's choice", loading: false, custom: true,
                  text: "Vous consultez l'audit pour https://www.boulangerie.fr/contact" },
                { tag: "running", loading: true, custom: true,
                  text: "Nous analysons la page en direct : contenu, balises, liens, images, fichiers et en-têtes. Cela prend quelques secondes." }
            ]
        }
        function test_subtitle_names_the_audited_page(data) {
            UiState.seo_is_custom = data.custom
            UiState.seo_audit_url = "https://www.boulangerie.fr/contact"
            UiState.seo_loading = data.loading
            compare(findChild(header(), "seo_subtitle").text, data.text)
        }

        // An address the user typed, with no break in it, wraps inside the
        // word in the description and in the reply's error note, and a point
        // of the action lists widens its card to its longest word: no line
        // runs past its column, under the preview or past its card, at the
        // header's least width and at a wide window's.
        function test_long_addresses_stay_within_their_columns_data() {
            var address = "https://www.boulangerie-corvel.fr/?ref=" + "a1b2c3d4".repeat(33)
            var cases = []
            var widths = [{ name: "least", width: 0 }, { name: "wide", width: 1216 }]
            for (var i = 0; i < widths.length; ++i) {
                cases.push({ tag: "description, " + widths[i].name, width: widths[i].width, address: address,
                             error: "", good: [], text: "seo_subtitle" })
                cases.push({ tag: "error note, " + widths[i].name, width: widths[i].width, address: address,
                             error: "Adresse invalide : " + address, good: [], text: "seo_message_text" })
                cases.push({ tag: "strong point, " + widths[i].name, width: widths[i].width, address: "",
                             error: "", good: ["Balise canonique : " + address], text: "seo_action_row" })
            }
            return cases
        }
        function test_long_addresses_stay_within_their_columns(data) {
            UiState.seo_is_custom = data.address !== ""
            UiState.seo_audit_url = data.address || "https://www.boulangerie.fr"
            UiState.seo_audit_error = data.error
            if (data.good.length)
                UiState.seo_good_points = data.good
            var probe = header({ content_width: 960 })
            var h = header({ content_width: 960, width: Math.max(probe.minimum_width, data.width) })
            var preview = findChild(h, "seo_preview")
            var text = findChild(h, data.text)
            if (data.text === "seo_action_row") {
                var card = findChild(h, "seo_good_card")
                var point = all(card, "seo_action_row")[0]
                text = point.children[1]
                verify(point.mapToItem(card, 0, 0).x + 26 + text.contentWidth <= card.width - 16 + 0.5,
                       "the point keeps within its card: " + text.contentWidth + " in " + card.width)
            } else {
                verify(text.mapToItem(preview.parent, 0, 0).x + text.contentWidth <= preview.x - 24 + 0.5,
                       "the text ends before the preview: " + text.contentWidth + " in " + text.width)
            }
            verify(text.contentWidth <= text.width + 0.5, "the text keeps to its column: " + text.contentWidth + " in " + text.width)
        }

        function test_fetch_error_banner_retries() {
            UiState.seo_fetch_error = "Impossible de réaliser l'audit : délai dépassé"
            var h = header()
            verify(present(h, "seo_fetch_error"))
            var banner = findChild(h, "seo_fetch_error").item
            var message = findChild(banner, "error_message")
            compare(message.text, "Impossible de réaliser l'audit : délai dépassé")
            // A one-line message stands at the top of the 32 px row the button
            // makes, 14 px down, its line level with the button's top.
            compare(message.verticalAlignment, Text.AlignTop)
            compare(message.mapToItem(banner, 0, 0).y, 14)
            compare(message.height, 32)
            verify(message.contentHeight < 32)
            compare(findChild(banner, "error_retry").mapToItem(banner, 0, 0).y, 14)
            mouseClick(findChild(banner, "error_retry"))
            compare(refresh_spy.count, 1)
            UiState.seo_fetch_error = ""
            verify(!present(h, "seo_fetch_error"))
        }

        function test_analyse_raises_the_page_audit() {
            UiState.seo_custom_url = "https://www.boulangerie.fr/contact"
            var h = header()
            verify(!present(h, "seo_page_hint"), "the hint goes once the field holds text")
            mouseClick(findChild(h, "seo_analyse"))
            compare(audit_page_spy.count, 1)
            compare(audit_page_spy.signalArguments[0][0], "https://www.boulangerie.fr/contact")

            // While an audit runs the button is inert, Enter in the field is not.
            UiState.seo_loading = true
            mouseClick(findChild(h, "seo_analyse"))
            compare(audit_page_spy.count, 1)
            verify(findChild(h, "seo_analyse").busy)
            var input = findChild(h, "seo_page_input")
            input.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(audit_page_spy.count, 2)

            mouseClick(findChild(h, "seo_refresh"))
            compare(refresh_spy.count, 1)
        }

        // The hint shows whole on one line in a field wide enough, on two
        // inside the 40 px field when the field is narrower, and shortens
        // after the second line only in a field too narrow for two, where
        // the pointer over it shows it whole.
        function test_page_field_hint_takes_a_second_line_data() {
            return [
                { tag: "wide", part: 1.2, lines: 1, cut: false },
                { tag: "narrower than the hint", part: 0.85, lines: 2, cut: false },
                { tag: "too narrow for two", part: 0.3, lines: 2, cut: true },
            ]
        }
        function test_page_field_hint_takes_a_second_line(row) {
            UiState.seo_custom_url = ""
            var field = createTemporaryObject(page_field_component, root)
            var hint = findChild(field, "seo_page_placeholder")
            // The hint's width on one line, in a field far wider.
            field.width = 2000
            tryVerify(function () { return hint.contentWidth > 0 })
            var whole = hint.contentWidth
            field.width = 12 + 15 + 8 + 8 + row.part * whole
            tryCompare(hint, "lineCount", row.lines)
            compare(hint.truncated, row.cut)
            var tip = findChild(field, "seo_page_hint_tooltip")
            compare(tip.item !== null, row.cut)
            if (row.cut) {
                compare(tip.item.text, hint.text)
                mouseMove(hint, hint.width / 2, hint.height / 2)
                mouseMove(hint, hint.width / 2 + 1, hint.height / 2)
                tryVerify(function () { return tip.item.showing })
                compare(tip.item.bubble.text, hint.text)
                mouseMove(root, 5, field.height + 30)
                tryVerify(function () { return !tip.item.showing })
            }
            var top = hint.mapToItem(field, 0, 0).y
            verify(top >= -0.5 && top + hint.height <= field.height + 0.5, top + " + " + hint.height)
            compare(field.height, 40)
        }

        function test_page_field_writes_the_state_and_shows_its_hint() {
            var h = header()
            verify(present(h, "seo_page_hint"))
            // The hint stands at the input box's start at its own height,
            // centred in the 40 px box as the input is.
            var hint = findChild(h, "seo_page_hint"), input = findChild(h, "seo_page_input")
            compare(hint.x, 0)
            compare(hint.height, hint.item.implicitHeight)
            compare(hint.y, (40 - hint.height) / 2)
            compare(hint.width, input.width)
            compare(input.y, (40 - input.height) / 2)
            input.forceActiveFocus()
            keyClick(Qt.Key_A)
            compare(UiState.seo_custom_url, "a")
            verify(!present(h, "seo_page_hint"))
            compare(findChild(h, "seo_page_field").border.color, Theme.primary)
            // A selection shows in the style palette's colours, as in every text input.
            compare(input.selectionColor, input.palette.highlight)
            compare(input.selectedTextColor, input.palette.highlightedText)
        }

        // A site name cut with "…" in the picker's box shows whole under the
        // pointer, and the box still opens its list on a click.
        function test_picker_cut_name_shows_whole_data() {
            return [ { tag: "cut", name: "https://www.baeckerei-martin-und-soehne-seit-1890.de", cut: true },
                     { tag: "whole", name: "https://a.fr", cut: false } ]
        }
        function test_picker_cut_name_shows_whole(row) {
            var picker = createTemporaryObject(picker_component, root, { sites: [row.name], current_index: 0 })
            var text = findChild(picker, "picker_text")
            compare(text.truncated, row.cut)
            var tip = findChild(picker, "picker_text_tooltip")
            compare(tip.active, row.cut)
            if (row.cut) {
                tip.item.delay = 0
                mouseMove(text, text.width / 2, text.height / 2)
                tryVerify(function() { return tip.item.showing })
                compare(tip.item.text, row.name)
            }
            mouseClick(text)
            tryVerify(function() { return picker.list_open })
            mouseMove(root, root.width - 1, root.height - 1)
            keyClick(Qt.Key_Escape)
        }

        function test_picker_raises_the_site_chosen() {
            var h = header()
            var picker = findChild(h, "seo_site_picker")
            compare(findChild(picker, "picker_text").text, "https://www.boulangerie.fr")
            mouseClick(findChild(picker, "picker_touch"))
            tryVerify(function() { return picker.list_open })
            var entries = all(findChild(picker, "picker_list").contentItem, "picker_entry")
            compare(entries.length, 2)
            mouseClick(entries[1])
            compare(site_spy.count, 1)
            compare(site_spy.signalArguments[0][0], 1)
            tryVerify(function() { return !picker.list_open })
            // A choice asked with a negative index names no site until the
            // reply gives the audited site's place.
            UiState.seo_site_index = -1
            compare(findChild(picker, "picker_text").text, "Choisir un site")
            UiState.seo_site_index = 0
        }

        // At a 1024 px window (a 712 px header) the audit's five figures stand
        // on one row, 10 px apart: the header asks for that row's width as its
        // least (the page then scrolls sideways), and given it every tile
        // stays clear of the site's preview.
        function test_figures_stand_on_one_row_clear_of_the_preview() {
            var five = [
                row({ label: "Temps de chargement", value: "0,6 s", tone: "success" }),
                row({ label: "Code HTTP", value: "200", tone: "success" }),
                row({ label: "Mots (Body)", value: "512", tone: "neutral" }),
                row({ label: "Liens", value: "9", tone: "neutral" }),
                row({ label: "Images", value: "6", tone: "warning" })
            ]
            var probe = header({ content_width: 712, width: 712 })
            probe.figures = five
            layouts.settle(probe)
            var least = probe.minimum_width
            verify(least > 712, "five figures on one row need more than 712 px")
            var h = header({ content_width: 712, width: least })
            h.figures = five
            layouts.settle(h)
            var tiles = all(h, "seo_figure"), preview = findChild(h, "seo_preview")
            compare(tiles.length, 5)
            for (var i = 0; i < tiles.length; ++i) {
                var at = tiles[i].mapToItem(preview.parent, 0, 0)
                if (i > 0) {
                    var before = tiles[i - 1].mapToItem(preview.parent, 0, 0)
                    compare(at.y, before.y)
                    fuzzyCompare(at.x, before.x + tiles[i - 1].width + 10, 0.01)
                }
                verify(at.x + tiles[i].width <= preview.x - 24 + 0.01, "tile " + i + " clear of the preview")
            }
        }

        // The lines beside the gauge stand 8 px apart, a key-figure strip
        // without a figure included: it is there, 0 px high, between its two
        // gaps.
        function test_text_column_parts_stand_8_px_apart_data() {
            return [
                { tag: "no analysis, no figure", has_audit: false, error: "", figures: [],
                  parts: ["seo_subtitle", "seo_figures"] },
                { tag: "audited, no figure", has_audit: true, error: "", figures: [],
                  parts: ["seo_subtitle", "seo_figures", "seo_exports"] },
                { tag: "audited", has_audit: true, error: "", figures: root.figures,
                  parts: ["seo_subtitle", "seo_figures", "seo_exports"] },
                { tag: "the reply's error", has_audit: true, error: "Erreur d'analyse : page vide", figures: [],
                  parts: ["seo_subtitle", "seo_message"] }
            ]
        }
        function test_text_column_parts_stand_8_px_apart(data) {
            UiState.seo_has_analysis = data.has_audit
            UiState.seo_audit_error = data.error
            var h = header()
            h.figures = data.figures
            layouts.settle(h)
            var column = findChild(h, "seo_text_column")
            var parts = [findChild(h, "seo_title").parent]
            for (var i = 0; i < data.parts.length; ++i) {
                verify(present(h, data.parts[i]), data.parts[i])
                parts.push(findChild(h, data.parts[i]))
            }
            var last = parts[parts.length - 1]
            function gaps() {
                var out = [parts[0].y]
                for (var j = 1; j < parts.length; ++j) out.push(parts[j].y - parts[j - 1].y - parts[j - 1].height)
                out.push(column.implicitHeight - last.y - last.height)
                return JSON.stringify(out)
            }
            var expected = [0]
            for (var k = 1; k < parts.length; ++k) expected.push(8)
            expected.push(0)
            tryVerify(function() { return gaps() === JSON.stringify(expected) })
            compare(gaps(), JSON.stringify(expected))
        }

        // At the width it asks for as its least, every fixed part of the
        // header stands whole: the field keeps 43 px, the refresh button its
        // place inside the site card, the title and grade clear of the
        // preview; at the width it prefers the description holds on one line.
        function test_header_reports_the_widths_it_needs_data() {
            return [
                { tag: "narrow", content_width: 900, error: "" },
                { tag: "wide", content_width: 1100, error: "" },
                { tag: "fetch error", content_width: 1000,
                  error: "Impossible de réaliser l'audit : le service ne répond pas (délai dépassé après trente secondes d'attente)." }
            ]
        }
        function test_header_reports_the_widths_it_needs(data) {
            UiState.seo_fetch_error = data.error
            var probe = header({ content_width: data.content_width, width: 2000 })
            var least = probe.minimum_width, best = probe.preferred_width
            verify(least > 400, "the header asks for a least width")
            verify(best >= least)
            var h = header({ content_width: data.content_width, width: least })
            var card = findChild(h, "seo_site_card"), field = findChild(h, "seo_page_field")
            var refresh = findChild(h, "seo_refresh")
            verify(field.width >= 43 - 0.01, "field " + field.width)
            verify(refresh.mapToItem(card, 0, 0).x + refresh.width <= card.width - 16 + 0.01)
            var preview = findChild(h, "seo_preview"), grade = findChild(h, "seo_grade")
            verify(grade.mapToItem(preview.parent, 0, 0).x + grade.width <= preview.x - 24 + 0.01)
            compare(grade.width, grade.item.implicitWidth)
            compare(findChild(h, "seo_title").width, Math.ceil(findChild(h, "seo_title").implicitWidth))
            var exports = findChild(h, "seo_exports").item
            verify(exports.mapToItem(preview.parent, 0, 0).x + exports.implicitWidth <= preview.x - 24 + 0.01)
            var tabs = findChild(h, "seo_categories").item
            compare(tabs.implicitWidth, findChild(tabs, "seo_tab_row").implicitWidth + 12)
            verify(tabs.width >= tabs.implicitWidth - 0.01, "the tab card holds its first row")
            var wide = header({ content_width: data.content_width, width: best })
            compare(findChild(wide, "seo_subtitle").lineCount, 1)
            // Squeezed below that, the site card's fixed parts keep their
            // widths: the picker its share, the analyse button its content,
            // the refresh button 34 px.
            var squeezed = header({ content_width: data.content_width, width: 300 })
            fuzzyCompare(findChild(squeezed, "seo_site_picker").width, Math.min(0.36 * data.content_width, 360), 0.01)
            var analyse = findChild(squeezed, "seo_analyse")
            verify(analyse.width >= analyse.implicitWidth - 0.01, "analyse " + analyse.width)
            compare(findChild(squeezed, "seo_refresh").width, 34)
        }

        function test_breakpoints_data() {
            return [
                { tag: "959.5", width: 959.5, card: 88, second_row: true, preview: 140, address: false, picker: 345.42, logo: 40.95 },
                { tag: "960", width: 960, card: 48, second_row: false, preview: 140, address: false, picker: 345.6, logo: 40.95 },
                { tag: "1050", width: 1050, card: 48, second_row: false, preview: 140, address: false, picker: 360, logo: 40.95 },
                { tag: "1051", width: 1051, card: 48, second_row: false, preview: 200, address: true, picker: 360, logo: 58.5 }
            ]
        }
        function test_breakpoints(data) {
            var h = header({ content_width: data.width, width: data.width })
            var card = findChild(h, "seo_categories").item
            compare(card.height, data.card)
            compare(present(card, "seo_tab_second_row"), data.second_row)
            if (data.second_row) {
                // The second row spans the card less 6 px on either side.
                var second = findChild(card, "seo_tab_second_row")
                compare(second.mapToItem(card, 0, 0).x, 6)
                compare(second.width, card.width - 12)
            }
            compare(all(findChild(card, "seo_tab_row"), "seo_tab_" + "perf").length, data.second_row ? 0 : 1)
            var preview = findChild(h, "seo_preview")
            compare(preview.width, data.preview)
            compare(present(preview, "browser_chip"), data.address)
            // 0.4 of the 14.3 px bar is below the address's 8 px floor.
            if (data.address) compare(findChild(preview, "browser_chip_text").px, 8)
            // With no screenshot the logo stands in, met by screen readers as a picture.
            var logo = findChild(preview, "thumbnail_logo")
            verify(present(preview, "thumbnail_logo"))
            fuzzyCompare(logo.width, data.logo, 0.001)
            verify(!logo.item.Accessible.ignored)
            compare(logo.item.Accessible.role, Accessible.Graphic)
            // A screenshot said ready takes the logo's place at once, before
            // its picture has loaded.
            UiState.seo_thumb = "https://captures.example/seo-header.png"
            UiState.seo_thumb_ready = true
            verify(!present(preview, "thumbnail_logo"))
            verify(findChild(preview, "thumbnail_screenshot").item.Accessible.ignored, "the screenshot is no picture to screen readers")
            UiState.seo_thumb_ready = false
            UiState.seo_thumb = ""
            verify(present(preview, "thumbnail_logo"))
            fuzzyCompare(findChild(h, "seo_site_picker").width, data.picker, 0.01)
        }

        function test_tabs_select_and_show_the_current_one() {
            UiState.seo_tab = "perf"
            var h = header()
            var card = findChild(h, "seo_categories").item
            var ids = ["score", "text", "structure", "links", "images", "social", "data", "perf", "tools"]
            for (var i = 0; i < ids.length; ++i) {
                var pill = findChild(card, "seo_tab_" + ids[i])
                verify(pill, ids[i])
                compare(pill.active, ids[i] === "perf")
                compare(pill.color, ids[i] === "perf" ? Theme.primary_soft : Qt.rgba(0, 0, 0, 0))
            }
            mouseClick(findChild(card, "seo_tab_links"))
            compare(tab_spy.count, 1)
            compare(tab_spy.signalArguments[0][0], "links")
            mouseClick(findChild(card, "seo_tab_perf"))
            compare(tab_spy.signalArguments[1][0], "perf", "the current tab asks again")
        }

        // On a card narrower than its tabs, the tabs keep their widths,
        // packed from the start, and what passes the end is cut inside the
        // card's border: the current tab's tint never covers the border.
        function test_tabs_past_the_card_end_stay_inside_its_border() {
            UiState.seo_tab = "text"
            var card = createTemporaryObject(category_card_component, root)
            layouts.settle(card)
            var first = findChild(card, "seo_tab_score"), cut = findChild(card, "seo_tab_text")
            compare(first.mapToItem(card, 0, 0).x, 6)
            compare(cut.mapToItem(card, 0, 0).x, 6 + first.width + 4)
            compare(cut.width, Math.ceil(findChild(cut, "seo_tab_caption").implicitWidth) + 24)
            verify(cut.mapToItem(card, 0, 0).x + cut.width > card.width, "the tab passes the card's end")
            var image = grabImage(card)
            var edge = image.pixel(card.width - 1, 20)
            function distance(c, to) { return Math.abs(c.r - to.r) + Math.abs(c.g - to.g) + Math.abs(c.b - to.b) }
            verify(distance(edge, Theme.border) < 0.05, "the border at the card's end, not the tab: " + edge)
        }

        function test_grade_figures_and_exports() {
            var h = header()
            var grade = findChild(h, "seo_grade").item
            compare(grade.text, "Moyen")
            compare(grade.kind, "warning")
            verify(grade.show_dot)
            var tiles = all(h, "seo_figure")
            compare(tiles.length, 3)
            compare(findChild(tiles[0], "seo_figure_value").color, Theme.success_text)
            compare(findChild(tiles[2], "seo_figure_value").color, Theme.warning_text)
            compare(tiles[0].height, 52)
            // The wider line of a tile starts 12 px in and ends 24 px short of its edge.
            var value = findChild(tiles[0], "seo_figure_value")
            var inner = Math.max(value.implicitWidth, findChild(tiles[0], "seo_figure_name").implicitWidth)
            fuzzyCompare(tiles[0].width, inner + 36, 0.001)
            compare(value.mapToItem(tiles[0], 0, 0).x, 12)
            fuzzyCompare(value.width, inner + 24, 0.001)
            // The strip asks for exactly its tiles and the 10 px between them.
            var strip = findChild(h, "seo_figures").item
            var tiles_width = 10 * (tiles.length - 1)
            for (var t = 0; t < tiles.length; ++t) tiles_width += tiles[t].width
            fuzzyCompare(strip.implicitWidth, tiles_width, 0.01)

            var pdf = findChild(h, "seo_export_pdf")
            compare(findChild(pdf, "button_label").item.text, "Exporter en PDF")
            mouseClick(pdf)
            mouseClick(findChild(h, "seo_export_csv"))
            compare(pdf_spy.count, 1)
            compare(csv_spy.count, 1)
            UiState.seo_pdf_busy = true
            compare(findChild(pdf, "button_label").item.text, "Préparation...")
            verify(findChild(pdf, "button_busy").active)
            verify(!findChild(pdf, "button_icon").active)
            mouseClick(pdf)
            compare(pdf_spy.count, 1, "a report being written is not asked twice")
            // The busy button takes no pointer: the arrow shows over it, as
            // over the analyse button while an audit runs; the idle one has the hand.
            compare(findChild(pdf, "button_touch").cursorShape, Qt.ArrowCursor)
            UiState.seo_pdf_busy = false
            compare(findChild(pdf, "button_touch").cursorShape, Qt.PointingHandCursor)
        }

        function test_action_lists_count_their_points() {
            var h = header()
            var lists = findChild(h, "seo_overview").item
            compare(findChild(findChild(lists, "seo_good_card"), "heading_title").text, "Points forts (2)")
            compare(findChild(findChild(lists, "seo_bad_card"), "heading_title").text, "À corriger (1)")
            compare(all(findChild(lists, "seo_good_card"), "seo_action_row").length, 2)
            var icons = all(findChild(lists, "seo_bad_card"), "seo_action_icon")
            compare(icons[0].color, Theme.warning)
            UiState.seo_bad_points = []
            compare(findChild(findChild(lists, "seo_bad_card"), "heading_title").text, "À corriger (0)")
        }

        // Each card starts from its heading's or its longest point's width
        // on one line and the two share the rest equally: they differ by
        // what their contents ask, so with the same points the longer
        // subtitle ("Les actions qui…") makes the card to fix the wider.
        function test_action_cards_share_the_width_by_content_data() {
            var long_point = "Les balises Open Graph et les données structurées de la page sont complètes et valides."
            return [
                { tag: "same points", good: ["Titre présent."], bad: ["Titre présent."], wider: "bad" },
                { tag: "longer strong point", good: [long_point], bad: ["Titre absent."], wider: "good" },
                { tag: "longer point to fix", good: [], bad: [long_point], wider: "bad" }
            ]
        }
        function test_action_cards_share_the_width_by_content(data) {
            UiState.seo_good_points = data.good
            UiState.seo_bad_points = data.bad
            var h = header({ width: 1100 })
            var lists = findChild(h, "seo_overview").item
            var good = findChild(lists, "seo_good_card")
            var bad = findChild(lists, "seo_bad_card")
            var room = lists.width - 12
            tryVerify(function() {
                return Math.abs(good.width - bad.width - (good.natural_width - bad.natural_width)) <= 1
            }, 5000, "the two cards differ by what their contents ask")
            fuzzyCompare(good.width + bad.width, room, 1)
            verify(data.wider === "good" ? good.width > bad.width : bad.width > good.width)
        }

        // A point wraps at word boundaries, so its longest word is the
        // narrowest it can be: the card holding it asks for that word beside
        // the icon, and the header, then the page, for both cards.
        function test_action_cards_hold_their_longest_word_data() {
            var word = "anticonstitutionnellement".repeat(8)
            return [
                { tag: "strong point", good: ["Titre " + word + " présent."], bad: ["Titre absent."], card: "seo_good_card" },
                { tag: "point to fix", good: [], bad: ["Voir " + word], card: "seo_bad_card" }
            ]
        }
        function test_action_cards_hold_their_longest_word(data) {
            UiState.seo_good_points = data.good
            UiState.seo_bad_points = data.bad
            var h = header({ width: 1100 })
            var lists = findChild(h, "seo_overview").item
            var card = findChild(lists, data.card)
            var text = data.card === "seo_good_card" ? data.good[0] : data.bad[0]
            var word = text.split(" ").reduce(function(a, b) { return b.length > a.length ? b : a })
            var metrics = Qt.createQmlObject('import QtQuick; TextMetrics {}', card)
            metrics.font.pointSize = 13 * 72 / 96
            metrics.text = word
            verify(card.minimum_width >= metrics.advanceWidth + 26 + 32,
                   "the card holds its longest word: " + card.minimum_width + " for " + metrics.advanceWidth)
            verify(lists.minimum_width >= card.minimum_width + 12)
            verify(h.minimum_width >= lists.minimum_width, "the header asks for the action lists' least width")
            metrics.destroy()
        }

        // A card asks for its longest point's width over all its points, one
        // far below the window included, so that it keeps its width while the
        // page scrolls.
        function test_action_card_width_counts_the_points_out_of_view() {
            var long_point = "Les balises Open Graph et les données structurées de la page sont complètes et valides."
            UiState.seo_bad_points = []
            UiState.seo_good_points = [long_point]
            var h = header({ width: 1100 })
            var good = findChild(findChild(h, "seo_overview").item, "seo_good_card")
            var alone = good.natural_width
            var points = []
            for (var i = 0; i < 300; ++i) points.push("Titre présent.")
            points.push(long_point)
            UiState.seo_good_points = points
            tryVerify(function() { return all(good, "seo_action_row").length > 0 })
            verify(all(good, "seo_action_row").length < 300, "the fixture leaves points out of view")
            compare(good.natural_width, alone)
        }

        function test_gauge_data() {
            return [
                { tag: "0", score: 0, kind: "success", full: false, segment: false, colour: "#10B981" },
                { tag: "78 warning", score: 78, kind: "warning", full: false, segment: true, colour: "#F59E0B" },
                { tag: "99 danger", score: 99, kind: "danger", full: false, segment: true, colour: "#EF4444" },
                { tag: "capital Success is red", score: 50, kind: "Success", full: false, segment: true, colour: "#EF4444" },
                { tag: "100", score: 100, kind: "success", full: true, segment: false, colour: "#10B981" },
                { tag: "120", score: 120, kind: "success", full: true, segment: false, colour: "#10B981" },
                { tag: "-5", score: -5, kind: "", full: false, segment: false, colour: "#EF4444" }
            ]
        }
        function test_gauge(data) {
            var g = createTemporaryObject(gauge_component, root, { score: data.score, score_kind: data.kind })
            compare(g.width, 150)
            verify(Qt.colorEqual(g.ring_color, data.colour), String(g.ring_color))
            compare(findChild(g, "gauge_full_ring").active, data.full)
            compare(findChild(g, "gauge_segment").active, data.segment)
            compare(findChild(g, "gauge_value").text, String(data.score))
            compare(findChild(g, "gauge_label").text, "/ 100")
            g.loading = true
            verify(!findChild(g, "gauge_full_ring").active && !findChild(g, "gauge_segment").active)
            verify(findChild(g, "gauge_busy").active)
            // While loading the number and its caption do not exist; they
            // come back with the score once it ends.
            tryVerify(function() { return findChild(g, "gauge_value") === null && findChild(g, "gauge_label") === null })
            g.loading = false
            tryVerify(function() { return findChild(g, "gauge_value") !== null })
            compare(findChild(g, "gauge_value").text, String(data.score))
            verify(!findChild(g, "gauge_busy").active)
        }

        function test_gauge_arc_follows_the_score() {
            var g = createTemporaryObject(gauge_component, root, { score: 50 })
            var half = g.segment_path(0.5).split(" ")
            compare(half.slice(0, 9).join(" "), "M 50 5 A 45 45 0 0 1")
            fuzzyCompare(Number(half[9]), 50, 1e-5)
            fuzzyCompare(Number(half[10]), 95, 1e-5)
            compare(g.segment_path(0.51).split(" ")[7], "1")
            verify(g.ring_path.indexOf("M 50 17 A 33 33 0 1 0") >= 0)
        }

        // The renderers, each given a table of blocks.
        function column(blocks) {
            var c = createTemporaryObject(column_component, root, { blocks: blocks })
            layouts.settle(c)
            return c
        }

        function test_kv_rows() {
            var c = column([{ kind: "kv", title: "Statistiques", subtitle: "", body: "", items: [
                row({ label: "Nombre de mots", value: "512" }),
                row({ label: "Ratio", value: "12,7%", badge: "Faible", tone: "warning" }),
                row({ label: "Une valeur longue", value: "mot ".repeat(120) })
            ] }])
            var rows = all(c, "seo_detail_row")
            compare(rows.length, 3)
            compare(rows[0].height, 40)
            compare(rows[1].height, 42, "the pill makes a one-line row 42 px high")
            verify(rows[2].height > 60, "a wrapped value makes its row taller")
            compare(findChild(rows[0], "seo_detail_key").width, 220)
            compare(findChild(rows[0], "seo_detail_value").x, 232)
            verify(!findChild(rows[0], "seo_detail_badge").active)
            compare(findChild(rows[1], "seo_detail_badge").item.text, "Faible")
            compare(findChild(rows[1], "seo_detail_badge").item.kind, "warning")
            verify(findChild(rows[0], "seo_detail_divider").visible)
            verify(!findChild(rows[2], "seo_detail_divider").visible, "no divider under the last row")
            verify(!findChild(c, "seo_block_empty"), "an empty key-value block says nothing")
            // A row and its card keep their heights; screen readers meet the
            // key and the value, never the pill.
            for (var i = 0; i < rows.length; ++i)
                compare([rows[i].Layout.minimumHeight, rows[i].Layout.maximumHeight], [rows[i].height, rows[i].height])
            var card = all(c, "seo_detail_block")[0]
            compare([card.Layout.minimumHeight, card.Layout.maximumHeight], [card.height, card.height])
            verify(!findChild(rows[1], "seo_detail_key").Accessible.ignored)
            verify(!findChild(rows[1], "seo_detail_value").Accessible.ignored)
            verify(findChild(findChild(rows[1], "seo_detail_badge").item, "badge_label").Accessible.ignored)
        }

        // A key or a value with a word longer than its column, such as an
        // address or a header's token, breaks inside that word: every line
        // stays within its column, none runs under the pill or past the card.
        function test_kv_rows_keep_long_words_within_their_columns_data() {
            var address = "https://www.boulangerie-corvel.fr/?ref=" + "a1b2c3d4".repeat(30)
            return [
                { tag: "long value", label: "Balise \"Canonical\"", value: address, badge: "" },
                { tag: "long value beside a pill", label: "Set-Cookie", value: "session=" + "a1b2c3d4".repeat(40), badge: "Faible" },
                { tag: "long key", label: "X" + "contentsecuritypolicy".repeat(3), value: "default-src", badge: "" }
            ]
        }
        function test_kv_rows_keep_long_words_within_their_columns(data) {
            var c = column([{ kind: "kv", title: "En-têtes HTTP", subtitle: "", body: "", items: [
                row({ label: data.label, value: data.value, badge: data.badge, tone: "warning" })
            ] }])
            var r = all(c, "seo_detail_row")[0]
            var key = findChild(r, "seo_detail_key")
            var value = findChild(r, "seo_detail_value")
            verify(key.contentWidth <= key.width + 0.5, "the key keeps to its 220 px: " + key.contentWidth)
            verify(value.contentWidth <= value.width + 0.5,
                   "the value keeps to its column: " + value.contentWidth + " in " + value.width)
            if (data.badge !== "")
                verify(value.x + value.contentWidth <= findChild(r, "seo_detail_badge").x, "the value ends before the pill")
            verify(r.height > 40 || data.tag === "long key", "the long value takes more lines")
        }

        // The column merges its cards' widths as one stack does, each card's
        // values first held within their bounds.
        function test_column_merges_its_cards_widths_data() {
            var most = 3.4028235e38
            return [
                { tag: "no card", cells: [], merged: [0, 0, most] },
                { tag: "the larger least, the smaller most",
                  cells: [{ minimum: 200, preferred: 400, maximum: 600 }, { minimum: 300, preferred: 700, maximum: 1000 }],
                  merged: [300, 600, 600] },
                { tag: "a least past the others' most",
                  cells: [{ minimum: 0, preferred: 0, maximum: 250 }, { minimum: 400, preferred: 0, maximum: Infinity }],
                  merged: [400, 400, 400] },
                { tag: "negative widths count as 0", cells: [{ minimum: -20, preferred: -5, maximum: Infinity }], merged: [0, 0, most] },
                { tag: "no number counts as its bound",
                  cells: [{ minimum: NaN, preferred: NaN, maximum: NaN }, { minimum: 120, preferred: 150, maximum: 900 }],
                  merged: [120, 150, 900] }
            ]
        }
        function test_column_merges_its_cards_widths(data) {
            var c = createTemporaryObject(column_component, root, { blocks: [] })
            var w = c.merged_widths(data.cells)
            compare([w.minimum, w.preferred, w.maximum], data.merged)
        }

        // Every key is its label in plain text, backticks and tags as written.
        function test_kv_row_labels_are_plain_text() {
            var c = column([{ kind: "kv", title: "Statistiques des Images", subtitle: "", body: "", items: [
                row({ label: "Statut `alt`", value: "" }),
                row({ label: "<b>Server</b>", value: "nginx" })
            ] }])
            var rows = all(c, "seo_detail_row")
            var keys = [findChild(rows[0], "seo_detail_key"), findChild(rows[1], "seo_detail_key")]
            compare(keys[0].text, "Statut `alt`")
            compare(keys[1].text, "<b>Server</b>")
            for (var i = 0; i < keys.length; ++i) {
                compare(keys[i].textFormat, Text.PlainText)
                compare(keys[i].Accessible.name, keys[i].text)
            }
        }

        function test_bars_rows() {
            var rows = []
            var ratios = [1, 0.5, 0, -1]
            for (var i = 0; i < 12; ++i) rows.push(row({ label: "mot" + i, value: "3,5", ratio: i < 4 ? ratios[i] : 0.3 }))
            var c = column([{ kind: "bars", title: "Pondération", subtitle: "Titre ×10", body: "", items: rows }])
            var bars = all(c, "seo_bar_row")
            compare(bars.length, 12)
            compare(findChild(bars[11], "seo_bar_rank").text, "12.")
            var track = findChild(bars[0], "seo_bar_track")
            var shares = [1, 0.5, 0.02, 0.02]
            for (var j = 0; j < 4; ++j)
                fuzzyCompare(findChild(bars[j], "seo_bar_fill").width, track.width * shares[j], 0.01)
            compare(findChild(bars[0], "seo_bar_label").width, 200)
            compare(findChild(bars[0], "seo_bar_value").horizontalAlignment, Text.AlignRight)
        }

        function test_hn_rows() {
            var c = column([{ kind: "hn", title: "Plan", subtitle: "", body: "", items: [
                row({ label: "H1", value: "Boulangerie", level: 0, tone: "primary" }),
                row({ label: "H3", value: "Nos pains", level: 2 })
            ] }])
            var rows = all(c, "seo_heading_row")
            compare(rows.length, 2)
            var first = findChild(rows[0], "seo_heading_badge")
            var second = findChild(rows[1], "seo_heading_badge")
            compare(first.x, 0)
            compare(second.x, 44)
            compare(first.color, Theme.primary)
            compare(second.color, Theme.surface_muted)
            compare(findChild(rows[1], "seo_heading_text").x, 44 + 42)
            // A row asks for its indent, badge and gap and the whole heading.
            compare(rows[1].implicitWidth, 44 + 42 + findChild(rows[1], "seo_heading_text").implicitWidth)
        }

        function test_list_rows() {
            var c = column([{ kind: "list", title: "Images", subtitle: "", body: "", items: [
                row({ label: "Logo", value: "/logo.png" }),
                row({ label: "(alt manquant)", value: "/hero.jpg", badge: "Manquant", tone: "danger" })
            ] }])
            var rows = all(c, "seo_list_row")
            compare(rows.length, 2)
            compare(rows[0].height, 46)
            compare(rows[1].y, 46)
            verify(!findChild(rows[0], "seo_list_badge").active)
            compare(findChild(rows[1], "seo_list_badge").item.kind, "danger")
            verify(findChild(rows[0], "seo_list_divider").visible)
            verify(!findChild(rows[1], "seo_list_divider").visible)
        }

        // The empty line spans the block, so that it starts at the reading
        // side: at the left, or at the right in right to left.
        function test_empty_blocks_say_so_data() {
            var kinds = [
                { kind: "bars", text: "Aucune donnée." },
                { kind: "hn", text: "Aucun titre Hn détecté." },
                { kind: "list", text: "Aucun élément." }
            ]
            var rows = []
            for (var i = 0; i < kinds.length; ++i)
                for (var rtl = 0; rtl < 2; ++rtl)
                    rows.push({ tag: kinds[i].kind + (rtl ? " rtl" : " ltr"), kind: kinds[i].kind,
                                text: kinds[i].text, rtl: rtl === 1 })
            return rows
        }
        function test_empty_blocks_say_so(data) {
            UiState.right_to_left = data.rtl
            var c = column([{ kind: data.kind, title: "T", subtitle: "", body: "", items: [] }])
            var line = findChild(c, "seo_block_empty")
            compare(line.text, data.text)
            compare(line.width, findChild(c, "seo_block_body").width)
            compare(line.horizontalAlignment, data.rtl ? Text.AlignRight : Text.AlignLeft)
            verify(line.contentWidth < line.width / 2, "the block is wider than its text")
        }

        // A language change measures an empty block's line again: the block
        // and its column ask for the width of the new text.
        function test_empty_blocks_follow_the_language_data() {
            return [{ tag: "bars", kind: "bars" }, { tag: "hn", kind: "hn" }, { tag: "list", kind: "list" }]
        }
        function test_empty_blocks_follow_the_language(data) {
            var c = column([{ kind: data.kind, title: "T", subtitle: "", body: "", items: [] }])
            var before = findChild(c, "seo_block_empty").implicitWidth
            UiState.ui_lang = "ja"
            var line = findChild(c, "seo_block_empty")
            tryVerify(function() { return line.implicitWidth !== before }, 2000, "the line takes the new text")
            var card = findChild(c, "seo_detail_block")
            tryCompare(findChild(c, "seo_block_body").item.Layout, "minimumWidth", line.implicitWidth)
            tryCompare(c.Layout, "minimumWidth", card.Layout.minimumWidth)
            compare(card.Layout.minimumWidth, Math.max(findChild(c, "seo_block_heading").Layout.minimumWidth,
                                                       line.implicitWidth) + 32)
        }

        function test_code_block_is_monospace_and_as_high_as_its_text() {
            var body = "{\n  \"@type\": \"LocalBusiness\",\n  \"name\": \"" + "x".repeat(400) + "\"\n}"
            var c = column([{ kind: "code", title: "Script #1", subtitle: "", body: body, items: [] }])
            var text = findChild(c, "seo_code_text")
            compare(text.text.replace(/\u200E/g, ""), body)
            compare(text.font.family, "Consolas")
            compare(text.wrapMode, Text.WrapAnywhere)
            compare(findChild(c, "seo_code_panel").height, text.implicitHeight + 20)
            verify(text.lineCount > 4, "a long line is cut")
            verify(text.contentWidth <= text.width + 0.5, "and never overflows")
        }

        // The link icon keeps the artwork's own black strokes in either
        // theme: near-black pixels in its box, and none lighter than the
        // card (a tint would give grey-blue strokes, light on the dark card).
        function test_link_icon_keeps_its_own_colours_data() {
            return [{ tag: "light", dark: false, card: "#ffffff" }, { tag: "dark", dark: true, card: "#121a2b" }]
        }
        function test_link_icon_keeps_its_own_colours(data) {
            UiState.dark = data.dark
            var c = column([{ kind: "links", title: "Outils", subtitle: "", body: "",
                              items: [row({ label: "PageSpeed", note: "https://pagespeed.web.dev/" })] }])
            var icon = findChild(all(c, "seo_link_row")[0], "seo_link_icon")
            tryCompare(icon, "status", Image.Ready)
            var card = Qt.color(data.card)
            var black = 0, lighter = 0
            tryVerify(function() {
                var shot = grabImage(root)
                var at = icon.mapToItem(root, 0, 0)
                black = 0
                lighter = 0
                for (var x = 0; x < 14; ++x)
                    for (var y = 0; y < 14; ++y) {
                        var p = shot.pixel(at.x + x, at.y + y)
                        if (p.r < 0.1 && p.g < 0.1 && p.b < 0.1) ++black
                        if (p.r + p.g + p.b > card.r + card.g + card.b + 0.05) ++lighter
                    }
                return black > 5
            }, 3000, "black strokes")
            compare(lighter, 0, "pixels lighter than the card")
            UiState.dark = false
        }

        function test_links_open_their_address() {
            var c = column([{ kind: "links", title: "Outils", subtitle: "", body: "", items: [
                row({ label: "PageSpeed", note: "https://pagespeed.web.dev/?url=x" }),
                row({ label: "robots.txt", note: "https://www.boulangerie.fr/robots.txt" })
            ] }])
            var rows = all(c, "seo_link_row")
            compare(rows.length, 2)
            compare(rows[0].height, 38)
            compare(rows[1].y, 40)
            mouseClick(rows[1])
            compare(link_spy.count, 1)
            compare(link_spy.signalArguments[0][0], "https://www.boulangerie.fr/robots.txt")
        }

        function test_other_kinds_show_the_heading_alone() {
            var c = column([{ kind: "KV", title: "Titre", subtitle: "Sous-titre", body: "", items: [row({ label: "a" })] },
                            { kind: "kv", title: "Deux", subtitle: "", body: "", items: [] }])
            var blocks = all(c, "seo_detail_block")
            compare(blocks.length, 2)
            verify(!findChild(blocks[0], "seo_block_body").active)
            compare(findChild(blocks[0], "heading_title").text, "Titre")
            verify(findChild(blocks[0], "heading_subtitle").active)
            verify(!findChild(blocks[1], "heading_subtitle").active)
            compare(blocks[1].y, blocks[0].height + 12)
            // A kind of its own with nothing in it still keeps its body's place.
            compare(blocks[0].height, findChild(blocks[0], "seo_block_heading").height + 28)
            verify(findChild(blocks[1], "seo_block_body").active)
            compare(blocks[1].height, findChild(blocks[1], "seo_block_heading").height + 10 + 28)
        }

        // A renderer that draws nothing still stands 10 px under the heading;
        // a kind without renderer leaves the heading alone in the card.
        function test_card_height_around_its_renderer_data() {
            return [
                { tag: "kv without rows", kind: "kv", gap: 10 },
                { tag: "links without rows", kind: "links", gap: 10 },
                { tag: "capitals", kind: "KV", gap: 0 },
                { tag: "trailing blank", kind: "kv ", gap: 0 },
                { tag: "other word", kind: "table", gap: 0 }
            ]
        }
        function test_card_height_around_its_renderer(data) {
            var c = column([{ kind: data.kind, title: "Bloc", subtitle: "", body: "", items: [] }])
            var card = all(c, "seo_detail_block")[0]
            var heading = findChild(card, "seo_block_heading")
            compare(card.height, heading.height + data.gap + 28)
        }

        function test_narrow_blocks_keep_their_fixed_cells() {
            var c = createTemporaryObject(column_component, root, { width: 180, blocks: [
                { kind: "bars", title: "Mots", subtitle: "", body: "", items: [row({ label: "boulangerie", value: "12,5", ratio: 1 })] },
                { kind: "hn", title: "Plan", subtitle: "", body: "", items: [row({ label: "H6", value: "Un titre de section", level: 5 })] }
            ] })
            layouts.settle(c)
            var bar = all(c, "seo_bar_row")[0]
            compare(findChild(bar, "seo_bar_rank").width, 22)
            compare(findChild(bar, "seo_bar_label").width, 200)
            compare(findChild(bar, "seo_bar_value").width, 48)
            var heading = findChild(all(c, "seo_heading_row")[0], "seo_heading_text")
            compare(heading.x, 152)
            verify(heading.width > 0, "the heading keeps room for its ellipsis")
            compare(heading.truncated, true)
        }

        // A card asks for its widest cell's least width plus its insets: the
        // key column and its gap, the pill's least, the bar row's fixed
        // cells, or a heading wider than all of them; the column asks for
        // its widest card's.
        function test_blocks_report_their_least_width_data() {
            var long_title = "Un titre de bloc bien plus large que toutes les cellules de son contenu"
            return [
                { tag: "kv", kind: "kv", title: "T", items: [row({ label: "a", value: "b" })], cell: 232 },
                { tag: "kv with a pill", kind: "kv", title: "T", items: [row({ label: "a", value: "b", badge: "OK" })], cell: 244, pill: true },
                { tag: "bars", kind: "bars", title: "T", items: [row({ label: "mot", value: "3", ratio: 1 })], cell: 300 },
                { tag: "code", kind: "code", title: "T", items: [], cell: 0 },
                { tag: "unknown kind", kind: "KV", title: "T", items: [row({ label: "a" })], cell: 0 },
                { tag: "heading wider than its rows", kind: "bars", title: long_title, items: [row({ label: "mot", ratio: 1 })], cell: -1 }
            ]
        }
        function test_blocks_report_their_least_width(data) {
            var c = column([{ kind: data.kind, title: data.title, subtitle: "", body: "", items: data.items },
                            { kind: "kv", title: "T", subtitle: "", body: "", items: [] }])
            var card = all(c, "seo_detail_block")[0]
            var heading = findChild(card, "seo_block_heading")
            var cell = data.cell
            if (data.pill)
                cell += Math.min(findChild(card, "seo_detail_badge").item.implicitWidth, 60)
            if (cell < 0)
                verify(heading.implicitWidth > 300, "the title is the widest cell")
            compare(card.Layout.minimumWidth, Math.max(heading.implicitWidth, cell) + 32)
            var other = all(c, "seo_detail_block")[1]
            compare(c.Layout.minimumWidth, Math.max(card.Layout.minimumWidth, other.Layout.minimumWidth))
        }

        // Each renderer tells its card how narrow it may go (a text down to
        // its "…", a pill down to 60 px, fixed cells kept) and how wide it
        // would like to be; the block asks for its widest row.
        function test_renderers_report_their_widths_data() {
            var long_text = "Une très longue ligne de texte ".repeat(8)
            return [
                { tag: "heading row", kind: "hn", name: "seo_heading_row", fixed: 44 + 42,
                  rows: [row({ label: "H3", value: long_text, level: 2 }), row({ label: "H1", value: "Court", tone: "primary" })],
                  texts: ["seo_heading_text"] },
                { tag: "list row with pill", kind: "list", name: "seo_list_row", fixed: 12, pill: true,
                  rows: [row({ label: long_text, value: "/img.png", badge: "Sans alt", tone: "warning" }), row({ label: "a", value: "b" })],
                  texts: ["seo_list_name", "seo_list_detail"] },
                { tag: "link row", kind: "links", name: "seo_link_row", fixed: 40,
                  rows: [row({ label: long_text, note: "https://a.fr/" }), row({ label: "b", note: "https://b.fr/" })],
                  texts: ["seo_link_text"] }
            ]
        }
        function test_renderers_report_their_widths(data) {
            var c = column([{ kind: data.kind, title: "T", subtitle: "", body: "", items: data.rows }])
            var r = all(c, data.name)[0]
            var dots = 0, natural = 0
            for (var i = 0; i < data.texts.length; ++i) {
                var t = findChild(r, data.texts[i])
                metrics.font = t.font
                dots = Math.max(dots, metrics.advanceWidth)
                natural = Math.max(natural, t.implicitWidth)
            }
            var pill = data.pill ? findChild(r, "seo_list_badge").item.implicitWidth : 0
            verify(natural > r.width, "the text is wider than the block")
            fuzzyCompare(r.Layout.minimumWidth, data.fixed + dots + Math.min(pill, 60), 0.5)
            fuzzyCompare(r.implicitWidth, data.fixed + natural + pill, 0.5)
            var block = findChild(c, "seo_block_body").item
            compare(block.Layout.minimumWidth, r.Layout.minimumWidth, "the widest row's least width")
            compare(block.Layout.preferredWidth, r.implicitWidth)
        }
        TextMetrics { id: metrics; text: "…" }

        // A block asks for the widths of its widest row among all its rows,
        // one far below the window included, so that its card keeps its
        // width while the page scrolls: at its least and on one line, as
        // that row made alone asks.
        function test_block_widths_count_the_rows_out_of_view_data() {
            var long_text = "Une ligne de texte bien plus large que les autres"
            return [
                { tag: "kv pill", kind: "kv", name: "seo_detail_row", near: row({ label: "a", value: "b" }),
                  far: row({ label: "a", value: "b", badge: "Un badge de plusieurs mots", tone: "warning" }) },
                { tag: "heading level", kind: "hn", name: "seo_heading_row", near: row({ label: "H1", value: "a" }),
                  far: row({ label: "H6", value: "a", level: 5 }) },
                { tag: "heading text", kind: "hn", name: "seo_heading_row", near: row({ label: "H1", value: "a" }),
                  far: row({ label: "H2", value: long_text, level: 1 }) },
                { tag: "list name and pill", kind: "list", name: "seo_list_row", near: row({ label: "a", value: "b" }),
                  far: row({ label: long_text, value: "b", badge: "Sans alt", tone: "warning" }) },
                { tag: "list detail", kind: "list", name: "seo_list_row", near: row({ label: "a", value: "b" }),
                  far: row({ label: "a", value: "/" + long_text }) },
                { tag: "link", kind: "links", name: "seo_link_row", near: row({ label: "a", note: "https://a.fr/" }),
                  far: row({ label: long_text, note: "https://b.fr/" }) }
            ]
        }
        function test_block_widths_count_the_rows_out_of_view(data) {
            var block = items => ({ kind: data.kind, title: "T", subtitle: "", body: "", items: items })
            var near = Array.from({ length: 300 }, () => data.near)
            var body = c => findChild(c, "seo_block_body").item
            var ordinary = body(column([block(near)]))
            var alone_column = column([block([data.far])])
            var alone = body(alone_column)
            var list = body(column([block(near.concat([data.far]))]))
            verify(all(list, data.name).length < 300, "the fixture leaves rows out of view")
            verify(alone.Layout.minimumWidth > ordinary.Layout.minimumWidth + 20
                   || alone.Layout.preferredWidth > ordinary.Layout.preferredWidth + 20, "the far row is wider")
            compare(list.Layout.minimumWidth, alone.Layout.minimumWidth)
            compare(list.Layout.preferredWidth, alone.Layout.preferredWidth)
            var made = all(alone_column, data.name)[0]
            fuzzyCompare(alone.Layout.minimumWidth, made.Layout.minimumWidth, 1)
            fuzzyCompare(alone.Layout.preferredWidth, made.implicitWidth, 1)
        }

        // The column asks for the least width of its widest card among all
        // its cards, one far below the window included, as that card made
        // alone asks: its heading, its rows, or the muted line of a block
        // without rows.
        function test_column_least_width_counts_the_cards_out_of_view_data() {
            var wide = "Un titre de bloc bien plus large que toutes les cellules de son contenu"
            return [
                { tag: "title", far: { kind: "kv", title: wide, subtitle: "", items: [row({ label: "a" })] } },
                { tag: "subtitle", far: { kind: "kv", title: "T", subtitle: wide, items: [row({ label: "a" })] } },
                { tag: "pill", far: { kind: "kv", title: "T", subtitle: "", items: [row({ label: "a", badge: "Un badge de plusieurs mots" })] } },
                { tag: "heading level", far: { kind: "hn", title: "T", subtitle: "", items: [row({ label: "H6", value: "a", level: 10 })] } },
                { tag: "list pill", far: { kind: "list", title: "T", subtitle: "", items: [row({ label: "a", badge: "Sans alt" })] } },
                { tag: "outline without headings", far: { kind: "hn", title: "T", subtitle: "", items: [] } }
            ]
        }
        function test_column_least_width_counts_the_cards_out_of_view(data) {
            var near = Array.from({ length: 300 }, () => ({ kind: "links", title: "T", subtitle: "", body: "",
                                                           items: [row({ label: "a" })] }))
            var far = Object.assign({ body: "" }, data.far)
            var ordinary = column(near)
            var alone = column([far])
            var list = column(near.concat([far]))
            verify(all(list, "seo_detail_block").length < 300, "the fixture leaves cards out of view")
            verify(alone.Layout.minimumWidth > ordinary.Layout.minimumWidth + 20, "the far card is wider")
            compare(list.Layout.minimumWidth, alone.Layout.minimumWidth)
            compare(alone.Layout.minimumWidth, all(alone, "seo_detail_block")[0].Layout.minimumWidth)
        }

        // The panel is exactly as high as its wrapped text plus 20 px, and a
        // pill takes the row's tone word as it is, an empty one too.
        function test_code_height_is_fixed_and_pill_tone_is_passed_as_is() {
            var code = column([{ kind: "code", title: "S", subtitle: "", body: "{}", items: [] }])
            var panel = findChild(code, "seo_code_panel")
            compare(panel.Layout.minimumHeight, findChild(code, "seo_code_text").implicitHeight + 20)
            compare(panel.Layout.maximumHeight, panel.Layout.minimumHeight)
            verify(findChild(code, "seo_code_text").clip)
            var list = column([{ kind: "list", title: "L", subtitle: "", body: "",
                                 items: [row({ label: "a", value: "b", badge: "Interne", tone: "" })] }])
            compare(findChild(all(list, "seo_list_row")[0], "seo_list_badge").item.kind, "")
        }

        function test_list_pill_keeps_its_width_beside_a_long_name() {
            var c = column([{ kind: "list", title: "Images", subtitle: "", body: "", items: [
                row({ label: "Une image ".repeat(60), value: "/une/très/longue/adresse/".repeat(20), badge: "Sans alt", tone: "warning" })
            ] }])
            var r = all(c, "seo_list_row")[0]
            var pill = findChild(r, "seo_list_badge")
            compare(pill.width, pill.item.implicitWidth)
            compare(pill.y, 11)
            compare(pill.x + pill.width, r.width, "the pill ends the row")
            verify(findChild(r, "seo_list_name").truncated)
            verify(findChild(r, "seo_list_detail").truncated)
        }

        function test_link_hover_shows_at_once() {
            var c = column([{ kind: "links", title: "Outils", subtitle: "", body: "", items: [
                row({ label: "PageSpeed", note: "https://pagespeed.web.dev/" })
            ] }])
            var r = all(c, "seo_link_row")[0]
            mouseMove(r, 20, 10)
            compare(r.color, Theme.surface_subtle)
            mouseMove(c, 1, c.height + 50)
            compare(r.color, Qt.rgba(0, 0, 0, 0))
        }

        function test_texts_follow_the_reading_direction() {
            UiState.right_to_left = true
            var h = header()
            compare(findChild(h, "seo_subtitle").horizontalAlignment, Text.AlignRight)
            var c = column([{ kind: "kv", title: "T", subtitle: "", body: "", items: [row({ label: "a", value: "b" })] }])
            var r = all(c, "seo_detail_row")[0]
            compare(findChild(r, "seo_detail_key").horizontalAlignment, Text.AlignRight)
            compare(findChild(r, "seo_detail_key").x, 0, "the columns keep their order")
        }

        // Each line of code starts at the reading side: from the panel's left,
        // each indented by its spaces, or in right to left ending at its
        // right edge, a line that begins with Hebrew included.
        function test_code_lines_start_at_the_reading_side_data() {
            return [ { tag: "left to right", rtl: false }, { tag: "right to left", rtl: true } ]
        }
        function test_code_lines_start_at_the_reading_side(row) {
            UiState.right_to_left = row.rtl
            var body = "{\n  \"@type\": \"Bakery\",\n  \"name\": \"מאפיית קורבל\",\n  \"אזור\": \"תל אביב\"\n}"
            var c = column([{ kind: "code", title: "Script #1", subtitle: "", body: body, items: [] }])
            var text = findChild(c, "seo_code_text")
            compare(text.lineCount, 5)
            compare(text.horizontalAlignment, row.rtl ? Text.AlignRight : Text.AlignLeft)
            compare(text.Accessible.name, body)
            var image = grabImage(c)
            var at = text.mapToItem(c, 0, 0)
            var line_height = text.contentHeight / text.lineCount
            // Whether a column of a line is inked (dark letters on the light
            // panel).
            function inked(line, x) {
                for (var y = Math.floor(line * line_height) + 2; y < Math.floor((line + 1) * line_height) - 2; ++y) {
                    var ink = image.pixel(at.x + x, at.y + y)
                    if (ink.r + ink.g + ink.b < 2) return true
                }
                return false
            }
            function start_of(line) {
                for (var x = 0; x < text.width; ++x) if (inked(line, x)) return x
                return -1
            }
            function end_of(line) {
                for (var x = Math.floor(text.width) - 1; x >= 0; --x) if (inked(line, x)) return text.width - x
                return -1
            }
            if (!row.rtl) {
                var starts = [0, 1, 2, 3, 4].map(start_of)
                var indent = starts[1] - starts[0]
                verify(starts[0] >= 0 && starts[0] < 4, "the first line starts at the left: " + starts)
                verify(indent > 8, "the second line is indented: " + starts)
                verify(Math.abs(starts[2] - starts[1]) < 3, "the third line keeps the same indent: " + starts)
                // Its spaces in the Hebrew face, a line without a Latin letter is
                // indented less, but from the left.
                verify(starts[3] > 4 && starts[3] <= starts[1] + 2, "the fourth line is indented from the left: " + starts)
                verify(Math.abs(starts[4] - starts[0]) < 3, "the last line starts where the first does: " + starts)
            } else {
                var ends = [0, 1, 2, 3, 4].map(end_of)
                for (var i = 0; i < ends.length; ++i)
                    verify(ends[i] >= 0 && ends[i] < 5, "line " + i + " ends at the right edge: " + ends)
                verify(start_of(0) > text.width / 2, "a short line stands at the right: " + start_of(0))
            }
        }
    }
}
