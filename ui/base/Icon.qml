import QtQuick
import QtQuick.Layouts
import Pivomark

// One embedded icon drawn in one colour: every pixel of the artwork in
// `color`, keeping its alpha; the artwork is fitted into the box, centred,
// never stretched. `source` is an Icons property. A screen reader meets it
// as a picture, unless `announced` is false (a decoration beside a label).
// The box is 18 × 18 unless set; the icon asks for its artwork's own size
// (nothing without a source). In a layout, which writes its width and
// height, its box is given as its preferred size, 18 × 18 unless set, and
// the layout holds it there: the box is its least and largest size too, so
// no layout stretches it to its artwork or across a row.
Item {
    id: icon
    property string source: ""
    property color color: Theme.text_secondary
    property bool announced: true
    width: 18
    height: 18
    Layout.preferredWidth: 18
    Layout.preferredHeight: 18
    Layout.minimumWidth: Layout.preferredWidth
    Layout.maximumWidth: Layout.preferredWidth
    Layout.minimumHeight: Layout.preferredHeight
    Layout.maximumHeight: Layout.preferredHeight
    // Read from the artwork's file, not drawn: one lookup per source.
    readonly property size artwork_size: Artwork.size(source)
    implicitWidth: artwork_size.width
    implicitHeight: artwork_size.height

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        smooth: true
        sourceSize: Qt.size(Math.ceil(icon.width * Screen.devicePixelRatio),
                            Math.ceil(icon.height * Screen.devicePixelRatio))
        source: Icons.tinted(icon.source, icon.color)
        Accessible.role: Accessible.Graphic
        Accessible.ignored: !icon.announced
    }
}
