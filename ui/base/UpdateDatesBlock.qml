import QtQuick
import Pivomark

// A site's last and next update dates: a clock, "Dernière MAJ :" and the
// last date, a middle dot, a calendar, "Prochaine MAJ :" and the next date,
// 5 px apart, always in this order (a right-to-left language only aligns
// each text to the right in its own box), on one line: a narrower box keeps
// the line from its start, or, while `wraps`, puts the next date, its
// calendar and caption on a second line 5 px under the first. An empty
// date shows "—";
// any other text is shown as given. While `automatic`, the calendar and the
// next date take the success colour. A screen reader reads each text as
// shown, the separator as "·".
Item {
    id: dates
    property string last_update: ""
    property string next_update: ""
    property bool automatic: false
    property bool wraps: false
    readonly property color next_color: automatic ? Theme.success_text : Theme.text_primary
    // The narrowest it may be: the whole line.
    readonly property real min_width: implicitWidth
    implicitWidth: Math.ceil(last_part.implicitWidth + lines.spacing + next_part.implicitWidth)
    // The line without its two dates (icons, captions, separator and gaps,
    // the same for every site), and the dates' font: a list measures its
    // sites' dates with them, those of the blocks not made included.
    readonly property real frame_width: last_part.implicitWidth + lines.spacing + next_part.implicitWidth
                                        - last_date.implicitWidth - next_date.implicitWidth
    readonly property font date_font: last_date.font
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
        width: dates.wraps ? dates.width : dates.implicitWidth
        spacing: 5
        Row {
            id: last_part
            spacing: 5
            DateIcon { objectName: "last_icon"; source: Icons.clock; color: Theme.text_tertiary }
            Caption { objectName: "last_caption"; text: Tr.t("Dernière MAJ :") }
            Date { id: last_date; objectName: "last_date"; text: dates.shown(dates.last_update) }
            Caption {
                objectName: "dates_separator"
                text: "·"
                Accessible.name: "·"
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
            Date { id: next_date; objectName: "next_date"; text: dates.shown(dates.next_update); color: dates.next_color }
        }
    }
}
