import QtQuick
import QtQuick.Layouts
import Pivomark

// One criteria block of the audit: a card with the block's title and
// subtitle, then its rows drawn after its kind ("kv", "bars", "hn", "list",
// "code", "links"); any other kind shows the heading alone.
PageCard {
    id: card
    objectName: "seo_detail_block"
    // A SeoBlock: body, kind, subtitle, title and items (SeoRow values).
    property var block: ({})
    // The rows' measures its column shares (`SeoRowWidths`), if any.
    property var row_widths: null
    readonly property real inner_width: width - 32
    readonly property var renderers: ({
        kv: kv_block, bars: bars_block, hn: hn_block, list: list_block, code: code_block, links: links_block
    })
    readonly property Component renderer: renderers.hasOwnProperty(block.kind) ? renderers[block.kind] : null
    shadow_radius: Theme.radius_md
    implicitHeight: content.implicitHeight + 28
    // Its heading and every renderer keep their heights, so the card never
    // shrinks or grows either.
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight
    // As narrow as its widest cell allows, plus the 16 px insets.
    Layout.minimumWidth: SeoRowSizes.card_least(heading.Layout.minimumWidth, body.item ? body.item.Layout.minimumWidth : 0)

    // The heading, then 10 px below it the body of a known kind, even when
    // that body is empty and 0 px high.
    Item {
        id: content
        x: 16
        y: 14
        width: card.inner_width
        implicitHeight: heading.implicitHeight + (body.active ? 10 + body.height : 0)
        SectionHeading {
            id: heading
            objectName: "seo_block_heading"
            width: parent.width
            title: card.block.title || ""
            subtitle: card.block.subtitle || ""
        }
        Loader {
            id: body
            objectName: "seo_block_body"
            y: heading.implicitHeight + 10
            active: card.renderer !== null
            visible: active
            width: parent.width
            sourceComponent: card.renderer
        }
    }

    Component { id: kv_block; SeoKvBlock { block: card.block; shared_widths: card.row_widths } }
    Component { id: bars_block; SeoBarsBlock { block: card.block; shared_widths: card.row_widths } }
    Component { id: hn_block; SeoHnBlock { block: card.block; shared_widths: card.row_widths } }
    Component { id: list_block; SeoListBlock { block: card.block; shared_widths: card.row_widths } }
    Component { id: code_block; SeoCodeBlock { block: card.block } }
    Component { id: links_block; SeoLinksBlock { block: card.block; shared_widths: card.row_widths } }
}
