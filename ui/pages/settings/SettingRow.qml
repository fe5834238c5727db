import QtQuick
import QtQuick.Layouts
import Pivomark

// One row of the settings page: the icon on a tinted 38 px tile, the bold
// title over its wrapping description, and the row's control (given as the
// row's child) at the far end. The row is never mirrored; only the texts
// follow the reading direction. It is as tall as its texts or its control
// need, at least `min_height`, the tile centred or, with `tile_on_top`,
// 10 px from the top.
// The title wraps like the description unless `title_wraps` is false, which
// keeps it on one line (its whole width then counts in the row's width).
Item {
    id: row
    property string icon: ""
    property string title: ""
    property string description: ""
    property bool title_enabled: true
    property real min_height: 38
    property real control_width: 150
    property real padding: 0
    property bool tile_on_top: false
    // The title wraps at word boundaries, or stays on one line.
    property bool title_wraps: true
    default property alias control: control_slot.data

    // The control's own height: the row never leaves it less.
    readonly property real control_min_height: {
        var least = 0
        var cells = control_slot.children
        for (var i = 0; i < cells.length; ++i)
            if (cells[i].visible) least = Math.max(least, cells[i].implicitHeight)
        return least
    }
    readonly property real content_height: Math.max(38, texts.implicitHeight, control_min_height)
    // The narrowest the texts can be: the widest word of a wrapping text,
    // the whole of a one-line title. The row's least width holds them.
    readonly property real texts_min_width: Math.ceil(Math.max(
        title_wraps ? title_words.contentWidth : title_label.implicitWidth, description_words.contentWidth))
    implicitHeight: Math.max(min_height, content_height + 2 * padding)
    // Its height is fixed by its contents: a layout gives it no more or less.
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight
    // Its natural width has both texts on one line; it stretches without bound.
    readonly property real texts_natural_width: Math.ceil(Math.max(title_label.implicitWidth, description_label.implicitWidth))
    implicitWidth: 38 + 12 + texts_natural_width + 12 + control_width
    Layout.minimumWidth: 38 + 12 + texts_min_width + 12 + control_width

    Rectangle {
        objectName: "setting_tile"
        x: 0
        y: row.tile_on_top ? row.padding : (row.height - 38) / 2
        width: 38
        height: 38
        radius: 10
        color: Theme.primary_soft
        Icon {
            x: 10
            y: 10
            width: 18
            height: 18
            source: row.icon
            color: Theme.primary_text
        }
    }
    ColumnLayout {
        id: texts
        x: 50
        y: (row.height - height) / 2
        width: row.width - 50 - 12 - row.control_width
        spacing: 3
        TextLabel {
            id: title_label
            objectName: "setting_title"
            Layout.fillWidth: true
            text: row.title
            px: 14
            font.weight: Font.Bold
            color: row.title_enabled ? Theme.text_primary : Theme.text_tertiary
            wrapMode: row.title_wraps ? Text.WordWrap : Text.NoWrap
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: description_label
            objectName: "setting_description"
            Layout.fillWidth: true
            text: row.description
            px: 12.5
            color: Theme.text_secondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
    }
    // Measures only: wrapped at one pixel, each word is a line of its own.
    TextLabel {
        id: title_words
        visible: false
        width: 1
        text: row.title
        px: 14
        font.weight: Font.Bold
        wrapMode: Text.WordWrap
    }
    TextLabel {
        id: description_words
        visible: false
        width: 1
        text: row.description
        px: 12.5
        wrapMode: Text.WordWrap
    }
    Item {
        id: control_slot
        x: row.width - row.control_width
        y: row.padding
        width: row.control_width
        height: row.height - 2 * row.padding
    }
}
