pragma Singleton
import QtQuick
import QtQuick.Layouts

// The least and largest heights of a vertical stack, from the children a
// column lays out: each present child's least (its Layout.minimumHeight)
// and largest (its Layout.maximumHeight) added up, with `spacing` between
// present children and `padding` above and below together. The largest is
// never below the least. Hidden children and repeaters take no room; with
// no child present the stack asks for nothing: least 0, largest unbounded.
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
}
