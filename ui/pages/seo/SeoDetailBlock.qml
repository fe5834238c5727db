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

    // A muted one-line text where a block has no row, as wide as the block
    // so that it starts at the reading side.
    component EmptyLine: TextLabel {
        objectName: "seo_block_empty"
        px: 13
        color: Theme.text_tertiary
        horizontalAlignment: Theme.align_start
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
                sourceComponent: EmptyLine { text: Tr.t("Aucune donnée.") }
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
        Column {
            spacing: 4
            Loader {
                active: card.rows.length === 0
                visible: active
                width: card.inner_width
                sourceComponent: EmptyLine { text: Tr.t("Aucun titre Hn détecté.") }
            }
            Repeater {
                model: card.rows
                delegate: SeoHeadingRow {
                    required property var modelData
                    row: modelData
                    width: card.inner_width
                }
            }
        }
    }
    Component {
        id: list_block
        Column {
            Loader {
                active: card.rows.length === 0
                visible: active
                width: card.inner_width
                sourceComponent: EmptyLine { text: Tr.t("Aucun élément.") }
            }
            Repeater {
                model: card.rows
                delegate: SeoListRow {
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
        id: code_block
        Rectangle {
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
                // Every line keeps its characters in left-to-right order (a
                // left-to-right mark leads it), so that a line starting with a
                // Hebrew word lines up on the same side as the others.
                text: (card.block.body || "").split("\n").map(line => "\u200E" + line).join("\n")
                Accessible.name: card.block.body || ""
                px: 12
                font.family: "Consolas"
                wrapMode: Text.WrapAnywhere
                horizontalAlignment: Theme.align_start
            }
        }
    }
    Component {
        id: links_block
        Column {
            spacing: 2
            Repeater {
                model: card.rows
                delegate: SeoLinkRow {
                    required property var modelData
                    row: modelData
                    width: card.inner_width
                }
            }
        }
    }
}
