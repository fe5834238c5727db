import QtQuick
import QtQuick.Layouts
import Pivomark

// The dashboard: the welcome banner, the tracking-script guide, the
// service's alerts, the discovery-mode banner and tour, the load error, the
// four key figures, the visits chart beside the sites' update modes, then
// the recent activity beside the quick actions. Above a page width of
// 1020 px the figures share one line and the cards go two by two;
// otherwise two figures a line and full-width cards. Figures and cards
// side by side are 12 px apart (the lower cards' widths share the width
// less 16 px, so a pair ends 4 px short of the row's end), rows 12 px.
// The activity card is as tall as its content, at least 330 px.
PageScrollView {
    id: page
    readonly property real page_width: width
    readonly property real page_height: height
    readonly property bool wide: page_width > 1020
    readonly property real side_padding: Theme.page_margin
    // The blocks' width: the page's, or more when a block needs more room
    // than the page has (the page then scrolls sideways). The figures and
    // cards share that same width, so they end with the blocks above them.
    readonly property real row_width: Math.max(page_width, content_min_width) - 2 * side_padding
    readonly property real card_width: wide ? (row_width - 48) * 0.25 : (row_width - 16) * 0.5
    readonly property real visits_panel_width: wide ? (row_width - 16) * 0.64 : row_width
    readonly property real breakdown_panel_width: wide ? (row_width - 16) * 0.36 : row_width
    readonly property real activity_panel_width: wide ? (row_width - 16) * 0.58 : row_width
    readonly property real quick_actions_width: wide ? (row_width - 16) * 0.42 : row_width
    readonly property string banner_button_text: Tr.t("Ajouter un site")
    readonly property string see_all_text: Tr.t("Tout voir")
    handle_thickens: true
    bar_thickness: 14

    // 112 px free under the last block in both modes, the launcher's lane
    // (which the scroll view adds) included.
    readonly property real bottom_margin: Theme.page_bottom_padding
    content_height: blocks.y + blocks.height + bottom_margin - Theme.launcher_lane
    // The least width of the blocks that hold whole parts: the banner's
    // buttons, the tracking-script guide's platform tabs and site rows,
    // each alert's tile, title and button, the discovery banner's tile,
    // badges and button, the tour's tiles and the load error's button. Every alert counts, those whose cards are out of view too, so
    // the page keeps its width while it scrolls. The rows of figures and
    // cards give their blocks fixed shares of the width; the cards ask for
    // none, the figures for room for their widest card's texts.
    readonly property real alerts_minimum: RowWidths.widest(
        UiState.dashboard_alerts,
        [{ field: "title", font: alert_face.title_font, measure: "line" },
         { field: "action", font: alert_face.action_font, measure: "line" }],
        widths => alert_face.least_width(widths[0], widths[1]))
    readonly property real figures_minimum: {
        var least = 0
        for (var i = 0; i < figures.count; ++i) {
            var figure = figures.itemAt(i)
            if (figure) least = Math.max(least, figure.minimum_width)
        }
        return wide ? 4 * least + 48 : 2 * least + 16
    }
    // Never shown: the alerts' faces, for their least width.
    AlertCard { id: alert_face; visible: false }
    content_min_width: Math.max(banner.minimum_width,
                                install_guide.item ? install_guide.item.Layout.minimumWidth : 0, alerts_minimum,
                                discovery.item ? discovery.item.Layout.minimumWidth : 0,
                                tour.item ? tour.item.minimum_width : 0,
                                error_notice.item ? error_notice.item.Layout.minimumWidth : 0,
                                figures_minimum) + 2 * side_padding

    // The dashboard also keeps its own place: chosen again from the menu it
    // opens where it was left, Back or Forward onto it included.
    place_key: "dashboard_scroll_y"
    place_page: "dashboard"

    Column {
        id: blocks
        objectName: "dashboard_column"
        x: page.side_padding
        y: 8
        width: page.row_width
        spacing: 12

        DashboardHero {
            id: banner
            objectName: "welcome_banner"
            width: page.row_width
            button_text: page.banner_button_text
            show_update: page.page_width > 900
            onAdd_clicked: UiState.navigate("add")
            onUpdate_clicked: UiState.navigate("update")
        }
        Loader {
            id: install_guide
            objectName: "install_guide"
            active: !UiState.dashboard_loading && UiState.analytics_onboarding_items.count > 0
            visible: active
            width: page.row_width
            sourceComponent: AnalyticsInstallGuide { }
        }
        // The alerts, 12 px apart like the blocks; the column leaves the
        // list out while it has no alert.
        InViewList {
            id: alert_cards
            objectName: "alert_cards"
            width: page.row_width
            spacing: 12
            model: UiState.dashboard_alerts
            delegate: AlertCard {
                required property var model
                objectName: "alert_card"
                width: page.row_width
                alert: ({ title: model.title, text: model.text, level: model.level, action: model.action, target: model.target })
            }
        }
        Loader {
            id: discovery
            objectName: "discovery_banner"
            active: UiState.discovery_mode
            visible: active
            width: page.row_width
            sourceComponent: DiscoveryBanner { show_badges: page.wide }
        }
        Loader {
            id: tour
            objectName: "discovery_tiles"
            active: UiState.discovery_mode
            visible: active
            width: page.row_width
            sourceComponent: DashboardTiles { }
        }
        Loader {
            id: error_notice
            objectName: "dashboard_error_banner"
            active: UiState.dashboard_error !== ""
            visible: active
            width: page.row_width
            sourceComponent: LoadErrorBanner {
                message: UiState.dashboard_error
                onRetry_clicked: UiState.refresh_dashboard()
            }
        }
        Grid {
            objectName: "stat_cards"
            columns: page.wide ? 4 : 2
            columnSpacing: 12
            rowSpacing: 12
            // The cards name the UiState properties they show, so that a new
            // figure updates its card instead of making all four again.
            Repeater {
                id: figures
                model: [
                    { label: Tr.t("Sites suivis"), icon: Icons.globe, accent: Theme.primary,
                      value: "stat_sites_value", hint: "stat_sites_caption", kind: "neutral" },
                    { label: Tr.t("Crédits restants"), icon: Icons.zap, accent: Theme.warning,
                      value: "stat_credits_value", hint: "stat_credits_caption", kind_property: "stat_credits_caption_kind" },
                    { label: Tr.t("Mots-clés suivis"), icon: Icons.search, accent: Theme.info,
                      value: "stat_keywords_value", hint: "stat_keywords_caption", kind: "neutral" },
                    { label: Tr.t("Visites (30 jours)"), icon: Icons.trending_up, accent: Theme.success,
                      value: "stat_visits_value", hint: "stat_visits_caption", kind: "success" },
                ]
                delegate: DashboardBlock {
                    required property var modelData
                    objectName: "stat_card"
                    width: page.card_width
                    label: modelData.label
                    icon: modelData.icon
                    accent: modelData.accent
                    value: UiState[modelData.value]
                    hint: UiState[modelData.hint]
                    hint_kind: modelData.kind_property ? UiState[modelData.kind_property] : modelData.kind
                }
            }
        }
        // The two card rows are made with the page, in its first frame.
        Loader {
            objectName: "dashboard_charts"
            width: page.row_width
            sourceComponent: Grid {
                columns: page.wide ? 2 : 1
                columnSpacing: 12
                rowSpacing: 12
                DashboardPanel {
                    id: visits
                    objectName: "visits_panel"
                    width: page.visits_panel_width
                    height: 320
                    title: Tr.t("Visites de vos sites")
                    subtitle: Tr.t("14 derniers jours · tous sites confondus")
                    show_badge: true
                    badge_text: UiState.visits_total_text
                    SeriesChart {
                        objectName: "visits_chart"
                        x: 16
                        y: visits.body_y
                        width: visits.body_width
                        height: visits.height - y - 14
                        bars: UiState.visits_chart_bars
                        grid_labels: UiState.visits_chart_grid_labels
                        placeholder: UiState.dashboard_loading
                    }
                }
                DashboardPanel {
                    id: breakdown
                    objectName: "breakdown_panel"
                    width: page.breakdown_panel_width
                    height: 320
                    title: Tr.t("Mises à jour")
                    subtitle: Tr.t("Répartition de vos sites")
                    DonutChart {
                        objectName: "update_ring"
                        x: 16 + Math.max(breakdown.body_width - 156, 0) / 2
                        y: breakdown.body_y
                        segments: UiState.update_mode_segments
                        center_value: UiState.sites_total_text
                        center_label: Tr.t("sites")
                    }
                    Column {
                        objectName: "update_legend"
                        x: 16
                        y: breakdown.body_y + 156 + 12
                        width: breakdown.body_width
                        spacing: 7
                        Repeater {
                            model: UiState.update_mode_segments
                            UpdateModeLegendRow {
                                required property var model
                                width: breakdown.body_width
                                label: model.label
                                dot_color: model.color
                                count: model.count
                            }
                        }
                    }
                }
            }
        }
        Loader {
            objectName: "dashboard_activity"
            width: page.row_width
            sourceComponent: Grid {
                columns: page.wide ? 2 : 1
                columnSpacing: 12
                rowSpacing: 12
                DashboardPanel {
                    id: activity
                    objectName: "activity_panel"
                    width: page.activity_panel_width
                    // Its content (6 px after the last state, 14 px of padding),
                    // never less than 330.
                    height: Math.max(330, feed.y + feed.height + 6 + 14)
                    title: Tr.t("Activité récente")
                    subtitle: Tr.t("Derniers référencements lancés ou mis à jour")
                    show_action: true
                    action_text: page.see_all_text
                    // The heading row, 6 px, a 4 px gap, 6 px, then the states.
                    gap: 16
                    onAction_clicked: UiState.navigate("sites")
                    // A layout, not a positioner: the list keeps its 6 px
                    // gap even while it has no row under the empty state.
                    ColumnLayout {
                        id: feed
                        x: 16
                        y: activity.body_y
                        width: activity.body_width
                        spacing: 6
                        Loader {
                            objectName: "activity_placeholder"
                            active: UiState.dashboard_loading
                            visible: active
                            Layout.fillWidth: true
                            // The feed's width; the list's own height.
                            Layout.minimumHeight: item ? item.Layout.minimumHeight : 0
                            Layout.maximumHeight: item ? item.Layout.maximumHeight : Number.POSITIVE_INFINITY
                            sourceComponent: ActivitySkeletonList { }
                        }
                        Loader {
                            objectName: "activity_empty"
                            active: !UiState.dashboard_loading && UiState.activity_entries.count === 0
                            visible: active
                            Layout.fillWidth: true
                            sourceComponent: ActivityEmptyState { }
                        }
                        Loader {
                            objectName: "activity_list"
                            active: !UiState.dashboard_loading
                            visible: active
                            Layout.fillWidth: true
                            // Exactly its rows' height, 0 without rows; across,
                            // what its rows ask for together.
                            Layout.minimumHeight: item ? item.implicitHeight : 0
                            Layout.maximumHeight: item ? item.implicitHeight : 0
                            Layout.minimumWidth: item ? item.widths.minimum : 0
                            Layout.preferredWidth: item ? item.widths.preferred : 0
                            Layout.maximumWidth: item ? item.widths.maximum : Infinity
                            sourceComponent: InViewList {
                                id: activity_rows
                                spacing: 2
                                // The widest least and natural width of the rows
                                // made, the narrowest largest; nothing without rows.
                                readonly property var widths: StackSizes.across(made.map(r => ({
                                    minimum: r.Layout.minimumWidth, preferred: r.implicitWidth,
                                    maximum: r.Layout.maximumWidth })), Infinity)
                                model: UiState.activity_entries
                                delegate: ActivityRow {
                                    required property var model
                                    objectName: "activity_row"
                                    // Each row as wide as the list: 16 px in from
                                    // either side of the card, under the heading.
                                    width: activity_rows.width
                                    item: ({ screenshot: model.screenshot, has_screenshot: model.has_screenshot, site_id: model.site_id,
                                             domain: model.domain, label: model.label, when: model.when, kind: model.kind })
                                }
                            }
                        }
                    }
                }
                QuickActionsCard {
                    id: quick_actions
                    objectName: "quick_actions_card"
                    width: page.quick_actions_width
                }
            }
        }
    }
}
