import QtQuick
import QtQuick.Layouts
import Pivomark

// The visit journal: one card listing the site's visits page by page. Its
// toolbar holds the title, the search box (submitted 400 ms after the last
// key or at once on Enter) and the export button; then the sortable table
// head, the visits (six pulsing bars while they load, a message when there
// is none) and the footer: summary, rows per page, "Tout" and the pager.
// The PAGE column shows only on screens wider than 900 px.
Item {
    id: journal
    property var rows: UiState.visit_journal_rows
    property real screen_width: width
    property bool loading: UiState.analytics_loading || UiState.analytics_refreshing
    readonly property int row_count: rows ? (rows.count !== undefined ? rows.count : rows.length) : 0
    readonly property real inner_width: width - 32
    readonly property bool show_page: screen_width > 900
    // The search box: a third of the screen up to 320 px, or as wide as
    // its hint needs.
    readonly property real search_width: Math.max(Math.min(screen_width * 0.32, 320), search.least_width)
    // The country and device columns are 52 and 96 px, or as wide as their
    // titles with the sort mark where a language's title is wider (English
    // "COUNTRY"): a title never runs into the next one.
    readonly property real country_width: Math.max(52, country_head.implicitWidth)
    readonly property real device_width: Math.max(96, device_head.implicitWidth)
    // The five fixed columns, their gaps and 12 px either side: the head's
    // narrowest width. What is left goes to the place, or a third of it
    // while the page column shows (the page takes the other two thirds); a
    // place too long for its column goes on a second line, then ends with
    // "…" and shows whole under the pointer.
    readonly property real fixed_columns_width: 24 + 44 + 132 + 118 + country_width + device_width + 8 * (show_page ? 6 : 5)
    readonly property real free_width: Math.max(inner_width - fixed_columns_width, 0)
    readonly property real place_width: show_page ? free_width / 3 : free_width
    readonly property real page_width: free_width - place_width
    // The narrowest card: its widest row at its least (the table's fixed
    // columns, the toolbar with the title's wider line, the footer with its
    // summary and every chip at its width), with the 16 px margins.
    readonly property real columns_minimum: fixed_columns_width
    readonly property real toolbar_minimum: heading.implicitWidth + search_width + export_button.implicitWidth + 2 * 12
    readonly property real footer_minimum: {
        let least = 12 + 8 * (6 + page_sizes.length)
        for (const part of [summary, rows_label, all_rows, previous_page, page_label, next_page])
            least += Math.ceil(part.implicitWidth)
        for (let i = 0; i < size_chips.count; ++i) {
            const chip = size_chips.itemAt(i)
            if (chip) least += Math.ceil(chip.implicitWidth)
        }
        return least
    }
    readonly property real minimum_width: Math.max(toolbar_minimum, columns_minimum, footer_minimum) + 32
    readonly property var page_sizes: [10, 25, 50, 100, 200, 500]
    readonly property bool has_next_page: UiState.visits_page < UiState.visit_journal_page_count
    // Exactly as tall as its rows, 12 px apart, and 14 px above and below:
    // a parent neither stretches nor squeezes it.
    implicitHeight: column.implicitHeight + 28
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight

    function submit_search() {
        debounce.stop()
        UiState.set_visit_journal_filter(UiState.analytics_visit_search)
    }
    function ask_page(page) {
        UiState.set_visit_journal_page(Math.max(Math.min(page, 2147483647), -2147483648))
    }

    // The box shows the state's search text when something else sets it.
    Connections {
        target: UiState
        function onAnalytics_visit_search_changed() {
            if (search.text !== UiState.analytics_visit_search) search.text = UiState.analytics_visit_search
        }
    }
    Timer {
        id: debounce
        objectName: "journal_search_debounce"
        interval: 400
        onTriggered: journal.submit_search()
    }

    DashboardCard { anchors.fill: parent }

    ColumnLayout {
        id: column
        x: 16
        y: 14
        width: journal.inner_width
        spacing: 12

        RowLayout {
            objectName: "journal_toolbar"
            spacing: 12
            Layout.fillWidth: true
            // The title block takes the row's height and its lines start at
            // the top, as the search box does; the export button is centred.
            SectionHeading {
                id: heading
                objectName: "journal_heading"
                title: Tr.t("Journal des visites")
                subtitle: Tr.t("IP, localisation, appareil et page consultée")
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            JournalSearchBox {
                id: search
                objectName: "journal_search"
                text: UiState.analytics_visit_search
                Layout.preferredWidth: journal.search_width
                Layout.alignment: Qt.AlignTop
                Layout.minimumWidth: journal.search_width
                Layout.maximumWidth: journal.search_width
                // A text the state does not hold yet is an edit, typed or
                // set by a screen reader: it restarts the countdown.
                onTextChanged: {
                    if (text === UiState.analytics_visit_search) return
                    UiState.analytics_visit_search = text
                    debounce.restart()
                }
                onSubmitted: journal.submit_search()
                onCleared: {
                    debounce.stop()
                    UiState.set_visit_journal_filter("")
                }
            }
            BlockExportButton {
                id: export_button
                objectName: "journal_export"
                block_key: "journal"
                Layout.alignment: Qt.AlignVCenter
            }
        }

        Rectangle {
            objectName: "journal_head"
            color: Theme.surface_subtle
            radius: 8
            Layout.fillWidth: true
            Layout.minimumWidth: journal.fixed_columns_width
            Layout.preferredHeight: 34
            Layout.minimumHeight: 34
            Layout.maximumHeight: 34
            // Six cells that stay for the journal's life; the page column's
            // cell comes and goes with the screen's width.
            Row {
                leftPadding: 12
                spacing: 8
                height: 34
                HeadCell { key: "row"; label: "#"; width: 44 }
                HeadCell { key: "date"; label: Tr.t("DATE"); width: 132 }
                HeadCell { key: "ip"; label: "IP"; width: 118 }
                HeadCell { key: "ville"; label: Tr.t("LOCALISATION"); width: journal.place_width }
                HeadCell { id: country_head; key: "pays"; label: Tr.t("PAYS"); width: journal.country_width }
                HeadCell { id: device_head; key: "type"; label: Tr.t("APPAREIL"); width: journal.device_width }
                Loader {
                    objectName: "journal_page_header"
                    active: journal.show_page
                    visible: active
                    sourceComponent: HeadCell { key: "url"; label: Tr.t("PAGE"); width: journal.page_width }
                }
            }
        }

        Loader {
            objectName: "journal_skeleton"
            active: journal.loading
            visible: active
            Layout.fillWidth: true
            // Six bars pulsing in step with every placeholder of the window.
            sourceComponent: Column {
                spacing: 8
                Repeater {
                    model: 6
                    LoadingBlock {
                        objectName: "journal_skeleton_bar"
                        width: journal.inner_width
                        height: 30
                        radius: 8
                    }
                }
            }
        }

        Loader {
            objectName: "journal_empty"
            active: !journal.loading && journal.row_count === 0
            visible: active
            Layout.fillWidth: true
            // Never narrower than its one-line title and the side padding.
            Layout.minimumWidth: item ? item.minimum_width : 0
            sourceComponent: Column {
                readonly property real minimum_width: Math.ceil(title.implicitWidth) + 32
                topPadding: 14
                bottomPadding: 14
                leftPadding: 16
                rightPadding: 16
                spacing: 6
                TextLabel {
                    id: title
                    objectName: "journal_empty_title"
                    width: journal.inner_width - 32
                    text: UiState.analytics_visit_search !== "" ? Tr.t("Aucune visite ne correspond à votre recherche.")
                                                                : Tr.t("Aucune visite enregistrée pour ce site.")
                    color: Theme.text_secondary
                    horizontalAlignment: Text.AlignHCenter
                }
                Loader {
                    objectName: "journal_empty_hint"
                    active: UiState.analytics_visit_search === ""
                    visible: active
                    width: journal.inner_width - 32
                    sourceComponent: TextLabel {
                        text: Tr.t("Assurez-vous d'avoir correctement installé le script de suivi sur toutes les pages de votre site.")
                        px: 12.5
                        color: Theme.text_tertiary
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }

        Loader {
            id: body
            objectName: "journal_body"
            active: !journal.loading
            // Present whenever no fetch runs, rows or not: without rows it
            // still holds its place (and its gap) above the footer. Made at
            // once, so the rows show with the reply that brings them.
            visible: active
            Layout.fillWidth: true
            sourceComponent: InViewList {
                model: journal.rows
                delegate: JournalVisitRow {
                    required property var model
                    required property int index
                    visit: model.modelData !== undefined ? model.modelData : model
                    last: index === journal.row_count - 1
                    // The row's narrowest: its fixed columns; the place
                    // and page columns may shrink to nothing.
                    implicitWidth: journal.fixed_columns_width
                    width: journal.inner_width
                    place_width: journal.place_width
                    country_width: journal.country_width
                    device_width: journal.device_width
                    page_width: journal.page_width
                    show_page: journal.show_page
                }
            }
        }

        RowLayout {
            objectName: "journal_footer"
            spacing: 8
            Layout.fillWidth: true
            // The count of visits shows nowhere else: it keeps its whole
            // line and the card its width.
            TextLabel {
                id: summary
                objectName: "journal_summary"
                text: UiState.visits_caption
                px: 12.5
                color: Theme.text_secondary
                horizontalAlignment: Theme.align_start
                Layout.fillWidth: true
                Layout.minimumWidth: Math.ceil(implicitWidth)
            }
            TextLabel {
                id: rows_label
                objectName: "journal_rows_label"
                text: Tr.t("Lignes :")
                px: 12.5
                color: Theme.text_tertiary
                horizontalAlignment: Theme.align_start
            }
            Repeater {
                id: size_chips
                model: journal.page_sizes
                delegate: JournalFooterChip {
                    required property var modelData
                    objectName: "journal_page_size_" + modelData
                    text: String(modelData)
                    selected: Math.abs(UiState.visits_page_size - modelData) < 0.000001
                    onClicked: UiState.journal_rows_per_page_changed(modelData)
                }
            }
            JournalFooterChip {
                id: all_rows
                objectName: "journal_all_rows"
                text: Tr.t("Tout")
                selected: UiState.visits_page_size === -1
                onClicked: UiState.journal_rows_per_page_changed(-1)
            }
            Item {
                objectName: "journal_pager_gap"
                Layout.preferredWidth: 12
                Layout.minimumWidth: 12
                Layout.maximumWidth: 12
            }
            JournalFooterChip {
                id: previous_page
                objectName: "journal_previous"
                text: "‹"
                enabled_state: UiState.visits_page > 1
                onClicked: journal.ask_page(UiState.visits_page - 1)
            }
            TextLabel {
                id: page_label
                objectName: "journal_page"
                text: UiState.visits_page + " / " + UiState.visit_journal_page_count
                px: 12.5
                font.weight: Font.DemiBold
                horizontalAlignment: Theme.align_start
            }
            JournalFooterChip {
                id: next_page
                objectName: "journal_next"
                text: "›"
                enabled_state: journal.has_next_page
                onClicked: journal.ask_page(UiState.visits_page + 1)
            }
        }
    }

    component HeadCell: JournalSortHeader {
        height: 34
        onSort_requested: (key) => UiState.sort_visits_by(key)
    }
}
