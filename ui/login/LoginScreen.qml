import QtQuick
import Pivomark

// The sign-in screen as the window's first layer.
Rectangle {
    color: Theme.bg

    Column {
        anchors.centerIn: parent
        spacing: 12
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: UiState.brand_name
            textFormat: Text.PlainText
            color: Theme.brand
            font.pixelSize: 32
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.t("Connexion")
            color: Theme.text
            font.pixelSize: 18
        }
    }
    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        text: Tr.t("Version {}", UiState.version_label)
        color: Theme.text_muted
        font.pixelSize: 12
    }
}
