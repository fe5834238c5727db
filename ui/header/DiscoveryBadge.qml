import QtQuick
import QtQuick.Layouts
import Pivomark

// The amber pill that tells the user the data shown are sample data.
Rectangle {
    id: pill
    implicitWidth: 12 + 15 + 8 + label.implicitWidth + 14
    implicitHeight: 34
    height: implicitHeight
    radius: 17
    color: Theme.warning_soft

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 14
        spacing: 8
        Icon {
            objectName: "discovery_badge_icon"
            Layout.preferredWidth: 15
            Layout.preferredHeight: 15
            Layout.alignment: Qt.AlignVCenter
            source: Icons.sparkles
            color: Theme.warning_text
        }
        TextLabel {
            id: label
            objectName: "discovery_badge_label"
            Layout.fillHeight: true
            Layout.minimumWidth: implicitWidth
            Layout.preferredWidth: implicitWidth
            Layout.maximumWidth: implicitWidth
            text: Tr.t("Mode découverte")
            px: 12
            font.weight: Font.DemiBold
            color: Theme.warning_text
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
    }
}
