import QtQuick
import Pivomark

// One section of the help centre: its pictogram, title and description,
// then its listed questions; a click on a question raises
// toggle_help_article with its id, and the open one shows its blocks. In
// right-to-left reading only the texts' alignment changes.
PageCard {
    id: card
    property var section: ({})
    readonly property var articles: section.articles || []
    implicitHeight: column.implicitHeight + 2 * 20

    Column {
        id: column
        x: 20
        y: 20
        width: card.width - 40
        spacing: 8

        Item {
            width: parent.width
            height: Math.max(40, heading.implicitHeight)
            Rectangle {
                id: pictogram
                width: 40
                height: 40
                radius: Theme.radius_md
                color: Theme.primary_soft
                Icon {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    source: Icons.icon_by_name(card.section.icon || "")
                    color: Theme.primary_text
                }
            }
            Column {
                id: heading
                x: 40 + 14
                width: parent.width - 40 - 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                TextLabel {
                    objectName: "help_section_title"
                    width: parent.width
                    text: card.section.title || ""
                    textFormat: Text.PlainText
                    px: Theme.type_lg
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Theme.align_start
                }
                TextLabel {
                    width: parent.width
                    text: card.section.description || ""
                    textFormat: Text.PlainText
                    px: Theme.type_sm
                    color: Theme.text_secondary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Theme.align_start
                }
            }
        }

        Repeater {
            model: card.articles
            delegate: Rectangle {
                id: article
                required property var modelData
                required property int index
                readonly property bool open: modelData.open
                readonly property bool last: index === card.articles.length - 1
                objectName: "help_article_" + modelData.id
                width: column.width
                height: question_row.height + (open ? answer.height + 14 : 0) + (last ? 0 : 1)
                radius: Theme.radius_sm
                color: open ? Theme.surface_subtle : (pointer.containsMouse ? Theme.surface_subtle : "transparent")
                border.width: open ? 1 : 0
                border.color: Theme.border

                Item {
                    id: question_row
                    width: parent.width
                    height: Math.max(44, question.implicitHeight + 20)
                    Badge {
                        id: tag
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: implicitWidth
                        kind: "primary"
                        text: article.modelData.tag
                    }
                    TextLabel {
                        id: question
                        objectName: "help_question"
                        x: tag.width + 24
                        width: parent.width - tag.width - 24 - 36
                        anchors.verticalCenter: parent.verticalCenter
                        text: article.modelData.question
                        textFormat: Text.PlainText
                        px: Theme.type_base
                        font.weight: Font.DemiBold
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Theme.align_start
                    }
                    Icon {
                        x: parent.width - width - 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        source: article.open ? Icons.chevron_up : Icons.chevron_down
                        color: Theme.text_tertiary
                    }
                    MouseArea {
                        id: pointer
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: UiState.toggle_help_article(article.modelData.id)
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: article.modelData.question
                }
                // Every question but the card's last ends with a line.
                Divider {
                    objectName: "help_article_divider"
                    visible: !article.last
                    y: article.height - 1
                    width: article.width
                }
                Loader {
                    id: answer
                    active: article.open
                    visible: active
                    x: 16
                    y: question_row.height
                    width: parent.width - 32
                    sourceComponent: Component {
                        Column {
                            objectName: "help_answer"
                            Repeater {
                                model: article.modelData.blocks
                                delegate: HelpBlock {
                                    required property var modelData
                                    width: answer.width
                                    row: modelData
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
