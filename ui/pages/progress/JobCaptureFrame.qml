import QtQuick
import QtQuick.Layouts
import Pivomark

// The job's site in a small browser window, 184 x 118: a title bar with the
// three window dots and the site's address, and below it the site's
// screenshot once held, a light band sweeping over a neutral panel while it
// is being made, or the rocket placeholder when there is none. The window is
// drawn the same in both reading directions; a taller window (the finish
// card's, 134 px) scales the lengths of its title bar and placeholder with
// its height, the address keeping its 8 px text. `framed` draws the 1 px
// edge of the run panel's window; `corner_colors` are what lies outside the
// four rounded corners (top left, top right, bottom left, bottom right).
// A screen reader meets the screenshot, the placeholder, the spinner and the
// "Capture en cours…" caption only with `contents_read` (the run panel's
// window); otherwise the window names only its site. The screenshot is
// drawn with its part, from the pictures already held.
Item {
    id: frame
    property bool framed: false
    property bool contents_read: false
    property var corner_colors: [Theme.surface_raised, Theme.surface_raised, Theme.surface_raised, Theme.surface_raised]
    readonly property real scale: height / 118
    readonly property real bar_height: 12.98 * scale
    readonly property real dot_size: 3.894 * scale
    readonly property real dot_gap: 2.8556 * scale
    readonly property real bar_padding: 5.841 * scale
    readonly property real field_height: 8.0476 * scale
    readonly property string shot_source: UiState.job_screenshot === "" ? ""
        : "image://shot/" + encodeURIComponent(UiState.job_screenshot) + "?r=" + UiState.pictures_revision
    readonly property string state_name: UiState.job_screenshot_ready ? "shot"
        : UiState.job_screenshot_loading ? "loading" : "placeholder"

    implicitWidth: 184
    implicitHeight: 118

    Shadow {
        target: window_box
        radius: 12
        offset_y: 2
        blur: 10
        color: "#180F172A"
    }
    Rectangle {
        id: window_box
        anchors.fill: parent
        radius: 12
        color: Theme.surface_raised
    }
    RoundedBox {
        id: title_bar
        objectName: "capture_title_bar"
        width: frame.width
        height: frame.bar_height
        // What its row of cells needs: the paddings, the three dots and,
        // while it is there, the address field, which asks for no width.
        implicitWidth: 2 * frame.bar_padding + 3 * frame.dot_size + (address_slot.active ? 3 : 2) * frame.dot_gap
        implicitHeight: address_slot.active ? frame.field_height : frame.dot_size
        top_left_radius: 12
        top_right_radius: 12
        color: Theme.dark ? "#1F2937" : "#EEF0F5"
        // Its least width is what its cells need: the address field gives
        // up its text down to nothing.
        Layout.minimumWidth: implicitWidth
        Repeater {
            model: ["#FF5F57", "#FEBC2E", "#28C840"]
            Rectangle {
                required property string modelData
                required property int index
                x: frame.bar_padding + index * (frame.dot_size + frame.dot_gap)
                y: (frame.bar_height - frame.dot_size) / 2
                width: frame.dot_size
                height: frame.dot_size
                radius: frame.dot_size / 2
                color: modelData
            }
        }
        Loader {
            id: address_slot
            objectName: "capture_address"
            active: UiState.job_site_domain !== ""
            visible: active
            x: frame.bar_padding + 3 * (frame.dot_size + frame.dot_gap)
            y: (frame.bar_height - frame.field_height) / 2
            width: Math.max(0, frame.width - x - frame.bar_padding)
            height: frame.field_height
            sourceComponent: Rectangle {
                implicitHeight: frame.field_height
                radius: frame.field_height / 2
                color: Theme.dark ? "#111827" : Theme.white
                TextLabel {
                    objectName: "capture_address_text"
                    x: 8
                    width: Math.max(0, parent.width - 16)
                    y: (parent.height - height) / 2
                    text: UiState.job_site_domain
                    px: 8
                    color: Theme.text_tertiary
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.name: UiState.job_site_domain
                }
            }
        }
    }
    RoundedBox {
        id: content
        objectName: "capture_content"
        y: frame.bar_height
        width: frame.width
        height: frame.height - frame.bar_height
        bottom_left_radius: 12
        bottom_right_radius: 12
        gradient: Theme.brand_gradient_soft
        clip: true

        Loader {
            objectName: "capture_shot"
            active: frame.state_name === "shot"
            visible: active
            anchors.fill: parent
            sourceComponent: Image {
                objectName: "capture_shot_picture"
                // It asks for its picture's width, and the height that keeps
                // its proportions at the window's width.
                Layout.preferredWidth: sourceSize.width
                Layout.preferredHeight: sourceSize.width > 0 ? frame.width * sourceSize.height / sourceSize.width : 0
                source: frame.shot_source
                fillMode: Image.PreserveAspectCrop
                verticalAlignment: Image.AlignTop
                horizontalAlignment: Image.AlignHCenter
                // The store's picture is decoded already: it shows with its
                // state, in the same frame.
                smooth: true
                Accessible.role: Accessible.Graphic
                Accessible.ignored: !frame.contents_read
            }
        }
        Loader {
            objectName: "capture_loading"
            active: frame.state_name === "loading"
            visible: active
            anchors.fill: parent
            sourceComponent: RoundedBox {
                id: panel
                objectName: "capture_panel"
                // It asks for what its column needs: the spinner's row, and
                // the caption below it.
                implicitWidth: capture.implicitWidth
                implicitHeight: capture.implicitHeight
                Layout.minimumHeight: capture.implicitHeight
                bottom_left_radius: 12
                bottom_right_radius: 12
                color: Theme.surface_subtle
                // A band 45 % of the panel wide, wholly left of the panel
                // when the clock is at a multiple of 1400 ms and wholly right
                // of it at the end of the sweep.
                Rectangle {
                    objectName: "capture_band"
                    width: panel.width * 0.45
                    height: panel.height
                    x: (AnimationClock.elapsed_ms % 1400) / 1400 * (panel.width + width) - width
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#00FFFFFF" }
                        GradientStop { position: 0.5; color: "#66FFFFFF" }
                        GradientStop { position: 1; color: "#00FFFFFF" }
                    }
                }
                CaptureBlock {
                    id: capture
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    message_color: Theme.text_tertiary
                    message_px: Theme.type_xs
                    message: Tr.t("Capture en cours…")
                    message_read: frame.contents_read
                    spinner_announced: frame.contents_read
                }
            }
        }
        Loader {
            objectName: "capture_placeholder"
            active: frame.state_name === "placeholder"
            visible: active
            anchors.fill: parent
            sourceComponent: Item {
                // It asks for its picture's size, no more.
                implicitWidth: placeholder_picture.width
                implicitHeight: placeholder_picture.height
                Layout.minimumWidth: placeholder_picture.width
                Layout.minimumHeight: placeholder_picture.height
                Image {
                    id: placeholder_picture
                    objectName: "capture_placeholder_picture"
                    x: (parent.width - width) / 2
                    y: (parent.height - height) / 2
                    width: 0.45 * frame.height
                    height: width
                    source: Icons.screenshot_placeholder
                    sourceSize: Qt.size(106, 106)
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    Accessible.role: Accessible.Graphic
                    Accessible.ignored: !frame.contents_read
                }
            }
        }
    }
    // The screenshot and the sweeping band end on the window's rounded
    // corners, what lies around the window outside them; the edge over it all.
    FrameCorners { radius: 12; colors: frame.corner_colors }
    Loader {
        objectName: "capture_edge"
        active: frame.framed
        visible: active
        anchors.fill: parent
        sourceComponent: Rectangle {
            radius: 12
            color: "transparent"
            border.width: 1
            border.color: Theme.border
        }
    }
}
