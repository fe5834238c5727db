import QtQuick
import Pivomark

// What the activity card shows for an account without activity: the globe
// badge, "Aucune activité pour l'instant", a hint and the "Ajouter un site"
// button.
EmptyState {
    id: empty
    icon: Icons.globe
    title: Tr.t("Aucune activité pour l'instant")
    message: Tr.t("Ajoutez votre premier site pour le voir apparaître ici.")

    Item {
        width: empty.content_width
        height: 40
        implicitWidth: add_button.implicitWidth
        AccentButton {
            id: add_button
            objectName: "empty_add_button"
            // Its own width, or all the width there is when that is less,
            // never narrower than its icon, the gap before its label and
            // its paddings.
            width: Math.max(2 * padding + icon_size + (text === "" ? 0 : spacing), Math.min(implicitWidth, empty.content_width))
            x: Math.max(0, empty.content_width - width) * 0.5
            text: Tr.t("Ajouter un site")
            icon: Icons.circle_plus
            onClicked: UiState.open_page("add")
        }
    }
}
