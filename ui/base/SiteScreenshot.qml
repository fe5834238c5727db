import QtQuick
import Pivomark

// The screenshot of a site card: 10 px in from either side of the card
// (`card_width` − 20 wide) and as high as the card's screenshot area.
Image {
    property real card_width: 0
    property real area_height: 0
    width: card_width - 20
    height: area_height
    fillMode: Image.PreserveAspectCrop
    verticalAlignment: Image.AlignTop
    asynchronous: true
    smooth: true
}
