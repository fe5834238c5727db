import QtQuick
import Pivomark

// The service's request for the account's company number, with the texts
// it chose: the form (the number, its help and example, later or save),
// then the confirmation once the number was accepted. "Later" and Escape on
// the form postpone it for the run; the confirmation's "OK" and Escape there
// only close it; the scrim does nothing. Escape is the prompt's only while
// its key scope holds the keyboard, and never while the number is being
// saved: then it goes on to the window.
DialogFrame {
    id: prompt
    objectName: "company_number_prompt"
    card_max_width: 540
    spacing: 14
    scrim_closes: false
    escape_closes: !UiState.company_number_busy
    escape_from_card: false
    readonly property bool confirmed: UiState.company_number_step === "ok"
    // A number of blanks can be sent: the save handler drops it.
    readonly property bool can_save: !UiState.company_number_busy && UiState.company_number_value !== ""
    onDismissed: {
        if (prompt.confirmed) UiState.reset_company_lookup_form()
        else UiState.close_company_number_form()
    }
    // The confirmation's button reads the same word in every language.
    readonly property string ok_word: "OK"

    Loader {
        active: !prompt.confirmed
        visible: active
        width: prompt.content_width
        sourceComponent: Component {
            Column {
                objectName: "company_number_form"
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
                        anchors.verticalCenter: parent.verticalCenter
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
                    text: UiState.company_number_value
                    enabled: !UiState.company_number_busy
                    onEdited: (value) => {
                        UiState.company_number_value = value
                        UiState.company_number_error = ""
                    }
                    onAccepted: if (prompt.can_save) UiState.submit_company_number()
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
                        text: UiState.company_number_button_later
                        hover_color: Theme.surface_muted
                        enabled: !UiState.company_number_busy
                        opacity: enabled ? 1 : 0.5
                        onClicked: UiState.close_company_number_form()
                    }
                    GradientButton {
                        objectName: "company_number_save"
                        height: 40
                        side_padding: 16
                        px: Theme.type_base
                        label: UiState.company_number_button_save
                        busy: UiState.company_number_busy
                        enabled: prompt.can_save
                        onClicked: UiState.submit_company_number()
                    }
                }
            }
        }
    }
    Loader {
        active: prompt.confirmed
        visible: active
        width: prompt.content_width
        sourceComponent: Component {
            Column {
                objectName: "company_number_confirmation"
                spacing: 16
                Rectangle {
                    objectName: "company_number_check"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 56
                    height: 56
                    radius: 28
                    color: Theme.success_soft
                    Icon { x: 14; y: 14; width: 28; height: 28; source: Icons.check; color: Theme.success_text }
                }
                TextLabel {
                    objectName: "company_number_success"
                    width: parent.width
                    text: UiState.company_number_success
                    px: 14.5
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
                GradientButton {
                    objectName: "company_number_close"
                    // Never narrower than its label; centred while it fits.
                    x: Math.max(0, parent.width - width) / 2
                    height: 40
                    side_padding: 16
                    px: Theme.type_base
                    label: prompt.ok_word
                    onClicked: UiState.reset_company_lookup_form()
                }
            }
        }
    }
}
