import QtQuick
import QtQuick.Layouts
import Pivomark

// The statistics screen (page "analytics"): one scrolling column of thirteen
// sections, each built only while the screen's state calls for it: the
// toolbar and the error strip; the no-site state; the install card and the
// feature preview while the site has sent nothing yet; the tracking-script
// panel; the old-pixel and double-tracking banners; the click filters, the
// date range, the period bar and the tabs; and the tab contents.
//
// What the page works out for its sections: `content_width` (the page less
// its side paddings), `column_width` (the width every section is laid out
// at; wider than `content_width` only while the page scrolls sideways),
// `show_onboarding`, `preview_all_tabs` and `shown_tab`. A section that
// declares a property of one of these names receives it, kept up to date.
PageScrollView {
    id: page
    objectName: "analytics_page"
    // Chosen again, the page opens where it was left.
    place_key: "analytics_scroll_y"
    place_page: "analytics"
    // Its sections keep their left-to-right layout in every language, so a
    // page wider than the window opens at its left edge in Hebrew too.
    mirrored_sideways: false
    readonly property real side: Theme.page_margin
    readonly property real content_width: width - 2 * side
    readonly property real column_width: contentWidth - 2 * side
    // The whole screen's width, by which the visit journal sizes its search
    // box and shows its page column.
    readonly property real screen_width: width
    readonly property string mode: UiState.analytics_script_mode
    readonly property bool no_site: UiState.no_site
    readonly property bool loaded: UiState.stats_loaded
    // The visits of the journal page (a list model, or an array).
    property var journal_rows: UiState.visit_journal_rows
    readonly property int journal_count: !journal_rows ? 0 : journal_rows.count !== undefined ? journal_rows.count : (journal_rows.length || 0)
    // The site has sent nothing yet: the page shows how to install the
    // script instead of statistics. A visit search or visits on the
    // journal page keep the statistics.
    readonly property bool show_onboarding: loaded && mode === "aucun" && !no_site && !UiState.analytics_loading
                                            && UiState.analytics_visit_search === ""
                                            && journal_count === 0
    readonly property bool preview_all_tabs: !loaded || mode === "aucun"
    // The chosen tab, or the overview while the chosen one has no data.
    readonly property string shown_tab: {
        var tab = UiState.analytics_active_tab
        if (tab === "carte" && !UiState.map_shown) return "ensemble"
        if (tab === "parcours" && !UiState.paths_available) return "ensemble"
        if (tab === "croisements" && !UiState.cross_tables_shown) return "ensemble"
        if (tab === "alertes" && !UiState.alerts_present) return "ensemble"
        if (tab === "gardien" && !UiState.guardian_loaded) return "ensemble"
        return tab
    }
    readonly property var handed_over: ["content_width", "column_width", "screen_width", "show_onboarding", "preview_all_tabs", "shown_tab"]

    // Binds each page value that the section declares.
    function hand_over(section) {
        handed_over.forEach(function(name) {
            if (name in section) section[name] = Qt.binding(function() { return page[name] })
        })
    }

    content_height: column.implicitHeight
    // The toolbar, the click filters, the date range, the period bar and the
    // tab bar never wrap, and the error strip, the no-site card, the install card, the script
    // panel, the migration banner, the preview and the tab contents have a
    // narrowest layout: below these widths the page scrolls sideways.
    content_min_width: Math.max(toolbar_section.item ? toolbar_section.item.minimum_width : 0,
                                filters_section.item ? filters_section.item.minimum_width : 0,
                                error_section.item ? error_section.item.minimum_width : 0,
                                date_range_section.item ? date_range_section.item.implicitWidth : 0,
                                period_section.item ? period_section.item.implicitWidth : 0,
                                tab_bar_section.item ? tab_bar_section.item.implicitWidth : 0,
                                no_site_section.item ? no_site_section.item.minimum_width : 0,
                                install_section.item ? install_section.item.minimum_width : 0,
                                preview_section.item ? preview_section.item.minimum_width : 0,
                                tabs_section.item ? tabs_section.item.minimum_width : 0,
                                double_tracking_section.item ? double_tracking_section.item.minimum_width : 0,
                                script_panel_section.item ? script_panel_section.item.minimum_width : 0,
                                migration_section.item ? migration_section.item.minimum_width : 0) + 2 * side

    StackedBlocks {
        id: column
        width: page.contentWidth
        // As tall as the view above the launcher's lane while the sections
        // are shorter: the filler takes what they leave.
        height: Math.max(implicitHeight, page.height - Theme.launcher_lane)
        side_padding: page.side
        top_padding: 8
        // Under the filler the view adds the launcher's lane: together they
        // leave page_bottom_padding below it.
        bottom_padding: page.bottom_space
        spacing: 12

        Loader {
            id: toolbar_section
            objectName: "analytics_section_toolbar"
            Layout.fillWidth: true
            active: !page.no_site
            visible: active
            sourceComponent: AnalyticsToolbar { content_width: page.content_width }
        }
        Loader {
            id: error_section
            objectName: "analytics_section_error"
            Layout.fillWidth: true
            active: UiState.analytics_error !== ""
            visible: active
            sourceComponent: AnalyticsErrorStrip { }
        }
        Loader {
            id: no_site_section
            objectName: "analytics_section_no_site"
            Layout.fillWidth: true
            active: page.no_site
            visible: active
            sourceComponent: NoSiteState { }
            onLoaded: page.hand_over(item)
        }
        Loader {
            id: install_section
            objectName: "analytics_section_install"
            Layout.fillWidth: true
            active: page.show_onboarding
            visible: active
            sourceComponent: InstallScriptCard { }
            onLoaded: page.hand_over(item)
        }
        Loader {
            id: preview_section
            objectName: "analytics_section_preview"
            Layout.fillWidth: true
            active: page.show_onboarding
            visible: active
            sourceComponent: FeaturePreview { wide: page.content_width > 900 }
            onLoaded: page.hand_over(item)
        }
        Loader {
            id: script_panel_section
            objectName: "analytics_section_script_panel"
            Layout.fillWidth: true
            active: UiState.analytics_script_open && !page.no_site && !page.show_onboarding
            visible: active
            sourceComponent: TrackingScriptPanel { }
            onLoaded: page.hand_over(item)
        }
        Loader {
            id: migration_section
            objectName: "analytics_section_migration"
            Layout.fillWidth: true
            active: page.loaded && page.mode === "ancien" && !page.no_site
            visible: active
            sourceComponent: MigrationBanner { }
            onLoaded: page.hand_over(item)
        }
        Loader {
            id: double_tracking_section
            objectName: "analytics_section_double_tracking"
            Layout.fillWidth: true
            active: page.loaded && page.mode === "mixte" && !page.no_site
            visible: active
            sourceComponent: DoubleTrackingWarning { }
            onLoaded: page.hand_over(item)
        }
        Loader {
            id: filters_section
            objectName: "analytics_section_filters"
            Layout.fillWidth: true
            active: page.loaded && !page.no_site && page.mode !== "aucun"
            visible: active
            sourceComponent: ClickFilterBar { }
            onLoaded: page.hand_over(item)
        }
        Loader {
            id: date_range_section
            objectName: "analytics_section_date_range"
            Layout.fillWidth: true
            active: page.loaded && !page.no_site && !page.show_onboarding
            visible: active
            sourceComponent: DateRangePanel { }
            onLoaded: page.hand_over(item)
        }
        Loader {
            id: period_section
            objectName: "analytics_section_period"
            Layout.fillWidth: true
            active: page.loaded && !page.no_site && !page.show_onboarding
            visible: active
            sourceComponent: PeriodBar { }
            onLoaded: page.hand_over(item)
        }
        Loader {
            id: tab_bar_section
            objectName: "analytics_section_tab_bar"
            Layout.fillWidth: true
            active: page.loaded && !page.no_site && page.mode !== "aucun"
            visible: active
            sourceComponent: AnalyticsTabBar { }
            onLoaded: page.hand_over(item)
        }
        Loader {
            id: tabs_section
            objectName: "analytics_section_tabs"
            Layout.fillWidth: true
            active: !page.no_site && !page.show_onboarding
            visible: active
            sourceComponent: AnalyticsTabContainer { }
            onLoaded: page.hand_over(item)
        }
        // The column's last cell, empty, 12 px after the last section like
        // any other cell; it takes whatever height the column has left.
        Item {
            objectName: "analytics_page_filler"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
