import QtQuick
import Pivomark

// The job screen with no job to follow: a card, 360 px high, that says so
// and offers the two ways to start one, adding a site or updating the
// referencing of one.
Item {
    id: block
    implicitHeight: 360

    Shadow {
        target: frame
        radius: Theme.radius_lg
        offset_y: 2
        blur: 10
        color: Theme.shadow
    }
    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Theme.radius_lg
        color: Theme.surface
        border.width: 1
        border.color: Theme.border
    }
    EmptyState {
        anchors.fill: parent
        icon: Icons.rocket
        title: Tr.t("Aucun traitement en cours")
        message: Tr.t("Lancez un nouveau référencement ou une mise à jour : vous suivrez ici chaque moteur en temps réel.")

        Row {
            x: Math.max(0, (parent.width - width) / 2)
            spacing: 10
            CtaButton {
                objectName: "empty_add"
                text: Tr.t("Ajouter un site")
                icon: Icons.circle_plus
                onClicked: UiState.open_page("add")
            }
            ContentButton {
                objectName: "empty_update"
                text: Tr.t("Mettre à jour un référencement")
                icon: Icons.refresh_cw
                border_width: 1
                border_color: Theme.border_strong
                hover_color: Theme.surface_muted
                onClicked: UiState.open_page("update")
            }
        }
    }
}
