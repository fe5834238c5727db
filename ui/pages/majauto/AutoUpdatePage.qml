import QtQuick
import QtQuick.Layouts
import Pivomark

// The automatic-update service (page "majauto"): the hero card with, on
// wide pages, the summary of active sites; the load error; the
// subscriptions card with its filter tabs and "MAJ manuelle" (beside the
// heading from 980 px of content width, in a row of their own below), the
// loading rows, the empty state and the site cards; then the three steps of
// how it works. Widths are the page's content width: the visible width less
// the page's side insets.
PageScrollView {
    id: page
    objectName: "majauto_page"
    readonly property real side: Theme.page_margin
    readonly property real content_width: width - 2 * side
    readonly property bool wide_head: content_width >= 980
    readonly property bool summary_shown: content_width > 1000
    // The sites under the service: the state's list model (a plain array
    // in tests).
    property var sites: UiState.majauto_sites
    readonly property bool has_sites: (sites.count !== undefined ? sites.count : sites.length) > 0
    readonly property var steps: [
        { title: Tr.t("1. Configurez"),
          text: Tr.t("Titre, description, mots-clés et moteurs : la MAJ auto réutilise votre configuration.") },
        { title: Tr.t("2. Activez"),
          text: Tr.t("Choisissez vos sites et activez leur MAJ auto, sans engagement.") },
        { title: Tr.t("3. On s'occupe du reste"),
          text: Tr.t("Nos serveurs relancent votre référencement tous les 3 jours, automatiquement.") }
    ]
    // The narrowest each section can be, and the narrowest the sections can
    // be before the page scrolls sideways.
    readonly property real hero_minimum: hero.minimum_width + (summary_shown ? 312 : 0)
    readonly property real subscriptions_minimum: Math.max(
        32 + 300 + 24 + manual_probe.implicitWidth,
        32 + site_list_minimum,
        // The heading beside its tabs and "MAJ manuelle" on a wide page.
        32 + subscriptions_heading.Layout.minimumWidth + (wide_head ? 12 + 300 + 12 + manual_probe.implicitWidth : 0),
        32 + empty_state_minimum)
    // The site list is as narrow as its widest card can be (none without
    // sites): the miniature, the badge at its least, the site's buttons and
    // the row's gaps and paddings.
    readonly property real site_list_minimum: {
        void sites.revision
        var rows = sites.count !== undefined ? sites.count : sites.length
        var active = false, inactive = false
        for (var i = 0; i < rows; ++i) {
            if ((sites.get ? sites.get(i) : sites[i]).active) active = true
            else inactive = true
        }
        return Math.max(active ? 104 + active_badge_probe.Layout.minimumWidth + 2 * 116 + 8 + 56 : 0,
                        inactive ? 104 + inactive_badge_probe.Layout.minimumWidth + 116 + 56 : 0)
    }
    // The empty state: its message or its button, 16 px in on each side.
    readonly property real empty_state_minimum: empty_state.item
        ? Math.max(empty_state.item.message_minimum, empty_state.item.button_minimum) + 32 : 0
    readonly property real steps_minimum: Math.max(steps_row.minimum_width, 32 + steps_heading.Layout.minimumWidth)
    // The error's longest unbreakable piece beside the whole "Réessayer".
    readonly property real error_minimum: error_banner.item ? error_banner.item.minimum_width : 0
    readonly property real sections_minimum: Math.max(hero_minimum, subscriptions_minimum, steps_minimum, error_minimum)
    // Each section is the content width; only one that cannot shrink to it
    // keeps its own least width, and the page scrolls sideways to show it.
    function section_width(least) {
        return Math.max(content_width, least)
    }

    content_height: column.implicitHeight
    content_min_width: sections_minimum + 2 * side

    StackedBlocks {
        id: column
        width: page.contentWidth
        side_padding: page.side
        // As tall as the view above the launcher's lane while the content
        // is shorter: the filler takes what it leaves.
        height: Math.max(implicitHeight, page.height - Theme.launcher_lane)
        top_padding: 8
        // Under the filler the view adds the launcher's lane: together they
        // leave the page's bottom padding below it.
        bottom_padding: page.bottom_space
        spacing: 12

        RowLayout {
            id: hero_row
            objectName: "majauto_hero_row"
            Layout.fillWidth: true
            Layout.maximumWidth: page.section_width(page.hero_minimum)
            spacing: 12
            readonly property real row_height: page.summary_shown ? Math.max(hero.implicitHeight, 170) : hero.implicitHeight
            Layout.preferredHeight: row_height
            AutoUpdateHeroCard {
                id: hero
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Loader {
                objectName: "majauto_summary"
                active: page.summary_shown
                visible: active
                Layout.preferredWidth: 300
                Layout.minimumWidth: 300
                Layout.maximumWidth: 300
                Layout.fillHeight: true
                sourceComponent: ActiveSitesPanel {}
            }
        }
        Loader {
            id: error_banner
            objectName: "majauto_error"
            active: UiState.majauto_error !== ""
            visible: active
            Layout.fillWidth: true
            Layout.maximumWidth: page.section_width(page.error_minimum)
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: LoadErrorBanner {
                wraps: true
                message: UiState.majauto_error
                onRetry_clicked: UiState.load_majauto_info()
            }
        }
        PageCard {
            id: subscriptions
            objectName: "majauto_subscriptions_card"
            Layout.fillWidth: true
            Layout.maximumWidth: page.section_width(page.subscriptions_minimum)
            Layout.preferredHeight: subscriptions_column.implicitHeight
            StackedBlocks {
                id: subscriptions_column
                width: parent.width
                side_padding: 16
                top_padding: 14
                bottom_padding: 14
                spacing: 12
                RowLayout {
                    objectName: "majauto_head_row"
                    Layout.fillWidth: true
                    spacing: 12
                    SectionHeading {
                        id: subscriptions_heading
                        objectName: "majauto_subscriptions_heading"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        title: Tr.t("Vos abonnements")
                        subtitle: Tr.t("Mises à jour automatiques de vos référencements, tous les 3 jours")
                    }
                    Loader {
                        objectName: "majauto_wide_tabs"
                        active: page.wide_head
                        visible: active
                        Layout.preferredWidth: 300
                        Layout.minimumWidth: 300
                        Layout.maximumWidth: 300
                        Layout.preferredHeight: 38
                        Layout.alignment: Qt.AlignTop
                        sourceComponent: FilterTabs {}
                    }
                    Loader {
                        objectName: "majauto_wide_manual"
                        active: page.wide_head
                        visible: active
                        Layout.preferredWidth: item ? item.implicitWidth : 0
                        Layout.minimumWidth: item ? item.implicitWidth : 0
                        Layout.preferredHeight: 40
                        Layout.alignment: Qt.AlignTop
                        sourceComponent: ManualUpdateButton {}
                    }
                }
                Loader {
                    objectName: "majauto_compact_head"
                    active: !page.wide_head
                    visible: active
                    Layout.fillWidth: true
                    Layout.minimumHeight: 40
                    Layout.maximumHeight: 40
                    sourceComponent: Item {
                        FilterTabs {
                            width: 300
                            height: 38
                        }
                        ManualUpdateButton {
                            x: parent.width - width
                            width: implicitWidth
                            height: 40
                        }
                    }
                }
                Loader {
                    objectName: "majauto_loading_rows"
                    active: UiState.majauto_loading
                    visible: active
                    Layout.fillWidth: true
                    Layout.preferredHeight: 4 * 76 + 3 * 10
                    sourceComponent: Column {
                        spacing: 10
                        Repeater {
                            model: 4
                            LoadingBlock {
                                width: parent.width
                                height: 76
                            }
                        }
                    }
                }
                Loader {
                    id: empty_state
                    objectName: "majauto_empty"
                    active: !UiState.majauto_loading && !page.has_sites
                    visible: active
                    Layout.fillWidth: true
                    Layout.preferredHeight: item ? item.implicitHeight : 0
                    // The message 16 px in from both sides, then 12 px
                    // lower the button centred in a 40 px row (never wider
                    // than the row), 14 px above and below.
                    sourceComponent: Column {
                        readonly property real message_minimum: empty_message.Layout.minimumWidth
                        readonly property real button_minimum: add_site.implicitWidth
                        topPadding: 14
                        bottomPadding: 14
                        leftPadding: 16
                        spacing: 12
                        EmptyState {
                            id: empty_message
                            objectName: "majauto_empty_message"
                            width: parent.width - 32
                            icon: Icons.bot
                            title: Tr.t("Aucun référencement")
                            message: Tr.t("Ajoutez un site pour pouvoir activer ses mises à jour automatiques.")
                        }
                        Item {
                            objectName: "majauto_add_site_row"
                            width: parent.width - 32
                            height: 40
                            GradientButton {
                                id: add_site
                                objectName: "majauto_add_site"
                                x: (parent.width - width) / 2
                                width: Math.min(implicitWidth, parent.width)
                                height: 40
                                px: Theme.type_base
                                side_padding: 16
                                label: Tr.t("Ajouter un site")
                                icon: Icons.circle_plus
                                onClicked: UiState.open_page("add")
                            }
                        }
                    }
                }
                Loader {
                    objectName: "majauto_site_list"
                    // Present once the fetch has ended, rows or not: an
                    // account without sites holds it empty under the
                    // empty state.
                    active: !UiState.majauto_loading
                    visible: active
                    Layout.fillWidth: true
                    Layout.preferredHeight: item ? item.implicitHeight : 0
                    // A card the filter hides stays in the stack at height
                    // 0, its 2 px gap kept.
                    sourceComponent: InViewList {
                        id: site_cards
                        spacing: 2
                        model: page.sites
                        delegate: AutoUpdateSiteCard {
                            required property var model
                            required property int index
                            objectName: "majauto_site_card"
                            row: model.modelData !== undefined ? model.modelData : model
                            width: site_cards.width
                            height: implicitHeight
                        }
                    }
                }
            }
        }
        PageCard {
            objectName: "majauto_steps_card"
            Layout.fillWidth: true
            Layout.maximumWidth: page.section_width(page.steps_minimum)
            Layout.preferredHeight: steps_column.implicitHeight
            StackedBlocks {
                id: steps_column
                width: parent.width
                side_padding: 16
                top_padding: 14
                bottom_padding: 14
                spacing: 12
                SectionHeading {
                    id: steps_heading
                    objectName: "majauto_steps_heading"
                    Layout.fillWidth: true
                    title: Tr.t("Comment ça marche ?")
                    subtitle: Tr.t("Trois étapes, puis plus rien à faire.")
                }
                Row {
                    id: steps_row
                    objectName: "majauto_steps_row"
                    readonly property real minimum_width: {
                        var sum = 32 + 2 * 12
                        for (var i = 0; i < step_cards.count; ++i)
                            if (step_cards.itemAt(i)) sum += step_cards.itemAt(i).minimum_width
                        return sum
                    }
                    // Each card starts from its preferred width; the room
                    // left over, or missing, is shared in equal parts, no
                    // card going below its minimum.
                    readonly property var card_widths: {
                        var preferred = [], minimum = []
                        for (var i = 0; i < step_cards.count; ++i) {
                            var card = step_cards.itemAt(i)
                            preferred.push(card ? card.implicitWidth : 0)
                            minimum.push(card ? card.minimum_width : 0)
                        }
                        return RowWidths.shared(preferred, minimum, width - spacing * Math.max(0, preferred.length - 1))
                    }
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    spacing: 12
                    Repeater {
                        id: step_cards
                        model: page.steps
                        AutoUpdateStepCard {
                            required property var modelData
                            required property int index
                            objectName: "majauto_step"
                            width: steps_row.card_widths[index] || 0
                            title: modelData.title
                            description: modelData.text
                        }
                    }
                }
            }
        }
        // The column's last cell, empty, 12 px after the how-it-works card
        // like any other cell.
        Item {
            objectName: "majauto_page_filler"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    // Measures only: the button's width for the minimum width.
    ManualUpdateButton { id: manual_probe; visible: false }
    Badge { id: active_badge_probe; visible: false; kind: "success"; text: Tr.t("Actif"); show_dot: true }
    Badge { id: inactive_badge_probe; visible: false; kind: "neutral"; text: Tr.t("Inactif"); show_dot: true }

    component FilterTabs: SegmentTabs {
        objectName: "majauto_tabs"
        labels: [Tr.t("Tous"), Tr.t("Actifs (") + UiState.majauto_active_count + ")",
                 Tr.t("Inactifs (") + UiState.majauto_inactive_count + ")"]
        values: ["all", "active", "inactive"]
        onSelected: value => UiState.majauto_filter = value
        Binding on current_value { value: UiState.majauto_filter }
    }
    component ManualUpdateButton: PageButton {
        objectName: "majauto_manual"
        height: 40
        radius: 10
        padding: 16
        icon_size: 17
        label_px: Theme.type_base
        // The icon in the label's colour, centred to the half pixel (11.5 px
        // from the top).
        icon_color: Theme.text_primary
        snap_to_pixels: false
        text: Tr.t("MAJ manuelle")
        icon: Icons.refresh_cw
        onClicked: UiState.open_page("update")
    }
}
