import QtQuick
import QtQuick.Controls.Basic
import Pivomark

// The export menu of one statistics block, opened by its BlockExportButton:
// a small card titled "Exporter ce bloc" with a row per file format. Picking
// one closes the menu first, then asks for the export of the button's block
// in that format ("csv", "xlsx" or "pdf"). A press outside it or Escape
// closes it without exporting.
Popup {
    id: menu
    // The button that opened the menu; null once it is gone.
    property Item owner: null

    width: 172
    height: 131
    padding: 0
    // Escape reaches a popup only while it holds the focus.
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: null

    function choose(format) {
        var key = owner ? owner.block_key : ""
        if (owner && owner.menu === menu) owner.menu = null
        close()
        UiState.export_analytics_block(key, format)
    }
    onClosed: destroy()

    contentItem: Item {
        Shadow {
            target: card
            radius: 10
            offset_y: 6
            blur: 18
            color: Theme.shadow
        }
        Rectangle {
            id: card
            objectName: "export_menu_card"
            width: 172
            height: 131
            y: (parent.height - height) / 2
            radius: 10
            color: Theme.surface_raised
            border.width: 1
            border.color: Theme.border
            Column {
                x: 5
                y: 5
                width: 162
                spacing: 1
                TextLabel {
                    objectName: "export_menu_title"
                    width: parent.width
                    height: 22
                    text: Tr.t("Exporter ce bloc")
                    px: 11
                    font.weight: Font.Bold
                    color: Theme.text_tertiary
                    horizontalAlignment: Theme.align_start
                    verticalAlignment: Text.AlignVCenter
                }
                Repeater {
                    model: [
                        { format: "csv", icon: Icons.file_code, label: "CSV" },
                        { format: "xlsx", icon: Icons.table_2, label: Tr.t("Excel (.xlsx)") },
                        { format: "pdf", icon: Icons.file_text, label: "PDF" },
                    ]
                    ExportMenuRow {
                        required property var modelData
                        objectName: "export_menu_" + modelData.format
                        width: 162
                        height: 32
                        icon: modelData.icon
                        label: modelData.label
                        onClicked: menu.choose(modelData.format)
                    }
                }
            }
        }
    }
}
