import QtQuick
import QtQuick.Layouts
import Pivomark

// The content under the tab bar: twelve blocks in a fixed order, each one
// made while its condition holds (the tab shown, the statistics' presence
// and mode, each view's data) and dropped otherwise, so a tab switch starts
// its blocks afresh. The blocks that exist are stacked 12 px apart at the
// container's width. In the single-page view (no period statistics, or the
// mode "aucun") every block whose other conditions hold is shown at once.
Item {
    id: container
    // The tab shown, whether every tab shows at once and the page's content
    // width; the page hands its own values over.
    property string shown_tab: UiState.analytics_active_tab
    property real content_width: 0
    property real screen_width: width
    property bool preview_all_tabs: !UiState.stats_loaded || UiState.analytics_script_mode === "aucun"
    readonly property bool stats: UiState.stats_loaded

    // The view shown is one of those tabs (any tab in the single-page view).
    function on_tab(...ids) { return preview_all_tabs || ids.indexOf(shown_tab) >= 0 }

    // The narrowest the container can be: the widest minimum of its blocks.
    readonly property real minimum_width: {
        const slots = column.children
        let widest = 0
        for (let i = 0; i < slots.length; ++i)
            if (slots[i].item) widest = Math.max(widest, slots[i].Layout.minimumWidth)
        return widest
    }

    implicitHeight: column.implicitHeight
    implicitWidth: column.implicitWidth
    // The least and largest heights of the blocks that exist, 12 px apart.
    readonly property var heights: StackSizes.vertical(column.children, column.spacing, 0)
    Layout.minimumHeight: heights.least
    Layout.maximumHeight: heights.largest

    // A block made while `shown`, at once, before the next frame; it takes
    // room (and a 12 px gap) only once it exists, and reports the minimum
    // and preferred widths its block declares, and the least and largest
    // heights. The live map, the guardian and the alerts have a fixed
    // height: their own preferred height, never lower than 230 px, which is
    // also their least and largest.
    component Slot: Loader {
        property bool shown: false
        property real least_height: 0
        readonly property bool fixed_height: least_height > 0
        active: shown
        visible: item !== null
        Layout.fillWidth: true
        Layout.minimumWidth: item && item.minimum_width !== undefined ? item.minimum_width : 0
        Layout.preferredWidth: item && item.preferred_width !== undefined ? item.preferred_width : -1
        Layout.preferredHeight: item ? Math.max(item.implicitHeight, least_height) : 0
        Layout.minimumHeight: !item ? 0 : fixed_height ? Layout.preferredHeight : item.Layout.minimumHeight
        Layout.maximumHeight: !item ? Infinity : fixed_height ? Layout.preferredHeight : item.Layout.maximumHeight
    }

    ColumnLayout {
        id: column
        width: container.width
        spacing: 12

        Slot {
            objectName: "slot_key_figures"
            shown: container.stats && container.on_tab("ensemble")
            sourceComponent: KpiTileRow { content_width: container.content_width }
        }
        Slot {
            id: in_brief
            objectName: "slot_in_brief"
            shown: container.stats && container.on_tab("ensemble") && !UiState.analytics_loading
                   && UiState.summary_sentences.length > 0
            sourceComponent: InBriefPanel { }
        }
        Slot {
            id: visit_counters
            objectName: "slot_visit_counters"
            shown: !container.stats
            sourceComponent: VisitCountersPanel { content_width: container.content_width }
        }
        Slot {
            objectName: "slot_visits_chart"
            shown: container.on_tab("ensemble")
            sourceComponent: VisitsChartCard { content_width: container.content_width }
        }
        Slot {
            objectName: "slot_top_lists"
            shown: container.on_tab("visiteurs", "pages")
            sourceComponent: TopListsPanel {
                shown_tab: container.shown_tab
                preview_all_tabs: container.preview_all_tabs
            }
        }
        Slot {
            objectName: "slot_breakdowns"
            shown: container.stats && !container.preview_all_tabs
            sourceComponent: BreakdownCardsPanel { shown_tab: container.shown_tab }
        }
        Slot {
            objectName: "slot_live_map"
            shown: container.stats && UiState.map_shown && container.on_tab("carte")
            least_height: 230
            sourceComponent: LiveMapCard { }
        }
        Slot {
            objectName: "slot_crossings"
            shown: container.stats && UiState.cross_tables_shown && container.on_tab("croisements")
            sourceComponent: CrossingsCard { }
        }
        Slot {
            objectName: "slot_visitor_paths"
            shown: container.stats && UiState.paths_available && container.on_tab("parcours")
            sourceComponent: VisitorPathsPanel { }
        }
        Slot {
            objectName: "slot_guardian"
            shown: container.stats && UiState.guardian_loaded && container.on_tab("gardien")
            least_height: 230
            sourceComponent: SiteGuardianPanel { }
        }
        Slot {
            objectName: "slot_email_alerts"
            shown: container.stats && UiState.alerts_present && container.on_tab("alertes")
            least_height: 230
            sourceComponent: EmailAlertsPanel { }
        }
        Slot {
            objectName: "slot_visit_journal"
            shown: container.on_tab("ip")
            sourceComponent: VisitJournal { screen_width: container.screen_width }
        }
    }
}
