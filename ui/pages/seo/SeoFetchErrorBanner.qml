import QtQuick
import Pivomark

// Why no audit came back (the request failed), across the header, with
// "Réessayer" beside it; the text wraps and the banner grows with it.
LoadErrorBanner {
    wraps: true
    wrapped_alignment: Text.AlignVCenter
    message: UiState.seo_fetch_error
}
