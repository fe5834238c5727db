import QtQuick
import Pivomark

// The text of one list item, after its dot.
BlockText {}
