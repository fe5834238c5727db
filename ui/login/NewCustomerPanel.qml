import QtQuick
import Pivomark

// The top of the sign-in view, for visitors without an account: a "get
// started" pill on tall screens, the two-line promise, the orange card that
// opens the account creation in the browser, and the "already a customer?"
// divider above the sign-in form.
Item {
    id: panel
    property real form_width: 420
    property real window_height: 800

    readonly property bool tall: window_height >= 760
    readonly property real headline_px: tall ? 24 : 21
    readonly property color plain_text: Theme.text_primary
    // Japanese names the owner before what it owns: "Googleの" comes before
    // "1ページ目に" in the promise.
    readonly property bool owner_first: UiState.ui_lang === "ja"

    width: form_width
    implicitHeight: stack.implicitHeight

    Column {
        id: stack
        width: panel.width

        Loader {
            objectName: "get_started_pill"
            active: panel.tall
            visible: active
            width: panel.width
            height: active ? 36 : 0
            sourceComponent: Item {
                RoundedBox {
                    objectName: "pill_frame"
                    x: Math.max(0, parent.width - width) / 2
                    width: pill_label.implicitWidth + 41
                    height: 24
                    radius: 12
                    border_width: 1
                    color: Theme.dark ? "#20F97316" : "#FFF3E6"
                    border_color: Theme.dark ? "#59F97316" : "#FED7AA"
                    Icon {
                        x: 11
                        y: 6
                        width: 12
                        height: 12
                        source: Icons.zap
                        color: Theme.dark ? "#FDBA74" : "#EA580C"
                    }
                    TextLabel {
                        id: pill_label
                        x: 29
                        height: 24
                        text: Tr.t("NOUVEAU ? LANCEZ-VOUS")
                        px: 11
                        font.weight: Font.ExtraBold
                        color: Theme.dark ? "#FDBA74" : "#EA580C"
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }

        // Each line of the promise is two pieces, one in plain colour and one
        // in a gradient, side by side in reading order (right to left in
        // Hebrew); the plain pieces carry the word space between them. In
        // Japanese the two gradient pieces trade places.
        Row {
            objectName: "headline_row_1"
            anchors.horizontalCenter: parent.horizontalCenter
            layoutDirection: Theme.rtl ? Qt.RightToLeft : Qt.LeftToRight
            TextLabel {
                objectName: "headline_1_first"
                text: Tr.t("Votre site en ")
                px: panel.headline_px
                font.weight: Font.Black
                color: panel.plain_text
            }
            GradientText {
                objectName: "headline_1_second"
                text: panel.owner_first ? Tr.t("de Google") : Tr.t("1ère page")
                px: panel.headline_px
                weight: Font.Black
                from: Theme.primary_text
                to: Theme.dark ? "#C7ABFD" : "#A855F7"
            }
        }
        Row {
            objectName: "headline_row_2"
            anchors.horizontalCenter: parent.horizontalCenter
            layoutDirection: Theme.rtl ? Qt.RightToLeft : Qt.LeftToRight
            GradientText {
                objectName: "headline_2_first"
                text: panel.owner_first ? Tr.t("1ère page") : Tr.t("de Google")
                px: panel.headline_px
                weight: Font.Black
                from: Theme.dark ? "#D4ABFD" : "#A855F7"
                to: Theme.dark ? "#F0ABFC" : "#DB2777"
            }
            TextLabel {
                objectName: "headline_2_second"
                text: Tr.t(" et dans les IA")
                px: panel.headline_px
                font.weight: Font.Black
                color: panel.plain_text
            }
        }

        Item { width: 1; height: panel.tall ? 16 : 10 }

        Item {
            id: card
            objectName: "account_creation_card"
            width: panel.width
            height: panel.tall ? 64 : 56
            // Disc, arrow, gaps and paddings around the title: 12 + 44 + 14 + 14 + 17 + 18.
            implicitWidth: card_title.implicitWidth + 119
            readonly property bool hovered: card_area.containsMouse

            Shadow {
                target: card_body
                radius: 16
                offset_y: card.hovered ? 10 : 6
                blur: card.hovered ? 26 : 16
                color: "#70F97316"
                Behavior on offset_y { NumberAnimation { duration: 160 } }
                Behavior on blur { NumberAnimation { duration: 160 } }
            }
            RoundedBox {
                id: card_body
                anchors.fill: parent
                radius: 16
                gradient: ({ angle: 135, stops: [[0, "#FBBF24"], [0.3, Theme.gold], [1, "#F97316"]] })
            }
            Rectangle {
                objectName: "rocket_disc"
                x: 12
                y: (card.height - 44) / 2
                width: 44
                height: 44
                radius: 13
                color: "#38FFFFFF"
                Icon { x: 12; y: 12; width: 20; height: 20; source: Icons.rocket; color: Theme.white }
            }
            TextLabel {
                id: card_title
                objectName: "account_creation_title"
                x: 12 + 44 + 14
                width: card.width - x - 14 - 17 - 18
                height: card.height
                text: Tr.t("Créer mon compte")
                px: 18
                font.weight: Font.Black
                color: Theme.white
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
            }
            Icon {
                x: card.width - 18 - 17
                y: (card.height - 17) / 2
                width: 17
                height: 17
                source: Icons.arrow_right
                color: Theme.white
            }
            MouseArea {
                id: card_area
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: UiState.open_account_creation()
            }
        }

        Item {
            objectName: "customer_divider"
            width: panel.width
            height: divider_label.implicitHeight + (panel.tall ? 34 : 24)
            implicitWidth: divider_label.implicitWidth + 24
            readonly property color line: Theme.border
            Rectangle {
                x: 0
                y: divider_label.y + (divider_label.height - 1) / 2
                width: divider_label.x - 12
                height: 1
                color: parent.line
            }
            TextLabel {
                id: divider_label
                objectName: "customer_divider_label"
                x: (parent.width - width) / 2
                y: panel.tall ? 22 : 16
                text: Tr.t("DÉJÀ CLIENT ?")
                px: 11
                font.weight: Font.ExtraBold
                color: Theme.text_tertiary
            }
            Rectangle {
                x: divider_label.x + divider_label.width + 12
                y: divider_label.y + (divider_label.height - 1) / 2
                width: parent.width - x
                height: 1
                color: parent.line
            }
        }
    }
}
