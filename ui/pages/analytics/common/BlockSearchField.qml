import QtQuick
import QtQuick.Layouts
import Pivomark

// The search box above a statistics list: a search glyph, a one-line input
// with a grey placeholder, and a clear button while some text is typed.
// It filters nothing itself: every change of its text (typed, cleared, or
// set by a screen reader) reports the block's key and the new text; the
// block links `text` to its own search text both ways. When
// `UiState.search_block_key` comes to name this block, the field takes
// `UiState.search_block_text` and reports it once.
Rectangle {
    id: field
    property alias text: input.text
    property string placeholder_text: Tr.t("Rechercher…")
    property string block_key: ""
    readonly property bool is_active: block_key !== "" && block_key === UiState.search_block_key
    readonly property bool has_text: input.text !== ""
    readonly property bool focused: input.activeFocus
    // The box that holds the input: between the glyph and the clear button.
    readonly property real input_x: 29
    readonly property real input_width: Math.max(0, width - (has_text ? 62 : 33))

    // The glyph, the paddings and gaps, and the clear button while shown:
    // the input takes whatever width the block gives beyond that.
    implicitWidth: has_text ? 62 : 33
    implicitHeight: 30
    height: 30
    Layout.minimumWidth: implicitWidth
    Layout.fillWidth: true
    Layout.minimumHeight: 30
    Layout.maximumHeight: 30
    radius: 8
    color: focused ? Theme.surface_raised : Theme.surface_subtle
    border.width: 1
    border.color: focused ? Theme.primary
        : has_text ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 115 / 255)
        : Theme.border

    function report(value) { UiState.block_search_changed(block_key, value) }
    // The field changes its text through the input's own editing, so that
    // the block's link to `text` holds; `taking` keeps that editing from
    // counting as the user's.
    property bool taking: false
    // The text the field is made with is no change.
    property bool made: false
    Component.onCompleted: made = true
    onIs_activeChanged: {
        if (!is_active) return
        var taken = UiState.search_block_text
        taking = true
        input.clear()
        input.insert(0, taken)
        taking = false
        report(taken)
    }

    Icon {
        objectName: "search_glyph"
        x: 9
        y: 8.5
        width: 13
        height: 13
        source: Icons.search
        color: field.has_text ? Theme.primary : Theme.text_tertiary
    }
    Item {
        objectName: "search_input_box"
        x: field.input_x
        width: field.input_width
        height: 30
        clip: true
        TextInput {
            id: input
            objectName: "search_input"
            width: parent.width
            height: 30
            verticalAlignment: TextInput.AlignVCenter
            font.pointSize: 12.5 * 72 / 96
            color: Theme.text_primary
            selectByMouse: true
            onTextChanged: if (field.made && !field.taking) field.report(text)
            Accessible.role: Accessible.EditableText
        }
        Loader {
            objectName: "search_placeholder"
            active: !field.has_text
            visible: active
            width: parent.width
            height: 30
            sourceComponent: TextLabel {
                text: field.placeholder_text
                px: 12.5
                color: Theme.text_tertiary
                horizontalAlignment: Theme.align_start
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }
    Loader {
        objectName: "search_clear"
        active: field.has_text
        visible: active
        x: field.width - 4 - 22
        y: 4
        width: 22
        height: 22
        sourceComponent: BlockIconButton {
            icon: Icons.x
            onClicked: input.clear()
        }
    }
}
