import QtQuick
import QtQuick.Layouts
import Pivomark

// The card above the statistics: the shown site as a small browser window
// (its screenshot, or the logo until one is held), the site picker, the
// "Temps réel" badge on very wide pages, and the tracking-script toggle,
// the visit journal's CSV export (a spinner while it runs) and the reload.
// Above 900 px of content width the preview grows its window bar and the
// buttons their long labels; the card is 88 px high then, 76 px below.
Item {
    id: toolbar
    objectName: "analytics_toolbar"
    property real content_width: width
    readonly property bool wide: content_width > 900
    readonly property real preview_width: wide ? 104 : 84
    readonly property real preview_height: wide ? 64 : 52
    readonly property real window_bar_height: wide ? 12 : 0
    readonly property real picker_width: Math.min(0.4 * content_width, 420)
    readonly property string script_label: UiState.analytics_script_open
        ? (wide ? Tr.t("Masquer le script") : Tr.t("Masquer"))
        : (wide ? Tr.t("Script de suivi") : Tr.t("Script"))
    // The short label is the format's name in every language.
    readonly property string export_label: wide ? Tr.t("Exporter CSV") : "CSV"
    readonly property real minimum_width: 32 + 5 * 12 + preview_width + picker_width
                                          + script_toggle.implicitWidth + csv_export.implicitWidth + 34

    implicitWidth: minimum_width
    implicitHeight: preview_height + 24

    Shadow {
        target: card
        radius: Theme.radius_lg
        offset_y: 1
        blur: 2
        color: Theme.shadow
    }
    Rectangle {
        id: card
        objectName: "analytics_toolbar_card"
        anchors.fill: parent
        radius: Theme.radius_lg
        color: Theme.surface_raised
        border.width: 1
        border.color: Theme.surface_muted
    }
    RowLayout {
        x: 16
        y: 12
        width: Math.max(0, toolbar.width - 32)
        height: toolbar.preview_height
        spacing: 12
        SiteThumbnail {
            objectName: "analytics_preview"
            Layout.alignment: Qt.AlignTop
            Layout.minimumWidth: toolbar.preview_width
            Layout.maximumWidth: toolbar.preview_width
            Layout.preferredHeight: toolbar.preview_height
            bar_height: toolbar.window_bar_height
            logo_size: toolbar.wide ? 28.8 : 23.4
            shadow_blur: toolbar.wide ? 10 : 0
            frame_border_color: Theme.surface_muted
            logo_announced: true
            address: UiState.analytics_capture_ready ? UiState.analytics_capture : ""
            // A held screenshot takes the logo's place even while it is
            // empty: its picture is made and draws nothing, over the
            // gradient alone.
            shot_shown: UiState.analytics_capture_ready
            logo_shown: !UiState.analytics_capture_ready
        }
        SitePicker {
            objectName: "analytics_site_picker"
            Layout.alignment: Qt.AlignTop
            Layout.minimumWidth: toolbar.picker_width
            Layout.maximumWidth: toolbar.picker_width
            Layout.preferredHeight: 38
            sites: UiState.analytics_site_names
            current_index: UiState.analytics_site_index
            onSite_selected: (index) => UiState.analytics_site_selected(index)
        }
        Item {
            objectName: "analytics_live_slot"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: live_badge.item ? live_badge.item.implicitWidth : 0
            Loader {
                id: live_badge
                objectName: "analytics_live_badge"
                anchors.fill: parent
                active: toolbar.content_width > 1250
                visible: active
                sourceComponent: LiveBadge {}
            }
        }
        ContentButton {
            id: script_toggle
            objectName: "analytics_script_toggle"
            theme_fades: false
            Layout.alignment: Qt.AlignTop
            Layout.minimumWidth: implicitWidth
            icon: Icons.file_code
            whole_pixel_label: true
            text: toolbar.script_label
            face_color: Theme.surface_raised
            hover_color: Theme.surface_muted
            border_width: 1
            onClicked: UiState.analytics_script_open = !UiState.analytics_script_open
        }
        ContentButton {
            id: csv_export
            objectName: "analytics_csv_export"
            theme_fades: false
            Layout.alignment: Qt.AlignTop
            Layout.minimumWidth: implicitWidth
            icon: Icons.download
            busy: UiState.analytics_csv_busy
            whole_pixel_label: true
            text: toolbar.export_label
            face_color: Theme.surface_raised
            // While an export runs the button keeps its pointer but neither
            // lights up under it nor takes the click.
            hover_color: Theme.surface_muted
            lights_up: !busy
            border_width: 1
            onClicked: if (!busy) UiState.export_analytics_csv()
        }
        ContentButton {
            objectName: "analytics_refresh"
            theme_fades: false
            Layout.alignment: Qt.AlignTop
            Layout.minimumWidth: 34
            Layout.preferredHeight: 34
            icon: Icons.refresh_cw
            padding: 8.5
            radius: 9
            content_color: Theme.text_secondary
            hover_color: Theme.surface_muted
            onClicked: UiState.refresh_analytics()
        }
    }
}
