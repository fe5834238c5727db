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
    // One field of every row, as texts: of the state's list model, of a
    // QML ListModel or of a plain array (of rows, or of models whose
    // `modelData` is the row). A binding that calls it reads the state
    // model's revision, so that it runs again when a row changes.
    function texts(rows, field) {
        if (!rows) return []
        if (rows.texts !== undefined) return rows.revision >= 0 ? rows.texts(field) : []
        const text = row => {
            const value = row && row.modelData !== undefined ? row.modelData[field] : row ? row[field] : undefined
            return value === undefined || value === null ? "" : String(value)
        }
        if (rows.get !== undefined && rows.count !== undefined) {
            const out = []
            for (let i = 0; i < rows.count; ++i) out.push(text(rows.get(i)))
            return out
        }
        return Array.from(rows, text)
    }
    // The rows as TextWidths measures them: the state's list model (a
    // binding that calls this reads the model's revision, so that it runs
    // again when a row changes), or an array of the rows of a QML ListModel
    // or of a plain array.
    function measured_rows(rows) {
        if (rows.texts !== undefined) return rows.revision >= 0 ? rows : []
        if (rows.get === undefined || rows.count === undefined) return rows
        const out = []
        for (let i = 0; i < rows.count; ++i) out.push(rows.get(i))
        return out
    }
    // The measures of every row (`TextWidths.widest_rows`): one list of
    // numbers a row, in the order of `measures`, only the rows that no
    // other row matches or passes in every measure.
    function widest_rows(rows, measures) {
        return rows ? TextWidths.widest_rows(measured_rows(rows), measures) : []
    }
    // The largest of `least(widths)` over the rows' measures, 0 for none.
    function widest(rows, measures, least) {
        let w = 0
        for (const widths of widest_rows(rows, measures)) w = Math.max(w, least(widths))
        return w
    }
    // The sum of `width(widths)` over every row, for rows side by side.
    function summed(rows, measures, width) {
        let w = 0
        for (const measured of rows ? TextWidths.distinct_rows(measured_rows(rows), measures) : [])
            w += width(measured) * measured[measured.length - 1]
        return w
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
