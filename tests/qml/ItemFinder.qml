import QtQuick

// Every item below an item (its visual children, theirs, and so on) whose
// objectName is the one asked for, in tree order: repeated rows carry one
// name, which findChild alone gives only the first of. Also the items a
// screen reader meets as pictures, the item itself included.
QtObject {
    function all(item, name) {
        var found = []
        function walk(it) {
            for (var i = 0; it && it.children && i < it.children.length; ++i) {
                var child = it.children[i]
                if (child.objectName === name) found.push(child)
                walk(child)
            }
        }
        walk(item)
        return found
    }
    function pictures(item) {
        var found = []
        function walk(it) {
            if (it.Accessible.role === Accessible.Graphic && !it.Accessible.ignored) found.push(it)
            for (var i = 0; it.children && i < it.children.length; ++i) walk(it.children[i])
        }
        walk(item)
        return found
    }
}
