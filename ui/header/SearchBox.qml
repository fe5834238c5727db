import QtQuick
import QtQuick.Layouts
import Pivomark

// The header's search box. On wide windows it shows its placeholder and the
// "Ctrl K" keycap beside the icon, each at its own width and packed at the
// start; otherwise the icon alone, centred. A click empties the query, runs
// the empty search and opens the palette.
Rectangle {
    id: box
    property bool wide: false
    readonly property bool hovered: touch.containsMouse
    implicitWidth: wide ? 210 : 38
    implicitHeight: 38
    radius: 10
    border.width: 1
    border.color: Theme.border
    color: hovered ? Theme.surface_muted : Theme.surface_raised

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: box.wide ? 12 : 0
        anchors.rightMargin: box.wide ? 10 : 0
        spacing: 8
        Icon {
            objectName: "search_box_icon"
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.leftMargin: box.wide ? 0 : (38 - 16) / 2
            source: Icons.search
            color: Theme.text_tertiary
        }
        Loader {
            objectName: "search_placeholder"
            active: box.wide
            visible: active
            Layout.preferredWidth: item ? item.implicitWidth : 0
            Layout.fillHeight: true
            sourceComponent: TextLabel {
                text: Tr.t("Rechercher…")
                px: 12.5
                color: Theme.text_tertiary
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
                elide: Text.ElideRight
            }
        }
        Loader {
            objectName: "search_keycap"
            active: box.wide
            visible: active
            Layout.preferredWidth: 44
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignVCenter
            sourceComponent: Rectangle {
                width: 44
                height: 20
                radius: 5
                color: Theme.surface_muted
                TextLabel {
                    objectName: "search_keycap_label"
                    x: (44 - width) / 2
                    y: (20 - height) / 2
                    text: Tr.t("Ctrl K")
                    px: 10.5
                    font.weight: Font.DemiBold
                    color: Theme.text_tertiary
                    horizontalAlignment: Theme.align_start
                }
            }
        }
        // Takes the room left over, so that the cells stay packed at the start.
        Item {
            visible: box.wide
            Layout.fillWidth: true
        }
    }
    MouseArea {
        id: touch
        objectName: "search_box_touch"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            UiState.search_query = ""
            UiState.search_changed("")
            UiState.search_palette_open = true
        }
    }
}
