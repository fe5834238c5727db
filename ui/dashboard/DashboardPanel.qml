import QtQuick
import QtQuick.Layouts
import Pivomark

// A dashboard card with its heading: the title and subtitle and, at the
// heading row's end, either the "Tout voir" kind of button (`action_text`)
// or a success badge (`badge_text` with `show_badge`). The card's content
// goes below the heading at x 16, `body_y` and `body_width` wide.
DashboardCard {
    id: panel
    property string title: ""
    property string subtitle: ""
    property string action_text: ""
    property bool show_action: false
    property bool show_badge: false
    property string badge_text: ""
    property real top_padding: 14
    property real gap: 12
    readonly property real body_width: width - 32
    readonly property real body_y: head.y + head.height + gap
    signal action_clicked()

    RowLayout {
        id: head
        x: 16
        y: panel.top_padding
        width: panel.body_width
        spacing: 0
        SectionHeading {
            id: heading
            objectName: "panel_heading"
            Layout.fillWidth: true
            Layout.minimumHeight: panel.show_action ? 32 : 24
            title: panel.title
            subtitle: panel.subtitle
        }
        Loader {
            objectName: "panel_badge"
            active: panel.show_badge
            visible: active
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 4
            Layout.preferredHeight: 24
            Layout.preferredWidth: item ? item.implicitWidth : 0
            Layout.minimumWidth: Math.min(60, Layout.preferredWidth)
            sourceComponent: Badge { kind: "success"; text: panel.badge_text; show_dot: true }
        }
        Loader {
            objectName: "panel_action"
            active: panel.show_action
            visible: active
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: item ? item.implicitWidth : 0
            Layout.preferredHeight: 32
            sourceComponent: ContentButton {
                objectName: "panel_action_touch"
                height: 32
                padding: 12
                spacing: 8
                radius: 9
                text: panel.action_text
                icon: Icons.chevron_right
                icon_after: true
                icon_size: 15
                label_px: Theme.type_sm
                hover_color: Theme.surface_muted
                onClicked: panel.action_clicked()
            }
        }
    }
}
