import QtQuick

// What a preview tile or card draws, cut inside the frame's 1 px border so
// that nothing is drawn over the border itself; the children keep the
// frame's own coordinates.
Item {
    default property alias content: inner.data
    anchors.fill: parent
    anchors.margins: 1
    clip: true

    Item {
        id: inner
        x: -1
        y: -1
        width: parent.width + 2
        height: parent.height + 2
    }
}
