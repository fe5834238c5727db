import QtQuick
import QtQuick.Layouts
import Pivomark

// The job screen with no job to follow: a card, 360 px high, that says so
// and offers the two ways to start one, adding a site or updating the
// referencing of one. Towards the page it asks for at least what its
// content needs: the widest of its parts (the two buttons side by side
// among them) and the height of its parts at its width, paddings and gaps
// included, while it keeps its 360 px.
PageCard {
    id: block
    implicitHeight: 360
    Layout.minimumWidth: content.Layout.minimumWidth
    Layout.minimumHeight: content.Layout.minimumHeight

    EmptyState {
        id: content
        anchors.fill: parent
        icon: Icons.activity
        title: Tr.t("Aucun traitement en cours")
        message: Tr.t("Lancez un nouveau référencement ou une mise à jour : vous suivrez ici chaque moteur en temps réel.")

        // The two buttons, 40 px high, 8 px under the top of their 48 px row,
        // which needs both at their widths and the 10 px between them.
        Item {
            width: parent.width
            height: 48
            implicitWidth: buttons.implicitWidth
            Layout.minimumWidth: buttons.implicitWidth
            Row {
                id: buttons
                objectName: "empty_buttons"
                x: Math.max(0, (parent.width - width) / 2)
                y: 8
                spacing: 10
                // Its indigo glow, 3 px down, spreads from 8 to 14 px
                // under the pointer.
                AccentButton {
                    objectName: "empty_add"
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
                    // A theme switch recolours it at once; only the pointer fades.
                    theme_fades: false
                    onClicked: UiState.open_page("update")
                }
            }
        }
    }
}
