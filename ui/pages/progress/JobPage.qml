import QtQuick
import QtQuick.Layouts
import Pivomark

// The job screen (page "progress"): one column, 8 px from the top and the
// page margin from the sides, the page's bottom room under it, 12 px between its blocks, each
// present only in its state: the empty state while no job is followed; the
// finish card (and, in discovery mode, the sample-run card) once a job went
// to its end; the run panel while it runs; the live log while it runs or
// once it ended; the per-engine progress while engines are known (never for
// a sitemap).
PageScrollView {
    id: page
    readonly property real side: Theme.page_margin
    readonly property real column_width: contentWidth - 2 * side
    // The engines' rows and the console's lines (list models with a count):
    // a sitemap's console lists the URLs its crawl finds, from the job's
    // start, waiting for the first one; any other job's console its log.
    property var engines: UiState.engine_progress
    property bool lines_are_urls: UiState.job_kind === "sitemap"
    property var log_lines: lines_are_urls ? UiState.sitemap_console : UiState.job_log_rows
    readonly property bool following: UiState.job_running || UiState.job_finished
    readonly property bool shows_engines: engines !== null && engines.count > 0
                                          && UiState.job_kind !== "sitemap"

    // The column ends with a free cell, 12 px under the last block, then
    // the page's bottom room.
    content_height: 8 + column.height + 12 + bottom_space
    // The widest least width among the blocks shown: a narrower window
    // scrolls the page sideways.
    content_min_width: Math.max(least_width(empty_state), least_width(finish_card), least_width(demo_card),
                                least_width(run_panel), least_width(log_block), least_width(engines_block)) + 2 * side
    function least_width(block) { return block.item ? block.item.Layout.minimumWidth : 0 }
    // Rows keep their order in every language; texts align by themselves.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Column {
        id: column
        objectName: "job_column"
        x: page.side
        y: 8
        width: page.column_width
        spacing: 12

        Loader {
            id: empty_state
            objectName: "job_empty_state"
            active: !UiState.job_running && !UiState.job_finished
            visible: active
            width: column.width
            sourceComponent: JobEmptyState {}
        }
        Loader {
            id: finish_card
            objectName: "job_finish_card"
            active: UiState.job_finished
            visible: active
            width: column.width
            sourceComponent: JobFinishCard {}
        }
        Loader {
            id: demo_card
            objectName: "job_demo_card"
            active: UiState.job_finished && UiState.discovery_mode
            visible: active
            width: column.width
            // The job ran on sample data and is complete.
            sourceComponent: NoticeCard { title: Tr.t("Traitement d'exemple terminé.") }
        }
        Loader {
            id: run_panel
            objectName: "job_run_panel"
            active: UiState.job_running && !UiState.job_finished
            visible: active
            width: column.width
            sourceComponent: JobRunPanel {}
        }
        Loader {
            id: log_block
            objectName: "job_log_block"
            active: page.following
            visible: active
            width: column.width
            sourceComponent: LogConsole {
                title: UiState.job_kind === "sitemap" ? Tr.t("Console d'exploration") : Tr.t("Journal en direct")
                live: UiState.job_running && !UiState.job_paused
                counts_urls: page.lines_are_urls
                lines: page.log_lines
            }
        }
        Loader {
            id: engines_block
            objectName: "job_engines"
            active: page.shows_engines
            visible: active
            width: column.width
            sourceComponent: EngineProgressSection { engines: page.engines }
        }
    }
}
