import QtQuick
import Pivomark

// The grey line a statistics list shows instead of rows when it has none:
// the no-match text while a search is typed, else the list's own empty text.
TextLabel {
    property bool searching: false
    property string empty_text: ""

    text: searching ? Tr.t("Aucun résultat pour cette recherche.") : empty_text
    px: 13
    color: Theme.text_tertiary
    wrapMode: Text.WordWrap
    horizontalAlignment: Theme.align_start
}
