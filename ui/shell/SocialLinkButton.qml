import QtQuick
import Pivomark

// A social-network button of the tips panel: `box_size` wide and 30 px
// high, holding the network's logo fitted whole into its box and centred in
// the button, dimmed to 85 % at once under the pointer; a click opens the
// network's page in the browser.
Item {
    id: button
    property string network: ""
    property string url: ""
    property string icon: ""
    property real box_size: 30
    property real icon_width: 30
    property real icon_height: 30

    implicitWidth: box_size
    implicitHeight: 30
    Accessible.role: Accessible.Button
    Accessible.name: Tr.t("Suivez-nous sur {}", network)

    Item {
        objectName: "social_logo_layer"
        width: button.width
        height: button.height
        opacity: area.containsMouse ? 0.85 : 1
        Image {
            objectName: "social_logo"
            x: (button.box_size - button.icon_width) / 2
            y: (30 - button.icon_height) / 2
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
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.open_url(button.url)
    }
}
