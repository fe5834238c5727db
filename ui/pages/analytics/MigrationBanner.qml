import QtQuick
import QtQuick.Layouts
import Pivomark

// Shown while only the old tracking pixel sends the site's visits: a
// lavender card with a softly pulsing indigo glow that invites the user to
// move to the new cookieless script. "Voir le nouveau script" opens the
// tracking-script panel and scrolls the page to its top; "Extension
// WordPress" downloads the extension. The card looks the same in both
// themes; only the extension button follows the theme.
Item {
    id: banner
    objectName: "script_migration_banner"
    // One pulse every 1600 ms, from 0 to 1 and back.
    readonly property real pulse: 0.5 + 0.5 * Math.sin(2 * Math.PI * (AnimationClock.elapsed_ms % 1600) / 1600)
    // The two buttons' labels; an empty one leaves its button its icon alone.
    property string view_label: Tr.t("Voir le nouveau script")
    property string wordpress_label: Tr.t("Extension WordPress")
    readonly property real buttons_width: Math.max(view_button.implicitWidth, wordpress_button.implicitWidth)
    readonly property real text_width: Math.max(0, width - 102 - buttons_width)
    implicitHeight: 28 + Math.max(80, texts.implicitHeight)
    // Across: the badge, the texts at their least (their longest words) or
    // on one line, and the buttons, with the padding and spacing between.
    Layout.minimumWidth: minimum_width
    readonly property real minimum_width: 102 + Math.ceil(Math.max(title_word.advanceWidth, body_word.advanceWidth)) + buttons_width
    implicitWidth: 102 + Math.ceil(Math.max(title.implicitWidth, body.implicitWidth)) + buttons_width

    Shadow {
        objectName: "migration_glow"
        target: card
        radius: Theme.radius_lg
        blur: 6 + 14 * banner.pulse
        color: Qt.rgba(0x63 / 255, 0x66 / 255, 0xF1 / 255, 0.10 + 0.25 * banner.pulse)
    }
    RoundedBox {
        id: card
        objectName: "migration_card"
        anchors.fill: parent
        radius: Theme.radius_lg
        gradient: ({ angle: 120, stops: [[0, "#EEF0FF"], [1, "#F5F0FF"]] })
        border_width: 1.5
        border_color: Qt.rgba(0x63 / 255, 0x66 / 255, 0xF1 / 255, 0.35 + 0.45 * banner.pulse)
    }
    RoundedBox {
        objectName: "migration_badge"
        x: 16
        y: 14
        width: 46
        height: 46
        radius: 23
        gradient: ({ angle: 135, stops: [[0, "#8B5CF6"], [1, "#6366F1"]] })
        Icon {
            x: 12
            y: 12
            width: 22
            height: 22
            source: Icons.sparkles
            color: Theme.white
        }
    }
    Column {
        id: texts
        x: 74
        y: 14 + (banner.height - 28 - implicitHeight) / 2
        width: banner.text_width
        spacing: 4
        TextLabel {
            id: title
            objectName: "migration_title"
            width: texts.width
            text: Tr.t("Passez au nouveau script Zeza Vevivozar")
            px: Theme.type_md
            font.weight: Font.ExtraBold
            color: "#312E81"
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: body
            objectName: "migration_body"
            width: texts.width
            text: Tr.t("Ce site utilise encore l'ancien pixel. Le nouveau script sans cookie (pas de bandeau RGPD) ajoute la provenance (Google, Bing, IA comme ChatGPT, réseaux sociaux…), les pages d'arrivée et de sortie, le temps passé, les appels, e-mails et formulaires, et la vitesse du site.")
            px: Theme.type_sm
            color: Theme.primary_deep
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
        TextMetrics { id: title_word; font: title.font; text: Graphemes.longest_unbreakable(title.text) }
        TextMetrics { id: body_word; font: body.font; text: Graphemes.longest_unbreakable(body.text) }
    }
    Column {
        objectName: "migration_buttons"
        x: banner.width - 16 - banner.buttons_width
        y: 14 + (banner.height - 28 - 80) / 2
        width: banner.buttons_width
        spacing: 8
        GradientButton {
            id: view_button
            objectName: "migration_view_button"
            width: banner.buttons_width
            implicitHeight: 40
            side_padding: 16
            px: Theme.type_base
            icon: Icons.file_code
            label: banner.view_label
            onClicked: {
                UiState.analytics_script_open = true
                // The page back at its top, and the place it keeps with it.
                UiState.page_scroll_y = 0
                UiState.analytics_scroll_y = 0
            }
        }
        WordpressExtensionButton {
            id: wordpress_button
            text: banner.wordpress_label
            // The banner's theme switch changes its colours at once.
            theme_fades: false
            width: banner.buttons_width
            implicitHeight: 32
            radius: 9
            padding: 12
            label_px: Theme.type_sm
            icon_size: 15
            busy_size: 14
        }
    }
}
