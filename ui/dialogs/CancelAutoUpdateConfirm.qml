import QtQuick
import Pivomark

// The question before a site's automatic-update subscription is cancelled;
// open while a site (any non-empty text) awaits it.
ConfirmDialog {
    title: Tr.t("Confirmer l'annulation")
    message: Tr.t("Voulez-vous vraiment annuler l'abonnement pour ce site ?\n") + UiState.cancel_subscription_site
             + Tr.t("\n\nL'annulation prendra effet immédiatement et stoppera les futures mises à jour automatiques.")
    confirm_text: Tr.t("Oui, annuler l'abonnement")
    busy: UiState.majauto_busy_url !== ""
    onCancel: UiState.cancel_subscription_site = ""
    onConfirm: UiState.cancel_majauto_subscription()
}
