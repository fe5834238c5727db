import QtQuick
import QtQuick.Controls as Controls
import Pivomark

// The search palette: a dimmed window with a panel holding the query
// field, the results and a line of keyboard hints. Every keystroke asks for
// the results of the new query; Up and Down move the highlight without
// leaving the list, Enter opens the highlighted result. Escape or a click
// outside the panel closes it.
Item {
    id: palette
    readonly property real panel_width: Math.min(width - 40, 620)
    readonly property int result_count: UiState.search_results.count

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    MouseArea {
        objectName: "search_scrim_area"
        anchors.fill: parent
        onClicked: UiState.search_palette_open = false
    }

    BoxShadow {
        x: panel.x - reach
        y: panel.y - reach
        width: panel.width + 2 * reach
        height: panel.height + 2 * reach
        radius: 16
        offset_y: 10
        blur: 30
        color: "#550F172A"
    }
    Rectangle {
        id: panel
        objectName: "search_panel"
        width: palette.panel_width
        x: (palette.width - width) / 2
        y: Math.min(0.12 * palette.height, 110)
        height: column.implicitHeight + 28
        radius: 16
        color: Theme.surface_raised

        // Clicks on the panel that nothing inside takes stop here.
        MouseArea { anchors.fill: parent }

        Column {
            id: column
            x: 14
            y: 14
            width: panel.width - 28
            spacing: 8

            Controls.TextField {
                id: query_field
                objectName: "search_field"
                width: parent.width
                height: Math.max(32, implicitHeight)
                focus: true
                placeholderText: Tr.t("Rechercher une page, un site, une question…")
                text: UiState.search_query
                horizontalAlignment: Theme.align_start
                onTextEdited: {
                    UiState.search_query = text
                    UiState.search_selected = 0
                    UiState.search_changed(text)
                }
                onAccepted: {
                    if (palette.result_count === 0) return
                    var i = UiState.search_selected
                    var target = i >= 0 && i < palette.result_count ? UiState.search_results.get(i).target : ""
                    UiState.open_search_result(target)
                }
                Keys.onUpPressed: UiState.search_selected = Math.max(UiState.search_selected - 1, 0)
                Keys.onDownPressed: UiState.search_selected = Math.min(UiState.search_selected + 1, palette.result_count - 1)
                Keys.onEscapePressed: UiState.search_palette_open = false
                Component.onCompleted: forceActiveFocus()
                // The selection stays while the field's menu has the focus.
                persistentSelection: true

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    cursorShape: Qt.IBeamCursor
                    onClicked: (mouse) => edit_menu.popup(mouse.x, mouse.y)
                }
                TextEditMenu {
                    id: edit_menu
                    objectName: "search_field_menu"
                    target: query_field
                }
            }

            Loader {
                active: palette.result_count === 0
                visible: active
                sourceComponent: Component {
                    SearchEmptyState { width: column.width }
                }
            }

            Repeater {
                model: UiState.search_results
                delegate: SearchResultRow {
                    required property string group
                    required property string subtitle
                    required property string target
                    required property string title
                    width: column.width
                    result: ({ group: group, subtitle: subtitle, target: target, title: title })
                }
            }

            TextLabel {
                objectName: "search_hints"
                width: parent.width
                text: Tr.t("Entrée pour ouvrir · ↑ ↓ pour choisir · Échap pour fermer")
                px: 10.5
                color: Theme.text_tertiary
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
