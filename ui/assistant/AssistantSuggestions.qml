import QtQuick
import Pivomark

// The questions offered before the first one is asked, one pill each,
// stacked; a click sends the pill's question. The row asks for the room of
// its widest pill, which never narrows below its text's width (320 px at
// most, its end then elided).
Column {
    id: suggestions
    spacing: 6
    readonly property real least_width: {
        var widest = 0
        for (var i = 0; i < chips.count; ++i) {
            var chip = chips.itemAt(i)
            if (chip) widest = Math.max(widest, chip.least_width)
        }
        return widest
    }

    Repeater {
        id: chips
        model: UiState.assistant_suggestions
        Item {
            id: chip
            required property string modelData
            readonly property real least_width: pill.x + pill.width
            width: suggestions.width
            height: 32
            Rectangle {
                id: pill
                objectName: "suggestion_chip"
                x: 36
                width: Math.min(Math.ceil(text.implicitWidth) + 26, 320)
                height: 32
                radius: 16
                color: area.containsMouse ? Theme.primary_soft : Theme.surface_raised
                border.width: 1
                border.color: Theme.dark_mode ? "#664F46E5" : "#C7D2FE"
                TextLabel {
                    id: text
                    objectName: "suggestion_text"
                    x: 13
                    width: parent.width - 26
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.modelData
                    px: 12.5
                    font.weight: Font.DemiBold
                    color: Theme.primary_text
                    elide: Text.ElideRight
                    horizontalAlignment: Theme.align_start
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: UiState.apply_assistant_suggestion(chip.modelData)
                }
            }
        }
    }
}
