import QtQuick
import Pivomark

// The audit's verdict in a word or two beside the title, coloured by the
// score's kind.
Badge {
    kind: UiState.seo_score_kind
    text: UiState.seo_score_label
    show_dot: true
}
