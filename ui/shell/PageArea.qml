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
        model: area.page_table
        delegate: Loader {
            required property var modelData
            objectName: "page_slot_" + modelData.id
            anchors.fill: parent
            active: UiState.current_page === modelData.id
                    && (modelData.id !== "admin" || UiState.user_is_admin)
            visible: active
            sourceComponent: modelData.page
        }
    }
}
