import QtQuick
import QtQuick.Layouts
import Pivomark

// The release notes (page "changelog"): a way back to the help centre,
// the banner of the major version, then one card per section of
// UiState.release_notes, which opening the page fills.
PageScrollView {
    id: page
    readonly property real side: 32
    readonly property real column_width: contentWidth - 2 * side

    content_height: filler.y + page.bottom_space
    // Below the back button's, the banner's or a section card's least width
    // the page scrolls sideways.
    content_min_width: 2 * side + Math.max(back_row.implicitWidth + 24, hero_card.Layout.minimumWidth,
                                           sections_min_width)
    readonly property real sections_min_width: {
        var widest = 0
        var cards = column.children
        for (var i = 0; i < cards.length; ++i) {
            var card = cards[i]
            if (card.objectName === "section_card") widest = Math.max(widest, card.Layout.minimumWidth)
        }
        return widest
    }

    Column {
        id: column
        x: page.side
        y: 8
        width: page.column_width
        spacing: 22

        Rectangle {
            id: back_button
            objectName: "back_button"
            width: Math.min(back_row.implicitWidth + 24, parent.width)
            height: 32
            radius: 9
            color: back_area.containsMouse ? Theme.surface_muted : "transparent"
            Behavior on color { ColorAnimation { duration: 120 } }
            Row {
                id: back_row
                x: 12
                height: 32
                spacing: 8
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 15
                    height: 15
                    source: Icons.chevron_left
                    color: Theme.text_primary
                    announced: false
                }
                // The label exists only while it has a text.
                Loader {
                    id: back_label_part
                    readonly property string label: Tr.t("Retour à la FAQ")
                    active: label !== ""
                    visible: active
                    sourceComponent: TextLabel {
                        objectName: "back_label"
                        height: 32
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Theme.align_start
                        text: back_label_part.label
                        px: 12.5
                        font.weight: Font.DemiBold
                    }
                }
            }
            MouseArea {
                id: back_area
                anchors.fill: parent
                hoverEnabled: true
                onClicked: UiState.open_page("faq")
            }
        }

        HeroBanner {
            id: hero_card
            name: "changelog"
            objectName: "hero_card"
            width: parent.width
            badge_icon: Icons.rocket
            badge_text: Tr.t("Mise à Jour Majeure v{}", UiState.app_version)
            title: Tr.t("Bienvenue dans l'ère de l'Intelligence Artificielle")
            subtitle: Tr.t("Nous avons entièrement reconstruit le logiciel pour intégrer l'Intelligence Artificielle Générative (G.E.O.), une analyse de données en temps réel et une architecture mobile révolutionnaire.")
        }

        // One card per section, all made with the page.
        Repeater {
            model: UiState.release_notes
            delegate: ReleaseNoteSection {
                required property var model
                width: column.width
                section: ({ icon: model.icon, title: model.title, summary: model.summary,
                            accent: model.accent, items: model.items })
            }
        }
    }
    // The column's last cell, empty, 22 px after the last card like any
    // other cell; it takes the height the cards leave.
    Item {
        id: filler
        objectName: "changelog_page_filler"
        x: page.side
        y: column.y + column.implicitHeight + column.spacing
        width: page.column_width
        height: Math.max(0, page.filler_bottom - y)
    }
}
