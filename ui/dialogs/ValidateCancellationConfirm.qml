import QtQuick
import Pivomark

// The administrator's question before a client's cancellation request is
// approved and the client notified: the account named is the one the
// administrator acts in, the one the approval is sent for.
ConfirmDialog {
    title: Tr.t("Valider la résiliation et notifier le client ?")
    message: Tr.t("Compte : ") + UiState.client_session_email
             + Tr.t("\n\nLa demande passe à « validée », un message est ajouté dans son Support et un e-mail de confirmation lui est envoyé (comme sur le site). Sa licence reste active jusqu'à l'échéance.")
    confirm_text: Tr.t("Valider la résiliation")
    busy: UiState.validate_cancellation_busy
    onCancel: UiState.validate_cancellation_open = false
    onConfirm: UiState.confirm_client_cancellation()
}
