import QtQuick
import Pivomark

// The automatic-update service (page "majauto"): the hero card that sells
// the service (every three days, no commitment, secure payment), then the
// subscriptions card and the how-it-works card.
PageScrollView {
    id: page
    readonly property real side: Theme.page_inset
    readonly property real column_width: contentWidth - 2 * side

    content_height: steps_card.y + steps_card.height + 112
    content_min_width: 2 * side + chips.implicitWidth + 52

    Item {
        id: hero
        objectName: "majauto_hero"
        x: page.side
        y: 8
        width: page.column_width
        height: hero_column.implicitHeight + 2 * 24

        Shadow {
            target: hero_frame
            radius: Theme.radius_lg
            offset_y: 4
            blur: 14
            color: "#404F46E5"
        }
        RoundedBox {
            id: hero_frame
            anchors.fill: parent
            radius: Theme.radius_lg
            gradient: Theme.brand_gradient
        }

        Column {
            id: hero_column
            x: 26
            y: 24
            width: hero.width - 52
            spacing: 10

            Row {
                id: title_row
                width: parent.width
                height: 34
                spacing: 12
                Rectangle {
                    objectName: "majauto_icon_tile"
                    width: 34
                    height: 34
                    radius: 10
                    color: "#33FFFFFF"
                    Icon {
                        x: 8
                        y: 8
                        width: 18
                        height: 18
                        source: Icons.zap
                        color: Theme.white
                    }
                }
                TextLabel {
                    objectName: "majauto_hero_title"
                    width: title_row.width - 34 - 12
                    height: 34
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Theme.align_start
                    text: Tr.t("Ne perdez plus votre temps !")
                    px: 20
                    font.weight: Font.ExtraBold
                    color: Theme.white
                    elide: Text.ElideRight
                }
            }
            TextLabel {
                objectName: "majauto_hero_body"
                width: parent.width
                text: Tr.t("Activez les mises à jour automatiques pour garder votre référencement optimal en permanence. Nos serveurs s'occupent de tout, tous les 3 jours. Zéro effort, performance maximale.")
                px: 14
                color: "#E6FFFFFF"
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
            Row {
                id: chips
                spacing: 8
                Repeater {
                    model: [Tr.t("✓ Tous les 3 jours"), Tr.t("✓ Sans engagement"), Tr.t("✓ Paiement sécurisé Stripe")]
                    delegate: Rectangle {
                        required property string modelData
                        objectName: "majauto_chip"
                        width: chip_text.implicitWidth + 24
                        height: 28
                        radius: 14
                        color: "#22FFFFFF"
                        TextLabel {
                            id: chip_text
                            anchors.centerIn: parent
                            horizontalAlignment: Theme.align_start
                            text: parent.modelData
                            px: Theme.type_sm
                            font.weight: Font.DemiBold
                            color: Theme.white
                        }
                    }
                }
            }
        }
    }

    PageCard {
        id: subscriptions_card
        objectName: "majauto_subscriptions_card"
        x: page.side
        y: hero.y + hero.height + 16
        width: page.column_width
        height: subscriptions_heading.height + 32
        SectionHeading {
            wrap: true
            id: subscriptions_heading
            objectName: "majauto_subscriptions_heading"
            x: 16
            y: 16
            width: parent.width - 32
            title: Tr.t("Vos abonnements")
            subtitle: Tr.t("Mises à jour automatiques de vos référencements, tous les 3 jours")
        }
    }

    PageCard {
        id: steps_card
        objectName: "majauto_steps_card"
        x: page.side
        y: subscriptions_card.y + subscriptions_card.height + 16
        width: page.column_width
        height: steps_heading.height + 32
        SectionHeading {
            wrap: true
            id: steps_heading
            objectName: "majauto_steps_heading"
            x: 16
            y: 16
            width: page.column_width - 32
            title: Tr.t("Comment ça marche ?")
            subtitle: Tr.t("Trois étapes, puis plus rien à faire.")
        }
    }
}
