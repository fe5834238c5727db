import QtQuick
import QtQuick.Layouts
import Pivomark

// One month of a year: its 46 px header and, while open, one invoice line
// per invoice. A click on the header asks for the month to open or close.
Column {
    id: group
    property var month_row: ({ key: "", label: "", count: 0, expanded: false, invoices: [] })
    property bool is_last: false
    // Towards the year's box: its header's least width.
    Layout.minimumWidth: month_header.least_width

    InvoiceGroupHeader {
        id: month_header
        objectName: "month_header"
        width: group.width
        height: 46
        title: group.month_row.label
        count: group.month_row.count
        expanded: group.month_row.expanded
        highlighted_pill: false
        title_px: 14
        title_weight: Font.Medium
        closed_title_color: Theme.text_secondary
        left_padding: 16
        right_padding: 14
        spacing: 12
        icon_size: 16
        chevron_size: 15
        color: expanded || hovered ? Theme.surface_muted : Theme.surface_subtle
        onToggled: UiState.toggle_invoice_month(group.month_row.key)
    }
    Loader {
        objectName: "month_lines"
        active: group.month_row.expanded
        visible: active
        width: group.width
        sourceComponent: Column {
            Divider { width: parent.width }
            InViewList {
                id: lines
                width: parent.width
                model: group.month_row.invoices
                delegate: InvoiceLine {
                    required property var model
                    required property int index
                    width: group.width
                    invoice: model
                    is_last: index === lines.count - 1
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
