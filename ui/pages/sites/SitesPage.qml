import QtQuick
import QtQuick.Layouts
import Pivomark

// The sites list (page "sites"): the toolbar card (search, status tabs,
// reload and add-site buttons), the summary line with the remaining
// referencing credits, then by state the load-error banner, the pulsing
// placeholders (only while no list is kept), the no-sites card, the
// no-result card and the grid of site cards: 4, 3 or 2 columns above 1380 /
// 980 px of content width, 12 px apart.
PageScrollView {
    id: page
    readonly property real side: Theme.page_margin
    readonly property real content_width: width - 2 * side
    readonly property real column_width: contentWidth - 2 * side
    readonly property int columns: content_width > 1380 ? 4 : content_width > 980 ? 3 : 2
    readonly property real card_width: (content_width - (columns - 1) * 12) / columns
    readonly property real card_height: 0.52 * card_width + 196
    readonly property real skeleton_height: card_height + 14
    readonly property real search_width: content_width < 760 ? 200 : 260
    // The listed sites, read once for all the cards.
    readonly property var sites: UiState.visible_sites
    readonly property int shown: sites.length
    readonly property bool loading: UiState.sites_loading
    readonly property string add_label: Tr.t("Ajouter un site")
    readonly property string summary: loading
        ? Tr.t("Chargement de vos sites…")
        : Tr.plural(shown, "{} site affiché sur {}", "{} sites affichés sur {}", UiState.sites_total)

    // Cards and placeholders fill the lines in order, as many a line as the
    // column holds: `columns` while the page fits its view, more once it
    // scrolls sideways and the column is wider than the view.
    readonly property int per_line: Math.max(1, Math.floor((column_width + 12 + 0.001) / (card_width + 12)))
    function cell_x(i) { return (i % per_line) * (card_width + 12) }
    function cell_y(i, item_height) { return Math.floor(i / per_line) * (item_height + 12) }
    function grid_height(count, item_height) {
        var lines = Math.ceil(count / per_line)
        return lines > 0 ? lines * item_height + (lines - 1) * 12 : 0
    }
    // The width a grid of `count` items prefers: about the square root of
    // the count on a line (all of them when fewer), 12 px apart.
    function grid_preferred_width(count, item_width) {
        if (count <= 0) return 0
        var across = Math.min(count, Math.ceil(Math.sqrt(count) - 1e-9))
        return across * item_width + (across - 1) * 12
    }
    // The least width a block of the column asks, 0 while it is absent.
    function least_width(cell) { return cell.item ? cell.item.Layout.minimumWidth : 0 }

    // The content follows a drag as well as the wheel and the bars, which
    // stand 14 px thick along the right and bottom edges.
    interactive: true
    bar_thickness: 14
    content_height: column.y + column.height + bottom_space
    // The toolbar and the summary line, each on one line, and the least
    // width of every block shown under them.
    content_min_width: Math.max(toolbar.min_width, summary_row.min_width, least_width(error_banner),
                                least_width(skeletons), least_width(no_sites), least_width(no_result),
                                least_width(card_grid)) + 2 * side

    Column {
        id: column
        x: page.side
        y: 8
        width: page.column_width
        spacing: 12
        // The card grid is there whenever nothing loads, 0 px high without a
        // row; the column leaves such an item out, so its spacing is kept here.
        bottomPadding: card_grid.active && page.shown === 0 ? 12 : 0

        // The search, then the tabs, and the reload and add buttons at the
        // end, on one line.
        PageCard {
            id: toolbar
            objectName: "sites_toolbar"
            readonly property real min_width: 16 + page.search_width + 12 + tabs.implicitWidth + 12
                                              + 12 + 36 + 12 + add_button.implicitWidth + 16
            width: parent.width
            height: 62

            TextField {
                objectName: "sites_search"
                x: 16
                y: 12
                width: page.search_width
                compact: true
                show_icon: true
                icon: Icons.search
                placeholder: Tr.t("Rechercher un site…")
                text: UiState.sites_search
                onEdited: value => UiState.set_sites_list_search(value)
            }
            SegmentTabs {
                id: tabs
                objectName: "sites_tabs"
                x: 16 + page.search_width + 12
                y: 12
                width: implicitWidth
                height: implicitHeight
                labels: [Tr.t("Tous"), Tr.t("MAJ auto"), Tr.t("Manuelle"), Tr.t("À renouveler")]
                values: ["all", "auto", "manuel", "auto_expiree"]
                onSelected: value => UiState.set_sites_list_filter(value)
                Binding on current_value { value: UiState.sites_filter }
            }
            Rectangle {
                id: reload
                objectName: "sites_reload"
                x: add_button.x - 12 - width
                y: 12
                width: 36
                height: 36
                radius: 9
                border.width: 1
                border.color: Theme.border
                color: reload_area.containsMouse ? Theme.surface_muted : "transparent"
                Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
                Icon {
                    objectName: "sites_reload_icon"
                    x: 9
                    y: 9
                    width: 18
                    height: 18
                    source: Icons.refresh_cw
                    color: Theme.text_secondary
                }
                MouseArea {
                    id: reload_area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: UiState.refresh_sites_list()
                }
            }
            PageButton {
                id: add_button
                objectName: "add_site_button"
                x: toolbar.width - 16 - width
                y: 12
                width: implicitWidth
                height: 32
                kind: "primary"
                // The 15 px icon stands 8.5 px from the top, not on a whole pixel.
                snap_to_pixels: false
                icon: Icons.circle_plus
                text: page.add_label
                onClicked: UiState.open_page("add")
            }
        }

        // The summary, a filler and the credits at the line's end, 10 px
        // apart, on one line. The summary keeps its whole width; a line too
        // narrow for both narrows the credits, down to their least width
        // (60 px at most).
        Item {
            id: summary_row
            objectName: "sites_summary_row"
            readonly property real credits_min_width: Math.min(60, credits.Layout.minimumWidth)
            // The room before the credits: the summary and the two gaps
            // around the filler.
            readonly property real before_credits: Math.ceil(summary_text.implicitWidth) + 2 * 10
            readonly property real min_width: before_credits + credits_min_width
            width: parent.width
            height: Math.max(24, summary_text.height)
            TextLabel {
                id: summary_text
                objectName: "sites_summary"
                width: implicitWidth
                height: Math.max(24, implicitHeight)
                text: page.summary
                px: 13
                color: Theme.text_secondary
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
            }
            Badge {
                id: credits
                objectName: "sites_credits"
                x: summary_row.width - width
                y: (summary_row.height - height) / 2
                width: Math.max(summary_row.credits_min_width,
                                Math.min(implicitWidth, summary_row.width - summary_row.before_credits))
                height: 24
                show_icon: true
                icon: Icons.zap
                kind: UiState.credits_remaining > 0 ? "primary" : "warning"
                text: Tr.plural(UiState.credits_remaining, "{} crédit de référencement disponible",
                                "{} crédits de référencement disponibles")
            }
        }

        Loader {
            id: error_banner
            objectName: "sites_error_banner"
            active: UiState.sites_error !== ""
            visible: active
            width: parent.width
            height: 52
            sourceComponent: LoadErrorBanner {
                message: UiState.sites_error
                onRetry_clicked: UiState.refresh_sites_list()
            }
        }

        Loader {
            id: skeletons
            objectName: "sites_skeletons"
            active: page.loading
            visible: active
            width: parent.width
            sourceComponent: Item {
                // As a card grid: the widest placeholder's least width, and
                // the square-root line of placeholders.
                Layout.minimumWidth: 32
                implicitWidth: page.grid_preferred_width(page.columns * 2, page.card_width)
                height: page.grid_height(page.columns * 2, page.skeleton_height)
                Repeater {
                    model: page.columns * 2
                    SiteCardSkeleton {
                        required property int index
                        x: page.cell_x(index)
                        y: page.cell_y(index, page.skeleton_height)
                        width: page.card_width
                        height: page.skeleton_height
                    }
                }
            }
        }

        Loader {
            id: no_sites
            objectName: "sites_empty"
            active: !page.loading && page.shown === 0 && UiState.sites_total === 0 && UiState.sites_error === ""
            visible: active
            width: parent.width
            height: 380
            sourceComponent: NoSitesCard {}
        }

        Loader {
            id: no_result
            objectName: "sites_no_result"
            active: !page.loading && page.shown === 0 && UiState.sites_total > 0
            visible: active
            width: parent.width
            height: 260
            sourceComponent: NoResultsCard {}
        }

        Loader {
            id: card_grid
            objectName: "sites_grid"
            active: !page.loading
            visible: active
            width: parent.width
            // The lines of cards, 12 px apart, only those in view made.
            sourceComponent: InViewList {
                id: cards
                // A card's width at the least, none without cards; about
                // the square root of the cards on a line by preference.
                Layout.minimumWidth: page.shown > 0 ? page.card_width : 0
                implicitWidth: page.grid_preferred_width(page.shown, page.card_width)
                height: page.grid_height(page.shown, page.card_height)
                spacing: 12
                // One place per line, kept while the list is rebuilt (every
                // search keystroke, every row update): a card takes its
                // place's new row in place instead of being made again.
                model: ListModel { id: lines }
                function sync_lines() {
                    var count = Math.ceil(page.shown / page.per_line)
                    if (lines.count > count) lines.remove(count, lines.count - count)
                    var added = []
                    for (var i = lines.count; i < count; ++i) added.push({ line: i })
                    if (added.length > 0) lines.append(added)
                }
                Component.onCompleted: sync_lines()
                Connections {
                    target: page
                    function onShownChanged() { cards.sync_lines() }
                    function onPer_lineChanged() { cards.sync_lines() }
                }
                delegate: Item {
                    id: line
                    required property int index
                    width: cards.width
                    height: page.card_height
                    // One slot per card of the line, kept while the line's
                    // count changes: only the slots past the new count go,
                    // only the missing ones are made.
                    ListModel { id: slots }
                    function sync_slots() {
                        var count = Math.max(0, Math.min(page.per_line, page.shown - line.index * page.per_line))
                        if (slots.count > count) slots.remove(count, slots.count - count)
                        var added = []
                        for (var i = slots.count; i < count; ++i) added.push({ slot: i })
                        if (added.length > 0) slots.append(added)
                    }
                    onIndexChanged: sync_slots()
                    Component.onCompleted: sync_slots()
                    Connections {
                        target: page
                        function onShownChanged() { line.sync_slots() }
                        function onPer_lineChanged() { line.sync_slots() }
                    }
                    Repeater {
                        model: slots
                        Loader {
                            id: cell
                            required property int index
                            readonly property int place: line.index * page.per_line + index
                            readonly property var modelData: page.sites[place] || ({})
                            x: page.cell_x(place)
                            width: page.card_width
                            sourceComponent: SiteCard {
                                objectName: "site_card"
                                row: cell.modelData
                                width: cell.width
                            }
                        }
                    }
                }
            }
        }
    }
}
