import QtQuick
import Pivomark

// The top of the forgotten-password view: the logo on its white tile (at the
// left in every language), the title and the reassuring explanation, then
// 30 px before the form.
Column {
    id: heading
    property real form_width: 420
    width: form_width

    Item {
        width: heading.width
        height: 48
        Shadow {
            target: tile
            radius: 13
            offset_y: 4
            blur: 14
            color: "#1A0F172A"
        }
        Rectangle {
            id: tile
            objectName: "forgot_tile"
            width: 48
            height: 48
            radius: 13
            color: Theme.white
            border.width: 1
            border.color: Theme.border
            Image {
                objectName: "forgot_logo"
                x: 7
                y: 7
                width: 34
                height: 34
                sourceSize: Qt.size(68, 68)
                source: Icons.app_logo
                Accessible.role: Accessible.Graphic
            }
        }
    }
    Item { width: 1; height: 18 }
    TextLabel {
        objectName: "forgot_title"
        width: heading.width
        text: Tr.t("Mot de passe oublié")
        px: 28
        font.weight: Font.Bold
        color: Theme.text_primary
        horizontalAlignment: Theme.align_start
    }
    Item { width: 1; height: 8 }
    TextLabel {
        objectName: "forgot_explanation"
        width: heading.width
        text: Tr.t("Pas de panique ! Entrez votre e-mail : nous vous enverrons un lien pour choisir vous-même un nouveau mot de passe dans votre navigateur.")
        px: 14
        color: Theme.text_secondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
    Item { width: 1; height: 30 }
}
