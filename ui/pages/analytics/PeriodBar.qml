import QtQuick
import QtQuick.Layouts
import Pivomark

// The statistics' period card: "Période :", the five preset periods, then the
// PDF report (a spinner while it is built, no second start meanwhile), the
// Excel workbook and the copy of the summary; the hand stays over the PDF
// button while its report is built. At 900 px or less the buttons
// take their short labels. The bar is as wide as the page's content.
DashboardCard {
    id: bar
    // The page's content width (the page hands it over); without a page the
    // buttons keep their short labels.
    property real content_width: 0
    readonly property bool wide: content_width > 900
    readonly property var periods: [
        { days: 1, label: Tr.t("24 h") },
        { days: 7, label: Tr.t("7 jours") },
        { days: 30, label: Tr.t("30 jours") },
        { days: 90, label: Tr.t("90 jours") },
        { days: 365, label: Tr.t("1 an") },
    ]
    readonly property string pdf_label: wide ? Tr.t("Export PDF") : "PDF"
    readonly property string excel_label: wide ? Tr.t("Export Excel") : "Excel"
    readonly property string copy_label: wide ? Tr.t("Copier le résumé") : Tr.t("Copier")
    // A click on one of the three buttons; the bar hands each to its handler.
    signal export_pdf_clicked()
    signal export_excel_clicked()
    signal copy_summary_clicked()
    onExport_pdf_clicked: UiState.export_analytics_report_pdf()
    onExport_excel_clicked: UiState.export_analytics_excel()
    onCopy_summary_clicked: UiState.copy_analytics_summary()

    implicitHeight: 56
    implicitWidth: row.implicitWidth + 26

    RowLayout {
        id: row
        x: 14
        y: 12
        width: bar.width - 26
        height: 32
        spacing: 6

        TextLabel {
            objectName: "period_caption"
            Layout.fillHeight: true
            Layout.preferredWidth: Math.ceil(implicitWidth)
            text: Tr.t("Période :")
            px: Theme.type_sm
            color: Theme.text_tertiary
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
        // One chip per period, kept across a change of language: the labels
        // change in place.
        Repeater {
            objectName: "period_chips"
            model: bar.periods.length
            PeriodChip {
                required property int index
                days: bar.periods[index].days
                label: bar.periods[index].label
            }
        }
        Item { Layout.fillWidth: true }
        OutlineButton {
            objectName: "period_pdf"
            label: bar.pdf_label
            icon: Icons.file_text
            icon_size: 15
            busy: UiState.analytics_pdf_busy
            busy_size: 14
            enabled: !UiState.analytics_pdf_busy
            // While the report is written the button takes no click, but the
            // pointer still shows the hand over it.
            hand_while_disabled: true
            onClicked: bar.export_pdf_clicked()
        }
        OutlineButton {
            objectName: "period_excel"
            label: bar.excel_label
            icon: Icons.table_2
            icon_size: 15
            onClicked: bar.export_excel_clicked()
        }
        OutlineButton {
            objectName: "period_copy"
            label: bar.copy_label
            icon: Icons.copy
            icon_size: 15
            onClicked: bar.copy_summary_clicked()
        }
    }
}
