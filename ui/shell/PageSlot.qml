import QtQuick
import QtQuick.Layouts
import Pivomark

// One slot of the page area: it holds its page while active and tells the
// window what size the page asks for, either way: the page's own least,
// preferred and largest size and whether it takes the room it is given,
// with a least and preferred size of at least 0 and a largest size that is
// finite. A slot that `holds_its_floor` (the administrator's page) asks for
// at least 50 px either way and takes all the room, whatever its page asks
// for: its largest size is the page's, or 50 px, its preferred size the
// page's, no larger than its largest, or 50 px.
RequiredLoader {
    id: slot
    property bool holds_its_floor: false

    readonly property real largest_length: 3.4028234663852886e38
    function asked(horizontal) {
        if (!item) return { least: 0, preferred: 0, largest: largest_length, fills: false }
        var layout = item.Layout
        var least = horizontal ? layout.minimumWidth : layout.minimumHeight
        var preferred = horizontal ? layout.preferredWidth : layout.preferredHeight
        if (preferred < 0) preferred = horizontal ? item.implicitWidth : item.implicitHeight
        var largest = Math.min(horizontal ? layout.maximumWidth : layout.maximumHeight, largest_length)
        if (holds_its_floor)
            return { least: 50, preferred: Math.max(Math.min(preferred, largest), 50),
                     largest: Math.max(largest, 50), fills: true }
        return { least: Math.max(least, 0), preferred: Math.max(preferred, 0), largest: largest,
                 fills: horizontal ? layout.fillWidth : layout.fillHeight }
    }
    readonly property var across: asked(true)
    readonly property var down: asked(false)

    Layout.minimumWidth: across.least
    Layout.preferredWidth: across.preferred
    Layout.maximumWidth: across.largest
    Layout.fillWidth: across.fills
    Layout.minimumHeight: down.least
    Layout.preferredHeight: down.preferred
    Layout.maximumHeight: down.largest
    Layout.fillHeight: down.fills
}
