import QtQuick
import Pivomark

// The newer version on offer: its number and the installed one, what
// installing does (or, while a check or an installation runs, its status),
// the error of a failed installation, and "Plus tard" / "Installer la mise à
// jour". Only "Plus tard" closes it: the scrim, Escape and the install
// button leave it open, and it stays open through the restart.
DialogFrame {
    id: dialog
    objectName: "update_dialog"
    card_max_width: 460
    padding: 22
    spacing: 14
    scrim_closes: false
    clip_content: false
    holds_input: false

    readonly property string later_label: Tr.t("Plus tard")
    readonly property string install_label: Tr.t("Installer la mise à jour")
    readonly property bool busy: UiState.update_busy
    // The window the card is fitted to (the layer fills it).
    readonly property real window_width: width
    readonly property real window_height: height
    // The buttons' pointer states, none while a job runs.
    readonly property bool later_hovered: later.hovered
    readonly property bool install_hovered: install_area.containsMouse && !busy
    readonly property bool install_pressed: install_area.pressed && !busy

    function close() {
        UiState.update_available = false
    }

    Row {
        objectName: "update_header"
        width: dialog.content_width
        height: Math.max(44, texts.implicitHeight)
        spacing: 12
        RoundedBox {
            width: 44
            height: 44
            radius: 12
            color: Theme.primary_soft
            Icon { x: 11; y: 11; width: 22; height: 22; source: Icons.download; color: Theme.primary }
        }
        Column {
            id: texts
            width: dialog.content_width - 56
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            TextLabel {
                objectName: "update_title"
                width: parent.width
                text: Tr.t("Une nouvelle version {} est disponible", Tr.isolated(UiState.available_version))
                px: 16
                font.weight: Font.ExtraBold
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                objectName: "update_installed"
                width: parent.width
                text: Tr.t("Version installée : {}", UiState.app_version)
                px: 12
                color: Theme.text_tertiary
                horizontalAlignment: Theme.align_start
            }
        }
    }
    TextLabel {
        objectName: "update_status"
        width: dialog.content_width
        text: dialog.busy ? UiState.update_status_text
                          : Tr.t("Rien n'est installé sans votre accord. Cliquez sur « Installer la mise à jour » : le logiciel télécharge la nouvelle version, l'installe puis redémarre. Vous pouvez aussi le faire plus tard depuis le menu de votre compte.")
        px: 13
        color: Theme.text_secondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
    Loader {
        objectName: "update_note"
        active: !dialog.busy && UiState.update_error_text !== ""
        visible: active
        width: dialog.content_width
        sourceComponent: TextLabel {
            objectName: "update_error"
            width: Math.min(dialog.window_width - 40, 460) - 44
            text: UiState.update_error_text
            px: 13
            font.weight: Font.DemiBold
            color: Theme.danger_text
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
    }
    Item {
        width: dialog.content_width
        height: 40
        Row {
            anchors.right: parent.right
            spacing: 10
            DialogButton {
                id: later
                objectName: "update_later"
                text: dialog.later_label
                enabled: !dialog.busy
                onClicked: dialog.close()
            }
            Item {
                id: install
                objectName: "update_install"
                width: install_row.implicitWidth + 32
                height: 40
                Shadow {
                    target: install_face
                    radius: 10
                    offset_y: 3
                    blur: dialog.install_hovered ? 14 : 8
                    color: "#404F46E5"
                    Behavior on blur { NumberAnimation { duration: 120 } }
                }
                Rectangle {
                    id: install_face
                    anchors.fill: parent
                    radius: 10
                    color: dialog.install_pressed ? Theme.primary_deeper : dialog.install_hovered ? Theme.primary_deep : Theme.primary
                    Behavior on color { ColorAnimation { duration: 120 } }
                }
                // Centred on the exact half pixel (the 17 px icon at 11.5 px,
                // the spinner at 12 px), never rounded to a whole one; the
                // label spans the button's height.
                Row {
                    id: install_row
                    anchors.centerIn: parent
                    anchors.alignWhenCentered: false
                    spacing: 8
                    Loader {
                        objectName: "update_spinner"
                        active: dialog.busy
                        visible: active
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.alignWhenCentered: false
                        sourceComponent: LoadingSpinner { width: 16; height: 16; color: Theme.white }
                    }
                    Loader {
                        objectName: "update_install_icon"
                        active: !dialog.busy
                        visible: active
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.alignWhenCentered: false
                        sourceComponent: Icon { width: 17; height: 17; source: Icons.download; color: Theme.white }
                    }
                    TextLabel {
                        objectName: "update_install_label"
                        height: 40
                        verticalAlignment: Text.AlignVCenter
                        visible: text !== ""
                        text: dialog.install_label
                        px: 13.5
                        font.weight: Font.DemiBold
                        color: Theme.white
                        horizontalAlignment: Theme.align_start
                    }
                }
                MouseArea {
                    id: install_area
                    anchors.fill: parent
                    enabled: !dialog.busy
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: if (!UiState.update_busy) UiState.install_update()
                }
            }
        }
    }
}
