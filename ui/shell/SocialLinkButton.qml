import QtQuick
import Pivomark

// A social-network button of the tips panel: a `box_size` wide and 30 px
// high touch area, holding the network's logo fitted whole into its box at
// the top of the button and centred across it, dimmed to 85 % at once under the pointer; a click
// opens the network's page in the browser. Left on its own the button asks
// for the logo's natural width and for the logo's height at `icon_width`
// (0 for a logo without a size); the tips panel gives it its size instead.
Item {
    id: button
    property string network: ""
    property string url: ""
    property string icon: ""
    property real box_size: 30
    property real icon_width: 30
    property real icon_height: 30
    readonly property bool logo_sized: natural_logo.implicitWidth > 0 && natural_logo.implicitHeight > 0
    readonly property real logo_natural_width: logo_sized ? natural_logo.implicitWidth : 0
    readonly property real logo_preferred_height: logo_sized
        ? natural_logo.implicitHeight * icon_width / natural_logo.implicitWidth : 0

    implicitWidth: logo_natural_width
    implicitHeight: logo_preferred_height

    Accessible.role: Accessible.Button
    Accessible.name: Tr.t("Suivez-nous sur {}", network)

    // Measures only: the logo at its own size.
    Image {
        id: natural_logo
        visible: false
        source: button.icon
    }

    Item {
        objectName: "social_logo_layer"
        width: button.width
        height: button.height
        opacity: area.containsMouse ? 0.85 : 1
        Image {
            objectName: "social_logo"
            x: (button.box_size - button.icon_width) / 2
            y: 0
            width: button.icon_width
            height: button.icon_height
            sourceSize: Qt.size(button.icon_width * 2, button.icon_height * 2)
            fillMode: Image.PreserveAspectFit
            source: button.icon
            smooth: true
            Accessible.role: Accessible.Graphic
        }
    }
    MouseArea {
        id: area
        width: button.box_size
        height: 30
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.open_url(button.url)
    }
}
