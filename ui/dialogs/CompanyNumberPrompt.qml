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
    scope_takes_tab: false
    // A window too low for a card lets the card run past the panel's edge.
    clip_content: false
    readonly property bool confirmed: UiState.company_number_step === "ok"
    // A number of blanks can be sent: the save handler drops it.
    readonly property bool can_save: !UiState.company_number_busy && UiState.company_number_input !== ""
    onDismissed: {
        if (prompt.confirmed) UiState.close_company_number_prompt()
        else UiState.dismiss_company_number_prompt()
    }

    Loader {
        active: !prompt.confirmed
        visible: active
        width: prompt.content_width
        sourceComponent: Component {
            CompanyNumberFormCard { can_save: prompt.can_save }
        }
    }
    Loader {
        active: prompt.confirmed
        visible: active
        width: prompt.content_width
        sourceComponent: Component { CompanyNumberSuccessCard {} }
    }
}
