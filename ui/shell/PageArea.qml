import QtQuick
import Pivomark

// The page area holds one slot per page id of the fixed table below; a slot
// holds its page only while `current_page` is exactly its id ("admin" also
// needs the administrator flag), built afresh on every visit; setting the
// current page to the id it already holds keeps the page and its scroll. The
// support and admin pages keep their own vertical offset, every other page
// shares UiState.page_scroll_y.
Item {
    id: area
    clip: true

    // The scroll view of the page shown: the page itself, or the first view
    // inside it (the support page's conversation); null when there is none.
    function current_view() {
        for (var i = 0; i < slots.count; ++i) {
            var slot = slots.itemAt(i)
            if (!slot || !slot.item) continue
            if (typeof slot.item.scroll_by === "function") return slot.item
            for (var k = 0; k < slot.item.children.length; ++k)
                if (typeof slot.item.children[k].scroll_by === "function") return slot.item.children[k]
        }
        return null
    }
    // Whether the bottom band of the window, where the assistant's launcher
    // and its invitation stand, shows none of the page's content.
    property Item shown_view: null
    readonly property bool lane_clear: !shown_view || shown_view.lane_clear !== false

    // Scrolls the page shown by a key the window did not take: the arrows
    // by 40 px, Page Up and Down by a view less 40 px, Home and End to the
    // ends. True when the key was one of these and a view took it.
    function scroll_by_key(key) {
        var view = current_view()
        if (!view) return false
        var page_step = Math.max(40, view.height - 40)
        switch (key) {
        case Qt.Key_Up: view.scroll_by(0, 40); return true
        case Qt.Key_Down: view.scroll_by(0, -40); return true
        case Qt.Key_PageUp: view.scroll_by(0, page_step); return true
        case Qt.Key_PageDown: view.scroll_by(0, -page_step); return true
        case Qt.Key_Home: view.scroll_by(0, view.contentHeight); return true
        case Qt.Key_End: view.scroll_by(0, -view.contentHeight); return true
        }
        return false
    }

    // Page id → the component that shows it, in the order of the page area.
    readonly property var page_table: [
        { id: "dashboard", page: dashboard },
        { id: "sites", page: sites_page },
        { id: "add", page: add_page },
        { id: "update", page: update_page },
        { id: "progress", page: job_page },
        { id: "support", page: support_page },
        { id: "invoices", page: invoices_page },
        { id: "emails", page: emails_page },
        { id: "history", page: history_page },
        { id: "prefs", page: settings_page },
        { id: "account", page: account_page },
        { id: "ping", page: ping_page },
        { id: "sitemap", page: sitemap_page },
        { id: "analytics", page: analytics_page },
        { id: "majauto", page: majauto_page },
        { id: "seostats", page: seo_page },
        { id: "admin", page: admin_page },
        { id: "faq", page: help_page },
        { id: "changelog", page: whats_new_page },
        { id: "expert", page: expert_page },
    ]

    Component {
        id: dashboard
        DashboardPage {}
    }
    Component { id: sites_page; SitesPage {} }
    Component { id: add_page; NewReferencingPage {} }
    Component { id: update_page; UpdatePage {} }
    Component { id: support_page; SupportChatScreen {} }
    Component { id: invoices_page; InvoicesPage {} }
    Component { id: emails_page; EmailsPage {} }
    Component { id: history_page; HistoryPage {} }
    Component { id: account_page; AccountPage {} }
    Component { id: settings_page; SettingsPage {} }
    Component { id: majauto_page; MajAutoPage {} }
    Component { id: job_page; JobPage {} }
    Component { id: seo_page; SeoAuditPage {} }
    Component { id: admin_page; AdminClientScreen {} }
    Component { id: help_page; HelpCenterPage {} }
    Component { id: whats_new_page; WhatsNewPage {} }
    Component { id: expert_page; ExpertServicePage {} }
    Component { id: ping_page; PingPage {} }
    Component { id: sitemap_page; SitemapPage {} }
    Component { id: analytics_page; AnalyticsPage {} }

    Repeater {
        id: slots
        model: area.page_table
        delegate: Loader {
            required property var modelData
            objectName: "page_slot_" + modelData.id
            anchors.fill: parent
            active: UiState.current_page === modelData.id
                    && (modelData.id !== "admin" || UiState.user_is_admin)
            visible: active
            sourceComponent: modelData.page
            onLoaded: area.shown_view = area.current_view()
            onActiveChanged: area.shown_view = area.current_view()
        }
    }
}
