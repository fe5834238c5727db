import QtQuick
import QtQuick.Layouts
import Pivomark

// The drop-down box of the account's sites: a globe, the current site's
// name ("Choisir un site" while no site is current) and a chevron in a
// rounded field; a click opens the list of `sites` (a model of texts, or
// an array) 4 px under the box, the current one tinted, and choosing one
// raises `site_selected` with its index. The box changes nothing itself:
// the screen answers `site_selected` and moves `current_index`. Each
// opening makes a new list, scrolled to its top; a closed list is gone.
Item {
    id: picker
    property var sites: []
    property int current_index: 0
    signal site_selected(int index)

    readonly property int entry_count: sites ? (sites.length !== undefined ? sites.length : sites.count) : 0
    function entry(i) {
        if (!sites || i < 0 || i >= entry_count) return ""
        var e = sites.length !== undefined ? sites[i] : sites.get(i)
        return e === undefined || e === null ? "" : String(e)
    }
    readonly property bool has_current: current_index >= 0 && current_index < entry_count
    readonly property string current_text: has_current ? entry(current_index) : Tr.t("Choisir un site")
    // True from an opening until its list closes.
    property bool list_open: false
    // The list shown, or null.
    property var list: null

    // The two icons, the paddings and the gaps around the name's width; at
    // the least the name down to its "…". The name takes what is left.
    implicitWidth: Math.ceil(label.implicitWidth) + 70
    implicitHeight: 38
    Layout.minimumWidth: 70 + Math.min(Math.ceil(label.implicitWidth), Math.ceil(ellipsis.advanceWidth))
    Layout.fillWidth: true

    function open_list() {
        list_open = true
        var next = list_component.createObject(picker, { picker: picker })
        if (list) {
            var old = list
            list = null
            old.close()
        }
        next.open()
        list = next
    }
    // The list closed by a choice, a press outside it or Escape.
    function list_closed(closed) {
        if (list !== closed) return
        list = null
        list_open = false
    }

    Rectangle {
        objectName: "picker_box"
        anchors.fill: parent
        radius: 10
        color: box_touch.containsMouse ? Theme.surface_subtle : Theme.surface_raised
        border.width: 1
        border.color: picker.list_open ? Theme.primary : Theme.border_strong
    }
    Icon {
        objectName: "picker_globe"
        x: 12
        y: (picker.height - height) / 2
        width: 16
        height: 16
        source: Icons.globe
        color: Theme.primary
    }
    TextLabel {
        id: label
        objectName: "picker_text"
        x: 36
        width: Math.max(0, picker.width - 70)
        height: picker.height
        text: picker.current_text
        px: 13.5
        font.weight: Font.DemiBold
        color: Theme.text_primary
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
        elide: Text.ElideRight
    }
    Icon {
        objectName: "picker_chevron"
        x: picker.width - 10 - width
        y: (picker.height - height) / 2
        width: 16
        height: 16
        source: Icons.chevron_down
        color: Theme.text_secondary
    }
    MouseArea {
        id: box_touch
        objectName: "picker_touch"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: picker.open_list()
    }
    // A name cut with "…" shows whole under the pointer; the box keeps its
    // click.
    Loader {
        objectName: "picker_text_tooltip"
        anchors.fill: label
        active: label.truncated
        sourceComponent: TooltipArea { text: picker.current_text }
    }
    TextMetrics { id: ellipsis; text: "…"; font: label.font }
    Component {
        id: list_component
        SitePickerList { objectName: "picker_list" }
    }
}
