import QtQuick
import QtQuick.Layouts
import Pivomark

// The card at the foot of the expanded side menu that invites the user to
// follow the brand's advice on four social networks.
Rectangle {
    id: tips
    // What it asks of the side menu, past its 27 px of padding: the title
    // whole, the line on one line and the button row, and at least the title
    // whole, the line's widest word and the row. Its height is its two texts
    // at its width, the spacer's 6 px, the 30 px row, its paddings and gaps;
    // the card is always 118 px high all the same, and the menu gives it a
    // fixed width. Its spacer gives it a stretch of 1 upright, none across.
    implicitWidth: 27 + Math.max(Math.ceil(title.implicitWidth), Math.ceil(line_whole.implicitWidth), buttons.implicitWidth)
    implicitHeight: title.implicitHeight + line.implicitHeight + 6 + 30 + 33
    Layout.minimumWidth: 27 + Math.max(Math.ceil(title.implicitWidth), Math.ceil(line_words.contentWidth), buttons.implicitWidth)
    Layout.minimumHeight: 118
    Layout.maximumHeight: 118
    Layout.fillHeight: true
    radius: 12
    color: Theme.surface_raised
    border.width: 1
    border.color: Theme.border

    // Title and subtitle at the top, the logo row 13 px above the bottom
    // edge; the spacer between them gives way down to 6 px when a
    // translation wraps onto more lines.
    ColumnLayout {
        x: 15
        y: 11
        width: tips.width - 27
        height: tips.height - 11 - 13
        spacing: 3

        TextLabel {
            id: title
            objectName: "tips_title"
            Layout.fillWidth: true
            text: Tr.t("Suivez nos conseils")
            px: 12.5
            font.weight: Font.Bold
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: line
            objectName: "tips_line"
            Layout.fillWidth: true
            text: Tr.t("Astuces référencement sur Instagram, Facebook, YouTube et X")
            px: 11
            color: Theme.text_secondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
        Item {
            objectName: "tips_spacer"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 6
        }
        Row {
            id: buttons
            objectName: "tips_buttons"
            // As wide as the column, never narrower than its buttons; they
            // stay packed at its start.
            Layout.fillWidth: true
            Layout.minimumWidth: implicitWidth
            Layout.preferredHeight: 30
            spacing: 18
            SocialLinkButton {
                width: box_size
                height: 30
                network: "Instagram"
                url: "https://www.instagram.com/pivomark"
                icon: Icons.social_instagram
            }
            SocialLinkButton {
                width: box_size
                height: 30
                network: "Facebook"
                url: "https://www.facebook.com/pivomark"
                icon: Icons.social_facebook
            }
            SocialLinkButton {
                width: box_size
                height: 30
                network: "YouTube"
                url: "https://www.youtube.com/@pivomark"
                icon: Icons.social_youtube
                box_size: 31
                icon_width: 31
                icon_height: 22
            }
            SocialLinkButton {
                width: box_size
                height: 30
                network: "X"
                url: "https://x.com/pivomark"
                icon: Theme.dark ? Icons.social_x_white : Icons.social_x_black
                icon_width: 27
                icon_height: 28
            }
        }
    }

    // Measures only: the line on one line.
    TextLabel {
        id: line_whole
        visible: false
        text: line.text
        px: line.px
    }
    // Measures only: the line broken at every place it may break.
    TextLabel {
        id: line_words
        visible: false
        width: 1
        wrapMode: Text.WordWrap
        text: line.text
        px: line.px
    }
}
