import QtQuick
import Pivomark

// A loading placeholder: a block in the muted surface colour whose opacity
// swings between 0.55 and 0.90 once every 1.1 s, all placeholders in step.
Rectangle {
    color: Theme.surface_muted
    radius: Theme.radius_sm
    opacity: 0.55 + 0.35 * (0.5 + 0.5 * Math.sin(2 * Math.PI * (AnimationClock.elapsed_ms % 1100) / 1100))
}
