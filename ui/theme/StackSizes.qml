pragma Singleton
import QtQuick
import QtQuick.Layouts

// The least and largest heights of a vertical stack, from the children a
// column lays out: each present child's least (its Layout.minimumHeight)
// and largest (its Layout.maximumHeight) added up, with `spacing` between
// present children and `padding` above and below together. The largest is
// never below the least. Hidden children and repeaters take no room; with
// no child present the stack asks for nothing: least 0, largest unbounded.
// `across` merges what cells ask across a layout's direction (the heights
// of a row's cells, the widths of a column's blocks).
QtObject {
    function vertical(children, spacing, padding) {
        let count = 0, least = 0, largest = 0
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (!child.visible || child instanceof Repeater) continue
            ++count
            least += child.Layout.minimumHeight
            largest += child.Layout.maximumHeight
        }
        if (count === 0) return { least: 0, largest: Infinity }
        const extra = spacing * (count - 1) + padding
        return { least: least + extra, largest: Math.max(largest + extra, least + extra) }
    }

    // Cells { minimum, preferred, maximum, stretch } merged across a layout's
    // direction: the largest least, the smallest largest raised to that
    // least, the largest natural kept between the two, and the smallest
    // stretch. `unbounded` is the value that stands for no bound (Infinity
    // for a layout of this toolkit, the largest finite length where a size is
    // reported as a float). Each value is first held within its bounds: a
    // negative least or natural size counts as 0, a largest past `unbounded`
    // as `unbounded`, a stretch above 1 as 1, and a value that is no number
    // as its bound (0, `unbounded`, 1). With no cell: least and natural 0,
    // largest and stretch `unbounded`.
    function across(cells, unbounded) {
        const floor = v => isNaN(v) ? 0 : Math.max(v, 0)
        const ceiling = v => isNaN(v) ? unbounded : Math.min(v, unbounded)
        let least = 0, largest = unbounded, natural = 0, stretch = unbounded
        for (const cell of cells) {
            least = Math.max(least, floor(cell.minimum))
            largest = Math.min(largest, ceiling(cell.maximum))
            natural = Math.max(natural, floor(cell.preferred))
            stretch = Math.min(stretch, isNaN(cell.stretch) ? 1 : Math.min(cell.stretch, 1))
        }
        largest = Math.max(largest, least)
        return { minimum: least, preferred: Math.min(Math.max(natural, least), largest), maximum: largest, stretch: stretch }
    }
}
