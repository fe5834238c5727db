import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Pivomark

// A site's response time over 30 days: the title, its tip and the range and
// peak at the far end, above a small framed line drawn from the row's path
// (a 100 × 30 box stretched over the frame; the stroke keeps its width).
Item {
    id: curve
    property Item view
    // The title, its tip and the value side by side, 6 px apart.
    readonly property real minimum_width: curve_title.Layout.minimumWidth + 6 + 16 + 6 + curve_value.Layout.minimumWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: curve.width
        spacing: 2
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            TextLabel {
                id: curve_title
                objectName: "guardian_curve_title"
                Layout.minimumWidth: Math.ceil(implicitWidth)
                Layout.preferredWidth: Math.ceil(implicitWidth)
                Layout.fillHeight: true
                px: 12
                font.weight: Font.DemiBold
                horizontalAlignment: Theme.align_start
                verticalAlignment: Text.AlignVCenter
                text: curve.view ? curve.view.field("libelle") : ""
            }
            HelpTip {
                objectName: "guardian_curve_tip"
                Layout.minimumWidth: 16
                Layout.preferredWidth: 16
                Layout.maximumWidth: 16
                Layout.preferredHeight: 16
                Layout.alignment: Qt.AlignTop
                text: curve.view ? curve.view.field("aide") : ""
                open_leftward: false
            }
            TextLabel {
                id: curve_value
                objectName: "guardian_curve_value"
                Layout.fillWidth: true
                Layout.minimumWidth: Math.ceil(implicitWidth)
                Layout.fillHeight: true
                px: 11.5
                color: Theme.text_tertiary
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: curve.view ? curve.view.field("texte") : ""
            }
        }
        Rectangle {
            objectName: "guardian_curve_frame"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            radius: 6
            color: Theme.surface_muted
            Shape {
                objectName: "guardian_curve_line"
                x: 4
                y: 4
                width: Math.max(0, parent.width - 8)
                height: 48
                clip: true
                ShapePath {
                    strokeColor: "#4B47C2"
                    strokeWidth: 1.6
                    fillColor: "transparent"
                    scale: Qt.size(Math.max(0, curve.width - 8) / 100, 48 / 30)
                    PathSvg { path: curve.view ? curve.view.field("trace") : "" }
                }
            }
        }
    }
}
