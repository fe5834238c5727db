import QtQuick
import Pivomark

// The page-address field of the audit: a search icon, then the address of
// one page of the site, kept in UiState.seo_custom_url; the hint shows while
// it is empty. Enter raises `accepted`.
Rectangle {
    id: field
    objectName: "seo_page_field"
    signal accepted()
    readonly property bool focused: input.activeFocus
    implicitHeight: 40
    radius: 10
    color: Theme.surface_subtle
    border.width: 1
    border.color: focused ? Theme.primary : Theme.border

    Icon {
        x: 12
        y: 12.5
        width: 15
        height: 15
        source: Icons.search
        color: Theme.text_tertiary
    }
    Item {
        id: box
        x: 12 + 15 + 8
        width: Math.max(0, field.width - x - 8)
        height: field.height
        TextInput {
            id: input
            objectName: "seo_page_input"
            width: box.width
            height: box.height
            verticalAlignment: TextInput.AlignVCenter
            text: UiState.seo_custom_url
            onTextEdited: UiState.seo_custom_url = text
            onAccepted: field.accepted()
            font.pointSize: 13 * 72 / 96
            color: Theme.text_primary
            selectionColor: palette.highlight
            selectedTextColor: palette.highlightedText
            selectByMouse: true
            clip: true
            horizontalAlignment: Theme.align_start
        }
        // The hint stands at the box's start at its own height, centred in
        // the field as the typed text is.
        Loader {
            objectName: "seo_page_hint"
            active: UiState.seo_custom_url === ""
            visible: active
            width: box.width
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: SeoPagePlaceholder {}
        }
    }
}
