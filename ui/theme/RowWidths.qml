pragma Singleton
import QtQuick
import PivomarkState

// Widths for the cells of one row that each start at the width they ask for
// and share what the row has left over, or lacks, in equal parts: a cell
// that would fall below its minimum keeps its minimum and the others share
// the rest. And the least width of a text that may take a second line.
QtObject {
    // The narrowest width at which a text `whole` px long on one line, whose
    // longest word is `word` px, breaks into at most two lines: the first
    // line then holds all but at most one word and one space.
    function two_lines(whole, word) {
        return TextWidths.two_lines(whole, word)
    }
    function shared(preferred, minimum, room) {
        var n = preferred.length
        var pinned = []
        for (var i = 0; i < n; ++i) pinned.push(false)
        for (;;) {
            var left = room, free = 0
            for (var j = 0; j < n; ++j) {
                if (pinned[j]) left -= minimum[j]
                else { left -= preferred[j]; ++free }
            }
            var share = free > 0 ? left / free : 0
            var changed = false
            for (var k = 0; k < n; ++k) {
                if (!pinned[k] && preferred[k] + share < minimum[k]) { pinned[k] = true; changed = true }
            }
            if (!changed) {
                var out = []
                for (var m = 0; m < n; ++m) out.push(pinned[m] ? minimum[m] : preferred[m] + share)
                return out
            }
        }
    }
}
