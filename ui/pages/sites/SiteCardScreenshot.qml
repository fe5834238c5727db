import QtQuick
import Pivomark

// The screenshot of a site card, made only while the picture store holds
// it: 10 px in from either side of the card (`card_width` − 20 wide) and as
// high as the card's image area, covering it with its top kept. The picture
// is already decoded in the store, so it shows with the card's first frame.
// A screen reader meets it as a picture without a name.
Image {
    property real card_width: 0
    property real area_height: 0
    width: card_width - 20
    height: area_height
    fillMode: Image.PreserveAspectCrop
    verticalAlignment: Image.AlignTop
    horizontalAlignment: Image.AlignHCenter
    smooth: true
    Accessible.role: Accessible.Graphic
}
