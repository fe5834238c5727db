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
    id: stack
    property string shown_tab: UiState.analytics_active_tab
    spacing: 12

    function shows(tab) { return shown_tab === tab }
    // The widest of the present cards' minimum widths: the stack is never
    // narrower than its widest card can be.
    readonly property real minimum_width: {
        let least = 0
        for (const slot of [sources_slot, referrers_slot, pages_slot, tech_slot, screens_slot, speed_slot])
            if (slot.item && slot.item.minimum_width !== undefined) least = Math.max(least, slot.item.minimum_width)
        return least
    }

    Loader {
        id: sources_slot
        objectName: "sources_slot"
        active: stack.shows("sources")
        visible: active
        Layout.fillWidth: true
        sourceComponent: SourcesCard { }
    }
    Loader {
        id: referrers_slot
        objectName: "referrers_slot"
        active: stack.shows("sources")
        visible: active
        Layout.fillWidth: true
        sourceComponent: ReferrersCard { }
    }
    Loader {
        id: pages_slot
        objectName: "pages_slot"
        active: stack.shows("pages")
        visible: active
        Layout.fillWidth: true
        sourceComponent: PagesCard { }
    }
    Loader {
        id: tech_slot
        objectName: "tech_slot"
        active: stack.shows("visiteurs")
        visible: active
        Layout.fillWidth: true
        sourceComponent: TechCard { }
    }
    Loader {
        id: screens_slot
        objectName: "screens_slot"
        active: stack.shows("visiteurs")
        visible: active
        Layout.fillWidth: true
        Layout.minimumHeight: item ? item.Layout.minimumHeight : 0
        sourceComponent: ScreensCard { }
    }
    Loader {
        id: speed_slot
        objectName: "speed_slot"
        active: stack.shows("ensemble")
        visible: active
        Layout.fillWidth: true
        // The page-speed card's least and largest heights are at least 230.
        Layout.minimumHeight: item ? Math.max(item.Layout.minimumHeight, 230) : 0
        Layout.maximumHeight: item ? Math.max(item.Layout.maximumHeight, 230) : Infinity
        sourceComponent: SpeedCard { }
    }
}
