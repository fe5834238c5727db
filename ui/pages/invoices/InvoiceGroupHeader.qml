import QtQuick
import QtQuick.Layouts
import Pivomark

// The clickable header of a year or a month of invoices: the calendar icon,
// the title, the count pill and the chevron (up while open). Its colours
// come from the group; a click reports `toggled`.
Rectangle {
    id: header
    property string title: ""
    property int count: 0
    property bool expanded: false
    property bool highlighted_pill: true
    property real title_px: 16
    property int title_weight: Font.DemiBold
    property color closed_title_color: Theme.text_primary
    property real left_padding: 20
    property real right_padding: 16
    property real spacing: 14
    property real icon_size: 18
    property real chevron_size: 16
    readonly property bool hovered: touch.containsMouse
    // The paddings, the icon, the chevron and the three gaps, with the
    // title's and the pill's least widths.
    readonly property real least_width: left_padding + right_padding + 3 * spacing + icon_size + chevron_size
                                        + title_label.Layout.minimumWidth + pill.Layout.minimumWidth
    Layout.minimumWidth: least_width
    signal toggled()

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: header.left_padding
        anchors.rightMargin: header.right_padding
        spacing: header.spacing
        LayoutMirroring.enabled: false
        Icon {
            Layout.preferredWidth: header.icon_size
            Layout.preferredHeight: header.icon_size
            source: Icons.calendar
            color: Theme.text_tertiary
        }
        // The title keeps its whole text: it takes what the row leaves, never
        // less than its own width.
        TextLabel {
            id: title_label
            objectName: "group_title"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: implicitWidth
            text: header.title
            px: header.title_px
            font.weight: header.title_weight
            color: header.expanded ? Theme.primary_text : header.closed_title_color
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
        CountPill {
            id: pill
            objectName: "group_pill"
            Layout.preferredWidth: implicitWidth
            Layout.preferredHeight: 22
            count: header.count
            highlighted: header.highlighted_pill
        }
        // The chevron is centred in the row's height as it is, half pixel
        // included, which the row's own placing would round.
        Item {
            Layout.preferredWidth: header.chevron_size
            Layout.fillHeight: true
            Icon {
                objectName: "group_chevron"
                width: header.chevron_size
                height: header.chevron_size
                y: (parent.height - height) / 2
                source: header.expanded ? Icons.chevron_up : Icons.chevron_down
                color: header.expanded ? Theme.primary_text : Theme.text_tertiary
            }
        }
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: header.toggled()
    }
}
