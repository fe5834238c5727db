import QtQuick
import QtQuick.Layouts
import Pivomark

// The overview's key figures side by side, 12 px apart and sharing the
// width: page views, visitors, visitors right now and the average time per
// page, and, while the page's content is wider than 900 px, the
// conversions. The time and the conversions need the new tracking script:
// until then they show "—" and say so.
SharedWidthRow {
    id: row
    implicitHeight: 138
    // The statistics page's content width, handed over by the page; none
    // (and so no conversions card) outside it.
    property real content_width: 0
    cards: [views, visitors, live, time, conversions.item]
    // What the row asks of its holder: never narrower than every shown card
    // at its least width, and would like each card at its own width.
    readonly property real minimum_width: widths_sum("least_width")
    readonly property real preferred_width: natural_width
    function widths_sum(name) {
        let sum = 0, count = 0
        for (const card of cards) {
            if (!card) continue
            sum += card[name]
            ++count
        }
        return sum + spacing * Math.max(count - 1, 0)
    }
    Layout.minimumWidth: minimum_width
    readonly property bool old_script: UiState.old_script_stats
    readonly property bool no_conversions: UiState.conversions_unavailable

    KpiTile {
        id: views
        objectName: "tile_views"
        share: row.share
        title_text: Tr.t("Pages vues")
        icon: Icons.eye
        accent: "#6366F1"
        lead_text: UiState.views_text
        badge_text: UiState.period_label
        trend_text: UiState.views_trend.text
        trend_rating: UiState.views_trend.kind
        trend_up: UiState.views_trend.up
        help_text: Tr.t("Nombre de pages ouvertes sur votre site. Un visiteur qui lit 3 pages compte pour 3 pages vues.")
    }
    KpiTile {
        id: visitors
        objectName: "tile_visitors"
        share: row.share
        title_text: Tr.t("Visiteurs")
        icon: Icons.users
        accent: "#0EA5E9"
        lead_text: UiState.visitors_text
        badge_text: Tr.t("Sans cookie")
        trend_text: UiState.visitors_trend.text
        trend_rating: UiState.visitors_trend.kind
        trend_up: UiState.visitors_trend.up
        help_text: Tr.t("Nombre de personnes différentes venues sur votre site (comptées une fois par jour, sans cookie).")
    }
    KpiTile {
        id: live
        objectName: "tile_live"
        share: row.share
        title_text: Tr.t("En direct")
        icon: Icons.activity
        accent: Theme.success
        lead_text: UiState.live_now_text
        badge_text: Tr.t("24 h : ") + UiState.views_24h_text
        badge_kind: "success"
        help_text: Tr.t("Personnes sur votre site en ce moment (actives dans les 3 dernières minutes). « 24 h » : pages vues pendant les dernières 24 heures.")
    }
    KpiTile {
        id: time
        objectName: "tile_time"
        share: row.share
        title_text: Tr.t("Temps moyen / page")
        icon: row.old_script ? Icons.lock : Icons.timer
        accent: Theme.warning
        lead_text: row.old_script ? "—" : UiState.avg_duration_text
        badge_text: row.old_script ? Tr.t("Nouveau script") : Tr.t("Pages par visiteur : ") + UiState.pages_per_visit_text
        trend_text: row.old_script ? "" : UiState.duration_trend.text
        trend_rating: UiState.duration_trend.kind
        trend_up: UiState.duration_trend.up
        help_text: Tr.t("Temps moyen passé à lire une page avant d'en ouvrir une autre ou de partir. Pages par visiteur : nombre moyen de pages regardées par un visiteur.")
    }
    Loader {
        id: conversions
        objectName: "tile_conversions"
        active: row.content_width > 900
        visible: active
        // The card's own width limits, as for the cards beside it.
        Layout.fillWidth: true
        Layout.preferredWidth: item ? item.natural_width + row.share : 154
        Layout.minimumWidth: item ? item.least_width : 154
        Layout.maximumWidth: item ? item.most_width : Number.POSITIVE_INFINITY
        Layout.preferredHeight: 138
        sourceComponent: KpiTile {
            title_text: Tr.t("Conversions")
            icon: row.no_conversions ? Icons.lock : Icons.phone_call
            accent: Theme.pink
            lead_text: row.no_conversions ? "—" : UiState.conversions_text
            badge_text: row.no_conversions ? Tr.t("Nouveau script") : Tr.t("Appels, e-mails, formulaires")
            trend_text: row.no_conversions ? "" : UiState.conversions_trend.text
            trend_rating: UiState.conversions_trend.kind
            trend_up: UiState.conversions_trend.up
            help_text: Tr.t("Une conversion, c'est un visiteur qui vous contacte : clic sur votre téléphone, votre e-mail, WhatsApp, un itinéraire ou envoi d'un formulaire. Le pourcentage (taux de conversion) est la part des visiteurs qui l'ont fait.")
        }
    }
}
