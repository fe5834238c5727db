import QtQuick
import Pivomark

// One section of the release notes: its header with the tone badge, a
// line, then its items, each a round icon badge, a bold title and the
// item's blocks (description, then its tags), divided by lines.
PageCard {
    id: card
    objectName: "release_section"
    property var section: ({})
    readonly property var items: section.items || []
    implicitHeight: column.implicitHeight

    // The rows are cut at the card's edges; the card's shadow is not.
    Column {
        id: column
        width: card.width
        clip: true
        ArticleHeaderCard {
            width: parent.width
            icon: card.section.icon || ""
            title: card.section.title || ""
            subtitle: card.section.summary || ""
            tone: card.section.accent || 0
        }
        Divider {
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
