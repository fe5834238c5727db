import QtQuick
import QtQuick.Layouts
import Pivomark

// The on-page SEO audit (page "seostats"): the no-site card while the
// account has no site to audit, else the audit with its header, tabs and
// the chosen tab's content. `content_width` is the visible width less the
// page's side insets; the audit's breakpoints read it. The column ends with
// an empty filler 12 px below the content, which takes the height the
// content leaves; under it the page keeps 112 px in every mode, the
// assistant launcher's lane included.
PageScrollView {
    id: page
    objectName: "seo_page"
    readonly property real side: Theme.page_margin
    readonly property real content_width: width - 2 * side

    content_height: column.implicitHeight
    // Never narrower than the shown content's least width and the side
    // insets: a narrower window scrolls sideways.
    content_min_width: (no_site.item ? no_site.item.minimum_width : audit.item ? audit.item.minimum_width : 0) + 2 * side

    StackedBlocks {
        id: column
        width: page.contentWidth
        // As tall as the view above the launcher's lane while the content
        // is shorter: the filler takes what it leaves.
        height: Math.max(implicitHeight, page.height - Theme.launcher_lane)
        side_padding: page.side
        top_padding: 8
        // Under the filler the view adds the launcher's lane: together they
        // leave page_bottom_padding below it.
        bottom_padding: page.bottom_space
        spacing: 12

        Loader {
            id: no_site
            objectName: "seo_no_site"
            active: UiState.seo_no_sites
            visible: active
            Layout.fillWidth: true
            Layout.minimumWidth: item ? item.minimum_width : 0
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: NoSiteCard {
                objectName: "seo_no_site_card"
                icon: Icons.search_check
                message: Tr.t("Ajoutez votre premier site pour l'analyser avec DIR Uviro.")
            }
        }
        Loader {
            id: audit
            objectName: "seo_audit"
            active: !UiState.seo_no_sites
            visible: active
            Layout.fillWidth: true
            Layout.minimumWidth: item ? item.minimum_width : 0
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: SeoAuditHeader { content_width: page.content_width }
        }
        // The column's last cell, empty, 12 px after the content like any
        // other cell.
        Item {
            objectName: "seo_page_filler"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
