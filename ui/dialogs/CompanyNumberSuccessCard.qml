import QtQuick
import Pivomark

// The prompt's confirmation once the number was accepted: a green check,
// the service's message and "OK", which closes the prompt.
Column {
    objectName: "company_number_confirmation"
    // The button reads the same word in every language.
    readonly property string ok_word: "OK"
    spacing: 16
    Rectangle {
        objectName: "company_number_check"
        // In the middle of the card, half a pixel kept on an odd width.
        x: (parent.width - width) / 2
        width: 56
        height: 56
        radius: 28
        color: Theme.success_soft
        Icon { id: check_icon; x: 14; y: 14; width: 28; height: 28; source: Icons.check; color: Theme.success_text }
    }
    TextLabel {
        id: message
        objectName: "company_number_message"
        width: parent.width
        text: UiState.company_number_message
        px: 14.5
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
    GradientButton {
        id: close_button
        objectName: "company_number_close"
        // Never narrower than its label; centred while it fits.
        x: Math.max(0, parent.width - width) / 2
        height: 40
        side_padding: 16
        px: Theme.type_base
        label: ok_word
        onClicked: UiState.close_company_number_prompt()
    }
}
