import QtQuick
import Pivomark

// A heading inside an article, bold and a little larger than its text.
BlockText {
    px: 14.5
    font.weight: Font.Bold
    color: Theme.text_primary
}
