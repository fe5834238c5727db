import QtQuick
import QtQuick.Layouts
import Pivomark

// A button of the client-account banner: a 32 px rounded face holding a
// centred row, 12 px in from each side, of a spinner while its action runs
// (in place of the icon) and its label. The face colour comes from the
// banner and changes over 120 ms; a busy button ignores the pointer.
Rectangle {
    id: button
    property string text: ""
    property string icon: ""
    property bool busy: false
    property color content_color: Theme.primary
    property color face_color: Theme.white
    readonly property bool hovered: area.containsMouse && !busy
    readonly property bool pressed: area.pressed && !busy
    signal clicked()

    implicitWidth: content.implicitWidth + 24
    implicitHeight: 32
    // The height its row asks, across the spinner (14 px) or the icon
    // (15 px) and the label's line: what the banner asks for its own height.
    readonly property var row_layout_info_v: StackSizes.across(row_cells, Infinity)
    readonly property var row_cells: {
        var out = []
        if (spinner.item) out.push({ minimum: 14, preferred: 14, maximum: 14, stretch: 0 })
        if (icon_part.item) out.push({ minimum: 15, preferred: 15, maximum: 15, stretch: 0 })
        if (label_part.item) {
            var line = label_part.item.implicitHeight
            out.push({ minimum: line, preferred: line, maximum: Infinity, stretch: 1 })
        }
        return out
    }
    height: 32
    // Its items never shorten, so a layout gets its whole row as the least
    // width; always 32 px high.
    Layout.minimumWidth: implicitWidth
    Layout.minimumHeight: 32
    Layout.maximumHeight: 32
    radius: 9
    color: face_color
    Behavior on color { ColorAnimation { duration: 120 } }

    Row {
        id: content
        x: (button.width - width) / 2
        height: 32
        spacing: 8
        Loader {
            id: spinner
            objectName: "button_spinner"
            active: button.busy
            visible: active
            y: 9
            sourceComponent: LoadingSpinner { width: 14; height: 14; color: button.content_color }
        }
        Loader {
            id: icon_part
            objectName: "button_icon"
            active: !button.busy
            visible: active
            y: 8.5
            sourceComponent: Icon { width: 15; height: 15; source: button.icon; color: button.content_color }
        }
        Loader {
            id: label_part
            objectName: "button_label"
            active: button.text !== ""
            visible: active
            sourceComponent: TextLabel {
                height: 32
                text: button.text
                px: 12.5
                font.weight: Font.DemiBold
                color: button.content_color
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !button.busy
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
