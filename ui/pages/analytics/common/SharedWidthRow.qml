import QtQuick
import QtQuick.Layouts

// A row of cards 12 px apart that shares its width by content: every card
// starts from the width it would like (`natural_width`) and the room left
// over (or missing) is shared out equally, each card held within its own
// limits. RowLayout alone would share it in proportion to those widths, so
// the row works the equal share out itself and hands it to each card
// (`share`), which asks for natural_width + share. A card whose blocks
// share the row equally whatever their contents asks for `widest_minimum`
// in each block instead: the row then splits evenly, no block below its
// least width.
RowLayout {
    id: row
    // The cards that are shown, in order (a missing one as null).
    property var cards: []
    // The narrowest the row can be: its cards at their minimum widths, 12 px
    // apart, which the page keeps by scrolling sideways below it.
    readonly property real minimum_width: {
        let count = 0, least = 0
        for (const card of cards) {
            if (!card) continue
            ++count
            least += card.minimum_width !== undefined ? card.minimum_width : Math.max(0, card.Layout.minimumWidth)
        }
        return count ? least + spacing * (count - 1) : 0
    }
    readonly property real widest_minimum: {
        let widest = 0
        for (const card of cards)
            if (card) widest = Math.max(widest, card.minimum_width)
        return widest
    }
    // The width the row would like: its cards at their natural widths,
    // 12 px apart.
    readonly property real natural_width: {
        let count = 0, wanted = 0
        for (const card of cards) {
            if (!card) continue
            ++count
            wanted += card.natural_width
        }
        return count ? wanted + spacing * (count - 1) : 0
    }
    readonly property real wanted_share: {
        let count = 0
        for (const card of cards)
            if (card) ++count
        return count ? (width - natural_width) / count : 0
    }
    // Handed to the cards after the layout pass that changed it, never
    // inside one: a new share resizes the cards, and their new sizes must
    // not start the row's layout again within the same pass.
    property real share: 0
    onWanted_shareChanged: Qt.callLater(row.apply_share)
    Component.onCompleted: apply_share()
    function apply_share() { share = wanted_share }
    spacing: 12
}
