import QtQuick
import QtQuick.Layouts
import Pivomark

// One key-figure card of the statistics, 138 px high: its head, then a
// pulsing bar while the statistics load, else the figure and one short line
// under it, alone or after the change against the compared period when
// there is one; a help tip in the top-right corner while it has a text.
DashboardCard {
    id: tile
    property string title_text: ""
    property string icon: ""
    property color accent: Theme.primary
    property string lead_text: ""
    property string badge_text: ""
    property string badge_kind: "neutral"
    property string trend_text: ""
    property string trend_rating: ""
    property bool trend_up: false
    property string help_text: ""
    property bool loading: UiState.analytics_loading

    // The card's width limits, 18 px inside each side. It would like its
    // whole title, its figure and its line under the figure (alone or after
    // the change pill) each on one line; it needs at least the figure and
    // the title and the line each on at most two lines, so that no text of
    // the card is cut, and the line on one where two would run past the
    // card's height (a tall figure's script); never narrower than 154
    // either. While the 90 px loading bar shows, no wider than its least, so
    // the cards widen only once the figures are in.
    // A title on two lines keeps 6 px clear of the help tip's corner; on
    // one line it runs below the tip and takes the head's whole width. Its
    // least width (never below 72 px) is the narrower of the two.
    readonly property bool title_wraps: head.title_width > width - 36 - 46
    readonly property real tip_room: help.active && title_wraps ? 6 : 0
    readonly property real title_least: {
        const two_lines = Math.max(72, RowWidths.two_lines(head.title_width, head.title_word_width))
        return help.active ? Math.min(Math.max(72, head.title_width), two_lines + 6) : two_lines
    }
    // The height the card leaves its line under the figure: the card less
    // the top padding, the head, the figure and the gaps between them.
    readonly property real line_room: implicitHeight - 16 - 36 - 8 - (lead.item ? lead.item.implicitHeight + 8 : 0)
    readonly property real least_width: 36 + Math.max(
        118, 46 + title_least,
        lead.item ? Math.ceil(lead.item.implicitWidth) : 0,
        badge.item ? badge.item.least_width : 0, trend.item ? trend.item.least_width : 0)
    readonly property real most_width: skeleton.active ? least_width : Number.POSITIVE_INFINITY
    readonly property real natural_width: Math.max(least_width, 36 + Math.max(
        118, 46 + Math.max(72, head.title_width), lead.item ? Math.ceil(lead.item.implicitWidth) : 0,
        badge.item ? badge.item.natural_width : 0, trend.item ? trend.item.natural_width : 0))
    // What the row adds to (or takes from) that width, the same for every
    // card of the row.
    property real share: 0
    implicitHeight: 138
    implicitWidth: least_width
    Layout.fillWidth: true
    Layout.preferredWidth: natural_width + share
    Layout.minimumWidth: least_width
    Layout.maximumWidth: most_width
    Layout.preferredHeight: 138

    component Line: TextLabel {
        id: line
        // The line's size on one line, measured apart from the width the
        // layout gives the line, and the least width that keeps it on two
        // where the card holds two lines, else on one; measured once the
        // line is made, in its own font (see FigureCardHeader).
        property bool made: false
        Component.onCompleted: made = true
        readonly property size one_line: made ? TextWidths.one_line(text, font) : Qt.size(0, 0)
        readonly property real natural_width: Math.ceil(one_line.width)
        readonly property real least_width: !made ? 0
                                            : 2 * one_line.height <= tile.line_room
                                            ? RowWidths.two_lines(natural_width, TextWidths.widest_on_one_line(
                                                                      [Graphemes.longest_unbreakable(text)], font))
                                            : natural_width
        objectName: "tile_caption"
        Layout.fillWidth: true
        text: tile.badge_text
        px: Theme.type_xs
        font.weight: Font.Medium
        color: Theme.kind_text_color(tile.badge_kind)
        horizontalAlignment: Theme.align_start
        wrapMode: Text.Wrap
    }

    ColumnLayout {
        x: 18
        y: 16
        width: tile.width - 36
        spacing: 8

        FigureCardHeader {
            id: head
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            title: tile.title_text
            icon: tile.icon
            accent: tile.accent
            wraps: true
            Layout.rightMargin: tile.tip_room
        }
        Loader {
            id: skeleton
            objectName: "tile_skeleton"
            active: tile.loading
            visible: active
            sourceComponent: LoadingBlock { width: 90; height: 26 }
        }
        Loader {
            id: lead
            objectName: "tile_lead"
            active: !tile.loading
            visible: active
            Layout.fillWidth: true
            sourceComponent: TextLabel {
                text: tile.lead_text
                px: 28
                font.weight: Font.Bold
                color: Theme.text_primary
                horizontalAlignment: Theme.align_start
            }
        }
        Loader {
            id: badge
            objectName: "tile_badge"
            active: !tile.loading && tile.badge_text !== "" && tile.trend_text === ""
            visible: active
            Layout.fillWidth: true
            sourceComponent: Line { }
        }
        Loader {
            id: trend
            objectName: "tile_trend"
            active: !tile.loading && tile.trend_text !== ""
            visible: active
            Layout.fillWidth: true
            // The pill keeps its whole width; the line after it takes a
            // second line when the card is narrower than the two on one.
            sourceComponent: RowLayout {
                readonly property real natural_width: Math.ceil(pill.implicitWidth) + 6 + note.natural_width
                readonly property real least_width: Math.ceil(pill.implicitWidth) + 6 + note.least_width
                spacing: 6
                TrendBadge {
                    id: pill
                    objectName: "tile_trend_badge"
                    Layout.minimumWidth: implicitWidth
                    Layout.maximumWidth: implicitWidth
                    rating: tile.trend_rating
                    text: tile.trend_text
                    up: tile.trend_up
                }
                Line { id: note; Layout.preferredHeight: Math.max(22, implicitHeight); verticalAlignment: Text.AlignVCenter }
            }
        }
    }
    Loader {
        id: help
        objectName: "tile_help"
        active: tile.help_text !== ""
        visible: active
        x: tile.width - 24
        y: 8
        sourceComponent: HelpTip { inset: 0.5; text: tile.help_text }
    }
}
