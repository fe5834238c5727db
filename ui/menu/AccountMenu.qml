import QtQuick
import Pivomark

// The account menu hanging from the header's right end: the user's
// identity, the account's pages, the theme switch, About, sign-out (or the
// way out of the discovery mode), the installed version and the update
// check. A click outside the panel closes it; every entry but the theme
// switch closes it before its action.
Item {
    id: menu
    readonly property string user_name: UiState.user_first_name !== "" ? UiState.user_first_name : UiState.user_email

    function close_then(action) {
        UiState.account_menu_open = false
        action()
    }

    MouseArea {
        objectName: "account_menu_backdrop"
        anchors.fill: parent
        onClicked: UiState.account_menu_open = false
    }

    BoxShadow {
        x: panel.x - reach
        y: panel.y - reach
        width: panel.width + 2 * reach
        height: panel.height + 2 * reach
        radius: Theme.radius_lg
        offset_y: 10
        blur: 30
        color: Theme.dark ? "#99000000" : "#260F172A"
    }
    Rectangle {
        id: panel
        objectName: "account_menu_panel"
        width: 320
        x: menu.width - 340
        y: 62
        height: column.implicitHeight + 16
        radius: Theme.radius_lg
        color: Theme.surface_raised
        border.width: 1
        border.color: Theme.border

        MouseArea { anchors.fill: parent }

        Column {
            id: column
            x: 8
            y: 8
            width: 304
            spacing: 2

            Item {
                objectName: "account_menu_header"
                width: parent.width
                height: Math.max(42, identity.implicitHeight) + 20
                Avatar {
                    x: 10
                    y: 10
                    size: 42
                    text: UiState.avatar_initials
                }
                Column {
                    id: identity
                    x: 64
                    width: 230
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    TextLabel {
                        objectName: "account_menu_name"
                        width: parent.width
                        text: menu.user_name
                        px: 14
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                        horizontalAlignment: Theme.align_start
                        TooltipArea { objectName: "account_menu_name_tip"; text: menu.user_name }
                    }
                    TextLabel {
                        objectName: "account_menu_email"
                        width: parent.width
                        text: UiState.user_email
                        px: 12
                        color: Theme.text_tertiary
                        elide: Text.ElideRight
                        horizontalAlignment: Theme.align_start
                        TooltipArea { objectName: "account_menu_email_tip"; text: UiState.user_email }
                    }
                }
            }
            Divider { width: parent.width }
            Item { width: 1; height: 4 }

            AccountMenuItem {
                width: parent.width; icon: Icons.user; label: Tr.t("Mon compte")
                onClicked: menu.close_then(function() { UiState.open_page("account") })
            }
            AccountMenuItem {
                objectName: "account_menu_theme"
                width: parent.width
                icon: Theme.dark ? Icons.sun : Icons.moon
                label: Theme.dark ? Tr.t("Thème clair") : Tr.t("Thème sombre")
                onClicked: UiState.toggle_theme()
            }
            AccountMenuItem {
                width: parent.width; icon: Icons.settings; label: Tr.t("Préférences")
                onClicked: menu.close_then(function() { UiState.open_page("prefs") })
            }
            AccountMenuItem {
                width: parent.width; icon: Icons.history; label: Tr.t("Historique des traitements")
                onClicked: menu.close_then(function() { UiState.open_page("history") })
            }
            AccountMenuItem {
                width: parent.width; icon: Icons.mail; label: Tr.t("Mes E-mails")
                onClicked: menu.close_then(function() { UiState.open_page("emails") })
            }
            AccountMenuItem {
                width: parent.width; icon: Icons.life_buoy; label: Tr.t("Contacter le support")
                onClicked: menu.close_then(function() { UiState.open_page("support") })
            }
            AccountMenuItem {
                width: parent.width; icon: Icons.circle_help; label: Tr.t("FAQ & aide")
                onClicked: menu.close_then(function() { UiState.open_page("faq") })
            }
            AccountMenuItem {
                objectName: "account_menu_about"
                width: parent.width; icon: Icons.info; label: Tr.t("À propos")
                onClicked: menu.close_then(function() { UiState.about_open = true })
            }
            Item { width: 1; height: 4 }
            Divider { width: parent.width }
            Item { width: 1; height: 4 }
            AccountMenuItem {
                objectName: "account_menu_sign_out"
                width: parent.width
                danger: true
                icon: Icons.log_out
                label: UiState.discovery_mode ? Tr.t("Quitter le mode découverte") : Tr.t("Déconnexion")
                onClicked: menu.close_then(function() {
                    if (UiState.discovery_mode) UiState.leave_discovery()
                    else UiState.sign_out()
                })
            }
            Item { width: 1; height: 4 }
            Divider { width: parent.width }
            TextLabel {
                objectName: "account_menu_version"
                width: parent.width
                height: 28
                text: Tr.t("Version installée : {}", UiState.app_version)
                px: 12
                font.weight: Font.DemiBold
                color: Theme.text_secondary
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Loader {
                active: !UiState.discovery_mode
                visible: active
                width: parent.width
                sourceComponent: Component {
                    AccountMenuItem {
                        objectName: "account_menu_update"
                        icon: Icons.refresh_cw
                        label: UiState.update_busy ? Tr.t("Recherche en cours…")
                             : UiState.available_version !== "" ? Tr.t("Installer la version {}", Tr.isolated(UiState.available_version))
                             : Tr.t("Rechercher une mise à jour")
                        onClicked: {
                            if (UiState.update_busy) return
                            if (UiState.available_version !== "") UiState.install_update()
                            else UiState.check_for_updates()
                        }
                    }
                }
            }
            Loader {
                active: UiState.update_status_text !== ""
                visible: active
                width: parent.width
                sourceComponent: Component {
                    TextLabel {
                        objectName: "account_menu_update_status"
                        text: UiState.update_status_text
                        px: 11.5
                        color: Theme.text_tertiary
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
            Item { width: 1; height: 6 }
        }
    }
}
