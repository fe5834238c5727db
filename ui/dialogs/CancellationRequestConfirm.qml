import QtQuick
import Pivomark

// The question before the user asks for the cancellation of the licence.
ConfirmDialog {
    title: Tr.t("Demander la résiliation de votre licence ?")
    confirm_text: Tr.t("Demander la résiliation")
    onCancel: UiState.cancellation_request_open = false
    onConfirm: UiState.cancellation_request_open = false
}
