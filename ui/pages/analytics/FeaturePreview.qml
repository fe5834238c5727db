import QtQuick
import Pivomark

// What the statistics screen will hold once the tracking script sends
// visits, shown under the install card while it does not: under the heading
// "Ce que vous verrez une fois le script installé" and "(exemple)", four
// key-figure tiles, the 30-day chart, three rows of two breakdown cards, the
// site speed and the visit journal, all built-in sample shapes dimmed under
// lock badges, never the user's data. While `wide` (true unless the page
// says otherwise: it keeps it to whether its content is wider than 900 px)
// each row gains one element at its end: the "Conversions" tile, the 300 px
// "Appareils" card beside the chart, and a third card per row. The panel
// reads no data, takes no input and raises nothing.
Column {
    id: panel
    property bool wide: true
    readonly property int per_row: wide ? 3 : 2
    readonly property real card_width: Math.max(0, (width - 12 * (per_row - 1)) / per_row)
    // Never negative, and 0 for a width that is not a number.
    readonly property real full_width: width > 0 ? width : 0
    // The fixed cells of a sample journal row and their five 12 px gaps.
    readonly property real journal_cells_width: 30 + 110 + 100 + 40 + 5 * 12
    // The narrowest the panel can be: the heading and "(exemple)" whole,
    // the tiles at their narrowest, the 300 px "Appareils" card with its gap
    // while wide, the gaps of the card rows, and the speed and journal
    // cards at their narrowest.
    readonly property real minimum_width: Math.max(15 + 8 + heading.implicitWidth + 8 + mark.implicitWidth + 8,
                                                   tiles.minimum_width,
                                                   wide ? 312 : 0,
                                                   12 * (per_row - 1),
                                                   speed_card.minimum_width,
                                                   journal_card.minimum_width)
    spacing: 12

    // The sample chart's 30 days, between 0 and 1 of its 190 px height.
    readonly property var bar_series: [0.35, 0.5, 0.42, 0.6, 0.55, 0.3, 0.28, 0.48, 0.62, 0.58, 0.7, 0.66, 0.4, 0.36,
        0.6, 0.72, 0.68, 0.8, 0.75, 0.45, 0.42, 0.7, 0.78, 0.74, 0.86, 0.82, 0.55, 0.5, 0.84, 0.92]
    readonly property var speed_series: [0.82, 0.64, 0.9, 0.7]

    Item {
        id: title_row
        objectName: "preview_title_row"
        width: panel.width
        height: Math.max(15, heading.implicitHeight, mark.implicitHeight)
        Icon {
            objectName: "preview_title_lock"
            y: (title_row.height - 15) / 2
            width: 15
            height: 15
            source: Icons.lock
            color: Theme.primary_text
        }
        TextLabel {
            id: heading
            objectName: "preview_heading"
            x: 23
            width: implicitWidth
            height: title_row.height
            text: Tr.t("Ce que vous verrez une fois le script installé")
            px: 14
            font.weight: Font.Bold
            color: Theme.text_primary
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: mark
            objectName: "preview_mark"
            x: heading.x + heading.width + 8
            width: implicitWidth
            height: title_row.height
            text: Tr.t("(exemple)")
            px: Theme.type_sm
            color: Theme.text_tertiary
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
        Rectangle {
            objectName: "preview_rule"
            x: mark.x + mark.width + 8
            y: title_row.height / 2
            width: Math.max(0, title_row.width - x)
            height: 1
            color: Theme.border
        }
    }

    Row {
        id: tiles
        objectName: "preview_tiles"
        spacing: 12
        readonly property var shown: [tile_1, tile_2, tile_3, tile_4].concat(wide_tile.item ? [wide_tile.item] : [])
        readonly property var widths: RowWidths.shared(shown.map(function(t) { return t.preferred_width }),
                                                          shown.map(function(t) { return t.minimum_width }),
                                                          panel.width - 12 * (shown.length - 1))
        readonly property real minimum_width: shown.reduce(function(sum, t) { return sum + t.minimum_width }, 12 * (shown.length - 1))
        PreviewKpiTile { id: tile_1; width: tiles.widths[0]; label: Tr.t("Pages vues"); icon: Icons.eye; accent: "#6366F1" }
        PreviewKpiTile { id: tile_2; width: tiles.widths[1]; label: Tr.t("Visiteurs"); icon: Icons.users; accent: "#0EA5E9" }
        PreviewKpiTile { id: tile_3; width: tiles.widths[2]; label: Tr.t("En direct"); icon: Icons.activity; accent: "#10B981" }
        PreviewKpiTile { id: tile_4; width: tiles.widths[3]; label: Tr.t("Temps moyen / page"); icon: Icons.timer; accent: "#F59E0B" }
        Loader {
            id: wide_tile
            objectName: "preview_wide_tile"
            active: panel.wide
            visible: active
            sourceComponent: PreviewKpiTile {
                width: tiles.widths.length > 4 ? tiles.widths[4] : preferred_width
                label: Tr.t("Conversions")
                icon: Icons.phone_call
                accent: "#EC4899"
            }
        }
    }

    Row {
        objectName: "preview_chart_row"
        spacing: 12
        PreviewCard {
            objectName: "preview_chart_card"
            width: Math.max(0, panel.width - (panel.wide ? 312 : 0))
            title: Tr.t("Pages vues · 30 jours")
            icon: Icons.trending_up
            accent: "#6366F1"
            card_height: 280
            body: chart_bars
        }
        Loader {
            objectName: "preview_side_card"
            active: panel.wide
            visible: active
            width: 300
            sourceComponent: PreviewCard {
                title: Tr.t("Appareils")
                icon: Icons.smartphone
                accent: "#F59E0B"
                card_height: 280
                body: donut
            }
        }
    }

    Row {
        objectName: "preview_row_1"
        spacing: 12
        PreviewCard { width: panel.card_width; title: Tr.t("Provenance"); icon: Icons.network; accent: "#4F46E5"; body: donut }
        PreviewCard { width: panel.card_width; title: Tr.t("Intelligences artificielles"); icon: Icons.brain; accent: "#8B5CF6"; body: ranking }
        Loader {
            objectName: "preview_third_card"
            active: panel.wide
            visible: active
            width: panel.card_width
            sourceComponent: PreviewCard { title: Tr.t("Moteurs de recherche"); icon: Icons.search; accent: "#0EA5E9"; body: ranking }
        }
    }
    Row {
        objectName: "preview_row_2"
        spacing: 12
        PreviewCard { width: panel.card_width; title: Tr.t("Pays"); icon: Icons.globe; accent: "#0EA5E9"; body: ranking }
        PreviewCard { width: panel.card_width; title: Tr.t("Pages les plus vues"); icon: Icons.file_text; accent: "#8B5CF6"; body: ranking }
        Loader {
            objectName: "preview_third_card"
            active: panel.wide
            visible: active
            width: panel.card_width
            sourceComponent: PreviewCard { title: Tr.t("Villes"); icon: Icons.map_pin; accent: "#10B981"; body: ranking }
        }
    }
    Row {
        objectName: "preview_row_3"
        spacing: 12
        PreviewCard { width: panel.card_width; title: Tr.t("Réseaux sociaux"); icon: Icons.users; accent: "#EC4899"; body: ranking }
        PreviewCard { width: panel.card_width; title: Tr.t("Pages d'arrivée"); icon: Icons.sign_in; accent: "#6366F1"; body: ranking }
        Loader {
            objectName: "preview_third_card"
            active: panel.wide
            visible: active
            width: panel.card_width
            sourceComponent: PreviewCard { title: Tr.t("Conversions"); icon: Icons.phone_call; accent: "#EC4899"; body: ranking }
        }
    }

    PreviewCard {
        id: speed_card
        objectName: "preview_speed_card"
        width: panel.full_width
        title: Tr.t("Vitesse du site")
        icon: Icons.zap
        accent: "#10B981"
        card_height: 210
        body: speed_rows
    }
    PreviewCard {
        id: journal_card
        objectName: "preview_journal_card"
        width: panel.full_width
        title: Tr.t("Journal des visites")
        icon: Icons.activity
        accent: "#4F46E5"
        card_height: 300
        body: journal_rows
    }

    Component { id: donut; PreviewDonutSample {} }
    Component { id: ranking; PreviewRankingSample { accent: parent ? parent.accent : Theme.primary } }
    // 30 equal bars 5 px apart standing on the bottom of a 190 px area.
    Component {
        id: chart_bars
        Item {
            id: bars
            readonly property real bar_width: Math.max(0, (width - 29 * 5) / 30)
            // The bars may shrink to nothing, never their 29 gaps.
            readonly property real minimum_width: 29 * 5
            readonly property real preferred_width: minimum_width
            height: 190
            Repeater {
                model: panel.bar_series
                RoundedBox {
                    objectName: "preview_chart_bar"
                    x: index * (bars.bar_width + 5)
                    y: (1 - modelData) * 190
                    width: bars.bar_width
                    height: modelData * 190
                    top_left_radius: 3
                    top_right_radius: 3
                    color: "#4D6366F1"
                }
            }
        }
    }
    // Four green bars over grey tracks, 16 px apart.
    Component {
        id: speed_rows
        Column {
            id: speed
            spacing: 16
            Repeater {
                model: panel.speed_series
                Rectangle {
                    objectName: "preview_speed_row"
                    width: speed.width
                    height: 8
                    radius: 4
                    color: Theme.surface_muted
                    Rectangle {
                        width: speed.width * modelData
                        height: 8
                        radius: 4
                        color: "#4D16A34A"
                    }
                }
            }
        }
    }
    // A header band over six rows of six grey cells, the last one indigo:
    // fixed cells of 30, 110, 100 and 40 px, the rest shared 1 : 2 by the
    // fourth and the last.
    Component {
        id: journal_rows
        Column {
            id: journal
            readonly property real spare: Math.max(0, width - panel.journal_cells_width)
            // The rows' fixed cells never shrink.
            readonly property real minimum_width: panel.journal_cells_width
            readonly property real preferred_width: minimum_width
            spacing: 10
            Rectangle {
                objectName: "preview_journal_band"
                width: journal.width
                height: 30
                radius: 8
                color: Theme.surface_subtle
            }
            Repeater {
                model: 6
                PreviewJournalRow { spare: journal.spare }
            }
        }
    }
    // One sample visit: six cells 12 px apart, `spare` being the width
    // beyond the fixed cells and their gaps.
    component PreviewJournalRow: Row {
        property real spare: 0
        objectName: "preview_journal_row"
        height: 18
        spacing: 12
        Repeater {
            model: [30, 110, 100, spare / 3, 40, spare * 2 / 3]
            Rectangle {
                width: modelData
                height: 18
                radius: 4
                color: index === 5 ? "#264F46E5" : Theme.surface_muted
            }
        }
    }
}
