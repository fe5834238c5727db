import QtQuick
import QtQuick.Controls as Controls
import Pivomark

// The right-click menu of a text input: cut, copy, paste and select all,
// each offered while it can act. `target` is the input (a TextField or
// TextInput); the embedder opens the menu with popup().
Controls.Menu {
    id: menu
    required property Item target

    Controls.MenuItem {
        objectName: "edit_menu_cut"
        text: Tr.t("Couper")
        enabled: menu.target.selectedText !== "" && !menu.target.readOnly
        onTriggered: menu.target.cut()
    }
    Controls.MenuItem {
        objectName: "edit_menu_copy"
        text: Tr.t("Copier")
        enabled: menu.target.selectedText !== ""
        onTriggered: menu.target.copy()
    }
    Controls.MenuItem {
        objectName: "edit_menu_paste"
        text: Tr.t("Coller")
        enabled: menu.target.canPaste && !menu.target.readOnly
        onTriggered: menu.target.paste()
    }
    Controls.MenuItem {
        objectName: "edit_menu_select_all"
        text: Tr.t("Tout sélectionner")
        enabled: menu.target.text !== ""
        onTriggered: menu.target.selectAll()
    }
}
