import QtQuick
import Pivomark

// The header's account button: the avatar, the user's name (at most 180 px,
// then cut) and a caret, 6 px in from the start, 10 px apart and 10 px from
// the end; highlighted while hovered or while the account menu is open,
// which a click opens or closes.
Rectangle {
    id: button
    readonly property bool hovered: touch.containsMouse
    readonly property real name_width: Math.min(name.implicitWidth, 180)
    implicitWidth: 6 + 34 + 10 + name_width + 10 + 15 + 10
    implicitHeight: 44
    height: implicitHeight
    radius: 12
    color: hovered || UiState.account_menu_open ? Theme.surface_muted : "transparent"

    Avatar {
        objectName: "account_avatar"
        x: 6
        y: 5
        size: 34
        text: UiState.avatar_initials
    }
    TextLabel {
        id: name
        objectName: "account_name"
        x: 50
        width: button.name_width
        height: 44
        text: UiState.user_display_name
        px: 13
        font.weight: Font.DemiBold
        color: Theme.text_primary
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Icon {
        objectName: "account_chevron"
        x: 50 + button.name_width + 10
        y: 14.5
        width: 15
        height: 15
        source: Icons.chevron_down
        color: Theme.text_tertiary
    }
    MouseArea {
        id: touch
        objectName: "account_button_touch"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.account_menu_open = !UiState.account_menu_open
    }
}
