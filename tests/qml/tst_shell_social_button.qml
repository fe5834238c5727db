import QtQuick
import QtTest
import Pivomark

// The social-network button: its logo box at the top of the button and centred
// across it, the immediate dimming under the pointer, the accessible label, the link it
// opens, and the size it asks for when nothing gives it one.
Item {
    id: root
    width: 400
    height: 300

    // Sized as the tips panel sizes its buttons.
    SocialLinkButton {
        id: button
        x: 20
        y: 20
        width: box_size
        height: 30
        network: "YouTube"
        url: "https://www.youtube.com/@pivomark"
        icon: Icons.social_youtube
    }

    SocialLinkButton {
        id: hover_button
        x: 20
        y: 120
        width: box_size
        height: 30
        network: "X"
        icon: Icons.social_x_black
    }

    // Left on its own.
    SocialLinkButton {
        id: alone
        x: 200
        y: 20
    }

    SignalSpy { id: link_spy; target: UiState; signalName: "open_url" }

    // Runs first, before any click in this window.
    TestCase {
        name: "ShellSocialButtonHover"
        when: windowShown

        function test_hover_dims_at_once() {
            var layer = findChild(hover_button, "social_logo_layer")
            compare(layer.opacity, 1)
            mouseMove(hover_button, 15, 15)
            compare(layer.opacity, 0.85)
            mouseMove(root, 380, 280)
            compare(layer.opacity, 1)
        }
    }

    TestCase {
        name: "ShellSocialButton"
        when: windowShown

        function init() {
            link_spy.clear()
            button.box_size = 30
            button.icon_width = 30
            button.icon_height = 30
            button.url = "https://www.youtube.com/@pivomark"
            mouseMove(root, 380, 280); mouseMove(root, 370, 270)
        }

        function test_logo_box_data() {
            return [
                { tag: "square", box: 30, w: 30, h: 30, x: 0, y: 0 },
                { tag: "wide logo", box: 31, w: 31, h: 22, x: 0, y: 0 },
                { tag: "narrow logo", box: 30, w: 27, h: 28, x: 1.5, y: 0 },
                { tag: "small logo", box: 30, w: 18, h: 18, x: 6, y: 0 },
                { tag: "overhanging logo", box: 30, w: 40, h: 30, x: -5, y: 0 },
            ]
        }
        function test_logo_box(row) {
            button.box_size = row.box
            button.icon_width = row.w
            button.icon_height = row.h
            var logo = findChild(button, "social_logo")
            compare(logo.x, row.x)
            compare(logo.y, row.y)
            compare(logo.width, row.w)
            compare(logo.height, row.h)
            compare(logo.fillMode, Image.PreserveAspectFit)
            compare(button.width, row.box)
            compare(button.height, 30)
        }

        function test_click_opens_the_link_data() {
            return [
                { tag: "address", url: "https://www.youtube.com/@pivomark" },
                { tag: "empty address", url: "" },
            ]
        }
        function test_click_opens_the_link(row) {
            button.url = row.url
            mouseClick(button)
            compare(link_spy.count, 1)
            compare(link_spy.signalArguments[0][0], row.url)
        }

        function test_accessible_label_follows_the_language() {
            compare(button.Accessible.role, Accessible.Button)
            // The logo is announced as a picture with no name of its own.
            var logo = findChild(button, "social_logo")
            compare(logo.Accessible.role, Accessible.Graphic)
            compare(logo.Accessible.name, "")
            compare(button.Accessible.name, "Suivez-nous sur YouTube")
            UiState.ui_lang = "en"
            compare(button.Accessible.name, "Follow us on YouTube")
            UiState.ui_lang = "fr"
        }

        // The logos' own sizes: Instagram 60 × 60, YouTube 63 × 44, X 55 × 56.
        function test_size_asked_for_on_its_own_data() {
            return [
                { tag: "square logo", icon: Icons.social_instagram, w: 30, width: 60, height: 30 },
                { tag: "wide logo", icon: Icons.social_youtube, w: 31, width: 63, height: 44 * 31 / 63 },
                { tag: "tall logo", icon: Icons.social_x_black, w: 27, width: 55, height: 56 * 27 / 55 },
                { tag: "wide logo drawn larger", icon: Icons.social_youtube, w: 63, width: 63, height: 44 },
                { tag: "no logo", icon: "", w: 30, width: 0, height: 0 },
            ]
        }
        function test_size_asked_for_on_its_own(row) {
            alone.icon = row.icon
            alone.icon_width = row.w
            compare(alone.implicitWidth, row.width)
            compare(alone.implicitHeight, row.height)
            compare(alone.width, row.width)
            compare(alone.height, row.height)
        }
    }
}
