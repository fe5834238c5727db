import QtQuick
import QtQuick.Layouts
import Pivomark

// How much of a quota is left: the symbol on a round brand-gradient badge,
// the remaining number in large type with "/ total unit" beside it, and a
// thin bar of remaining over total (empty while the total is not above 0).
// The badge stands at the top of the 14 px padding, the column is centred
// in the 68 px left between the paddings. A layout narrows it no further
// than its whole text line beside the badge.
Item {
    id: tile
    property string icon: ""
    property int remaining: 0
    property int total: 0
    property string unit: ""
    readonly property real progress: total > 0 ? remaining / total : 0
    // The text line, the 6 px gap and the 6 px bar under it, the badge and
    // the paddings around them.
    readonly property real min_width: value_text.implicitWidth + 6 + detail.implicitWidth + 58 + 44
    readonly property real min_height: Math.max(58, value_text.implicitHeight + 12) + 28

    implicitHeight: 96
    Layout.minimumWidth: min_width
    Layout.minimumHeight: min_height

    RoundedBox {
        id: badge
        objectName: "quota_badge"
        x: 16
        y: 14
        width: 58
        height: 58
        radius: 29
        gradient: Theme.brand_gradient
        Icon {
            x: 17
            y: 17
            width: 24
            height: 24
            source: tile.icon
            color: Theme.white
        }
    }
    Column {
        x: badge.x + badge.width + 12
        y: 14 + (68 - height) / 2
        width: Math.max(0, tile.width - 16 - 58 - 12 - 16)
        spacing: 6
        Item {
            id: line
            width: parent.width
            height: value_text.implicitHeight
            // Value then detail in reading order, the pair at the line's
            // start: in right to left the value stands right of its detail.
            readonly property real detail_width: Math.min(detail.implicitWidth, width - value_text.width - 6)
            TextLabel {
                id: value_text
                objectName: "quota_value"
                x: Theme.rtl ? line.width - width : 0
                text: String(tile.remaining)
                px: Theme.type_xl
                font.weight: Font.ExtraBold
                color: Theme.text_primary
            }
            TextLabel {
                id: detail
                objectName: "quota_detail"
                x: Theme.rtl ? value_text.x - 6 - width : value_text.width + 6
                width: line.detail_width
                // Both texts stand on the line's bottom edge.
                y: line.height - height
                text: "/ " + tile.total + " " + tile.unit
                px: 13
                color: Theme.text_secondary
            }
        }
        ProgressBar {
            objectName: "quota_bar"
            width: parent.width
            height: 6
            value: tile.progress
        }
    }
}
