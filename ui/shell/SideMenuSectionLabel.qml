import QtQuick
import QtQuick.Layouts
import Pivomark

// A group heading of the side menu, stored in upper case in every language.
// While the menu is collapsed it is an empty 8 px gap that keeps the groups
// apart; the free space of its 24 px cell lies above the text.
TextLabel {
    property string title: ""
    readonly property bool collapsed: UiState.sidebar_collapsed

    // The menu's layout gives it this height; a binding of its own would be
    // overwritten by the layout's pass and could keep a stale height.
    Layout.fillWidth: true
    Layout.preferredHeight: collapsed ? 8 : 24
    text: collapsed ? "" : title
    px: 10.5
    font.weight: Font.Bold
    font.letterSpacing: 0.6
    color: Theme.text_tertiary
    horizontalAlignment: Theme.align_start
    verticalAlignment: Text.AlignBottom
}
