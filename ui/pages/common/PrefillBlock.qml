import QtQuick
import QtQuick.Layouts
import Pivomark

// A value proposed for a field of the site: the field's name ("+ " before
// it when the value adds keywords), the value, and its buttons: one that
// copies it, and on the site forms one that puts it into the form.
Item {
    id: prefill_block
    property var block: ({})
    // In the assistant's answers the card has no margin of its own: the
    // bubble's spacing is all there is between it and its neighbours.
    property bool assistant: false
    // Where the "Copier" button sends the value.
    readonly property bool adds: block.mode === "add"
    readonly property bool on_site_form: UiState.current_page === "add" || UiState.current_page === "update"
    implicitWidth: Math.max(label.implicitWidth, value.implicitWidth, buttons.implicitWidth) + 24
    // In an answer the card is never narrower than its header line or its
    // row of buttons; the value wraps.
    Layout.minimumWidth: assistant ? Math.ceil(Math.max(label.implicitWidth, buttons.implicitWidth)) + 24 : 0
    implicitHeight: box.height + (assistant ? 0 : 8)

    Rectangle {
        id: box
        objectName: "prefill_box"
        y: prefill_block.assistant ? 0 : 4
        width: prefill_block.width
        height: column.implicitHeight + 24
        radius: 10
        color: prefill_block.adds ? (Theme.dark ? "#2216A34A" : "#F0FDF4") : Theme.primary_soft
        border.width: 1
        border.color: prefill_block.adds ? "#86EFAC" : (Theme.dark ? "#664F46E5" : "#C7D2FE")
        Column {
            id: column
            x: 12
            y: 12
            width: box.width - 24
            spacing: 8
            TextLabel {
                id: label
                objectName: "prefill_label"
                width: parent.width
                text: (prefill_block.adds ? "+ " : "") + (prefill_block.block.label || "")
                px: 11
                font.weight: Font.ExtraBold
                color: prefill_block.adds ? "#16A34A" : Theme.primary_text
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                id: value
                objectName: "prefill_value"
                width: parent.width
                text: prefill_block.block.text || ""
                px: 13
                wrapMode: Text.Wrap
                horizontalAlignment: Theme.align_start
            }
            Row {
                id: buttons
                spacing: 8
                PrefillButton {
                    objectName: "prefill_copy"
                    label_text: Tr.t("Copier")
                    icon: Icons.copy
                    // The copy handler's own toast says whether it went through;
                    // an assistant's proposal is copied as a block of its answer.
                    onClicked: prefill_block.assistant ? UiState.copy_block(prefill_block.block.text || "")
                                                       : UiState.copy_text(prefill_block.block.text || "")
                }
                Loader {
                    objectName: "prefill_apply_slot"
                    active: prefill_block.on_site_form && (prefill_block.block.key || "") !== ""
                    visible: active
                    sourceComponent: Component {
                        PrefillButton {
                            objectName: "prefill_apply"
                            primary: true
                            label_text: prefill_block.adds ? Tr.t("Ajouter") : Tr.t("Appliquer")
                            icon: Icons.check
                            onClicked: UiState.apply_proposal(prefill_block.block.key, prefill_block.block.text || "",
                                                                        prefill_block.block.mode || "",
                                                                        prefill_block.block.count || 0)
                        }
                    }
                }
            }
        }
    }
}
