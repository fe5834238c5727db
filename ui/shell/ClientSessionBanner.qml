import QtQuick
import QtQuick.Layouts
import Pivomark

// The amber strip above the header while an administrator acts inside a
// client's account: whose account this is, the approval of the client's
// pending cancellation request, and the way back to the administrator's
// own account (busy while that return runs).
Rectangle {
    id: banner
    readonly property bool returning: UiState.client_session_returning
    readonly property string name: UiState.client_session_name
    readonly property string email: UiState.client_session_email
    readonly property string return_text: Tr.t("Revenir à mon compte")

    // Down it asks what its return button's row asks; the shell's column
    // holds it at 44 px.
    implicitHeight: return_button.row_layout_info_v.preferred
    height: 44
    // The width its row asks for: the message whole, with the icon, the
    // buttons and the gaps around them.
    readonly property real row_frame: 20 + 17 + 10 + 10 + (approval.item ? approval.item.implicitWidth + 10 : 0)
        + return_button.implicitWidth + 14
    implicitWidth: row_frame + Math.ceil(message.implicitWidth)
    // The least: the message down to its "…", the rest whole.
    Layout.minimumWidth: row_frame + Math.min(Math.ceil(message.implicitWidth), Math.ceil(ellipsis_metrics.advanceWidth))
    Layout.minimumHeight: return_button.row_layout_info_v.minimum
    Layout.maximumHeight: return_button.row_layout_info_v.maximum
    // Amber in both themes: the banner must stand out from any page.
    color: "#B45309"

    Icon {
        objectName: "banner_icon"
        x: 20
        y: 13.5
        width: 17
        height: 17
        source: Icons.shield_check
        color: Theme.white
    }
    TextLabel {
        id: message
        objectName: "banner_text"
        x: 20 + 17 + 10
        width: Math.max(0, (approval.active ? approval.x : return_button.x) - 10 - x)
        height: 44
        text: Tr.t("Vous êtes connecté au compte de ") + Tr.isolated(banner.name)
              + (banner.email !== "" && banner.email !== banner.name ? " (" + Tr.isolated(banner.email) + ")" : "")
        px: 13.5
        font.weight: Font.Bold
        color: Theme.white
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
        elide: Text.ElideRight
    }
    TextMetrics { id: ellipsis_metrics; text: "…"; font: message.font }
    Loader {
        id: approval
        objectName: "banner_approval_button"
        active: UiState.client_resiliation === 1
        visible: active
        x: return_button.x - 10 - width
        y: 6
        sourceComponent: BannerActionButton {
            text: Tr.t("Résiliation demandée : valider")
            icon: Icons.triangle_alert
            busy: UiState.validate_cancellation_busy
            content_color: Theme.white
            face_color: pressed ? "#B91C1C" : hovered ? "#DC2626" : Theme.danger
            onClicked: UiState.validate_cancellation_open = true
        }
    }
    BannerActionButton {
        id: return_button
        objectName: "banner_return_button"
        x: banner.width - 14 - width
        y: 6
        width: implicitWidth
        text: banner.return_text
        icon: Icons.log_out
        busy: banner.returning
        face_color: hovered ? "#F1F2FF" : Theme.white
        onClicked: UiState.return_to_admin_account()
    }
}
