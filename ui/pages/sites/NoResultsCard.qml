import QtQuick
import Pivomark

// The sites page's card for an account whose sites none pass the search
// text and the filter tab: the search icon, the title and the sentence that
// names both; it has no action. The page gives it its width and its 260 px.
PageCard {
    EmptyState {
        anchors.fill: parent
        icon: Icons.search
        title: Tr.t("Aucun résultat")
        message: Tr.t("Aucun site ne correspond à votre recherche ou au filtre sélectionné.")
    }
}
