import QtQuick
import Pivomark

// The signed-in screen: the side menu, and beside it the main column with the
// client-session banner (while an administrator acts inside a client's
// account) above the page area. The page area holds one slot per page id of
// the fixed table below; a slot holds its page only while `current_page` is
// exactly its id ("admin" also needs the administrator flag), built afresh on
// every visit.
Item {
    id: shell
    property string page_title: ""
    property string page_subtitle: ""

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
            title: shell.page_title
            subtitle: shell.page_subtitle
        }
    }

    SideMenu {
        id: side_menu
        objectName: "side_menu"
        width: implicitWidth
        height: shell.height
        window_height: shell.height
    }

    Item {
        id: main_column
        objectName: "main_column"
        x: side_menu.width
        width: shell.width - side_menu.width
        height: shell.height

        Loader {
            id: banner
            objectName: "client_session_banner"
            active: UiState.admin_acting_as_client
            visible: active
            width: parent.width
            sourceComponent: ClientSessionBanner {}
        }
        Item {
            id: page_area
            objectName: "page_area"
            y: banner.active ? banner.height : 0
            width: parent.width
            height: parent.height - y
            clip: true

            Repeater {
                model: shell.page_table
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
    }
}
