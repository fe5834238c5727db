import QtQuick
import QtQuick.Layouts
import Pivomark

// The row of the statistics' ten views, in a fixed order; the last five are
// offered only while their data is there. `shown_tab` is the view the page
// shows (the page hands it over); a click asks for another one. The tabs
// keep their widths on one row, which the bar asks for whole: a narrower
// page scrolls sideways.
Item {
    id: bar
    property string shown_tab: UiState.analytics_active_tab
    readonly property var tabs: [
        { id: "ensemble", label: Tr.t("Vue d'ensemble"), available: true },
        { id: "sources", label: Tr.t("Sources"), available: true },
        { id: "pages", label: Tr.t("Pages"), available: true },
        { id: "visiteurs", label: Tr.t("Visiteurs"), available: true },
        { id: "ip", label: Tr.t("Visites (IP)"), available: true },
        { id: "carte", label: Tr.t("Carte en direct"), available: UiState.map_shown },
        { id: "parcours", label: Tr.t("Parcours"), available: UiState.paths_available },
        { id: "croisements", label: Tr.t("Croisements"), available: UiState.cross_tables_shown },
        { id: "gardien", label: Tr.t("Gardien du site"), available: UiState.guardian_loaded },
        { id: "alertes", label: Tr.t("Alertes"), available: UiState.alerts_present },
    ]

    implicitWidth: row.implicitWidth
    implicitHeight: 34

    // A tab without width keeps its gaps.
    RowLayout {
        id: row
        width: implicitWidth
        height: 34
        spacing: 4
        // Repeated by position, so a new list (a language, a view's data
        // coming or going) updates the ten tabs in place.
        Repeater {
            objectName: "analytics_tabs"
            model: bar.tabs.length
            AnalyticsTab {
                required property int index
                readonly property var entry: bar.tabs[index]
                Layout.preferredWidth: implicitWidth
                Layout.minimumWidth: implicitWidth
                Layout.maximumWidth: implicitWidth
                Layout.preferredHeight: 34
                tab_id: entry.id
                label: entry.label
                available: entry.available
                current_tab: bar.shown_tab
            }
        }
    }
}
