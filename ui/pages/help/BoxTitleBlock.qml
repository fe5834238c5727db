import QtQuick
import Pivomark

// The bold top line of a box of steps.
BlockText {
    font.weight: Font.Bold
    color: Theme.text_primary
}
