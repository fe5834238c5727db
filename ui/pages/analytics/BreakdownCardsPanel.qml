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
    // narrower than its widest card can be. It would like the widest of
    // their natural widths.
    readonly property real minimum_width: widest("minimum_width")
    readonly property real preferred_width: Math.max(minimum_width, widest("natural_width"))
    function widest(size) {
        let widest = 0
        for (const slot of [sources_slot, referrers_slot, pages_slot, tech_slot, screens_slot, speed_slot])
            if (slot.item && slot.item[size] !== undefined) widest = Math.max(widest, slot.item[size])
        return widest
    }

    // A card's slot: made while its tab is shown; it tells the stack the
    // card's least and largest heights, which the stack adds up for its
    // own parent.
    component CardSlot: Loader {
        visible: active
        Layout.fillWidth: true
        Layout.minimumHeight: item ? item.Layout.minimumHeight : 0
        Layout.maximumHeight: item ? item.Layout.maximumHeight : Infinity
    }

    CardSlot {
        id: sources_slot
        objectName: "sources_slot"
        active: stack.shows("sources")
        sourceComponent: SourcesCard { }
    }
    CardSlot {
        id: referrers_slot
        objectName: "referrers_slot"
        active: stack.shows("sources")
        sourceComponent: ReferrersCard { }
    }
    CardSlot {
        id: pages_slot
        objectName: "pages_slot"
        active: stack.shows("pages")
        sourceComponent: PagesCard { }
    }
    CardSlot {
        id: tech_slot
        objectName: "tech_slot"
        active: stack.shows("visiteurs")
        sourceComponent: TechCard { }
    }
    CardSlot {
        id: screens_slot
        objectName: "screens_slot"
        active: stack.shows("visiteurs")
        sourceComponent: ScreensCard { }
    }
    CardSlot {
        id: speed_slot
        objectName: "speed_slot"
        active: stack.shows("ensemble")
        // The page-speed card is as high as its content asks, never lower
        // than 230, and no more and no less.
        Layout.minimumHeight: item ? Math.max(item.content_height, 230) : 0
        Layout.maximumHeight: item ? Math.max(item.content_height, 230) : Infinity
        sourceComponent: SpeedCard { }
    }
}
