import QtQuick
import QtQuick.Layouts
import Pivomark

// The multi-line counterpart of TextField (keyword and URL lists, the
// support composer): an optional caption, a framed box of `input_height`
// whose text scrolls vertically once it needs more than the box minus 20 px
// (with `grow_to` above `input_height`, the box first grows with its text,
// content + 20 px, up to `grow_to`),
// and an optional error line, stacked 6 px apart. The view follows the
// caret: a caret line stays 30 px above the bottom edge, and a caret above
// the visible part brings its line to the top. Scrolled text is cut at the
// inside of the border, never drawn over it.
FocusScope {
    id: area
    // The input's own text: the caller's binding and the user's typing
    // change the same value, and typing keeps the caller's binding.
    property alias text: input.text
    property string placeholder: ""
    property string label: ""
    property string error: ""
    property real input_height: 110
    property real grow_to: 0
    // The box's height: `input_height`, or taller with its text up to `grow_to`.
    readonly property real box_height: grow_to > input_height
                                       ? Math.max(input_height, Math.min(content_height + 20, grow_to))
                                       : input_height
    signal edited(string text)

    readonly property bool focused: input.activeFocus
    readonly property bool has_error: error !== ""
    readonly property bool text_empty: input.text === ""
    readonly property real content_height: input.contentHeight
    readonly property alias scroll_y: scroller.contentY

    // As wide as its texts ask, each whole on one line; a layout may take it
    // down to their least widths, the caption on its one line and the error
    // line down to its longest word. The box has no width of its own. Its
    // height is its parts' and a layout keeps it.
    implicitWidth: Math.max(caption.natural_width, error_line.natural_width)
    implicitHeight: column.implicitHeight
    Layout.minimumWidth: Math.max(caption.least_width, error_line.least_width)
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight

    // Keeps the caret line in view (offsets are contentY, 0 at the top).
    function follow_cursor(y) {
        if (y + 30 > box_height + scroller.contentY)
            scroller.contentY = Math.max(y + 30 - box_height, 0)
        else if (scroller.contentY > y)
            scroller.contentY = Math.max(y, 0)
    }

    Column {
        id: column
        width: area.width
        spacing: 6

        FieldLine {
            id: caption
            objectName: "area_label"
            width: area.width
            text: area.label
            bold: true
            single_line: true
        }

        Item {
            width: area.width
            height: area.box_height

            Shadow {
                objectName: "area_glow"
                target: frame
                radius: 10
                blur: area.focused ? 6 : 0
                color: "#304F46E5"
            }

            Rectangle {
                id: frame
                objectName: "area_frame"
                anchors.fill: parent
                radius: 10
                border.width: area.focused ? 1.5 : 1
                border.color: area.has_error ? Theme.danger : area.focused ? Theme.primary : Theme.border_strong
                color: area.enabled ? Theme.surface_raised : Theme.surface_subtle

                // The inside of the border: what scrolls past it is cut.
                Item {
                    objectName: "area_clip"
                    anchors.fill: parent
                    anchors.margins: frame.border.width
                    clip: true

                    Flickable {
                        id: scroller
                        objectName: "area_scroll"
                        // Placed from the box's outer corner, as the text's
                        // 12 and 10 px insets are.
                        x: -frame.border.width
                        y: -frame.border.width
                        width: frame.width
                        height: frame.height
                        contentWidth: width
                        contentHeight: Math.max(area.box_height, area.content_height + 20)
                        flickableDirection: Flickable.VerticalFlick
                        boundsBehavior: Flickable.StopAtBounds

                        TextLabel {
                            objectName: "area_placeholder"
                            x: 12
                            y: 10
                            width: Math.max(0, area.width - 24)
                            visible: area.text_empty
                            text: area.placeholder
                            color: Theme.text_tertiary
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Theme.align_start
                        }

                        TextEdit {
                            id: input
                            objectName: "area_input"
                            x: 12
                            y: 10
                            width: Math.max(0, area.width - 24)
                            height: Math.max(area.box_height - 20, contentHeight)
                            focus: true
                            enabled: area.enabled
                            wrapMode: TextEdit.Wrap
                            textFormat: TextEdit.PlainText
                            font.pointSize: Theme.type_base * 72 / 96
                            color: Theme.text_primary
                            selectionColor: "#554F46E5"
                            selectedTextColor: Theme.text_primary
                            selectByMouse: true
                            // The user's edits are reported, never the
                            // caller's replacement of the whole text, focused
                            // or not: a replacement empties the undo history,
                            // an edit, an undo or a redo leaves some. A
                            // screen reader's new value is a replacement of
                            // the user's, told apart by the caret: it stays
                            // and ends up after the new text, where the
                            // caller's replacement puts it back at the start.
                            // An emptied text leaves the caret at 0 either
                            // way; only the caller's replacement then places
                            // the caret anew at once, so an emptying that
                            // nothing placed the caret after by the end of
                            // the turn is the screen reader's.
                            property bool emptied_unplaced: false
                            function report_emptied() {
                                if (emptied_unplaced && length === 0) area.edited(text)
                                emptied_unplaced = false
                            }
                            onCursorRectangleChanged: {
                                emptied_unplaced = false
                                area.follow_cursor(cursorRectangle.y)
                            }
                            onTextChanged: {
                                if (canUndo || canRedo || (length > 0 && cursorPosition === length)) {
                                    area.edited(text)
                                } else if (length === 0) {
                                    emptied_unplaced = true
                                    Qt.callLater(report_emptied)
                                }
                            }
                            // Read as an editable text holding what was typed;
                            // the caption and the placeholder are read as the
                            // texts they are, not again as its name.
                            Accessible.role: Accessible.EditableText
                        }
                    }
                }
            }
        }

        FieldLine {
            id: error_line
            objectName: "area_error"
            width: area.width
            text: area.error
            color: Theme.danger_text
        }
    }
}
