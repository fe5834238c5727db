import QtQuick
import QtQuick.Layouts
import Pivomark

// A card of the statistics screen: a header (tinted 16 px icon, title, the
// help tip and a spacer while the card has a help text, then the card's
// header tool) over an optional search row 30 high and the card's content,
// a column with padding 14 at the top and bottom, 16 at the sides and 12
// between its cells; never lower than 230, free height left at the bottom.
Item {
    id: card
    property string title: ""
    property string help_text: ""
    property string icon: ""
    property color icon_tint: Theme.primary
    property Component header_tool: null
    property Component search_row: null
    property real body_spacing: 10
    default property alias content: body.data
    readonly property real inner_width: Math.max(width - 32, 0)
    readonly property real header_height: header.height
    // The header's width with its whole title; the width the card would
    // like beside others in a row (its whole header unless a card says
    // more), and what the row adds to or takes from it.
    readonly property real header_natural_width: header.implicitWidth
    property real natural_width: 32 + Math.ceil(header_natural_width)
    property real share: 0
    implicitWidth: stack.implicitWidth + 32
    implicitHeight: Math.max(230, stack.implicitHeight + 28)

    DashboardCard { anchors.fill: parent }

    ColumnLayout {
        id: stack
        x: 16
        y: 14
        width: card.inner_width
        spacing: 12

        CardHeaderRow {
            id: header
            Layout.fillWidth: true
            icon: card.icon
            icon_color: card.icon_tint
            title: card.title
            help_text: card.help_text
            tool: card.header_tool
        }
        Loader {
            active: card.search_row !== null
            visible: active
            sourceComponent: card.search_row
            Layout.fillWidth: true
            Layout.preferredHeight: 30
        }
        ColumnLayout {
            id: body
            objectName: "card_body"
            Layout.fillWidth: true
            spacing: card.body_spacing
        }
    }
}
