import QtQuick

// Every item below an item (its visual children, theirs, and so on) whose
// objectName is the one asked for, in tree order: repeated rows carry one
// name, which findChild alone gives only the first of.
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
}
