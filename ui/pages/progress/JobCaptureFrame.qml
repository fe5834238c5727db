import QtQuick
import Pivomark

// The job's site in a small browser window: a title bar with the three
// window dots and the site's address, and below it the site's screenshot
// once held, a light band sweeping over the accent gradient while it is
// being made, or the rocket placeholder when there is none.
Item {
    id: frame
    readonly property real bar_height: Math.round(height * 0.11)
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
        Row {
            x: 7
            height: parent.height
            spacing: 4
            Repeater {
                model: ["#FF5F57", "#FEBC2E", "#28C840"]
                Rectangle {
                    required property string modelData
                    y: (title_bar.height - 5) / 2
                    width: 5
                    height: 5
                    radius: 2.5
                    color: modelData
                }
            }
            Item { width: 4; height: 1 }
            Loader {
                objectName: "capture_address"
                active: UiState.job_site_domain !== ""
                visible: active
                y: 2
                width: Math.max(0, frame.width - 7 - 3 * 9 - 8 - 7)
                height: title_bar.height - 4
                sourceComponent: Rectangle {
                    radius: height / 2
                    color: Theme.surface_raised
                    TextLabel {
                        anchors.fill: parent
                        leftPadding: 6
                        rightPadding: 6
                        text: UiState.job_site_domain
                        px: 8
                        color: Theme.text_secondary
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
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
        gradient: Theme.brand_gradient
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
            sourceComponent: Item {
                id: sweep
                clip: true
                Rectangle {
                    id: band
                    objectName: "capture_band"
                    width: sweep.width * 0.45
                    height: sweep.height
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#00FFFFFF" }
                        GradientStop { position: 0.5; color: "#55FFFFFF" }
                        GradientStop { position: 1; color: "#00FFFFFF" }
                    }
                    NumberAnimation on x {
                        from: -band.width
                        to: sweep.width
                        duration: 1400
                        loops: Animation.Infinite
                    }
                }
                CaptureBlock {
                    anchors.centerIn: parent
                    width: parent.width - 16
                    color: Theme.white
                    message_color: Theme.white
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
                Icon {
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    source: Icons.rocket
                    color: Theme.white
                }
            }
        }
    }
}
