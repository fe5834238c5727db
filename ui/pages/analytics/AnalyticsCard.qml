import QtQuick
import Pivomark

// A card of the statistics screen: a header (tinted 16 px icon, title, the
// help tip and a spacer while the card has a help text, then the card's
// header tool) over an optional search row 30 high and the card's content,
// a column with padding 14 at the top and bottom, 16 at the sides and 12
// between its cells; never lower than 230, free height left at the bottom.
// The cells stack in columns that place them whenever one changes size; the
// content's items take the card's `inner_width` themselves, so no layout
// pass of the card has to follow a width or a late item. The card asks for
// its widest cell's width (header, search row or an item of its content)
// plus its sides.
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
    // The narrowest its content can be, when a card says (a row of its
    // content that never shortens, for instance).
    property real content_minimum_width: 0
    // Whether the card's title is read whole wherever the card stands: the
    // card then asks for its whole header as its narrowest width.
    property bool title_whole: false
    // The narrowest the card can be: its header's minimum (its whole header
    // for a title read whole) or its content's, and the padding.
    readonly property real minimum_width: Math.max(title_whole ? Math.ceil(header.implicitWidth) : header.minimum_width,
                                                   content_minimum_width) + 32
    // The widest width an item of the content asks for.
    readonly property real content_width: {
        let widest = 0
        const cells = body.children
        for (let i = 0; i < cells.length; ++i) {
            const cell = cells[i]
            if (cell.visible) widest = Math.max(widest, cell.implicitWidth)
        }
        return widest
    }
    implicitWidth: Math.max(header.implicitWidth, search.visible ? search.implicitWidth : 0, content_width) + 32
    // The header's width with its whole title; the width the card would
    // like beside others in a row (its whole header unless a card says
    // more), and what the row adds to or takes from it.
    readonly property real header_natural_width: header.implicitWidth
    property real natural_width: 32 + Math.ceil(header_natural_width)
    property real share: 0
    implicitHeight: Math.max(230, stack.implicitHeight + 28)

    DashboardCard { anchors.fill: parent }

    Column {
        id: stack
        x: 16
        y: 14
        width: card.inner_width
        spacing: 12

        CardHeaderRow {
            id: header
            width: card.inner_width
            icon: card.icon
            icon_color: card.icon_tint
            title: card.title
            help_text: card.help_text
            tool: card.header_tool
        }
        Loader {
            id: search
            active: card.search_row !== null
            visible: active
            sourceComponent: card.search_row
            width: card.inner_width
            height: 30
        }
        Column {
            id: body
            objectName: "card_body"
            width: card.inner_width
            spacing: card.body_spacing
        }
    }
}
