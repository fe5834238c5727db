import QtQuick
import QtQuick.Layouts
import Pivomark

// One e-mail alert: its switch, its label and its help tip. A click asks
// for the opposite of the state shown; the switch keeps showing `item`
// until the list is replaced by the service's answer.
RowLayout {
    id: alert_row
    property var item: ({})  // {cle, libelle, aide, actif}
    readonly property bool on: item && item.actif === true
    // Switch, label, tip and the three gaps: the row never gets narrower,
    // its content runs past a narrower list instead.
    readonly property real minimum_width: 36 + Math.ceil(label.implicitWidth) + 16 + 3 * 10
    spacing: 10

    Rectangle {
        objectName: "alert_switch_track"
        Layout.preferredWidth: 36
        Layout.preferredHeight: 20
        radius: 10
        color: alert_row.on ? "#16A34A" : Theme.border_strong
        Rectangle {
            objectName: "alert_switch_knob"
            x: alert_row.on ? 18 : 2
            y: 2
            width: 16
            height: 16
            radius: 8
            color: Theme.white
        }
        MouseArea {
            objectName: "alert_switch_touch"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: UiState.set_analytics_alert(alert_row.item && alert_row.item.cle !== undefined ? alert_row.item.cle : "",
                                                  !alert_row.on)
        }
    }
    TextLabel {
        id: label
        objectName: "alert_label"
        Layout.preferredWidth: Math.ceil(implicitWidth)
        Layout.fillHeight: true
        px: 13
        font.weight: Font.DemiBold
        horizontalAlignment: Theme.align_start
        verticalAlignment: Text.AlignVCenter
        text: alert_row.item && alert_row.item.libelle !== undefined ? alert_row.item.libelle : ""
    }
    HelpTip {
        objectName: "alert_help_tip"
        Layout.preferredWidth: 16
        Layout.preferredHeight: 16
        text: alert_row.item && alert_row.item.aide !== undefined ? alert_row.item.aide : ""
        open_leftward: false
    }
    Item {
        Layout.fillWidth: true
    }
}
