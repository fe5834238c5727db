import QtQuick
import QtQuick.Layouts
import Pivomark

// The dashboard's card for a site whose tracking script is missing, or has
// stopped sending visits: the site's address, the status badge, the ghost
// button (hides the site's notice for good), and the script in a read-only
// box with the copy button. `notice_row` is one onboarding row {site,
// last_visit, snippet, url, stale}; every text of it is shown as plain text.
// A button shows its label only while its label text is not empty.
Rectangle {
    id: card
    property var notice_row: ({ site: "", last_visit: "", snippet: "", url: "", stale: false })
    property string dismiss_label: Tr.t("Ne plus afficher")
    property string copy_label: Tr.t("Copier")
    // Raised by the two buttons; the card answers them itself, with the
    // row's texts as they are at the time of the click.
    signal dismissed()
    signal copy_clicked()
    onDismissed: UiState.hide_tracking_notice(card.notice_row.url)
    onCopy_clicked: UiState.copy_text(card.notice_row.snippet)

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
                // Takes what the badge and the button leave: asking for no
                // more than "…" lets the badge keep its natural width.
                Layout.fillWidth: true
                Layout.minimumWidth: ellipsis.implicitWidth
                Layout.preferredWidth: ellipsis.implicitWidth
                Layout.preferredHeight: Math.max(32, implicitHeight)
                text: card.notice_row.site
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
                kind: card.notice_row.stale ? "danger" : "warning"
                text: card.badge_text(card.notice_row.stale, card.notice_row.last_visit)
                show_dot: true
            }
            ContentButton {
                id: hide_button
                objectName: "notice_hide_button"
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: implicitWidth
                Layout.minimumWidth: implicitWidth
                Layout.maximumWidth: implicitWidth
                Layout.preferredHeight: 32
                implicitHeight: 32
                radius: 9
                padding: 12
                label_px: Theme.type_sm
                text: card.dismiss_label
                hover_color: Theme.surface_muted
                onClicked: card.dismissed()
            }
        }
        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Rectangle {
                objectName: "notice_snippet_box"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.alignment: Qt.AlignTop
                Layout.preferredHeight: snippet.implicitHeight + 16
                radius: 8
                color: UiState.dark ? Theme.bg_app : Theme.surface_subtle
                border.width: 1
                border.color: Theme.border
                TextEdit {
                    id: snippet
                    objectName: "notice_snippet"
                    x: 10
                    y: 8
                    width: parent.width - 20
                    text: card.notice_row.snippet
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.WrapAnywhere
                    font.family: "monospace"
                    font.pointSize: 11.5 * 72 / 96
                    color: Theme.text_secondary
                }
            }
            AccentButton {
                objectName: "notice_copy_button"
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: implicitWidth
                Layout.minimumWidth: implicitWidth
                implicitHeight: 32
                radius: 9
                padding: 12
                icon_size: 15
                label_px: Theme.type_sm
                icon: Icons.copy
                text: card.copy_label
                onClicked: card.copy_clicked()
            }
        }
    }
    TextLabel { id: ellipsis; visible: false; text: "…"; px: 13.5 }
}
