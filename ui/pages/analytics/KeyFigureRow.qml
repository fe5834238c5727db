import QtQuick
import QtQuick.Layouts

// A row of key-figure cards 12 px apart: every card starts from the width it
// would like and the room left over (or missing) is shared out equally, each
// card held within its own limits. RowLayout alone would share it in
// proportion to those widths, so the row works the equal share out itself
// and hands it to each card (`share`).
RowLayout {
    id: row
    // The cards that are shown, in order (a missing one as null).
    property var cards: []
    readonly property real share: {
        let count = 0, wanted = 0
        for (const card of cards) {
            if (!card) continue
            ++count
            wanted += card.natural_width
        }
        return count ? (width - spacing * (count - 1) - wanted) / count : 0
    }
    spacing: 12
    implicitHeight: 138
}
