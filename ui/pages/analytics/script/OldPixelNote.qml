import QtQuick
import Pivomark

// The old one-pixel image the site may still carry: an amber line telling
// the user to remove it and, 6 px under it, its exact code in Consolas,
// wrapped at any character. The code is only shown as text, never drawn.
Column {
    id: note
    spacing: 6
    // Across, the note needs its title's longest word (the code wraps
    // anywhere) and asks for the wider of its two lines on one line.
    readonly property real minimum_width: Math.ceil(title_word.advanceWidth)
    readonly property real preferred_width: Math.ceil(Math.max(title.implicitWidth, code.implicitWidth))
    TextMetrics { id: title_word; font: title.font; text: Graphemes.longest_unbreakable(title.text) }
    TextLabel {
        id: title
        objectName: "old_pixel_title"
        width: note.width
        text: Tr.t("Ancien pixel à retirer de vos pages (s'il y est encore) :")
        px: Theme.type_sm
        font.weight: Font.DemiBold
        color: Theme.warning_text
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
    TextLabel {
        id: code
        objectName: "old_pixel_code"
        width: note.width
        text: UiState.pixel_tag
        px: 11.5
        // Where Consolas is missing, the system puts its monospace face in
        // its place.
        font.family: "Consolas"
        color: Theme.text_tertiary
        wrapMode: Text.WrapAnywhere
        horizontalAlignment: Theme.align_start
    }
}
