import QtQuick
import QtQuick.Layouts
import Pivomark

// The head of a key-figure card: the icon in its box tinted with the card's
// accent (22 % dark, 12 % light) and the title, cut with "…" when it does
// not fit (or, with `wraps`, on a second line, a third being cut off) and
// never narrower than 72 px. 36 px high; never mirrored.
RowLayout {
    id: header
    property string title: ""
    property string icon: ""
    property color accent: Theme.primary
    // The whole title's width (measured on one line, apart from the width
    // the layout gives the title), and the width the head would like: the
    // icon box and the whole title. Measured from the moment the head is
    // made, in the title's own font: while it is being made, its font takes
    // its size and weight one after the other.
    property bool made: false
    Component.onCompleted: made = true
    readonly property real title_width: made ? Math.ceil(TextWidths.one_line(title, label.font).width) : 0
    readonly property real natural_width: 46 + Math.max(72, title_width)
    // A title wider than its place goes on a second line instead of ending
    // in "…"; the width its longest word needs.
    property bool wraps: false
    readonly property real title_word_width: made ? TextWidths.widest_on_one_line([Graphemes.longest_unbreakable(title)], label.font) : 0
    height: 36
    spacing: 10

    Rectangle {
        objectName: "stat_icon_box"
        Layout.preferredWidth: 36
        Layout.minimumWidth: 36
        Layout.maximumWidth: 36
        Layout.preferredHeight: 36
        radius: 10
        color: Qt.rgba(header.accent.r, header.accent.g, header.accent.b, Theme.dark ? 0.22 : 0.12)
        Icon {
            objectName: "stat_icon"
            x: 8.5
            y: 8.5
            width: 19
            height: 19
            source: header.icon
            color: header.accent
        }
    }
    TextLabel {
        id: label
        objectName: "stat_label"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumWidth: 72
        text: header.title
        px: 12.5
        font.weight: Font.Medium
        color: Theme.text_secondary
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
        wrapMode: header.wraps ? Text.Wrap : Text.NoWrap
        // Two lines are all the header holds.
        maximumLineCount: header.wraps ? 2 : 1
        elide: header.wraps ? Text.ElideNone : Text.ElideRight
    }
}
