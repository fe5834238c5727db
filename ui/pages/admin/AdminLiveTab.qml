import QtQuick
import QtQuick.Layouts
import Pivomark

// One tab of the admin screen's live panel: an icon in its accent colour,
// the count, a label and an optional hint. The tab whose key is
// UiState.admin_live_tab is the selected one; a click selects it. The tab
// is 74 px high and asks for the width of its texts on one line beside the
// icon; it needs at least the icon and paddings (80 px), its count and its
// hint on one line, and its label on at most two, so that no text is cut.
// A screen reader meets the icon as a picture and the texts; the card and
// its touch area carry no role of their own.
Item {
    id: tab
    property string key: ""
    property string icon: ""
    property string label: ""
    property string hint: ""
    property color accent: Theme.primary
    property int count: 0

    readonly property bool active: UiState.admin_live_tab === key
    readonly property bool hovered: pointer.containsMouse
    // Its texts' height, never under the badge's 42 px; the row of tabs
    // makes every card 74 px high.
    implicitHeight: Math.max(42, texts.implicitHeight)
    Layout.minimumHeight: implicitHeight
    // Measured apart from the drawn lines, whose layout follows the width.
    implicitWidth: 80 + Math.ceil(Math.max(count_width.advanceWidth, label_width.advanceWidth,
                                           tab.hint !== "" ? hint_width.advanceWidth : 0))
    Layout.minimumWidth: 80 + Math.ceil(Math.max(count_width.advanceWidth, tab.hint !== "" ? hint_width.advanceWidth : 0,
                                                 RowWidths.two_lines(Math.ceil(label_width.advanceWidth),
                                                                     Math.ceil(label_word.advanceWidth))))
    Layout.preferredWidth: implicitWidth

    TextMetrics { id: count_width; font: count_line.font; text: count_line.text }
    TextMetrics { id: label_width; font: label_line.font; text: tab.label }
    TextMetrics { id: label_word; font: label_line.font; text: Graphemes.longest_unbreakable(tab.label) }
    TextMetrics { id: hint_width; font.pointSize: Theme.type_xs * 72 / 96; text: tab.hint }

    Rectangle {
        objectName: "live_tab_face"
        anchors.fill: parent
        radius: Theme.radius_lg
        color: tab.active ? Theme.primary_soft : tab.hovered ? Theme.surface_subtle : Theme.surface_raised
        border.width: tab.active ? 2 : 1
        border.color: tab.active ? Theme.primary : Theme.border
    }
    Rectangle {
        id: tile
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 42
        height: 42
        radius: 12
        color: Theme.surface_muted
        Icon {
            x: 11
            y: 11
            width: 20
            height: 20
            source: tab.icon
            color: tab.accent
        }
    }
    Column {
        id: texts
        x: tile.x + tile.width + 12
        width: tab.width - x - 12
        // The free height split equally above and below, half pixels kept.
        anchors.verticalCenter: parent.verticalCenter
        anchors.alignWhenCentered: false
        spacing: 1
        TextLabel {
            id: count_line
            objectName: "live_tab_count"
            width: parent.width
            text: String(tab.count)
            px: Theme.type_xl
            font.weight: Font.ExtraBold
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: label_line
            objectName: "live_tab_label"
            width: parent.width
            text: tab.label
            px: 12
            font.weight: Font.DemiBold
            color: Theme.text_secondary
            horizontalAlignment: Theme.align_start
            wrapMode: Text.Wrap
        }
        Loader {
            id: detail
            objectName: "live_tab_detail"
            active: tab.hint !== ""
            visible: active
            width: parent.width
            sourceComponent: TextLabel {
                objectName: "live_tab_hint"
                text: tab.hint
                px: Theme.type_xs
                color: Theme.text_tertiary
                horizontalAlignment: Theme.align_start
            }
        }
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.admin_live_tab = tab.key
    }
}
