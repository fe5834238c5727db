import QtQuick
import Pivomark

// A brand's wordmark: the rocket mark, then the brand's name with its second
// half in the accent colour; the picture hugs the start of its box.
Item {
    id: wordmark
    property string first: ""
    property string second: ""

    Row {
        id: row
        x: Theme.rtl ? wordmark.width - width : 0
        height: wordmark.height
        spacing: 6
        Icon {
            width: wordmark.height
            height: wordmark.height
            source: Icons.rocket
            color: Theme.primary_text
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            TextLabel {
                text: wordmark.first
                px: 17
                font.weight: Font.Bold
            }
            TextLabel {
                text: wordmark.second
                px: 17
                font.weight: Font.Bold
                color: Theme.primary_text
            }
        }
    }
}
