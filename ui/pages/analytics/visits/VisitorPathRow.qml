import QtQuick
import QtQuick.Layouts
import Pivomark

// One entry of a visitor-path list, closed by a 1 px separator: a caption
// line (small grey text, then the AI and contact chips) while it has
// something to show, and the path itself, wrapped, with its figure in bold
// at the end. `row` holds title (the path), subtitle (the caption), figure,
// ia and contact.
ColumnLayout {
    id: path_row
    property var row: ({})
    readonly property string caption: row.subtitle || ""
    readonly property string figure: row.figure || ""
    // The caption line is never narrower than its text and chips (they
    // would cover each other), nor the path line than the path's longest
    // word beside the whole figure.
    readonly property real least_width: Math.max(caption_line.item ? caption_line.item.implicitWidth : 0,
                                                 Math.ceil(longest_word.advanceWidth)
                                                 + (figure_part.item ? 8 + Math.ceil(figure_part.item.implicitWidth) : 0))
    spacing: 3

    Loader {
        id: caption_line
        objectName: "caption_line"
        active: path_row.caption !== "" || !!path_row.row.ia || !!path_row.row.contact
        visible: active
        // At its own width from the row's start: a filler after the chips
        // would add one more gap to the width the line asks for.
        sourceComponent: RowLayout {
            spacing: 6
            TextLabel {
                objectName: "caption_text"
                text: path_row.caption
                px: 11
                color: Theme.text_tertiary
                horizontalAlignment: Theme.align_start
                Layout.preferredWidth: Math.ceil(implicitWidth)
                Layout.alignment: Qt.AlignTop
            }
            // Each chip in its 22 or 48 px cell, or at its text's width
            // where that is longer.
            Loader {
                objectName: "ai_chip"
                Layout.minimumWidth: item ? Math.max(22, item.implicitWidth) : 0
                Layout.maximumWidth: Layout.minimumWidth
                Layout.preferredWidth: Layout.minimumWidth
                Layout.minimumHeight: 15
                Layout.maximumHeight: 15
                Layout.preferredHeight: 15
                active: !!path_row.row.ia
                visible: active
                Layout.alignment: Qt.AlignTop
                sourceComponent: VisitMarkerChip { }
            }
            Loader {
                objectName: "contact_chip"
                Layout.minimumWidth: item ? Math.max(48, item.implicitWidth) : 0
                Layout.maximumWidth: Layout.minimumWidth
                Layout.preferredWidth: Layout.minimumWidth
                Layout.minimumHeight: 15
                Layout.maximumHeight: 15
                Layout.preferredHeight: 15
                active: !!path_row.row.contact
                visible: active
                Layout.alignment: Qt.AlignTop
                sourceComponent: VisitMarkerChip { contact: true }
            }
        }
    }
    RowLayout {
        spacing: 8
        Layout.fillWidth: true
        TextLabel {
            id: path_label
            objectName: "path_label"
            text: path_row.row.title || ""
            px: 12
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
        }
        TextMetrics { id: longest_word; font: path_label.font; text: Graphemes.longest_unbreakable(path_label.text) }
        Loader {
            id: figure_part
            objectName: "path_figure"
            active: path_row.figure !== ""
            visible: active
            Layout.alignment: Qt.AlignTop
            sourceComponent: TextLabel {
                text: path_row.figure
                px: 12
                font.weight: Font.Bold
                color: Theme.text_secondary
                horizontalAlignment: Theme.align_start
            }
        }
    }
    Rectangle {
        objectName: "path_separator"
        color: Theme.border
        Layout.fillWidth: true
        // Exactly 1 px high, whatever height the row is given.
        Layout.minimumHeight: 1
        Layout.maximumHeight: 1
        Layout.preferredHeight: 1
    }
}
