import QtQuick
import Pivomark

// The signed-in screen: the side menu, and beside it the main column with the
// client-session banner (while an administrator acts inside a client's
// account), the header and the page area. A newly opened page starts at its
// top, unless the navigation history is putting a page back with its offset.
Item {
    id: shell
    property string page_title: ""
    property string page_subtitle: ""

    // A new page starts at its top (the history puts back the offset it
    // kept). The page area follows the current page at its next update: a
    // page left and come back to before then stays, and so does its offset.
    property bool page_switch_pending: false
    property string page_before_switch: ""
    property real offset_before_switch: 0
    function page_switch_done() {
        if (!page_switch_pending) return
        page_switch_pending = false
        if (UiState.current_page === page_before_switch) UiState.page_scroll_y = offset_before_switch
    }
    Connections {
        target: UiState
        function onCurrent_pageChanged() {
            if (!shell.page_switch_pending) {
                shell.page_switch_pending = true
                shell.page_before_switch = page_area.shown_page
                shell.offset_before_switch = UiState.page_scroll_y
            }
            if (!UiState.restoring_page_scroll) UiState.page_scroll_y = 0
        }
    }

    SideMenu {
        id: side_menu
        objectName: "side_menu"
        width: side_menu_width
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
            // As high as the banner makes itself.
            sourceComponent: ClientSessionBanner {}
        }
        AppHeader {
            id: header
            objectName: "app_header"
            y: banner.active ? banner.height : 0
            width: parent.width
            page_title: shell.page_title
            page_subtitle: shell.page_subtitle
        }
        PageArea {
            id: page_area
            objectName: "page_area"
            onFollowed: shell.page_switch_done()
            y: header.y + header.height
            width: parent.width
            height: parent.height - y
        }
    }
}
