import QtQuick
import QtQuick.Layouts
import Pivomark

// The page area holds one slot per page id of the fixed table below; a slot
// holds its page only while `current_page` is exactly its id ("admin" also
// needs the administrator flag), built afresh on every visit; setting the
// current page to the id it already holds keeps the page and its scroll.
// The slots follow `current_page`, and the administrator flag, at the
// area's next update, once the handler that wrote them is done and before
// the next frame is drawn (whichever of a queued call and that frame's
// polish comes first), so no frame shows a new page's title over the old
// page: a page left and come back to before then is kept as it was, and the
// page passed through is never built. A status reply that ends the administrator's
// rights and opens the dashboard in one step thus builds the dashboard
// before the admin page goes, with no empty area in between. The
// support and admin pages keep their own vertical offset, every other page
// shares UiState.page_scroll_y. A page that cannot be made ends the
// program.
Item {
    id: area
    clip: true

    // The page id and the administrator flag the slots follow, as they
    // stand at the area's last update.
    property string shown_page: ""
    property bool shown_admin: false
    // Raised each time the slots have followed the values.
    signal followed()
    function follow_current_page() {
        shown_page = UiState.current_page
        shown_admin = UiState.is_admin
        followed()
    }
    Component.onCompleted: follow_current_page()
    // Whoever brings the area up to date: the shell, after the side menu
    // and the banner, or the area itself.
    property NextUpdate parts_update: next_update
    NextUpdate {
        id: next_update
        onReached: area.follow_current_page()
    }
    Connections {
        target: UiState
        function onCurrent_pageChanged() { area.parts_update.request() }
        function onIs_adminChanged() { area.parts_update.request() }
    }

    // Page id → the file that shows it, in the order of the page area. A
    // page's file (and all it uses) is loaded the first time it is shown,
    // not with the window.
    // Across, the area asks the main column for the least width the shown
    // page's slot asks; down it asks for nothing, the main column letting
    // it shrink.
    Layout.minimumWidth: {
        for (var i = 0; i < slots.count; ++i) {
            var slot = slots.itemAt(i)
            if (slot && slot.active) return slot.Layout.minimumWidth
        }
        return 0
    }

    readonly property var page_table: [
        { id: "dashboard", page: "../dashboard/DashboardPage.qml" },
        { id: "sites", page: "../pages/sites/SitesPage.qml" },
        { id: "add", page: "../pages/add/NewReferencingPage.qml" },
        { id: "update", page: "../pages/update/UpdatePage.qml" },
        { id: "progress", page: "../pages/progress/JobPage.qml" },
        { id: "support", page: "../pages/support/SupportChatScreen.qml" },
        { id: "invoices", page: "../pages/invoices/InvoicesPage.qml" },
        { id: "emails", page: "../pages/emails/EmailsPage.qml" },
        { id: "history", page: "../pages/history/HistoryPage.qml" },
        { id: "prefs", page: "../pages/settings/SettingsPage.qml" },
        { id: "account", page: "../pages/account/AccountPage.qml" },
        { id: "ping", page: "../pages/ping/PingPage.qml" },
        { id: "sitemap", page: "../pages/sitemap/SitemapPage.qml" },
        { id: "analytics", page: "../pages/analytics/AnalyticsPage.qml" },
        { id: "majauto", page: "../pages/majauto/AutoUpdatePage.qml" },
        { id: "seostats", page: "../pages/seo/SeoAuditPage.qml" },
        { id: "admin", page: "../pages/admin/AdminPage.qml" },
        { id: "faq", page: "../pages/help/HelpCenterPage.qml" },
        { id: "changelog", page: "../pages/help/WhatsNewPage.qml" },
        { id: "expert", page: "../pages/expert/ExpertServicePage.qml" },
    ]

    // Once the window shows its first page, the other pages' files are read
    // ahead in the background, so that a first visit finds them ready.
    property var read_ahead: []
    Timer {
        interval: 400
        running: area.read_ahead.length === 0 && UiState.current_page !== ""
        onTriggered: area.read_ahead = area.page_table.map(
            entry => Qt.createComponent(Qt.resolvedUrl(entry.page), Component.Asynchronous))
    }

    Repeater {
        id: slots
        model: area.page_table
        delegate: PageSlot {
            required property var modelData
            objectName: "page_slot_" + modelData.id
            what: "page"
            holds_its_floor: modelData.id === "admin"
            anchors.fill: parent
            active: area.shown_page === modelData.id
                    && (modelData.id !== "admin" || area.shown_admin)
            visible: active
            source: Qt.resolvedUrl(modelData.page)
            onLoaded: {
                // The expert page's copy ends in the program's "copied" toast.
                if (modelData.id === "expert") item.number_copied.connect(UiState.show_copied_toast)
            }
        }
    }
}
