import QtQuick
import QtQuick.Layouts
import Pivomark

// One line of a key-value block: the criterion in a 220 px column, its
// value taking the rest and, with a verdict, its pill at the end; 9 px
// above and below, 40 px at the least, a divider under all lines but the
// last. The columns keep their order right to left; only the texts align.
// Both texts wrap between words, and inside a word longer than their column
// (an address, a header's token), so that no line runs past its column.
// Screen readers meet the key and the value; the pill says nothing.
Item {
    id: line
    objectName: "seo_detail_row"
    // A SeoRow: label (and its styled form when it holds code), value,
    // badge and tone.
    property var row: ({})
    property bool last: false
    // The width the row lays out in.
    property real row_width: 0
    readonly property bool has_badge: (row.badge || "") !== ""
    // The key's 220 px, the value down to nothing and the pill's least.
    Layout.minimumWidth: SeoRowSizes.kv_least(has_badge, badge.item ? badge.item.implicitWidth : 0)
    width: row_width
    implicitHeight: Math.max(40, Math.ceil(Math.max(key.implicitHeight, value.implicitHeight, has_badge ? 24 : 0)) + 18)
    height: implicitHeight
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight

    RowLayout {
        x: 0
        y: 9
        width: line.width
        height: line.height - 18
        spacing: 12
        TextLabel {
            id: key
            objectName: "seo_detail_key"
            Layout.preferredWidth: 220
            Layout.minimumWidth: 220
            Layout.maximumWidth: 220
            Layout.fillHeight: true
            text: line.row.label || ""
            px: 13
            color: Theme.text_secondary
            wrapMode: Text.Wrap
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: value
            objectName: "seo_detail_value"
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.fillHeight: true
            text: line.row.value || ""
            px: 13
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            horizontalAlignment: Theme.align_start
        }
        Loader {
            id: badge
            objectName: "seo_detail_badge"
            active: line.has_badge
            visible: active
            Layout.preferredWidth: item ? item.implicitWidth : 0
            Layout.minimumWidth: item ? SeoRowSizes.pill_least(item.implicitWidth) : 0
            Layout.maximumWidth: item ? item.implicitWidth : 0
            Layout.preferredHeight: 24
            Layout.alignment: Qt.AlignTop
            sourceComponent: Badge { kind: line.row.tone || "neutral"; text: line.row.badge || ""; announced: false }
        }
    }
    Rectangle {
        objectName: "seo_detail_divider"
        visible: !line.last
        y: line.height - 1
        width: line.width
        height: 1
        color: Theme.border
    }
}
