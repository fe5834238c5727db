import QtQuick
import Pivomark

// The title bar drawn over the top of a site card's screenshot, as a small
// browser window: three window dots and, on a wide enough bar, a pill with
// the site's address. Sizes follow the bar height.
RoundedBox {
    id: bar
    property string address: ""
    // The narrowest bar that still shows the pill.
    property real chip_min_width: 150
    // Whether a screen reader reads the address in the pill.
    property bool address_read: true
    // The address size: 0.4 of the bar height, kept between 8 and 11.5 px.
    readonly property real chip_px: Math.min(11.5, Math.max(8, 0.4 * height))
    readonly property real dot: 0.3 * height
    readonly property real pad: 0.45 * height
    readonly property real gap: 0.22 * height
    readonly property real chip_x: pad + 3 * dot + 3 * gap

    color: Theme.dark ? "#1F2937" : "#EEF0F5"

    Repeater {
        model: ["#FF5F57", "#FEBC2E", "#28C840"]
        Rectangle {
            required property int index
            required property string modelData
            objectName: "browser_dot"
            x: bar.pad + index * (bar.dot + bar.gap)
            y: (bar.height - bar.dot) / 2
            width: bar.dot
            height: bar.dot
            radius: bar.dot / 2
            color: modelData
        }
    }
    Loader {
        objectName: "browser_chip"
        active: bar.width >= bar.chip_min_width && bar.address !== ""
        visible: active
        x: bar.chip_x
        y: (bar.height - 0.62 * bar.height) / 2
        width: Math.max(0, bar.width - bar.chip_x - bar.pad)
        height: 0.62 * bar.height
        sourceComponent: Rectangle {
            radius: height / 2
            color: Theme.dark ? "#111827" : "#FFFFFF"
            TextLabel {
                objectName: "browser_chip_text"
                x: 8
                width: Math.max(0, parent.width - 16)
                height: parent.height
                text: bar.address
                px: bar.chip_px
                color: Theme.text_tertiary
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: !bar.address_read
            }
        }
    }
}
