import QtQuick
import Pivomark

// The last saved sitemap on its green card: the check, the heading over the
// file's path (elided), "Ouvrir" for the file and "Dossier" for the folder
// that holds it.
Rectangle {
    id: card
    property string path: ""

    // The narrowest the card may be: the whole title (the path may shorten
    // to its ellipsis) beside the check and the two whole buttons.
    readonly property real min_width: 14 + 18 + 10 + Math.max(title_line.implicitWidth, path_ellipsis.advanceWidth)
                                      + 10 + open_button.implicitWidth + 10 + folder_button.implicitWidth + 14

    // Its natural width: the same with both texts whole.
    implicitWidth: 14 + 18 + 10 + Math.max(title_line.implicitWidth, path_line.implicitWidth)
                   + 10 + open_button.implicitWidth + 10 + folder_button.implicitWidth + 14
    implicitHeight: Math.max(18, texts.implicitHeight, 32) + 28
    radius: 12
    color: Theme.success_soft

    Icon {
        x: 14
        y: 14
        width: 18
        height: 18
        source: Icons.circle_check
        color: Theme.success_text
    }
    Column {
        id: texts
        x: 14 + 18 + 10
        y: 14
        width: Math.max(0, open_button.x - 10 - x)
        spacing: 2
        TextLabel {
            id: title_line
            objectName: "sitemap_last_title"
            width: parent.width
            text: Tr.t("Votre dernier sitemap est prêt")
            px: 13
            font.weight: Font.Bold
            color: Theme.success_text
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: path_line
            objectName: "sitemap_last_path"
            width: parent.width
            text: card.path
            px: 12
            color: Theme.success_text
            elide: Text.ElideRight
            horizontalAlignment: Theme.align_start
        }
    }
    TextMetrics { id: path_ellipsis; font: path_line.font; text: "…" }
    // Both buttons keep their icons on the half pixel that centres them.
    PageButton {
        id: open_button
        objectName: "sitemap_open_file"
        x: folder_button.x - 10 - width
        y: 14
        width: implicitWidth
        icon: Icons.file_code
        icon_color: Theme.text_primary
        snap_to_pixels: false
        text: Tr.t("Ouvrir")
        onClicked: UiState.open_sitemap_or_folder()
    }
    PageButton {
        id: folder_button
        objectName: "sitemap_open_folder"
        kind: "plain"
        x: card.width - 14 - width
        y: 14
        width: implicitWidth
        icon: Icons.folder_open
        icon_color: Theme.text_primary
        snap_to_pixels: false
        text: Tr.t("Dossier")
        onClicked: UiState.open_sitemaps_folder()
    }
}
