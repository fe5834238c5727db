import QtQuick
import Pivomark

// A tip of an article: in amber with the information mark, or, for an
// information tip ("tip-info"), in blue with the calendar; the title line
// exists only while the record has a title.
Rectangle {
    id: tip_card
    property var block: ({})
    objectName: "help_block_tip"
    readonly property bool info: block.kind === "tip-info"
    readonly property color ink: info ? (Theme.dark ? "#93C5FD" : "#0D47A1") : (Theme.dark ? "#FCD34D" : "#B76E00")
    implicitWidth: 59 + Math.max(tip_title.item ? tip_title.item.implicitWidth : 0, tip_text.implicitWidth)
    height: Math.max(19, tip_column.implicitHeight) + 28
    radius: 10
    color: info ? (Theme.dark ? "#220984E3" : "#E3F2FD") : (Theme.dark ? "#22F59E0B" : "#FFF8E1")
    border.width: 1
    border.color: info ? (Theme.dark ? "#550984E3" : "#BBDEFB") : (Theme.dark ? "#55F59E0B" : "#FFEEBA")
    Icon {
        objectName: "help_tip_icon"
        x: 14
        y: 14
        width: 19
        height: 19
        source: tip_card.info ? Icons.calendar : Icons.info
        color: tip_card.ink
    }
    Column {
        id: tip_column
        x: 45
        y: 14
        width: parent.width - 59
        spacing: 3
        Loader {
            id: tip_title
            active: (tip_card.block.title || "") !== ""
            visible: active
            width: parent.width
            sourceComponent: TipTitle {
                block: tip_card.block
                color: tip_card.ink
            }
        }
        BlockText {
            id: tip_text
            objectName: "help_tip_text"
            width: parent.width
            block: tip_card.block
            px: 13.5
            color: tip_card.info ? (Theme.dark ? "#BFDBFE" : "#0D47A1") : (Theme.dark ? "#FDE68A" : "#8A5300")
        }
    }
}
