import QtQuick
import QtQuick.Layouts
import Pivomark

// Shown while the old pixel and the new script both send the site's
// visits: an amber notice that they are counted twice, and "Voir", which
// opens the tracking-script panel (where the old pixel to remove is shown)
// and scrolls the page to its top. The notice is 28 px taller than its
// message, at least 60 px. It asks for its message on one line between the
// icon and the button, and needs at least the message's longest word there.
Rectangle {
    id: warning
    objectName: "double_tracking_warning"
    readonly property real minimum_width: 18 + Math.ceil(widest_word.contentWidth) + view_button.implicitWidth + 48
    implicitWidth: 18 + Math.ceil(one_line.advanceWidth) + view_button.implicitWidth + 48
    Layout.minimumWidth: minimum_width
    implicitHeight: 28 + Math.max(32, message.implicitHeight)
    radius: Theme.radius_md
    color: Theme.warning_soft

    Icon {
        objectName: "double_tracking_icon"
        x: 14
        y: 14
        width: 18
        height: 18
        source: Icons.triangle_alert
        color: Theme.warning_text
    }
    TextMetrics { id: one_line; font: message.font; text: message.text }
    // The message laid out one word to a line: its widest line is the
    // widest word.
    TextLabel {
        id: widest_word
        visible: false
        width: 1
        text: message.text
        px: message.px
        wrapMode: Text.WordWrap
    }
    TextLabel {
        id: message
        objectName: "double_tracking_message"
        x: 42
        y: 14
        width: Math.max(0, warning.width - 42 - 10 - view_button.width - 14)
        text: Tr.t("Le nouveau script et l'ancien pixel envoient tous les deux des visites : retirez l'ancien pixel de vos pages pour ne pas compter les visites deux fois.")
        px: 13
        color: Theme.warning_text
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
    ContentButton {
        id: view_button
        objectName: "double_tracking_view"
        x: warning.width - 14 - width
        y: 14
        implicitHeight: 32
        radius: 9
        padding: 12
        label_px: Theme.type_sm
        text: Tr.t("Voir")
        content_color: Theme.text_primary
        face_color: Theme.surface_raised
        hover_color: Theme.surface_muted
        border_width: 1
        border_color: Theme.border_strong
        onClicked: {
            UiState.analytics_script_open = true
            // The page back at its top, and the place it keeps with it.
            UiState.page_scroll_y = 0
            UiState.analytics_scroll_y = 0
        }
    }
}
