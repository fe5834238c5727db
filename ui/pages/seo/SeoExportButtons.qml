import QtQuick
import Pivomark

// The audit's two reports, 8 px apart: the PDF (turning and "Préparation..."
// while it is written, inert then, with the arrow as the analyse button
// shows while it waits) and the CSV.
Row {
    id: exports
    objectName: "seo_export_buttons"
    spacing: 8

    component ExportButton: ContentButton {
        implicitHeight: 32
        padding: 12
        radius: 9
        icon_size: 15
        busy_size: 14
        label_px: Theme.type_sm
        face_color: Theme.surface_raised
        hover_color: Theme.surface_muted
        border_width: 1
    }
    ExportButton {
        objectName: "seo_export_pdf"
        enabled: !UiState.seo_pdf_busy
        busy: UiState.seo_pdf_busy
        icon: Icons.download
        text: UiState.seo_pdf_busy ? Tr.t("Préparation...") : Tr.t("Exporter en PDF")
        onClicked: UiState.seo_export_pdf()
    }
    ExportButton {
        objectName: "seo_export_csv"
        icon: Icons.table_2
        text: Tr.t("Exporter en CSV")
        onClicked: UiState.seo_export_csv()
    }
}
