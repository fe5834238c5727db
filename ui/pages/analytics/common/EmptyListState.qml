import QtQuick
import Pivomark

// The grey line a ring legend shows while it has no slice: the no-match
// text while a search is typed, else that there is no data yet.
TextLabel {
    property bool searching: false

    text: searching ? Tr.t("Aucun résultat pour cette recherche.") : Tr.t("Pas encore de données.")
    px: 12.5
    color: Theme.text_tertiary
    wrapMode: Text.WordWrap
    horizontalAlignment: Theme.align_start
}
