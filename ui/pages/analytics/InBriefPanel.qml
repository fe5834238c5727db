import QtQuick
import QtQuick.Layouts
import Pivomark

// "En bref": the sentences that sum up the period, one bullet each, under
// a title row that explains the trend arrows while a period is compared.
// The title row keeps its order in every language (sparkles, title, help
// tip, packed at the left) and the title is never narrower than its text.
Rectangle {
    id: panel
    radius: 14
    color: Theme.dark ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0x2E / 255) : Theme.primary_soft
    border.width: 1
    border.color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.25)
    implicitHeight: column.implicitHeight + 28
    implicitWidth: column.implicitWidth + 30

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
                Layout.minimumWidth: 16
                Layout.maximumWidth: 16
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                source: Icons.sparkles
                color: Theme.primary
            }
            TextLabel {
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
                objectName: "in_brief_help"
                active: UiState.comparison_shown
                visible: active
                Layout.minimumWidth: 16
                Layout.maximumWidth: 16
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                sourceComponent: Item {
                    HelpTip {
                        x: 0.5
                        y: 0.5
                        open_leftward: false
                        text: Tr.t("Les flèches comparent avec la période précédente de même durée : vert = mieux, rouge = moins bien. « nouveau » = rien sur la période précédente.")
                    }
                }
            }
            Item { Layout.fillWidth: true }
        }
        Repeater {
            objectName: "in_brief_rows"
            model: UiState.summary_sentences
            SummaryBulletRow {
                required property string modelData
                Layout.fillWidth: true
                sentence: modelData
            }
        }
    }
}
