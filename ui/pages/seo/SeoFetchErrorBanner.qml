import QtQuick
import Pivomark

// Why no audit came back (the request failed), across the header, with
// "Réessayer" beside it; the text wraps from the top of its row, level with
// the button, and the banner grows with it.
LoadErrorBanner {
    wraps: true
    message: UiState.seo_fetch_error
}
