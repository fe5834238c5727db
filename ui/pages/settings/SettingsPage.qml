import QtQuick
import QtQuick.Layouts
import Pivomark

// The settings (page "prefs"): the appearance card (theme, language, compact
// mode), the computer card (notifications, start at login) and the note on
// what follows the account. Each choice is applied at once through its
// UiState callback; the page itself keeps nothing.
PageScrollView {
    id: page
    readonly property real side: Theme.page_margin
    readonly property real card_width: contentWidth - 2 * side
    readonly property var lang_codes: ["fr", "en", "es", "de", "it", "pt", "ja", "he"]

    content_height: column.y + column.height + bottom_space
    // The narrowest layout of the widest card, or of the note down to its
    // longest word.
    content_min_width: Math.max(least_width(appearance), least_width(computer),
                                Math.ceil(note_word.advanceWidth)) + 2 * side
    function least_width(stack) {
        var least = 0
        var blocks = stack.blocks
        for (var i = 0; i < blocks.length; ++i)
            if (blocks[i].visible) least = Math.max(least, blocks[i].Layout.minimumWidth)
        return least + 2 * stack.side_padding
    }

    Column {
        id: column
        x: page.side
        y: 8
        width: page.card_width
        spacing: 12

        PageCard {
            objectName: "settings_appearance"
            width: parent.width
            height: appearance.implicitHeight
            StackedBlocks {
                id: appearance
                width: parent.width
                top_padding: 14
                bottom_padding: 14
                side_padding: 16
                spacing: 6
                SectionHeading {
                    Layout.fillWidth: true
                    title: Tr.t("Apparence")
                    subtitle: Tr.t("Choisissez l'affichage qui vous convient.")
                }
                Item { Layout.preferredHeight: 6 }
                SettingRow {
                    objectName: "settings_theme"
                    Layout.fillWidth: true
                    title_wraps: false
                    icon: UiState.dark ? Icons.moon : Icons.sun
                    title: Tr.t("Thème")
                    description: Tr.t("Clair pour le jour, sombre pour reposer les yeux.")
                    control_width: 220
                    SegmentTabs {
                        objectName: "settings_theme_tabs"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 220
                        labels: [Tr.t("Clair"), Tr.t("Sombre")]
                        values: ["clair", "sombre"]
                        Binding on current_value { value: UiState.dark ? "sombre" : "clair" }
                        onSelected: value => UiState.set_dark_theme(value === "sombre")
                    }
                }
                Divider { Layout.fillWidth: true; Layout.preferredHeight: 1 }
                SettingRow {
                    objectName: "settings_language"
                    Layout.fillWidth: true
                    icon: Icons.globe
                    title: Tr.t("Langue du logiciel")
                    title_wraps: false
                    description: UiState.ui_lang === "fr"
                                 ? Tr.t("Français. Dans les autres langues, le logiciel s'appelle Quillstone.")
                                 : Tr.t("Hors français, le logiciel s'appelle {}. Le site web reste en français.",
                                        UiState.brand_name)
                    ChoiceBox {
                        objectName: "settings_language_choice"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 150
                        // As high as the row, which grows with a wrapped note.
                        height: Math.max(implicitHeight, parent.height)
                        model: ["Français", "English", "Español", "Deutsch", "Italiano", "Português", "日本語", "עברית"]
                        currentIndex: Math.max(0, page.lang_codes.indexOf(UiState.ui_lang))
                        onActivated: index => UiState.set_language(page.lang_codes[index] || "")
                    }
                }
                Divider { Layout.fillWidth: true; Layout.preferredHeight: 1 }
                SettingToggleRow {
                    objectName: "settings_compact"
                    Layout.fillWidth: true
                    icon: Icons.sliders_horizontal
                    title: Tr.t("Mode compact")
                    description: Tr.t("Marges et menus plus serrés : plus d'informations à l'écran, utile sur un petit écran.")
                    checked: UiState.compact
                    onToggled: on => UiState.set_compact_mode(on)
                }
            }
        }

        PageCard {
            objectName: "settings_computer"
            width: parent.width
            height: computer.implicitHeight
            StackedBlocks {
                id: computer
                width: parent.width
                top_padding: 14
                bottom_padding: 14
                side_padding: 16
                spacing: 6
                SectionHeading {
                    Layout.fillWidth: true
                    title: Tr.t("Ordinateur")
                    subtitle: Tr.t("Comportement du logiciel sur cet ordinateur.")
                }
                Item { Layout.preferredHeight: 6 }
                SettingToggleRow {
                    objectName: "settings_notifications"
                    Layout.fillWidth: true
                    icon: Icons.bell
                    title: Tr.t("Notifications")
                    description: Tr.t("Une notification vous prévient quand un traitement se termine ou s'arrête et quand le support vous répond.")
                    checked: UiState.notifications_on
                    onToggled: on => UiState.set_notifications(on)
                }
                Divider { Layout.fillWidth: true; Layout.preferredHeight: 1 }
                SettingToggleRow {
                    objectName: "settings_autostart"
                    Layout.fillWidth: true
                    icon: Icons.rocket
                    title: Tr.t("Lancer au démarrage de l'ordinateur")
                    description: UiState.autostart_available
                                 ? Tr.t("Le logiciel s'ouvre tout seul quand vous ouvrez votre session. Avec « Se souvenir de moi », vous êtes connecté directement.")
                                 : Tr.t("Non disponible sur cet appareil.")
                    enabled: UiState.autostart_available
                    checked: UiState.autostart_enabled
                    onToggled: on => UiState.set_autostart(on)
                }
            }
        }

        TextLabel {
            id: note
            objectName: "settings_note"
            width: parent.width
            text: Tr.t("Thème, langue, mode compact, menu, son et notifications suivent votre compte sur tous vos ordinateurs. Le lancement au démarrage reste propre à cet ordinateur.")
            px: 11.5
            color: Theme.text_tertiary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            TextMetrics { id: note_word; font: note.font; text: Graphemes.longest_unbreakable(note.text) }
        }
    }
}
