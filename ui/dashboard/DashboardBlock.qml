import QtQuick
import Pivomark

// One key-figure card of the dashboard: the tinted icon box and the label,
// then a placeholder while the dashboard loads, else the figure and, when
// there is one, its hint in the colour of its status kind.
DashboardCard {
    id: card
    property string label: ""
    property string value: ""
    property string hint: ""
    property string hint_kind: "neutral"
    property string icon: ""
    property color accent: Theme.primary
    implicitHeight: 138
    // The figure and its hint ask for their whole texts on one line beside
    // the card's 18 px sides: the page widens for a card that needs more
    // than its share.
    readonly property real minimum_width: figure.item ? 36 + figure.item.text_width : 0

    // 16 px in from the top, 18 px from the sides; the placeholder or the
    // figure 8 px under the 36 px header.
    FigureCardHeader {
        x: 18
        y: 16
        width: card.width - 36
        title: card.label
        // Nothing else names the figure: a label longer than its place
        // takes the header's second line.
        wraps: true
        icon: card.icon
        accent: card.accent
    }
    Loader {
        objectName: "stat_placeholder"
        active: UiState.dashboard_loading
        visible: active
        x: 18
        y: 60
        sourceComponent: LoadingBlock { width: 90; height: 26 }
    }
    Loader {
        id: figure
        objectName: "stat_value"
        active: !UiState.dashboard_loading
        visible: active
        x: 18
        y: 60
        width: card.width - 36
        sourceComponent: Column {
            readonly property real text_width: Math.max(value_text.implicitWidth, hint_text.item ? hint_text.item.implicitWidth : 0)
            spacing: 8
            TextLabel {
                id: value_text
                width: parent.width
                text: card.value
                px: 28
                font.weight: Font.Bold
                horizontalAlignment: Theme.align_start
            }
            Loader {
                id: hint_text
                active: card.hint !== ""
                visible: active
                width: parent.width
                sourceComponent: TextLabel {
                    text: card.hint
                    px: 11
                    font.weight: Font.Medium
                    color: Theme.kind_text_color(card.hint_kind)
                    horizontalAlignment: Theme.align_start
                    elide: Text.ElideRight
                }
            }
        }
    }
}
