import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Pivomark

// The live map of the last 30 minutes: the legend of the dot colours, the
// world drawing framed on the places with one dot each, the sentence with
// the counts and the places ranked. While the card exists it asks for a new
// map every 30 s and flips the blink phase of the active dots every 800 ms.
AnalyticsCard {
    id: card
    property var markers: UiState.map_markers
    property var places: UiState.map_places
    property bool ia: UiState.live_map_ia
    property string outline: UiState.map_outline
    property real view_x: UiState.map_view_x
    property real view_y: UiState.map_view_y
    property real view_width: UiState.map_view_width
    property real view_height: UiState.map_view_height
    property real aspect: UiState.map_aspect
    property string summary: UiState.map_summary
    property bool blink_phase: false
    readonly property real map_width: inner_width
    readonly property real map_height: Math.max(Math.min(map_width * aspect, 420), 0)

    // Exactly as high as its content, never below 230: its least and largest
    // heights are that height, so a layout gives it no more and no less.
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight

    title: Tr.t("Carte en direct")
    help_text: Tr.t("D'où sont vos visiteurs des 30 dernières minutes. Point vert : la personne est sur votre site en ce moment. Point bleu : elle est passée il y a moins de 30 minutes. Point violet : elle vient d'une IA (ChatGPT, Perplexity...). Un gros point = plusieurs visiteurs dans la même ville. La position est celle de la ville, jamais l'adresse exacte. La carte se met à jour toute seule toutes les 30 secondes.")
    icon: Icons.map_pin
    icon_tint: "#16A34A"
    // The legend keeps one line of whole labels and the places keep their
    // figures whole: the card is never narrower than the wider of the two.
    content_minimum_width: Math.max(now_entry.implicitWidth + 12 + recent_entry.implicitWidth
                                    + (ai_entry.active ? 12 + ai_entry.implicitWidth : 0),
                                    places_list.least_width)

    Timer {
        objectName: "live_map_refresh"
        interval: 30000
        repeat: true
        running: true
        onTriggered: UiState.refresh_live_map()
    }
    Timer {
        objectName: "live_map_blink"
        interval: 800
        repeat: true
        running: true
        onTriggered: card.blink_phase = !card.blink_phase
    }

    RowLayout {
        objectName: "live_map_legend"
        width: card.inner_width
        spacing: 12
        LiveMapLegendItem { id: now_entry; dot_color: "#16A34A"; text: Tr.t("en ce moment") }
        LiveMapLegendItem { id: recent_entry; dot_color: "#4B47C2"; text: Tr.t("dans les 30 dernières minutes") }
        Loader {
            id: ai_entry
            objectName: "live_map_ai_legend"
            active: card.ia
            visible: active
            sourceComponent: LiveMapLegendItem { dot_color: "#7C3AED"; text: Tr.t("venus d'une IA") }
        }
        Item { Layout.fillWidth: true }
    }

    Rectangle {
        objectName: "live_map_frame"
        color: "#EEF4FB"
        radius: 8
        clip: true
        width: card.inner_width
        height: card.map_height

        Shape {
            id: drawing
            objectName: "live_map_drawing"
            readonly property real scale_x: card.map_width / Math.max(card.view_width, 1e-6)
            readonly property real scale_y: card.map_height / Math.max(card.view_height, 1e-6)
            visible: card.map_height > 0
            transform: [
                Translate { x: -card.view_x; y: -card.view_y },
                Scale { xScale: drawing.scale_x; yScale: drawing.scale_y }
            ]
            ShapePath {
                fillColor: "#D7DEE8"
                strokeColor: Theme.white
                strokeWidth: 0.8 / Math.max(drawing.scale_x, 1e-6)
                PathSvg { path: card.outline }
            }
        }
        Repeater {
            model: card.markers
            delegate: LiveMapDot {
                required property var modelData
                marker: modelData
                area_width: card.map_width
                area_height: card.map_height
                blink_phase: card.blink_phase
            }
        }
        // Over every dot, the hovered one raised above the others too.
        FrameCorners { radius: 8; color: Theme.surface_raised; z: 2 }
    }

    TextLabel {
        objectName: "live_map_summary"
        text: card.summary
        px: 12
        color: Theme.text_secondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
        width: card.inner_width
    }

    CardRowsList {
        id: places_list
        objectName: "live_map_places"
        rows: card.places
        loading: UiState.analytics_loading
        bar_color: "#16A34A"
        width: card.inner_width
    }
}
