import QtQuick
import Pivomark

// The line that says which click filters narrow the page: with none, a tip
// on how to add one; with some, "Filtré sur :", one removable chip per
// filter in the reply's order and "Tout effacer". The row is packed from the
// left, never wraps and never mirrors; an info icon ends it.
Item {
    id: bar
    readonly property int filter_count: UiState.analytics_filter_chips.length
    readonly property bool filtered: filter_count > 0

    implicitWidth: row.width
    implicitHeight: filtered ? 32 : Math.max(Math.ceil(tip_line.height), 16)

    component ClickFilterCaption: TextLabel {
        height: bar.height
        px: Theme.type_sm
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
    }
    FontMetrics {
        id: tip_line
        font.pointSize: Theme.type_sm * 72 / 96
    }

    Row {
        id: row
        height: bar.height
        spacing: 6

        Icon {
            objectName: "filter_bar_icon"
            y: (bar.height - 14) / 2
            width: 14
            height: 14
            source: Icons.sliders_horizontal
            color: Theme.primary
        }
        Loader {
            objectName: "filter_tip"
            active: !bar.filtered
            visible: active
            sourceComponent: ClickFilterCaption {
                text: Tr.t("Astuce : cliquez sur une ligne (pays, page, source…) pour filtrer toute la page.")
                color: Theme.text_tertiary
            }
        }
        Loader {
            objectName: "filter_caption"
            active: bar.filtered
            visible: active
            sourceComponent: ClickFilterCaption {
                text: Tr.t("Filtré sur :")
                font.weight: Font.DemiBold
                color: Theme.text_secondary
            }
        }
        Repeater {
            objectName: "filter_chips"
            model: UiState.analytics_filter_chips
            ClickFilterChip {
                required property var modelData
                key: modelData.key
                label: modelData.label
                value: modelData.text
            }
        }
        Loader {
            objectName: "filter_clear_all"
            active: bar.filtered
            visible: active
            sourceComponent: OutlineButton {
                label: Tr.t("Tout effacer")
                onClicked: UiState.clear_analytics_filters()
            }
        }
        Item {
            width: 16
            height: 16
            y: (bar.height - 16) / 2
            HelpTip {
                inset: 0.5
                open_leftward: false
                text: Tr.t("Cliquez sur une ligne (un pays, une page, une source…) : toute la page ne montre plus que ces visites. Les filtres s'ajoutent. Cliquez sur la croix d'un filtre pour l'enlever.")
            }
        }
    }
}
