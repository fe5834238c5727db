import QtQuick
import QtQuick.Layouts
import Pivomark

// "En bref": the sentences that sum up the period, one bullet each, under
// a title row that explains the trend arrows while a period is compared.
// The title row keeps its order in every language (sparkles, title, help
// tip, packed at the left) and the title is never narrower than its text.
// The block needs its title row and each sentence's longest word.
Rectangle {
    id: panel
    readonly property real minimum_width: 30 + Math.max(title_row_minimum, rows_minimum)
    // The sparkles, the title and the help tip, each followed by the 8 px
    // gap before the next cell; the filler at the end asks for nothing more.
    readonly property real title_row_minimum: 16 + 8 + title.Layout.minimumWidth + 8 + (help.active ? 16 + 8 : 0)
    readonly property real rows_minimum: {
        rows_changed
        let widest = 0
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i)
            if (row) widest = Math.max(widest, row.minimum_width)
        }
        return widest
    }
    // Counts the rows made and dropped, for the bindings that visit them.
    property int rows_changed: 0
    radius: 14
    color: Theme.dark ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0x2E / 255) : Theme.primary_soft
    border.width: 1
    border.color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.25)
    implicitHeight: column.implicitHeight + 28
    // Its least and largest heights: the title row's and the sentences',
    // 6 px apart, and 14 px above and below.
    readonly property var heights: StackSizes.vertical(column.children, column.spacing, 28)
    Layout.minimumHeight: heights.least
    Layout.maximumHeight: heights.largest
    implicitWidth: column.implicitWidth + 30
    Layout.minimumWidth: minimum_width

    // The rows follow the sentences in place: a row keeps showing the
    // sentence at its index, new ones are added at the end and the surplus
    // is dropped.
    function show_sentences() {
        const sentences = UiState.summary_sentences
        for (let i = 0; i < sentences.length; ++i) {
            if (i < sentences_model.count) sentences_model.setProperty(i, "sentence_text", sentences[i])
            else sentences_model.append({ sentence_text: sentences[i] })
        }
        if (sentences_model.count > sentences.length)
            sentences_model.remove(sentences.length, sentences_model.count - sentences.length)
    }
    ListModel { id: sentences_model }
    Connections {
        target: UiState
        function onSummary_sentences_changed() { panel.show_sentences() }
    }
    Component.onCompleted: show_sentences()

    ColumnLayout {
        id: column
        x: 16
        y: 14
        width: panel.width - 30
        spacing: 6

        RowLayout {
            spacing: 8
            Icon {
                objectName: "in_brief_icon"
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                source: Icons.sparkles
                color: Theme.primary
            }
            TextLabel {
                id: title
                objectName: "in_brief_title"
                Layout.minimumWidth: Math.ceil(implicitWidth)
                Layout.preferredWidth: Math.ceil(implicitWidth)
                text: Tr.t("En bref")
                px: Theme.type_base
                font.weight: Font.Bold
                color: Theme.primary_text
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
            }
            Loader {
                id: help
                objectName: "in_brief_help"
                active: UiState.comparison_shown
                visible: active
                Layout.minimumWidth: 16
                Layout.maximumWidth: 16
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                sourceComponent: HelpTip {
                    inset: 0.5
                    open_leftward: false
                    text: Tr.t("Les flèches comparent avec la période précédente de même durée : vert = mieux, rouge = moins bien. « nouveau » = rien sur la période précédente.")
                }
            }
            Item { Layout.fillWidth: true }
        }
        Repeater {
            id: rows
            objectName: "in_brief_rows"
            model: sentences_model
            onItemAdded: panel.rows_changed++
            onItemRemoved: panel.rows_changed++
            SummaryBulletRow {
                required property string sentence_text
                Layout.fillWidth: true
                sentence: sentence_text
            }
        }
    }
}
