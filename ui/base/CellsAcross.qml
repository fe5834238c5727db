import QtQml

// What a row asks of its holder across its cells (a row's height, for one):
// the largest least size, the smallest largest size raised to that least,
// the largest natural size kept between the two, and the smallest stretch.
// Each cell is { minimum, preferred, maximum, stretch }; with no cell, all 0.
QtObject {
    property var cells: []
    readonly property var info: {
        if (cells.length === 0) return { minimum: 0, preferred: 0, maximum: 0, stretch: 0 }
        var least = 0, largest = Infinity, natural = 0, stretch = Infinity
        for (var i = 0; i < cells.length; ++i) {
            least = Math.max(least, cells[i].minimum)
            largest = Math.min(largest, cells[i].maximum)
            natural = Math.max(natural, cells[i].preferred)
            stretch = Math.min(stretch, cells[i].stretch)
        }
        largest = Math.max(largest, least)
        return { minimum: least, preferred: Math.min(Math.max(natural, least), largest), maximum: largest, stretch: stretch }
    }
}
