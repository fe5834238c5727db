import QtQuick
import Pivomark

// A brand's wordmark picture in the variant of the current theme, fitted
// whole into its box and hugging the box's start edge. Screen readers meet
// it as a picture named after the brand.
Image {
    property string light_source: ""
    property string dark_source: ""

    source: Theme.dark ? dark_source : light_source
    sourceSize.width: width * 2
    fillMode: Image.PreserveAspectFit
    horizontalAlignment: Theme.rtl ? Image.AlignRight : Image.AlignLeft
    smooth: true
    Accessible.role: Accessible.Graphic
    Accessible.name: UiState.brand_name
}
