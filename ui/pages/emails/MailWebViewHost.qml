import QtQuick
import Pivomark

// The framed area of the viewer over which the program lays the window of
// the e-mail's original view. Every 60 ms it tells where the inside of its
// border is in the window and whether an overlay of the window covers it,
// so that the window follows scrolling, resizing and overlays (the page
// tells which band of the window it shows). The window leaves the
// assistant launcher's corner clear, which it would otherwise cover, and
// goes when the frame goes (the viewer switched to selectable text,
// another e-mail, another page). The frame draws only its border.
Rectangle {
    id: frame
    height: 640
    radius: 10
    color: "transparent"
    border.width: 1
    border.color: Theme.border

    function publish() {
        const at = frame.mapToItem(null, 0, 0)
        UiState.mail_view_web_x = at.x + 1
        UiState.mail_view_web_y = at.y + 1
        UiState.mail_view_web_width = frame.width - 2
        UiState.mail_view_web_height = frame.height - 2
        // The discovery e-mail prompt lies over the page too.
        UiState.mail_view_web_visible = !(WindowKeys.overlay_open || UiState.discovery_email_open)
        UiState.mail_web_clear_x = frame.Window.width - Theme.launcher_lane
        UiState.mail_web_clear_y = frame.Window.height - Theme.launcher_lane
    }
    Component.onDestruction: UiState.mail_view_web_visible = false

    Timer {
        interval: 60
        repeat: true
        running: true
        onTriggered: frame.publish()
    }
}
