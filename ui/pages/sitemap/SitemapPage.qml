import QtQuick
import QtQuick.Layouts
import Pivomark

// The sitemap generator (page "sitemap"): the sitemaps left and, from 760 px
// of content width, how deep the crawler goes; the reason no generation may
// start; the last saved sitemap; the exploration console while a sitemap run
// is followed or its pages are kept; the sites, each starting its own
// generation (one at a time), with their refresh button, load error, loading
// rows or empty state; then the three steps.
PageScrollView {
    id: page
    // The pages the crawl found: the state's list (a ListModel in tests).
    property var console_lines: UiState.sitemap_console
    objectName: "sitemap_page"
    readonly property real side: Theme.page_margin
    readonly property real content_width: width - 2 * side
    // The sites: the state's list model (a plain array in tests).
    property var sites: UiState.sitemap_sites
    readonly property bool has_sites: (sites.count !== undefined ? sites.count : sites.length) > 0
    readonly property bool sitemap_followed: UiState.job_kind === "sitemap"
    readonly property var steps: [
        { title: Tr.t("Générez"),
          description: Tr.t("Le robot explore vos pages (liens internes, robots.txt, sitemap existant).") },
        { title: Tr.t("Téléchargez"),
          description: Tr.t("Le fichier sitemap.xml est enregistré sur votre ordinateur et envoyé par e-mail.") },
        { title: Tr.t("Déposez-le"),
          description: Tr.t("Envoyez-le à la racine de votre site (FTP) puis déclarez-le dans robots.txt.") }
    ]

    content_height: column.implicitHeight
    // The site list's and the console's headings stay on their lines beside
    // their buttons, the steps on theirs, the error's longest piece and the
    // empty state's title whole while shown, and no site card (made or not)
    // or last result narrower than its own least width.
    content_min_width: Math.max(sites_header_min_width + 32, steps_row.Layout.minimumWidth,
                                site_error.item ? site_error.item.min_width + 32 : 0,
                                site_empty.item ? site_empty.item.Layout.minimumWidth + 32 : 0,
                                Math.max(cards_least_width, site_list.item ? site_list.item.min_width : 0) + 32,
                                last_result.item ? last_result.item.min_width : 0,
                                console_card.item ? console_card.item.min_width : 0) + 2 * side
    // The site panel's heading row at its least: the heading's least width
    // 6 px in, 12 px before the refresh button.
    readonly property real sites_header_min_width: 6 + heading.Layout.minimumWidth + 12 + refresh_button.Layout.preferredWidth
    // The widest card's least width over every site: its last sitemap line,
    // measured on a card that is never shown.
    readonly property real cards_least_width: RowWidths.widest(
        page.sites,
        [{ field: "last_sitemap", font: card_face.last_font, measure: "line" }],
        widths => card_face.least_width(widths[0]))
    SitemapSiteCard { id: card_face; visible: false }

    StackedBlocks {
        id: column
        width: page.contentWidth
        side_padding: page.side
        top_padding: 8
        bottom_padding: page.bottom_space
        spacing: 12

        RowLayout {
            objectName: "sitemap_summary_row"
            Layout.fillWidth: true
            Layout.minimumHeight: 96
            Layout.maximumHeight: 96
            spacing: 12
            PageCard {
                objectName: "sitemap_credits_card"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: quota.item ? quota.item.min_width : 0
                Loader {
                    objectName: "sitemap_credits_loading"
                    active: UiState.sitemap_loading
                    visible: active
                    x: 18
                    y: 18
                    width: parent.width - 36
                    height: 60
                    sourceComponent: LoadingBlock {}
                }
                Loader {
                    id: quota
                    objectName: "sitemap_quota"
                    active: !UiState.sitemap_loading
                    visible: active
                    anchors.fill: parent
                    sourceComponent: QuotaTile {
                        icon: Icons.file_code
                        remaining: UiState.sitemap_credits
                        total: UiState.sitemap_credits_total
                        unit: Tr.t("sitemaps restants")
                    }
                }
            }
            Loader {
                objectName: "sitemap_crawl_depth"
                active: page.content_width > 760
                visible: active
                // Its texts' width and padding, which the row never squeezes.
                Layout.minimumWidth: 320
                Layout.preferredWidth: 320
                Layout.minimumHeight: item ? item.least_height : 0
                Layout.preferredHeight: Layout.minimumHeight
                Layout.fillHeight: true
                sourceComponent: FigureCard {
                    caption: Tr.t("Exploration jusqu'à")
                    value: UiState.sitemap_crawl_limit + Tr.t(" pages par site")
                }
            }
        }
        Loader {
            objectName: "sitemap_blocker"
            active: UiState.sitemap_notice !== ""
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            Layout.minimumHeight: Layout.preferredHeight
            sourceComponent: NoticeBanner { text: UiState.sitemap_notice }
        }
        Loader {
            id: last_result
            objectName: "sitemap_last_result"
            active: UiState.last_sitemap_path !== ""
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            Layout.minimumHeight: Layout.preferredHeight
            sourceComponent: SitemapLastResultCard { path: UiState.last_sitemap_path }
        }
        Loader {
            id: console_card
            objectName: "sitemap_console"
            active: (page.sitemap_followed && (UiState.job_running || UiState.job_finished))
                    || page.console_lines.count > 0
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            Layout.minimumHeight: Layout.preferredHeight
            sourceComponent: SitemapConsoleCard { lines: page.console_lines }
        }
        PageCard {
            objectName: "sitemap_sites_panel"
            Layout.fillWidth: true
            Layout.preferredHeight: sites_column.implicitHeight
            StackedBlocks {
                id: sites_column
                width: parent.width
                side_padding: 16
                top_padding: 16
                bottom_padding: 16
                spacing: 4
                RowLayout {
                    id: sites_header
                    objectName: "sitemap_sites_header"
                    Layout.fillWidth: true
                    // Fixed at its heading's or its button's height, the taller.
                    Layout.preferredHeight: Math.max(heading.implicitHeight, 32) + 8
                    Layout.minimumHeight: Layout.preferredHeight
                    Layout.maximumHeight: Layout.preferredHeight
                    spacing: 12
                    SectionHeading {
                        id: heading
                        Layout.fillWidth: true
                        Layout.leftMargin: 6
                        Layout.alignment: Qt.AlignTop
                        title: Tr.t("Choisissez le site")
                        subtitle: Tr.t("Le logiciel explore votre site et génère un sitemap.xml prêt à déposer à la racine.")
                    }
                    PageButton {
                        id: refresh_button
                        objectName: "sitemap_refresh"
                        kind: "plain"
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: implicitWidth
                        Layout.preferredHeight: 32
                        icon: Icons.refresh_cw
                        icon_color: Theme.text_primary
                        // Only the pointer's tint fades: a theme switch
                        // recolours the button at once, as the cards.
                        theme_fades: false
                        // Its 15 px icon is centred on the half pixel of the 32 px face.
                        snap_to_pixels: false
                        text: Tr.t("Actualiser")
                        onClicked: UiState.refresh_sitemap_tool()
                    }
                }
                Loader {
                    id: site_error
                    objectName: "sitemap_error"
                    active: UiState.sitemap_message !== ""
                    visible: active
                    Layout.fillWidth: true
                    Layout.preferredHeight: item ? item.implicitHeight : 0
                    Layout.minimumHeight: Layout.preferredHeight
                    sourceComponent: TextLabel {
                        id: error_text
                        // Between words only: its longest piece on one line.
                        readonly property real min_width: Math.ceil(longest_piece.advanceWidth)
                        text: UiState.sitemap_message
                        px: 13
                        color: Theme.kind_text_color("danger")
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Theme.align_start
                        TextMetrics { id: longest_piece; font: error_text.font; text: Graphemes.longest_unbreakable(error_text.text) }
                    }
                }
                Loader {
                    objectName: "sitemap_loading_rows"
                    active: UiState.sitemap_loading
                    visible: active
                    Layout.fillWidth: true
                    // Three 64 px rows 10 px apart, no more and no less.
                    Layout.preferredHeight: 3 * 64 + 2 * 10
                    Layout.minimumHeight: Layout.preferredHeight
                    Layout.maximumHeight: Layout.preferredHeight
                    sourceComponent: Column {
                        spacing: 10
                        Repeater {
                            model: 3
                            LoadingBlock {
                                width: parent.width
                                height: 64
                            }
                        }
                    }
                }
                Loader {
                    id: site_empty
                    objectName: "sitemap_empty"
                    active: !UiState.sitemap_loading && !page.has_sites
                    visible: active
                    Layout.fillWidth: true
                    Layout.preferredHeight: item ? item.implicitHeight : 0
                    Layout.minimumHeight: Layout.preferredHeight
                    sourceComponent: EmptyState {
                        icon: Icons.globe
                        title: Tr.t("Aucun site pour l'instant")
                        message: Tr.t("Ajoutez d'abord un site pour pouvoir générer son sitemap.")
                    }
                }
                Loader {
                    id: site_list
                    objectName: "sitemap_site_list"
                    // Present, empty, under the empty state when there is no site.
                    active: !UiState.sitemap_loading
                    visible: active
                    Layout.fillWidth: true
                    Layout.preferredHeight: item ? item.implicitHeight : 0
                    // Every row is fixed at 76 px, so is the list that holds
                    // them; with no row it asks for nothing.
                    Layout.minimumHeight: item ? item.implicitHeight : 0
                    Layout.maximumHeight: item && item.count > 0 ? item.implicitHeight : Infinity
                    sourceComponent: InViewList {
                        id: cards
                        // The widest of the least widths of the cards made
                        // (a starting card's button label counts here).
                        readonly property real min_width: {
                            var w = 0
                            for (var i = 0; i < made.length; ++i)
                                if (made[i].min_width !== undefined) w = Math.max(w, made[i].min_width)
                            return w
                        }
                        spacing: 2
                        model: page.sites
                        delegate: SitemapSiteCard {
                            required property var model
                            objectName: "sitemap_site_card"
                            site: model.modelData !== undefined ? model.modelData : model
                            width: cards.width
                        }
                    }
                }
            }
        }
        PageCard {
            objectName: "sitemap_steps_panel"
            Layout.fillWidth: true
            Layout.preferredHeight: steps_row.implicitHeight + 28
            RowLayout {
                id: steps_row
                objectName: "sitemap_steps_row"
                x: 16
                y: 14
                width: parent.width - 32
                spacing: 24
                readonly property real minimum_width: {
                    var sum = 2 * spacing
                    for (var i = 0; i < step_items.count; ++i)
                        if (step_items.itemAt(i)) sum += step_items.itemAt(i).minimum_width
                    return sum
                }
                // The steps' unwrapped widths side by side, with the same spacing.
                readonly property real preferred_width: {
                    var sum = 2 * spacing
                    for (var i = 0; i < step_items.count; ++i)
                        if (step_items.itemAt(i)) sum += step_items.itemAt(i).natural_width
                    return sum
                }
                // What the row tells of its widths, its 16 px either side
                // included: its steps' least and preferred ones, no largest.
                Layout.minimumWidth: minimum_width + 32
                Layout.preferredWidth: preferred_width + 32
                Layout.maximumWidth: Infinity
                // Each step starts from its unwrapped width; the room left
                // over, or missing, is shared in equal parts, no step going
                // below its longest word.
                readonly property var step_widths: {
                    var preferred = [], minimum = []
                    for (var i = 0; i < step_items.count; ++i) {
                        var step = step_items.itemAt(i)
                        preferred.push(step ? step.natural_width : 0)
                        minimum.push(step ? step.minimum_width : 0)
                    }
                    return RowWidths.shared(preferred, minimum, width - spacing * Math.max(0, preferred.length - 1))
                }
                Repeater {
                    id: step_items
                    model: page.steps
                    NumberedStep {
                        required property var modelData
                        required property int index
                        objectName: "sitemap_step"
                        Layout.preferredWidth: steps_row.step_widths[index] || 0
                        // Every step as high as the tallest one.
                        Layout.fillHeight: true
                        number: index + 1
                        title: modelData.title
                        description: modelData.description
                    }
                }
            }
        }
    }
}
