import QtQuick
import Pivomark

// A value proposed for a field of the site: the field's name, the value,
// and a link that copies it.
Item {
    id: prefill_block
    property var block: ({})
    implicitHeight: box.height + 8

    Rectangle {
        id: box
        objectName: "prefill_box"
        y: 4
        width: prefill_block.width
        height: column.implicitHeight + 20
        radius: Theme.radius_sm
        color: prefill_block.block.color === "green" ? Theme.success_soft : Theme.surface_muted
        border.width: 1
        border.color: Theme.border
        Column {
            id: column
            x: 12
            y: 10
            width: box.width - 24
            spacing: 4
            Item {
                width: parent.width
                height: field.height
                TextLabel {
                    id: field
                    objectName: "prefill_label"
                    x: Theme.rtl ? parent.width - width : 0
                    width: Math.min(implicitWidth, parent.width - copy.width - 12)
                    text: prefill_block.block.label || ""
                    px: 11.5
                    font.weight: Font.Bold
                    color: Theme.text_secondary
                    elide: Text.ElideRight
                }
                TextLabel {
                    id: copy
                    objectName: "prefill_copy"
                    x: Theme.rtl ? 0 : parent.width - width
                    text: Tr.t("Copier")
                    px: 11
                    font.weight: Font.DemiBold
                    color: Theme.primary_text
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: UiState.copy_text(prefill_block.block.text || "")
                    }
                }
            }
            TextLabel {
                objectName: "prefill_value"
                width: parent.width
                text: prefill_block.block.text || ""
                px: 13.5
                wrapMode: Text.Wrap
                horizontalAlignment: Theme.align_start
            }
        }
    }
}
