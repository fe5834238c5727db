import QtQuick
import Pivomark

// A card of engine choices: its heading and subtitle above the grid of the
// given engines (the answer engines with `geo`, the search engines
// otherwise); a click on an engine raises `engine_toggled` with its key.
PageCard {
    id: card
    property string title
    property string subtitle
    property bool geo
    property var engines: []
    // The engines as lines read from the state, in place of `engines`.
    property EngineLines engine_lines: null
    // The room the grid keeps under its last line of engines: its cells'
    // 10 px gap, or none where the card ends its padding under the cards.
    property alias grid_end_gap: grid.end_gap
    signal engine_toggled(string key)

    implicitHeight: heading.height + 12 + grid.height + 28
    height: implicitHeight
    // Its heading's lines whole inside the 16 px paddings, as its least and
    // natural width; the grid's cells share whatever width it is given.
    implicitWidth: Math.max(heading.implicitWidth, grid.implicitWidth) + 32
    SectionHeading {
        id: heading
        x: 16
        y: 14
        width: card.width - 32
        title: card.title
        subtitle: card.subtitle
    }
    EngineChoiceGrid {
        id: grid
        x: 16
        y: heading.y + heading.height + 12
        width: card.width - 32
        height: implicitHeight
        card_height: 54
        engines: card.engines
        engine_lines: card.engine_lines
        geo: card.geo
        onEngine_toggled: key => card.engine_toggled(key)
    }
}
