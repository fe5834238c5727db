import QtQuick
import Pivomark

// The card shown instead of the wizard while no site can be added: a bolt in
// a round badge, the title, the reason UiState.add_site_blocker gives, and
// the ways out: following the running job (while one runs) and the list of
// sites. The four stand as a group in the middle of the card's fixed 330 px,
// inside its 32 px padding.
PageCard {
    id: notice
    implicitHeight: 330
    // The narrowest the card can be: its badge, its one-line title or its
    // buttons side by side, whichever is widest, within the padding.
    readonly property real min_width: Math.max(76, title.implicitWidth, actions.implicitWidth) + 64
    // The least height its content needs: the badge, the title, the reason
    // as wrapped at the card's width and the actions row, with the three
    // 10 px gaps and the padding above and below.
    readonly property real min_height: content.height + 64

    Column {
        id: content
        objectName: "blocker_content"
        x: 32
        y: 32 + Math.max(0, (notice.height - 64 - height) / 2)
        width: notice.width - 64
        spacing: 10
        Item {
            width: parent.width
            height: 76
            RoundedBox {
                x: Math.max(0, (parent.width - 76) / 2)
                width: 76
                height: 76
                radius: 38
                gradient: Theme.brand_gradient_soft
                Icon { x: 22; y: 22; width: 32; height: 32; source: Icons.zap; color: Theme.primary_text }
            }
        }
        TextLabel {
            id: title
            objectName: "blocker_title"
            width: parent.width
            px: Theme.type_lg
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("Impossible d'ajouter un nouveau site")
        }
        TextLabel {
            objectName: "blocker_message"
            width: parent.width
            color: Theme.text_secondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: UiState.add_site_blocker
        }
        Item {
            width: parent.width
            height: 48
            Row {
                id: actions
                y: 8
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Loader {
                    objectName: "blocker_progress"
                    active: UiState.job_running
                    visible: active
                    sourceComponent: AccentButton {
                        objectName: "blocker_progress_button"
                        icon: Icons.activity
                        text: Tr.t("Suivre la progression")
                        onClicked: UiState.open_page("progress")
                    }
                }
                ContentButton {
                    objectName: "blocker_sites"
                    text: Tr.t("Vos référencements")
                    face_color: Theme.surface_raised
                    hover_color: Theme.surface_muted
                    border_width: 1
                    // The theme recolours it at once; the pointer's changes fade.
                    theme_fades: false
                    onClicked: UiState.open_page("sites")
                }
            }
        }
    }
}
