import QtQuick
import QtQuick.Layouts
import Pivomark

// One alert of the dashboard, tinted by its level: the level's icon in a
// tile, the title over the wrapped text and, when the alert offers one, a
// button with its action label that hands the whole alert, as it stands at
// the click, to UiState.dashboard_alert_action. Every text is the alert's,
// shown plain. The card asks for its tile, its texts on one line and its
// button, with its paddings and gaps; at its least the message wraps, while
// the title stays whole on its line (a page too narrow for it scrolls
// sideways).
Rectangle {
    id: card
    property var alert: ({ title: "", text: "", level: "", action: "", target: "" })
    readonly property string level: alert.level || ""
    readonly property color tone: Theme.kind_text_color(level)
    // The five texts of the alert, each empty when missing.
    function record() {
        return { title: alert.title || "", text: alert.text || "", level: alert.level || "",
                 action: alert.action || "", target: alert.target || "" }
    }
    readonly property string level_icon: level === "danger" || level === "warning" ? Icons.triangle_alert
                                       : level === "info" ? Icons.info : Icons.circle_check

    // The tile and the button with the paddings (16 + 14) and their gaps.
    readonly property real fixed_width: 36 + 30 + 12 + (action.item ? 12 + action.item.implicitWidth : 0)
    implicitWidth: fixed_width + texts.implicitWidth
    implicitHeight: 28 + Math.max(36, texts.implicitHeight, action.active ? 32 : 0)
    Layout.minimumWidth: least_width(title.implicitWidth, action.item ? action.item.text_width : 0)
    // The title's and the action label's fonts, for a list that measures
    // alerts whose cards are not made.
    readonly property font title_font: title.font
    readonly property font action_font: action_face.font
    // The least width of an alert whose title is `title_width` px long and
    // whose action label `action_width` px (0: no action): the tile, the
    // whole title and the button, with the paddings and gaps.
    function least_width(title_width, action_width) {
        return 36 + 30 + 12 + Math.ceil(title_width)
               + (action_width <= 0 ? 0 : 12 + 2 * action_padding + action_icon + action_gap + Math.ceil(action_width))
    }
    readonly property real action_padding: 12
    readonly property real action_icon: 15
    readonly property real action_gap: 8
    radius: 14
    color: Theme.kind_background_color(level)
    border.width: 1
    border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.18)

    RowLayout {
        x: 16
        y: 14
        width: card.width - 30
        height: card.height - 28
        spacing: 12
        Rectangle {
            objectName: "alert_icon_tile"
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignTop
            radius: 10
            color: Qt.rgba(card.tone.r, card.tone.g, card.tone.b, 0.14)
            Icon {
                objectName: "alert_icon"
                x: 8.5
                y: 8.5
                width: 19
                height: 19
                source: card.level_icon
                color: card.tone
            }
        }
        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            TextLabel {
                id: title
                objectName: "alert_title"
                Layout.fillWidth: true
                Layout.minimumWidth: Math.ceil(implicitWidth)
                text: card.alert.title || ""
                px: 13.5
                font.weight: Font.Bold
                color: card.tone
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                objectName: "alert_text"
                Layout.fillWidth: true
                text: card.alert.text || ""
                px: Theme.type_sm
                color: Theme.text_secondary
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
        }
        Loader {
            id: action
            objectName: "alert_action"
            active: (card.alert.action || "") !== ""
            visible: active
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: item ? item.implicitWidth : 0
            Layout.preferredHeight: 32
            sourceComponent: ContentButton {
                readonly property real text_width: content_width - icon_room
                objectName: "alert_action_button"
                text: card.alert.action
                icon: Icons.chevron_right
                icon_after: true
                icon_size: card.action_icon
                spacing: card.action_gap
                padding: card.action_padding
                height: 32
                label_px: action_face.px
                label_weight: action_face.font.weight
                radius: 9
                face_color: Theme.surface_raised
                hover_color: Theme.surface_muted
                border_width: 1
                onClicked: UiState.dashboard_alert_action(card.record())
            }
        }
    }
    TextLabel { id: action_face; visible: false; px: Theme.type_sm; font.weight: Font.DemiBold }
}
