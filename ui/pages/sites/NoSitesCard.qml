import QtQuick
import QtQuick.Layouts
import Pivomark

// The sites page's card for an account without any site: the globe in its
// round badge, the invitation and the button that opens the page for adding
// a first site. The page gives it its width and its 380 px; it reports the
// sizes of its block, the button's row included.
PageCard {
    implicitWidth: no_sites.implicitWidth
    implicitHeight: no_sites.implicitHeight
    Layout.minimumWidth: no_sites.Layout.minimumWidth
    Layout.minimumHeight: no_sites.Layout.minimumHeight
    EmptyState {
        id: no_sites
        anchors.fill: parent
        icon: Icons.globe
        title: Tr.t("Aucun site pour l'instant")
        message: Tr.t("Ajoutez votre premier site : le logiciel le soumet à Google, Bing, Yahoo et aux IA génératives,\npuis vous suivez la progression moteur par moteur.")
        Item {
            objectName: "sites_first_site_row"
            width: no_sites.content_width
            height: 56
            implicitWidth: first_site.implicitWidth
            Layout.minimumWidth: first_site.least_width
            PageButton {
                id: first_site
                objectName: "sites_first_site_button"
                // Its paddings, icon and spacing: the label may shorten.
                readonly property real least_width: 2 * padding + icon_room
                x: Math.max(0, no_sites.content_width - width) / 2
                y: 8
                // Its content's width, within the card's; never narrower
                // than its least width.
                width: Math.max(least_width, Math.min(implicitWidth, no_sites.content_width))
                height: 48
                radius: 10
                padding: 22
                kind: "primary"
                // The 17 px icon stands 15.5 px from the top.
                snap_to_pixels: false
                icon: Icons.circle_plus
                icon_size: 17
                label_px: 15
                text: Tr.t("Ajouter mon premier site")
                onClicked: UiState.open_page("add")
            }
        }
    }
}
