import QtQuick
import Pivomark

// "Extension WordPress": the outlined button that downloads the WordPress
// extension. While a download runs it shows the turning indicator in its
// icon's place and takes no click, so one download runs at a time.
ContentButton {
    objectName: "wordpress_button"
    text: Tr.t("Extension WordPress")
    icon: Icons.download
    busy: UiState.wordpress_extension_busy
    enabled: !busy
    hand_while_disabled: true
    content_color: Theme.text_primary
    face_color: Theme.surface_raised
    hover_color: Theme.surface_muted
    border_width: 1
    border_color: Theme.border_strong
    onClicked: UiState.download_wordpress_extension()
}
