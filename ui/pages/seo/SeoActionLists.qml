import QtQuick
import QtQuick.Layouts
import Pivomark

// The audit summed up in two cards side by side, 12 px apart, each as high
// as its own list: the strong points and the points to correct.
RowLayout {
    id: lists
    objectName: "seo_action_lists"
    // The two lists of texts: the state's (plain arrays in tests).
    property var good: UiState.seo_good_points
    property var bad: UiState.seo_bad_points
    spacing: 12
    implicitHeight: Math.max(good_card.implicitHeight, bad_card.implicitHeight)

    component ActionCard: PageCard {
        id: card
        property string title: ""
        property string subtitle: ""
        property var points: []
        property string icon: ""
        property color icon_color
        Layout.fillWidth: true
        Layout.preferredWidth: 1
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
                width: parent.width
                title: card.title
                subtitle: card.subtitle
            }
            Repeater {
                model: card.points
                delegate: Item {
                    id: row
                    required property string modelData
                    objectName: "seo_action_row"
                    width: card_column.width
                    height: Math.max(16, Math.ceil(point_text.implicitHeight))
                    Icon {
                        objectName: "seo_action_icon"
                        y: 1
                        width: 16
                        height: 16
                        source: card.icon
                        color: card.icon_color
                    }
                    TextLabel {
                        id: point_text
                        x: 26
                        width: row.width - 26
                        text: row.modelData
                        px: 13
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Theme.align_start
                    }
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
