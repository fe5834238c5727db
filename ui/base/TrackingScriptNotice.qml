import QtQuick
import QtQuick.Layouts
import Pivomark

// The dashboard's card for a site whose tracking script is missing, or has
// stopped sending visits: the site's address, the status badge, "Ne plus
// afficher" (hides the site's notice for good), and the script in a
// read-only box with "Copier". `item` is one onboarding row {site,
// last_visit, snippet, url, stale}; every text of it is shown as plain text.
Rectangle {
    id: card
    property var item: ({ site: "", last_visit: "", snippet: "", url: "", stale: false })

    // The badge's text: "Script absent", or "Plus de visites" followed by
    // " depuis le " and the last visit's date when there is one.
    function badge_text(stale, last_visit) {
        if (!stale) return Tr.t("Script absent")
        return last_visit !== "" ? Tr.t("Plus de visites") + Tr.t(" depuis le ") + last_visit
                                 : Tr.t("Plus de visites")
    }

    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: Theme.surface_subtle
    border.width: 1
    border.color: Theme.border

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: card.width - 24
        spacing: 8

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            TextLabel {
                objectName: "notice_site"
                Layout.fillWidth: true
                Layout.minimumWidth: ellipsis.implicitWidth
                Layout.preferredHeight: Math.max(32, implicitHeight)
                text: card.item.site
                px: 13.5
                font.weight: Font.Bold
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Badge {
                objectName: "notice_badge"
                Layout.alignment: Qt.AlignTop
                kind: card.item.stale ? "danger" : "warning"
                text: card.badge_text(card.item.stale, card.item.last_visit)
                show_dot: true
            }
            Rectangle {
                id: hide_button
                objectName: "notice_hide_button"
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: hide_label.implicitWidth + 24
                Layout.minimumWidth: Layout.preferredWidth
                Layout.preferredHeight: 32
                radius: 9
                color: hide_touch.containsMouse ? Theme.surface_muted : "transparent"
                Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
                TextLabel {
                    id: hide_label
                    objectName: "notice_hide_label"
                    x: 12
                    width: hide_button.width - 24
                    height: 32
                    text: Tr.t("Ne plus afficher")
                    px: 12.5
                    font.weight: Font.DemiBold
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Theme.align_start
                }
                MouseArea {
                    id: hide_touch
                    objectName: "notice_hide_touch"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: UiState.hide_analytics_site(card.item.url)
                }
            }
        }
        // The script box and "Copier", 10 px apart, placed by hand: the box's
        // height follows its wrapped text, which follows its width, and a
        // row layout that gives the width would keep the height of the width
        // before once the card is resized.
        Item {
            id: script_row
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(box.height, copy_button.height)
            Rectangle {
                id: box
                objectName: "notice_snippet_box"
                width: Math.max(0, script_row.width - 10 - copy_button.width)
                height: Math.max(32, snippet.implicitHeight + 16)
                radius: 8
                color: UiState.dark ? Theme.bg_app : Theme.surface_subtle
                border.width: 1
                border.color: Theme.border
                TextEdit {
                    id: snippet
                    objectName: "notice_snippet"
                    x: 10
                    y: 8
                    width: Math.max(0, box.width - 20)
                    text: card.item.snippet
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.WrapAnywhere
                    font.family: "monospace"
                    font.pointSize: 11.5 * 72 / 96
                    color: Theme.text_secondary
                }
            }
            CtaButton {
                id: copy_button
                objectName: "notice_copy_button"
                x: script_row.width - width
                y: (script_row.height - height) / 2
                width: implicitWidth
                height: 32
                radius: 9
                shadow_y: 3
                icon_size: 15
                text_px: 12.5
                side_padding: 12
                icon: Icons.copy
                text: Tr.t("Copier")
                onClicked: UiState.copy_text(card.item.snippet)
            }
        }
    }
    TextLabel { id: ellipsis; visible: false; text: "…"; px: 13.5 }
}
