import QtQuick
import QtQuick.Layouts
import Pivomark

// A site's figures on one wrapped line, with the tip that explains them.
Item {
    id: figures
    property Item view
    // The figures' longest word, then the tip 6 px after it.
    readonly property real minimum_width: figures_text.Layout.minimumWidth + 6 + 16
    implicitHeight: Math.max(16, figures_text.implicitHeight)

    RowLayout {
        anchors.fill: parent
        spacing: 6
        TextLabel {
            id: figures_text
            objectName: "guardian_figures_text"
            Layout.fillWidth: true
            Layout.minimumWidth: Math.ceil(figures_word.advanceWidth)
            Layout.fillHeight: true
            px: 12.5
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
            verticalAlignment: Text.AlignVCenter
            text: figures.view ? figures.view.field("libelle") : ""
            TextMetrics { id: figures_word; font: figures_text.font; text: Graphemes.longest_unbreakable(figures_text.text) }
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
