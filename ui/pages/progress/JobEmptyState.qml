import QtQuick
import QtQuick.Layouts
import Pivomark

// The job screen with no job to follow: a card, 360 px high, that says so
// and offers the two ways to start one, adding a site or updating the
// referencing of one. Towards the page it asks for at least what its
// content needs: the widest of its parts (the two buttons side by side
// among them) and the height of its parts at its width, paddings and gaps
// included, while it keeps its 360 px.
// Its texts and its two callbacks are its own: the first button raises
// `primary_clicked`, which opens the new-referencing wizard, the second
// `secondary_clicked`, which opens the update screen.
PageCard {
    id: block
    readonly property string title: Tr.t("Aucun traitement en cours")
    readonly property string description: Tr.t("Lancez un nouveau référencement ou une mise à jour : vous suivrez ici chaque moteur en temps réel.")
    readonly property string primary_label: Tr.t("Ajouter un site")
    readonly property string secondary_label: Tr.t("Mettre à jour un référencement")
    signal primary_clicked()
    signal secondary_clicked()
    onPrimary_clicked: UiState.open_page("add")
    onSecondary_clicked: UiState.open_page("update")
    implicitHeight: 360
    Layout.minimumWidth: content.Layout.minimumWidth
    Layout.minimumHeight: content.Layout.minimumHeight

    EmptyState {
        id: content
        anchors.fill: parent
        icon: Icons.activity
        title: block.title
        message: block.description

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
                // Its indigo shadow is its own shape 3 px lower, unblurred,
                // under the pointer too.
                AccentButton {
                    objectName: "empty_add"
                    shadow_blur: 0
                    shadow_hover_blur: 0
                    text: block.primary_label
                    icon: Icons.circle_plus
                    onClicked: block.primary_clicked()
                }
                ContentButton {
                    objectName: "empty_update"
                    text: block.secondary_label
                    icon: Icons.refresh_cw
                    face_color: Theme.surface_raised
                    hover_color: Theme.surface_muted
                    border_width: 1
                    onClicked: block.secondary_clicked()
                }
            }
        }
    }
}
