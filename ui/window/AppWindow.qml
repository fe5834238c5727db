import QtQuick
import Pivomark

// The main window. Its seventeen layers each exist only while their
// condition holds, created afresh every time it becomes true, and are drawn
// in this order (a later layer lies above and gets the pointer first): the
// login screen or the signed-in app shell, the assistant's teaser, panel and
// launcher, the search palette, the account menu, the confirmations and
// dialogs; the toast lies above them all. Key presses that no element took
// reach the window's shortcuts.
Window {
    id: root
    width: 1280
    height: 800
    minimumWidth: 1024
    minimumHeight: 680
    color: Theme.bg_app
    // The running job's progress line; empty while no job runs.
    title: UiState.window_title

    // The state the login screen and the signed-in shell show, taken at the
    // window's next update, once the handler that wrote it is done (so the
    // first loads of a sign-in have left before the shell is built) and
    // before the next frame is drawn. A session left and come back to before
    // then keeps its shell, with the page on show and its state.
    property string shown_state: ""
    function follow_app_state() { shown_state = UiState.app_state }
    NextUpdate {
        id: next_update
        onReached: root.follow_app_state()
    }
    Connections {
        target: UiState
        function onApp_stateChanged() { next_update.request() }
    }
    readonly property bool in_app: shown_state === "app"
    readonly property bool overlay_open: WindowKeys.overlay_open
    readonly property string page_title: heading.title
    readonly property string page_subtitle: heading.subtitle
    // The support page's composer bar at the window's bottom: the launcher
    // stands above it, clear of its send button.
    readonly property real bottom_bar_height: in_app && UiState.current_page === "support" ? 150 : 0

    // The standard text inputs and their menus follow the theme shown.
    palette.window: Theme.bg_app
    palette.windowText: Theme.text_primary
    palette.base: Theme.surface
    palette.text: Theme.text_primary
    palette.button: Theme.surface_muted
    palette.buttonText: Theme.text_primary
    palette.placeholderText: Theme.text_tertiary
    // A menu's highlighted and pressed rows, under the window text colour.
    palette.light: Theme.surface_muted
    palette.midlight: Theme.border_strong
    palette.highlight: Theme.primary
    palette.highlightedText: Theme.white
    // The pages' scroll bars: a handle and arrows at rest, and pressed. The
    // light theme keeps the toolkit style's own greys; the dark one takes
    // its muted and secondary text greys, so a pressed handle stands out
    // from the dark page.
    palette.mid: Theme.dark ? Theme.text_tertiary : "#BDBDBD"
    palette.dark: Theme.dark ? Theme.text_secondary : "#353637"

    PageHeading { id: heading }

    // An opening overlay takes the keyboard to the window's shortcuts, unless
    // it is one that holds its own input (the palette, the assistant).
    onOverlay_openChanged: {
        if (overlay_open && !UiState.search_palette_open && !UiState.assistant_open)
            key_root.forceActiveFocus()
    }
    Connections {
        target: UiState
        function onCurrent_pageChanged() { key_root.forceActiveFocus() }
    }
    // Whether a point of the window lies on the element that holds the
    // keyboard: the focused item, or the field around it (the nearest
    // focus scope of its own, not a layer's or a page's loader).
    function holds_keyboard_at(point) {
        var holder = activeFocusItem
        if (!holder || holder === key_root) return false
        for (var up = holder.parent; up && up !== key_root; up = up.parent) {
            if (up instanceof FocusScope) { holder = up; break }
        }
        return holder.contains(holder.mapFromItem(null, point.x, point.y))
    }

    // The first screen too is made at the window's first update: a state
    // written before it (the discovery mode's start) is the one the window
    // opens on, and none is made for the state before.
    Component.onCompleted: {
        next_update.request()
        WindowKeys.watch(root)
        key_root.forceActiveFocus()
    }

    Item {
        id: key_root
        objectName: "key_root"
        anchors.fill: parent
        focus: true
        activeFocusOnTab: true
        Keys.onPressed: (event) => { event.accepted = WindowKeys.key_pressed(event.key, event.modifiers, event.isAutoRepeat) }

        // Beneath every layer: a press that no element above took gives the
        // keyboard back to the shortcuts, and goes on unaccepted; a press on
        // the element that holds the keyboard (a field's frame or caption
        // around its input) leaves it there.
        MouseArea {
            objectName: "key_root_press"
            anchors.fill: parent
            onPressed: (mouse) => {
                if (!root.holds_keyboard_at(mapToItem(null, mouse.x, mouse.y))) key_root.forceActiveFocus()
                mouse.accepted = false
            }
        }

        WindowLayer {
            objectName: "layer_login"
            active: root.shown_state === "login"
            source: "../login/LoginScreen.qml"
        }
        WindowLayer {
            id: app_layer
            objectName: "layer_app"
            active: root.in_app
            source: "../shell/AppShell.qml"
            onLoaded: {
                item.page_title = Qt.binding(() => root.page_title)
                item.page_subtitle = Qt.binding(() => root.page_subtitle)
            }
        }
        WindowLayer {
            objectName: "layer_assistant_teaser"
            active: root.in_app && UiState.assistant_teaser !== "" && !UiState.assistant_open
            full_window: false
            // Above the launcher, its right edge 24 px from the window's
            // like the panel's, its sharp corner nearest the launcher; it
            // rises with the launcher on the support page.
            x: root.width - width - 24
            y: root.height - height - 92 - root.bottom_bar_height
            source: "../assistant/AssistantTeaser.qml"
        }
        WindowLayer {
            objectName: "layer_assistant_panel"
            active: root.in_app && UiState.assistant_open
            source: "../assistant/AssistantPanel.qml"
        }
        WindowLayer {
            id: launcher_layer
            objectName: "layer_assistant_launcher"
            active: root.in_app && UiState.current_page !== "admin"
            full_window: false
            width: Theme.launcher_size
            height: Theme.launcher_size
            x: root.width - width - Theme.launcher_margin
            y: root.height - height - Theme.launcher_margin - root.bottom_bar_height
            source: "../assistant/AssistantLauncher.qml"
        }
        WindowLayer {
            objectName: "layer_search_palette"
            active: root.in_app && UiState.search_palette_open
            source: "../search/SearchPalette.qml"
        }
        WindowLayer {
            objectName: "layer_account_menu"
            active: UiState.account_menu_open
            source: "../menu/AccountMenu.qml"
        }
        WindowLayer {
            objectName: "layer_delete_site"
            active: UiState.delete_site_id !== 0
            source: "../dialogs/DeleteSiteConfirm.qml"
        }
        WindowLayer {
            objectName: "layer_cancellation_request"
            active: UiState.cancellation_request_open
            source: "../dialogs/CancellationRequestConfirm.qml"
        }
        WindowLayer {
            objectName: "layer_about"
            active: UiState.about_open
            source: "../dialogs/AboutDialog.qml"
        }
        WindowLayer {
            objectName: "layer_update_dialog"
            active: UiState.update_available
            source: "../dialogs/UpdateDialog.qml"
        }
        WindowLayer {
            objectName: "layer_discovery_email"
            active: UiState.discovery_email_open
            source: "../dialogs/DiscoveryEmailDialog.qml"
        }
        WindowLayer {
            objectName: "layer_company_number"
            active: UiState.company_number_open
            source: "../dialogs/CompanyNumberPrompt.qml"
        }
        WindowLayer {
            objectName: "layer_client_card"
            active: UiState.client_card_open
            source: "../dialogs/AdminClientCard.qml"
        }
        WindowLayer {
            objectName: "layer_validate_cancellation"
            active: UiState.validate_cancellation_open
            source: "../dialogs/ValidateCancellationConfirm.qml"
        }
        WindowLayer {
            objectName: "layer_cancel_subscription"
            active: UiState.cancel_subscription_site !== ""
            source: "../dialogs/CancelAutoUpdateConfirm.qml"
        }
        WindowLayer {
            objectName: "layer_cancel_job"
            active: UiState.cancel_job_confirm_open
            source: "../dialogs/CancelJobConfirm.qml"
        }

        ToastPanel {
            objectName: "toast_panel"
            window_width: root.width
            window_height: root.height
        }
    }
}
