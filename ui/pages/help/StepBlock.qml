import QtQuick
import Pivomark

// The text of a numbered step, centred against its 24 px disc while it
// takes a single line.
BlockText {
    height: Math.max(24, implicitHeight)
    verticalAlignment: Text.AlignVCenter
}
