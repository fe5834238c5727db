import QtQuick
import QtQuick.Layouts
import Pivomark

// The help centre (page "faq"): the banner with its badge, title, search
// field and three quick actions, the sections with their questions (the
// open one with its answer), then the card that offers support and the
// assistant. The search field starts from the kept query and hands its
// whole text to help_search on every edit.
PageScrollView {
    id: page
    readonly property real side: 32
    readonly property real column_width: contentWidth - 2 * side
    readonly property real text_width: column_width - 2 * 34
    // The page's texts, each a message of the current language.
    readonly property string badge_text: Tr.t("Centre d'Aide & Documentation")
    readonly property string title_text: Tr.t("Comment maîtriser le logiciel ?")
    readonly property string subtitle_text: Tr.t("Guides détaillés, astuces d'experts et tout ce qu'il faut savoir sur la révolution G.E.O. (Generative Engine Optimization).")
    readonly property string release_notes_label: Tr.t("Nouveautés v{}", UiState.app_version)
    readonly property string expert_label: Tr.t("Faire appel à un expert SEO")
    readonly property string assistant_label: Tr.t("Demander à l'assistant IA")
    readonly property string support_label: Tr.t("Contacter le Support")
    readonly property string ask_assistant_label: Tr.t("Poser la question à l'assistant IA")
    // What the search field holds.
    readonly property alias search_text: input.text
    readonly property bool placeholder_shown: search_text === ""

    // Puts a text in the search field and searches for it, as if typed.
    function search_for(text) {
        input.text = text
        UiState.help_search(text)
    }
    // Selects part of the field's text, leaving the text and the search as
    // they are.
    function select_search_text(start, end) {
        input.select(start, end)
    }

    // The view keeps the launcher's lane under the filler: together they
    // leave page_bottom_padding below it.
    content_height: filler.y + page.bottom_space
    // The page is as wide as its widest cell's least width: the banner
    // (its badge and chips on one line, its texts' longest words), the
    // section cards, and the support card, whose title and buttons stay
    // on one line. They widen the page rather than wrap.
    content_min_width: 2 * side + Math.max(banner.Layout.minimumWidth, sections.min_width,
                                           footer.Layout.minimumWidth)

    HeroBanner {
        id: banner
        name: "help"
        x: page.side
        y: 8
        width: page.column_width
        text_width: page.text_width
        badge_icon: Icons.book_open
        badge_text: page.badge_text
        title: page.title_text
        subtitle: page.subtitle_text
        // The search box prefers 600 px; the chips keep one row.
        rows_min_width: chips.implicitWidth
        rows_natural_width: Math.max(600, chips.implicitWidth)

        Item {
            width: parent.width
            height: 62
            Shadow {
                target: field
                radius: 26
                offset_y: 8
                blur: 24
                color: "#33000000"
            }
            Rectangle {
                id: field
                objectName: "help_search_field"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: Math.max(0, Math.min(parent.width, 600))
                height: 52
                radius: 26
                color: Theme.surface_raised

                Icon {
                    objectName: "help_search_icon"
                    x: 20
                    y: 16.5
                    width: 19
                    height: 19
                    source: Icons.search
                    color: Theme.text_tertiary
                }
                TextLabel {
                    objectName: "help_search_placeholder"
                    visible: page.placeholder_shown
                    x: input.x
                    width: input.width
                    height: 52
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Theme.align_start
                    elide: Text.ElideRight
                    text: Tr.t("Tapez un mot-clé (ex: sitemap, facture, chatgpt...)")
                    px: 14
                    color: Theme.text_tertiary
                }
                TextInput {
                    id: input
                    objectName: "help_search_input"
                    x: 20 + 19 + 12
                    width: parent.width - x - (clear_button.active ? 16 + 26 + 12 : 16)
                    height: 52
                    verticalAlignment: TextInput.AlignVCenter
                    horizontalAlignment: Theme.align_start
                    font.pointSize: 14 * 72 / 96
                    color: Theme.text_primary
                    selectByMouse: true
                    clip: true
                    text: UiState.help_query
                    onTextEdited: UiState.help_search(text)
                    Accessible.role: Accessible.EditableText
                }
                // Empties the field and searches again with nothing, so
                // every section comes back; there only while the field
                // holds text, blanks included.
                Loader {
                    id: clear_button
                    active: page.search_text !== ""
                    visible: active
                    x: parent.width - 16 - 26
                    y: 13
                    sourceComponent: Component {
                        HelpSearchClearButton {
                            onClicked: {
                                input.clear()
                                UiState.help_search("")
                            }
                        }
                    }
                }
            }
        }

        // The three chips side by side in their 38 px row, 6 px down it,
        // centred: a narrower page scrolls sideways.
        Item {
            width: parent.width
            height: 38
            Row {
                id: chips
                objectName: "help_chips"
                y: 6
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                HelpShortcutCard {
                    objectName: "help_chip_changelog"
                    icon: Icons.sparkles
                    text: page.release_notes_label
                    onClicked: UiState.open_page("changelog")
                }
                HelpShortcutCard {
                    objectName: "help_chip_expert"
                    icon: Icons.user_cog
                    text: page.expert_label
                    onClicked: UiState.open_page("expert")
                }
                HelpShortcutCard {
                    objectName: "help_chip_assistant"
                    icon: Icons.bot
                    text: page.assistant_label
                    onClicked: UiState.open_assistant()
                }
            }
        }
    }

    Column {
        id: sections
        objectName: "help_sections"
        x: page.side
        y: banner.y + banner.height + 22
        width: page.column_width
        spacing: 22
        readonly property real min_width: {
            var widest = 0
            var cells = children
            for (var i = 0; i < cells.length; ++i)
                widest = Math.max(widest, cells[i].Layout.minimumWidth)
            return widest
        }
        // Right under the banner while the search finds nothing; its lines
        // keep one line each, so it widens the page as the cards do.
        Loader {
            active: UiState.help_result_count === 0
            visible: active
            width: sections.width
            Layout.minimumWidth: item ? item.Layout.minimumWidth : 0
            sourceComponent: Component { HelpNoResults {} }
        }
        Repeater {
            model: UiState.help_sections
            delegate: HelpSectionCard {
                required property var model
                width: sections.width
                height: implicitHeight
                section: ({ title: model.title, description: model.description, icon: model.icon,
                            number: model.number, articles: model.articles })
            }
        }
    }

    PageCard {
        id: footer
        objectName: "help_footer"
        x: page.side
        y: sections.y + sections.height + 22
        width: page.column_width
        height: footer_column.implicitHeight + 2 * 34
        // Its title and buttons keep one line; its text wraps, never inside
        // a word, so its longest word widens the card too.
        Layout.minimumWidth: 2 * 34 + Math.max(footer_title.implicitWidth, footer_buttons.implicitWidth,
                                               Math.ceil(footer_word.implicitWidth))
        implicitWidth: Math.max(Layout.minimumWidth, 2 * 34 + footer_text.implicitWidth)

        Text { id: footer_word; visible: false; textFormat: Text.PlainText; font: footer_text.font; text: Graphemes.longest_unbreakable(footer_text.text) }
        Column {
            id: footer_column
            x: 34
            y: 34
            width: page.text_width
            spacing: 8
            TextLabel {
                id: footer_title
                objectName: "help_footer_title"
                width: parent.width
                text: Tr.t("Vous ne trouvez pas votre réponse ?")
                px: 20
                font.weight: Font.ExtraBold
                color: Theme.text_primary
                horizontalAlignment: Text.AlignHCenter
            }
            TextLabel {
                id: footer_text
                objectName: "help_footer_text"
                width: parent.width
                text: Tr.t("Notre équipe d'experts est disponible pour vous guider pas à pas.")
                px: 14
                color: Theme.text_secondary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Item {
                width: parent.width
                height: 60
                Row {
                    id: footer_buttons
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    spacing: 10
                    HelpShortcutCard {
                        objectName: "help_support_button"
                        style: "primary"
                        icon: Icons.headset
                        text: page.support_label
                        onClicked: UiState.open_page("support")
                    }
                    HelpShortcutCard {
                        objectName: "help_assistant_button"
                        style: "outline"
                        icon: Icons.bot
                        text: page.ask_assistant_label
                        onClicked: UiState.open_assistant()
                    }
                }
            }
        }
    }
    // The column's last cell, empty, 22 px after the support card like any
    // other cell; it takes the height the cells leave.
    Item {
        id: filler
        objectName: "help_page_filler"
        x: page.side
        y: footer.y + footer.height + 22
        width: page.column_width
        height: Math.max(0, page.filler_bottom - y)
    }
}
