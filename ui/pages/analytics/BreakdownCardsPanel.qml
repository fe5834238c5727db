import QtQuick
import QtQuick.Layouts
import Pivomark

// The breakdown cards of the tab shown, one under the other, 12 px apart:
// sources and referrers on "sources", the pages card on "pages", the
// technology and screens cards on "visiteurs", the page-speed card on
// "ensemble"; no card on the other tabs. Tab names are compared exactly.
// A card exists only while its tab is shown, so a tab shown again starts
// with fresh cards and empty searches.
StackedBlocks {
    id: cards
    property string shown_tab: UiState.analytics_active_tab
    spacing: 12

    function shows(tab) { return shown_tab === tab }

    Loader {
        objectName: "sources_slot"
        active: cards.shows("sources")
        visible: active
        Layout.fillWidth: true
        sourceComponent: SourcesCard { }
    }
    Loader {
        objectName: "referrers_slot"
        active: cards.shows("sources")
        visible: active
        Layout.fillWidth: true
        sourceComponent: ReferrersCard { }
    }
    Loader {
        objectName: "pages_slot"
        active: cards.shows("pages")
        visible: active
        Layout.fillWidth: true
        sourceComponent: PagesCard { }
    }
    Loader {
        objectName: "tech_slot"
        active: cards.shows("visiteurs")
        visible: active
        Layout.fillWidth: true
        sourceComponent: TechCard { }
    }
    Loader {
        objectName: "screens_slot"
        active: cards.shows("visiteurs")
        visible: active
        Layout.fillWidth: true
        sourceComponent: ScreensCard { }
    }
    Loader {
        objectName: "speed_slot"
        active: cards.shows("ensemble")
        visible: active
        Layout.fillWidth: true
        sourceComponent: SpeedCard { }
    }
}
