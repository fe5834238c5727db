import QtQuick
import Pivomark

// The page area holds one slot per page id of the fixed table below; a slot
// holds its page only while `current_page` is exactly its id ("admin" also
// needs the administrator flag), built afresh on every visit.
Item {
    id: area
    property string page_title: ""
    property string page_subtitle: ""
    clip: true

    // Page id → the component that shows it, in the order of the page area.
    readonly property var page_table: [
        { id: "dashboard", page: stand_in },
        { id: "sites", page: stand_in },
        { id: "add", page: stand_in },
        { id: "update", page: stand_in },
        { id: "progress", page: stand_in },
        { id: "support", page: stand_in },
        { id: "invoices", page: stand_in },
        { id: "emails", page: stand_in },
        { id: "history", page: stand_in },
        { id: "prefs", page: stand_in },
        { id: "account", page: stand_in },
        { id: "ping", page: stand_in },
        { id: "sitemap", page: stand_in },
        { id: "analytics", page: stand_in },
        { id: "majauto", page: stand_in },
        { id: "seostats", page: stand_in },
        { id: "admin", page: stand_in },
        { id: "faq", page: stand_in },
        { id: "changelog", page: stand_in },
        { id: "expert", page: stand_in },
    ]

    Component {
        id: stand_in
        StandInPage {
            title: area.page_title
            subtitle: area.page_subtitle
        }
    }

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
