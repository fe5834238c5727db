import QtQuick
import QtQuick.Layouts
import Pivomark

// The "Gardien du site" card: what the service watches on the user's sites
// and whether its e-mails are on; the note shown until the first check; the
// sites whose monitoring can be turned back on; then, for each watched site,
// its status lines. It shows what the guardian's last reply left in UiState
// and fetches nothing; at least 230 high, no scrolling of its own.
DashboardCard {
    id: panel
    objectName: "site_guardian_panel"
    property string title: Tr.t("Gardien du site")
    property string intro_text: Tr.t("Nous surveillons vos sites pour vous, sans rien à installer : en ligne et vitesse (toutes les 5 minutes, jour et nuit), certificat SSL, nom de domaine, liste noire Google, redirections, liens cassés, sitemap, « noindex » et robots.txt (une fois par jour), note Google PageSpeed (une fois par semaine). Un e-mail vous prévient en cas de problème.")
    // UiState's lists; tests give arrays of rows instead.
    property var status_rows: UiState.guardian_status_rows
    property var reactivables: UiState.guardian_reactivables
    readonly property real inner_width: Math.max(0, width - 32)
    readonly property int status_count: status_rows ? (status_rows.count !== undefined ? status_rows.count : status_rows.length) : 0
    readonly property int reactivable_count: reactivables ? (reactivables.count !== undefined ? reactivables.count : reactivables.length) : 0
    implicitHeight: Math.max(230, 14 + card_column.implicitHeight + 14)
    // Its height is fixed: the page neither stretches nor squeezes it.
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight
    // The least width the card keeps (the page scrolls sideways below it):
    // the header's fixed parts and the title down to "…", or the widest
    // least width of the body's parts (a wrapped text's longest word, a
    // line's fixed parts), whichever is larger, inside the 16 px insets.
    readonly property real minimum_width: 32 + Math.max(header_minimum, body_minimum)
    readonly property real header_minimum: 16 + 8 + title_text.Layout.minimumWidth
                                           + (intro_text !== "" ? 8 + 16 + 8 : 0)
    // Every row counts, those out of view included, so that the card keeps
    // its width while the page scrolls.
    readonly property real body_minimum: {
        let widest = Math.ceil(status_word.advanceWidth)
        if (first_check_note.item) widest = Math.max(widest, first_check_note.item.minimum_width)
        if (reactivation_note.item) widest = Math.max(widest, reactivation_note.item.minimum_width)
        if (reactivable_count > 0) widest = Math.max(widest, reactivation_face.minimum_width)
        return Math.max(widest, status_minimum)
    }
    // The widest least width of the status lines, from their texts: each
    // kind's own (GuardianStatusRowView and the line it shows).
    readonly property real status_minimum: RowWidths.widest(status_rows, [
        { field: "etat", font: curve_title_face.font, measure: "kind" },
        { field: "libelle", font: curve_title_face.font, measure: "line" },
        { field: "texte", font: curve_value_face.font, measure: "line" },
        { field: "libelle", font: heading_face.font, measure: "line" },
        { field: "libelle", font: figures_face.font, measure: "word" },
        { field: "libelle", font: site_face.font, measure: "line" },
        { field: "texte", font: curve_value_face.font, measure: "word" },
        { field: "texte", font: detail_face.font, measure: "word" },
        { field: "aide", font: figures_face.font, measure: "set" }], w => {
            switch (w[0]) {
            case "courbe": return Math.ceil(w[1]) + 6 + 16 + 6 + Math.ceil(w[2])  // GuardianCurveRow
            case "groupe": return Math.ceil(w[3])                    // GuardianGroupHeading
            case "chiffres": return w[4] + 6 + 16                   // GuardianFiguresRow
            case "site": return Math.ceil(w[5]) + 8 + w[6]           // GuardianCheckRow, a site
            default: return 10 + 8 + 190 + (w[8] > 0 ? 8 + 16 : 0) + 8 + w[7]  // GuardianCheckRow
            }
        })
    // Never shown: the faces of the lines' texts, and a re-activation row
    // (every row asks for the same width, but for the one whose button
    // turns).
    TextLabel { id: curve_title_face; visible: false; px: 12; font.weight: Font.DemiBold }
    TextLabel { id: curve_value_face; visible: false; px: 11.5 }
    TextLabel { id: heading_face; visible: false; px: 11; font.weight: Font.Bold; font.letterSpacing: 0.4 }
    TextLabel { id: figures_face; visible: false; px: 12.5; font.weight: Font.DemiBold }
    TextLabel { id: site_face; visible: false; px: 13.5; font.weight: Font.Bold }
    TextLabel { id: detail_face; visible: false; px: 12.5 }
    GuardianReactivationRow {
        id: reactivation_face
        visible: false
        // The site being re-activated, whose button turns, while one is.
        row: ({ site: "", site_ref: UiState.guardian_reactivating_site === "" ? "-" : UiState.guardian_reactivating_site })
    }

    // A body note: its longest word is the least width it takes.
    component BodyNote: TextLabel {
        id: note
        readonly property real minimum_width: Math.ceil(note_word.advanceWidth)
        px: 12
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
        TextMetrics { id: note_word; font: note.font; text: Graphemes.longest_unbreakable(note.text) }
    }

    ColumnLayout {
        id: card_column
        x: 16
        y: 14
        width: panel.inner_width
        spacing: 12

        RowLayout {
            objectName: "guardian_header"
            Layout.fillWidth: true
            spacing: 8
            Icon {
                objectName: "guardian_icon"
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                source: Icons.zap
                color: "#16A34A"
            }
            TextLabel {
                id: title_text
                objectName: "guardian_title"
                // Its one-line width, down to "…" alone when the header is
                // short; without the intro button it takes the whole rest of
                // the row, with it the spacer after the button does (a
                // layout only shrinks a filling item, hence the maximum).
                Layout.fillWidth: true
                Layout.minimumWidth: Math.ceil(Math.min(implicitWidth, title_ellipsis.advanceWidth))
                Layout.preferredWidth: Math.ceil(implicitWidth)
                Layout.maximumWidth: panel.intro_text === "" ? Number.POSITIVE_INFINITY : Math.ceil(implicitWidth)
                px: 14
                font.weight: Font.Bold
                text: panel.title
                elide: Text.ElideRight
                TextMetrics { id: title_ellipsis; text: "…"; font: title_text.font }
                horizontalAlignment: Theme.align_start
                verticalAlignment: Text.AlignVCenter
            }
            Loader {
                objectName: "guardian_intro_tip"
                active: panel.intro_text !== ""
                visible: active
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                sourceComponent: HelpTip {
                    width: 16
                    height: 16
                    text: panel.intro_text
                    open_leftward: false
                }
            }
            Loader {
                objectName: "guardian_header_spacer"
                active: panel.intro_text !== ""
                visible: active
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                sourceComponent: Item { }
            }
        }

        ColumnLayout {
            objectName: "guardian_body"
            Layout.fillWidth: true
            spacing: 8
            TextLabel {
                id: status_line
                objectName: "guardian_status_line"
                Layout.fillWidth: true
                px: 12
                color: Theme.text_secondary
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
                text: UiState.guardian_emails_on
                      ? Tr.t("Surveillance automatique, jour et nuit : un e-mail vous prévient en cas de problème.")
                      : Tr.t("Surveillance active, mais les e-mails du Gardien sont coupés (onglet « Alertes »).")
                TextMetrics { id: status_word; font: status_line.font; text: Graphemes.longest_unbreakable(status_line.text) }
            }
            Loader {
                id: first_check_note
                objectName: "guardian_first_check_note"
                active: panel.status_count === 0 && panel.reactivable_count === 0
                visible: active
                Layout.fillWidth: true
                sourceComponent: BodyNote {
                    color: Theme.text_tertiary
                    text: UiState.guardian_message !== "" ? UiState.guardian_message
                                                          : Tr.t("Première vérification dans quelques minutes.")
                }
            }
            Loader {
                id: reactivation_note
                objectName: "guardian_reactivation_note"
                active: panel.reactivable_count > 0
                visible: active
                Layout.fillWidth: true
                sourceComponent: BodyNote {
                    color: Theme.text_secondary
                    text: Tr.t("Ces sites ne sont plus surveillés, car ils ont été retirés de votre compte (ou vous avez demandé à ne plus recevoir nos e-mails). Vous pouvez réactiver la surveillance du Gardien en un clic : cela ne change rien d'autre sur votre compte.")
                }
            }
            // The rows, made while the page shows them; a list without a
            // row takes no cell of the column.
            InViewList {
                id: reactivation_rows
                visible: count > 0
                Layout.fillWidth: true
                spacing: 8
                model: panel.reactivables
                delegate: GuardianReactivationRow {
                    required property var model
                    objectName: "guardian_reactivation_row"
                    width: reactivation_rows.width
                    row: model.modelData !== undefined ? model.modelData : model
                }
            }
            InViewList {
                id: status_lines
                visible: count > 0
                Layout.fillWidth: true
                spacing: 8
                model: panel.status_rows
                delegate: GuardianStatusRowView {
                    required property var model
                    objectName: "guardian_status_row"
                    width: status_lines.width
                    row: model.modelData !== undefined ? model.modelData : model
                }
            }
        }
    }
}
