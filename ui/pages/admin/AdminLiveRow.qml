import QtQuick
import QtQuick.Layouts
import Pivomark

// One row of the admin screen's live lists: a user connected to the website
// or the program, or a running job. The initials, the name with the plan
// and licence badges, a second line, a third line that for a job starts
// with its progress bar and percentage, the status badge and the button
// that enters the account. While any account is being entered every
// connect button of the screen waits, dimmed. The row only shows `entry`
// (the texts come translated) and raises admin_connect_client with its e-mail.
Item {
    id: row
    property var entry: ({})
    readonly property bool connect_enabled: UiState.admin_connecting_email === ""
    readonly property bool hovered: hover.containsMouse
    implicitHeight: Math.max(62, content.implicitHeight + 16)
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight
    // Paddings and gaps (12 + 10 + 3 × 10), the avatar and the button, then
    // what the status badge and the texts ask for; the texts can give way
    // entirely, the status badge down to its own least width.
    implicitWidth: 52 + 34 + 34 + status.implicitWidth + Math.ceil(texts.implicitWidth)
    Layout.minimumWidth: 52 + 34 + 34 + status.Layout.minimumWidth

    Rectangle {
        objectName: "live_row_card"
        anchors.fill: parent
        radius: Theme.radius_md
        color: row.hovered ? Theme.surface_subtle : Theme.surface_raised
        border.width: 1
        border.color: Theme.border
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    RowLayout {
        id: content
        x: 12
        y: 8
        width: row.width - 22
        height: row.height - 16
        spacing: 10
        Avatar {
            objectName: "live_row_avatar"
            size: 34
            text: row.entry.initials
            Layout.minimumWidth: 34
            Layout.maximumWidth: 34
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            id: texts
            objectName: "live_row_text"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.alignment: Qt.AlignVCenter
            spacing: 3
            RowLayout {
                spacing: 6
                Layout.fillWidth: true
                TextLabel {
                    objectName: "live_row_name"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumWidth: 0
                    // Its whole text's width, rounded up so that it is never cut by a fraction.
                    Layout.preferredWidth: Math.ceil(implicitWidth)
                    text: row.entry.name
                    px: Theme.type_base
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    horizontalAlignment: Theme.align_start
                }
                Badge { objectName: "live_row_pack"; kind: "primary"; text: row.entry.pack; Layout.preferredHeight: 20 }
                Badge { objectName: "live_row_licence"; kind: "neutral"; text: row.entry.licence; Layout.preferredHeight: 20 }
            }
            TextLabel {
                objectName: "live_row_line2"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                text: row.entry.line2
                px: 12
                color: Theme.text_secondary
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                Loader {
                    objectName: "live_row_progress"
                    active: row.entry.has_progress === true
                    visible: active
                    Layout.minimumWidth: 120
                    Layout.preferredWidth: 120
                    Layout.maximumWidth: 120
                    Layout.minimumHeight: 6
                    Layout.preferredHeight: 6
                    Layout.maximumHeight: 6
                    Layout.alignment: Qt.AlignVCenter
                    sourceComponent: ProgressBar {
                        width: 120
                        height: 6
                        gradient: true
                        value: row.entry.progress / 100
                    }
                }
                Loader {
                    objectName: "live_row_percent"
                    active: row.entry.has_progress === true
                    visible: active
                    Layout.fillHeight: true
                    sourceComponent: TextLabel {
                        text: row.entry.progress + " %"
                        px: 12
                        font.weight: Font.Bold
                        color: Theme.primary_text
                        horizontalAlignment: Theme.align_start
                    }
                }
                TextLabel {
                    objectName: "live_row_line3"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumWidth: 0
                    text: row.entry.line3
                    px: 11.5
                    color: Theme.text_tertiary
                    elide: Text.ElideRight
                    horizontalAlignment: Theme.align_start
                }
            }
        }
        Badge {
            id: status
            objectName: "live_row_status"
            kind: row.entry.status_kind
            text: row.entry.status
            show_dot: true
            Layout.alignment: Qt.AlignTop
        }
        Item {
            id: connect
            objectName: "live_row_connect"
            Layout.minimumWidth: 34
            Layout.preferredWidth: 34
            Layout.maximumWidth: 34
            Layout.preferredHeight: 34
            Layout.alignment: Qt.AlignTop
            opacity: row.connect_enabled ? 1 : 0.4
            Rectangle {
                objectName: "live_row_connect_face"
                anchors.fill: parent
                radius: 9
                border.width: 1
                border.color: Theme.border
                // Eases in and out over 120 ms, under the pointer and off it.
                color: row.connect_enabled && connect_area.containsMouse ? Theme.surface_muted : "transparent"
                Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
            }
            Icon {
                objectName: "live_row_connect_icon"
                x: 8.5
                y: 8.5
                width: 17
                height: 17
                source: Icons.sign_in
                color: Theme.text_secondary
            }
            MouseArea {
                id: connect_area
                objectName: "live_row_connect_area"
                anchors.fill: parent
                enabled: row.connect_enabled
                hoverEnabled: true
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: UiState.admin_connect_client(row.entry.email)
            }
        }
    }
}
