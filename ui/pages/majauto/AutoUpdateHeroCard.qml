import QtQuick
import Pivomark

// The card that sells the automatic updates on the brand gradient: the
// lightning tile and the title, the pitch wrapped at the card's width and
// the promise of an update every three days as a chip.
Item {
    id: hero
    objectName: "majauto_hero"
    // The minimum: the title and the chip never wrap.
    readonly property real minimum_width: Math.ceil(Math.max(44 + hero_title.implicitWidth, chips.implicitWidth)) + 52
    // What it would like: its widest row, the pitch on one line, in the
    // 26 px padding.
    implicitWidth: Math.ceil(Math.max(44 + hero_title.implicitWidth, hero_body.implicitWidth, chips.implicitWidth)) + 52
    implicitHeight: hero_column.implicitHeight + 2 * 26

    Shadow {
        target: hero_frame
        radius: Theme.radius_lg
        offset_y: 8
        blur: 22
        color: "#334F46E5"
    }
    RoundedBox {
        id: hero_frame
        objectName: "majauto_hero_frame"
        anchors.fill: parent
        radius: Theme.radius_lg
        // Indigo to violet at 60 %; the pink stop lies past the end, at
        // 120 %, so the far corner shows the colour two thirds of the way
        // from the violet to it.
        gradient: ({ angle: 120, stops: [[0, "#4F46E5"], [0.6, "#7C3AED"], [1, "#BB2D9E"]] })
    }

    Column {
        id: hero_column
        x: 26
        y: 26
        width: hero.width - 52
        spacing: 10

        Row {
            id: title_row
            width: parent.width
            height: Math.max(34, hero_title.implicitHeight)
            spacing: 10
            Rectangle {
                objectName: "majauto_icon_tile"
                width: 34
                height: 34
                radius: 10
                color: "#26FFFFFF"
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
                id: hero_title
                objectName: "majauto_hero_title"
                // As wide as its words, so that a right-to-left language
                // keeps the title beside the tile; the card never gets
                // narrower than that (its minimum width).
                width: Math.min(Math.ceil(implicitWidth), Math.max(0, title_row.width - 34 - 10))
                height: title_row.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
                text: Tr.t("Ne perdez plus votre temps !")
                px: 20
                font.weight: Font.ExtraBold
                color: Theme.white
            }
        }
        TextLabel {
            id: hero_body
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
            spacing: 10
            Chip { text: Tr.t("✓ Tous les 3 jours") }
        }
    }

    // The card's chip, a rounded frame round one line.
    component Chip: Rectangle {
        property alias text: chip_text.text
        objectName: "majauto_chip"
        width: Math.ceil(chip_text.implicitWidth) + 22
        height: 28
        radius: 14
        color: "#22FFFFFF"
        TextLabel {
            id: chip_text
            anchors.centerIn: parent
            horizontalAlignment: Theme.align_start
            px: Theme.type_sm
            font.weight: Font.DemiBold
            color: Theme.white
        }
    }
}
