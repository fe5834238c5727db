import QtQuick
import Pivomark

// The crawl of a sitemap run, live: the run's state and percentage, the way
// to the progress page and a gradient bar while it runs, then the console
// of the pages the crawler found (kept after the run).
Column {
    id: block
    readonly property bool running: UiState.job_kind === "sitemap" && UiState.job_running
    spacing: 8

    Item {
        width: block.width
        height: Math.max(heading.implicitHeight, progress_button.item ? 32 : 0)
        SectionHeading {
            id: heading
            objectName: "sitemap_console_heading"
            width: parent.width - (progress_button.item ? progress_button.item.width + 10 : 0)
            x: 0
            wrap: true
            title: block.running ? Tr.t("Génération en cours · ") + UiState.job_progress + " %"
                                 : Tr.t("Dernière exploration")
            subtitle: Tr.t("Les URL trouvées par le robot s'affichent ici au fur et à mesure.")
        }
        Loader {
            id: progress_button
            objectName: "sitemap_progress_button"
            active: block.running
            visible: active
            x: parent.width - width
            sourceComponent: PageButton {
                width: implicitWidth
                height: 32
                icon: Icons.activity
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
        lines: UiState.sitemap_console
        counts_urls: true
        live: block.running && !UiState.job_paused
        row: page_row
    }

    // One page the crawler found: when, which page, and how far the run was.
    Component {
        id: page_row
        Item {
            required property var modelData
            width: ListView.view ? ListView.view.width : 0
            height: 30
            TextLabel {
                objectName: "crawl_page"
                x: 24
                width: parent.width - 24 - 16 - percent.width - 12
                height: 30
                text: modelData.time + "  " + modelData.page
                px: 12
                font.family: "Consolas"
                color: "#CBD5E1"
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                id: percent
                x: parent.width - 16 - width
                height: 30
                text: modelData.percent + " %"
                px: 12
                font.family: "Consolas"
                color: "#94A3B8"
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
