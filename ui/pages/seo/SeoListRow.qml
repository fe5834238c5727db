import QtQuick
import QtQuick.Layouts
import Pivomark

// One 46 px line of a list block: the name over a smaller second line, both
// cut with "…", and the row's pill at the end when it has one; a divider
// under all lines but the last.
Item {
    id: line
    objectName: "seo_list_row"
    // A SeoRow: label, value, badge and tone.
    property var row: ({})
    property bool last: false
    readonly property bool has_pill: (row.badge || "") !== ""
    // Each line gives way down to "…" (or its whole text when shorter); the
    // pill to 60 px, never beyond its natural width.
    readonly property real pill_natural: pill.item ? pill.item.implicitWidth : 0
    implicitWidth: SeoRowSizes.list_natural(name.implicitWidth, detail.implicitWidth, has_pill, pill_natural)
    Layout.minimumWidth: SeoRowSizes.list_least(name.implicitWidth, name_dots.advanceWidth,
                                                detail.implicitWidth, detail_dots.advanceWidth, has_pill, pill_natural)
    Layout.preferredWidth: implicitWidth
    height: 46

    RowLayout {
        width: line.width
        height: line.height
        spacing: 12
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            TextLabel {
                id: name
                objectName: "seo_list_name"
                width: parent.width
                text: line.row.label || ""
                px: 13
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                id: detail
                objectName: "seo_list_detail"
                width: parent.width
                text: line.row.value || ""
                px: 12
                color: Theme.text_tertiary
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
        }
        Loader {
            id: pill
            objectName: "seo_list_badge"
            active: line.has_pill
            visible: active
            Layout.preferredWidth: item ? item.implicitWidth : 0
            Layout.minimumWidth: item ? SeoRowSizes.pill_least(item.implicitWidth) : 0
            Layout.maximumWidth: item ? item.implicitWidth : 0
            Layout.preferredHeight: 24
            Layout.alignment: Qt.AlignVCenter
            sourceComponent: Badge { kind: line.row.tone; text: line.row.badge }
        }
    }
    TextMetrics { id: name_dots; font: name.font; text: "…" }
    TextMetrics { id: detail_dots; font: detail.font; text: "…" }
    Rectangle {
        objectName: "seo_list_divider"
        visible: !line.last
        y: 45
        width: line.width
        height: 1
        color: Theme.border
    }
}
