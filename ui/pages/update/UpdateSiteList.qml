import QtQuick
import QtQuick.Layouts
import Pivomark

// The card from which a site is chosen for an update: the question and its
// explanation, the "Tous / Actifs / Inactifs" tabs and the search field,
// a divider, then the pulsing placeholder while the sites load, the empty
// state when no site is listed, and one card per listed site (in the order
// their updates fall due).
PageCard {
    id: card
    // The page's content width: the search field is 280 px wide from 820 px
    // on, 220 px below.
    property real content_width: width
    readonly property real search_width: content_width < 820 ? 220 : 280
    readonly property bool loading: UiState.sites_loading
    // The listed sites, read once for all the cards.
    readonly property var sites: UiState.visible_sites
    readonly property int shown: sites.length
    // The narrowest the card may be before the page scrolls sideways: its
    // widest block's least width (the header, the empty state or the
    // widest card) within its side padding.
    readonly property real min_width: Math.max(header.Layout.minimumWidth, empty.Layout.minimumWidth,
                                               rows.item ? rows.item.min_width : 0) + 32

    height: stack.implicitHeight

    // Never shown: what every card's dates line and badge take besides
    // their texts, for the list's least width.
    UpdateDatesBlock { id: dates_frame; visible: false }
    Badge { id: badge_frame; visible: false; show_dot: true }

    StackedBlocks {
        id: stack
        width: parent.width
        height: implicitHeight
        top_padding: 14
        bottom_padding: 14
        side_padding: 16
        spacing: 10

        RowLayout {
            id: header
            objectName: "update_list_header"
            Layout.fillWidth: true
            Layout.minimumWidth: texts.least_width + 12 + update_tabs.Layout.preferredWidth + 12 + card.search_width
            spacing: 12
            LayoutMirroring.enabled: false
            Column {
                id: texts
                // The longest word of either text, which never breaks.
                readonly property real least_width: Math.ceil(Math.max(
                    TextWidths.widest_on_one_line([Graphemes.longest_unbreakable(title.text)], title.font),
                    TextWidths.widest_on_one_line([Graphemes.longest_unbreakable(subtitle.text)], subtitle.font)))
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 2
                TextLabel {
                    id: title
                    objectName: "update_list_title"
                    width: parent.width
                    text: Tr.t("Quel référencement voulez-vous mettre à jour ?")
                    px: Theme.type_md
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Theme.align_start
                }
                TextLabel {
                    id: subtitle
                    objectName: "update_list_subtitle"
                    width: parent.width
                    text: Tr.t("Relancez vos mots-clés sur les moteurs pour améliorer progressivement votre positionnement.")
                    px: Theme.type_sm
                    color: Theme.text_tertiary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Theme.align_start
                }
            }
            SegmentTabs {
                id: update_tabs
                objectName: "update_list_tabs"
                // 260 px, or its labels' width when they ask for more.
                Layout.preferredWidth: Math.max(260, implicitWidth)
                Layout.minimumWidth: Layout.preferredWidth
                Layout.maximumWidth: Layout.preferredWidth
                Layout.minimumHeight: 38
                Layout.maximumHeight: 38
                Layout.alignment: Qt.AlignVCenter
                labels: [Tr.t("Tous"), Tr.t("Actifs"), Tr.t("Inactifs")]
                values: ["all", "active", "inactive"]
                onSelected: value => UiState.set_update_list_filter(value)
                Binding on current_value { value: UiState.update_filter }
            }
            TextField {
                objectName: "update_list_search"
                Layout.preferredWidth: card.search_width
                Layout.minimumWidth: card.search_width
                Layout.maximumWidth: card.search_width
                Layout.alignment: Qt.AlignVCenter
                compact: true
                show_icon: true
                icon: Icons.search
                placeholder: Tr.t("Rechercher un site…")
                text: UiState.update_search
                onEdited: value => UiState.set_update_list_search(value)
            }
        }
        Divider {
            objectName: "update_list_divider"
            Layout.fillWidth: true
            Layout.minimumHeight: 1
            Layout.maximumHeight: 1
        }
        Loader {
            objectName: "update_list_placeholder"
            active: card.loading
            visible: active
            Layout.fillWidth: true
            // Its bars and their gaps, neither more nor less.
            Layout.preferredHeight: item ? item.implicitHeight : 0
            Layout.minimumHeight: Layout.preferredHeight
            Layout.maximumHeight: Layout.preferredHeight
            sourceComponent: PlaceholderBars { heights: [56, 56, 56, 56] }
        }
        Loader {
            id: empty
            objectName: "update_list_empty"
            active: !card.loading && card.shown === 0
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            Layout.minimumHeight: item ? item.Layout.minimumHeight : 0
            Layout.minimumWidth: item ? item.Layout.minimumWidth : 0
            sourceComponent: EmptyState {
                id: empty_state
                icon: Icons.globe
                title: UiState.sites_total === 0 ? Tr.t("Aucun site à mettre à jour") : Tr.t("Aucun résultat")
                message: UiState.sites_total === 0
                         ? Tr.t("Ajoutez d'abord un site : vous pourrez ensuite mettre à jour son référencement chaque semaine.")
                         : Tr.t("Aucun site ne correspond à votre recherche.")
                Loader {
                    objectName: "update_list_add_site"
                    active: UiState.sites_total === 0
                    visible: active
                    width: empty_state.content_width
                    height: active ? 40 : 0
                    // What the empty state counts for its own widths.
                    Layout.minimumWidth: item ? item.implicitWidth : 0
                    sourceComponent: Item {
                        implicitWidth: add_button.implicitWidth
                        AccentButton {
                            id: add_button
                            objectName: "update_list_add_button"
                            // Its icon, gap and one-line label within its
                            // padding are both what it asks for and the
                            // least it takes, so the face keeps that width.
                            width: implicitWidth
                            x: Math.max(0, parent.width - width) / 2
                            icon: Icons.circle_plus
                            text: Tr.t("Ajouter un site")
                            onClicked: UiState.open_page("add")
                        }
                    }
                }
            }
        }
        Loader {
            id: rows
            objectName: "update_list_rows"
            // Present whenever the sites are loaded, 0 px high (with its gap)
            // while no site is listed.
            active: !card.loading
            visible: active
            Layout.fillWidth: true
            // Exactly its cards and their gaps.
            Layout.preferredHeight: item ? item.implicitHeight : 0
            Layout.minimumHeight: Layout.preferredHeight
            Layout.maximumHeight: Layout.preferredHeight
            sourceComponent: InViewList {
                id: cards
                // The widest card minimum over all the sites, the cards out
                // of view included (UpdateSiteCard.min_width): how narrow the
                // list may become. It stays the same while the page scrolls.
                readonly property real min_width: RowWidths.widest(
                    card.sites,
                    [{ field: "updated_label", font: dates_frame.date_font, measure: "line", empty: "—" },
                     { field: "next_update_label", font: dates_frame.date_font, measure: "line", empty: "—" },
                     { field: "status_label", font: badge_frame.label_font, measure: "line" }],
                    widths => 20 + 104 + 12 + Math.ceil(dates_frame.frame_width + widths[0] + widths[1]) + 12 + 140
                              + (card.content_width > 760 ? Math.min(60, badge_frame.natural_width(widths[2])) + 12 : 0))
                spacing: 2
                model: card.sites
                delegate: UpdateSiteCard {
                    required property var modelData
                    objectName: "update_site_card"
                    row: modelData
                    width: cards.width
                    content_width: card.content_width
                }
            }
        }
    }
}
