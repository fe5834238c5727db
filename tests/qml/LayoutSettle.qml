import QtQuick

// Lays out every layout and positioner below an item at once, inner ones
// first, so that a test reads the geometry of the state it has just set
// instead of waiting for the next frame.
QtObject {
    function settle(item) {
        for (var pass = 0; pass < 2; ++pass) lay_out(item)
    }
    function lay_out(item) {
        for (var i = 0; i < item.children.length; ++i) lay_out(item.children[i])
        if (typeof item.forceLayout === "function") item.forceLayout()
    }
}
