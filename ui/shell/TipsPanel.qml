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
                url: "https://www.instagram.com/pivomark"
                mark: RoundedBox {
                    radius: 8
                    gradient: ({ angle: 45, stops: [[0, "#FEDA75"], [0.35, "#FA7E1E"], [0.65, "#D62976"], [1, "#4F5BD5"]] })
                    Rectangle {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        radius: 5
                        color: "transparent"
                        border.width: 2
                        border.color: Theme.white
                        Rectangle {
                            anchors.centerIn: parent
                            width: 8
                            height: 8
                            radius: 4
                            color: "transparent"
                            border.width: 2
                            border.color: Theme.white
                        }
                        Rectangle { x: 12; y: 3; width: 3; height: 3; radius: 1.5; color: Theme.white }
                    }
                }
            }
            SocialLinkButton {
                name: "Facebook"
                url: "https://www.facebook.com/pivomark"
                mark: Rectangle {
                    radius: width / 2
                    color: "#1877F2"
                    TextLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: -3
                        text: "f"
                        px: 24
                        font.weight: Font.Bold
                        color: Theme.white
                    }
                }
            }
            SocialLinkButton {
                name: "YouTube"
                icon_width: 31
                icon_height: 22
                button_width: 31
                url: "https://www.youtube.com/@pivomark"
                mark: Rectangle {
                    radius: 6
                    color: "#FF0000"
                    Icon {
                        anchors.centerIn: parent
                        width: 12
                        height: 12
                        source: Icons.play
                        color: Theme.white
                    }
                }
            }
            SocialLinkButton {
                name: "X"
                icon_width: 27
                icon_height: 28
                url: "https://x.com/pivomark"
                // White in the dark theme, black in the light one.
                mark: TextLabel {
                    text: "X"
                    px: 24
                    font.weight: Font.Bold
                    color: Theme.dark ? Theme.white : "#000000"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
