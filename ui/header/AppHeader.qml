import QtQuick
import QtQuick.Layouts
import Pivomark

// The bar above the page area, from start to end: the side-menu toggle,
// back and forward (dimmed without history, each with its tooltip), the
// title column (the page's title and second line, or an open sub-view's
// title and breadcrumb), the discovery badge (above 1180 px), the running-job
// indicator (off its progress page), the search box (wide above 1400 px), the
// theme button and the account button. The row keeps its order in every
// language; each element sits at its own distance from the top.
Rectangle {
    id: header
    // The main window's width, as the shell gives it; every width-dependent
    // choice reads it.
    property real window_width: 1400
    // The current page's title and second line, as the shell gives them.
    property string page_title: ""
    property string page_subtitle: ""
    readonly property bool subpage_open: UiState.subpage_title !== ""
    readonly property real top_34: Theme.compact ? 10 : 17
    readonly property real top_38: Theme.compact ? 8 : 15

    // The header's parts are made and dropped at the next update, once the
    // handler that changed their conditions is done (in the shell, at the
    // shell's update, after the page area's); a condition undone before then
    // leaves its part as it was.
    property NextUpdate parts_update: own_update
    readonly property bool page_title_wanted: !subpage_open
    readonly property bool page_subtitle_wanted: !subpage_open && page_subtitle !== ""
    readonly property bool subpage_parts_wanted: subpage_open
    readonly property bool badge_wanted: UiState.discovery_mode && window_width > 1180
    readonly property bool job_wanted: UiState.job_running && UiState.current_page !== "progress"
    property bool page_title_shown: page_title_wanted
    property bool page_subtitle_shown: page_subtitle_wanted
    property bool subpage_parts_shown: subpage_parts_wanted
    property bool badge_shown: badge_wanted
    property bool job_shown: job_wanted
    function follow_parts() {
        page_title_shown = page_title_wanted
        page_subtitle_shown = page_subtitle_wanted
        subpage_parts_shown = subpage_parts_wanted
        badge_shown = badge_wanted
        job_shown = job_wanted
    }
    NextUpdate { id: own_update; onReached: header.follow_parts() }
    onPage_title_wantedChanged: parts_update.request()
    onPage_subtitle_wantedChanged: parts_update.request()
    onSubpage_parts_wantedChanged: parts_update.request()
    onBadge_wantedChanged: parts_update.request()
    onJob_wantedChanged: parts_update.request()
    Component.onCompleted: follow_parts()

    // The header asks for its row, padding included: the title column at the
    // width of its widest text on one line, and at the least its 140 px (or
    // the breadcrumb's least width); every other cell keeps its own width.
    implicitWidth: row.implicitWidth + row.anchors.leftMargin + row.anchors.rightMargin
    Layout.minimumWidth: row.Layout.minimumWidth + row.anchors.leftMargin + row.anchors.rightMargin
    implicitHeight: Theme.bar_height
    height: implicitHeight
    color: Theme.bg_app

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 24
        spacing: 12

        HeaderButton {
            objectName: "menu_toggle"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: header.top_34
            Layout.preferredWidth: 34
            Layout.minimumWidth: 34
            Layout.maximumWidth: 34
            source: UiState.sidebar_collapsed ? Icons.panel_left_open : Icons.panel_left_close
            onClicked: UiState.sidebar_collapsed = !UiState.sidebar_collapsed
        }
        Item {
            objectName: "history_group"
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 70
            Layout.minimumWidth: 70
            Layout.maximumWidth: 70
            Layout.preferredHeight: Theme.bar_height
            HeaderButton {
                objectName: "back_button"
                y: header.top_34
                source: Icons.arrow_left
                active: UiState.nav_can_back
                tooltip: UiState.previous_label
                onClicked: UiState.navigate_back()
            }
            HeaderButton {
                objectName: "forward_button"
                x: 36
                y: header.top_34
                source: Icons.arrow_right
                active: UiState.nav_can_forward
                tooltip: UiState.next_label
                onClicked: UiState.navigate_forward()
            }
        }
        Item {
            id: title_column
            objectName: "title_column"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            // Across: its texts and the breadcrumb at their whole widths on
            // one line, in whole pixels; at the least 140, or what the
            // breadcrumb needs to keep its link and "›" whole.
            Layout.minimumWidth: Math.max(140, breadcrumb_part.item ? breadcrumb_part.item.Layout.minimumWidth : 0)
            Layout.preferredWidth: Math.max(Layout.minimumWidth, natural_width(page_title_part),
                                            natural_width(page_subtitle_part), natural_width(subpage_title_part),
                                            natural_width(breadcrumb_part))
            function natural_width(part) { return part.item ? Math.ceil(part.item.implicitWidth) : 0 }
            Layout.preferredHeight: Theme.bar_height
            // A page title too long for the column takes a second line where
            // the bar's height holds two, their lines drawn a little closer,
            // beside a one-line subtitle; the subtitle then takes the lines
            // the bar has left, one at least.
            FontMetrics { id: title_metrics; font.pointSize: 22 * 72 / 96; font.weight: Font.Bold }
            FontMetrics { id: subtitle_metrics; font.pointSize: 12.5 * 72 / 96 }
            readonly property bool has_subtitle: header.page_subtitle !== ""
            readonly property real subtitle_room: has_subtitle ? 2 + subtitle_metrics.height : 0
            // The second line starts this far below the first, so that both
            // and the subtitle's first line end inside the bar.
            readonly property real two_line_step: Math.min(title_metrics.height,
                Math.floor(Theme.bar_height - subtitle_room - title_metrics.height))
            readonly property int title_lines: two_line_step >= 0.85 * title_metrics.height ? 2 : 1
            readonly property real title_height: page_title_part.item ? page_title_part.item.height : 0
            readonly property int subtitle_lines: Math.max(1, Math.min(2,
                Math.floor((Theme.bar_height - title_height - 2) / subtitle_metrics.height)))
            Column {
                width: title_column.width
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Loader {
                    id: page_title_part
                    objectName: "header_page_title"
                    active: header.page_title_shown
                    visible: active
                    width: parent.width
                    sourceComponent: HeaderTitleText { lines: title_column.title_lines; wrapped_step: title_column.two_line_step; text: header.page_title }
                }
                Loader {
                    id: page_subtitle_part
                    objectName: "header_page_subtitle"
                    active: header.page_subtitle_shown
                    visible: active
                    width: parent.width
                    sourceComponent: HeaderTitleText { large: false; lines: title_column.subtitle_lines; text: header.page_subtitle }
                }
                Loader {
                    id: subpage_title_part
                    objectName: "header_subpage_title"
                    active: header.subpage_parts_shown
                    visible: active
                    width: parent.width
                    sourceComponent: HeaderTitleText { text: UiState.subpage_title }
                }
                Loader {
                    id: breadcrumb_part
                    objectName: "header_breadcrumb"
                    active: header.subpage_parts_shown
                    visible: active
                    width: parent.width
                    sourceComponent: HeaderBreadcrumb { page_title: header.page_title }
                }
            }
        }
        Loader {
            objectName: "discovery_badge"
            active: header.badge_shown
            visible: active
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: header.top_34
            Layout.preferredWidth: item ? item.implicitWidth : 0
            Layout.minimumWidth: Layout.preferredWidth
            sourceComponent: DiscoveryBadge {}
        }
        Loader {
            objectName: "job_indicator"
            active: header.job_shown
            visible: active
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Theme.compact ? 9 : 16
            Layout.preferredWidth: item ? item.implicitWidth : 0
            Layout.minimumWidth: Layout.preferredWidth
            Layout.maximumWidth: Layout.preferredWidth
            sourceComponent: JobIndicator { window_width: header.window_width }
        }
        SearchBox {
            objectName: "search_box"
            wide: header.window_width > 1400
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: header.top_38
            Layout.preferredWidth: implicitWidth
            Layout.minimumWidth: implicitWidth
            Layout.maximumWidth: implicitWidth
        }
        HeaderButton {
            objectName: "theme_button"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: header.top_38
            Layout.preferredWidth: 38
            Layout.minimumWidth: 38
            Layout.maximumWidth: 38
            implicitWidth: 38
            implicitHeight: 38
            icon_size: 19
            bordered: true
            source: UiState.dark ? Icons.sun : Icons.moon
            onClicked: UiState.toggle_theme()
        }
        AccountButton {
            objectName: "account_button"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Theme.compact ? 5 : 12
            Layout.preferredWidth: implicitWidth
            Layout.minimumWidth: implicitWidth
        }
    }
}
