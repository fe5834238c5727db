import QtQuick
import Pivomark

// A site as a small browser window: a 12 px bar with the three window dots
// above the site's screenshot (cover fit, its top kept), or the logo centred
// while no screenshot is held, on the soft brand gradient; a soft shadow
// under the 12 px rounded frame. `corner_color` is what lies around it;
// a `bar_label` shows in an address pill in the bar.
Item {
    id: thumb
    property string address: ""
    property real logo_size: 28.8
    property string bar_label: ""
    property color corner_color: Theme.surface_raised
    readonly property bool has_screenshot: shot.status === Image.Ready

    Shadow {
        target: frame
        radius: 12
        offset_y: 2
        blur: 10
        color: "#180F172A"
    }
    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 12
        color: Theme.surface_raised
        Item {
            objectName: "thumbnail_picture_area"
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
                objectName: "thumbnail_screenshot"
                anchors.fill: parent
                visible: thumb.has_screenshot
                fillMode: Image.PreserveAspectCrop
                verticalAlignment: Image.AlignTop
                horizontalAlignment: Image.AlignHCenter
                smooth: true
                source: thumb.address === "" ? ""
                        : "image://shot/" + encodeURIComponent(thumb.address) + "?r=" + UiState.pictures_revision
                Accessible.role: Accessible.Graphic
            }
            Loader {
                objectName: "thumbnail_logo"
                active: !thumb.has_screenshot
                visible: active
                x: (parent.width - thumb.logo_size) / 2
                y: (parent.height - thumb.logo_size) / 2
                width: thumb.logo_size
                height: thumb.logo_size
                sourceComponent: Image {
                    sourceSize: Qt.size(64, 64)
                    source: "qrc:/Pivomark/assets/logos/brand/app-logo.svg"
                    Accessible.ignored: true
                }
            }
        }
        SiteBrowserBar {
            width: parent.width
            height: 12
            address: thumb.bar_label
            chip_min_width: 0
        }
        FrameCorners { radius: 12; color: thumb.corner_color }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: "transparent"
            border.width: 1
            border.color: Theme.border
        }
    }
}
