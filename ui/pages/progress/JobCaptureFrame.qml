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
// edge of the run panel's window. Everything inside ends on the window's
// rounded corners, so its shadow shows around them.
// A screen reader meets the screenshot, the placeholder, the spinner and the
// "Capture en cours…" caption only with `contents_read` (the run panel's
// window); otherwise the window names only its site. The screenshot is
// drawn with its part, from the pictures already held.
Item {
    id: frame
    property bool framed: false
    property bool contents_read: false
    readonly property real scale: height / 118
    readonly property real bar_height: 12.98 * scale
    readonly property real dot_size: 3.894 * scale
    readonly property real dot_gap: 2.8556 * scale
    readonly property real bar_padding: 5.841 * scale
    readonly property real field_height: 8.0476 * scale
    readonly property string state_name: UiState.job_screenshot_ready ? "shot"
        : UiState.job_screenshot_loading ? "loading" : "placeholder"

    implicitWidth: 184
    implicitHeight: 118

    // The stops across a box of a white band from `from` to `to` (parts of
    // the box's width, either may lie outside it): clear at its ends, 40 %
    // white in its middle, cut where the box ends.
    function band_stops(from, to) {
        const marks = [[from, 0], [(from + to) / 2, 0x66], [to, 0]]
        const alpha_at = function(t) {
            if (t <= from || t >= to) return 0
            const i = t < marks[1][0] ? 0 : 1
            const f = (t - marks[i][0]) / (marks[i + 1][0] - marks[i][0])
            return marks[i][1] + (marks[i + 1][1] - marks[i][1]) * f
        }
        const white = a => Qt.rgba(1, 1, 1, a / 255)
        const stops = [[0, white(alpha_at(0))]]
        for (const m of marks) if (m[0] > 0 && m[0] < 1) stops.push([m[0], white(m[1])])
        stops.push([1, white(alpha_at(1))])
        return stops
    }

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
            // The picture ends on the window's rounded corners, inside them.
            sourceComponent: RoundedPicture {
                objectName: "capture_shot_picture"
                // It asks for its picture's width, and the height that keeps
                // its proportions at the window's width.
                Layout.preferredWidth: picture_size.width
                Layout.preferredHeight: picture_size.width > 0 ? frame.width * picture_size.height / picture_size.width : 0
                bottom_left_radius: 12
                bottom_right_radius: 12
                // The store's picture is drawn with its state, in the same frame.
                address: UiState.job_screenshot
                revision: UiState.pictures_revision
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
                // of it at the end of the sweep. It is drawn as a gradient
                // across the whole panel, inside its rounded corners.
                RoundedBox {
                    objectName: "capture_band"
                    readonly property real band_width: panel.width * 0.45
                    readonly property real band_x: (AnimationClock.elapsed_ms % 1400) / 1400 * (panel.width + band_width) - band_width
                    anchors.fill: parent
                    bottom_left_radius: 12
                    bottom_right_radius: 12
                    gradient: ({ angle: 90, stops: frame.band_stops(band_x / width, (band_x + band_width) / width) })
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
    // The edge over it all.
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
