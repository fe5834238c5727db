import QtQuick
import QtQuick.Layouts
import Pivomark

// The job history (page "history"): the filter card (search and CSV export;
// kind and period tabs; result tabs and the count line), the empty state or
// one card per job (placeholders while the file is read), and the footnote.
// Every filter lives in UiState, so the navigation history keeps it; each
// change asks for the list again, rebuilt from the file on this computer.
PageScrollView {
    id: page
    readonly property real side: Theme.page_margin
    readonly property real content_width: width - 2 * side
    readonly property real card_width: contentWidth - 2 * side
    readonly property int row_count: UiState.history_rows.count
    readonly property bool has_rows: row_count > 0
    readonly property bool wide_cards: content_width > 760

    content_height: column.y + column.height + bottom_space
    // The widest least width of the blocks: the footnote on its one line;
    // in the filter card the search field at its least beside the export
    // button, the tab rows at the widths their bars take (their labels'
    // widths, or their shares of the visible width when wider) and the
    // count line down to its ellipsis; the empty state while shown; the job
    // cards, every row's, those out of view included. Rounded
    // up to a whole pixel: the card's layouts place their cells on whole
    // pixels, and a card a fraction narrower would leave its last cell past
    // its padding.
    content_min_width: Math.ceil(Math.max(footnote.implicitWidth,
                                          empty_state.item ? empty_state.item.min_width : 0,
                                          cards_least_width,
                                          32 + Math.max(search.Layout.minimumWidth + 10 + export_button.implicitWidth,
                                                        kind_tabs.width + 10 + period_tabs.width,
                                                        result_tabs.Layout.preferredWidth + 10
                                                        + count_min_width)) + 2 * side)
    // The count line's narrowest: its ellipsis, or its whole text when shorter.
    readonly property real count_min_width: Math.min(Math.ceil(count_line.implicitWidth), Math.ceil(ellipsis.advanceWidth))
    // The widest card's least width over every row: its date and its
    // result label, measured on a card that is never shown.
    readonly property real cards_least_width: RowWidths.widest(
        UiState.history_rows,
        [{ field: "date", font: card_face.date_font, measure: "line" },
         { field: "result_label", font: card_face.label_font, measure: "line" }],
        widths => card_face.least_width(widths[0], widths[1]))
    HistoryJobCard { id: card_face; visible: false; wide: page.wide_cards }
    TextMetrics {
        id: ellipsis
        font: count_line.font
        text: "\u2026"
    }

    Column {
        id: column
        x: page.side
        y: 8
        width: page.card_width
        spacing: 12

        PageCard {
            objectName: "history_filters"
            width: parent.width
            height: filters.implicitHeight + 32

            ColumnLayout {
                id: filters
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12
                LayoutMirroring.enabled: false

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 42
                    spacing: 10
                    TextField {
                        id: search
                        objectName: "history_search"
                        Layout.fillWidth: true
                        show_icon: true
                        icon: Icons.search
                        placeholder: Tr.t("Rechercher un site…")
                        text: UiState.history_query
                        onEdited: value => {
                            UiState.history_query = value
                            UiState.apply_history_filters()
                        }
                    }
                    PageButton {
                        id: export_button
                        objectName: "history_export"
                        Layout.preferredWidth: implicitWidth
                        Layout.preferredHeight: 40
                        Layout.alignment: Qt.AlignVCenter
                        radius: 10
                        padding: 16
                        icon_size: 17
                        // Its 17 px icon is centred on the half pixel of the 40 px face.
                        snap_to_pixels: false
                        label_px: 13.5
                        icon: Icons.table_2
                        icon_color: Theme.text_primary
                        text: Tr.t("Exporter en CSV")
                        enabled: page.has_rows
                        opacity: page.has_rows ? 1 : 0.5
                        onClicked: UiState.export_job_history_csv()
                    }
                }
                // The kinds take 55 % of the room (at most 460 px) and the
                // periods 45 % (at most 300 px), side by side, each never
                // narrower than its labels ask: a narrow page scrolls sideways.
                Row {
                    id: tab_line
                    readonly property real share: Math.max(0, page.content_width - 52)
                    Layout.minimumWidth: implicitWidth
                    spacing: 10
                    SegmentTabs {
                        id: kind_tabs
                        objectName: "history_kind_tabs"
                        width: Math.max(implicitWidth, Math.min(tab_line.share * 0.55, 460))
                        labels: [Tr.t("Tous"), Tr.t("Référencement"), Tr.t("Mise à jour"), Tr.t("Ping"), Tr.t("Sitemap")]
                        values: ["", "new", "update", "ping", "sitemap"]
                        Binding on current_value { value: UiState.history_kind_filter }
                        onSelected: value => {
                            UiState.history_kind_filter = value
                            UiState.apply_history_filters()
                        }
                    }
                    SegmentTabs {
                        id: period_tabs
                        objectName: "history_period_tabs"
                        width: Math.max(implicitWidth, Math.min(tab_line.share * 0.45, 300))
                        labels: [Tr.t("Tout"), Tr.t("7 jours"), Tr.t("30 jours"), Tr.t("90 jours")]
                        values: ["0", "7", "30", "90"]
                        Binding on current_value { value: UiState.history_period_filter }
                        onSelected: value => {
                            UiState.history_period_filter = value
                            UiState.apply_history_filters()
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    SegmentTabs {
                        id: result_tabs
                        objectName: "history_result_tabs"
                        // At most 380 px, never narrower than its labels ask.
                        Layout.preferredWidth: Math.max(implicitWidth, Math.min(page.content_width - 32, 380))
                        labels: [Tr.t("Tous les résultats"), Tr.t("Terminés"), Tr.t("Échecs"), Tr.t("Arrêtés")]
                        values: ["", "ok", "erreur", "arrete"]
                        Binding on current_value { value: UiState.history_result_filter }
                        onSelected: value => {
                            UiState.history_result_filter = value
                            UiState.apply_history_filters()
                        }
                    }
                    TextLabel {
                        id: count_line
                        objectName: "history_count"
                        Layout.fillWidth: true
                        Layout.minimumWidth: page.count_min_width
                        Layout.fillHeight: true
                        text: UiState.history_count_text
                        px: 12
                        color: Theme.text_tertiary
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                }
            }
        }

        // The file on this computer being read: placeholders of job cards.
        Loader {
            objectName: "history_loading"
            active: UiState.history_loading && !page.has_rows
            visible: active
            width: parent.width
            sourceComponent: Column {
                spacing: 12
                Repeater {
                    model: 3
                    LoadingBlock {
                        width: parent.width
                        height: 76
                        radius: Theme.radius_md
                    }
                }
            }
        }

        Loader {
            id: empty_state
            objectName: "history_empty"
            active: !page.has_rows && !UiState.history_loading
            visible: active
            width: parent.width
            sourceComponent: EmptyState {
                readonly property real min_width: Layout.minimumWidth
                icon: Icons.history
                title: UiState.history_total === 0 ? Tr.t("Aucun traitement enregistré pour l'instant")
                                                   : Tr.t("Aucun traitement ne correspond à ces filtres")
                message: UiState.history_total === 0
                         ? Tr.t("Chaque référencement, mise à jour, ping ou sitemap apparaîtra ici, avec sa date et son résultat.")
                         : Tr.t("Modifiez la recherche ou les filtres pour voir plus de résultats.")
            }
        }

        InViewList {
            id: history_cards
            objectName: "history_cards"
            width: parent.width
            spacing: column.spacing
            model: UiState.history_rows
            delegate: HistoryJobCard {
                required property string date
                required property string detail
                required property string kind
                required property string kind_label
                required property string result
                required property string result_label
                required property string site
                objectName: "history_card"
                width: column.width
                wide: page.wide_cards
                row: ({ date: date, detail: detail, kind: kind, kind_label: kind_label,
                        result: result, result_label: result_label, site: site })
            }
        }

        TextLabel {
            id: footnote
            objectName: "history_footnote"
            width: parent.width
            text: Tr.t("L'historique suit votre compte sur tous vos ordinateurs (une copie reste sur cet ordinateur hors connexion).")
            px: 11.5
            color: Theme.text_tertiary
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
