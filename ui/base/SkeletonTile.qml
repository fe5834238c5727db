import QtQuick
import Pivomark

// The grey stand-in of a site card while the sites load: `tile_width` wide
// and 210 + 0.52 × `tile_width` high, shapes without text, pulsing in step.
Rectangle {
    id: tile
    property real tile_width: 0
    width: tile_width
    height: 210 + 0.52 * tile_width
    radius: Theme.radius_lg
    color: Theme.surface_raised
    border.width: 1
    border.color: Theme.border

    LoadingBlock {
        x: 10
        y: 10
        width: Math.max(0, tile.width - 20)
        height: 0.52 * tile.tile_width
    }
    Column {
        x: 16
        y: 0.52 * tile.tile_width + 28
        width: Math.max(0, tile.width - 32)
        spacing: 12
        LoadingBlock { width: parent.width * 0.7; height: 16 }
        LoadingBlock { width: parent.width; height: 12 }
        LoadingBlock { width: parent.width * 0.55; height: 12 }
        LoadingBlock { width: parent.width; height: 36; radius: Theme.radius_md }
    }
}
