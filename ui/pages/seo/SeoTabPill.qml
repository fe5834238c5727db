import QtQuick
import Pivomark

// One tab of the audit: a 32 px pill as wide as its caption plus 24 px,
// tinted while its tab is the current one (UiState.seo_tab) or under the
// pointer; a click asks for its tab.
Rectangle {
    id: pill
    property string tab_id: ""
    property string caption: ""
    readonly property bool active: tab_id === UiState.seo_tab
    objectName: "seo_tab_" + tab_id
    width: Math.ceil(label.implicitWidth) + 24
    height: 32
    radius: 9
    color: active ? Theme.primary_soft : touch.containsMouse ? Theme.surface_subtle : "transparent"

    TextLabel {
        id: label
        objectName: "seo_tab_caption"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: Math.ceil(implicitWidth)
        text: pill.caption
        px: 13
        font.weight: pill.active ? Font.Bold : Font.DemiBold
        color: pill.active ? Theme.primary_text : Theme.text_secondary
        horizontalAlignment: Theme.align_start
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.seo_select_tab(pill.tab_id)
    }
}
