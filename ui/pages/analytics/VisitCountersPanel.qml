import QtQuick
import QtQuick.Layouts
import Pivomark

// The visit counters shown while the reply carries no period statistics:
// the visits of the last 24 hours, of the last 30 days and the recorded
// ones (those the journal's search finds, while there is a search), and,
// while the strip is wider than 900 px, the share of visits on mobile.
// It needs every card's least width and the gaps between them.
SharedWidthRow {
    id: strip
    implicitHeight: 138
    property real content_width: width
    cards: [day, month, recorded, mobile.item]
    readonly property real minimum_width: {
        const shown = cards.filter(function(card) { return card })
        return shown.reduce(function(sum, card) { return sum + card.least_width }, 0) + spacing * (shown.length - 1)
    }
    Layout.minimumWidth: minimum_width

    KpiTile {
        id: day
        objectName: "counter_24h"
        share: strip.share
        title_text: Tr.t("Visites (24 h)")
        icon: Icons.activity
        accent: Theme.success
        lead_text: UiState.total_24h_text
        badge_text: Tr.t("Temps réel")
        badge_kind: "success"
    }
    KpiTile {
        id: month
        objectName: "counter_30d"
        share: strip.share
        title_text: Tr.t("Visites (30 jours)")
        icon: Icons.trending_up
        accent: "#6366F1"
        lead_text: UiState.series_total_text
        badge_text: Tr.t("Sur ce site")
    }
    KpiTile {
        id: recorded
        objectName: "counter_recorded"
        share: strip.share
        title_text: Tr.t("Visites enregistrées")
        icon: Icons.users
        accent: "#0EA5E9"
        lead_text: UiState.total_text
        badge_text: UiState.analytics_visit_search !== "" ? Tr.t("Filtrées par la recherche") : Tr.t("Depuis l'installation")
    }
    Loader {
        id: mobile
        objectName: "counter_mobile"
        active: strip.content_width > 900
        visible: active
        // The card's own width limits, as for the cards beside it.
        Layout.fillWidth: true
        Layout.preferredWidth: item ? item.natural_width + strip.share : 154
        Layout.minimumWidth: item ? item.least_width : 154
        Layout.maximumWidth: item ? item.most_width : Number.POSITIVE_INFINITY
        Layout.preferredHeight: 138
        sourceComponent: KpiTile {
            title_text: Tr.t("Visites sur mobile")
            icon: Icons.smartphone
            accent: Theme.warning
            lead_text: UiState.mobile_share_text
            badge_text: Tr.t("Smartphones et tablettes")
        }
    }
}
