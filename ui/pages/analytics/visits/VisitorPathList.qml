import QtQuick
import Pivomark

// The rows of one visitor-path card, one under another, made while the
// page shows them, or its one-line empty text while it has none (no text at
// all when `empty_text` is empty). `rows` is the state's list model or, in tests, a plain array.
// Each row takes the list's width.
Column {
    id: list
    property var rows: []
    property string empty_text: ""
    readonly property int count: rows ? (rows.count !== undefined ? rows.count : rows.length) : 0
    // What its present parts ask for on one line: its widest row made, or
    // the empty text while it is shown.
    readonly property real natural_width: {
        let widest = empty.item ? empty.item.implicitWidth : 0
        for (let i = 0; i < path_rows.made.length; ++i)
            widest = Math.max(widest, path_rows.made[i].implicitWidth)
        return widest
    }
    // The narrowest its rows made can be.
    readonly property real least_width: {
        let least = 0
        for (let i = 0; i < path_rows.made.length; ++i)
            least = Math.max(least, path_rows.made[i].least_width)
        return least
    }
    spacing: 8

    InViewList {
        id: path_rows
        width: list.width
        spacing: list.spacing
        model: list.rows
        delegate: VisitorPathRow {
            required property var model
            row: model.modelData !== undefined ? model.modelData : model
            width: list.width
        }
    }
    Loader {
        id: empty
        objectName: "path_list_empty"
        active: list.count === 0 && list.empty_text !== ""
        visible: active
        width: list.width
        sourceComponent: TextLabel {
            text: list.empty_text
            px: 12.5
            color: Theme.text_tertiary
            horizontalAlignment: Theme.align_start
            // One line: a translation wider than the card is cut at its edge.
            clip: true
        }
    }
}
