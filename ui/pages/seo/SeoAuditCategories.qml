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
        { id: "score", caption: Tr.t("Score SEO") },
        { id: "text", caption: Tr.t("Analyse Textuelle") },
        { id: "structure", caption: Tr.t("Structure") },
        { id: "links", caption: Tr.t("Liens") },
        { id: "images", caption: Tr.t("Images") }
    ]
    readonly property var extra_tabs: [
        { id: "social", caption: Tr.t("Social") },
        { id: "data", caption: Tr.t("Données Struct.") },
        { id: "perf", caption: Tr.t("Performance") },
        { id: "tools", caption: Tr.t("Raccourcis") }
    ]
    // As wide as its wider row of tabs with the 6 px paddings.
    implicitWidth: Math.max(first_row.implicitWidth, second_row.item ? second_row.item.implicitWidth : 0) + 12
    implicitHeight: one_row ? 48 : 88
    radius: 12
    color: Theme.surface_raised

    // Tabs that pass the card's end are cut inside its border, on the
    // rounded corners as well: the border is drawn over them and the
    // corners outside its curve are painted in the page's background.
    Item {
        objectName: "seo_tab_clip"
        x: 1
        y: 1
        width: Math.max(0, card.width - 2)
        height: Math.max(0, card.height - 2)
        clip: true
        Column {
            x: 5
            y: 5
            width: card.width - 12
            spacing: 4
            Row {
                id: first_row
                objectName: "seo_tab_row"
                spacing: 4
                Repeater {
                    model: card.one_row ? card.main_tabs.concat(card.extra_tabs) : card.main_tabs
                    delegate: SeoTabPill {
                        required property var modelData
                        tab_id: modelData.id
                        caption: modelData.caption
                    }
                }
            }
            Loader {
                id: second_row
                objectName: "seo_tab_second_row"
                active: !card.one_row
                visible: active
                width: parent.width
                sourceComponent: Row {
                    spacing: 4
                    Repeater {
                        model: card.extra_tabs
                        delegate: SeoTabPill {
                            required property var modelData
                            tab_id: modelData.id
                            caption: modelData.caption
                        }
                    }
                }
            }
        }
    }
    FrameCorners { radius: card.radius; color: Theme.bg_app }
    Rectangle {
        objectName: "seo_category_border"
        anchors.fill: parent
        radius: card.radius
        color: "transparent"
        border.width: 1
        border.color: Theme.border
    }
}
