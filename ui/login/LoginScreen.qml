import QtQuick
import Pivomark

// The sign-in screen as the window's first layer (its welcome panel and form
// come with the login screen's own screens).
Rectangle {
    color: Theme.bg_app

    Column {
        anchors.centerIn: parent
        spacing: 12
        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: UiState.brand_name
            px: 32
            font.weight: Font.Bold
            color: Theme.primary
        }
        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.t("Connexion")
            px: Theme.type_lg
        }
    }
    TextLabel {
        objectName: "login_version"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        text: Tr.t("Version {}", UiState.version_label)
        px: 12
        color: Theme.text_tertiary
    }
}
