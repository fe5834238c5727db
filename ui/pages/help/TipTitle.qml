import QtQuick
import Pivomark

// The bold title line of a tip, in the tip's ink.
BlockText {
    objectName: "help_tip_title"
    text: block.title || ""
    font.weight: Font.Bold
}
