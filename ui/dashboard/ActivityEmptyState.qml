import QtQuick
import Pivomark

// What the activity card shows for an account without activity: the globe
// in a round badge, "Aucune activité pour l'instant", a hint and the
// "Ajouter un site" button, centred 32 px inside the card's content.
Column {
    id: empty
    readonly property real content_width: width - 64
    topPadding: 32
    bottomPadding: 32
    spacing: 10

    Item {
        x: 32
        width: empty.content_width
        height: 76
        RoundedBox {
            objectName: "empty_badge"
            x: Math.max(empty.content_width - 76, 0) / 2
            width: 76
            height: 76
            radius: 38
            gradient: Theme.brand_gradient_soft
            Icon {
                x: 22
                y: 22
                width: 32
                height: 32
                source: Icons.globe
                color: Theme.primary_text
            }
        }
    }
    TextLabel {
        objectName: "empty_title"
        x: 32
        width: empty.content_width
        text: Tr.t("Aucune activité pour l'instant")
        px: Theme.type_lg
        font.weight: Font.Bold
        color: Theme.text_primary
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
    TextLabel {
        objectName: "empty_message"
        x: 32
        width: empty.content_width
        text: Tr.t("Ajoutez votre premier site pour le voir apparaître ici.")
        px: Theme.type_base
        color: Theme.text_secondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
    Item {
        x: 32
        width: empty.content_width
        height: 40
        ContentButton {
            id: add
            objectName: "empty_add_button"
            width: Math.max(Math.min(implicitWidth, empty.content_width), 17 + 32)
            x: Math.max(0, empty.content_width - width) * 0.5
            text: Tr.t("Ajouter un site")
            icon: Icons.circle_plus
            content_color: Theme.white
            face_color: Theme.primary
            hover_color: Theme.primary_deep
            pressed_color: Theme.primary_deeper
            shadow_color: "#404F46E5"
            onClicked: UiState.open_page("add")
        }
    }
}
