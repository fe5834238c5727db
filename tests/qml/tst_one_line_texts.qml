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
    Component { id: demo_card; NoticeCard { width: 180; title: Tr.t("Traitement d'exemple terminé.") } }
    Component { id: prefill_block; PrefillBlock { width: 90 } }
    Component { id: card_action; SiteCardAction { width: 70; wide: true; icon: Icons.refresh_cw } }
    Component { id: message_body; MessageBody { width: 120; bubble_width: 100 } }
    Component { id: figure_card; FigureCard { width: 90 } }
    Component { id: quota_tile; QuotaTile { width: 200; remaining: 120; total: 500 } }
    Component { id: preparation_panel; ReferencingPreparationPanel { width: 300 } }

    Component { id: majauto_page; AutoUpdatePage { height: 640 } }
    Component { id: ping_page; PingPage { height: 640 } }
    Component { id: sitemap_page; SitemapPage { height: 640 } }
    Component { id: invoices_page; InvoicesPage { height: 640 } }
    Component { id: searched_admin_page; AdminPage { height: 640 } }
    Component { id: add_page; NewReferencingPage { height: 640 } }
    Component { id: emails_page; EmailsPage { height: 640 } }
    Component { id: assistant_panel; AssistantPanel {} }
    Component { id: update_page; UpdatePage { height: 640 } }
    Component { id: account_page; AccountPage { height: 640 } }
    Component { id: login_screen; LoginScreen {} }
    Component { id: discovery_dialog; DiscoveryEmailDialog {} }

    TestCase {
        name: "OneLineTexts"
        when: windowShown

        readonly property string long_text: "Une phrase bien plus longue que la place que son cadre lui donne"

        function reset() {
            UiState.ui_lang = "fr"
            UiState.right_to_left = false
            UiState.admin_searching = false
            UiState.admin_search_status = ""
            UiState.ping_per_send = 0
            UiState.sitemap_crawl_limit = 0
            UiState.ping_credits_total = 0
            UiState.sitemap_credits_total = 0
            UiState.sitemap_loading = false
            UiState.new_site_preparing = false
            UiState.preparation_status = ""
            UiState.open_mail_id = 0
            rowFiller.invoices([])
            UiState.new_site_keyword_count = 0
            UiState.update_site_id = 0
            UiState.update_site = {}
            UiState.current_subpage = "manual"
            UiState.update_form_loading = false
            UiState.account_loading = true
            UiState.account_tab = "compte"
            UiState.login_view = "login"
            UiState.billing_professionnel = false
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
                { tag: "preparation status", component: preparation_panel, name: "preparation_status",
                  state: { preparation_status: t } },
                // A panel narrower than its disclaimer (in a window narrower
                // than the program allows) still shows no "…".
                { tag: "assistant disclaimer", component: assistant_panel, name: "assistant_disclaimer",
                  props: { width: 300, height: 800 } },
                // So does the privacy link under the discovery dialog's consent.
                { tag: "privacy link", component: discovery_dialog, name: "discovery_email_privacy",
                  props: { width: 300, height: 800 } },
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
    
        // The same texts on their pages, at the page widths of a 1024 and a
        // 1280 px window, in every language with figures as the service
        // sends them: each is drawn whole inside its card, so nothing is
        // drawn over the card's edge or beyond it.
        readonly property var languages: ["fr", "de", "en", "es", "he", "it", "ja", "pt"]
        // The search line's longest form, in each language.
        readonly property var admin_status: ({
            fr: "1200 résultats (les 100 premiers sont affichés, affinez la recherche) · 12000 clients actifs",
            de: "1200 Ergebnisse (die ersten 100 werden angezeigt, verfeinern Sie die Suche) · 12000 aktive Kunden",
            en: "1200 results (the first 100 are shown, refine the search) · 12000 active clients",
            es: "1200 resultados (se muestran los 100 primeros, afine la búsqueda) · 12000 clientes activos",
            he: "1200 תוצאות (מוצגות 100 הראשונות, צמצמו את החיפוש) · 12000 לקוחות פעילים",
            it: "1200 risultati (sono mostrati i primi 100, affina la ricerca) · 12000 clienti attivi",
            ja: "結果 1200 件（最初の 100 件を表示中。検索条件を絞り込んでください） · アクティブなクライアント 12000 件",
            pt: "1200 resultados (são mostrados os 100 primeiros, refine a pesquisa) · 12000 clientes ativos"
        })
        // The status lines a new site's preparation goes through.
        readonly property var preparation_steps: [
            "Vérification de l'accessibilité de votre site…",
            "Contrôle des doublons dans votre compte…",
            "Capture d'écran de votre site…",
            "Préparation des moteurs de recherche et des IA…",
            "Mise en file d'attente de vos mots-clés…",
        ]
        function test_text_stays_inside_its_card_data() {
            var rows = []
            var pages = [
                { tag: "automatic-update hero", component: majauto_page,
                  texts: [["majauto_hero_title", "majauto_hero"]] },
                { tag: "ping", component: ping_page,
                  texts: [["quota_detail", "ping_credits_card"], ["figure_caption", "ping_per_send"],
                          ["figure_value", "ping_per_send"]] },
                { tag: "sitemap", component: sitemap_page,
                  texts: [["quota_detail", "sitemap_credits_card"], ["figure_caption", "sitemap_crawl_depth"],
                          ["figure_value", "sitemap_crawl_depth"]] },
                { tag: "invoices", component: invoices_page,
                  texts: [["invoices_count_line", "invoices_summary_card"],
                          ["invoices_billing_title", "invoices_billing_card"]] },
                { tag: "admin search", component: searched_admin_page,
                  texts: [["admin_search_status", "admin_search_card"]] },
                // Each status line the preparation of a new site goes through.
                { tag: "new-site preparation", component: add_page,
                  texts: [["preparation_status", "form_card"]],
                  states: function() {
                      return preparation_steps.map(function(step) {
                          return { new_site_preparing: true, preparation_status: Tr.t(step) }
                      })
                  } },
                // The keyword count under the new site's keywords, in each
                // of its states with the limits the form starts with.
                { tag: "keyword count", component: add_page,
                  texts: [["keyword_status", "keyword_checker"], ["keyword_count", "keyword_checker"]],
                  states: function() {
                      return [0, 10, 11].map(function(count) { return { new_site_keyword_count: count } })
                  } },
                // An open month's invoice, its date as the service writes it.
                { tag: "invoice line", component: invoices_page,
                  texts: [["invoice_date", "invoice_texts"]],
                  states: function() {
                      return ["30/11/2024", "30 septembre 2024"].map(function(date) {
                          return { invoices: [{ id: 1, name: "Facture 2024-0042", year: "2024", month_key: "2024-11",
                                                month_label: "Novembre", date: date, year_open: true,
                                                month_open: true, downloading: false, saved: true }] }
                      })
                  } },
                // The captions of the form fields, above their boxes.
                { tag: "new-site form captions", component: add_page,
                  texts: [["field_label", "", "each"], ["area_label", "", "each"]] },
                { tag: "update form captions", component: update_page,
                  texts: [["field_label", "", "each"], ["area_label", "", "each"]],
                  states: function() {
                      return ["manual", "config"].map(function(mode) {
                          // The site's details arrive after the form opened,
                          // as the handlers fetch them.
                          return { current_subpage: mode, update_form_loading: true,
                                   update_site: { id: 7, domain: "boulangerie-martin.fr", title: "Site 7",
                                                  url: "https://www.boulangerie-martin.fr/" },
                                   update_site_id: 7, then: { update_form_loading: false } }
                      })
                  } },
                { tag: "ping form caption", component: ping_page, texts: [["area_label", "", "each"]] },
                { tag: "account captions", component: account_page, texts: [["field_label", "", "each"]],
                  states: function() {
                      return [{ account_loading: false, account_tab: "compte", billing_professionnel: true },
                              { account_loading: false, account_tab: "securite" }]
                  } },
                { tag: "sign-in captions", component: login_screen, window: true,
                  texts: [["field_label", "", "each"]],
                  states: function() { return [{ login_view: "login" }, { login_view: "forgot" }] } },
                { tag: "discovery e-mail dialog", component: discovery_dialog, window: true,
                  texts: [["discovery_email_privacy", "discovery_email_consent_column"],
                          ["field_label", "", "each"]] },
                { tag: "assistant panel", component: assistant_panel, window: true,
                  texts: [["assistant_disclaimer", "assistant_panel"]] },
                { tag: "open e-mail", component: emails_page,
                  texts: [["mail_viewer_footnote", "mail_viewer"]],
                  states: function() { return [{ open_mail_id: 3 }] } },
            ]
            // The page area of a 1024 and of a 1280 px window; what stands
            // over the whole window gets the window's size.
            var page_sizes = [{ width: 728 }, { width: 984 }]
            var window_sizes = [{ width: 1024, height: 680 }, { width: 1280, height: 800 }]
            for (var page of pages)
                for (var size of page.window ? window_sizes : page_sizes)
                    rows.push({ tag: page.tag + " at " + size.width, component: page.component, size: size,
                                texts: page.texts, states: page.states })
            return rows
        }
        function named_items(item, name) {
            var out = []
            function walk(it) {
                for (var i = 0; i < it.children.length; ++i) {
                    if (it.children[i].objectName === name) out.push(it.children[i])
                    walk(it.children[i])
                }
            }
            walk(item)
            return out
        }
        // The texts a row names on a page, each with the box it must stand
        // in: [text, box, box's name]. A pair [text, box] names one text in
        // one box (none while the box is hidden); [line, "", "each"] names
        // every shown one-line field line of that name (a caption's
        // Loader), each in its own box, which its field gives the width of.
        function placed_texts(page, pair) {
            if (pair[2] === "each") {
                var lines = []
                tryVerify(function() {
                    lines = named_items(page, pair[0]).filter(l => l.visible && l.item && l.width > 0 && l.single_line)
                    return lines.length > 0
                }, 5000, "a shown " + pair[0])
                return lines.map(l => [l.item, l, pair[0]])
            }
            var card = findChild(page, pair[1])
            // The figure cards stand only on a page wider than 760 px.
            if (!card.visible) return []
            var text = null
            tryVerify(function() {
                text = findChild(card, pair[0])
                return text && text.width > 0 && card.width > 0
            }, 5000, pair[0])
            return [[text, card, pair[1]]]
        }
        function test_text_stays_inside_its_card(row) {
            UiState.ping_per_send = 500
            UiState.sitemap_crawl_limit = 2500
            UiState.ping_credits_total = 1000
            UiState.sitemap_credits_total = 1000
            for (var lang of languages) {
                UiState.ui_lang = lang
                UiState.right_to_left = lang === "he"
                UiState.admin_search_status = admin_status[lang]
                // The states the page is seen in, one at a time, with the
                // texts of this language.
                for (var state of row.states ? row.states() : [{}]) {
                    // Invoices are listed as the reply's handler lists them.
                    for (var key in state)
                        if (key === "invoices") rowFiller.invoices(state[key])
                        else if (key !== "then") UiState[key] = state[key]
                    var page = createTemporaryObject(row.component, root, row.size)
                    if (state.then) {
                        waitForRendering(page)
                        for (var later in state.then) UiState[later] = state.then[later]
                    }
                    for (var pair of row.texts) {
                        for (var placed of placed_texts(page, pair)) {
                            var text = placed[0], box = placed[1]
                            var at = text.mapToItem(box, 0, 0)
                            var drawn = Math.max(text.width, text.contentWidth)
                            var align = text.effectiveHorizontalAlignment
                            var left = at.x + (align === Text.AlignRight ? text.width - drawn
                                               : align === Text.AlignHCenter ? (text.width - drawn) / 2 : 0)
                            var where = lang + ", " + pair[0] + " \"" + text.text + "\" in " + placed[2]
                            verify(!text.truncated, where + ": whole")
                            compare(text.lineCount, 1, where)
                            verify(left >= -0.5 && left + drawn <= box.width + 0.5,
                                   where + ": " + left + " to " + (left + drawn) + " in " + box.width)
                        }
                    }
                    page.destroy()
                }
            }
        }
    }
}
