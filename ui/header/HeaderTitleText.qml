import QtQuick
import Pivomark

// One text of the header's title column: a title in large bold type, or a
// page's second line in small muted type. It takes up to `lines` lines and
// is cut with an ellipsis after the last; a text cut so shows whole in a
// tooltip under the pointer. Once wrapped, its lines are `wrapped_step`
// apart where that is set.
TextLabel {
    id: label
    property bool large: true
    property int lines: 1
    property real wrapped_step: 0
    px: large ? 22 : 12.5
    font.weight: large ? Font.Bold : Font.Normal
    color: large ? Theme.text_primary : Theme.text_tertiary
    horizontalAlignment: Theme.align_start
    wrapMode: lines > 1 ? Text.Wrap : Text.NoWrap
    elide: Text.ElideRight
    maximumLineCount: lines
    lineHeightMode: wrapped_step > 0 && lineCount > 1 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: wrapped_step > 0 && lineCount > 1 ? wrapped_step : 1
    early_natural_size: false
    Loader {
        objectName: "header_title_tooltip"
        anchors.fill: parent
        active: label.truncated
        sourceComponent: TooltipArea { text: label.text }
    }
}
