import QtQuick
import Pivomark

// A small card stating one figure of a service: a muted caption over the
// figure in large bold type, the pair centred in the card's 96 px.
PageCard {
    id: card
    property string caption: ""
    // Each page sets its own caption size.
    property real caption_px: Theme.type_sm
    property string value: ""
    implicitHeight: 96
    // Its two lines, 6 px apart, with 14 px above and below.
    readonly property real least_height: pair.implicitHeight + 28

    Column {
        id: pair
        x: 16
        width: card.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        TextLabel {
            objectName: "figure_caption"
            width: parent.width
            text: card.caption
            px: card.caption_px
            color: Theme.text_secondary
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            objectName: "figure_value"
            width: parent.width
            text: card.value
            px: 20
            font.weight: Font.ExtraBold
            color: Theme.text_primary
            horizontalAlignment: Theme.align_start
        }
    }
}
