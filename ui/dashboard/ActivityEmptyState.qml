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
        // The button's least width: its icon, the gap before its label and
        // its paddings.
        readonly property real least_width: 2 * add_button.padding + add_button.icon_size
                                            + (add_button.text === "" ? 0 : add_button.spacing)
        width: empty.content_width
        height: 40
        implicitWidth: add_button.implicitWidth
        Layout.minimumWidth: least_width
        AccentButton {
            id: add_button
            objectName: "empty_add_button"
            // Its own width, or all the width there is when that is less,
            // never below its least width.
            width: Math.max(button_row.least_width, Math.min(implicitWidth, empty.content_width))
            x: Math.max(0, empty.content_width - width) * 0.5
            text: Tr.t("Ajouter un site")
            icon: Icons.circle_plus
            onClicked: UiState.open_page("add")
        }
    }
}
