import QtQuick
import Pivomark

// An on/off setting: a SettingRow ending with the theme's switch. The
// switch shows `checked` (it follows every later change of the flag, also
// after a flip) and reports each flip made by the user with `toggled`;
// while not `enabled` the title is greyed and the switch ignores input.
SettingRow {
    id: row
    property bool checked: false
    signal toggled(bool on)

    min_height: 64
    padding: 10
    tile_on_top: true
    control_width: Math.max(40, toggle.implicitWidth)
    title_enabled: enabled

    ToggleSwitch {
        id: toggle
        objectName: "setting_switch"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        enabled: row.enabled
        Binding on checked { value: row.checked; restoreMode: Binding.RestoreNone }
        onToggled: row.toggled(checked)
        Accessible.name: ""
    }
}
