import QtQuick
import Pivomark

// One visit of the journal, 38 px high, in the columns of the table head:
// number, date, IP, place, a country chip, the device with its icon and,
// on wide screens, the page visited. Highlighted under the pointer; every
// row but the last is closed by a 1 px line.
Rectangle {
    id: visit_row
    property var visit: ({})
    property bool last: false
    property real place_width: 0
    property real country_width: 52
    property real device_width: 96
    property real page_width: 0
    property bool show_page: false
    readonly property string device: visit.device || ""
    readonly property string device_kind: visit.device_kind || ""
    height: 38
    radius: 8
    color: hover.hovered ? Theme.surface_subtle : "transparent"

    Rectangle {
        objectName: "visit_separator"
        visible: !visit_row.last
        y: 37
        width: visit_row.width
        height: 1
        color: Theme.border
    }
    Row {
        leftPadding: 12
        spacing: 8
        height: 38
        // The number and the date are never shortened: one a little wider
        // than its column runs on into the gap after it.
        Cell {
            objectName: "visit_number"
            width: 44
            text: String(visit_row.visit.row || 0)
            px: 12
            color: Theme.text_tertiary
            elide: Text.ElideNone
        }
        Cell { objectName: "visit_date"; width: 132; text: visit_row.visit.date || ""; elide: Text.ElideNone }
        Cell {
            objectName: "visit_ip"
            width: 118
            text: visit_row.visit.ip || ""
            // Where Consolas is missing, the system puts its monospace face
            // in its place.
            font.family: "Consolas"
            color: Theme.text_secondary
        }
        // The place has no other column to be read in: one too long for its
        // column goes on a second line, the row staying 38 px high, and one
        // longer still ends with "…".
        TwoLineCell {
            id: place
            objectName: "visit_place"
            width: visit_row.place_width
            text: visit_row.visit.place || ""
        }
        Item {
            width: visit_row.country_width
            height: 38
            Rectangle {
                objectName: "visit_country_chip"
                y: 8
                width: country.implicitWidth + 12
                height: 22
                radius: 6
                color: Theme.surface_muted
                TextLabel {
                    id: country
                    objectName: "visit_country"
                    anchors.centerIn: parent
                    text: visit_row.visit.country || ""
                    px: 11
                    font.weight: Font.Bold
                    horizontalAlignment: Theme.align_start
                }
            }
        }
        Item {
            width: visit_row.device_width
            height: 38
            Icon {
                objectName: "visit_device_icon"
                y: 12
                width: 14
                height: 14
                color: Theme.text_secondary
                source: visit_row.device_kind === "mobile" ? Icons.smartphone
                      : visit_row.device_kind === "tablet" ? Icons.tablet : Icons.monitor
            }
            TextLabel {
                objectName: "visit_device"
                x: 20
                height: 38
                text: visit_row.device
                px: 12.5
                color: Theme.text_secondary
                horizontalAlignment: Theme.align_start
                verticalAlignment: Text.AlignVCenter
            }
        }
        Loader {
            objectName: "visit_page"
            active: visit_row.show_page
            visible: active
            // Nor has the page: an address too long for the column goes on
            // a second line, and only one longer still ends with "…".
            sourceComponent: TwoLineCell {
                width: visit_row.page_width
                text: visit_row.visit.url || ""
                color: Theme.primary_text
            }
        }
    }
    // The row lights up under the pointer without taking the hover from
    // the tooltips of its cut cells.
    HoverHandler { id: hover }

    // A cell cut with "…" shows its whole text in a tooltip under the pointer.
    component Cell: TextLabel {
        id: cell
        height: 38
        px: 12.5
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: Theme.align_start
        verticalAlignment: Text.AlignVCenter
        Loader {
            objectName: "visit_cell_tooltip"
            anchors.fill: parent
            active: cell.truncated
            sourceComponent: TooltipArea { text: cell.text }
        }
    }
    component TwoLineCell: Cell {
        wrapMode: Text.Wrap
        maximumLineCount: 2
        lineHeight: lineCount > 1 ? 0.9 : 1
        early_natural_size: false
    }
}
