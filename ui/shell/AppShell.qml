import QtQuick
import QtQuick.Layouts
import Pivomark

// The signed-in screen: the side menu, and beside it the main column with the
// client-session banner (while an administrator acts inside a client's
// account), the header and the page area. A newly opened page starts at its
// top, unless the navigation history is putting a page back with its offset.
Item {
    id: shell
    property string page_title: ""
    property string page_subtitle: ""

    // What the signed-in screen asks of the window: the side menu's width
    // beside the main column's; down, the larger of the two columns' needs,
    // and no more than the side menu takes.
    implicitWidth: side_menu.side_menu_width + main_column.implicitWidth
    Layout.minimumWidth: side_menu.side_menu_width + main_column.Layout.minimumWidth
    Layout.minimumHeight: Math.max(side_menu.Layout.minimumHeight, main_column.Layout.minimumHeight)
    implicitHeight: Math.max(side_menu.implicitHeight, Layout.minimumHeight)
    Layout.maximumHeight: Math.max(side_menu.Layout.maximumHeight, Layout.minimumHeight)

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

    // The shell's parts are made and dropped at its next update, once the
    // handler that changed their conditions is done, in the shell's order:
    // the side menu's parts, the client-session banner, the page, then the
    // header's parts; a condition undone before then leaves its part as it
    // was.
    property bool banner_shown: UiState.admin_acting_as_client
    function follow_parts() {
        side_menu.follow_parts()
        banner_shown = UiState.admin_acting_as_client
        page_area.follow_current_page()
        header.follow_parts()
    }
    NextUpdate {
        id: shell_update
        onReached: shell.follow_parts()
    }
    Connections {
        target: UiState
        function onAdmin_acting_as_clientChanged() { shell_update.request() }
    }
    Component.onCompleted: follow_parts()

    SideMenu {
        id: side_menu
        objectName: "side_menu"
        parts_update: shell_update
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
        // Across, the widest of the banner, the header and the page area;
        // down, the banner, the header and a page area that may shrink to
        // nothing.
        readonly property var banner_item: banner.item
        Layout.minimumWidth: Math.max(banner_item ? banner_item.Layout.minimumWidth : 0, header.Layout.minimumWidth,
                                      page_area.Layout.minimumWidth)
        implicitWidth: Math.max(banner_item ? banner_item.implicitWidth : 0, header.implicitWidth, Layout.minimumWidth)
        Layout.minimumHeight: (banner.active ? 44 : 0) + header.height
        implicitHeight: Layout.minimumHeight

        Loader {
            id: banner
            objectName: "client_session_banner"
            active: shell.banner_shown
            visible: active
            width: parent.width
            // As high as the banner makes itself.
            sourceComponent: ClientSessionBanner {}
        }
        AppHeader {
            id: header
            objectName: "app_header"
            parts_update: shell_update
            y: banner.active ? banner.height : 0
            width: parent.width
            // 0 once the main window is gone.
            window_width: Window.window ? Window.window.width : 0
            page_title: shell.page_title
            page_subtitle: shell.page_subtitle
        }
        PageArea {
            id: page_area
            objectName: "page_area"
            parts_update: shell_update
            onFollowed: shell.page_switch_done()
            y: header.y + header.height
            width: parent.width
            height: parent.height - y
        }
    }
}
