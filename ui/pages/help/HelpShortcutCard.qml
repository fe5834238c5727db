import QtQuick
import QtQuick.Layouts
import Pivomark

// A shortcut of the help centre: an icon and a label that raise `clicked`.
// `style` "chip" is the banner's white pill with an indigo icon and label,
// lavender while the pointer is over it (over 120 ms), the same in both
// themes; "primary" and "outline" are the contact panel's 48 px buttons in
// the pages' button looks, whose theme switch recolours at once. Screen
// readers meet the label as text and the icon as a picture.
Item {
    id: card
    property string text: ""
    property string icon: ""
    property string style: "chip"
    signal clicked()

    implicitHeight: style === "chip" ? 32 : 48
    implicitWidth: look.item ? look.item.implicitWidth : 0
    // The label keeps one line, so the least width is the natural one.
    Layout.minimumWidth: implicitWidth

    Loader {
        id: look
        anchors.fill: parent
        sourceComponent: card.style === "chip" ? chip_look : button_look
    }
    Component {
        id: chip_look
        Item {
            implicitWidth: row.implicitWidth + 2 * 12
            Rectangle {
                objectName: "chip_face"
                anchors.fill: parent
                radius: 9
                color: pointer.containsMouse ? "#F1F2FF" : Theme.white
                border.width: 0
                Behavior on color { ColorAnimation { duration: 120 } }
            }
            Row {
                id: row
                anchors.centerIn: parent
                spacing: 8
                Icon {
                    width: 15
                    height: 15
                    anchors.verticalCenter: parent.verticalCenter
                    source: card.icon
                    color: Theme.primary
                }
                // No label, no room for one: an empty text leaves the icon
                // alone. The label exists only while there is a text to show.
                Loader {
                    active: card.text !== ""
                    visible: active
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: TextLabel {
                        objectName: "chip_label"
                        text: card.text
                        px: Theme.type_sm
                        font.weight: Font.DemiBold
                        color: Theme.primary
                    }
                }
            }
            MouseArea {
                id: pointer
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: card.clicked()
            }
        }
    }
    // The icons stand 15.5 px down the 48 px face, unrounded.
    Component {
        id: button_look
        PageButton {
            kind: card.style
            theme_fades: false
            snap_to_pixels: false
            radius: 10
            padding: 22
            icon_size: 17
            label_px: 15
            icon_color: kind === "outline" ? Theme.text_primary : Theme.white
            icon: card.icon
            text: card.text
            onClicked: card.clicked()
        }
    }
}
