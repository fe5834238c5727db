import QtQuick
import QtQuick.Layouts
import Pivomark

// The single-line text input of every form: an optional caption, the framed
// input (optional leading icon, optional show/hide toggle for passwords) and
// an optional error or help line, stacked 6 px apart. The embedding screen
// binds `text`, writes it back from `edited` (every change of the input,
// with its whole text) and reacts to `accepted` (Enter). Focusing the field puts the caret in the input.
FocusScope {
    id: field
    property string text: ""
    property string placeholder: ""
    property string label: ""
    property string error: ""
    property string hint: ""
    property bool password: false
    // Shown in clear; flipped only by the toggle, kept while it is away.
    property bool revealed: false
    property bool compact: false
    property bool show_icon: false
    property string icon: ""
    signal accepted()
    signal edited(string text)

    readonly property real frame_height: compact ? 38 : 42
    readonly property bool focused: input.activeFocus
    readonly property bool has_error: error !== ""
    readonly property real area_x: 12 + (show_icon ? 26 : 0)
    readonly property real area_width: width - area_x - 12 - (password ? 39 : 0)
    // The frame's row without the input: its paddings, the icon and the toggle.
    readonly property real row_width: 24 + (show_icon ? 26 : 0) + (password ? 39 : 0)

    // The field asks for the width of its widest line and never less than
    // any line's least width (the caption keeps its one line whole); its
    // height is exactly its lines and gaps, which a layout never squeezes.
    implicitWidth: Math.max(row_width, label_line.natural_width, error_line.natural_width, hint_line.natural_width)
    implicitHeight: column.implicitHeight
    Layout.minimumWidth: Math.max(row_width, label_line.least_width, error_line.least_width, hint_line.least_width)
    Layout.minimumHeight: implicitHeight

    Column {
        id: column
        width: field.width
        spacing: 6

        FieldLine {
            id: label_line
            objectName: "field_label"
            width: field.width
            text: field.label
            bold: true
            single_line: true
        }

        Item {
            width: field.width
            height: field.frame_height

            Shadow {
                objectName: "field_glow"
                target: frame
                radius: 10
                blur: field.focused ? 6 : 0
                color: field.has_error ? "#30EF4444" : "#304F46E5"
                Behavior on blur { NumberAnimation { duration: 120 } }
            }

            Rectangle {
                id: frame
                objectName: "field_frame"
                anchors.fill: parent
                radius: 10
                border.width: field.focused ? 1.5 : 1
                border.color: field.has_error ? Theme.danger : field.focused ? Theme.primary : Theme.border_strong
                color: field.enabled ? Theme.surface_raised : Theme.surface_subtle
                Behavior on border.color { ColorAnimation { duration: 120 } }

                Loader {
                    objectName: "field_icon"
                    active: field.show_icon
                    visible: active
                    x: 12
                    y: (field.frame_height - 17) / 2
                    sourceComponent: Icon {
                        width: 17
                        height: 17
                        source: field.icon
                        color: field.focused ? Theme.primary : Theme.text_tertiary
                    }
                }

                TextLabel {
                    objectName: "field_placeholder"
                    x: field.area_x
                    y: (field.frame_height - height) / 2
                    width: Math.max(0, field.area_width)
                    visible: input.text === ""
                    text: field.placeholder
                    color: Theme.text_tertiary
                    elide: Text.ElideRight
                    horizontalAlignment: Theme.align_start
                }

                TextInput {
                    id: input
                    objectName: "field_input"
                    x: field.area_x
                    width: Math.max(0, field.area_width)
                    height: field.frame_height
                    focus: true
                    activeFocusOnTab: field.enabled
                    clip: true
                    text: field.text
                    enabled: field.enabled
                    font.pointSize: Theme.type_base * 72 / 96
                    color: Theme.text_primary
                    selectionColor: "#554F46E5"
                    selectedTextColor: Theme.text_primary
                    selectByMouse: true
                    verticalAlignment: TextInput.AlignVCenter
                    echoMode: field.password && !field.revealed ? TextInput.Password : TextInput.Normal
                    // Typed: the toolkit tells the edit just before the change.
                    property bool typed: false
                    property bool replacing: false
                    onTextEdited: {
                        if (replacing) return
                        typed = true
                        field.edited(text)
                    }
                    // Any other change than the embedder's own value (a screen
                    // reader's new value, focused or not) is an edit too.
                    onTextChanged: {
                        if (!typed && !replacing && text !== field.text) field.edited(text)
                        typed = false
                    }
                    // Replaces the whole text in place, so that it stays bound
                    // to the field's, and tells it as one edit.
                    function replace_all(value) {
                        replacing = true
                        remove(0, length)
                        insert(0, value)
                        replacing = false
                        field.edited(text)
                    }
                    onAccepted: field.accepted()
                    // A password input is not a text to screen readers (they
                    // would read its text out); the stand-in below is.
                    Accessible.role: field.password ? Accessible.Client : Accessible.EditableText
                    Accessible.ignored: field.password
                }

                Loader {
                    active: field.password
                    visible: active
                    x: input.x
                    width: input.width
                    height: input.height
                    sourceComponent: Item {
                        objectName: "field_secret"
                        // What a screen reader gets of a password: the mask
                        // the field shows, never the password. A value it sets
                        // goes into the input; the mask then comes back.
                        property string text: input.displayText
                        onTextChanged: {
                            if (text === input.displayText) return
                            input.replace_all(text)
                            text = Qt.binding(function() { return input.displayText })
                        }
                        Accessible.role: Accessible.EditableText
                        Accessible.passwordEdit: !field.revealed
                        Accessible.focusable: true
                        Accessible.focused: input.activeFocus
                    }
                }

                Loader {
                    objectName: "field_toggle"
                    active: field.password
                    visible: active
                    x: field.width - 42
                    y: (field.frame_height - 30) / 2
                    sourceComponent: Rectangle {
                        readonly property bool hovered: pointer.containsMouse && field.enabled
                        width: 30
                        height: 30
                        radius: 8
                        color: hovered ? Theme.primary_soft : "transparent"
                        Accessible.role: Accessible.Button
                        Accessible.name: field.revealed ? Tr.t("Masquer le mot de passe") : Tr.t("Afficher le mot de passe")
                        Accessible.onPressAction: field.revealed = !field.revealed

                        Icon {
                            x: 6.5
                            y: 6.5
                            width: 17
                            height: 17
                            source: field.revealed ? Icons.eye_off : Icons.eye
                            color: parent.hovered ? Theme.primary_text : Theme.text_secondary
                        }
                        MouseArea {
                            id: pointer
                            anchors.fill: parent
                            enabled: field.enabled
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                field.revealed = !field.revealed
                                input.forceActiveFocus()
                            }
                        }
                    }
                }
            }
        }

        FieldLine {
            id: error_line
            objectName: "field_error"
            width: field.width
            text: field.error
            color: Theme.danger_text
        }

        FieldLine {
            id: hint_line
            objectName: "field_hint"
            width: field.width
            text: field.has_error ? "" : field.hint
            color: Theme.text_tertiary
        }
    }
}
