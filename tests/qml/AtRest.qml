import QtQuick

// Whether everything below an item is at rest: no animation of a Behavior
// running and no picture still loading. A test waits on this before it
// reads pixels, instead of giving animations a fixed time to end.
// `made` says only whether no asynchronous loader below it is still
// making its item.
QtObject {
    function made(item) {
        if (!item) return true
        if (item.asynchronous !== undefined) {
            if (item.status === Loader.Loading) return false
            // Active with something to make, and nothing made yet.
            if (item.active && item.item === null && item.status !== Loader.Error
                    && (item.sourceComponent !== null || item.source.toString() !== "")) return false
        }
        var list = item.children
        for (var i = 0; list && i < list.length; ++i) if (!made(list[i])) return false
        return true
    }
    function at_rest(item) {
        if (!item) return true
        if (item.status !== undefined && item.sourceSize !== undefined && item.status === Image.Loading) return false
        var lists = [item.children, item.resources]
        for (var l = 0; l < lists.length; ++l) {
            var list = lists[l]
            if (!list) continue
            for (var i = 0; i < list.length; ++i) {
                var child = list[i]
                if (child.animation !== undefined && child.animation && child.animation.running) return false
                if (child.children !== undefined && !at_rest(child)) return false
            }
        }
        return true
    }
}
