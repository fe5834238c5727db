import QtQuick
import QtQuick.Layouts
import Pivomark

// A site's figures on one wrapped line, with the tip that explains them.
Item {
    id: figures
    property Item view
    implicitHeight: Math.max(16, figures_text.implicitHeight)

    RowLayout {
        anchors.fill: parent
        spacing: 6
        TextLabel {
            id: figures_text
            objectName: "guardian_figures_text"
            Layout.fillWidth: true
            Layout.fillHeight: true
            px: 12.5
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
            verticalAlignment: Text.AlignVCenter
            text: figures.view ? figures.view.field("libelle") : ""
        }
        HelpTip {
            objectName: "guardian_figures_tip"
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            Layout.alignment: Qt.AlignTop
            text: figures.view ? figures.view.field("aide") : ""
        }
    }
}
