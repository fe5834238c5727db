import QtQuick
import Pivomark

// The bar above the page area.
Item {
    id: header
    property string page_title: ""
    property string page_subtitle: ""
    implicitHeight: 0
    height: implicitHeight
}
