import QtQuick
import QtQuick.Layouts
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
        id: button_row
        width: empty.content_width
        height: 40
        implicitWidth: add_button.implicitWidth
        // The button never narrows: its label stays whole.
        Layout.minimumWidth: add_button.implicitWidth
        AccentButton {
            id: add_button
            objectName: "empty_add_button"
            // Its own width, centred in the room there is, or at the room's
            // start when that is less.
            width: implicitWidth
            x: Math.max(0, empty.content_width - width) * 0.5
            text: Tr.t("Ajouter un site")
            icon: Icons.circle_plus
            onClicked: UiState.open_page("add")
        }
    }
}
