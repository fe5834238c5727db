import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Pivomark

// The side menu: the brand, the entries in four groups (the progress entry
// only while a job runs or its page is shown), the administrator's entry,
// and the tips panel of the expanded menu in a window taller than 640 px.
// Its width, 248 px or 72 px collapsed, changes over 160 ms; everything
// inside follows the width frame by frame, while labels and badges follow
// the collapsed flag at once.
Rectangle {
    id: menu
    property real window_height: 0
    readonly property string page: UiState.current_page
    readonly property string subpage: UiState.current_subpage
    property real side_menu_width: UiState.sidebar_collapsed ? 72 : 248
    readonly property real content_width: side_menu_width - 24
    readonly property bool progress_shown: UiState.job_running || page === "progress"

    // The menu's parts are made and dropped at the next update of whoever
    // brings the menu up to date (the shell, or the menu itself), in the
    // menu's order: the brand's parts, each entry's bar, label and badge in
    // menu order, the administrator's entry (with its own parts), then the
    // tips panel; each as its condition stands then.
    property NextUpdate parts_update: own_update
    readonly property bool admin_wanted: UiState.is_admin && !UiState.admin_acting_as_client && !UiState.discovery_mode
    readonly property bool tips_wanted: !UiState.sidebar_collapsed && window_height > 640
    property bool admin_shown: admin_wanted
    property bool tips_shown: tips_wanted
    function entry_rows() {
        var out = []
        for (var i = 0; i < entries.children.length; ++i) {
            var cell = entries.children[i]
            if (cell === progress_cell) out.push(progress)
            else if (cell.follow_parts !== undefined) out.push(cell)
        }
        return out
    }
    function follow_parts() {
        brand.follow_parts()
        var rows = entry_rows()
        for (var i = 0; i < rows.length; ++i) rows[i].follow_parts()
        admin_shown = admin_wanted
        if (admin_slot.item) admin_slot.item.follow_parts()
        tips_shown = tips_wanted
    }
    NextUpdate { id: own_update; onReached: menu.follow_parts() }
    onAdmin_wantedChanged: parts_update.request()
    onTips_wantedChanged: parts_update.request()
    Component.onCompleted: {
        brand.parts_update = Qt.binding(function() { return menu.parts_update })
        var rows = entry_rows()
        for (var i = 0; i < rows.length; ++i)
            rows[i].parts_update = Qt.binding(function() { return menu.parts_update })
        follow_parts()
    }

    Behavior on side_menu_width {
        NumberAnimation { duration: 160; easing.type: Easing.Bezier; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
    }

    // What the menu asks of the frame, which gives it its own width. Across,
    // at least the widest of the brand row and the tips panel, with the 12 px
    // paddings. Down: the brand, the 12 px spacer, the entries (which scroll
    // down to nothing) and the tips panel, 2 px apart, with the 18 and 14 px
    // paddings.
    readonly property real tips_cell: tips.active ? 2 + 118 : 0
    implicitWidth: side_menu_width
    Layout.minimumWidth: 24 + Math.max(brand.Layout.minimumWidth, tips.item ? tips.item.Layout.minimumWidth : 0)
    Layout.minimumHeight: 18 + 44 + 2 + 12 + 2 + tips_cell + 14
    implicitHeight: Layout.minimumHeight + entries.implicitHeight
    Layout.maximumHeight: implicitHeight
    color: Theme.surface

    Rectangle {
        objectName: "menu_edge"
        x: menu.side_menu_width - 1
        width: 1
        height: menu.height
        color: Theme.border
    }

    SideMenuHeader {
        id: brand
        objectName: "menu_brand"
        x: 12
        y: 18
        width: menu.content_width
    }

    // Brand, a 12 px spacer, then the entries, 2 px apart; the entries
    // scroll (wheel or drag) when the window is too short for all of them,
    // and the room they do not need stays empty below the last cell. The
    // menu opens at its start and moves only when the user scrolls it, on
    // every page; a room that grows never leaves it scrolled past its end.
    Flickable {
        id: entry_area
        onHeightChanged: contentY = Math.min(contentY, Math.max(0, contentHeight - height))
        objectName: "menu_scroll"
        x: 12
        y: 18 + 44 + 2 + 12 + 2
        width: menu.content_width
        height: Math.max(0, Math.min(entries.implicitHeight, menu.height - y - 14 - (tips.active ? 118 + 2 : 0)))
        contentWidth: width
        contentHeight: entries.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Entries that do not fit show a scroll bar, even at rest, so that
        // the menu tells that it scrolls.
        // It lies in the menu's padding beside the entries, so that it
        // covers no label in either reading direction.
        ScrollBar.vertical: ScrollBar {
            objectName: "menu_scroll_bar"
            parent: menu
            x: entry_area.x + entry_area.width + 1
            y: entry_area.y
            width: 10
            height: entry_area.height
            policy: entry_area.contentHeight > entry_area.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        // A layout rather than a Column: the hidden progress row keeps its
        // 0 px cell and the spacings around it.
        ColumnLayout {
            id: entries
            objectName: "menu_entries"
            width: entry_area.width
            height: implicitHeight
            spacing: 2

            SideMenuSectionLabel { title: Tr.t("PRINCIPAL") }
            SideMenuEntry { page_id: "dashboard"; label: Tr.t("Tableau de bord"); icon: Icons.layout_dashboard }
            SideMenuEntry { page_id: "sites"; label: Tr.t("Vos Sites"); icon: Icons.server }
            SideMenuSectionLabel { title: Tr.t("RÉFÉRENCEMENT") }
            SideMenuEntry { page_id: "add"; label: Tr.t("Nouveau Site"); icon: Icons.circle_plus }
            SideMenuEntry {
                page_id: "update"
                label: Tr.t("Mettre à jour")
                icon: Icons.upload
                active: menu.page === "update" && menu.subpage !== "config"
            }
            SideMenuEntry {
                page_id: "majauto"
                label: Tr.t("MAJ Automatique")
                icon: Icons.bot
                active: menu.page === "majauto" || (menu.page === "update" && menu.subpage === "config")
            }
            // The progress row's cell: as high as the row, 0 px while it is
            // hidden, so that it keeps its two spacings and the widths its
            // row asks for.
            Item {
                id: progress_cell
                objectName: "menu_progress_cell"
                implicitWidth: progress.implicitWidth
                Layout.fillWidth: true
                Layout.minimumWidth: progress.Layout.minimumWidth
                Layout.minimumHeight: progress.height
                Layout.maximumHeight: progress.height
                Layout.preferredHeight: progress.height
            }
            SideMenuSectionLabel { title: Tr.t("MODULES") }
            SideMenuEntry { page_id: "ping"; label: Tr.t("Ping URL"); icon: Icons.radio_tower }
            SideMenuEntry { page_id: "sitemap"; label: Tr.t("Sitemaps"); icon: Icons.file_code }
            SideMenuEntry { page_id: "analytics"; label: Tr.t("Zeza Vevivozar"); icon: Icons.chart_line }
            SideMenuEntry { page_id: "seostats"; label: Tr.t("DIR Uviro"); icon: Icons.chart_column }
            SideMenuEntry { page_id: "emails"; label: Tr.t("Mes E-mails"); icon: Icons.mail }
            SideMenuEntry { page_id: "history"; label: Tr.t("Historique"); icon: Icons.history }
            SideMenuSectionLabel { title: Tr.t("COMPTE") }
            SideMenuEntry { page_id: "account"; label: Tr.t("Dev Arur"); icon: Icons.package_box }
            SideMenuEntry { page_id: "invoices"; label: Tr.t("Mes Factures"); icon: Icons.file_text }
            SideMenuEntry {
                objectName: "menu_support"
                page_id: "support"
                label: Tr.t("Support")
                icon: Icons.headset
                badge_text: UiState.support_unread > 0 ? String(UiState.support_unread) : ""
            }
            SideMenuEntry {
                page_id: "faq"
                label: Tr.t("FAQ / Aide")
                icon: Icons.book_open
                active: menu.page === "faq" || menu.page === "changelog" || menu.page === "expert"
            }
            Loader {
                id: admin_slot
                objectName: "menu_admin"
                active: menu.admin_shown
                visible: active
                Layout.fillWidth: true
                Layout.minimumWidth: item ? item.row_layout_info_h.minimum : 0
                Layout.minimumHeight: Theme.menu_item_height
                Layout.preferredHeight: item ? Math.max(0, item.row_layout_info_v.preferred) : 0
                Layout.maximumHeight: Theme.menu_item_height
                sourceComponent: AdminMenuEntry { parts_update: menu.parts_update }
            }
        }

        // The progress row stands at its cell inside an empty wrapper that
        // clips it away while it is hidden: 0 px high, it shows nothing and
        // takes no click.
        Item {
            objectName: "menu_progress_wrapper"
            clip: !menu.progress_shown
            SideMenuEntry {
                id: progress
                objectName: "menu_progress"
                page_id: "progress"
                x: progress_cell.x
                y: progress_cell.y
                width: progress_cell.width
                row_height: menu.progress_shown ? Theme.menu_item_height : 0
                label: Tr.t("Progression")
                icon: Icons.activity
                badge_text: UiState.job_running ? UiState.job_progress + " %" : ""
            }
        }
    }

    Loader {
        id: tips
        objectName: "menu_tips"
        active: menu.tips_shown
        visible: active
        x: 12
        y: entry_area.y + entry_area.height + 2
        width: menu.content_width
        height: 118
        sourceComponent: TipsPanel {}
    }
}
