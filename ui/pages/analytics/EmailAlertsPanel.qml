import QtQuick
import QtQuick.Layouts
import Pivomark

// The "Alertes par e-mail" card: one switch per alert the service can send,
// in the service's order. It sends nothing itself; a switch asks UiState for
// the change and moves when the saved list comes back. At least 230 high.
DashboardCard {
    id: panel
    objectName: "email_alerts_panel"
    property string title: Tr.t("Alertes par e-mail")
    property string note: Tr.t("Les e-mails sont envoyés à l'adresse de votre compte. Une alerte n'est jamais envoyée deux fois pour la même chose.")
    // UiState's list of {cle, libelle, aide, actif}; tests give their own.
    property var alerts: UiState.alert_rows
    implicitHeight: Math.max(230, 14 + card_column.implicitHeight + 14)
    // The page never squeezes it below that height; it may stretch it.
    Layout.minimumHeight: implicitHeight
    // The least width the card keeps (the page scrolls sideways below it):
    // its header (the title down to "…") or its widest row, inside the
    // 16 px insets.
    readonly property real minimum_width: 32 + Math.max(header_minimum, rows_minimum)
    readonly property real header_minimum: 16 + 8 + title_text.Layout.minimumWidth + (note !== "" ? 8 + 16 + 8 : 0)
    readonly property real rows_minimum: {
        rows_made
        let widest = 0
        for (let i = 0; i < alert_rows.count; ++i) {
            const row = alert_rows.itemAt(i)
            if (row) widest = Math.max(widest, row.minimum_width)
        }
        return widest
    }
    // Counts the rows made and dropped, for the binding that visits them.
    property int rows_made: 0

    ColumnLayout {
        id: card_column
        x: 16
        y: 14
        width: Math.max(0, panel.width - 32)
        spacing: 12

        RowLayout {
            objectName: "alerts_header"
            Layout.fillWidth: true
            spacing: 8
            Icon {
                objectName: "alerts_icon"
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                source: Icons.zap
                color: Theme.warning
            }
            TextLabel {
                id: title_text
                objectName: "alerts_title"
                // Its one-line width at most; down to "…" alone when the
                // header is short.
                Layout.fillWidth: true
                Layout.minimumWidth: Math.ceil(Math.min(implicitWidth, title_ellipsis.advanceWidth))
                Layout.preferredWidth: Math.ceil(implicitWidth)
                Layout.maximumWidth: Math.ceil(implicitWidth)
                px: 14
                font.weight: Font.Bold
                text: panel.title
                elide: Text.ElideRight
                TextMetrics { id: title_ellipsis; text: "…"; font: title_text.font }
                horizontalAlignment: Theme.align_start
                verticalAlignment: Text.AlignVCenter
            }
            Loader {
                objectName: "alerts_note_tip"
                active: panel.note !== ""
                visible: active
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                sourceComponent: HelpTip {
                    width: 16
                    height: 16
                    text: panel.note
                    open_leftward: false
                }
            }
            Loader {
                objectName: "alerts_header_spacer"
                active: panel.note !== ""
                visible: active
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                sourceComponent: Item { }
            }
        }

        ColumnLayout {
            objectName: "alerts_rows"
            Layout.fillWidth: true
            spacing: 10
            Repeater {
                id: alert_rows
                model: panel.alerts
                onItemAdded: ++panel.rows_made
                onItemRemoved: ++panel.rows_made
                AlertSettingRow {
                    required property var modelData
                    objectName: "alert_setting_row"
                    Layout.fillWidth: true
                    item: modelData
                }
            }
        }
    }
}
