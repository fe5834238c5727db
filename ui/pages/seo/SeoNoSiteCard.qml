import QtQuick
import Pivomark

// What the audit shows to an account without a site: the empty-state head
// and "Ajouter un site", which opens the page for adding one.
PageCard {
    id: card
    objectName: "seo_no_site_card"
    implicitHeight: empty.implicitHeight + 12 + 40 + 36 + 36 - 64

    EmptyState {
        id: empty
        y: 36 - 32
        width: card.width
        height: implicitHeight
        icon: Icons.search_check
        title: Tr.t("Aucun site à analyser")
        message: Tr.t("Ajoutez votre premier site pour l'analyser avec DIR Uviro.")
    }
    GradientButton {
        objectName: "seo_add_site"
        x: (card.width - width) / 2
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
