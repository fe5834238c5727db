import QtQuick
import Pivomark

// The question before a site leaves the account; open while a site id
// (any non-zero one) awaits deletion.
ConfirmDialog {
    title: Tr.t("Supprimer ce site de votre compte ?")
    message: UiState.delete_site_label + Tr.t("\n\nLe site sera retiré de vos référencements. Cette action est définitive.")
    confirm_text: Tr.t("Supprimer")
    icon: Icons.trash_2
    busy: UiState.delete_site_busy
    onCancel: UiState.delete_site_id = 0
    onConfirm: UiState.delete_site()
}
