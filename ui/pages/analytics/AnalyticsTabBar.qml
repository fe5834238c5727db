import QtQuick
import Pivomark

// The row of the statistics' ten views, in a fixed order; the last five are
// offered only while their data is there. `shown_tab` is the view the page
// shows (the page hands it over); a click asks for another one. A bar
// narrower than the row wraps it onto more lines, so the page need not
// scroll sideways for its tabs: it asks only for its widest tab.
Item {
    id: bar
    property string shown_tab: UiState.analytics_active_tab
    readonly property var tabs: [
        { id: "ensemble", label: Tr.t("Vue d'ensemble"), available: true },
        { id: "sources", label: Tr.t("Sources"), available: true },
        { id: "pages", label: Tr.t("Pages"), available: true },
        { id: "visiteurs", label: Tr.t("Visiteurs"), available: true },
        { id: "ip", label: Tr.t("Visites (IP)"), available: true },
        { id: "carte", label: Tr.t("Carte en direct"), available: UiState.analytics_map_shown },
        { id: "parcours", label: Tr.t("Parcours"), available: UiState.paths_available },
        { id: "croisements", label: Tr.t("Croisements"), available: UiState.cross_tables_shown },
        { id: "gardien", label: Tr.t("Gardien du site"), available: UiState.guardian_loaded },
        { id: "alertes", label: Tr.t("Alertes"), available: UiState.analytics_has_alerts },
    ]

    implicitWidth: {
        var widest = 0
        for (var i = 0; i < row.children.length; ++i) widest = Math.max(widest, row.children[i].implicitWidth)
        return widest
    }
    implicitHeight: row.implicitHeight

    // A tab without width keeps its gaps.
    Flow {
        id: row
        width: bar.width
        spacing: 4
        Repeater {
            objectName: "analytics_tabs"
            model: bar.tabs
            AnalyticsTab {
                required property var modelData
                width: implicitWidth
                height: 34
                tab_id: modelData.id
                label: modelData.label
                available: modelData.available
                current_tab: bar.shown_tab
            }
        }
    }
}
