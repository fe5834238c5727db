import QtQuick
import QtQuick.Layouts
import Pivomark

// The running job: its site in a small browser window (a ping shows its
// kind tile instead), the title with the state badge, the site, the big
// percentage and the bar; the current action with its spinner, the step
// counter and the time left; for a job started from the web app, the
// notice that it advances only while its page there stays open; the
// pause or resume button, the cancel button (through the confirmation) and
// the music toggle, all inert while a request for the job is on its way;
// and the hint that the user may go elsewhere meanwhile.
Item {
    id: panel
    readonly property bool ping: UiState.job_kind === "ping"
    readonly property bool busy: UiState.process_action_busy
    readonly property string step_text: UiState.job_kind === "sitemap"
        ? UiState.job_step + Tr.t(" pages trouvées")
        : Tr.t("Étape ") + UiState.job_step + Tr.t(" sur ") + UiState.job_total_steps

    implicitHeight: stack.implicitHeight + 28
    // The narrowest the panel may be: the title whole beside its picture, its
    // badge (down to 60 px) and the percentage; the step counter and the
    // time left beside the action cut down to "…"; the controls on their one
    // row; the web notice's longest word beside its icon. A narrower page
    // scrolls sideways.
    readonly property real min_width: 32 + Math.max(
        (ping ? 52 : 184) + 12 + Math.ceil(title_text.implicitWidth) + 10 + Math.min(title_row.badge_natural, 60)
            + 12 + Math.ceil(percent.implicitWidth),
        (UiState.job_paused ? 0 : 15 + 8) + Math.ceil(ellipsis.advanceWidth) + 12 + Math.ceil(step.implicitWidth)
            + (time_left.item ? 12 + Math.ceil(time_left.item.implicitWidth) : 0),
        controls.implicitWidth,
        web_notice.Layout.minimumWidth)
    Layout.minimumWidth: min_width

    TextMetrics {
        id: ellipsis
        font: action.font
        text: "\u2026"
    }

    Shadow {
        target: card
        radius: Theme.radius_lg
        offset_y: 1
        blur: 2
        color: Theme.shadow
    }
    Rectangle {
        id: card
        objectName: "run_card"
        anchors.fill: parent
        radius: Theme.radius_lg
        color: Theme.surface_raised
        border.width: 1
        border.color: Theme.border
    }

    ColumnLayout {
        id: stack
        x: 16
        y: 14
        width: panel.width - 32
        spacing: 12

        RowLayout {
            objectName: "run_header"
            Layout.fillWidth: true
            spacing: 12
            Loader {
                objectName: "run_preview"
                active: !panel.ping
                visible: active
                Layout.preferredWidth: 184
                Layout.preferredHeight: 118
                sourceComponent: JobCaptureFrame { framed: true; contents_read: true }
            }
            Loader {
                objectName: "run_ping_tile"
                active: panel.ping
                visible: active
                Layout.preferredWidth: 52
                Layout.preferredHeight: 52
                sourceComponent: RoundedBox {
                    radius: 14
                    gradient: Theme.brand_gradient
                    Icon {
                        x: 14
                        y: 14
                        width: 24
                        height: 24
                        source: Icons.radio_tower
                        color: Theme.white
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 4
                Row {
                    id: title_row
                    Layout.fillWidth: true
                    spacing: 10
                    // The title keeps its whole width; the badge gives way,
                    // down to 60 px. The badge stands at the row's top and
                    // the title takes the row's height, centred in it.
                    readonly property real badge_natural: badge_slot.item ? badge_slot.item.implicitWidth : 0
                    TextLabel {
                        id: title_text
                        objectName: "run_title"
                        width: Math.ceil(implicitWidth)
                        height: Math.max(implicitHeight, badge_slot.height)
                        verticalAlignment: Text.AlignVCenter
                        text: UiState.job_title
                        px: Theme.type_lg
                        font.weight: Font.Bold
                        color: Theme.text_primary
                        horizontalAlignment: Theme.align_start
                    }
                    Loader {
                        id: badge_slot
                        objectName: UiState.job_paused ? "run_paused_badge" : "run_running_badge"
                        width: Math.max(Math.min(title_row.badge_natural, 60),
                                        Math.min(title_row.badge_natural, title_row.width - title_text.width - 10))
                        sourceComponent: UiState.job_paused ? paused_badge : running_badge
                    }
                    Component {
                        id: paused_badge
                        Badge { kind: "warning"; text: Tr.t("En pause"); show_icon: true; icon: Icons.pause }
                    }
                    Component {
                        id: running_badge
                        Badge { kind: "primary"; text: Tr.t("En cours"); show_dot: true }
                    }
                }
                TextLabel {
                    objectName: "run_target"
                    Layout.fillWidth: true
                    text: UiState.job_target
                    px: 13
                    color: Theme.primary_text
                    elide: Text.ElideRight
                    horizontalAlignment: Theme.align_start
                }
            }
            TextLabel {
                id: percent
                objectName: "run_percent"
                // The row's whole height, its figure at the top.
                Layout.fillHeight: true
                text: UiState.job_progress + " %"
                px: 34
                font.weight: Font.Bold
                color: Theme.text_primary
            }
        }

        ProgressBar {
            objectName: "run_bar"
            Layout.fillWidth: true
            Layout.preferredHeight: 12
            value: UiState.job_progress / 100
            gradient: true
        }

        RowLayout {
            objectName: "run_status"
            Layout.fillWidth: true
            spacing: 12
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Loader {
                    objectName: "run_spinner"
                    active: !UiState.job_paused
                    visible: active
                    Layout.preferredWidth: 15
                    Layout.preferredHeight: 15
                    sourceComponent: LoadingSpinner { color: Theme.primary }
                }
                TextLabel {
                    id: action
                    objectName: "run_action"
                    Layout.fillWidth: true
                    text: UiState.process_step_text
                    px: 13
                    color: Theme.text_secondary
                    elide: Text.ElideRight
                    horizontalAlignment: Theme.align_start
                }
            }
            TextLabel {
                id: step
                objectName: "run_step"
                text: panel.step_text
                px: 12.5
                color: Theme.text_tertiary
            }
            Loader {
                id: time_left
                objectName: "run_time_left"
                active: UiState.job_time_left_text !== ""
                visible: active
                sourceComponent: TextLabel {
                    text: UiState.job_time_left_text
                    px: 12.5
                    color: Theme.text_tertiary
                    horizontalAlignment: Theme.align_start
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        Loader {
            id: web_notice
            objectName: "run_web_notice"
            active: UiState.job_web_driven
            visible: active
            Layout.fillWidth: true
            // No narrower than its text's longest word beside the icon.
            Layout.minimumWidth: item ? item.least_width : 0
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: Rectangle {
                readonly property real least_width: Math.ceil(notice_words.contentWidth) + 51
                implicitWidth: Math.max(least_width, Math.ceil(notice_text.implicitWidth) + 51)
                implicitHeight: Math.max(17, Math.ceil(notice_text.implicitHeight)) + 24
                radius: 12
                color: Theme.info_soft
                Icon {
                    x: 12
                    y: 12
                    width: 17
                    height: 17
                    source: Icons.info
                    color: Theme.info_text
                }
                TextLabel {
                    id: notice_text
                    objectName: "run_web_notice_text"
                    x: 39
                    y: 12
                    width: parent.width - 51
                    height: parent.height - 24
                    verticalAlignment: Text.AlignVCenter
                    text: Tr.t("Ce traitement a été lancé depuis le logiciel en ligne : il avance tant que sa page de progression reste ouverte sur le site. Son avancement est suivi ici automatiquement.")
                    px: 12.5
                    color: Theme.info_text
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Theme.align_start
                }
                TextLabel {
                    id: notice_words
                    visible: false
                    width: 1
                    text: notice_text.text
                    px: notice_text.px
                    wrapMode: Text.WordWrap
                }
            }
        }

        Divider { Layout.fillWidth: true }

        Row {
            id: controls
            objectName: "run_controls"
            Layout.fillWidth: true
            spacing: 10
            Loader {
                objectName: "run_pause"
                active: !UiState.job_paused
                visible: active
                sourceComponent: ContentButton {
                    text: Tr.t("Mettre en pause")
                    icon: Icons.pause
                    icon_announced: false
                    enabled: !panel.busy
                    opacity: panel.busy ? 0.5 : 1
                    fades_as_one: true
                    face_color: Theme.surface_raised
                    border_width: 1
                    border_color: Theme.border_strong
                    hover_color: Theme.surface_muted
                    onClicked: UiState.pause_process()
                }
            }
            Loader {
                objectName: "run_resume"
                active: UiState.job_paused
                visible: active
                sourceComponent: ContentButton {
                    text: Tr.t("Reprendre")
                    icon: Icons.play
                    icon_announced: false
                    enabled: !panel.busy
                    opacity: panel.busy ? 0.5 : 1
                    fades_as_one: true
                    content_color: Theme.white
                    face_color: Theme.primary
                    hover_color: Theme.primary_deep
                    pressed_color: Theme.primary_deeper
                    shadow_color: "#404F46E5"
                    onClicked: UiState.resume_process()
                }
            }
            ContentButton {
                objectName: "run_cancel"
                text: Tr.t("Annuler le traitement")
                icon: Icons.x
                icon_announced: false
                enabled: !panel.busy
                opacity: panel.busy ? 0.5 : 1
                content_color: Theme.danger_text
                hover_color: Theme.surface_muted
                face_fades: false
                onClicked: UiState.cancel_job_confirm_open = true
            }
            SoundToggle {
                objectName: "run_sound"
                height: 40
            }
        }

        TextLabel {
            objectName: "run_hint"
            Layout.fillWidth: true
            text: Tr.t("Vous pouvez naviguer dans le logiciel : le traitement continue.")
            px: 12
            color: Theme.text_tertiary
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
    }
}
