import QtQuick
import Pivomark

// What a screen that works on one of the user's sites shows to an account
// without a site: the empty-state head ("Aucun site à analyser", the
// screen's own icon and sentence) and "Ajouter un site", which opens the
// page for adding one. The button stays centred at its own width while the
// card is wide enough, then takes the card's width less 72 px.
PageCard {
    id: card
    property string icon: ""
    property string message: ""
    implicitHeight: empty.implicitHeight + 12 + 40 + 36 + 36 - 64

    EmptyState {
        id: empty
        y: 36 - 32
        width: card.width
        height: implicitHeight
        icon: card.icon
        title: Tr.t("Aucun site à analyser")
        message: card.message
    }
    GradientButton {
        objectName: "no_site_add"
        x: Math.max(0, (card.width - width) / 2)
        y: empty.y + empty.implicitHeight - 32 + 12
        width: Math.min(implicitWidth, card.width - 72)
        implicitHeight: 40
        side_padding: 16
        px: Theme.type_base
        icon: Icons.circle_plus
        label: Tr.t("Ajouter un site")
        onClicked: UiState.open_page("add")
    }
}
