import QtQuick
import Pivomark

// The palette's line while it has no result: an invitation for an empty
// query, else the query quoted back as typed. Only the opening words are
// translated; the closing " »." is the same in every language.
TextLabel {
    objectName: "search_empty_state"
    height: 40
    px: 12.5
    color: Theme.text_tertiary
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    text: UiState.search_query === "" ? Tr.t("Tapez quelques lettres.")
                                      : Tr.t("Aucun résultat pour « ") + UiState.search_query + " »."
}
