import QtQuick
import QtQuick.Layouts
import Pivomark

// The copy and download pair in a statistics block's header: copy puts the
// block's table on the clipboard, download opens the block's export menu
// under it (its right edge on the button's, 4 px below). Both name the
// block by `block_key`; the handlers find its data. One menu at a time: a
// new opening replaces the menu still shown. The menu also opens when
// `UiState.export_menu_block_key` comes to name this block. The pair is
// 54 x 26 and no other size; given more height, its buttons sit in its middle.
Item {
    id: pair
    property string block_key: ""
    // The export menu this pair shows, or null.
    property var menu: null
    readonly property bool menu_requested: block_key !== "" && block_key === UiState.export_menu_block_key
    // Only a request that begins once the block is built opens the menu.
    property bool watching: false
    signal copy_clicked()
    signal export_clicked()

    implicitWidth: 54
    implicitHeight: 26
    Layout.minimumWidth: 54
    Layout.maximumWidth: 54
    Layout.minimumHeight: 26
    Layout.maximumHeight: 26
    onCopy_clicked: UiState.copy_analytics_block(block_key)
    onExport_clicked: open_menu()
    onMenu_requestedChanged: if (watching && menu_requested) open_menu()
    Component.onCompleted: watching = true

    function open_menu() {
        var next = menu_component.createObject(download, { owner: pair })
        if (menu) {
            var old = menu
            menu = null
            old.close()
        }
        next.open()
        menu = next
    }

    BlockIconButton {
        objectName: "block_copy"
        y: (pair.height - 26) / 2
        icon: Icons.copy
        onClicked: pair.copy_clicked()
    }
    BlockIconButton {
        id: download
        objectName: "block_download"
        x: 28
        y: (pair.height - 26) / 2
        icon: Icons.download
        onClicked: pair.export_clicked()
    }
    Component {
        id: menu_component
        BlockExportMenu { x: -146; y: 30 }
    }
}
