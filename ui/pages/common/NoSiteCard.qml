import QtQuick
import QtQuick.Layouts
import Pivomark

// What a screen that works on one of the user's sites shows to an account
// without a site: the empty-state head ("Aucun site à analyser", the
// screen's own icon and sentence) and "Ajouter un site", which opens the
// page for adding one. The head and the button stand 36 px inside the
// card. The button keeps its own width, never less: centred while the card
// is wide enough, 36 px from the card's left edge once it is not.
PageCard {
    id: card
    property string icon: ""
    property string message: ""
    // The narrowest the card can be: its button and the narrowest the
    // head can be (the whole title, the sentence's longest word, the icon's
    // badge), with the 36 px on each side.
    readonly property real minimum_width: Math.max(button.implicitWidth, empty.Layout.minimumWidth - 64) + 72
    implicitHeight: empty.implicitHeight + 12 + 40 + 36 + 36 - 64

    // The block keeps its content 32 px inside itself: 4 px in from the
    // card's edges, that content starts at 36 px and wraps at the card's
    // width less 72 px.
    EmptyState {
        id: empty
        x: 36 - 32
        y: 36 - 32
        width: Math.max(0, card.width - 8)
        height: implicitHeight
        icon: card.icon
        title: Tr.t("Aucun site à analyser")
        message: card.message
    }
    GradientButton {
        id: button
        objectName: "no_site_add"
        x: 36 + Math.max(0, (card.width - 72 - width) * 0.5)
        y: empty.y + empty.implicitHeight - 32 + 12
        width: implicitWidth
        implicitHeight: 40
        side_padding: 16
        px: Theme.type_base
        icon: Icons.circle_plus
        label: Tr.t("Ajouter un site")
        onClicked: UiState.open_page("add")
    }
}
