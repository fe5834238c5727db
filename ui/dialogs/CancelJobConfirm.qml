import QtQuick
import Pivomark

// The question before the running job is stopped.
ConfirmDialog {
    title: Tr.t("Annuler le traitement en cours ?")
    message: Tr.t("Les étapes déjà réalisées seront perdues et le traitement sera arrêté immédiatement.")
    confirm_text: Tr.t("Annuler le traitement")
    busy: UiState.process_action_busy
    onCancel: UiState.cancel_job_confirm_open = false
    onConfirm: UiState.cancel_process()
}
