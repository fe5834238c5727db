import QtQuick
import Pivomark

// The crawl of a sitemap run, live: the run's state and percentage, the way
// to the progress page and a gradient bar while it runs, then the console
// of the pages the crawler found (kept after the run).
Column {
    id: block
    property var lines: null
    readonly property bool running: UiState.job_kind === "sitemap" && UiState.job_running
    // The header's least width: the heading's lines whole beside the button.
    readonly property real min_width: heading.implicitWidth + (progress_button.item ? progress_button.item.width + 10 : 0)
    spacing: 8

    Item {
        width: block.width
        height: Math.max(heading.implicitHeight, progress_button.item ? 32 : 0)
        SectionHeading {
            id: heading
            objectName: "sitemap_console_heading"
            width: parent.width - (progress_button.item ? progress_button.item.width + 10 : 0)
            x: 0
            title: block.running ? Tr.t("Génération en cours · ") + UiState.job_progress + " %"
                                 : Tr.t("Dernière exploration")
            subtitle: Tr.t("Les URL trouvées par le robot s'affichent ici au fur et à mesure.")
            // A screen reader meets the title (state and percentage), not the hint.
            subtitle_announced: false
        }
        Loader {
            id: progress_button
            objectName: "sitemap_progress_button"
            active: block.running
            visible: active
            x: parent.width - width
            // Centred in the row, which is as high as the taller of the two.
            y: Math.max(0, (heading.implicitHeight - 32) / 2)
            sourceComponent: PageButton {
                width: implicitWidth
                height: 32
                icon: Icons.activity
                // Met by its label only, its icon a decoration beside it.
                icon_announced: false
                icon_color: Theme.text_primary
                // Its 15 px icon is centred on the half pixel of the 32 px face.
                snap_to_pixels: false
                text: Tr.t("Voir la progression")
                onClicked: UiState.open_page("progress")
            }
        }
    }
    Loader {
        objectName: "sitemap_progress_bar"
        active: block.running
        visible: active
        width: block.width
        height: 6
        sourceComponent: ProgressBar {
            gradient: true
            value: UiState.job_progress / 100
        }
    }
    LogConsole {
        objectName: "sitemap_log"
        width: block.width
        height: 260
        title: Tr.t("Console d'exploration")
        lines: block.lines
        counts_urls: true
        live: block.running && !UiState.job_paused
    }
}
