import QtQuick
import QtQuick.Layouts
import Pivomark

// Shown in place of the statistics while the chosen site has no script and
// no visit yet: what to do, in three numbered steps, the site's tracking
// snippet in a selectable box, "Copier le script" and "Extension WordPress",
// and while the screen's content is wider than 900 px the note that the
// script sets no cookie. A thin indigo strip runs along the card's left edge.
PageCard {
    id: card
    objectName: "install_script_card"
    // The screen's width less its side paddings (the page hands it over); it
    // stays below the card's width while the page scrolls sideways.
    property real content_width: width
    // The two buttons' labels; an empty one leaves its button its icon alone.
    property string copy_label: Tr.t("Copier le script")
    property string wordpress_label: Tr.t("Extension WordPress")
    readonly property real inner_width: Math.max(0, width - 40)
    // What the card asks of the page across: the widest of its header, steps
    // and buttons rows, each at its least (the texts down to their longest
    // words) or on one line, with the 40 px of the strip and side room.
    Layout.minimumWidth: minimum_width
    readonly property real minimum_width: Math.max(Math.ceil(Math.max(title_word.advanceWidth, sentence_word.advanceWidth)) + 60,
                                                   step_1.minimum_width + step_2.minimum_width + step_3.minimum_width + 20,
                                                   actions.implicitWidth) + 40
    implicitWidth: Math.max(Math.ceil(Math.max(title_line.advanceWidth, sentence_line.advanceWidth)) + 60,
                            step_1.preferred_width + step_2.preferred_width + step_3.preferred_width + 20,
                            actions.implicitWidth) + 40
    readonly property var steps: [
        { number: "1", text: Tr.t("Copiez le script ci-dessous.") },
        { number: "2", text: Tr.t("Collez-le juste avant </body> sur toutes les pages de votre site.") },
        { number: "3", text: Tr.t("Revenez ici : les premières visites arrivent en quelques minutes.") }
    ]
    implicitHeight: column.implicitHeight + 32

    RoundedBox {
        objectName: "install_strip"
        width: 5
        height: card.height
        top_left_radius: Theme.radius_lg
        bottom_left_radius: Theme.radius_lg
        color: Theme.primary
    }
    Column {
        id: column
        x: 22
        y: 16
        width: card.inner_width
        spacing: 12

        Item {
            id: header
            width: column.width
            height: Math.max(46, texts.implicitHeight)
            Rectangle {
                width: 46
                height: 46
                radius: 12
                color: Theme.primary_soft
                Icon {
                    x: 12
                    y: 12
                    width: 22
                    height: 22
                    source: Icons.satellite_dish
                    color: Theme.primary_text
                }
            }
            Column {
                id: texts
                x: 60
                y: (header.height - implicitHeight) / 2
                width: Math.max(0, header.width - 60)
                spacing: 3
                TextLabel {
                    id: title
                    objectName: "install_title"
                    width: texts.width
                    text: Tr.t("Installez le script pour voir vos visiteurs")
                    px: 16
                    font.weight: Font.ExtraBold
                    color: Theme.text_primary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Theme.align_start
                }
                TextLabel {
                    id: sentence
                    objectName: "install_sentence"
                    width: texts.width
                    text: Tr.t("Aucune visite n'a encore été enregistrée pour ") + UiState.site_address
                          + Tr.t(". Dès que le script est en place, tout le tableau de bord ci-dessous se remplit tout seul.")
                    px: 13
                    color: Theme.text_secondary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Theme.align_start
                }
                TextMetrics { id: title_line; font: title.font; text: title.text }
                TextMetrics { id: title_word; font: title.font; text: Graphemes.longest_unbreakable(title.text) }
                TextMetrics { id: sentence_line; font: sentence.font; text: sentence.text }
                TextMetrics { id: sentence_word; font: sentence.font; text: Graphemes.longest_unbreakable(sentence.text) }
            }
        }
        // Each step starts from the width its instruction asks for on one
        // line; the width left over is shared equally, and short of room the
        // steps give way down to their longest words. The row is as tall as
        // the tallest height its steps ask for, not their 56 px boxes.
        Row {
            id: step_row
            objectName: "install_steps"
            height: Math.max(step_1.reported_height, step_2.reported_height, step_3.reported_height)
            spacing: 10
            readonly property var widths: RowWidths.shared([step_1.preferred_width, step_2.preferred_width, step_3.preferred_width],
                                                           [step_1.minimum_width, step_2.minimum_width, step_3.minimum_width],
                                                           column.width - 20)
            InstallStepRow { id: step_1; width: step_row.widths[0]; number: card.steps[0].number; text: card.steps[0].text }
            InstallStepRow { id: step_2; width: step_row.widths[1]; number: card.steps[1].number; text: card.steps[1].text }
            InstallStepRow { id: step_3; width: step_row.widths[2]; number: card.steps[2].number; text: card.steps[2].text }
        }
        ScriptCodeBox {
            id: code_box
            width: column.width
            code: UiState.script_tag
            extra: 22
        }
        Row {
            id: actions
            objectName: "install_actions"
            spacing: 10
            // The handler copies the whole snippet; what the user had
            // selected in the box is let go, so nothing stays highlighted.
            ScriptCopyButton {
                text: card.copy_label
                onClicked: code_box.field.deselect()
            }
            WordpressExtensionButton { text: card.wordpress_label }
            // As high as the buttons' row (taller only for a line of text
            // that needs more), the shield centred in it and the text
            // centred across the row's whole height.
            Loader {
                objectName: "install_cookieless_note"
                active: card.content_width > 900
                visible: active
                sourceComponent: Row {
                    id: note
                    readonly property real row_height: Math.max(40, note_text.implicitHeight)
                    height: row_height
                    spacing: 6
                    Icon {
                        objectName: "install_cookieless_icon"
                        y: (note.row_height - 14) / 2
                        width: 14
                        height: 14
                        source: Icons.shield_check
                        color: Theme.success
                    }
                    TextLabel {
                        id: note_text
                        objectName: "install_cookieless_text"
                        height: note.row_height
                        text: Tr.t("Sans cookie : pas de bandeau RGPD à ajouter.")
                        px: Theme.type_sm
                        color: Theme.text_tertiary
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Theme.align_start
                    }
                }
            }
        }
    }
}
