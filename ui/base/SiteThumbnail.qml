import QtQuick
import Pivomark

// A site as a small browser window: a bar (12 px unless told) with the
// three window dots and, given a `bar_address` on a wide enough bar, its
// pill, above the site's screenshot (cover fit, its top kept), or the logo
// `fallback` picture centred while no screenshot is held, on the soft brand
// gradient; a soft shadow under the rounded frame (`corner_radius`, 12 px
// unless told), shown round the curve of every corner, the screenshot's
// too; `bar_height` 0 leaves the picture the whole frame, with no bar.
// The pill shows on a bar at least `bar_pill_min_width` wide; `shadow_blur` 0
// leaves a plain 2 px offset shadow; `frame_border_color` draws the frame's
// 1 px edge; a `bar_height` of 0 leaves the bar out, the picture taking the
// whole frame.
Item {
    id: thumb
    property string address: ""
    property real bar_height: 12
    property string bar_address: ""
    property real logo_size: 28.8
    property string fallback: Icons.app_logo
    property real corner_radius: 12
    property real bar_pill_min_width: 150
    property real shadow_blur: 10
    property color frame_border_color: Theme.border
    // Whether a screen reader meets the logo standing in for a missing
    // screenshot as a picture (else it is passed over).
    property bool logo_announced: false
    // Whether a screen reader meets the screenshot as a picture.
    property bool shot_announced: true
    // The screenshot is on screen: its picture made and loaded.
    readonly property bool has_screenshot: shot.item !== null && shot.item.picture_size.width > 0
    // Whether a screenshot is held, its picture made only meanwhile (given
    // an address, unless the holder decides by its own flag); and whether
    // the logo stands in its place: until the picture is loaded, unless the
    // holder decides.
    property bool shot_shown: address !== ""
    property bool logo_shown: !has_screenshot

    Shadow {
        target: frame
        radius: thumb.corner_radius
        offset_y: 2
        blur: thumb.shadow_blur
        color: "#180F172A"
    }
    Rectangle {
        id: frame
        objectName: "thumbnail_frame"
        anchors.fill: parent
        radius: thumb.corner_radius
        color: Theme.surface_raised
        Item {
            objectName: "thumbnail_picture_area"
            y: thumb.bar_height
            width: parent.width
            height: parent.height - thumb.bar_height
            clip: true
            // Rounded with the frame's lower corners, and its upper ones
            // without a bar.
            RoundedBox {
                anchors.fill: parent
                gradient: Theme.brand_gradient_soft
                radius: thumb.corner_radius
                top_left_radius: thumb.bar_height > 0 ? 0 : -1
                top_right_radius: thumb.bar_height > 0 ? 0 : -1
            }
            // The screenshot asks for its natural size: its own pixel width,
            // and its height at the frame's width; nothing while none is held.
            Item {
                objectName: "thumbnail_screenshot_box"
                anchors.fill: parent
                readonly property size picture_size: shot.item !== null ? shot.item.picture_size : Qt.size(0, 0)
                implicitWidth: picture_size.width
                implicitHeight: picture_size.width > 0 ? thumb.width * picture_size.height / picture_size.width : 0
                Loader {
                    id: shot
                    objectName: "thumbnail_screenshot"
                    anchors.fill: parent
                    active: thumb.shot_shown
                    visible: active
                    // Cover fit, its top kept, inside the frame's rounded
                    // corners; asked of the store while it holds none.
                    sourceComponent: RoundedPicture {
                        radius: thumb.corner_radius
                        top_left_radius: thumb.bar_height > 0 ? 0 : -1
                        top_right_radius: thumb.bar_height > 0 ? 0 : -1
                        address: thumb.address
                        revision: UiState.pictures_revision
                        ask_store: true
                        Accessible.role: Accessible.Graphic
                        Accessible.ignored: !thumb.shot_announced
                    }
                }
            }
            Loader {
                objectName: "thumbnail_logo"
                active: thumb.logo_shown
                visible: active
                x: Math.max(0, (parent.width - thumb.logo_size) / 2)
                y: (parent.height - thumb.logo_size) / 2
                width: thumb.logo_size
                height: thumb.logo_size
                sourceComponent: Image {
                    sourceSize: Qt.size(64, 64)
                    source: thumb.fallback
                    Accessible.role: Accessible.Graphic
                    Accessible.ignored: !thumb.logo_announced
                }
            }
        }
        // Made only while the frame has a bar.
        Loader {
            objectName: "thumbnail_bar"
            active: thumb.bar_height > 0
            visible: active
            width: parent.width
            height: thumb.bar_height
            sourceComponent: SiteBrowserBar {
                radius: thumb.corner_radius
                bottom_left_radius: 0
                bottom_right_radius: 0
                address: thumb.bar_address
                chip_min_width: thumb.bar_pill_min_width
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: thumb.corner_radius
            color: "transparent"
            border.width: 1
            border.color: thumb.frame_border_color
        }
    }
}
