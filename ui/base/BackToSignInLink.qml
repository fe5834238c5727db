import QtQuick
import QtQuick.Layouts
import Pivomark

// The link from a secondary view of the login screen back to the sign-in
// form: "← " and the label on one line in the indigo accent colour, at its
// natural width and centred in the link; the whole link takes the pointer
// and the click, which the view holding it answers. A layout never narrows
// it below its text.
Item {
    id: link
    property string label: Tr.t("Retour à la connexion")
    signal clicked()
    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight
    Layout.minimumWidth: implicitWidth
    Layout.minimumHeight: implicitHeight

    TextLabel {
        id: line
        objectName: "back_link_text"
        x: (link.width - width) / 2
        width: implicitWidth
        height: link.height
        text: "\u2190 " + link.label
        px: 12.5
        font.weight: Font.DemiBold
        color: Theme.primary_text
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
    }
    MouseArea {
        objectName: "back_link_area"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: link.clicked()
    }
}
