import QtQuick
import Pivomark

// A site's picture as a miniature browser window, 104 × 64: a title bar with
// three dots over the screenshot (cut to cover the area, its top shown) on
// the accent wash, or the program's logo while no screenshot is in. Never
// mirrored.
Item {
    id: thumb
    property string picture: ""
    // The colour behind the thumbnail, which its corners take.
    property color backdrop: Theme.surface_raised
    readonly property bool has_picture: shot.status === Image.Ready
    width: 104
    height: 64

    Shadow {
        target: frame
        radius: 12
        offset_y: 2
        blur: 10
        color: "#180F172A"
    }
    Rectangle {
        id: frame
        objectName: "thumb_frame"
        anchors.fill: parent
        radius: 12
        color: Theme.surface_raised
        border.width: 1
        border.color: Theme.border
        clip: true
        RoundedBox {
            objectName: "thumb_bar"
            width: parent.width
            height: 12
            top_left_radius: 12
            top_right_radius: 12
            color: Theme.dark ? "#1F2937" : "#EEF0F5"
            Row {
                x: 5.4
                y: 4.2
                spacing: 2.64
                Repeater {
                    model: ["#FF5F57", "#FEBC2E", "#28C840"]
                    Rectangle {
                        required property string modelData
                        width: 3.6
                        height: 3.6
                        radius: 1.8
                        color: modelData
                    }
                }
            }
        }
        Item {
            objectName: "thumb_area"
            y: 12
            width: parent.width
            height: parent.height - 12
            clip: true
            RoundedBox {
                anchors.fill: parent
                gradient: Theme.brand_gradient_soft
            }
            Image {
                id: shot
                objectName: "thumb_screenshot"
                anchors.fill: parent
                visible: thumb.has_picture
                fillMode: Image.PreserveAspectCrop
                verticalAlignment: Image.AlignTop
                horizontalAlignment: Image.AlignHCenter
                smooth: true
                source: thumb.picture === "" ? ""
                        : "image://shot/" + encodeURIComponent(thumb.picture) + "?r=" + UiState.pictures_revision
                Accessible.role: Accessible.Graphic
            }
            Loader {
                objectName: "thumb_placeholder"
                active: !thumb.has_picture
                visible: active
                anchors.centerIn: parent
                width: 28.8
                height: 28.8
                sourceComponent: Image {
                    sourceSize: Qt.size(64, 64)
                    source: "qrc:/Pivomark/assets/logos/brand/app-logo.svg"
                    Accessible.role: Accessible.Graphic
                }
            }
        }
        // The frame's border over the pictures, their corners cut to it.
        CornerMask {
            anchors.fill: parent
            radius: 12
            color: thumb.backdrop
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: "transparent"
            border.width: 1
            border.color: Theme.border
        }
    }
}
