import QtQuick
import Pivomark

// One site of the sitemap generator, 76 px high: its picture in a plain
// rounded frame, its title (the domain when it has none), its address without
// scheme and "www.", its last sitemap (never shortened), and the button that
// starts its generation. One generation starts at a time and none while a
// reason forbids it: every button is then faded and inert, the starting
// one turning its spinner.
Rectangle {
    id: card
    property var site: ({})
    readonly property bool launching: UiState.sitemap_running_site !== 0 && UiState.sitemap_running_site === site.id
    readonly property bool can_generate: UiState.sitemap_notice === "" && UiState.sitemap_running_site === 0

    // The narrowest the card may be: the title and the address may shorten
    // to their ellipsis, the last sitemap line and the button keep theirs.
    readonly property real min_width: 10 + 92 + 12
                                      + Math.max(last_line.implicitWidth, title_line.least_width, url_line.least_width)
                                      + 12 + button.implicitWidth + 10
    // The same for a site whose last sitemap is `last` px long on one line
    // (0 for none), measured without a card: the page's least width counts
    // every site with it, those whose cards are not made included.
    readonly property font last_font: last_line.font
    function least_width(last) {
        const line = last > 0 ? Math.ceil(prefix.advanceWidth) + Math.ceil(last) : Math.ceil(none.advanceWidth)
        return 10 + 92 + 12 + Math.max(line, title_ellipsis.advanceWidth, url_ellipsis.advanceWidth)
               + 12 + button.implicitWidth + 10
    }
    TextMetrics { id: prefix; font: last_line.font; text: Tr.t("Dernier sitemap : ") }
    TextMetrics { id: none; font: last_line.font; text: Tr.t("Aucun sitemap généré") }

    implicitHeight: 76
    radius: 12
    color: hover.hovered ? Theme.surface_subtle : "transparent"

    // The whole card, its button included, keeps the tint under the pointer.
    HoverHandler { id: hover }
    SiteThumbnail {
        objectName: "sitemap_site_thumbnail"
        x: 10
        y: 10
        width: 92
        height: 56
        corner_radius: 9
        bar_height: 0
        shadow_blur: 0
        address: card.site.thumbnail || ""
        // The site's row says whether its picture is held.
        shot_shown: card.site.has_thumbnail === true
        logo_shown: !shot_shown
        fallback: Icons.screenshot_placeholder
        logo_size: 25.2
        logo_announced: true
    }
    Column {
        x: 10 + 92 + 12
        width: Math.max(0, button.x - 12 - x)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        TextLabel {
            id: title_line
            objectName: "sitemap_site_title"
            width: parent.width
            text: card.site.title || card.site.domain || ""
            px: Theme.type_base
            font.weight: Font.DemiBold
            color: Theme.text_primary
            elide: Text.ElideRight
            horizontalAlignment: Theme.align_start
            // Down to its ellipsis, or its whole text when shorter.
            readonly property real least_width: Math.min(implicitWidth, title_ellipsis.advanceWidth)
        }
        TextLabel {
            id: url_line
            objectName: "sitemap_site_url"
            width: parent.width
            text: card.site.address || ""
            px: 12
            color: Theme.primary_text
            elide: Text.ElideRight
            horizontalAlignment: Theme.align_start
            // Down to its own, smaller ellipsis, or its whole text when shorter.
            readonly property real least_width: Math.min(implicitWidth, url_ellipsis.advanceWidth)
        }
        TextLabel {
            id: last_line
            objectName: "sitemap_site_last"
            width: parent.width
            text: card.site.last_sitemap ? Tr.t("Dernier sitemap : ") + card.site.last_sitemap
                                         : Tr.t("Aucun sitemap généré")
            px: 11.5
            color: Theme.text_tertiary
            horizontalAlignment: Theme.align_start
        }
    }
    // Each shortening line's ellipsis in its own font.
    TextMetrics { id: title_ellipsis; font: title_line.font; text: "…" }
    TextMetrics { id: url_ellipsis; font: url_line.font; text: "…" }
    PageButton {
        id: button
        objectName: "sitemap_generate"
        kind: "soft"
        x: card.width - 10 - width
        y: 10
        width: implicitWidth
        height: 32
        busy_size: 14
        // The icon keeps its half-pixel place in the face.
        snap_to_pixels: false
        enabled: card.can_generate
        opacity: card.can_generate ? 1 : 0.5
        busy: card.launching
        icon: Icons.file_code
        text: card.launching ? Tr.t("Lancement…") : Tr.t("Générer le sitemap")
        onClicked: {
            UiState.sitemap_selected_site = card.site.id
            UiState.start_sitemap_generation()
        }
    }
}
