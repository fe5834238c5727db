import QtQuick
import Pivomark

// A dashboard panel: the card look, the heading with an optional button at
// its end, and a placeholder where the panel's content will show.
DashboardCard {
    id: panel
    property string title: ""
    property string subtitle: ""
    property string action_text: ""
    signal action_clicked()

    Item {
        id: head
        x: 16
        y: 16
        width: panel.width - 32
        height: Math.max(heading.height, action.height)
        PanelHeading {
            id: heading
            width: head.width - (action.active ? action.width + 12 : 0)
            title: panel.title
            subtitle: panel.subtitle
        }
        Loader {
            id: action
            objectName: "panel_action"
            active: panel.action_text !== ""
            visible: active
            x: head.width - width
            sourceComponent: Rectangle {
                implicitWidth: action_row.implicitWidth + 24
                implicitHeight: 32
                radius: 9
                color: action_touch.containsMouse ? Theme.surface_muted : "transparent"
                Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
                Row {
                    id: action_row
                    anchors.centerIn: parent
                    spacing: 8
                    TextLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: panel.action_text
                        px: 12.5
                        font.weight: Font.DemiBold
                        color: Theme.primary_text
                    }
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 15
                        height: 15
                        source: Icons.chevron_right
                        color: Theme.primary_text
                    }
                }
                MouseArea {
                    id: action_touch
                    objectName: "panel_action_touch"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: panel.action_clicked()
                }
            }
        }
    }
    LoadingBlock {
        objectName: "panel_placeholder"
        x: 16
        y: head.y + head.height + 16
        width: panel.width - 32
        height: Math.max(0, panel.height - y - 16)
    }
}
