import QtQuick
import QtQuick.Layouts
import Pivomark

// One section of the help centre: the head with the section's tone badge,
// a line, then one row per question. A click on a question raises
// help_toggle with its section and place; the open one shows its
// blocks under it.
// Rows are tinted and their question takes the brand colour while open or
// under the pointer. In right-to-left reading only the texts' alignment
// changes. The card reports the widest least width and the widest
// natural width among its head and rows.
PageCard {
    id: card
    objectName: "help_section"
    property var section: ({})
    readonly property var articles: section.articles || []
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

    // The rows are cut inside the card's border; the card's shadow is not.
    Item {
        objectName: "help_section_clip"
        x: 1
        y: 1
        width: card.width - 2
        height: card.height - 2
        clip: true
        Column {
            id: column
            x: -1
            y: -1
            width: card.width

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
                    border_inset: 1
                }
            }
        }
    }
}
