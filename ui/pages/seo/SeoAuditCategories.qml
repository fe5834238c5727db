import QtQuick
import Pivomark

// The audit's tab bar: the five main tabs, then the four others in the same
// row from 960 px of content width, in a second row below it.
Rectangle {
    id: card
    objectName: "seo_category_card"
    property real content_width: width
    readonly property bool one_row: content_width >= 960
    readonly property var main_tabs: [
        { key: "score", label: Tr.t("Score SEO") },
        { key: "text", label: Tr.t("Analyse Textuelle") },
        { key: "structure", label: Tr.t("Structure") },
        { key: "links", label: Tr.t("Liens") },
        { key: "images", label: Tr.t("Images") }
    ]
    readonly property var extra_tabs: [
        { key: "social", label: Tr.t("Social") },
        { key: "data", label: Tr.t("Données Struct.") },
        { key: "perf", label: Tr.t("Performance") },
        { key: "tools", label: Tr.t("Raccourcis") }
    ]
    implicitHeight: one_row ? 48 : 88
    radius: 12
    color: Theme.surface_raised
    border.width: 1
    border.color: Theme.border
    clip: true

    Column {
        x: 6
        y: 6
        width: card.width - 12
        spacing: 4
        Row {
            objectName: "seo_tab_row"
            spacing: 4
            Repeater {
                model: card.one_row ? card.main_tabs.concat(card.extra_tabs) : card.main_tabs
                delegate: CategoryTab {
                    required property var modelData
                    key: modelData.key
                    label: modelData.label
                }
            }
        }
        Loader {
            objectName: "seo_tab_second_row"
            active: !card.one_row
            visible: active
            sourceComponent: Row {
                spacing: 4
                Repeater {
                    model: card.extra_tabs
                    delegate: CategoryTab {
                        required property var modelData
                        key: modelData.key
                        label: modelData.label
                    }
                }
            }
        }
    }
}
