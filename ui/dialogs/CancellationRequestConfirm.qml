import QtQuick
import Pivomark

// The question before the user asks for the cancellation of the licence.
ConfirmDialog {
    title: Tr.t("Demander la résiliation de votre licence ?")
    confirm_text: Tr.t("Demander la résiliation")
    onCancelled: UiState.cancellation_request_open = false
    onConfirmed: UiState.cancellation_request_open = false
}
