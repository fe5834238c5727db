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
    readonly property bool holds_a_card: [sources_slot, referrers_slot, pages_slot, tech_slot, screens_slot, speed_slot]
                                         .some(slot => slot.item !== null)
    // Without a card the stack asks for no height at all.
    Layout.maximumHeight: holds_a_card ? heights.largest : 0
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

    // A card made while its tab is shown; the slot tells the stack the
    // card's own least and largest heights.
    component CardSlot: Loader {
        property string tab: ""
        active: stack.shows(tab)
        visible: active
        Layout.fillWidth: true
        Layout.minimumHeight: item ? item.Layout.minimumHeight : 0
        Layout.maximumHeight: item ? item.Layout.maximumHeight : 0
    }

    CardSlot {
        id: sources_slot
        objectName: "sources_slot"
        tab: "sources"
        sourceComponent: SourcesCard { }
    }
    CardSlot {
        id: referrers_slot
        objectName: "referrers_slot"
        tab: "sources"
        sourceComponent: ReferrersCard { }
    }
    CardSlot {
        id: pages_slot
        objectName: "pages_slot"
        tab: "pages"
        sourceComponent: PagesCard { }
    }
    CardSlot {
        id: tech_slot
        objectName: "tech_slot"
        tab: "visiteurs"
        sourceComponent: TechCard { }
    }
    CardSlot {
        id: screens_slot
        objectName: "screens_slot"
        tab: "visiteurs"
        sourceComponent: ScreensCard { }
    }
    CardSlot {
        id: speed_slot
        objectName: "speed_slot"
        tab: "ensemble"
        sourceComponent: SpeedCard { }
    }
}
