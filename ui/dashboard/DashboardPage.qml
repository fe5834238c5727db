import QtQuick
import Pivomark

// The dashboard: the welcome banner, the row of key figures, the visits and
// breakdown panels, then the recent activity beside the quick actions. Above
// a page width of 1020 px the four figures share one row and the panels go
// two by two; otherwise two figures a row and full-width panels. The
// panels' charts and lists show placeholders until they are built.
PageScrollView {
    id: page
    readonly property real page_width: width
    readonly property real page_height: height
    readonly property bool wide: page_width > 1020
    readonly property real side_padding: Theme.compact ? 16 : 32
    readonly property real inner_width: page_width - 2 * side_padding
    readonly property real hero_width: width - 2 * side_padding
    readonly property real card_width: wide ? (inner_width - 48) * 0.25 : (inner_width - 16) * 0.5
    readonly property real visits_panel_width: wide ? (inner_width - 16) * 0.64 : inner_width
    readonly property real breakdown_panel_width: wide ? (inner_width - 16) * 0.36 : inner_width
    readonly property real activity_panel_width: wide ? (inner_width - 16) * 0.58 : inner_width
    readonly property real quick_actions_width: wide ? (inner_width - 16) * 0.42 : inner_width
    readonly property string banner_button_text: Tr.t("Ajouter un site")
    readonly property string see_all_text: Tr.t("Tout voir")

    content_height: blocks.y + blocks.height + side_padding

    Column {
        id: blocks
        x: page.side_padding
        y: page.side_padding
        width: page.inner_width
        spacing: 20

        WelcomeBanner {
            objectName: "welcome_banner"
            width: page.hero_width
            button_text: page.banner_button_text
            onAdd_clicked: UiState.open_page("add")
        }
        Grid {
            objectName: "stat_cards"
            columns: page.wide ? 4 : 2
            columnSpacing: 16
            rowSpacing: 16
            Repeater {
                model: [
                    { label: Tr.t("Sites suivis"), icon: Icons.globe, accent: "#4F46E5",
                      value: UiState.stat_sites_value, hint: UiState.stat_sites_caption, kind: "neutral" },
                    { label: Tr.t("Crédits restants"), icon: Icons.zap, accent: "#F59E0B",
                      value: UiState.stat_credits_value, hint: UiState.stat_credits_caption, kind: UiState.stat_credits_caption_kind },
                    { label: Tr.t("Mots-clés suivis"), icon: Icons.search, accent: "#06B6D4",
                      value: UiState.stat_keywords_value, hint: UiState.stat_keywords_caption, kind: "neutral" },
                    { label: Tr.t("Visites (30 jours)"), icon: Icons.trending_up, accent: "#10B981",
                      value: UiState.stat_visits_value, hint: UiState.stat_visits_caption, kind: "success" },
                ]
                delegate: StatCard {
                    required property var modelData
                    objectName: "stat_card"
                    width: page.card_width
                    label: modelData.label
                    icon: modelData.icon
                    accent: modelData.accent
                    value: modelData.value
                    hint: modelData.hint
                    hint_kind: modelData.kind
                }
            }
        }
        Grid {
            columns: page.wide ? 2 : 1
            columnSpacing: 16
            rowSpacing: 16
            DashboardPanel {
                objectName: "visits_panel"
                width: page.visits_panel_width
                height: 320
                title: Tr.t("Visites de vos sites")
                subtitle: Tr.t("14 derniers jours · tous sites confondus")
            }
            DashboardPanel {
                objectName: "breakdown_panel"
                width: page.breakdown_panel_width
                height: 320
                title: Tr.t("Mises à jour")
                subtitle: Tr.t("Répartition de vos sites")
            }
        }
        Grid {
            columns: page.wide ? 2 : 1
            columnSpacing: 16
            rowSpacing: 16
            DashboardPanel {
                objectName: "activity_panel"
                width: page.activity_panel_width
                height: Math.max(330, quick_actions.height)
                title: Tr.t("Activité récente")
                subtitle: Tr.t("Derniers référencements lancés ou mis à jour")
                action_text: page.see_all_text
                onAction_clicked: UiState.open_page("sites")
            }
            QuickActionsCard {
                id: quick_actions
                objectName: "quick_actions_card"
                width: page.quick_actions_width
            }
        }
    }
}
