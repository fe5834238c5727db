import QtQuick
import Pivomark

// The link from a secondary view of the login screen back to the sign-in
// form: "← " and the label on one line at the start of the row (at the
// right in right-to-left languages), in the indigo accent colour; only the
// text itself takes the pointer and the click.
Item {
    id: link
    property string label: Tr.t("Retour à la connexion")
    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight

    TextLabel {
        id: line
        objectName: "back_link_text"
        x: Theme.rtl ? link.width - width : 0
        width: Math.min(implicitWidth, link.width)
        height: link.height
        text: "\u2190 " + link.label
        px: 12.5
        font.weight: Font.DemiBold
        color: Theme.primary_text
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: UiState.login_view = "login"
        }
    }
}
