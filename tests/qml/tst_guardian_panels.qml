import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The site guardian card (its notes, re-activation rows and status lines of
// every kind) and the e-mail alerts card with its switches: what shows for
// which data, texts, colours, sizes and the callbacks raised.
Item {
    id: root
    width: 1100
    height: 900

    Component {
        id: guardian_component
        SiteGuardianPanel {
            width: 900
            // The heights it reports to the layout that holds it.
            readonly property real least_height: Layout.minimumHeight
            readonly property real largest_height: Layout.maximumHeight
        }
    }
    Component {
        id: alerts_component
        EmailAlertsPanel {
            width: 900
            readonly property real least_height: Layout.minimumHeight
            readonly property real largest_height: Layout.maximumHeight
        }
    }

    LayoutSettle { id: layouts }
    SignalSpy { id: reactivate_spy; target: UiState; signalName: "reactivate_guardian_site" }
    SignalSpy { id: alert_spy; target: UiState; signalName: "set_alert_setting" }

    function status(etat, libelle, texte, aide, trace) {
        return { etat: etat, libelle: libelle || "", texte: texte || "", aide: aide || "", trace: trace || "" }
    }
    readonly property var sample_rows: [
        status("site", "boulangerie.fr", "Dernière vérification : 19/12/2026 à 09:00", "ignored"),
        status("chiffres", "En ligne : 99,9 % (30 jours)   ·   Réponse : 412 ms", "", "Explication"),
        status("courbe", "Temps de réponse, 30 jours", "du 20/11 au 19/12, au plus 1,9 s", "Aide",
               "M 0 29 L 50 2 L 100 20"),
        status("groupe", "Sécurité"),
        status("attention", "Certificat SSL", "Expire bientôt", "Le cadenas"),
        status("alerte", "Liens cassés", "3 liens"),
    ]
    readonly property var sample_reactivables: [
        { site: "atelier.fr", site_ref: "gd-1" },
        { site: "cabinet.fr", site_ref: "gd-2" },
        { site: "garage.fr", site_ref: "gd-3" },
    ]
    readonly property var sample_alerts: [
        { cle: "gardien", libelle: "Site hors ligne", aide: "Un e-mail", actif: true },
        { cle: "baisse", libelle: "Forte baisse des visites", aide: "", actif: false },
    ]

    TestCase {
        name: "GuardianPanels"
        when: windowShown

        function init() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.guardian_emails_on = false
            UiState.guardian_message = ""
            UiState.guardian_reactivating_site = ""
            reactivate_spy.clear()
            alert_spy.clear()
        }
        function guardian(rows, reactivables) {
            var panel = createTemporaryObject(guardian_component, root,
                                              { status_rows: rows || [], reactivables: reactivables || [] })
            layouts.settle(panel)
            return panel
        }
        function all(item, name) {
            var out = []
            function walk(it) {
                for (var i = 0; i < it.children.length; ++i) {
                    var c = it.children[i]
                    if (c.objectName === name) out.push(c)
                    walk(c)
                }
            }
            walk(item)
            return out
        }
        function present(item, name) {
            var found = all(item, name)
            return found.length > 0 && (found[0].active === undefined || found[0].active)
        }

        function test_sections_data() {
            return [
                { tag: "nothing yet", rows: [], reac: [], message: "", first: "Première vérification dans quelques minutes.", explain: false, reac_rows: 0, status: 0 },
                { tag: "service message", rows: [], reac: [], message: "Vérification en cours", first: "Vérification en cours", explain: false, reac_rows: 0, status: 0 },
                { tag: "re-activatable only", rows: [], reac: root.sample_reactivables, message: "x", first: "", explain: true, reac_rows: 3, status: 0 },
                { tag: "status rows only", rows: root.sample_rows, reac: [], message: "x", first: "", explain: false, reac_rows: 0, status: 6 },
            ]
        }
        function test_sections(row) {
            UiState.guardian_message = row.message
            var panel = guardian(row.rows, row.reac)
            var note = findChild(panel, "guardian_first_check_note")
            compare(note.active, row.first !== "")
            if (row.first !== "") compare(note.item.text, row.first)
            compare(findChild(panel, "guardian_reactivation_note").active, row.explain)
            compare(all(panel, "guardian_reactivation_row").length, row.reac_rows)
            compare(all(panel, "guardian_status_row").length, row.status)
            verify(panel.height >= 230)
        }

        function test_new_list_rebuilds_rows() {
            var panel = guardian(root.sample_rows, [])
            panel.status_rows = root.sample_rows.slice(0, 2)
            layouts.settle(panel)
            compare(all(panel, "guardian_status_row").length, 2)
            panel.status_rows = []
            layouts.settle(panel)
            verify(findChild(panel, "guardian_first_check_note").active)
        }

        // The card tells the page one height, its own, whatever its rows:
        // 230 until its contents need more, then every line and 8 px more.
        function test_card_reports_its_height_as_fixed() {
            var panel = guardian([], [])
            compare([panel.height, panel.least_height, panel.largest_height], [230, 230, 230])
            var many = []
            for (var i = 0; i < 14; ++i) many.push(status("ok", "Contrôle " + i, "Bon"))
            panel.status_rows = many
            var body = findChild(panel, "guardian_body")
            var header = findChild(panel, "guardian_header")
            function settled() {
                layouts.settle(panel)
                return panel.height === 14 + header.height + 12 + body.height + 14
            }
            tryVerify(function() { return settled() && panel.height > 230 })
            compare([panel.least_height, panel.largest_height], [panel.height, panel.height])
            var line_height = all(panel, "guardian_status_row")[0].height
            var before = panel.height
            panel.status_rows = many.concat([status("ok", "Contrôle de plus", "Bon")])
            tryVerify(function() { return settled() && panel.height === before + line_height + 8 })
            compare([panel.least_height, panel.largest_height], [panel.height, panel.height])
        }

        function test_status_line_and_language_data() {
            return [
                { tag: "mails off", lang: "fr", rtl: false, on: false, title: "Gardien du site",
                  line: "Surveillance active, mais les e-mails du Gardien sont coupés (onglet « Alertes »)." },
                { tag: "mails on", lang: "fr", rtl: false, on: true, title: "Gardien du site",
                  line: "Surveillance automatique, jour et nuit : un e-mail vous prévient en cas de problème." },
                { tag: "english", lang: "en", rtl: false, on: true, title: "Site Guardian",
                  line: "Automatic 24/7 monitoring: an email notifies you if there is an issue." },
                { tag: "hebrew", lang: "he", rtl: true, on: false, title: "שומר האתר",
                  line: "הניטור פעיל, אך הודעות הדוא\"ל של שומר האתר כבויות (לשונית « התראות »)." },
            ]
        }
        function test_status_line_and_language(row) {
            UiState.ui_lang = row.lang
            UiState.right_to_left = row.rtl
            UiState.guardian_emails_on = row.on
            var panel = guardian([], [])
            var title = findChild(panel, "guardian_title")
            var line = findChild(panel, "guardian_status_line")
            compare(title.text, row.title)
            compare(line.text, row.line)
            var align = row.rtl ? Text.AlignRight : Text.AlignLeft
            compare(title.horizontalAlignment, align)
            compare(line.horizontalAlignment, align)
            // The header is never mirrored: the icon stays first on the left.
            var icon = findChild(panel, "guardian_icon")
            verify(icon.mapToItem(panel, 0, 0).x < title.mapToItem(panel, 0, 0).x)
        }

        function test_card_colours_follow_the_theme_data() {
            return [
                { tag: "light", dark: false, card: "#ffffff", border: "#e7eaf1", title: "#0f172a", line: "#475569" },
                { tag: "dark", dark: true, card: "#121a2b", border: "#232f49", title: "#e8ebf3", line: "#a3adc2" },
            ]
        }
        function test_card_colours_follow_the_theme(row) {
            UiState.dark = row.dark
            var panel = guardian([], [])
            var frame = findChild(panel, "dashboard_card_frame")
            compare(String(frame.color), row.card)
            compare(String(frame.border.color), row.border)
            compare(String(findChild(panel, "guardian_title").color), row.title)
            compare(String(findChild(panel, "guardian_status_line").color), row.line)
            compare(String(findChild(panel, "guardian_icon").color), "#16a34a")
        }

        function test_intro_tip_follows_its_text() {
            var panel = guardian([], [])
            verify(findChild(panel, "guardian_intro_tip").active)
            verify(findChild(panel, "guardian_header_spacer").active)
            layouts.settle(panel)
            var title = findChild(panel, "guardian_title")
            var tip = findChild(panel, "guardian_intro_tip")
            // The button follows the title at its own width.
            compare(title.width, Math.ceil(title.implicitWidth))
            compare(tip.x, title.x + title.width + 8)
            panel.intro_text = ""
            verify(!findChild(panel, "guardian_intro_tip").active)
            verify(!findChild(panel, "guardian_header_spacer").active)
            // Alone after the icon, the title takes the rest of the row.
            tryCompare(title, "width", panel.inner_width - 16 - 8)
        }

        function test_line_kind_by_state_data() {
            return [
                { tag: "courbe", etat: "courbe", shows: "guardian_curve_title" },
                { tag: "groupe", etat: "groupe", shows: "guardian_group_heading" },
                { tag: "chiffres", etat: "chiffres", shows: "guardian_figures_text" },
                { tag: "other case", etat: "Chiffres", shows: "guardian_check_label" },
                { tag: "site", etat: "site", shows: "guardian_check_label" },
                { tag: "ok", etat: "ok", shows: "guardian_check_label" },
                { tag: "empty", etat: "", shows: "guardian_check_label" },
            ]
        }
        function test_line_kind_by_state(row) {
            var panel = guardian([status(row.etat, "Libellé")], [])
            var kinds = ["guardian_curve_title", "guardian_group_heading", "guardian_figures_text", "guardian_check_label"]
            for (var i = 0; i < kinds.length; ++i)
                compare(all(panel, kinds[i]).length, kinds[i] === row.shows ? 1 : 0, kinds[i])
        }

        function test_check_lines_data() {
            return [
                { tag: "ok", etat: "ok", aide: "", dot: "#16a34a", detail: "#475569", tip: false },
                { tag: "alerte", etat: "alerte", aide: "A", dot: "#dc2626", detail: "#dc2626", tip: true },
                { tag: "attention", etat: "attention", aide: "A", dot: "#f59e0b", detail: "#475569", tip: true },
                { tag: "panne", etat: "panne", aide: "", dot: "#f97316", detail: "#475569", tip: false },
                { tag: "unknown", etat: "inconnu", aide: "", dot: "#9ca3af", detail: "#475569", tip: false },
            ]
        }
        function test_check_lines(row) {
            var panel = guardian([status(row.etat, "Certificat SSL", "Détail", row.aide)], [])
            var dot = findChild(panel, "guardian_state_dot")
            verify(dot.active)
            compare(String(dot.item.color), row.dot)
            compare(String(findChild(panel, "guardian_check_detail").color), row.detail)
            compare(findChild(panel, "guardian_check_tip").active, row.tip)
            compare(findChild(panel, "guardian_check_label").width, 190)
            compare(findChild(panel, "guardian_check_detail").horizontalAlignment, Text.AlignLeft)
        }

        function test_site_line_is_a_heading() {
            UiState.right_to_left = true
            var panel = guardian([status("site", "boulangerie.fr", "Dernière vérification : hier", "aide"),
                                  status("ok", "boulangerie.fr", "Dernière vérification : hier")], [])
            var lines = all(panel, "guardian_status_row")
            verify(!findChild(lines[0], "guardian_state_dot").active)
            verify(!findChild(lines[0], "guardian_check_tip").active)
            var label = findChild(lines[0], "guardian_check_label")
            compare(label.font.weight, Font.Bold)
            compare(findChild(lines[0], "guardian_check_detail").horizontalAlignment, Text.AlignRight)
            compare(findChild(lines[1], "guardian_check_detail").horizontalAlignment, Text.AlignLeft)
            compare(label.mapToItem(lines[0], 0, 0).y, 8)
            compare(lines[0].height, lines[1].height + 8)
        }

        function test_long_check_label_wraps_in_its_column() {
            var panel = guardian([status("ok", "Court"),
                                  status("ok", "Un libellé de contrôle beaucoup trop long pour tenir sur une seule ligne")], [])
            var lines = all(panel, "guardian_status_row")
            verify(lines[1].height > lines[0].height)
            compare(findChild(lines[1], "guardian_check_label").width, 190)
        }

        // A line narrower than its fixed parts keeps them whole and runs
        // past its end instead of crushing the label column or the tip.
        function test_narrow_lines_keep_their_fixed_parts() {
            var panel = guardian([status("attention", "Certificat SSL", "Expire bientôt", "Le cadenas"),
                                  status("courbe", "Temps de réponse, 30 jours", "du 20/11 au 19/12, au plus 1,9 s", "Aide")], [])
            panel.width = 180
            layouts.settle(panel)
            var lines = all(panel, "guardian_status_row")
            tryCompare(findChild(lines[0], "guardian_check_label"), "width", 190)
            compare(findChild(lines[0], "guardian_state_dot").width, 10)
            compare(findChild(lines[0], "guardian_check_tip").width, 16)
            compare(findChild(lines[1], "guardian_curve_tip").width, 16)
            var title = findChild(lines[1], "guardian_curve_title")
            compare(title.width, Math.ceil(title.implicitWidth))
        }

        // Squeezed, a title gives way down to "…" alone, never below.
        function test_title_shortens_down_to_the_ellipsis() {
            var panel = guardian([], [])
            panel.width = 32 + 16 + 8 + 8 + 16 + 1
            layouts.settle(panel)
            var title = findChild(panel, "guardian_title")
            var dots = Qt.createQmlObject('import QtQuick; TextMetrics { text: "…" }', title)
            dots.font = title.font
            tryCompare(title, "width", Math.ceil(dots.advanceWidth))
            verify(title.truncated)
            dots.destroy()
        }

        function word_width(text, font) {
            var metrics = Qt.createQmlObject('import QtQuick; TextMetrics { }', root)
            metrics.font = font
            metrics.text = text
            var width = Math.ceil(metrics.advanceWidth)
            metrics.destroy()
            return width
        }

        // The card asks the page for the width of its widest line: a
        // check's fixed parts and its detail's longest word, the figures'
        // longest word and tip, the curve's title line, a heading whole, a
        // re-activation's "…" and button. Squeezed below it, the figures
        // still keep their longest word.
        function test_least_width_covers_the_widest_line_data() {
            return [
                { tag: "check line", rows: [status("attention", "SSL", "Expire dans quelques jours: certificatrenouvelable", "Aide")] },
                { tag: "site line", rows: [status("site", "boulangerie-du-quartier.fr", "Dernière vérification : 19/12/2026")] },
                { tag: "figures", rows: [status("chiffres", "En ligne : 99,9 %   ·   Réponse : 412 ms   ·   Google : mobile 87/100, ordinateur 95/100", "", "A")] },
                { tag: "curve", rows: [status("courbe", "Temps de réponse, 30 jours", "du 20/11 au 19/12, au plus 1,9 s", "Aide")] },
                { tag: "heading", rows: [status("groupe", "Pannes des trente derniers jours, toutes comprises")] },
                { tag: "re-activation", rows: [], reac: [{ site: "un-site-au-nom-vraiment-tres-long.fr", site_ref: "r" }] },
            ]
        }
        function test_least_width_covers_the_widest_line(row) {
            var panel = guardian(row.rows, row.reac || [])
            var least = 0
            var line = row.rows.length ? findChild(panel, "guardian_status_row") : null
            switch (row.tag) {
            case "check line":
            case "site line":
                var detail = findChild(line, "guardian_check_detail")
                least = detail.mapToItem(line, 0, 0).x + word_width(Graphemes.longest_unbreakable(detail.text), detail.font)
                break
            case "figures":
                var figures = findChild(line, "guardian_figures_text")
                least = word_width(Graphemes.longest_unbreakable(figures.text), figures.font) + 6
                        + findChild(line, "guardian_figures_tip").width
                break
            case "curve":
                var value = findChild(line, "guardian_curve_value")
                least = value.mapToItem(line, 0, 0).x + Math.ceil(value.implicitWidth)
                break
            case "heading":
                least = Math.ceil(findChild(line, "guardian_group_heading").implicitWidth)
                break
            case "re-activation":
                var reac = findChild(panel, "guardian_reactivation_row")
                var site = findChild(reac, "reactivation_site")
                least = word_width("…", site.font) + 8 + findChild(reac, "reactivation_button").width
                break
            }
            compare(panel.minimum_width, 32 + least)

            panel.width = 120
            layouts.settle(panel)
            if (row.tag === "figures") {
                var words = findChild(panel, "guardian_figures_text")
                compare(words.width, word_width(Graphemes.longest_unbreakable(words.text), words.font))
            }
        }

        // The card's least width counts a line far below the window, out of
        // view, as it counts the same line alone, so that the card keeps
        // its width while the page scrolls.
        function test_least_width_counts_the_lines_out_of_view_data() {
            return [
                { tag: "check line", far: status("attention", "SSL", "Expire: certificatrenouvelableaveclongnom", "Aide") },
                { tag: "site line", far: status("site", "boulangerie-du-quartier-de-la-gare.fr", "Vérifiée") },
                { tag: "curve", far: status("courbe", "Temps de réponse des trente derniers jours", "au plus 1,9 s", "Aide") },
                { tag: "heading", far: status("groupe", "Pannes des trente derniers jours, toutes comprises") },
            ]
        }
        function test_least_width_counts_the_lines_out_of_view(data) {
            var rows = []
            for (var i = 0; i < 200; ++i) rows.push(status("ok", "En ligne", "Oui"))
            var ordinary = guardian(rows, [])
            var alone = guardian([data.far], [])
            var panel = guardian(rows.concat([data.far]), [])
            verify(all(panel, "guardian_status_row").length < 200, "the fixture leaves lines out of view")
            verify(alone.minimum_width > ordinary.minimum_width + 20, "the far line is wider")
            compare(panel.minimum_width, alone.minimum_width)
        }

        // Without lines, the header (icon, title down to "…", intro
        // button) or the status line's longest word sets the least width.
        function test_least_width_of_an_empty_card() {
            var panel = guardian([], [])
            var title = findChild(panel, "guardian_title")
            var line = findChild(panel, "guardian_status_line")
            var header = 16 + 8 + word_width("…", title.font) + 8 + 16 + 8
            var words = word_width(Graphemes.longest_unbreakable(line.text), line.font)
            var note = findChild(panel, "guardian_first_check_note").item
            words = Math.max(words, word_width(Graphemes.longest_unbreakable(note.text), note.font))
            compare(panel.minimum_width, 32 + Math.max(header, words))
            // A new list is measured again.
            panel.status_rows = [status("groupe", "Un intitulé de groupe bien plus large que tout le reste de la carte")]
            layouts.settle(panel)
            var heading = findChild(panel, "guardian_group_heading")
            compare(panel.minimum_width, 32 + Math.ceil(heading.implicitWidth))
        }

        function test_figures_and_curve_lines() {
            UiState.dark = true
            var panel = guardian(root.sample_rows.slice(1, 4), [])
            compare(findChild(panel, "guardian_figures_text").text, root.sample_rows[1].libelle)
            compare(findChild(panel, "guardian_figures_tip").text, "Explication")
            compare(findChild(panel, "guardian_curve_value").text, root.sample_rows[2].texte)
            compare(String(findChild(panel, "guardian_curve_value").color), "#6f7a93")
            var frame = findChild(panel, "guardian_curve_frame")
            compare(frame.height, 56)
            compare(String(frame.color), "#1d2842")
            var line = findChild(panel, "guardian_curve_line")
            compare(line.width, frame.width - 8)
            compare(line.height, 48)
            verify(line.clip, "the curve is drawn within its box")
            compare(line.data[0].pathElements[0].path, "M 0 29 L 50 2 L 100 20")
            var heading = findChild(panel, "guardian_group_heading")
            compare(heading.text, "Sécurité")
            compare(String(heading.color), "#6f7a93")
        }

        function test_reactivation_rows() {
            var panel = guardian([], root.sample_reactivables)
            var rows = all(panel, "guardian_reactivation_row")
            var button = findChild(rows[1], "reactivation_button")
            var idle_width = button.width
            var label = findChild(rows[1], "reactivation_label")
            compare(label.text, "Réactiver la surveillance")
            compare([label.px, label.font.weight], [12, Font.DemiBold])
            compare(idle_width, 12 + Math.ceil(label.implicitWidth) + 12)
            mouseClick(findChild(rows[1], "reactivation_touch"))
            compare(reactivate_spy.count, 1)
            compare(reactivate_spy.signalArguments[0][0], "gd-2")

            UiState.guardian_reactivating_site = "gd-2"
            layouts.settle(panel)
            for (var i = 0; i < rows.length; ++i) {
                compare(findChild(rows[i], "reactivation_button").opacity, 0.5)
                compare(findChild(rows[i], "reactivation_spinner").active, i === 1)
                verify(!findChild(rows[i], "reactivation_touch").enabled)
            }
            tryCompare(button, "width", idle_width + 22)
            mouseClick(findChild(rows[0], "reactivation_touch"))
            compare(reactivate_spy.count, 1)

            UiState.guardian_reactivating_site = ""
            layouts.settle(panel)
            compare(button.opacity, 1)
            verify(!findChild(rows[1], "reactivation_spinner").active)
        }

        function test_long_site_name_keeps_the_button_whole() {
            var panel = guardian([], [{ site: "un-nom-de-site-vraiment-tres-long-".repeat(8) + ".fr", site_ref: "x" }])
            var row = findChild(panel, "guardian_reactivation_row")
            var site = findChild(row, "reactivation_site")
            var button = findChild(row, "reactivation_button")
            verify(site.truncated)
            compare(button.x + button.width, row.width)
            verify(button.width >= findChild(row, "reactivation_label").implicitWidth + 24)
        }

        function alerts(list) {
            var panel = createTemporaryObject(alerts_component, root, { alerts: list })
            layouts.settle(panel)
            return panel
        }

        function test_alert_switches_data() {
            return [
                { tag: "on, light", dark: false, index: 0, track: "#16a34a", knob: 18, asks: false },
                { tag: "off, light", dark: false, index: 1, track: "#d5dae5", knob: 2, asks: true },
                { tag: "off, dark", dark: true, index: 1, track: "#314061", knob: 2, asks: true },
            ]
        }
        function test_alert_switches(row) {
            UiState.dark = row.dark
            var panel = alerts(root.sample_alerts)
            var rows = all(panel, "alert_setting_row")
            compare(rows.length, 2)
            var line = rows[row.index]
            compare(String(findChild(line, "alert_switch_track").color), row.track)
            compare(findChild(line, "alert_switch_knob").x, row.knob)
            compare(findChild(line, "alert_label").text, root.sample_alerts[row.index].libelle)
            mouseClick(findChild(line, "alert_switch_touch"))
            mouseClick(findChild(line, "alert_switch_touch"))
            // The switch waits for the service: both clicks ask the same.
            compare(alert_spy.count, 2)
            for (var i = 0; i < 2; ++i) {
                compare(alert_spy.signalArguments[i][0], root.sample_alerts[row.index].cle)
                compare(alert_spy.signalArguments[i][1], row.asks)
            }
            compare(findChild(line, "alert_switch_knob").x, row.knob)
        }

        function test_a_narrow_alert_row_runs_past_instead_of_squeezing() {
            var panel = alerts([{ cle: "baisse", libelle: "Forte baisse des visites sur votre site principal", aide: "", actif: false }])
            panel.width = 140
            layouts.settle(panel)
            var line = findChild(panel, "alert_setting_row")
            var label = findChild(line, "alert_label")
            tryCompare(findChild(line, "alert_switch_track"), "width", 36)
            compare(label.width, Math.ceil(label.implicitWidth))
            verify(!label.truncated)
            var tip = findChild(line, "alert_help_tip")
            compare(tip.width, 16)
            compare(tip.x, label.x + label.width + 10)
        }

        // The card asks for the room of its widest row (switch, label, tip
        // and the gaps, the one before the empty end cell included, within
        // its 16 px sides); at that width the widest row's tip ends one gap
        // before the card's inner edge.
        function test_alerts_card_reports_its_minimum_width() {
            var long_label = "Forte baisse des visites sur votre site principal, jour après jour"
            var panel = alerts([{ cle: "a", libelle: "Court", aide: "", actif: false },
                                { cle: "b", libelle: long_label, aide: "x", actif: true }])
            var rows = all(panel, "alert_setting_row")
            var label = findChild(rows[1], "alert_label")
            compare(panel.minimum_width, 36 + Math.ceil(label.implicitWidth) + 16 + 30 + 32)
            panel.width = panel.minimum_width
            layouts.settle(panel)
            var tip = findChild(rows[1], "alert_help_tip")
            compare(tip.mapToItem(panel, 0, 0).x + tip.width, panel.width - 16 - 10)

            // Without rows the header alone, its title down to "…".
            var bare = alerts([])
            verify(bare.minimum_width < 120)
            bare.width = bare.minimum_width
            layouts.settle(bare)
            verify(findChild(bare, "alerts_title").truncated)
            var note = findChild(bare, "alerts_note_tip")
            compare(note.mapToItem(bare, 0, 0).x + note.width, bare.width - 16 - 8)
        }

        // Its height, 230 or its contents' if more, is also the least it
        // tells the page; it sets no largest.
        function test_alerts_card_height() {
            var empty = alerts([])
            compare([empty.height, empty.least_height, empty.largest_height], [230, 230, Infinity])
            compare(findChild(empty, "alerts_title").text, "Alertes par e-mail")
            var many = []
            for (var i = 0; i < 12; ++i) many.push({ cle: "k" + i, libelle: "Alerte " + i, aide: "", actif: false })
            var tall = alerts(many)
            var rows = all(tall, "alert_setting_row")
            compare(rows.length, 12)
            compare(rows[1].y - rows[0].y, rows[0].height + 10)
            verify(tall.height > 230)
            compare(tall.height, 14 + findChild(tall, "alerts_header").height + 12
                                 + findChild(tall, "alerts_rows").height + 14)
            compare([tall.least_height, tall.largest_height], [tall.height, Infinity])
        }

        function test_alerts_header_in_hebrew() {
            UiState.ui_lang = "he"
            UiState.right_to_left = true
            var panel = alerts(root.sample_alerts)
            var title = findChild(panel, "alerts_title")
            compare(title.text, "התראות בדוא\"ל")
            compare(title.horizontalAlignment, Text.AlignRight)
            verify(findChild(panel, "alerts_icon").mapToItem(panel, 0, 0).x < title.mapToItem(panel, 0, 0).x)
            compare(findChild(all(panel, "alert_setting_row")[0], "alert_label").horizontalAlignment, Text.AlignRight)
        }
    }
}
