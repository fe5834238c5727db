import QtQuick
import QtQuick.Layouts
import Pivomark

// The 52 px red-tinted bar of a page whose data did not load: the warning
// icon, the error on one line (elided) and "Réessayer", which raises
// `retry_clicked`.
Rectangle {
    id: banner
    property string message: ""
    property string retry_label: Tr.t("Réessayer")
    signal retry_clicked()
    height: 52
    radius: 12
    color: Theme.danger_soft

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 10
        spacing: 10
        Icon {
            objectName: "error_icon"
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            source: Icons.triangle_alert
            color: Theme.danger_text
        }
        TextLabel {
            objectName: "error_message"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: banner.message
            px: 13
            color: Theme.danger_text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
        ContentButton {
            objectName: "error_retry"
            Layout.preferredWidth: implicitWidth
            Layout.preferredHeight: 32
            height: 32
            text: banner.retry_label
            padding: 12
            label_px: Theme.type_sm
            radius: 9
            face_color: Theme.surface_raised
            hover_color: Theme.surface_muted
            border_width: 1
            onClicked: banner.retry_clicked()
        }
    }
}
