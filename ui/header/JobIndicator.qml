import QtQuick
import QtQuick.Layouts
import Pivomark

// The pill that follows the running job while another page than its
// progress page is shown: the activity icon (pause while paused), on wide
// windows a line naming the job, a thin progress bar and the percentage
// (shown as it comes, the bar clamped). A click opens the progress page;
// hovering tints the pill over 120 ms, a theme switch at once.
Rectangle {
    id: chip
    property real window_width: 1400
    readonly property bool wide: window_width > 1100
    readonly property bool hovered: touch.containsMouse

    // The line that names the running job, in the UI language.
    function status_text(paused, kind) {
        if (paused) return Tr.t("En pause")
        switch (kind) {
        case "sitemap": return Tr.t("Sitemap en cours")
        case "ping": return Tr.t("PING en cours")
        case "new": return Tr.t("Référencement en cours")
        default: return Tr.t("Mise à jour en cours")
        }
    }

    // 230 on wide windows, or more when the whole line and the percentage
    // need it, so that neither stands past the pill's edge.
    implicitWidth: wide ? Math.max(230, Math.ceil(row.implicitWidth) + row.anchors.leftMargin + row.anchors.rightMargin) : 92
    implicitHeight: 36
    width: implicitWidth
    height: implicitHeight
    radius: 18
    border.width: 1
    border.color: Theme.border
    // The hover tint fades; a theme switch recolours the pill at once.
    property real hover_level: hovered ? 1 : 0
    Behavior on hover_level { NumberAnimation { duration: 120; easing.type: Easing.Linear } }
    color: Theme.mix(Theme.surface_raised, Theme.surface_muted, hover_level)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 14
        spacing: 10
        Icon {
            objectName: "job_indicator_icon"
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            Layout.alignment: Qt.AlignVCenter
            source: UiState.job_paused ? Icons.pause : Icons.activity
            color: Theme.primary
        }
        Item {
            id: column
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Never narrower than the line naming the job, drawn whole.
            Layout.minimumWidth: job_label.item ? job_label.item.implicitWidth : 0
            Column {
                width: column.width
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Loader {
                    id: job_label
                    objectName: "job_indicator_label"
                    active: chip.wide
                    visible: active
                    width: parent.width
                    sourceComponent: TextLabel {
                        text: chip.status_text(UiState.job_paused, UiState.job_kind)
                        px: 11.5
                        font.weight: Font.DemiBold
                        color: Theme.text_primary
                        horizontalAlignment: Theme.align_start
                    }
                }
                ProgressBar {
                    objectName: "job_indicator_bar"
                    width: parent.width
                    height: 4
                    gradient: true
                    value: UiState.job_progress / 100
                }
            }
        }
        TextLabel {
            objectName: "job_indicator_percent"
            Layout.fillHeight: true
            Layout.preferredWidth: implicitWidth
            text: UiState.job_progress + " %"
            px: 12
            font.weight: Font.Bold
            color: Theme.primary_text
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
    }
    MouseArea {
        id: touch
        objectName: "job_indicator_touch"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.navigate("progress")
    }
}
