import QtQuick
import Pivomark

// Shown instead of the forms while the program signs in again by itself.
Rectangle {
    id: notice
    property real form_width: 420
    width: form_width
    implicitHeight: 56
    radius: 14
    color: Theme.surface_raised
    border.width: 1
    border.color: Theme.border
    Row {
        anchors.centerIn: parent
        spacing: 10
        LoadingSpinner { width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter }
        TextLabel {
            objectName: "reconnection_text"
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t("Reconnexion à votre compte…")
            px: 14
            font.weight: Font.DemiBold
            color: Theme.text_primary
        }
    }
}
