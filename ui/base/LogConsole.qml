import QtQuick
import Pivomark

// The dark, terminal-like card in which a running job shows its log: a
// header (status dot, title, count of entries) above a list of 30 px rows,
// or the waiting message while the list is empty. The same in both themes.
// The list only creates the rows in view; the console never moves the view
// itself: new entries appear below until the user scrolls.
Rectangle {
    id: console_card
    property var lines: null
    property bool live: false
    property bool counts_urls: false
    property string title: Tr.t("Journal en direct")
    // The delegate of one entry (its roles in context): the list's width,
    // 30 px high.
    property Component row: default_row

    readonly property int count: list.count
    readonly property string count_text: counts_urls
        ? (count === 1 ? Tr.t("{} URL trouvée", count) : Tr.t("{} URL trouvées", count))
        : (count === 1 ? Tr.t("{} ligne", count) : Tr.t("{} lignes", count))

    implicitHeight: 260
    height: 260
    radius: 14
    color: "#1E2B3B"
    clip: true

    Rectangle {
        objectName: "console_header"
        width: console_card.width
        height: 34
        color: "#17222F"

        Rectangle {
            objectName: "console_dot"
            x: 24
            y: 12.5
            width: 9
            height: 9
            radius: 4.5
            color: console_card.live ? "#22C55E" : "#64748B"
        }
        TextLabel {
            objectName: "console_title"
            x: 24 + 9 + 8
            width: Math.max(0, caption.x - 8 - x)
            height: 34
            text: console_card.title
            px: 12
            font.weight: Font.DemiBold
            color: "#E2E8F0"
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: caption
            objectName: "console_count"
            x: console_card.width - 16 - width
            width: implicitWidth
            height: 34
            text: console_card.count_text
            px: 11.5
            font.family: "Consolas"
            color: "#94A3B8"
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
    }

    ListView {
        id: list
        objectName: "console_list"
        y: 34
        width: console_card.width
        height: 226
        topMargin: 6
        bottomMargin: 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        model: console_card.lines
        delegate: console_card.row
    }

    Loader {
        objectName: "console_empty"
        active: list.count === 0
        visible: active
        y: 34 + 6
        width: console_card.width
        height: 30
        sourceComponent: TextLabel {
            leftPadding: 24
            rightPadding: 16
            text: Tr.t("En attente des premiers journaux...")
            px: 12
            font.family: "Consolas"
            color: "#94A3B8"
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
    }

    Component {
        id: default_row
        TextLabel {
            width: ListView.view ? ListView.view.width : 0
            height: 30
            leftPadding: 24
            rightPadding: 16
            text: (model.time ? model.time + "  " : "") + (model.text || "")
            px: 12
            font.family: "Consolas"
            color: "#CBD5E1"
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
    }
}
