import QtQuick
import Pivomark

// The page "add": the notice that no site can be added now while
// UiState.add_site_blocker holds a reason, otherwise the new-site wizard.
PageScrollView {
    id: page
    readonly property real side: Theme.page_margin
    readonly property real content_width: width - 2 * side

    content_height: column.y + column.height + page.bottom_space
    // Narrower than its part allows, the page scrolls sideways.
    content_min_width: 2 * side + (blocker.item ? blocker.item.min_width : body.item ? body.item.min_width : 0)

    Column {
        id: column
        x: page.side
        y: 8
        width: page.contentWidth - 2 * page.side
        spacing: 12
        Loader {
            id: blocker
            objectName: "add_blocker"
            active: UiState.add_site_blocker !== ""
            visible: active
            width: parent.width
            height: active ? 330 : 0
            sourceComponent: AddSiteBlockerNotice {}
        }
        Loader {
            id: body
            objectName: "wizard_body"
            active: UiState.add_site_blocker === ""
            visible: active
            width: parent.width
            sourceComponent: WizardBody { content_width: column.width; view_width: page.content_width }
        }
    }
}
