import QtQuick
import Pivomark

// One result of the palette: an icon telling its group, the title and an
// optional second line, and the group at the end. Highlighted while it is
// the selected row or under the pointer; a click opens it.
Item {
    id: row
    property var result: ({ group: "", subtitle: "", target: "", title: "" })
    // The row's position in the results, from 0.
    required property int index
    readonly property bool highlighted: index === UiState.search_selected || area.containsMouse
    height: 46

    Rectangle {
        objectName: "search_row_background"
        anchors.fill: parent
        radius: 10
        color: row.highlighted ? Theme.primary_soft : "transparent"
    }

    Icon {
        objectName: "search_row_icon"
        x: 10
        y: 15
        width: 16
        height: 16
        color: Theme.primary_text
        source: row.result.group === Tr.t("Sites") ? Icons.globe
              : row.result.group === Tr.t("Aide") ? Icons.circle_help : Icons.chevron_right
    }

    Column {
        objectName: "search_row_texts"
        x: 36
        width: group_label.x - 10 - x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        TextLabel {
            objectName: "search_row_title"
            width: parent.width
            text: row.result.title
            px: 13.5
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            horizontalAlignment: Theme.align_start
        }
        Loader {
            active: row.result.subtitle !== ""
            visible: active
            width: parent.width
            sourceComponent: Component {
                TextLabel {
                    objectName: "search_row_subtitle"
                    text: row.result.subtitle
                    px: 11.5
                    color: Theme.text_tertiary
                    elide: Text.ElideRight
                    horizontalAlignment: Theme.align_start
                }
            }
        }
    }

    TextLabel {
        id: group_label
        objectName: "search_row_group"
        x: row.width - 10 - width
        height: 46
        width: implicitWidth
        text: row.result.group
        px: 11
        color: Theme.text_tertiary
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.open_search_result(row.result.target)
    }
}
