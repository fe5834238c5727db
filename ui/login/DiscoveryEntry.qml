import QtQuick
import QtQuick.Layouts
import Pivomark

// The invitation at the foot of the sign-in view to try the program on
// sample data: caption, question and a white button with its arrow.
Item {
    id: entry
    property real form_width: 420
    property real window_height: 800
    property string label: ""
    signal clicked()

    readonly property real card_top: window_height >= 760 ? 14 : 10
    readonly property real card_height: Math.max(texts.implicitHeight, 32) + 24

    width: form_width
    // Across: the texts (the question may go on to a second line between its
    // words, the caption never), the button at its own width, the paddings
    // and the gap between them.
    implicitWidth: 14 + Math.max(caption.implicitWidth, heading.implicitWidth) + 12 + button.width + 12
    Layout.minimumWidth: 14 + Math.max(caption.implicitWidth, Math.ceil(heading_word.advanceWidth)) + 12 + button.width + 12
    implicitHeight: card_top + card_height
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight

    // The question's longest word, in the question's font. Declared before
    // the question so that it is measured once, in its final font: the
    // bindings of what is declared later are set first.
    TextMetrics { id: heading_word; font: heading.font; text: Graphemes.longest_unbreakable(heading.text) }

    Shadow {
        target: card
        radius: 16
        offset_y: 6
        blur: 18
        color: "#554F46E5"
    }
    Item {
        id: card
        objectName: "discovery_card"
        y: entry.card_top
        width: entry.width
        height: entry.card_height
        clip: true
        RoundedBox {
            anchors.fill: parent
            radius: 16
            gradient: ({ angle: 140, stops: [[0, "#312E81"], [0.45, Theme.primary], [0.75, "#7C3AED"], [1, "#B12FAB"]] })
        }
        // A soft disc at the upper right, cut at the card's rounded outline.
        RoundedLight {
            objectName: "discovery_disc"
            anchors.fill: parent
            radius: 16
            center_x: card.width - 110 + 85
            center_y: -80 + 85
            reach: 85
            color: "#14FFFFFF"
            hold: 0.998
        }
        Column {
            id: texts
            x: 14
            width: button.x - 12 - x
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            TextLabel {
                id: caption
                objectName: "discovery_caption"
                width: texts.width
                text: Tr.t("MODE DÉCOUVERTE")
                px: 9.5
                font.weight: Font.ExtraBold
                color: "#CCFFFFFF"
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                id: heading
                objectName: "discovery_heading"
                width: texts.width
                text: Tr.t("Pas encore décidé ?")
                px: 14.5
                font.weight: Font.ExtraBold
                color: Theme.white
                // Nothing else shows the question: one too long for its
                // place takes a second line, and the card grows with it.
                wrapMode: Text.Wrap
                horizontalAlignment: Theme.align_start
            }
        }
        Rectangle {
            id: button
            objectName: "discovery_button"
            x: card.width - 12 - width
            y: 12
            width: row.implicitWidth + 24
            height: 32
            radius: 9
            color: area.containsMouse ? "#F1F2FF" : Theme.white
            Behavior on color { ColorAnimation { duration: 120 } }
            // As high as the button, so the arrow keeps its 8.5 px from the
            // top with or without the text.
            Row {
                id: row
                anchors.centerIn: parent
                height: 32
                spacing: 8
                Loader {
                    objectName: "discovery_button_text"
                    active: entry.label !== ""
                    visible: active
                    sourceComponent: TextLabel {
                        height: 32
                        text: entry.label
                        px: 12.5
                        font.weight: Font.DemiBold
                        color: Theme.primary
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Theme.align_start
                    }
                }
                Icon {
                    objectName: "discovery_arrow"
                    y: 8.5
                    width: 15
                    height: 15
                    source: Icons.arrow_right
                    color: Theme.primary
                }
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: entry.clicked()
            }
        }
    }
}
