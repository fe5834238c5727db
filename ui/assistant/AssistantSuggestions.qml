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

    // The questions as a list model kept in place: a question whose text
    // changes goes to the pill already at its place, only added or removed
    // questions make or drop pills.
    ListModel { id: offered }
    function sync_offered() {
        var list = UiState.assistant_suggestions
        while (offered.count > list.length) offered.remove(offered.count - 1)
        for (var i = 0; i < list.length; ++i) {
            if (i >= offered.count) offered.append({ suggestion: list[i] })
            else if (offered.get(i).suggestion !== list[i]) offered.setProperty(i, "suggestion", list[i])
        }
    }
    Component.onCompleted: sync_offered()
    Connections {
        target: UiState
        function onAssistant_suggestionsChanged() { suggestions.sync_offered() }
    }

    Repeater {
        id: chips
        model: offered
        Item {
            id: chip
            required property string suggestion
            readonly property real least_width: x + pill.width
            // 36 px in, beside the assistant's picture; only the pill at its
            // start takes the pointer.
            x: 36
            width: Math.max(0, suggestions.width - 36)
            height: 32
            Rectangle {
                id: pill
                objectName: "suggestion_chip"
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
                    text: chip.suggestion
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
                    onClicked: UiState.apply_assistant_suggestion(chip.suggestion)
                }
            }
        }
    }
}
