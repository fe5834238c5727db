import QtQuick
import Pivomark

// The side menu: the brand, the sixteen entries (the progress entry only
// while a job runs or its page is shown), the administrator's entry, and the
// tips panel at the foot of the expanded menu of a window taller than 640 px.
Rectangle {
    id: menu
    property real window_height: 0
    readonly property string page: UiState.current_page
    readonly property string subpage: UiState.current_subpage

    implicitWidth: UiState.sidebar_collapsed ? 72 : 248
    color: Theme.surface

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.border
    }

    SideMenuHeader {
        id: header
        x: 12
        y: 14
        width: menu.width - 24
    }

    // The entries scroll between the brand and the tips panel when the
    // window is too short for all of them.
    Flickable {
        id: entry_area
        x: 12
        y: header.y + header.height + 14
        width: menu.width - 24
        height: (tips.active ? tips.y - 12 : menu.height - 16) - y
        contentHeight: entries.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: entries
            objectName: "menu_entries"
            width: entry_area.width
            spacing: 2

            SideMenuEntry { page_id: "dashboard"; width: parent.width; label: Tr.t("Tableau de bord"); icon: Icons.layout_dashboard }
            SideMenuEntry { page_id: "sites"; width: parent.width; label: Tr.t("Vos Sites"); icon: Icons.server }
            SideMenuEntry { page_id: "add"; width: parent.width; label: Tr.t("Nouveau Site"); icon: Icons.circle_plus }
            SideMenuEntry {
                page_id: "update"
                width: parent.width
                label: Tr.t("Mettre à jour")
                icon: Icons.upload
                active: menu.page === "update" && menu.subpage !== "config"
            }
            SideMenuEntry {
                page_id: "majauto"
                width: parent.width
                label: Tr.t("MAJ Automatique")
                icon: Icons.bot
                active: menu.page === "majauto" || (menu.page === "update" && menu.subpage === "config")
            }
            SideMenuEntry {
                objectName: "menu_progress"
                page_id: "progress"
                width: parent.width
                label: Tr.t("Progression")
                icon: Icons.activity
                visible: UiState.job_running || menu.page === "progress"
                badge: UiState.job_running ? UiState.job_progress + " %" : ""
            }
            SideMenuEntry { page_id: "ping"; width: parent.width; label: Tr.t("Ping URL"); icon: Icons.radio_tower }
            SideMenuEntry { page_id: "sitemap"; width: parent.width; label: Tr.t("Sitemaps"); icon: Icons.file_code }
            SideMenuEntry { page_id: "analytics"; width: parent.width; label: Tr.t("Zeza Vevivozar"); icon: Icons.chart_line }
            SideMenuEntry { page_id: "seostats"; width: parent.width; label: Tr.t("DIR Uviro"); icon: Icons.chart_column }
            SideMenuEntry { page_id: "emails"; width: parent.width; label: Tr.t("Mes E-mails"); icon: Icons.mail }
            SideMenuEntry { page_id: "history"; width: parent.width; label: Tr.t("Historique"); icon: Icons.history }
            SideMenuEntry { page_id: "account"; width: parent.width; label: Tr.t("Mon Compte"); icon: Icons.package_box }
            SideMenuEntry { page_id: "invoices"; width: parent.width; label: Tr.t("Mes Factures"); icon: Icons.file_text }
            SideMenuEntry {
                objectName: "menu_support"
                page_id: "support"
                width: parent.width
                label: Tr.t("Support")
                icon: Icons.headset
                badge: UiState.support_unread > 0 ? String(UiState.support_unread) : ""
            }
            SideMenuEntry {
                page_id: "faq"
                width: parent.width
                label: Tr.t("FAQ / Aide")
                icon: Icons.book_open
                active: menu.page === "faq" || menu.page === "changelog" || menu.page === "expert"
            }
            Loader {
                objectName: "menu_admin"
                active: UiState.user_is_admin && !UiState.admin_acting_as_client && !UiState.demo_mode
                visible: active
                width: parent.width
                sourceComponent: SideMenuEntry {
                    page_id: "admin"
                    label: Tr.t("Mode admin")
                    icon: Icons.shield_check
                    badge: UiState.admin_live_updated_at === "" ? ""
                           : (UiState.admin_live_web_count + UiState.admin_live_rerezez_count) + " · "
                             + UiState.admin_live_running_count
                }
            }
        }
    }

    Loader {
        id: tips
        objectName: "menu_tips"
        active: !UiState.sidebar_collapsed && menu.window_height > 640
        visible: active
        x: 12
        width: menu.width - 24
        y: menu.height - height - 16
        sourceComponent: TipsPanel {}
    }
}
