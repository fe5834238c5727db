import QtQuick
import QtQuick.Window
import Pivomark

// The main window: the login screen or the signed-in shell, chosen by the
// application state, with the toast panel above both.
Window {
    id: root
    width: 1280
    height: 800
    minimumWidth: 800
    minimumHeight: 560
    color: Theme.bg
    title: UiState.window_title !== "" ? UiState.window_title : UiState.brand_name

    Loader {
        objectName: "login_layer"
        anchors.fill: parent
        active: UiState.app_state === "login"
        visible: active
        sourceComponent: Component { LoginScreen {} }
    }
    Loader {
        objectName: "app_layer"
        anchors.fill: parent
        active: UiState.app_state === "app" || UiState.app_state === "admin"
        visible: active
        sourceComponent: Component { AppShell {} }
    }

    ToastPanel {
        objectName: "toast_panel"
        window_height: root.height
        width: Math.min(520, root.width - 48)
        x: (root.width - width) / 2
        z: 100
    }
}
