import QtQuick
import Pivomark

// The page "update": while no site is chosen (update_site_id 0) the card
// from which one is picked; once one is, the way back, the site's card, the
// form that launches its update (or saves its automatic-update settings)
// and the advice on the right rhythm, 12 px apart.
PageScrollView {
    id: page
    readonly property real side: Theme.page_margin
    // The width the blocks use for their breakpoints.
    readonly property real content_width: width - 2 * side
    readonly property bool site_chosen: UiState.update_site_id !== 0

    content_height: column.y + column.height + bottom_space
    content_min_width: column.min_width + 2 * side

    Column {
        id: column
        // The widest minimum of the present blocks: the list card, or the
        // way back, the site's card, its form and the advice once a site is
        // chosen.
        readonly property real min_width: chooser.active && chooser.item ? chooser.item.min_width
                                          : Math.max(change_row.item ? change_row.item.min_width : 0,
                                                     details.item ? details.item.min_width : 0,
                                                     form_panel.item ? form_panel.item.min_width : 0,
                                                     advice.item ? advice.item.min_width : 0)
        x: page.side
        y: 8
        width: page.contentWidth - 2 * page.side
        spacing: 12
        Loader {
            id: chooser
            objectName: "update_site_list"
            active: !page.site_chosen
            visible: active
            width: parent.width
            sourceComponent: UpdateSiteList { content_width: page.content_width }
        }
        Loader {
            id: change_row
            objectName: "change_site_row"
            active: page.site_chosen
            visible: active
            width: parent.width
            height: active ? 32 : 0
            sourceComponent: ChangeSiteButton {}
        }
        Loader {
            id: details
            objectName: "update_details_form"
            active: page.site_chosen
            visible: active
            width: parent.width
            sourceComponent: UpdateDetailsForm {}
        }
        Loader {
            id: form_panel
            objectName: "update_form_panel"
            active: page.site_chosen
            visible: active
            width: parent.width
            sourceComponent: UpdateFormPanel { content_width: page.content_width }
        }
        Loader {
            id: advice
            objectName: "rhythm_advice"
            active: page.site_chosen
            visible: active
            width: parent.width
            sourceComponent: RhythmAdvice {}
        }
    }
}
