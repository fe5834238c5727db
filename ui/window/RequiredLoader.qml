import QtQuick
import Pivomark

// A loader of content the window cannot go on without: content that cannot
// be made ends the program with a log line naming the loader, since the
// window would otherwise go on without it, with no way to reach what it
// holds. `what` names the kind of content in that line.
Loader {
    id: loader
    property string what: "partie"
    onStatusChanged: {
        if (status === Loader.Error)
            FatalError.end(loader.what + " impossible à créer : " + (loader.objectName || "?")
                           + (String(loader.source) !== "" ? " (" + loader.source + ")" : ""))
    }
}
