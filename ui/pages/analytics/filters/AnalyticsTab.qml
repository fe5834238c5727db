import QtQuick
import Pivomark

// One tab of the statistics views: its label centred, tinted and underlined
// while it is the view shown. A tab whose view has no data keeps its place
// in the row with no width and draws nothing.
Item {
    id: tab
    property string tab_id: ""
    property string label: ""
    property bool available: true
    property string current_tab: ""
    readonly property bool selected: tab_id === current_tab
    readonly property bool hovered: touch.containsMouse

    implicitWidth: available ? Math.ceil(text.implicitWidth) + 24 : 0
    implicitHeight: 34

    Rectangle {
        objectName: "tab_background"
        visible: tab.available
        width: tab.width
        height: 34
        radius: 8
        color: tab.selected ? (Theme.dark ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0x2E / 255)
                                          : Theme.primary_soft)
                            : tab.hovered ? Theme.surface_subtle : "transparent"
    }
    TextLabel {
        id: text
        objectName: "tab_label"
        visible: tab.available
        x: (tab.width - width) / 2
        y: (34 - height) / 2
        text: tab.label
        px: 13
        font.weight: tab.selected ? Font.Bold : Font.Medium
        color: tab.selected ? Theme.primary_text : Theme.text_secondary
        horizontalAlignment: Text.AlignHCenter
    }
    Rectangle {
        objectName: "tab_underline"
        visible: tab.available
        y: 32
        width: tab.width
        height: 2
        color: tab.selected ? Theme.primary : "transparent"
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        enabled: tab.available
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.set_analytics_tab(tab.tab_id)
    }
}
