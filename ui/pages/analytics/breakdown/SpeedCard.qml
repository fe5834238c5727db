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
    readonly property var measures: [
        { key: "lcp", name: "LCP", description: Tr.t("affichage"),
          help: Tr.t("LCP : temps pour afficher l'élément principal de la page (grande image ou texte). Bon : moins de 2,5 secondes.") },
        { key: "inp", name: "INP", description: Tr.t("réactivité"),
          help: Tr.t("INP : temps de réaction de la page quand le visiteur clique ou tape. Bon : moins de 200 millisecondes.") },
        { key: "cls", name: "CLS", description: Tr.t("stabilité"),
          help: Tr.t("CLS : mesure si la page « saute » pendant le chargement (un bouton qui bouge sous le doigt). Bon : moins de 0,1.") },
        { key: "ttfb", name: "TTFB", description: Tr.t("serveur"),
          help: Tr.t("TTFB : temps de réponse de votre serveur avant que la page commence à arriver. Bon : moins de 0,8 seconde.") },
    ]

    list_key: "vitesse"
    title: Tr.t("Vitesse du site")
    list_icon: Icons.zap
    accent_color: Theme.success
    searchable: false
    unavailable: UiState.old_script_stats

    body: StackedBlocks {
        spacing: 12

        Loader {
            objectName: "speed_empty"
            active: !card.has_measures
            visible: active
            Layout.fillWidth: true
            sourceComponent: TextLabel {
                text: Tr.t("Pas encore de mesure (navigateurs Chrome, Edge, Firefox récents).")
                px: 12.5
                color: Theme.text_tertiary
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
        }
        Repeater {
            // The rows are made again when the language changes (their
            // texts are in the table); they keep no state of their own.
            model: card.has_measures ? card.measures : []
            SpeedMetricRow {
                required property var modelData
                objectName: "speed_row_" + modelData.key
                Layout.fillWidth: true
                metric_name: modelData.name
                description: modelData.description
                help_text: modelData.help
                value_text: UiState[modelData.key + "_text"]
                rating: UiState[modelData.key + "_level"]
                fill_ratio: UiState[modelData.key + "_gauge"]
                trend: UiState[modelData.key + "_trend"]
            }
        }
        Loader {
            objectName: "speed_summary"
            active: card.has_measures && UiState.speed_summary !== ""
            visible: active
            Layout.fillWidth: true
            sourceComponent: RowLayout {
                spacing: 6
                TextLabel {
                    objectName: "speed_summary_text"
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: UiState.speed_summary
                    px: 12
                    color: Theme.text_tertiary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Theme.align_start
                }
                Loader {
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
            objectName: "speed_verdict"
            active: card.has_measures && UiState.speed_verdict !== ""
            visible: active
            Layout.fillWidth: true
            sourceComponent: TextLabel {
                text: UiState.speed_verdict
                px: 12
                color: Theme.text_secondary
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
        }
    }
}
