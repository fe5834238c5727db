import QtQuick
import QtQuick.Layouts
import Pivomark

// The dashboard's quick actions: four rows that open the new-referencing
// wizard, the update screen, the statistics and the support chat, 2 px
// apart under the heading, 16 px in from every edge of the card. The card
// asks for its widest row (or its heading, 4 px in) and 32 px.
DashboardCard {
    id: card
    height: column.y + column.height + 16
    // It needs its heading + 6, the four 62 px rows, the 2 px gaps and the
    // 16 px paddings in height, and its widest row + 32 in width.
    Layout.minimumHeight: heading.implicitHeight + 6 + 4 * 62 + 40
    // The widest of the heading and the rows, for their preferred or their
    // least widths.
    function widest(least) {
        var w = heading.implicitWidth + 4
        for (var i = 0; i < rows.count; ++i) {
            var r = rows.itemAt(i)
            if (r) w = Math.max(w, least ? r.Layout.minimumWidth : r.implicitWidth)
        }
        return w
    }
    implicitWidth: widest(false) + 32
    Layout.minimumWidth: widest(true) + 32

    Column {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 2
        // The heading's cell is 6 px taller than the heading itself.
        Item {
            objectName: "quick_actions_heading_cell"
            width: parent.width
            height: heading.implicitHeight + 6
            SectionHeading {
                id: heading
                objectName: "quick_actions_heading"
                // 4 px in, over the rest of the column (never under its own
                // least width): its title at the reading start, the right in
                // right to left, like the other cards' headings.
                x: 4
                width: Math.max(Layout.minimumWidth, parent.width - 4)
                title: Tr.t("Actions rapides")
            }
        }
        Repeater {
            id: rows
            model: [
                { title: Tr.t("Ajouter un site"), description: Tr.t("Lancer un nouveau référencement"), accent: Theme.primary, icon: Icons.circle_plus, page: "add" },
                { title: Tr.t("Mettre à jour un référencement"), description: Tr.t("Relancer vos mots-clés sur les moteurs"), accent: "#7C3AED", icon: Icons.refresh_cw, page: "update" },
                { title: Tr.t("Analytics"), description: Tr.t("Visites, pays, recherches"), accent: Theme.success, icon: Icons.chart_line, page: "analytics" },
                { title: Tr.t("Contacter le support"), description: Tr.t("Une question ? Nous répondons vite"), accent: Theme.info, icon: Icons.life_buoy, page: "support" },
            ]
            delegate: QuickActionTile {
                required property var modelData
                objectName: "quick_action_" + modelData.page
                width: column.width
                title: modelData.title
                description: modelData.description
                accent: modelData.accent
                icon: modelData.icon
                onClicked: UiState.navigate(modelData.page)
            }
        }
    }
}
