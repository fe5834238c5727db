import QtQuick
import Pivomark

// "Copier le script": the indigo button that puts the chosen site's
// tracking snippet on the clipboard. The copy and its outcome (copied,
// nothing to copy, no clipboard) are the handler's, which says which in a
// toast.
ContentButton {
    objectName: "script_copy_button"
    text: Tr.t("Copier le script")
    icon: Icons.copy
    content_color: Theme.white
    face_color: Theme.primary
    hover_color: Theme.primary_deep
    pressed_color: Theme.primary_deeper
    shadow_color: "#404F46E5"
    onClicked: UiState.copy_tracking_script()
}
