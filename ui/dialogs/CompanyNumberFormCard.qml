import QtQuick
import Pivomark

// The prompt's form: the service's title beside the company badge, its two
// paragraphs, the number's field, the note on postponing, then "later" and
// "save" at the end of the row in either reading direction. Every word is
// the service's; the card writes only the typed number and raises the
// prompt's callbacks.
Column {
    id: form_card
    objectName: "company_number_form"
    // The prompt says whether a number can be sent now.
    property bool can_save: false
    spacing: 14
    Item {
        objectName: "company_number_header"
        width: parent.width
        height: Math.max(52, title.height)
        RoundedBox {
            objectName: "company_number_tile"
            width: 52
            height: 52
            radius: 14
            gradient: Theme.brand_gradient_soft
            Icon { x: 13; y: 13; width: 26; height: 26; source: Icons.building_2; color: Theme.primary }
        }
        TextLabel {
            id: title
            objectName: "company_number_title"
            x: 66
            width: parent.width - 66
            // Centred in the row to the half pixel, never rounded.
            y: (parent.height - height) / 2
            text: UiState.company_number_title
            px: 20
            font.weight: Font.ExtraBold
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
    }
    Repeater {
        model: [UiState.company_number_intro, UiState.company_number_instruction]
        // Every text keeps its line and spacing, an empty one too.
        TextLabel {
            required property string modelData
            width: parent.width
            text: modelData
            color: Theme.text_secondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
    }
    TextField {
        objectName: "company_number_field"
        width: parent.width
        label: UiState.company_number_label
        placeholder: UiState.company_number_example
        hint: UiState.company_number_help
        error: UiState.company_number_error
        text: UiState.company_number_input
        enabled: !UiState.company_number_busy
        onEdited: (value) => {
            UiState.company_number_input = value
            UiState.company_number_error = ""
        }
        onAccepted: if (form_card.can_save) UiState.save_company_number()
    }
    TextLabel {
        objectName: "company_number_later_info"
        width: parent.width
        text: UiState.company_number_later_info
        px: Theme.type_sm
        color: Theme.text_tertiary
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
    Row {
        anchors.right: parent.right
        spacing: 10
        ContentButton {
            objectName: "company_number_later"
            text: UiState.company_number_later_text
            hover_color: Theme.surface_muted
            // A theme switch recolours the hovered face at once; only the
            // pointer's changes fade.
            theme_fades: false
            enabled: !UiState.company_number_busy
            opacity: enabled ? 1 : 0.5
            onClicked: UiState.dismiss_company_number_prompt()
        }
        GradientButton {
            objectName: "company_number_save"
            height: 40
            side_padding: 16
            px: Theme.type_base
            label: UiState.company_number_save_text
            busy: UiState.company_number_busy
            enabled: form_card.can_save
            onClicked: UiState.save_company_number()
        }
    }
}
