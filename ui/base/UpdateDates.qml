import QtQuick
import Pivomark

// A site's last and next update dates on one line: two captions, their
// dates and a middle dot between the halves. A screen reader reads each text
// as shown, the separator as "·".
Row {
    id: dates
    property string last_caption: ""
    property string last_date: ""
    property string next_caption: ""
    property string next_date: ""
    spacing: 6
    layoutDirection: Theme.rtl ? Qt.RightToLeft : Qt.LeftToRight

    component Caption: TextLabel { px: Theme.type_sm; color: Theme.text_tertiary }
    component Date: TextLabel { px: Theme.type_sm; font.weight: Font.DemiBold; color: Theme.text_primary }

    Caption { objectName: "last_caption"; text: dates.last_caption }
    Date { objectName: "last_date"; text: dates.last_date }
    TextLabel {
        objectName: "dates_separator"
        px: Theme.type_sm
        color: Theme.text_tertiary
        text: "·"
        Accessible.name: "·"
    }
    Caption { objectName: "next_caption"; text: dates.next_caption }
    Date { objectName: "next_date"; text: dates.next_date }
}
