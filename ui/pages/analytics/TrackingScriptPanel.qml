import QtQuick
import QtQuick.Layouts
import Pivomark

// "Votre script de suivi": the chosen site's tracking snippet with its copy
// and WordPress extension buttons, the site it belongs to (cut with "…"
// when the row is short), the note on cookies and the extension, and while
// the old pixel still sends visits ("ancien" or "mixte", exactly) the old
// code to remove from the site's pages.
PageCard {
    id: panel
    objectName: "tracking_script_panel"
    readonly property real inner_width: Math.max(0, width - 32)
    readonly property bool old_pixel_shown: UiState.analytics_script_mode === "ancien" || UiState.analytics_script_mode === "mixte"
    // The two buttons' labels; an empty one leaves its button its icon alone.
    property string copy_label: Tr.t("Copier le script")
    property string wordpress_label: Tr.t("Extension WordPress")
    // What the panel asks of the page across: the widest of its rows, each
    // at its least (the site cut down to "…", the texts down to their
    // longest words) or on one line, with 16 px on either side. The code
    // wraps anywhere and asks for nothing.
    readonly property real actions_width: copy_button.implicitWidth + wordpress_button.implicitWidth + 20
    Layout.minimumWidth: minimum_width
    readonly property real minimum_width: Math.max(heading.implicitWidth,
                                                   actions_width + Math.min(Math.ceil(site_text.implicitWidth), Math.ceil(ellipsis.advanceWidth)),
                                                   Math.ceil(note_word.advanceWidth),
                                                   old_pixel.item ? old_pixel.item.minimum_width : 0) + 32
    implicitWidth: Math.max(heading.implicitWidth, actions_width + Math.ceil(site_text.implicitWidth),
                            Math.ceil(note_line.advanceWidth), old_pixel.item ? old_pixel.item.preferred_width : 0) + 32
    implicitHeight: column.implicitHeight + 28

    Column {
        id: column
        x: 16
        y: 14
        width: panel.inner_width
        spacing: 12

        SectionHeading {
            id: heading
            width: column.width
            title: Tr.t("Votre script de suivi")
            subtitle: Tr.t("Copiez ce script et collez-le juste avant la balise </body> sur toutes les pages de votre site.")
        }
        ScriptCodeBox {
            id: code_box
            width: column.width
            code: UiState.script_tag
            extra: 24
        }
        Row {
            id: actions
            objectName: "script_actions"
            spacing: 10
            // A copy leaves nothing selected in the code, whatever the user
            // had selected before.
            ScriptCopyButton {
                id: copy_button
                text: panel.copy_label
                onClicked: code_box.field.deselect()
            }
            WordpressExtensionButton { id: wordpress_button; text: panel.wordpress_label }
            // As wide as the site's name on one line while it fits, so in
            // right to left it stays beside the buttons; shorter, it is cut
            // with "…", and never narrower than the ellipsis itself.
            TextLabel {
                id: site_text
                objectName: "script_site"
                width: Math.min(implicitWidth, Math.max(ellipsis.advanceWidth,
                                                        column.width - copy_button.width - wordpress_button.width - 20))
                height: 40
                text: Tr.t("Site : ") + UiState.site_address
                px: Theme.type_sm
                color: Theme.text_tertiary
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
                elide: Text.ElideRight
                TextMetrics {
                    id: ellipsis
                    font: site_text.font
                    text: "…"
                }
            }
        }
        TextLabel {
            id: note
            objectName: "script_note"
            width: column.width
            text: Tr.t("Sans cookie : pas de bandeau RGPD à ajouter. WordPress : téléchargez l'extension, puis Extensions › Ajouter › Téléverser › Activer. C'est tout.")
            px: Theme.type_sm
            color: Theme.text_tertiary
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
            TextMetrics { id: note_line; font: note.font; text: note.text }
            TextMetrics { id: note_word; font: note.font; text: Graphemes.longest_unbreakable(note.text) }
        }
        Loader {
            id: old_pixel
            objectName: "old_pixel_note"
            active: panel.old_pixel_shown
            visible: active
            width: column.width
            sourceComponent: OldPixelNote {}
        }
    }
}
