import QtQuick
import Pivomark

// The line that says which click filters narrow the page: with none, a tip
// on how to add one; with some, "Filtré sur :", one removable chip per
// filter in the reply's order and "Tout effacer". The row is packed from the
// left, never wraps and never mirrors; an info icon ends it.
Item {
    id: bar
    readonly property int filter_count: UiState.analytics_click_filters.length
    readonly property bool filtered: filter_count > 0

    // The whole row, which never wraps: a narrower page scrolls sideways.
    readonly property real minimum_width: row.width
    implicitWidth: minimum_width
    // Filtered, the 32 px button sets the height; else the tip's own line
    // (taller in a script its font lacks) or the 16 px info icon.
    implicitHeight: filtered ? 32 : Math.max(tip.item ? Math.ceil(tip.item.implicitHeight) : 0, 16)

    // One line as wide as its text, rounded up to a whole pixel.
    component ClickFilterCaption: TextLabel {
        width: Math.ceil(implicitWidth)
        height: bar.height
        px: Theme.type_sm
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
    }
    // The filters of the last reply, row by row: a new list updates the
    // chips already shown in place and only adds or drops those past its end.
    ListModel { id: chip_rows }
    function show_filters() {
        const filters = UiState.analytics_click_filters
        while (chip_rows.count > filters.length) chip_rows.remove(chip_rows.count - 1)
        for (let i = 0; i < filters.length; ++i) {
            const row = { chip_key: String(filters[i].key || ""), chip_label: String(filters[i].label || ""),
                          chip_text: String(filters[i].text || "") }
            if (i < chip_rows.count) chip_rows.set(i, row)
            else chip_rows.append(row)
        }
    }
    Component.onCompleted: show_filters()
    Connections {
        target: UiState
        function onAnalytics_click_filtersChanged() { bar.show_filters() }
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
            id: tip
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
            model: chip_rows
            ClickFilterChip {
                required property string chip_key
                required property string chip_label
                required property string chip_text
                key: chip_key
                label: chip_label
                value: chip_text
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
        // 16 px square, the 15 px image half a pixel in; its bubble starts
        // 8 px left of it and opens towards the right (moved back inside the
        // window where the row ends near its edge).
        HelpTip {
            objectName: "filter_help"
            inset: 0.5
            open_leftward: false
            y: (bar.height - 16) / 2
            text: Tr.t("Cliquez sur une ligne (un pays, une page, une source…) : toute la page ne montre plus que ces visites. Les filtres s'ajoutent. Cliquez sur la croix d'un filtre pour l'enlever.")
        }
    }
}
