import QtQuick
import QtQuick.Layouts
import Pivomark

// The guided tour of discovery mode: its heading, then eight numbered
// tiles in two rows of four, each opening its feature (the last one the
// assistant).
Column {
    id: tiles
    spacing: 10
    readonly property var steps: [
        { icon: Icons.circle_plus, title: Tr.t("Ajouter un site"), subtitle: Tr.t("URL, titre, description, mots-clés : 3 étapes guidées."), page: "add" },
        { icon: Icons.activity, title: Tr.t("Vos sites"), subtitle: Tr.t("Statut de chaque référencement, moteur par moteur."), page: "sites" },
        { icon: Icons.refresh_cw, title: Tr.t("Mise à jour"), subtitle: Tr.t("Mettez à jour un référencement en un clic."), page: "update" },
        { icon: Icons.zap, title: Tr.t("MAJ automatique"), subtitle: Tr.t("Le logiciel s'occupe de vos mises à jour."), page: "majauto" },
        { icon: Icons.chart_line, title: Tr.t("Zeza Vevivozar"), subtitle: Tr.t("Visites, sources, pages et appareils."), page: "analytics" },
        { icon: Icons.search_check, title: Tr.t("DIR Uviro"), subtitle: Tr.t("Analyse en direct de vos pages, score sur 100."), page: "seostats" },
        { icon: Icons.radio_tower, title: Tr.t("Ping URL & Sitemaps"), subtitle: Tr.t("Signalez vos pages et générez votre sitemap."), page: "ping" },
        { icon: Icons.bot, title: Tr.t("Assistant IA"), subtitle: Tr.t("Tavrin, votre expert SEO, répond 24h/24."), page: "" },
    ]

    // The narrowest the block goes: its heading's least width, or four
    // equal tiles, each as wide as the widest of their least widths.
    readonly property real minimum_width: {
        var w = 0
        for (var r = 0; r < tile_rows.count; ++r) {
            var row = tile_rows.itemAt(r)
            for (var k = 0; row && k < row.tile_count; ++k)
                if (row.tile_at(k)) w = Math.max(w, row.tile_at(k).min_width)
        }
        return Math.max(heading.Layout.minimumWidth, 4 * w + 30)
    }

    SectionHeading {
        id: heading
        objectName: "tour_heading"
        width: tiles.width
        title: Tr.t("Visite guidée")
        subtitle: Tr.t("8 étapes pour voir tout ce que le logiciel fait pour votre visibilité")
    }
    Repeater {
        id: tile_rows
        model: 2
        // Four tiles of equal widths 10 px apart, in this order in every
        // language. A row is 92 px high, or as tall as a tile whose title
        // and description need more to end inside it.
        RowLayout {
            id: tile_row
            required property int index
            width: tiles.width
            spacing: 10
            readonly property int tile_count: row_tiles.count
            function tile_at(k) { return row_tiles.itemAt(k) }
            Repeater {
                id: row_tiles
                model: 4
                DashboardTile {
                    required property int index
                    readonly property int step: tile_row.index * 4 + index
                    objectName: "dashboard_tile_" + (step + 1)
                    Layout.fillWidth: true
                    // The row takes the tallest of these, and each tile fills it.
                    Layout.preferredHeight: content_height
                    Layout.fillHeight: true
                    Layout.preferredWidth: 0
                    Layout.minimumWidth: 0
                    number: step + 1
                    icon: tiles.steps[step].icon
                    title: tiles.steps[step].title
                    subtitle: tiles.steps[step].subtitle
                    onClicked: {
                        if (tiles.steps[step].page === "") UiState.open_assistant()
                        else UiState.open_page(tiles.steps[step].page)
                    }
                }
            }
        }
    }
}
