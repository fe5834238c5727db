import QtQuick
import QtQuick.Layouts
import Pivomark

// How fast the site's pages displayed for its visitors over the period: the
// four measures (display, responsiveness, stability, server), the share of
// fast pages with its change, and a verdict; one sentence while there is no
// measure. Without search field; the old tracking pixel measures nothing.
BreakdownListBlock {
    id: card
    property bool has_measures: UiState.speed_card_shown
    // The four measures, always in this order; their words are looked up
    // where they are shown, so a change of language updates the rows in place.
    readonly property var measure_keys: ["lcp", "inp", "cls", "ttfb"]

    function measure_caption(key) {
        switch (key) {
        case "lcp": return Tr.t("affichage")
        case "inp": return Tr.t("réactivité")
        case "cls": return Tr.t("stabilité")
        default: return Tr.t("serveur")
        }
    }
    // The measure's figures as the statistics give them.
    function measure_figures(key) {
        switch (key) {
        case "lcp": return { text: UiState.lcp_text, level: UiState.lcp_level, gauge: UiState.lcp_gauge, trend: UiState.lcp_trend }
        case "inp": return { text: UiState.inp_text, level: UiState.inp_level, gauge: UiState.inp_gauge, trend: UiState.inp_trend }
        case "cls": return { text: UiState.cls_text, level: UiState.cls_level, gauge: UiState.cls_gauge, trend: UiState.cls_trend }
        default: return { text: UiState.ttfb_text, level: UiState.ttfb_level, gauge: UiState.ttfb_gauge, trend: UiState.ttfb_trend }
        }
    }
    function measure_explanation(key) {
        switch (key) {
        case "lcp": return Tr.t("LCP : temps pour afficher l'élément principal de la page (grande image ou texte). Bon : moins de 2,5 secondes.")
        case "inp": return Tr.t("INP : temps de réaction de la page quand le visiteur clique ou tape. Bon : moins de 200 millisecondes.")
        case "cls": return Tr.t("CLS : mesure si la page « saute » pendant le chargement (un bouton qui bouge sous le doigt). Bon : moins de 0,1.")
        default: return Tr.t("TTFB : temps de réponse de votre serveur avant que la page commence à arriver. Bon : moins de 0,8 seconde.")
        }
    }

    // The content is never narrower than its widest present part asks.
    body_minimum_width: body_item ? body_item.minimum_width : 0

    list_key: "vitesse"
    title: Tr.t("Vitesse du site")
    // Its narrowest width keeps the title whole.
    title_whole: true
    list_icon: Icons.zap
    accent_color: Theme.success
    searchable: false
    unavailable: UiState.old_script_stats

    body: StackedBlocks {
        spacing: 12
        // What its widest present part asks: the least width that part can
        // take, and its width on one line (its text unwrapped).
        readonly property real minimum_width: widest(part => part.minimum_width)
        readonly property real natural_width: Math.ceil(widest(part => part.implicitWidth))
        function widest(size) {
            let widest = 0
            for (let i = 0; i < measure_rows.count; ++i) {
                const row = measure_rows.itemAt(i)
                if (row) widest = Math.max(widest, size(row))
            }
            for (const part of [empty_part, summary_part, verdict_part])
                if (part.item) widest = Math.max(widest, size(part.item))
            return widest
        }

        Loader {
            id: empty_part
            objectName: "speed_empty"
            active: !card.has_measures
            visible: active
            Layout.fillWidth: true
            sourceComponent: TextLabel {
                id: empty_text
                readonly property real minimum_width: Math.ceil(empty_word.advanceWidth)
                text: Tr.t("Pas encore de mesure (navigateurs Chrome, Edge, Firefox récents).")
                px: 12.5
                color: Theme.text_tertiary
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
                TextMetrics { id: empty_word; font: empty_text.font; text: Graphemes.longest_unbreakable(empty_text.text) }
            }
        }
        Repeater {
            id: measure_rows
            model: card.has_measures ? card.measure_keys : []
            SpeedMetricRow {
                required property string modelData
                readonly property var figures: card.measure_figures(modelData)
                objectName: "speed_row_" + modelData
                Layout.fillWidth: true
                metric_name: modelData.toUpperCase()
                description: card.measure_caption(modelData)
                help_text: card.measure_explanation(modelData)
                value_text: figures.text
                rating: figures.level
                fill_ratio: figures.gauge
                trend: figures.trend
            }
        }
        Loader {
            id: summary_part
            objectName: "speed_summary"
            active: card.has_measures && UiState.speed_summary !== ""
            visible: active
            Layout.fillWidth: true
            sourceComponent: RowLayout {
                // The text down to its longest word, then the badge 6 px on,
                // and the gap before the filler (which itself needs nothing).
                readonly property real minimum_width: summary_text.Layout.minimumWidth + 6
                                                      + (summary_trend.active ? summary_trend.implicitWidth + 6 : 0)
                spacing: 6
                TextLabel {
                    id: summary_text
                    objectName: "speed_summary_text"
                    // As high as the line, its text at the top.
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    Layout.minimumWidth: Math.ceil(summary_word.advanceWidth)
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: UiState.speed_summary
                    px: 12
                    color: Theme.text_tertiary
                    wrapMode: Text.WordWrap
                    clip: true
                    horizontalAlignment: Theme.align_start
                    TextMetrics { id: summary_word; font: summary_text.font; text: Graphemes.longest_unbreakable(summary_text.text) }
                }
                Loader {
                    id: summary_trend
                    objectName: "speed_summary_trend"
                    active: UiState.fast_pages_trend.text !== ""
                    visible: active
                    Layout.alignment: Qt.AlignTop
                    sourceComponent: TrendBadge {
                        rating: UiState.fast_pages_trend.kind
                        text: UiState.fast_pages_trend.text
                        up: UiState.fast_pages_trend.up
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }
        Loader {
            id: verdict_part
            objectName: "speed_verdict"
            active: card.has_measures && UiState.speed_verdict !== ""
            visible: active
            Layout.fillWidth: true
            sourceComponent: TextLabel {
                id: verdict_text
                readonly property real minimum_width: Math.ceil(verdict_word.advanceWidth)
                text: UiState.speed_verdict
                px: 12
                color: Theme.text_secondary
                wrapMode: Text.WordWrap
                clip: true
                horizontalAlignment: Theme.align_start
                TextMetrics { id: verdict_word; font: verdict_text.font; text: Graphemes.longest_unbreakable(verdict_text.text) }
            }
        }
    }
}
