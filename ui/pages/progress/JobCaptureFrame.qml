import QtQuick
import Pivomark

// The job's site in a small browser window: a title bar with the three
// window dots and the site's address, and below it the site's screenshot
// once held, a light band sweeping over the turning indicator while it is
// being made, or the program's logo when there is none. One drawing scaled
// to the window's height (134 px on the finish card): the bar takes 11 % of
// it, the picture area the rest.
Item {
    id: frame
    readonly property real bar_height: height * 0.11
    readonly property real dot: height * 0.033
    readonly property real bar_padding: height * 0.0495
    readonly property real bar_spacing: height * 0.0242
    readonly property string shot_source: UiState.job_screenshot === "" ? ""
        : "image://shot/" + encodeURIComponent(UiState.job_screenshot) + "?r=" + UiState.pictures_revision
    readonly property string state_name: UiState.job_screenshot_ready ? "shot"
        : UiState.job_screenshot_loading ? "loading" : "placeholder"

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
        top_left_radius: 12
        top_right_radius: 12
        color: Theme.dark ? "#1F2937" : "#EEF0F5"
        // The dots and the address keep their places in every language.
        Row {
            x: frame.bar_padding
            height: parent.height
            spacing: frame.bar_spacing
            Repeater {
                model: ["#FF5F57", "#FEBC2E", "#28C840"]
                Rectangle {
                    required property string modelData
                    y: (title_bar.height - height) / 2
                    width: frame.dot
                    height: frame.dot
                    radius: frame.dot / 2
                    color: modelData
                }
            }
            Loader {
                objectName: "capture_address"
                active: UiState.job_site_domain !== ""
                visible: active
                y: (title_bar.height - height) / 2
                width: Math.max(0, frame.width - 2 * frame.bar_padding - 3 * (frame.dot + frame.bar_spacing))
                height: frame.height * 0.0682
                sourceComponent: Rectangle {
                    radius: height / 2
                    color: Theme.dark ? "#111827" : "#FFFFFF"
                    TextLabel {
                        x: 8
                        y: (parent.height - height) / 2
                        width: Math.max(0, parent.width - 16)
                        text: UiState.job_site_domain
                        px: 8
                        color: Theme.text_tertiary
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        Accessible.name: text
                    }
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
                source: frame.shot_source
                fillMode: Image.PreserveAspectCrop
                verticalAlignment: Image.AlignTop
                asynchronous: true
                smooth: true
            }
        }
        Loader {
            objectName: "capture_loading"
            active: frame.state_name === "loading"
            visible: active
            anchors.fill: parent
            sourceComponent: Rectangle {
                id: sweep
                color: Theme.surface_subtle
                clip: true
                Rectangle {
                    id: band
                    objectName: "capture_band"
                    width: sweep.width * 0.45
                    height: sweep.height
                    x: (AnimationClock.elapsed_ms % 1400) / 1400 * (sweep.width + width) - width
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#00FFFFFF" }
                        GradientStop { position: 0.5; color: "#66FFFFFF" }
                        GradientStop { position: 1; color: "#00FFFFFF" }
                    }
                }
                CaptureBlock {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    color: Theme.primary
                    message_color: Theme.text_tertiary
                    message_px: 11
                    message: Tr.t("Capture en cours…")
                }
            }
        }
        Loader {
            objectName: "capture_placeholder"
            active: frame.state_name === "placeholder"
            visible: active
            anchors.fill: parent
            sourceComponent: Item {
                Image {
                    objectName: "capture_logo"
                    readonly property real side: frame.height * 0.45
                    x: (parent.width - side) / 2
                    y: (parent.height - side) / 2
                    width: side
                    height: side
                    sourceSize: Qt.size(128, 128)
                    source: Icons.app_logo
                    Accessible.ignored: true
                }
            }
        }
    }
}
