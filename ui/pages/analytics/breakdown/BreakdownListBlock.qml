import QtQuick
import QtQuick.Layouts
import Pivomark

// One framed block of a breakdown card: a header (the block's icon in its
// accent colour, its title, its export button), the search field, and the
// block's `body` (its list), each 12 px apart inside 16 px side and 14 px
// top and bottom padding. The frame is never lower than 230 px; a shorter
// content leaves the room below it empty.
//
// While `unavailable` (the statistics come from the old tracking pixel, which
// does not collect this block's data) the icon and title turn grey, a
// padlock takes the export button's place, the search field goes, and the
// body keeps its place but is not drawn: the new-script notice lies over
// it. The search text lives here, so a field made again shows what was
// typed; a block that goes takes its search with it (a block made again
// starts with an empty field and the whole list). Blocks placed side by
// side in a row (a SharedWidthRow) share it as their card asks: each from
// its content's width with an equal part of the rest (`share`), or equally
// whatever their contents (the card's `widest_minimum` as each block's
// preferred width); they keep their own heights, aligned at the top.
DashboardCard {
    id: panel
    property string list_key: ""
    property string title: ""
    property string list_icon: ""
    property color accent_color: Theme.primary
    property bool unavailable: false
    property bool searchable: true
    property string unavailable_note: Tr.t("Disponible avec le nouveau script")
    property string search_text: ""
    readonly property bool searching: search_text !== ""
    property Component body: null
    readonly property Item body_item: body_loader.item
    readonly property real content_height: content.implicitHeight
    // The narrowest the body may be, when its kind asks for one.
    property real body_minimum_width: 0

    // Whether the block's title is read whole wherever the block stands: the
    // block then asks for its whole header as its narrowest width.
    property bool title_whole: false

    // Never narrower than its header (its fixed parts, the title down to
    // "…", or whole for a title read whole), its search field nor than its
    // body asks.
    readonly property real minimum_width: 32 + Math.max(title_whole ? Math.ceil(header.implicitWidth) : header.minimum_width,
                                                        body_minimum_width,
                                                        search_slot.item ? search_slot.item.Layout.minimumWidth : 0)

    // The width its content would like: the whole header, the search field,
    // and the body's widest line when the body says (`natural_width`).
    readonly property real natural_width: Math.max(minimum_width, 32 + Math.ceil(Math.max(
        header.implicitWidth, search_slot.item ? search_slot.item.implicitWidth : 0,
        body_item && body_item.natural_width !== undefined ? body_item.natural_width : 0)))
    // What the row adds to (or takes from) that width.
    property real share: 0

    // Its height is fixed at that: it tells its parent so, as its least and
    // largest height alike.
    implicitHeight: Math.max(230, content_height)
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight
    Component.onDestruction: if (searching) UiState.block_search_changed(list_key, "")
    Layout.fillWidth: true
    Layout.minimumWidth: minimum_width
    Layout.preferredWidth: natural_width + share
    Layout.alignment: Qt.AlignTop

    Component {
        id: export_button
        BlockExportButton { block_key: panel.list_key }
    }

    StackedBlocks {
        id: content
        width: parent.width
        height: implicitHeight
        top_padding: 14
        bottom_padding: 14
        side_padding: 16
        spacing: 12

        CardHeaderRow {
            id: header
            Layout.fillWidth: true
            name_prefix: "panel"
            icon: panel.list_icon
            icon_color: panel.unavailable ? Theme.text_tertiary : panel.accent_color
            title: panel.title
            title_color: panel.unavailable ? Theme.text_tertiary : Theme.text_primary
            locked: panel.unavailable
            tool: export_button
            tool_name: "panel_export"
            tool_fills_height: true
        }
        Loader {
            id: search_slot
            objectName: "panel_search"
            active: panel.searchable && !panel.unavailable
            visible: active
            Layout.fillWidth: true
            Layout.minimumWidth: item ? item.Layout.minimumWidth : 0
            Layout.preferredHeight: 30
            Layout.minimumHeight: 30
            Layout.maximumHeight: 30
            sourceComponent: BlockSearchField {
                block_key: panel.list_key
                text: panel.search_text
                onTextChanged: panel.search_text = text
            }
        }
        Item {
            objectName: "panel_body"
            Layout.fillWidth: true
            implicitHeight: body_loader.item ? body_loader.item.implicitHeight : 0
            opacity: panel.unavailable ? 0 : 1
            // Not drawn, so not clickable either.
            enabled: !panel.unavailable

            Loader {
                id: body_loader
                width: parent.width
                sourceComponent: panel.body
            }
        }
    }
    Loader {
        objectName: "panel_notice"
        active: panel.unavailable
        visible: active
        x: 18
        y: 52
        width: panel.width - 36
        height: Math.max(230, panel.content_height)
        sourceComponent: NewScriptNotice {
            notice_text: panel.unavailable_note
        }
    }
}
