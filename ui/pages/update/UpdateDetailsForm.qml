import QtQuick
import QtQuick.Layouts
import Pivomark

// The card of the site on the update form: its thumbnail beside its title
// and status, its address with the button that opens it in the browser, and
// three facts: the last update, the day it was added and the number of
// updates done.
PageCard {
    id: card
    readonly property var site: UiState.update_site
    readonly property var facts: [
        { label: Tr.t("Dernière mise à jour"), value: String(site.updated_label || "") },
        { label: Tr.t("Ajouté le"), value: String(site.created_label || "") },
        { label: Tr.t("Mises à jour effectuées"), value: String(Math.round(Number(site.nbr_maj || 0))) },
    ]

    // The thumbnail with its padding and gap, and the facts on their one
    // line: the title and the address wrap, the facts never do.
    readonly property real min_width: 16 + 96 + 14 + facts_line.implicitWidth + 16
    height: 24 + Math.max(60, details.implicitHeight)

    SiteThumbnail {
        objectName: "details_thumbnail"
        x: 16
        y: 12
        width: 96
        height: 60
        logo_size: 27
        fallback: Icons.screenshot_placeholder
        address: String(card.site.screenshot_url || "")
        // The site's record says whether it holds its screenshot.
        shot_shown: card.site.has_screenshot === true
        logo_shown: !shot_shown
    }
    ColumnLayout {
        id: details
        x: 126
        y: 12 + Math.max(0, 60 - implicitHeight) / 2
        width: Math.max(0, card.width - 126 - 16)
        spacing: 4
        LayoutMirroring.enabled: false

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            TextLabel {
                objectName: "details_title"
                // The leftover width: the badge keeps its own first. The
                // title's first line starts at the row's top, beside the
                // top of the badge.
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 0
                Layout.alignment: Qt.AlignTop
                text: String(card.site.title || "")
                px: 14.5
                font.weight: Font.Bold
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
            Item {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: status.implicitWidth
                Layout.maximumWidth: status.implicitWidth
                Layout.minimumWidth: Math.min(status.implicitWidth, 60)
                Layout.preferredHeight: 24
                Badge {
                    id: status
                    objectName: "details_status"
                    width: parent.width
                    height: 24
                    kind: String(card.site.status || "")
                    text: String(card.site.status_label || "")
                    show_dot: true
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.minimumHeight: 26
            spacing: 6
            Icon {
                Layout.preferredWidth: 13
                Layout.preferredHeight: 13
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 2
                source: Icons.globe
                color: Theme.primary_text
            }
            TextLabel {
                objectName: "details_url"
                // From the row's top, its first line beside the globe.
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 0
                Layout.alignment: Qt.AlignTop
                text: String(card.site.url || "")
                px: Theme.type_sm
                color: Theme.primary_text
                wrapMode: Text.WrapAnywhere
                horizontalAlignment: Theme.align_start
            }
            Rectangle {
                objectName: "details_open_site"
                Layout.preferredWidth: 26
                Layout.preferredHeight: 26
                Layout.alignment: Qt.AlignTop
                radius: 9
                color: open_pointer.containsMouse ? Theme.surface_muted : "transparent"
                Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
                Icon {
                    x: 6.5
                    y: 6.5
                    width: 13
                    height: 13
                    source: Icons.external_link
                    color: Theme.text_secondary
                    Accessible.ignored: true
                }
                MouseArea {
                    id: open_pointer
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: UiState.open_url(String(card.site.url || ""))
                }
            }
        }
        Row {
            id: facts_line
            objectName: "details_facts"
            Layout.fillWidth: true
            spacing: 18
            LayoutMirroring.enabled: false
            Repeater {
                model: card.facts
                // A layout, not a Row: an empty value keeps its place and
                // the gap before it.
                RowLayout {
                    required property var modelData
                    objectName: "details_fact"
                    spacing: 5
                    TextLabel {
                        objectName: "details_fact_label"
                        // The label and its colon as the language writes it (" :" in
                        // French, "：" in Japanese); a label that ends with its colon
                        // already keeps that one.
                        text: /[:\uFF1A]$/.test(modelData.label) ? modelData.label : Tr.t("{} :", modelData.label)
                        px: 12
                        color: Theme.text_tertiary
                    }
                    TextLabel {
                        objectName: "details_fact_value"
                        text: modelData.value
                        px: 12
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }
}
