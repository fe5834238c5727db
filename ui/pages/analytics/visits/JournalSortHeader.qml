import QtQuick
import QtQuick.Layouts
import Pivomark

// The title of one sortable column of the visit journal, followed by its
// sort mark: "▲" or "▼" in the accent colour while the journal is sorted by
// this column (ascending or descending), "↕" in grey otherwise. Both keep
// their own widths, packed at the column's left in every language (their
// texts align to the reading side inside those widths). A click anywhere on
// it raises sort_requested with the column's key.
Item {
    id: header
    property string key: ""
    property string label: ""
    readonly property bool selected: UiState.visits_sort_column === key
    signal sort_requested(string key)
    // The title and the mark at their whole widths, never elided: a title
    // wider than the column pushes the mark past its edge. The journal's
    // row never gives it less.
    implicitWidth: Math.ceil(title.implicitWidth) + 4 + Math.ceil(mark.implicitWidth)
    implicitHeight: row.implicitHeight
    Layout.minimumWidth: implicitWidth

    RowLayout {
        id: row
        width: header.width
        height: header.height
        spacing: 4
        TextLabel {
            id: title
            Layout.minimumWidth: Math.ceil(implicitWidth)
            Layout.preferredWidth: Math.ceil(implicitWidth)
            objectName: "sort_header_label"
            text: header.label
            px: 11.5
            font.weight: Font.Bold
            font.letterSpacing: 0.3
            color: header.selected ? Theme.primary_text : Theme.text_secondary
            horizontalAlignment: Theme.align_start
            verticalAlignment: Text.AlignVCenter
            Layout.fillHeight: true
        }
        TextLabel {
            id: mark
            Layout.minimumWidth: Math.ceil(implicitWidth)
            Layout.preferredWidth: Math.ceil(implicitWidth)
            objectName: "sort_header_mark"
            text: !header.selected ? "↕" : UiState.visits_sort_ascending ? "▲" : "▼"
            px: 9.5
            color: header.selected ? Theme.primary_text : Theme.text_tertiary
            horizontalAlignment: Theme.align_start
            verticalAlignment: Text.AlignVCenter
            Layout.fillHeight: true
        }
        Item { Layout.fillWidth: true }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: header.sort_requested(header.key)
    }
}
