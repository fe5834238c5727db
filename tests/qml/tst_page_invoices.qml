import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The invoices page's count line in each language, the storage line, the
// billing card's fixed title width, alignment, and the three buttons'
// actions; the history card's list states, the year and month groups and
// the invoice lines by download state.
Item {
    id: root
    width: 1032
    height: 700

    Component {
        id: page_component
        InvoicesPage { anchors.fill: parent }
    }

    Component {
        id: line_component
        InvoiceLine { width: 800 }
    }

    Component {
        id: year_component
        YearGroup { width: 800 }
    }

    Component {
        id: month_component
        MonthGroup { width: 800 }
    }

    SignalSpy { id: spy; target: UiState }

    TestCase {
        name: "PageInvoices"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.brand_name = "Pivomark"
            UiState.dark = false
            UiState.right_to_left = false
            rowFiller.invoices([])
            UiState.invoices_loading = false
            UiState.invoices_error = ""
            UiState.account_tab = ""
            UiState.page_scroll_y = 0
            root.width = 1032
        }
        function init() { reset(); spy.clear() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }
        function make() { return createTemporaryObject(page_component, root) }
        function invoices(n) {
            var out = []
            for (var i = 0; i < n; ++i) out.push({ id: i + 1, name: "F-" + (i + 1), year: 2026 })
            return out
        }

        function test_count_line_data() {
            return [
                { tag: "none", lang: "fr", n: 0, text: "0 facture au total" },
                { tag: "one", lang: "fr", n: 1, text: "1 facture au total" },
                { tag: "two", lang: "fr", n: 2, text: "2 factures au total" },
                { tag: "english one", lang: "en", n: 1, text: "1 invoice in total" },
                { tag: "english many", lang: "en", n: 7, text: "7 invoices in total" },
                { tag: "japanese one", lang: "ja", n: 1, text: "1 件の請求書（合計）" },
                { tag: "japanese many", lang: "ja", n: 3, text: "3 件の請求書（合計）" },
            ]
        }
        function test_count_line(row) {
            UiState.ui_lang = row.lang
            rowFiller.invoices(invoices(row.n))
            var page = make()
            compare(findChild(page, "invoices_count_line").text, row.text)
        }

        function test_count_line_follows_the_rows() {
            var page = make()
            var line = findChild(page, "invoices_count_line")
            rowFiller.invoices(invoices(2))
            compare(line.text, "2 factures au total")
            rowFiller.invoices(invoices(1))
            compare(line.text, "1 facture au total")
        }

        // The files go to the Pivomark folder whatever the language's brand.
        function test_storage_line_names_the_export_folder_data() {
            return [
                { tag: "french", lang: "fr", brand: "Pivomark", text: "Les PDF sont enregistrés dans votre dossier Téléchargements › Pivomark" },
                { tag: "english", lang: "en", brand: "Quillstone", text: "PDFs are saved in your Downloads › Pivomark" },
                { tag: "german", lang: "de", brand: "Quillstone", text: "PDFs werden in Ihrem Ordner Downloads › Pivomark gespeichert" },
            ]
        }
        function test_storage_line_names_the_export_folder(row) {
            UiState.ui_lang = row.lang
            UiState.brand_name = row.brand
            var page = make()
            var line = findChild(page, "invoices_storage_line")
            compare(line.text, row.text)
            compare(line.wrapMode, Text.WordWrap)
        }

        function test_alignment_data() {
            return [{ tag: "left to right", rtl: false, align: Text.AlignLeft },
                    { tag: "right to left", rtl: true, align: Text.AlignRight }]
        }
        function test_alignment(row) {
            UiState.right_to_left = row.rtl
            var page = make()
            var names = ["invoices_count_line", "invoices_storage_line", "invoices_billing_title"]
            for (var i = 0; i < names.length; ++i)
                compare(findChild(page, names[i]).horizontalAlignment, row.align, names[i])
        }

        function test_billing_title_keeps_its_width() {
            UiState.ui_lang = "pt"
            var page = make()
            var title = findChild(page, "invoices_billing_title")
            compare(title.width, 268)
            compare(title.wrapMode, Text.NoWrap)
            compare(findChild(page, "invoices_billing_card").width, 300)
            compare(findChild(page, "invoices_summary_card").height, 96)
        }

        // On a page narrower than its content, the summary card is as wide
        // as its count line asks: the total shows whole in every language.
        function test_count_line_shows_whole_on_a_narrow_page_data() {
            return [
                { tag: "fr", lang: "fr" },
                { tag: "de", lang: "de" },
                { tag: "pt", lang: "pt" },
            ]
        }
        function test_count_line_shows_whole_on_a_narrow_page(row) {
            UiState.ui_lang = row.lang
            rowFiller.invoices(invoices(120))
            var page = make()
            page.anchors.fill = undefined
            page.width = 400
            page.height = 600
            var line = findChild(page, "invoices_count_line")
            tryVerify(function() { return line.text.indexOf("120") === 0 })
            verify(line.implicitWidth <= line.width, line.text + " fits its " + line.width + " px")
            compare(findChild(page, "invoices_billing_card").width, 300)
        }

        // The billing card's two buttons hold their labels inside their
        // frames, and the card holds the buttons, in every language; the
        // French label shows whole.
        function test_billing_buttons_hold_their_labels_data() {
            var rows = []
            var langs = ["fr", "de", "en", "es", "he", "it", "ja", "pt"]
            for (var i = 0; i < langs.length; ++i) rows.push({ tag: langs[i], lang: langs[i] })
            return rows
        }
        function test_billing_buttons_hold_their_labels(row) {
            UiState.ui_lang = row.lang
            UiState.right_to_left = row.lang === "he"
            var page = make()
            var card = findChild(page, "invoices_billing_card")
            var names = ["invoices_account_button", "invoices_folder_button"]
            for (var i = 0; i < names.length; ++i) {
                var button = findChild(page, names[i])
                var label = findChild(button, "button_label").item
                var b = button.mapToItem(card, 0, 0, button.width, button.height)
                verify(b.x >= 0 && b.x + b.width <= card.width, names[i] + " inside the card")
                var l = label.mapToItem(button, 0, 0, label.width, label.height)
                verify(l.x >= 0 && l.x + l.width <= button.width, names[i] + " label inside its frame")
                verify(!label.truncated, names[i] + " shows its whole label")
            }
        }

        // The page's button labels, and the buttons showing them, follow a
        // change of language while the page is shown.
        function test_button_labels_follow_the_language() {
            var page = make()
            var rows = [
                { property: "account_label", button: "invoices_account_button", fr: "Gérer mon compte", en: "Manage my account" },
                { property: "folder_label", button: "invoices_folder_button", fr: "Dossier", en: "Folder" },
                { property: "refresh_label", button: "invoices_refresh_button", fr: "Actualiser", en: "Refresh" },
            ]
            var langs = ["fr", "en"]
            for (var k = 0; k < langs.length; ++k) {
                UiState.ui_lang = langs[k]
                for (var i = 0; i < rows.length; ++i) {
                    compare(page[rows[i].property], rows[i][langs[k]], rows[i].property + " " + langs[k])
                    compare(findChild(page, rows[i].button).text, rows[i][langs[k]], rows[i].button + " " + langs[k])
                }
            }
        }

        // A page longer than the window scrolls with a drag as well as with
        // the wheel and the scroll bars.
        function test_a_drag_scrolls_a_long_page() {
            rowFiller.invoices(invoices(3))
            root.height = 200
            var page = make()
            tryVerify(function() { return page.contentHeight > page.height + 100 })
            verify(page.interactive)
            mouseDrag(page, 500, page.height - 40, 0, -120, Qt.LeftButton, Qt.NoModifier, 20)
            tryVerify(function() { return page.contentY > 0 }, 5000, "the drag moved the page")
            tryVerify(function() { return UiState.page_scroll_y === -page.contentY }, 5000, "the shared offset follows")
            root.height = 700
        }

        function test_buttons_data() {
            return [
                { tag: "account", button: "invoices_account_button", signal: "open_page", args: ["account"], tab: "compte" },
                { tag: "folder", button: "invoices_folder_button", signal: "open_invoices_folder", args: [], tab: "factures" },
                { tag: "refresh", button: "invoices_refresh_button", signal: "refresh_invoices", args: [], tab: "factures" },
            ]
        }
        function test_buttons(row) {
            UiState.account_tab = "factures"
            var page = make()
            var tab_when_opened = null
            function note_tab() { tab_when_opened = UiState.account_tab }
            UiState.open_page.connect(note_tab)
            spy.signalName = row.signal
            spy.clear()
            mouseClick(findChild(page, row.button))
            UiState.open_page.disconnect(note_tab)
            compare(spy.count, 1)
            compare(Array.prototype.slice.call(spy.signalArguments[0]), row.args)
            compare(UiState.account_tab, row.tab)
            if (row.signal === "open_page") compare(tab_when_opened, "compte")
        }

        function test_button_faces_data() {
            return [
                { tag: "account light", button: "invoices_account_button", dark: false, border: 1, fill: "#ffffff", other: "#121a2b" },
                { tag: "account dark", button: "invoices_account_button", dark: true, border: 1, fill: "#121a2b", other: "#ffffff" },
                { tag: "folder light", button: "invoices_folder_button", dark: false, border: 1, fill: "#ffffff", other: "#121a2b" },
                { tag: "folder dark", button: "invoices_folder_button", dark: true, border: 1, fill: "#121a2b", other: "#ffffff" },
                { tag: "refresh light", button: "invoices_refresh_button", dark: false, border: 1, fill: "#ffffff", other: "#121a2b" },
                { tag: "refresh dark", button: "invoices_refresh_button", dark: true, border: 1, fill: "#121a2b", other: "#ffffff" },
            ]
        }
        function test_button_faces(row) {
            UiState.dark = row.dark
            var page = make()
            var button = findChild(page, row.button)
            var face = findChild(button, "button_face")
            compare(face.border.width, row.border)
            if (row.border > 0) compare(String(face.border.color), row.dark ? "#314061" : "#d5dae5")
            compare(face.radius, 9)
            compare(button.height, 32)
            compare(String(face.color), row.fill)
            // The icon takes the label's colour.
            compare(String(findChild(button, "button_icon").item.color), row.dark ? "#e8ebf3" : "#0f172a")
            // All three share one face: outlined on the card's colour at
            // rest, tinted under the pointer.
            var hover = row.dark ? "#1d2842" : "#f1f4f9"
            mouseMove(button, button.width / 2, button.height / 2)
            verify(String(face.color) !== hover, row.tag + " fades to the hover tint")
            tryVerify(function() { return String(face.color) === hover }, 1000, row.tag + " hovered")
            mouseMove(page, 1, 1)
            tryVerify(function() { return String(face.color) === row.fill }, 1000, row.tag + " at rest")
            // Only the pointer's changes fade: a theme switch gives the
            // other theme's face at once, as every colour of the page.
            if (row.other === undefined) return
            UiState.dark = !row.dark
            compare(String(face.color), row.other, row.tag + " other theme at once")
        }

        // The count circle: 14 px under the card's top, the brand gradient,
        // the number in white; the two lines centred in the 68 px beside it.
        function test_count_circle() {
            rowFiller.invoices(invoices(3))
            var page = make()
            var card = findChild(page, "invoices_summary_card")
            var circle = findChild(page, "invoices_count_circle")
            var at = circle.mapToItem(card, 0, 0)
            compare([at.x, at.y, circle.width, circle.height, circle.radius], [16, 14, 54, 54, 27])
            compare(circle.gradient, Theme.brand_gradient)
            var number = findChild(page, "invoices_count_number")
            compare(number.text, "3")
            compare(number.px, 20)
            compare(number.font.weight, Font.ExtraBold)
            compare(String(number.color), "#ffffff")
            var line = findChild(page, "invoices_count_line")
            var note = findChild(page, "invoices_storage_line")
            var top = line.mapToItem(card, 0, 0).y
            var bottom = note.mapToItem(card, 0, note.height).y
            fuzzyCompare(top - 14, 14 + 68 - bottom, 1)
            compare(line.mapToItem(card, 0, 0).x, 16 + 54 + 12)
        }

        // Rows as the reply handler leaves them: newest year and month first.
        function grouped_rows() {
            return [
                { id: 1, name: "F-1", year: "2024", month_key: "2024-11", month_label: "Novembre", date: "30/11/2024",
                  year_open: true, month_open: true, downloading: false, saved: false },
                { id: 2, name: "F-2", year: "2024", month_key: "2024-11", month_label: "Novembre", date: "14/11/2024",
                  year_open: true, month_open: true, downloading: true, saved: false },
                { id: 3, name: "F-3", year: "2024", month_key: "2024-02", month_label: "Février", date: "14/02/2024",
                  year_open: true, month_open: false, downloading: false, saved: true },
                { id: 4, name: "F-4", year: "2023", month_key: "2023-11", month_label: "Novembre", date: "05/11/2023",
                  year_open: false, month_open: false, downloading: false, saved: false },
            ]
        }

        function test_list_states_data() {
            return [
                { tag: "first load", loading: true, error: "", rows: false, parts: [false, true, false, false] },
                { tag: "failed first load", loading: false, error: "Service indisponible", rows: false,
                  parts: [true, false, true, false] },
                { tag: "nothing bought", loading: false, error: "", rows: false, parts: [false, false, true, false] },
                { tag: "listed", loading: false, error: "", rows: true, parts: [false, false, false, true] },
                { tag: "failed refresh", loading: false, error: "Service indisponible", rows: true,
                  parts: [true, false, false, true] },
            ]
        }
        function test_list_states(row) {
            UiState.invoices_loading = row.loading
            UiState.invoices_error = row.error
            rowFiller.invoices(row.rows ? grouped_rows() : [])
            var page = make()
            compare(["invoices_error", "invoices_placeholder", "invoices_empty", "invoices_years"].map(function(name) {
                return findChild(page, name).active
            }), row.parts)
        }

        function test_years_and_months_follow_the_rows() {
            rowFiller.invoices(grouped_rows())
            var page = make()
            var list = findChild(page, "invoices_years")
            tryVerify(function() { return findChild(list.item, "invoice_name") !== null })
            // The headers made: the years, and the months of the open year.
            function headers(name) {
                var out = []
                function walk(item) {
                    for (var i = 0; i < item.children.length; ++i) {
                        var child = item.children[i]
                        if (child.objectName === name && child.visible)
                            out.push([child.title, child.count, child.expanded])
                        walk(child)
                    }
                }
                walk(list.item)
                return out
            }
            compare(headers("year_header"), [["Année 2024", 3, true], ["Année 2023", 1, false]])
            compare(headers("month_header"), [["Novembre", 2, true], ["Février", 1, false]])
            spy.signalName = "toggle_invoice_year"
            mouseClick(findChild(list.item, "year_header"))
            compare(spy.signalArguments[0][0], "2024")
            spy.clear()
            spy.signalName = "toggle_invoice_month"
            mouseClick(findChild(list.item, "month_header"))
            compare(spy.signalArguments[0][0], "2024-11")
        }

        // A download's start and end reach the lines already shown: the same
        // year, month and line follow their row; a group opened or closed is
        // built again.
        function test_download_state_updates_the_lines_in_place() {
            rowFiller.invoices(grouped_rows())
            var page = make()
            var list = findChild(page, "invoices_years")
            tryVerify(function() { return findChild(list.item, "invoice_name") !== null })
            var year = findChild(list.item, "year_header")
            var line = findChild(list.item, "invoice_name").parent.parent.parent
            compare(line.invoice.id, 1)
            function with_row(change) {
                return grouped_rows().map(function(row) {
                    return row.id === 1 ? Object.assign({}, row, change) : row
                })
            }
            rowFiller.invoices(with_row({ downloading: true }))
            compare(findChild(list.item, "year_header"), year)
            compare(findChild(list.item, "invoice_name").parent.parent.parent, line)
            compare(findChild(line, "invoice_spinner").active, true)
            rowFiller.invoices(with_row({ saved: true }))
            compare(findChild(list.item, "invoice_name").parent.parent.parent, line)
            compare(findChild(line, "invoice_button_label").text, "Ouvrir")
            compare(findChild(line, "invoice_saved_badge").active, true)
            rowFiller.invoices(with_row({ saved: true, month_open: false }))
            tryVerify(function() { return findChild(list.item, "invoice_name") === null })
        }

        // The history heading starts 6 px in and takes the row up to the
        // refresh button, which ends the row.
        function test_history_header() {
            var page = make()
            var heading = findChild(page, "invoices_history_heading")
            var button = findChild(page, "invoices_refresh_button")
            compare(heading.x, 6)
            compare(heading.x + heading.width, button.x)
            compare(button.x + button.width, heading.parent.width)
        }

        // The year and month headers' cells, the months box inside an open
        // year, and the rounded corners over the first and last groups.
        function test_group_geometry() {
            rowFiller.invoices(grouped_rows())
            var page = make()
            var list = findChild(page, "invoices_years")
            tryVerify(function() { return findChild(list.item, "invoice_name") !== null })
            var cases = [
                { header: "year_header", height: 58, icon: [20, 20, 18], spacing: 14, chevron: 16, right: 16, pill_y: 18 },
                { header: "month_header", height: 46, icon: [16, 15, 16], spacing: 12, chevron: 15, right: 14, pill_y: 12 },
            ]
            for (var i = 0; i < cases.length; ++i) {
                var c = cases[i]
                var header = findChild(list.item, c.header)
                compare(header.height, c.height, c.header)
                var title = findChild(header, "group_title")
                var pill = findChild(header, "group_pill")
                var chevron = findChild(header, "group_chevron")
                var icon = title.parent.children[0]
                var x = function(item) { return item.mapToItem(header, 0, 0).x }
                var y = function(item) { return item.mapToItem(header, 0, 0).y }
                compare([x(icon), y(icon), icon.width], c.icon, c.header + " icon")
                compare(x(title), c.icon[0] + c.icon[2] + c.spacing, c.header + " title")
                compare(y(pill), c.pill_y, c.header + " pill")
                compare(chevron.width, c.chevron, c.header + " chevron")
                // Centred, half a pixel included (15.5 for the month's).
                compare(y(chevron), (c.height - c.chevron) / 2, c.header + " chevron y")
                compare(header.width - x(chevron) - chevron.width, c.right, c.header + " right padding")
                fuzzyCompare(x(chevron) - x(pill) - pill.width, c.spacing, 0.5, c.header + " spacing")
            }
            var box = findChild(list.item, "months_box")
            var year = findChild(list.item, "year_header")
            compare([box.x, box.y, box.width], [16, 10, year.width - 32])
            compare(box.parent.height, box.height + 26)
            compare(findChild(page, "invoices_years_corners").radius, 12)
            compare(findChild(page, "invoices_years_frame").radius, 12)
        }

        // The line stays tinted while the pointer is over its button.
        function test_line_hover_takes_the_button_in() {
            var line = createTemporaryObject(line_component, root, {
                invoice: { id: 7, name: "F-7", date: "30/11/2024", downloading: false, saved: false } })
            var button = findChild(line, "invoice_button")
            tryVerify(function() { return button.width > 0 })
            compare(String(line.color), "#ffffff")
            mouseMove(line, 100, 29)
            tryCompare(line, "color", Theme.surface_subtle)
            mouseMove(button, button.width / 2, button.height / 2)
            tryCompare(line, "color", Theme.surface_subtle)
            compare(String(line.color), "#f8fafc")
            mouseMove(root, 5, root.height - 5)
            tryCompare(line, "color", Theme.surface_raised)
        }

        // A group told nothing draws its bottom divider; only the last of
        // its list leaves it out.
        function test_group_heights_data() {
            return [
                { tag: "year, not told", component: "year", props: {}, height: 59 },
                { tag: "year, not last", component: "year", props: { is_last: false }, height: 59 },
                { tag: "year, last", component: "year", props: { is_last: true }, height: 58 },
                { tag: "month, not told", component: "month", props: {}, height: 47 },
                { tag: "month, last", component: "month", props: { is_last: true }, height: 46 },
            ]
        }
        function test_group_heights(row) {
            var group = createTemporaryObject(row.component === "year" ? year_component : month_component,
                                              root, row.props)
            tryCompare(group, "height", row.height)
        }

        // Squeezed, the headers keep the whole title and the whole chip, and
        // an invoice line narrows its name to the elision mark, never to nothing.
        function test_squeezed_rows_keep_their_texts_data() {
            return [
                { tag: "year", component: "year", header: "year_header",
                  props: { width: 90, year: { label: "2024", count: 12, expanded: false, months: [] } } },
                { tag: "month", component: "month", header: "month_header",
                  props: { width: 80, month_row: { key: "2024-09", label: "Septembre", count: 3, expanded: false, invoices: [] } } },
            ]
        }
        function test_squeezed_rows_keep_their_texts(row) {
            var group = createTemporaryObject(row.component === "year" ? year_component : month_component,
                                              root, row.props)
            var header = findChild(group, row.header)
            var title = findChild(header, "group_title")
            var pill = findChild(header, "group_pill")
            tryVerify(function() { return title.implicitWidth > 0 && pill.implicitWidth > 0 })
            // The row lays its cells out on whole pixels.
            fuzzyCompare(title.width, title.implicitWidth, 1)
            compare(title.truncated, false)
            fuzzyCompare(pill.width, pill.implicitWidth, 1)
        }
        function test_squeezed_line_keeps_the_elision_mark() {
            var line = createTemporaryObject(line_component, root, {
                width: 200,
                invoice: { id: 7, name: "Facture PIVOMARK 2024-0042 abonnement annuel", date: "30/11/2024",
                           downloading: false, saved: true } })
            var texts = findChild(line, "invoice_texts")
            var name = findChild(line, "invoice_name")
            tryVerify(function() { return findChild(line, "invoice_saved_badge").item !== null })
            verify(texts.width > 0, "the name keeps room for its mark")
            verify(name.truncated)
            // The date line is never shortened.
            var date = findChild(line, "invoice_date")
            verify(date.width < date.implicitWidth, "the column is narrower than the date")
            verify(!date.truncated)
            compare(date.lineCount, 1)
            // Only the name gives way: the tile, the badge and the button keep their widths.
            var badge = findChild(line, "invoice_saved_badge")
            var button = findChild(line, "invoice_button")
            compare(findChild(line, "invoice_tile").width, 34)
            fuzzyCompare(badge.width, badge.item.implicitWidth, 1)
            fuzzyCompare(button.width, findChild(button, "invoice_button_content").implicitWidth + 24, 1)
        }

        function test_invoice_line_by_state_data() {
            return [
                { tag: "to download", downloading: false, saved: false, label: "Télécharger", badge: false, spinner: false, clicks: 1, lead_y: 8.5 },
                { tag: "saved", downloading: false, saved: true, label: "Ouvrir", badge: true, spinner: false, clicks: 1, lead_y: 8.5 },
                { tag: "downloading", downloading: true, saved: false, label: "Téléchargement…", badge: false, spinner: true, clicks: 0, lead_y: 9 },
                { tag: "downloading again", downloading: true, saved: true, label: "Téléchargement…", badge: true, spinner: true, clicks: 0, lead_y: 9 },
            ]
        }
        function test_invoice_line_by_state(row) {
            var line = createTemporaryObject(line_component, root, {
                invoice: { id: 7, name: "F-7", date: "30/11/2024", downloading: row.downloading, saved: row.saved } })
            compare(findChild(line, "invoice_button_label").text, row.label)
            // The date as sent: a day/month/year date keeps its order in a
            // right-to-left sentence without any control around it.
            compare(findChild(line, "invoice_date").text, "Date : 30/11/2024")
            compare(findChild(line, "invoice_saved_badge").active, row.badge)
            compare(findChild(line, "invoice_spinner").active, row.spinner)
            spy.signalName = "download_invoice"
            var button = findChild(line, "invoice_button")
            tryVerify(function() { return button.width > 0 })
            // The spinner (14 px) or the icon (15 px) centred in the 32 px face.
            var lead = findChild(line, row.spinner ? "invoice_spinner" : "invoice_button_icon")
            compare(lead.mapToItem(button, 0, 0).y, row.lead_y)
            mouseClick(button)
            compare(spy.count, row.clicks)
            if (row.clicks) compare(spy.signalArguments[0][0], 7)
        }
    
        // The history's heading is never shortened: one longer than the
        // cards' row widens the page, which scrolls sideways, and the heading
        // stays whole before its refresh button.
        // A month's least width is its header's fixed parts (97 px) with its
        // label and pill; a year's, its header's (112 px) or, while open,
        // its widest month's inside the box's 16 px either side; the page
        // is never narrower than the widest year inside the history card.
        function test_group_least_widths_reach_the_page() {
            var rows = grouped_rows()
            rows[2].month_label = "Février, mois des factures annuelles de tous les abonnements professionnels du compte et de ses sites"
            rowFiller.invoices(rows)
            var page = make()
            var list = findChild(page, "invoices_years")
            tryVerify(function() { return list.item !== null && findChild(list.item, "month_header") !== null })
            function least(header) {
                return findChild(header, "group_title").implicitWidth + findChild(header, "group_pill").implicitWidth
            }
            var widest_month = 0
            var years = []
            function walk(item) {
                for (var i = 0; i < item.children.length; ++i) {
                    var child = item.children[i]
                    if (child.objectName === "month_header") {
                        compare(child.parent.Layout.minimumWidth, 97 + least(child), child.title)
                        widest_month = Math.max(widest_month, child.parent.Layout.minimumWidth)
                    }
                    if (child.objectName === "year_header") years.push(child)
                    walk(child)
                }
            }
            walk(list.item)
            var open_year = years[0].parent
            compare(open_year.Layout.minimumWidth, Math.max(112 + least(years[0]), 32 + widest_month))
            compare(years[1].parent.Layout.minimumWidth, 112 + least(years[1]))
            root.width = 700
            verify(32 + widest_month > root.width - 2 * Theme.page_margin - 32, "wider than the card")
            tryCompare(page, "contentWidth", 2 * Theme.page_margin + 32 + open_year.Layout.minimumWidth)
        }

        function test_history_heading_widens_the_page() {
            var page = make()
            var heading = findChild(page, "invoices_history_heading")
            var button = findChild(page, "invoices_refresh_button")
            heading.subtitle = "Consultez, téléchargez et transmettez à votre cabinet comptable toutes les factures "
                               + "de vos abonnements depuis l'ouverture de votre compte professionnel"
            verify(38 + heading.implicitWidth + button.width > root.width - 2 * Theme.page_margin, "longer than the cards' row")
            tryVerify(() => heading.width >= heading.implicitWidth - 0.5, 3000, "the heading whole")
            verify(heading.mapToItem(button.parent, heading.implicitWidth, 0).x <= button.x + 0.5, "before the button")
            verify(page.contentWidth > root.width, "the page scrolls sideways")
        }
}
}
