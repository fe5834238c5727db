import QtQuick
import QtQuick.Layouts
import Pivomark

// One year of invoices: its 58 px header and, while open, the year's months
// newest first in a box with rounded corners and an outline. At most one year is open at a time: a
// click asks for this one to open or close.
Column {
    id: group
    property var year: ({ label: "", count: 0, expanded: false, months: [] })
    property bool is_last: false
    // Towards the year list: the wider of its header's least width and, while
    // open, its months' widest least width with the box's 16 px either side.
    Layout.minimumWidth: Math.max(year_header.least_width, months_slot.item ? 32 + months_slot.item.least_width : 0)

    InvoiceGroupHeader {
        id: year_header
        objectName: "year_header"
        width: group.width
        height: 58
        title: Tr.t("Année {}", group.year.label)
        count: group.year.count
        expanded: group.year.expanded
        color: expanded || hovered ? Theme.surface_subtle : Theme.surface_raised
        onToggled: UiState.toggle_invoice_year(group.year.label)
    }
    Loader {
        id: months_slot
        objectName: "year_months"
        active: group.year.expanded
        visible: active
        width: group.width
        sourceComponent: Column {
            readonly property real least_width: months.widest_least_width
            Divider { width: parent.width }
            Item {
                width: parent.width
                height: months.height + 26
                Item {
                    objectName: "months_box"
                    x: 16
                    y: 10
                    width: parent.width - 32
                    height: months.height
                    InViewList {
                        id: months
                        width: parent.width
                        model: group.year.months
                        delegate: MonthGroup {
                            required property var model
                            required property int index
                            width: months.width
                            month_row: model
                            is_last: index === months.count - 1
                        }
                    }
                    // The months end on the box's rounded corners, under its outline.
                    FrameCorners { radius: 8; visible: months.height > 0 }
                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        color: "transparent"
                        border.width: 1
                        border.color: Theme.border
                    }
                }
            }
        }
    }
    Loader {
        active: !group.is_last
        visible: active
        width: group.width
        sourceComponent: Divider {}
    }
}
