import QtQuick
import Pivomark

// One section of the help centre: the head with the section's tone badge,
// a line, then one row per question. A click on a question raises
// toggle_help_article with its section and place; the open one shows its
// blocks under it.
// Rows are tinted and their question takes the brand colour while open or
// under the pointer. In right-to-left reading only the texts' alignment
// changes.
PageCard {
    id: card
    objectName: "help_section"
    property var section: ({})
    readonly property var articles: section.articles || []
    implicitHeight: column.implicitHeight

    // The rows are cut at the card's edges; the card's shadow is not.
    Column {
        id: column
        width: card.width
        clip: true

        ArticleHeaderCard {
            objectName: "help_section_header"
            width: parent.width
            height: implicitHeight
            icon: card.section.icon || ""
            title: card.section.title || ""
            subtitle: card.section.description || ""
            tone: card.section.number || 0
        }
        Divider {
            width: parent.width
        }

        Repeater {
            model: card.articles
            delegate: FaqEntryRow {
                required property var modelData
                required property int index
                width: column.width
                entry: modelData
                last: index === card.articles.length - 1
                corner_radius: card.radius
            }
        }
    }
}
