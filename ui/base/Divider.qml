import QtQuick
import Pivomark

// The one-line separator between groups of rows: 1 px in the border colour
// across the width the screen gives it.
Rectangle {
    implicitHeight: 1
    height: 1
    color: Theme.border
}
