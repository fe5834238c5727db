import QtQuick
import Pivomark

// The dark, terminal-like card in which a running job shows its log: a
// header (status dot, title, count of entries) above a list of 30 px rows
// (the percentage tag, a tick, the "URL trouvée :" label when it counts
// URLs, the message, cut at its end when too long, its time at the end;
// the newest first, highlighted), or the waiting message while the list is
// empty. The same in both themes.
// The list only creates the rows in view; the console never moves the view
// itself: it keeps its distance from the list's top, and the rows move
// under it as entries come. The header and
// the rows end on the card's rounded corners; `corner_color` is what lies
// around the card (the page's background unless told).
Rectangle {
    id: console_card
    property var lines: null
    property color corner_color: Theme.bg_app
    property bool live: false
    property bool counts_urls: false
    property string title: Tr.t("Journal en direct")
    // The console's face, asked for by name; where it is missing, the
    // system's monospace face stands in.
    readonly property string mono: "Consolas"

    readonly property int count: list.count
    readonly property string count_text: counts_urls
        ? (count === 1 ? Tr.t("{} URL trouvée", count) : Tr.t("{} URL trouvées", count))
        : (count === 1 ? Tr.t("{} ligne", count) : Tr.t("{} lignes", count))

    implicitHeight: 260
    height: 260
    // The row's cells keep their order in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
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
            font.family: console_card.mono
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
        delegate: entry_row
        // While there is no row, the waiting line takes the first row's
        // slot: the list then holds that one 30 px line.
        header: Loader {
            objectName: "console_empty"
            active: list.count === 0
            visible: active
            width: list.width
            height: active ? 30 : 0
            sourceComponent: waiting_line
        }
        // Where the reader left the view, from the list's top. A line that
        // comes above keeps it there, so the rows in view move down: the
        // view itself never follows the rows.
        property real offset: -topMargin
        onContentYChanged: offset = contentY - originY
        onOriginYChanged: {
            contentY = originY + offset
            returnToBounds()
        }
    }

    // The waiting line, in the list's first slot while it has no row.
    Component {
        id: waiting_line
        Row {
            leftPadding: 24
            spacing: 12
            TextLabel {
                objectName: "console_empty_glyph"
                height: 30
                // From the symbol font, as the rows' tick, so that it keeps
                // the console's colour rather than the emoji's own paint.
                text: "⏳"
                px: 12
                font.family: "Noto Sans Symbols2"
                color: "#E2E8F0"
                verticalAlignment: Text.AlignVCenter
            }
            TextLabel {
                objectName: "console_empty_text"
                height: 30
                text: Tr.t("En attente des premiers journaux...")
                px: 13
                font.family: console_card.mono
                color: "#E2E8F0"
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
            }
        }
    }

    FrameCorners {
        objectName: "console_corners"
        radius: 14
        color: console_card.corner_color
    }

    Component {
        id: entry_row
        Item {
            id: entry
            readonly property int row_index: index
            readonly property string percent: model.percent || ""
            readonly property string text: model.text || ""
            readonly property string time: model.time || ""
            width: ListView.view ? ListView.view.width : 0
            height: 30

            Rectangle {
                objectName: "row_highlight"
                anchors.fill: parent
                color: entry.row_index === 0 ? "#334B47C2" : "transparent"
            }
            Row {
                id: cells
                x: 24
                width: entry.width - 48
                height: 30
                spacing: 12
                Loader {
                    objectName: "row_percent"
                    active: entry.percent !== ""
                    visible: active
                    sourceComponent: TextLabel {
                        height: 30
                        text: "[" + entry.percent + "%]"
                        px: 12.5
                        font.family: console_card.mono
                        color: "#64748B"
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                TextLabel {
                    id: tick
                    objectName: "row_tick"
                    height: 30
                    // Drawn from a symbol font, in its own colour: the
                    // colour-emoji font would paint it grey.
                    text: "✔"
                    px: 12
                    font.family: "Noto Sans Symbols2"
                    color: "#22C55E"
                    verticalAlignment: Text.AlignVCenter
                }
                Loader {
                    id: url_label
                    objectName: "row_url_label"
                    active: console_card.counts_urls
                    visible: active
                    sourceComponent: TextLabel {
                        height: 30
                        text: Tr.t("URL trouvée :")
                        px: 13
                        font.family: console_card.mono
                        color: "#E2E8F0"
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                TextLabel {
                    objectName: "row_text"
                    // What the other cells and the gaps leave.
                    width: Math.max(0, cells.width - x - cells.spacing - time_label.width)
                    height: 30
                    text: entry.text
                    textFormat: Text.PlainText
                    px: 13
                    font.family: console_card.mono
                    color: console_card.counts_urls ? "#F59E0B" : "#E2E8F0"
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Theme.align_start
                }
                TextLabel {
                    id: time_label
                    objectName: "row_time"
                    height: 30
                    text: entry.time
                    textFormat: Text.PlainText
                    px: 12.5
                    font.family: console_card.mono
                    color: "#94A3B8"
                    verticalAlignment: Text.AlignVCenter
                }
            }
            Rectangle {
                y: 29
                width: entry.width
                height: 1
                color: "#2C3A4F"
            }
        }
    }
}
