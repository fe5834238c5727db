import QtQuick
import Pivomark

// The toast: a dark rounded box near the window's bottom right-hand corner,
// above every layer. An icon disc tells the kind ("error", "info"; any other
// word looks like "success"), the message wraps in a cell of at most 340 px.
// The box rises from below the window edge while fading in, and sinks while
// fading out, over one 220 ms ease-out run each; its width, height and
// horizontal place change at once.
Item {
    id: panel
    property real window_width: 0
    property real window_height: 0
    // In the signed-in app the box leaves room for the assistant launcher.
    property bool in_app: UiState.app_state === "app"
    readonly property bool shown: UiState.toast_visible
    readonly property string kind: UiState.toast_kind

    // The content: 14 px in, the 28 px disc, 12 px, the text, 18 px in. At
    // least its text's longest unbreakable run, at most 412 px unless that
    // run needs more; the box is 8 px more than the content's preferred
    // width, 420 px at most, but never less than 8 px more than its least
    // width, so that a run wider than the text cell stays inside the box.
    readonly property real text_minimum_width: content.item ? content.item.text_minimum_width : 0
    readonly property real text_preferred_width: content.item ? content.item.text_preferred_width : 0
    readonly property real content_minimum_width: text_minimum_width + 72
    readonly property real content_preferred_width: Math.max(text_minimum_width, Math.min(text_preferred_width, 340)) + 72
    readonly property real content_maximum_width: Math.max(content_minimum_width, 412)
    implicitWidth: Math.max(Math.min(content_preferred_width + 8, 420), content_minimum_width + 8)
    implicitHeight: Math.max(28, content.item ? content.item.text_height : 0) + 28
    width: implicitWidth
    height: implicitHeight
    x: window_width - width - (in_app ? 98 : 24)
    y: shown ? window_height - height - 24 : window_height + 10
    opacity: shown ? 1 : 0

    // The one parameter set of both runs: 220 ms, cubic Bezier (0, 0, 0.58, 1).
    readonly property alias motion: toast_animation
    Behavior on y { NumberAnimation { id: toast_animation; duration: 220; easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }
    Behavior on opacity { NumberAnimation { duration: toast_animation.duration; easing.type: toast_animation.easing.type; easing.bezierCurve: toast_animation.easing.bezierCurve } }

    // The toast keeps its own dark palette in both themes: slate card, white
    // text, a translucent disc in the kind's colour with a pale icon. The
    // card follows the theme shown, so it is the light theme's card on the
    // login screen whatever the user chose.
    readonly property color card_color: Theme.dark ? "#1E293B" : "#0F172A"
    readonly property color disc_color: kind === "error" ? Qt.alpha(Theme.danger, 0.2)
                                      : kind === "info" ? Qt.alpha(Theme.info, 0.2)
                                      : Qt.alpha(Theme.success, 0.2)
    readonly property color icon_color: kind === "error" ? "#FCA5A5" : kind === "info" ? "#67E8F9" : "#6EE7B7"
    readonly property string icon_source: kind === "error" ? Icons.triangle_alert
                                        : kind === "info" ? Icons.info : Icons.check

    // The card is made at the first toast asked for (a text given or the
    // toast shown) and kept from then on. Until then the panel holds
    // nothing and has an empty toast's size, hidden below the window's edge.
    property bool made: false
    readonly property bool asked: shown || UiState.toast_text !== ""
    onAskedChanged: made = true
    Component.onCompleted: made = asked

    RequiredLoader {
        id: content
        objectName: "toast_content"
        anchors.fill: parent
        active: panel.made
        sourceComponent: Item {
            readonly property real text_minimum_width: Math.ceil(longest_run.advanceWidth)
            readonly property real text_preferred_width: Math.ceil(measure.advanceWidth)
            readonly property real text_height: message.implicitHeight

            TextMetrics {
                id: measure
                font: message.font
                text: message.text
            }
            TextMetrics {
                id: longest_run
                font: message.font
                text: Graphemes.longest_unbreakable(message.text)
            }

            Shadow {
                target: card
                radius: 14
                offset_y: 8
                blur: 24
                color: "#550F172A"
            }
            Rectangle {
                id: card
                objectName: "toast_card"
                anchors.fill: parent
                radius: 14
                color: panel.card_color

                Rectangle {
                    id: disc
                    objectName: "toast_disc"
                    x: 14
                    y: 14
                    width: 28
                    height: 28
                    radius: 14
                    color: panel.disc_color

                    Icon {
                        objectName: "toast_icon"
                        x: 6.5
                        y: 6.5
                        width: 15
                        height: 15
                        source: panel.icon_source
                        color: panel.icon_color
                    }
                }
                TextLabel {
                    id: message
                    objectName: "toast_text"
                    x: 54
                    y: 14
                    width: Math.max(Math.min(panel.width - 72, 340), panel.text_minimum_width)
                    height: panel.height - 28
                    text: UiState.toast_text
                    px: 13
                    font.weight: Font.Medium
                    color: Theme.white
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Theme.align_start
                }
            }
        }
    }
}
