import QtQuick
import QtQuick.Layouts
import Pivomark

// The job screen with no job to follow: a card, 360 px high, that says so
// and offers the two ways to start one, adding a site or updating the
// referencing of one.
PageCard {
    id: block
    implicitHeight: 360
    Layout.minimumWidth: empty.Layout.minimumWidth

    EmptyState {
        id: empty
        anchors.fill: parent
        icon: Icons.activity
        title: Tr.t("Aucun traitement en cours")
        message: Tr.t("Lancez un nouveau référencement ou une mise à jour : vous suivrez ici chaque moteur en temps réel.")

        // The two buttons, 40 px high, 8 px under the top of their 48 px row.
        Item {
            width: parent.width
            height: 48
            Layout.minimumWidth: buttons.implicitWidth
            Row {
                id: buttons
                objectName: "empty_buttons"
                x: Math.max(0, (parent.width - width) / 2)
                y: 8
                spacing: 10
                // Its indigo shadow is its own shape 3 px lower, unblurred,
                // under the pointer too.
                AccentButton {
                    objectName: "empty_add"
                    shadow_blur: 0
                    shadow_hover_blur: 0
                    text: Tr.t("Ajouter un site")
                    icon: Icons.circle_plus
                    onClicked: UiState.open_page("add")
                }
                ContentButton {
                    objectName: "empty_update"
                    text: Tr.t("Mettre à jour un référencement")
                    icon: Icons.refresh_cw
                    face_color: Theme.surface_raised
                    hover_color: Theme.surface_muted
                    border_width: 1
                    onClicked: UiState.open_page("update")
                }
            }
        }
    }
}
