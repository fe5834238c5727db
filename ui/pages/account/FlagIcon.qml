import QtQuick
import QtQuick.Layouts
import Pivomark

// A 24 x 18 px country flag cut out of the flag sheet (16 columns of
// 44 x 33 px cells) by its cell number, over a placeholder background that
// shows through an empty cell or a cell outside the sheet, with 2 px rounded
// corners and a thin frame. A clip would stay square, so the flag comes
// with its corners already cut round at the shown size.
Rectangle {
    id: icon
    property int flag: 0

    // Always 24 x 18: a row short of room never squeezes or stretches it.
    implicitWidth: 24
    implicitHeight: 18
    Layout.minimumWidth: 24
    Layout.maximumWidth: 24
    Layout.minimumHeight: 18
    Layout.maximumHeight: 18
    radius: 2
    color: Theme.surface_muted

    Image {
        objectName: "flag_image"
        anchors.fill: parent
        sourceSize: Qt.size(Math.ceil(icon.width * Screen.devicePixelRatio),
                            Math.ceil(icon.height * Screen.devicePixelRatio))
        source: icon.flag >= 0 ? Icons.flag(icon.flag) + "?corner=" + icon.radius * Screen.devicePixelRatio : ""
        smooth: true
        Accessible.role: Accessible.Graphic
    }
    Rectangle {
        anchors.fill: parent
        radius: 2
        color: "transparent"
        border.width: 1
        border.color: "#260F172A"
    }
}
