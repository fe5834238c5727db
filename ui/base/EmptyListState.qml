import QtQuick
import Pivomark

// What a list screen shows in place of an empty list: an icon tile, a
// heading and a message, centred. A screen reader reads the two texts,
// never the icon.
Column {
    id: empty
    property string icon: Icons.circle_help
    property string heading: ""
    property string message: ""
    spacing: 8

    Item {
        objectName: "empty_icon_holder"
        width: empty.width
        height: 48
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            radius: Theme.radius_lg
            color: Theme.primary_soft
            Accessible.ignored: true
            Icon {
                anchors.centerIn: parent
                width: 22
                height: 22
                source: empty.icon
                color: Theme.primary_text
                Accessible.ignored: true
            }
        }
    }
    TextLabel {
        objectName: "empty_heading"
        width: empty.width
        text: empty.heading
        px: Theme.type_md
        font.weight: Font.Bold
        color: Theme.text_primary
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
    TextLabel {
        objectName: "empty_message"
        width: empty.width
        text: empty.message
        px: 13
        color: Theme.text_secondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
