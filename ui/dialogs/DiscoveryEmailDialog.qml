import QtQuick
import Pivomark

// The end of a discovery visit: an e-mail address for the brand's offers,
// with an explicit consent, then a thank-you once it was sent. The scrim
// does nothing; Escape is the later button in the form (not while sending,
// unless the program is closing) and the close button in the thanks.
DialogFrame {
    id: prompt
    objectName: "discovery_email_prompt"
    card_max_width: 520
    scrim_closes: false
    readonly property bool thanked: UiState.discovery_email_state === "merci"
    // An address made only of blanks counts: the handler then says it is not valid.
    readonly property bool can_submit: UiState.discovery_email_consent && UiState.discovery_email_address !== ""
                                       && !UiState.discovery_email_sending

    // While the address is being sent Escape is not the dialog's, unless the
    // program is closing.
    escape_closes: thanked || !UiState.discovery_email_sending || UiState.discovery_email_at_exit
    onDismissed: {
        if (thanked) UiState.quit_after_discovery_email()
        else UiState.postpone_discovery_email()
    }

    Loader {
        active: !prompt.thanked
        visible: active
        width: prompt.content_width
        sourceComponent: Component {
            DiscoveryEmailForm {
                content_width: prompt.content_width
                can_submit: prompt.can_submit
            }
        }
    }
    Loader {
        active: prompt.thanked
        visible: active
        width: prompt.content_width
        sourceComponent: Component { DiscoveryEmailThanks {} }
    }
}
