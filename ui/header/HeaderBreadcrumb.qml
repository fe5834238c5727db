import QtQuick
import QtQuick.Layouts
import Pivomark

// The path shown under an open sub-view's title: the page's title as a link
// that closes the sub-view, "›", and the sub-view's title, which alone
// shrinks (with an ellipsis) when the row is short. Resting on the link
// shows "Revenir à " and the page's title. The link keeps its own height at
// the top; "›" and the sub-view's title take the row's height.
Item {
    id: crumb
    property string page_title: ""
    // Across: the link and "›" at their own widths, the title at its own
    // width or, at the least, "…", and the two gaps; each in whole pixels,
    // as the row places them, so that the width asked for cuts nothing.
    implicitWidth: Math.ceil(link.implicitWidth) + Math.ceil(separator.implicitWidth)
                   + Math.ceil(title.implicitWidth) + 2 * row.spacing
    Layout.minimumWidth: Math.ceil(link.implicitWidth) + Math.ceil(separator.implicitWidth)
                         + Math.ceil(ellipsis.implicitWidth) + 2 * row.spacing
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 6

        Item {
            id: link_box
            objectName: "breadcrumb_link_box"
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: link.implicitWidth
            Layout.minimumWidth: link.implicitWidth
            Layout.preferredHeight: link.implicitHeight
            TextLabel {
                id: link
                objectName: "breadcrumb_link"
                anchors.fill: parent
                text: crumb.page_title
                px: 12.5
                font.weight: Font.DemiBold
                color: link_touch.containsMouse ? Theme.primary : Theme.primary_text
                horizontalAlignment: Theme.align_start
            }
            MouseArea {
                id: link_touch
                objectName: "breadcrumb_link_touch"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: UiState.reset_current_page_view()
                TooltipArea {
                    objectName: "breadcrumb_tooltip"
                    // The same words in every language.
                    text: "Revenir à " + crumb.page_title
                }
            }
        }
        TextLabel {
            id: separator
            objectName: "breadcrumb_separator"
            Layout.fillHeight: true
            Layout.preferredWidth: implicitWidth
            Layout.minimumWidth: implicitWidth
            text: "›"
            px: 12.5
            color: Theme.text_tertiary
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: title
            objectName: "breadcrumb_subpage_title"
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: implicitWidth
            Layout.minimumWidth: ellipsis.implicitWidth
            text: UiState.subpage_title
            px: 12.5
            color: Theme.text_tertiary
            horizontalAlignment: Theme.align_start
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    TextLabel { id: ellipsis; visible: false; text: "…"; px: 12.5 }
}
