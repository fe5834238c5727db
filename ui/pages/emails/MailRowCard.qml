import QtQuick
import QtQuick.Layouts
import Pivomark

// One e-mail of the list: a 60 px card with the mail icon, the subject
// above the date, the e-mail's type as a badge and a chevron. The open
// e-mail's row wears the accent border; colours change at once. A click
// opens the e-mail. A long subject is cut first; once the text column has
// no room left the badge gives way too, down to 60 px at most.
Rectangle {
    id: row
    property var mail: ({})
    readonly property bool selected: mail.id === UiState.open_mail_id
    // The row's fixed parts: paddings 14 and 12, the 36 px icon square, the
    // 16 px chevron and the three 12 px gaps between the cells.
    readonly property real fixed_width: 14 + 36 + 12 + 12 + 12 + 16 + 12
    // Towards its list: the fixed parts with the text column's and the
    // badge's natural widths, or at least the badge's least width.
    implicitWidth: fixed_width + Math.max(subject_line.implicitWidth, date_line.implicitWidth) + badge.implicitWidth
    Layout.preferredWidth: implicitWidth
    Layout.minimumWidth: fixed_width + badge.Layout.minimumWidth
    height: 60
    radius: 12
    border.width: 1
    border.color: selected ? Theme.primary : Theme.border
    color: selected ? Theme.primary_soft : (area.containsMouse ? Theme.surface_subtle : Theme.surface_raised)

    Rectangle {
        x: 14
        y: 12
        width: 36
        height: 36
        radius: 10
        color: Theme.surface_muted
        Icon { x: 9; y: 9; width: 18; height: 18; source: Icons.mail; color: Theme.primary }
    }
    Column {
        x: 14 + 36 + 12
        width: Math.max(0, badge.x - x - 12)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        TextLabel {
            id: subject_line
            objectName: "mail_row_subject"
            width: parent.width
            text: row.mail.subject || ""
            px: 13.5
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            horizontalAlignment: Theme.align_start
            Accessible.name: text
        }
        TextLabel {
            id: date_line
            objectName: "mail_row_date"
            width: parent.width
            text: row.mail.date_label || ""
            px: 12
            color: Theme.text_tertiary
            elide: Text.ElideRight
            horizontalAlignment: Theme.align_start
        }
    }
    Badge {
        id: badge
        objectName: "mail_row_kind"
        x: chevron.x - 12 - width
        y: 18
        width: Math.max(Layout.minimumWidth, Math.min(implicitWidth, row.width - row.fixed_width))
        kind: "primary"
        text: row.mail.type_label || ""
    }
    Icon {
        id: chevron
        x: row.width - 12 - 16
        y: 22
        width: 16
        height: 16
        source: Icons.chevron_right
        color: Theme.text_tertiary
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.open_mail(row.mail.id)
    }
}
