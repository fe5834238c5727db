import QtQuick
import Pivomark

// The amber notice of the tool pages (why a ping or a sitemap cannot start
// now), with a light amber border: the warning triangle 14 px in, the
// message wrapping beside it, 10 px away.
StatusNotice {
    kind: "warning"
    padding: 14
    icon_size: 18
    radius: 12
    border.width: 1
    border.color: "#44F59E0B"
}
