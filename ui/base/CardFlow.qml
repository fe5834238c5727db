import QtQuick
import Pivomark

// The wrapping flow of cards (site cards and their skeleton tiles, the
// engine progress cards, the blocks of the automatic-update panel): left to
// right in model order, 12 px apart, a new row 12 px lower when the next
// card would pass the right edge. Its height is what its rows need.
Flow {
    spacing: Theme.space_3
}
