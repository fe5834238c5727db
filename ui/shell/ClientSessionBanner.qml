import QtQuick
import Pivomark

// The amber strip above the pages while an administrator acts inside a
// client's account: whose account this is, and the way back to the
// administrator's own account (busy while that return runs).
Rectangle {
    id: banner
    readonly property bool returning: UiState.client_session_returning
    readonly property string name: UiState.client_session_name
    readonly property string email: UiState.client_session_email

    implicitHeight: 44
    // The amber of the warning kind, the same in both themes.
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
        objectName: "banner_text"
        x: 20 + 17 + 10
        width: button.x - 10 - x
        height: 44
        text: Tr.t("Vous êtes connecté au compte de {}", banner.name)
              + (banner.email !== "" && banner.email !== banner.name ? " (" + banner.email + ")" : "")
        px: 13.5
        font.weight: Font.Bold
        color: Theme.white
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
        elide: Text.ElideRight
    }
    Rectangle {
        id: button
        objectName: "banner_return_button"
        x: banner.width - width - 14
        y: (banner.height - height) / 2
        width: content.implicitWidth + 24
        height: 32
        radius: 9
        color: area.containsMouse && !banner.returning ? "#F1F2FF" : Theme.white
        Behavior on color { ColorAnimation { duration: 120 } }

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 8
            Loader {
                objectName: "banner_spinner"
                active: banner.returning
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: LoadingSpinner { width: 15; height: 15; color: banner.color }
            }
            Loader {
                objectName: "banner_sign_out_icon"
                active: !banner.returning
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: Icon { width: 15; height: 15; source: Icons.sign_out; color: banner.color }
            }
            TextLabel {
                objectName: "banner_return_label"
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("Revenir à mon compte")
                px: 13
                font.weight: Font.DemiBold
                color: banner.color
            }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            enabled: !banner.returning
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: UiState.return_to_admin_account()
        }
    }
}
