import QtQuick
import QtQuick.Layouts
import Pivomark

// The visit journal's search box, 38 px high: the magnifier, the input with
// its hint while it is empty, and a button that empties it. `text` follows
// the typing; `submitted` is raised on Enter and `cleared` by the button
// (after the text was emptied). `least_width` holds the hint whole on its
// line beside the magnifier, typed text or not.
Rectangle {
    id: box
    property alias text: input.text
    readonly property bool has_focus: input.activeFocus
    readonly property real least_width: 10 + 15 + 8 + Math.ceil(hint.advanceWidth) + 6
    signal submitted()
    signal cleared()
    implicitHeight: 38
    radius: 10
    color: Theme.surface_subtle
    border.width: 1
    border.color: input.activeFocus ? Theme.primary : Theme.border

    TextMetrics {
        id: hint
        font.pointSize: 13 * 72 / 96
        text: Tr.t("IP, ville, pays, mobile, 12/05/2026…")
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 6
        spacing: 8
        // The magnifier at 11.5 px from the top: the row would round a
        // centred icon's place to a whole pixel.
        Item {
            Layout.preferredWidth: 15
            Layout.fillHeight: true
            Icon {
                objectName: "journal_search_icon"
                y: (parent.height - height) / 2
                width: 15
                height: 15
                source: Icons.search
                color: Theme.text_tertiary
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            TextInput {
                id: input
                objectName: "journal_search_input"
                anchors.fill: parent
                verticalAlignment: TextInput.AlignVCenter
                horizontalAlignment: Theme.align_start
                font.pointSize: 13 * 72 / 96
                color: Theme.text_primary
                selectionColor: palette.highlight
                selectedTextColor: palette.highlightedText
                selectByMouse: true
                clip: true
                onAccepted: box.submitted()
            }
            Loader {
                objectName: "journal_search_placeholder"
                active: input.text === ""
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: TextLabel {
                    text: hint.text
                    px: 13
                    color: Theme.text_tertiary
                    horizontalAlignment: Theme.align_start
                }
            }
        }
        Loader {
            objectName: "journal_search_clear"
            active: input.text !== ""
            visible: active
            Layout.preferredWidth: 30
            Layout.preferredHeight: 28
            sourceComponent: Rectangle {
                width: 28
                height: 28
                radius: 9
                color: clear_touch.containsMouse ? Theme.surface_muted : "transparent"
                Behavior on color { ColorAnimation { duration: 120 } }
                Icon {
                    x: 5.5
                    y: 5.5
                    width: 17
                    height: 17
                    source: Icons.x
                    color: Theme.text_secondary
                }
                MouseArea {
                    id: clear_touch
                    objectName: "journal_search_clear_touch"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        input.text = ""
                        box.cleared()
                    }
                }
            }
        }
    }
}
