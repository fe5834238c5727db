import QtQuick
import Pivomark

// The link from a secondary view of the login screen back to the sign-in
// form: "← " and the label, centred, in the indigo accent colour.
Item {
    id: link
    property string label: Tr.t("Retour à la connexion")
    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight

    TextLabel {
        id: line
        anchors.horizontalCenter: parent.horizontalCenter
        height: link.height
        text: "\u2190 " + link.label
        px: 12.5
        font.weight: Font.DemiBold
        color: Theme.primary_text
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
    }
    // Over the text only: the blank beside it in a wide row is no link.
    MouseArea {
        anchors.fill: line
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.login_view = "login"
    }
}
