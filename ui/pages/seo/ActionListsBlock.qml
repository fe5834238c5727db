import QtQuick
import QtQuick.Layouts
import Pivomark

// The audit summed up in two cards side by side, 12 px apart, each as high
// as its own list: the strong points and the points to correct. Each card
// starts from the width its heading and its longest point would like on one
// line, and the two share what is left (or missing) equally.
SharedWidthRow {
    id: lists
    objectName: "seo_action_lists"
    // The two lists of texts: the state's (plain arrays in tests).
    property var good: UiState.seo_good_points
    property var bad: UiState.seo_bad_points
    cards: [good_card, bad_card]
    implicitHeight: Math.max(good_card.implicitHeight, bad_card.implicitHeight)

    // One point: its tinted icon 1 px below the top, then the text from
    // x 26, wrapped at word boundaries; 16 px high at the least. It asks for
    // its text on one line and can narrow down to its longest word.
    component ActionListRow: Item {
        id: row
        property alias text: point_text.text
        property alias icon: point_icon.source
        property alias icon_color: point_icon.color
        objectName: "seo_action_row"
        implicitWidth: Math.ceil(point_text.implicitWidth) + 26
        implicitHeight: Math.max(16, Math.ceil(point_text.implicitHeight))
        height: implicitHeight
        Icon {
            id: point_icon
            objectName: "seo_action_icon"
            y: 1
            width: 16
            height: 16
        }
        TextLabel {
            id: point_text
            x: 26
            width: row.width - 26
            px: 13
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
    }
    component ActionCard: PageCard {
        id: card
        property string title: ""
        property string subtitle: ""
        property var points: []
        property string icon: ""
        property color icon_color
        // A point wraps down to its longest word, over all its points, those
        // out of view included; the heading keeps its own line.
        readonly property real minimum_width: {
            const words = Array.from(points, point => Graphemes.longest_unbreakable(String(point)))
            const widest_word = words.length ? Math.ceil(TextWidths.widest_on_one_line(words, point_face.font)) : 0
            return Math.max(heading.implicitWidth, widest_word + 26) + 32
        }
        // It asks for its heading's or its longest point's width on one line,
        // over all its points, those out of view included.
        readonly property real natural_width: {
            const texts = Array.from(points, String)
            const widest_point = texts.length ? TextWidths.widest_on_one_line(texts, point_face.font) + 26 : 0
            return Math.max(heading.implicitWidth, widest_point) + 32
        }
        // The face of the points' texts.
        TextLabel { id: point_face; visible: false; px: 13 }
        Layout.fillWidth: true
        Layout.minimumWidth: minimum_width
        Layout.preferredWidth: natural_width + lists.share
        Layout.alignment: Qt.AlignTop
        Layout.preferredHeight: implicitHeight
        implicitHeight: card_column.implicitHeight + 28
        Column {
            id: card_column
            x: 16
            y: 14
            width: card.width - 32
            spacing: 10
            SectionHeading {
                id: heading
                width: parent.width
                title: card.title
                subtitle: card.subtitle
            }
            InViewList {
                id: point_rows
                width: parent.width
                spacing: card_column.spacing
                model: card.points
                delegate: ActionListRow {
                    required property string modelData
                    width: card_column.width
                    text: modelData
                    icon: card.icon
                    icon_color: card.icon_color
                }
            }
        }
    }
    ActionCard {
        id: good_card
        objectName: "seo_good_card"
        title: Tr.t("Points forts (") + lists.good.length + ")"
        subtitle: Tr.t("Ce qui est déjà bien optimisé")
        points: lists.good
        icon: Icons.circle_check
        icon_color: Theme.success
    }
    ActionCard {
        id: bad_card
        objectName: "seo_bad_card"
        title: Tr.t("À corriger (") + lists.bad.length + ")"
        subtitle: Tr.t("Les actions qui feront progresser votre score")
        points: lists.bad
        icon: Icons.triangle_alert
        icon_color: Theme.warning
    }
}
