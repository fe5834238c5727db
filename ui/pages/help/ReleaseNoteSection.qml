import QtQuick
import QtQuick.Layouts
import Pivomark

// One section of the release notes: its header with the tone badge, a
// line, then its items, each a round icon badge, a bold title and the
// item's blocks (description, then its tags), divided by lines. The card
// reports the widest least width and natural width among its rows.
PageCard {
    id: card
    objectName: "section_card"
    property var section: ({})
    readonly property var items: section.items || []
    implicitHeight: column.implicitHeight
    Layout.minimumWidth: widest("minimum")
    implicitWidth: Math.max(Layout.minimumWidth, widest("natural"))

    function widest(kind) {
        var widest = 0
        var cells = column.children
        for (var i = 0; i < cells.length; ++i) {
            var cell = cells[i]
            widest = Math.max(widest, kind === "minimum" ? cell.Layout.minimumWidth : cell.implicitWidth)
        }
        return widest
    }

    // The rows are cut at the card's edges; the card's shadow is not.
    Column {
        id: column
        width: card.width
        clip: true
        ArticleHeaderCard {
            objectName: "section_header"
            width: parent.width
            icon: card.section.icon || ""
            title: card.section.title || ""
            subtitle: card.section.summary || ""
            tone: card.section.accent || 0
        }
        Divider {
            objectName: "section_separator"
            width: parent.width
        }
        Repeater {
            model: card.items
            delegate: ReleaseNoteEntry {
                required property var modelData
                required property int index
                width: column.width
                entry: modelData
                last: index === card.items.length - 1
            }
        }
    }
}
