import QtQuick
import QtQuick.Layouts
import Pivomark

// Shown while a site's screenshot is being made: the spinner on a row of
// its own, 20 px high, and below it, 6 px lower, the holder's message line
// while `message` is not empty, broken between words only. It asks for its
// rows' height and sets no limit on what a holder may give it. The spinner
// is a picture to screen readers unless `spinner_announced` is false; a
// screen reader reads the message unless `message_read` is false (a caption
// of a drawing).
ColumnLayout {
    id: block
    property string message: ""
    property bool message_read: true
    property color color: Theme.primary
    property color message_color: Theme.text_secondary
    property real message_px: Theme.type_sm
    property bool spinner_announced: true
    spacing: 6
    Layout.maximumHeight: Number.POSITIVE_INFINITY

    Item {
        Layout.fillWidth: true
        Layout.minimumHeight: 20
        Layout.maximumHeight: 20
        Layout.preferredHeight: 20
        LoadingSpinner {
            objectName: "capture_spinner"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 20
            height: 20
            color: block.color
            announced: block.spinner_announced
        }
    }
    Loader {
        objectName: "capture_message"
        active: block.message !== ""
        visible: active
        Layout.fillWidth: true
        sourceComponent: TextLabel {
            objectName: "capture_text"
            px: block.message_px
            color: block.message_color
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: block.message
            Accessible.ignored: !block.message_read
        }
    }
}
