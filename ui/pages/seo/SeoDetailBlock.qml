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
    readonly property var items: block.items || []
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
    Layout.minimumWidth: Math.max(heading.Layout.minimumWidth, body.item ? body.item.Layout.minimumWidth : 0) + 32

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

    // A muted one-line text where a block has no row, across the block's
    // width so that it stands at the reading start in either direction.
    component EmptyLine: TextLabel {
        objectName: "seo_block_empty"
        px: 13
        color: Theme.text_tertiary
        horizontalAlignment: Theme.align_start
    }

    // A renderer's stack: as narrow as its narrowest-allowed child lets it,
    // each child as wide as the block.
    component RendererStack: Column {
        // The card the renderer reads its block through.
        property Item block_card: null
        readonly property var items: block_card ? block_card.items : []
        readonly property real inner_width: block_card ? block_card.inner_width : 0
        Layout.minimumWidth: {
            let widest = 0
            for (let i = 0; i < children.length; ++i)
                if (children[i].visible)
                    widest = Math.max(widest, children[i].Layout.minimumWidth)
            return widest
        }
    }
    // The empty-state line of a renderer, present while its block has no
    // row; one line, so it asks for its whole text.
    component EmptyState: Loader {
        property string text: ""
        visible: active
        Layout.minimumWidth: item ? item.implicitWidth : 0
        sourceComponent: Component { EmptyLine { text: parent ? parent.text : "" } }
    }

    component SeoKvBlock: RendererStack {
        id: kv
        Repeater {
            model: kv.items
            delegate: SeoKvRow {
                required property var modelData
                required property int index
                row: modelData
                last: index === kv.items.length - 1
                row_width: kv.inner_width
            }
        }
    }
    component SeoBarsBlock: RendererStack {
        id: bars
        spacing: 8
        EmptyState {
            text: Tr.t("Aucune donnée.")
            active: bars.items.length === 0
            width: bars.inner_width
        }
        Repeater {
            model: bars.items
            delegate: SeoBarRow {
                required property var modelData
                required property int index
                row: modelData
                rank: index + 1
                width: bars.inner_width
            }
        }
    }
    component SeoHnBlock: RendererStack {
        id: hn
        spacing: 4
        EmptyState {
            text: Tr.t("Aucun titre Hn détecté.")
            active: hn.items.length === 0
            width: hn.inner_width
        }
        Repeater {
            model: hn.items
            delegate: SeoHeadingRow {
                required property var modelData
                row: modelData
                width: hn.inner_width
            }
        }
    }
    component SeoListBlock: RendererStack {
        id: list_stack
        EmptyState {
            text: Tr.t("Aucun élément.")
            active: list_stack.items.length === 0
            width: list_stack.inner_width
        }
        Repeater {
            model: list_stack.items
            delegate: SeoListRow {
                required property var modelData
                required property int index
                row: modelData
                last: index === list_stack.items.length - 1
                width: list_stack.inner_width
            }
        }
    }
    component SeoCodeBlock: Rectangle {
        id: code_panel
        property Item block_card: null
        objectName: "seo_code_panel"
        implicitHeight: code_text.implicitHeight + 20
        radius: 10
        color: Theme.surface_subtle
        TextLabel {
            id: code_text
            objectName: "seo_code_text"
            x: 12
            y: 10
            width: parent.width - 24
            // Code reads left to right in every language, each line from
            // the left with its indentation, a line that starts with a
            // right-to-left word too (a left-to-right mark leads it).
            text: ((code_panel.block_card ? code_panel.block_card.block.body : "") || "").split("\n").map(line => "\u200E" + line).join("\n")
            px: 12
            font.family: "Consolas"
            wrapMode: Text.WrapAnywhere
            horizontalAlignment: Text.AlignLeft
        }
    }
    component SeoLinksBlock: RendererStack {
        id: links
        spacing: 2
        Repeater {
            model: links.items
            delegate: SeoLinkRow {
                required property var modelData
                row: modelData
                width: links.inner_width
            }
        }
    }

    Component { id: kv_block; SeoKvBlock { block_card: card } }
    Component { id: bars_block; SeoBarsBlock { block_card: card } }
    Component { id: hn_block; SeoHnBlock { block_card: card } }
    Component { id: list_block; SeoListBlock { block_card: card } }
    Component { id: code_block; SeoCodeBlock { block_card: card } }
    Component { id: links_block; SeoLinksBlock { block_card: card } }
}
