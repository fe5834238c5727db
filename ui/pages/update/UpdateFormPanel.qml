import QtQuick
import QtQuick.Layouts
import Pivomark

// The form of the chosen site: the content card (the loading bars while
// the site's details are fetched, otherwise the problems above the title,
// description and keyword fields) and the side column (the search-engine
// and AI-engine cards, the launch button and, while another job runs, the
// notice that explains why it waits). The two stand side by side above
// 860 px of content width, the column 360 px wide and 12 px right of the
// card; below, the column stands 15 px under the card and the panel asks 18
// px between the two (the 3 px left over stay below the column). In the
// "config" mode the same form saves the site's automatic-update settings.
// A click on the usable button raises the panel's `submit`, which sends the
// form.
Item {
    id: panel
    signal submit()
    onSubmit: UiState.submit_update_form()
    property real content_width: width
    readonly property bool config_mode: UiState.current_subpage === "config"
    readonly property bool loading: UiState.update_form_loading
    readonly property bool two_columns: content_width > 860
    // The card and the column are laid out in the page's content width, or
    // in the panel's own least width where that is more (the page then
    // scrolls sideways to show it), whatever else widens the page.
    readonly property real arranged_width: Math.min(width, Math.max(content_width, min_width))
    readonly property real card_width: two_columns ? arranged_width - 378 : arranged_width
    readonly property real column_width: two_columns ? 360 : arranged_width
    readonly property bool can_submit: !loading && UiState.selected_engine_count > 0 && !UiState.job_running
    // The AI engines' own names, the same in every language.
    readonly property string geo_engine_names: "ChatGPT, Gemini, Perplexity"
    // The narrowest the panel goes: the form's content or its problems box
    // inside the card's paddings, beside the column when the two stand side
    // by side, or the engine cards under it when they stand stacked.
    readonly property real min_width: Math.max(Math.max(form_content.item ? form_content.item.min_width : 0,
                                                        problems_box.item ? problems_box.item.min_width : 0)
                                               + 32 + (two_columns ? 378 : 0),
                                               two_columns ? 0 : Math.max(engines_card.Layout.minimumWidth,
                                                                          geo_card.Layout.minimumWidth))

    implicitHeight: two_columns ? Math.max(card.height, side.height) : card.height + 18 + side.height

    Item {
        width: panel.width
        height: panel.implicitHeight

        PageCard {
            id: card
            objectName: "update_content_card"
            width: panel.card_width
            height: content.implicitHeight
            StackedBlocks {
                id: content
                objectName: "update_content_stack"
                width: parent.width
                height: implicitHeight
                top_padding: 14
                bottom_padding: 14
                side_padding: 16
                Loader {
                    objectName: "update_form_placeholder"
                    active: panel.loading
                    visible: active
                    Layout.fillWidth: true
                    Layout.preferredHeight: 400
                    Layout.minimumHeight: 400
                    Layout.maximumHeight: 400
                    sourceComponent: PlaceholderBars { heights: [42, 42, 120, 160] }
                }
                Loader {
                    id: problems_box
                    objectName: "update_form_problems"
                    active: !panel.loading && UiState.form_errors.length > 0
                    visible: active
                    Layout.fillWidth: true
                    Layout.preferredHeight: item ? item.implicitHeight : 0
                    Layout.minimumHeight: Layout.preferredHeight
                    Layout.maximumHeight: Layout.preferredHeight
                    sourceComponent: FormErrorBox { problems: UiState.form_errors }
                }
                Loader {
                    id: form_content
                    objectName: "update_form_content"
                    active: !panel.loading
                    visible: active
                    Layout.fillWidth: true
                    Layout.preferredHeight: item ? item.implicitHeight : 0
                    sourceComponent: UpdateFormContent { config_mode: panel.config_mode }
                }
            }
        }

        StackedBlocks {
            id: side
            objectName: "update_side_column"
            x: panel.two_columns ? panel.card_width + 12 : 0
            y: panel.two_columns ? 0 : card.height + 15
            width: panel.column_width
            height: implicitHeight
            Loader {
                id: engines_card
                objectName: "update_engines_card"
                active: !panel.loading
                visible: active
                Layout.fillWidth: true
                Layout.minimumWidth: item ? item.implicitWidth : 0
                Layout.preferredHeight: item ? item.implicitHeight : 0
                sourceComponent: EngineChoiceCard {
                    title: panel.config_mode ? Tr.t("Moteurs de recherche") : Tr.t("Moteurs à relancer")
                    subtitle: Tr.plural(UiState.selected_engine_count, "{} moteur sélectionné", "{} moteurs sélectionnés")
                    geo: false
                    engine_lines: EngineLines { engines: UiState.update_engines }
                    onEngine_toggled: key => UiState.set_majauto_config_field("engine", key)
                }
            }
            Loader {
                id: geo_card
                objectName: "update_geo_card"
                active: !panel.loading
                visible: active
                Layout.fillWidth: true
                Layout.minimumWidth: item ? item.implicitWidth : 0
                Layout.preferredHeight: item ? item.implicitHeight : 0
                sourceComponent: EngineChoiceCard {
                    title: Tr.t("IA génératives (GEO)")
                    subtitle: panel.geo_engine_names
                    geo: true
                    engine_lines: EngineLines { engines: UiState.update_engines }
                    onEngine_toggled: key => UiState.set_majauto_config_field("engine", key)
                }
            }
            GradientButton {
                objectName: "update_launch_button"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                Layout.minimumHeight: 48
                Layout.maximumHeight: 48
                enabled: panel.can_submit
                busy: UiState.form_submitting
                icon: panel.config_mode ? Icons.check : Icons.rocket
                label: panel.config_mode ? Tr.t("Enregistrer la configuration") : Tr.t("Lancer la mise à jour")
                onClicked: panel.submit()
            }
            Loader {
                objectName: "update_job_notice"
                active: UiState.job_running
                visible: active
                Layout.fillWidth: true
                Layout.preferredHeight: item ? item.implicitHeight : 0
                sourceComponent: TextLabel {
                    text: Tr.t("Un traitement est déjà en cours : attendez qu'il se termine pour lancer cette mise à jour.")
                    px: 12
                    color: Theme.warning_text
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
