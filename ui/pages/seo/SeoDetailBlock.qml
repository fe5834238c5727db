import QtQuick
import Pivomark

// One criteria block of the audit: a card with the block's title and
// subtitle, then its rows drawn after its kind ("kv", "bars", "hn", "list",
// "code", "links"); any other kind shows the heading alone.
PageCard {
    id: card
    objectName: "seo_detail_block"
    // A SeoBlock: body, kind, subtitle, title and rows (SeoRow values).
    property var block: ({})
    readonly property var rows: block.rows || []
    readonly property real inner_width: width - 32
    readonly property var renderers: ({
        kv: kv_block, bars: bars_block, hn: hn_block, list: list_block, code: code_block, links: links_block
    })
    readonly property Component renderer: renderers.hasOwnProperty(block.kind) ? renderers[block.kind] : null
    shadow_radius: Theme.radius_md
    implicitHeight: content.implicitHeight + 28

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

    Component {
        id: kv_block
        Column {
            Repeater {
                model: card.rows
                delegate: SeoDetailRow {
                    required property var modelData
                    required property int index
                    row: modelData
                    last: index === card.rows.length - 1
                    width: card.inner_width
                }
            }
        }
    }
    Component {
        id: bars_block
        Column {
            spacing: 8
            Loader {
                active: card.rows.length === 0
                visible: active
                width: card.inner_width
                sourceComponent: SeoEmptyLine { text: Tr.t("Aucune donnée.") }
            }
            Repeater {
                model: card.rows
                delegate: SeoBarRow {
                    required property var modelData
                    required property int index
                    row: modelData
                    rank: index + 1
                    width: card.inner_width
                }
            }
        }
    }
    Component {
        id: hn_block
        SeoHnBlock { block: card.block }
    }
    Component {
        id: list_block
        SeoListBlock { block: card.block }
    }
    Component {
        id: code_block
        SeoCodeBlock { block: card.block }
    }
    Component {
        id: links_block
        SeoLinksBlock { block: card.block }
    }
}
