import QtQuick
import QtQuick.Layouts
import Pivomark

// One row of the quick-actions card: the tinted icon box, the title over
// its description, and an arrow; the whole row is one click target, filled
// while hovered (120 ms). The title is shown whole, on one line; the
// description, which nothing else shows, takes a second line when it is
// longer than its place, and gives way with "…" only after it. The row asks
// for its icon box, texts and arrow with its paddings and gaps (100 px
// besides the texts); at its least the title stays whole.
Item {
    id: action
    property string title: ""
    property string description: ""
    property string icon: ""
    property color accent: Theme.primary
    readonly property bool hovered: touch.containsMouse
    signal clicked()
    implicitWidth: 100 + Math.ceil(Math.max(title_text.implicitWidth, description_text.implicitWidth))
    Layout.minimumWidth: 100 + Math.ceil(Math.max(title_text.implicitWidth, description_dots.advanceWidth))
    height: 62
    TextMetrics { id: description_dots; text: "…"; font: description_text.font }

    Rectangle {
        objectName: "quick_action_background"
        anchors.fill: parent
        radius: 12
        color: action.hovered ? Theme.surface_muted : "transparent"
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 12
        Rectangle {
            objectName: "quick_action_icon_box"
            Layout.preferredWidth: 40
            Layout.minimumWidth: 40
            Layout.maximumWidth: 40
            Layout.preferredHeight: 40
            radius: 11
            color: Qt.rgba(action.accent.r, action.accent.g, action.accent.b, UiState.dark ? 0.22 : 0.11)
            Icon {
                x: 10.5
                y: 10.5
                width: 19
                height: 19
                source: action.icon
                color: action.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            TextLabel {
                id: title_text
                objectName: "quick_action_title"
                Layout.fillWidth: true
                text: action.title
                px: 13.5
                font.weight: Font.DemiBold
                horizontalAlignment: Theme.align_start
                maximumLineCount: 1
            }
            TextLabel {
                id: description_text
                objectName: "quick_action_description"
                Layout.fillWidth: true
                text: action.description
                px: 12
                color: Theme.text_tertiary
                horizontalAlignment: Theme.align_start
                // Two lines hold in the 62 px row.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        Icon {
            objectName: "quick_action_arrow"
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            source: Icons.chevron_right
            color: Theme.text_tertiary
        }
    }
    MouseArea {
        id: touch
        objectName: "quick_action_touch"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: action.clicked()
    }
}
