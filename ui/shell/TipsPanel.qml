import QtQuick
import QtQuick.Layouts
import Pivomark

// The card at the foot of the expanded side menu that invites the user to
// follow the brand's advice on four social networks.
Rectangle {
    id: tips
    implicitHeight: 118
    radius: 12
    color: Theme.surface_raised
    border.width: 1
    border.color: Theme.border

    ColumnLayout {
        x: 15
        y: 11
        width: tips.width - 27
        height: tips.height - 11 - 13
        spacing: 3

        TextLabel {
            objectName: "tips_title"
            Layout.fillWidth: true
            text: Tr.t("Suivez nos conseils")
            px: 12.5
            font.weight: Font.Bold
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            objectName: "tips_line"
            Layout.fillWidth: true
            text: Tr.t("Astuces référencement sur Instagram, Facebook, YouTube et X")
            px: 11
            color: Theme.text_secondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
        Item { Layout.fillHeight: true; Layout.minimumHeight: 6 }
        Row {
            objectName: "tips_buttons"
            Layout.preferredHeight: 30
            spacing: 18
            SocialLinkButton {
                name: "Instagram"
                icon: Icons.social_instagram
                url: "https://www.instagram.com/pivomark"
            }
            SocialLinkButton {
                name: "Facebook"
                icon: Icons.social_facebook
                url: "https://www.facebook.com/pivomark"
            }
            SocialLinkButton {
                name: "YouTube"
                icon: Icons.social_youtube
                icon_width: 31
                icon_height: 22
                button_width: 31
                url: "https://www.youtube.com/@pivomark"
            }
            SocialLinkButton {
                name: "X"
                icon: Theme.dark ? Icons.social_x_white : Icons.social_x_black
                icon_width: 27
                icon_height: 28
                url: "https://x.com/pivomark"
            }
        }
    }
}
