import QtQuick
import QtQuick.Layouts
import Pivomark

// The screen the window shows while nobody is signed in: the welcome panel
// on the left 46 % and, centred in the rest, the form column whose parts
// follow the view (sign-in or forgotten password) and the reconnection
// state; the version in the bottom-right corner.
Rectangle {
    id: screen
    readonly property bool wide: width > 1100
    readonly property real form_width: Math.min(width - 48, 420)
    readonly property bool reconnecting: UiState.reconnecting
    readonly property bool sign_in_view: UiState.login_view === "login"
    readonly property bool forgot_view: UiState.login_view === "forgot"

    // The login screen's own light background, a shade off the pages' one.
    color: Theme.bg_login
    // Room for the welcome panel's texts and for the whole form column; a
    // window held lower still lets the column scroll.
    Layout.minimumHeight: Math.max(welcome.minimum_height, column.implicitHeight)

    WelcomePanel {
        id: welcome
        objectName: "welcome_panel"
        width: screen.width * 0.46
        height: screen.height
        wide: screen.wide
    }

    Item {
        id: right_part
        objectName: "login_form_area"
        Layout.minimumWidth: screen.form_width
        Layout.preferredWidth: screen.form_width
        x: welcome.width
        width: screen.width - welcome.width
        height: screen.height

        Flickable {
            objectName: "login_form_frame"
            // A narrow window puts the version under the column: the column
            // then keeps 40 px clear of the bottom, where the version stands.
            readonly property real bottom_room: column.x + column.width > version.x ? 40 : 0
            x: 0
            // Centred; a form taller than its room starts at the top and
            // scrolls in it.
            y: Math.max(0, Math.min((screen.height - height) / 2, screen.height - bottom_room - height))
            width: right_part.width
            height: Math.max(0, Math.min(column.implicitHeight, screen.height - bottom_room))
            contentWidth: width
            contentHeight: column.implicitHeight
            interactive: contentHeight > height
            clip: interactive  // the cards' shadows may spill over while it all fits
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                objectName: "login_form_column"
                x: Math.max(0, right_part.width - screen.form_width) / 2
                width: screen.form_width

                // A part that cannot be made ends the program: the screen
                // would go on without it.
                RequiredLoader {
                    objectName: "new_customer_slot"
                    active: screen.sign_in_view
                    visible: active
                    sourceComponent: NewCustomerPanel { form_width: screen.form_width; window_height: screen.height }
                }
                RequiredLoader {
                    objectName: "forgot_heading_slot"
                    active: screen.forgot_view
                    visible: active
                    sourceComponent: ForgotPasswordHeading { form_width: screen.form_width }
                }
                RequiredLoader {
                    objectName: "reconnection_slot"
                    active: screen.reconnecting
                    visible: active
                    sourceComponent: ReconnectionNotice { form_width: screen.form_width }
                }
                RequiredLoader {
                    objectName: "forgot_form_slot"
                    active: !screen.reconnecting && screen.forgot_view
                    visible: active
                    sourceComponent: ForgotPasswordForm { form_width: screen.form_width }
                }
                RequiredLoader {
                    objectName: "sign_in_slot"
                    active: !screen.reconnecting && screen.sign_in_view
                    visible: active
                    sourceComponent: SignInForm { form_width: screen.form_width; window_height: screen.height }
                }
                RequiredLoader {
                    objectName: "discovery_slot"
                    active: !screen.reconnecting && screen.sign_in_view
                    visible: active
                    sourceComponent: DiscoveryEntry {
                        form_width: screen.form_width
                        window_height: screen.height
                        label: Tr.t("Essayer le mode découverte")
                        onClicked: UiState.try_discovery_mode()
                    }
                }
            }
        }

        TextLabel {
            id: version
            objectName: "login_version"
            x: right_part.width - width - 20
            y: screen.height - 30
            text: Tr.t("Version {}", UiState.app_version)
            px: 11
            color: Theme.text_tertiary
        }
    }
}
