import QtQuick
import Pivomark

// One titled card of the statistics preview: the header line (the card's
// icon in its accent, the bold title cut with "…", a small padlock), under
// it the sample `body` drawn at 55 % opacity, and the lock badge over the
// body, from 44 px below the card's top to 8 px above its bottom. The body
// is as wide as the card less 32 px; the card is `card_height` high.
PageCard {
    id: card
    property string title: ""
    property string icon: ""
    property color accent: Theme.primary
    property real card_height: 230
    property Component body
    readonly property real inner_width: Math.max(0, width - 32)
    readonly property real header_height: Math.max(16, title_text.implicitHeight)
    // The narrowest the card can be: its header with the title down to "…"
    // (or the whole title when that is shorter) and the narrowest its body
    // asks for, each inside the 16 px on both sides; and the width it would
    // take, its header with the whole title and the width its body asks for.
    readonly property real minimum_width: Math.max(header_width(Math.min(title_text.implicitWidth, Math.ceil(ellipsis.advanceWidth))),
                                                   body_width("minimum_width")) + 32
    readonly property real preferred_width: Math.max(header_width(title_text.implicitWidth),
                                                     body_width("preferred_width")) + 32
    TextMetrics { id: ellipsis; font: title_text.font; text: "…" }
    function header_width(title) { return 16 + 8 + title + 8 + 14 }
    function body_width(name) {
        return body_loader.item && body_loader.item[name] !== undefined ? body_loader.item[name] : 0
    }

    implicitWidth: preferred_width
    implicitHeight: card_height

    // Everything inside the card's border; a journal row too long for a
    // narrow card is cut before the border.
    PreviewFrameClip {
        Item {
            id: header
            objectName: "preview_card_header"
            x: 16
            y: 14
            width: card.inner_width
            height: card.header_height
            Icon {
                objectName: "preview_card_icon"
                y: (header.height - 16) / 2
                width: 16
                height: 16
                source: card.icon
                color: card.accent
            }
            TextLabel {
                id: title_text
                objectName: "preview_card_title"
                x: 24
                width: Math.max(0, header.width - 24 - 22)
                height: header.height
                text: card.title
                px: 14
                font.weight: Font.Bold
                color: Theme.text_primary
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
                elide: Text.ElideRight
            }
            Icon {
                objectName: "preview_card_lock"
                x: header.width - 14
                y: (header.height - 14) / 2
                width: 14
                height: 14
                source: Icons.lock
                color: Theme.text_tertiary
            }
        }
        Loader {
            id: body_loader
            objectName: "preview_card_body"
            // A ranked body takes the card's accent.
            readonly property color accent: card.accent
            x: 16
            y: header.y + header.height + 14
            width: card.inner_width
            // Faded as one picture: overlapping sample shapes (a bar over
            // its track) keep their own colours instead of showing through.
            opacity: 0.55
            layer.enabled: true
            sourceComponent: card.body
        }
        LockedBlock {
            y: 44
            width: card.width
            height: Math.max(0, card.card_height - 52)
        }
    }
}
