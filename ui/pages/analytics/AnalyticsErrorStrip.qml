import QtQuick
import Pivomark

// Why the statistics did not load, under the toolbar: the warning icon and
// the message wrapped over its lines, with "Réessayer", which reloads the
// statistics in place (the reload empties the message, so the strip goes).
LoadErrorBanner {
    objectName: "analytics_error_strip"
    wraps: true
    wrapped_icon: true
    theme_fades: false
    whole_pixel_button: true
    message: UiState.analytics_error
    onRetry_clicked: UiState.refresh_analytics()
}
