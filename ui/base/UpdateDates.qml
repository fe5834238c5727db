import QtQuick
import Pivomark

// A site's last and next update dates: a clock, "Dernière MAJ :" and the
// last date, a middle dot, a calendar, "Prochaine MAJ :" and the next date,
// 5 px apart, always in this order (a right-to-left language only aligns
// each text to the right in its own box). On one line when its width
// allows; narrower, the next date goes on to a second line and the dot is
// not drawn, so that it never widens its card. An empty date shows "—";
// any other text is shown as given. While `automatic`, the calendar and the
// next date take the success colour. A screen reader reads each text as
// shown, the separator as "·".
Item {
    id: dates
    property string last_update: ""
    property string next_update: ""
    property bool automatic: false
    readonly property color next_color: automatic ? Theme.success_text : Theme.text_primary
    // The narrowest it may be: the wider of its two dates.
    readonly property real min_width: Math.max(last_part.implicitWidth, next_part.implicitWidth)
    implicitWidth: last_part.implicitWidth + 5 + next_part.implicitWidth
    implicitHeight: lines.implicitHeight

    function shown(date) { return date === "" ? "—" : date }

    component Caption: TextLabel {
        anchors.verticalCenter: parent.verticalCenter
        px: 12
        color: Theme.text_tertiary
        horizontalAlignment: Theme.align_start
    }
    component Date: Caption { font.weight: Font.Bold; color: Theme.text_primary }
    component DateIcon: Icon {
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        Accessible.ignored: true
    }

    Flow {
        id: lines
        width: dates.width
        spacing: 5
        Row {
            id: last_part
            spacing: 5
            DateIcon { objectName: "last_icon"; source: Icons.clock; color: Theme.text_tertiary }
            Caption { objectName: "last_caption"; text: Tr.t("Dernière MAJ :") }
            Date { objectName: "last_date"; text: dates.shown(dates.last_update) }
            Caption {
                objectName: "dates_separator"
                text: "·"
                Accessible.name: "·"
                opacity: next_part.y === last_part.y ? 1 : 0
            }
        }
        Row {
            id: next_part
            spacing: 5
            DateIcon {
                objectName: "next_icon"
                source: Icons.calendar
                color: dates.automatic ? Theme.success_text : Theme.text_tertiary
            }
            Caption { objectName: "next_caption"; text: Tr.t("Prochaine MAJ :") }
            Date { objectName: "next_date"; text: dates.shown(dates.next_update); color: dates.next_color }
        }
    }
}
