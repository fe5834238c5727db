import QtQuick
import QtQuick.Layouts
import Pivomark

// The engines of one family (search engines, or AI answer engines with
// `geo`) as selectable cards, `columns` a line, 10 px apart: a check box and
// the engine's logo, with `labelled` the logo on a plate followed by the
// engine's name over its kind. The selection comes with the rows; a click on
// an available engine asks for a toggle, an unavailable engine is faded and
// inert. The cards are worked with the pointer only: no keyboard focus, no keys.
Item {
    id: grid
    property var engines: []
    property bool geo: false
    property int columns: 2
    property real card_height: 66
    property bool labelled: false
    // How much narrower than an equal share of the width a cell is: the
    // engine steps leave half a pixel, the ping page's tiles none.
    property real cell_trim: 0.5
    signal engine_toggled(string key)

    // The room kept under the last line of cards: the engine lists keep
    // their cells' whole 10 px gap there, the ping page's tiles none.
    property real end_gap: 10
    readonly property real cell_width: (width + 10) / shown_columns - cell_trim
    readonly property int lines: Math.ceil(family.count / shown_columns)

    // A labelled tile asks for its check box, plate and wider line side by
    // side, with its 12 px paddings and gaps: the grid measures that over
    // every engine of the family, made or not. It asks for one column of
    // such tiles, and shows no more of the `columns` asked than fit its
    // width, so that no tile is narrower than its lines.
    readonly property string kind_text: geo ? Tr.t("IA générative (GEO)") : Tr.t("Moteur de recherche")
    readonly property real widest_name: labelled
        ? RowWidths.widest(family.engines.filter(row => !!row.geo === grid.geo),
                           [{ field: "label", font: name_face.font, measure: "line" }], widths => widths[0])
        : 0
    readonly property real tile_minimum: labelled ? 20 + 96 + Math.max(widest_name, kind_face.implicitWidth) + 48 : 0
    readonly property int shown_columns: tile_minimum > 0
        ? Math.max(1, Math.min(columns, Math.floor((width + 10) / (tile_minimum + 10))))
        : columns
    Layout.minimumWidth: tile_minimum
    TextLabel {
        id: name_face
        visible: false
        px: Theme.type_base
        font.weight: Font.DemiBold
    }
    TextLabel {
        id: kind_face
        visible: false
        text: grid.kind_text
        px: Theme.type_xs
    }

    implicitHeight: lines > 0 ? lines * (card_height + 10) - 10 + end_gap : 0

    // The family's engines, `columns` a line; a toggle changes only its
    // line, whose cards keep their places: a changed row changes its
    // card's marks, which then fade to their new colours and keep the
    // pointer's hover; extra lines go from the end, new ones come at the end.
    // They come from `engines` unless the page gives `engine_lines`, which
    // reads the state's list itself and so keeps no copy of it in script.
    property EngineLines engine_lines: null
    readonly property EngineLines family: engine_lines ? engine_lines : own_lines
    EngineLines {
        id: own_lines
        engines: grid.engine_lines ? [] : grid.engines
    }
    Binding { target: grid.family; property: "geo"; value: grid.geo }
    Binding { target: grid.family; property: "columns"; value: grid.shown_columns }

    // Cells of an equal share of the width plus the 10 px gap, line after
    // line, each holding its card 5 px in from every side; only the lines
    // in view are made.
    InViewList {
        x: -5
        y: -5
        width: grid.width + 10
        model: family.lines
        delegate: Item {
            id: line
            required property var cells
            width: grid.width + 10
            height: grid.card_height + 10
            Repeater {
                model: line.cells.length
                delegate: Item {
                    id: cell
                    required property int index
                    readonly property var row: line.cells[index] || ({})
                    x: index * grid.cell_width
                    width: grid.cell_width
                    height: grid.card_height + 10
                    EngineCard {
                        x: 5
                        y: 5
                        width: parent.width - 10
                        height: grid.card_height
                        row: cell.row
                        onToggled: grid.engine_toggled(String(cell.row.key))
                    }
                }
            }
        }
    }

    component EngineCard: Item {
        id: card
        property var row: ({})
        signal toggled()
        readonly property bool available: !!row.available
        readonly property bool selected: !!row.selected
        readonly property bool hovered: pointer.containsMouse && available
        objectName: "engine_" + row.key
        opacity: available ? 1 : 0.55
        // A labelled tile asks for its check box, plate and wider line side
        // by side, with its 12 px paddings and gaps, and for its tallest
        // cell's height; the grid sizes its tiles itself.
        readonly property var labelled_row: grid.labelled ? labelled_cells.item : null
        implicitWidth: labelled_row ? 20 + 96 + labelled_row.text_width + 48 : 0
        implicitHeight: labelled_row ? Math.max(20, labelled_row.implicitHeight) : 0
        Layout.minimumWidth: implicitWidth
        // Faded as one picture, so the frame does not show through its marks.
        layer.enabled: !available

        Rectangle {
            objectName: "engine_frame"
            anchors.fill: parent
            radius: 12
            color: card.selected ? Theme.primary_soft : Theme.surface_raised
            border.width: card.selected ? 1.5 : 1
            border.color: card.selected ? Theme.primary : card.hovered ? Theme.border_strong : Theme.border
            Behavior on color { ColorAnimation { duration: 120 } }
            Behavior on border.color { ColorAnimation { duration: 120 } }
        }
        Row {
            x: grid.labelled ? 12 : (parent.width - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: grid.labelled ? 12 : 10
            Rectangle {
                objectName: "engine_check"
                width: 20
                height: 20
                radius: 6
                anchors.verticalCenter: parent.verticalCenter
                color: card.selected ? Theme.primary : Theme.surface_raised
                border.width: card.selected ? 0 : 1.5
                border.color: Theme.border_strong
                Loader {
                    objectName: "engine_check_mark"
                    active: card.selected
                    visible: active
                    x: 3
                    y: 3
                    // A labelled tile speaks through its logo and its two
                    // lines only: there the mark is a decoration.
                    sourceComponent: Icon {
                        width: 14
                        height: 14
                        source: Icons.check
                        color: Theme.white
                        announced: !grid.labelled
                    }
                }
            }
            Image {
                objectName: "engine_logo"
                visible: !grid.labelled
                width: 96
                height: 26
                anchors.verticalCenter: parent.verticalCenter
                fillMode: Image.PreserveAspectFit
                smooth: true
                source: Icons.engine_logo(card.row.key)
                Accessible.role: Accessible.Graphic
            }
            Loader {
                id: labelled_cells
                objectName: "engine_labelled"
                active: grid.labelled
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: Row {
                    spacing: 12
                    readonly property real text_width: Math.max(name_line.implicitWidth, kind_line.implicitWidth)
                    // The logo on a white plate with a soft shadow in the dark
                    // theme, on the card in the light one.
                    Rectangle {
                        id: plate
                        objectName: "engine_plate"
                        width: 96
                        height: 36
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.dark ? Theme.white : "transparent"
                        Shadow {
                            z: -1
                            target: plate
                            radius: 0
                            offset_y: Theme.dark ? 2 : 0
                            blur: Theme.dark ? 6 : 0
                            color: Theme.dark ? "#40000000" : "transparent"
                        }
                        Image {
                            x: 9
                            y: 7
                            width: 78
                            height: 22
                            fillMode: Image.PreserveAspectFit
                            smooth: true
                            source: Icons.engine_logo(card.row.key)
                            Accessible.role: Accessible.Graphic
                        }
                    }
                    Column {
                        width: Math.max(0, card.width - 12 - 20 - 12 - 96 - 12 - 12)
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        TextLabel {
                            id: name_line
                            objectName: "engine_name"
                            width: parent.width
                            // One line, whole: only the kind below gives way.
                            text: card.row.label || ""
                            px: Theme.type_base
                            font.weight: Font.DemiBold
                            color: Theme.text_primary
                            horizontalAlignment: Theme.align_start
                        }
                        TextLabel {
                            id: kind_line
                            objectName: "engine_kind"
                            width: parent.width
                            text: grid.kind_text
                            px: Theme.type_xs
                            color: Theme.text_tertiary
                            elide: Text.ElideRight
                            horizontalAlignment: Theme.align_start
                        }
                    }
                }
            }
        }
        MouseArea {
            id: pointer
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: if (card.available) card.toggled()
        }
    }
}
