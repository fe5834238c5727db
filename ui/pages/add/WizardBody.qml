import QtQuick
import Pivomark

// The new-site step: the form card (the preparation panel while the site is
// prepared, otherwise the problems above the site form) and the launch
// column (the two engine cards and the start button), side by side above
// 860 px of content width, one under the other below.
Item {
    id: body
    property real content_width: width
    readonly property bool two_columns: content_width > 860
    readonly property real form_column_width: two_columns ? content_width - 378 : content_width
    readonly property real launch_column_width: two_columns ? 360 : content_width
    // The AI engines' own names, the same in every language.
    readonly property string geo_engine_names: "ChatGPT, Gemini, Perplexity"
    readonly property bool start_enabled: !UiState.new_site_preparing && UiState.add_engines_selected > 0

    // Stacked, the launch column sits 12 px under the form card, and the
    // body asks for 6 px more below it: the two heights and 18 px.
    implicitHeight: two_columns ? Math.max(form_card.height, launch.height)
                                : form_card.height + 18 + launch.height
    // An engine card holds two engine cells side by side (a check box and a
    // logo, 146 px each, 10 px apart) in its 16 px side padding; the start
    // button its rocket and label; the form card its block (the preparation
    // panel or the site form) in its 16 px side padding. The page scrolls
    // sideways below this.
    readonly property real engine_card_min_width: 2 * 146 + 10 + 32
    readonly property real form_card_min_width: 32 + (preparation.item ? preparation.item.min_width
                                                      : site_form.item ? site_form.item.min_width : 0)
    // The width the page offers before it scrolls sideways.
    property real view_width: content_width
    // The problems box inside the form card's padding.
    readonly property real problems_need: problems_box.item ? problems_box.item.min_width + 32 : 0
    // The form card, beside the launch column when the two stand side by
    // side: they do in a view above 860 px, and in any body made wider than
    // 860 px for the card.
    readonly property real form_need: Math.max(form_card_min_width, problems_need)
    readonly property real form_min_width: form_need > 860 - 378 && Math.max(view_width, form_need) > 860
                                           ? form_need + 378 : form_need
    readonly property real min_width: Math.max(engine_card_min_width, start.min_width, form_min_width)

    PageCard {
        id: form_card
        objectName: "form_card"
        width: body.form_column_width
        height: form_stack.height + 28
        Column {
            id: form_stack
            x: 16
            y: 14
            width: parent.width - 32
            spacing: 12
            Loader {
                id: preparation
                objectName: "preparation_panel"
                active: UiState.new_site_preparing
                visible: active
                width: parent.width
                height: active ? 420 : 0
                sourceComponent: ReferencingPreparationPanel {}
            }
            Loader {
                id: problems_box
                objectName: "form_problems"
                active: !UiState.new_site_preparing && UiState.new_site_problems.length > 0
                visible: active
                width: parent.width
                sourceComponent: FormErrorBox {
                    problems: UiState.new_site_problems
                    duplicate_site_id: UiState.new_site_duplicate_id
                }
            }
            Loader {
                id: site_form
                objectName: "site_form"
                active: !UiState.new_site_preparing
                visible: active
                width: parent.width
                sourceComponent: SiteInfoForm {}
            }
        }
    }

    Column {
        id: launch
        objectName: "launch_column"
        x: body.two_columns ? body.form_column_width + 12 : 0
        y: body.two_columns ? 0 : form_card.height + 12
        width: body.launch_column_width
        spacing: 12
        EngineChoiceCard {
            objectName: "search_engines_card"
            title: Tr.t("Moteurs de recherche")
            subtitle: Tr.plural(UiState.add_engines_selected, "{} moteur sélectionné", "{} moteurs sélectionnés")
            geo: false
            width: body.launch_column_width
            grid_end_gap: 0
            engine_lines: EngineLines { engines: UiState.new_site_engines }
            onEngine_toggled: key => UiState.toggle_new_site_engine(key)
        }
        EngineChoiceCard {
            objectName: "geo_engines_card"
            title: Tr.t("IA génératives (GEO)")
            subtitle: body.geo_engine_names
            geo: true
            width: body.launch_column_width
            grid_end_gap: 0
            // The lines know their family before their list, which they
            // then lay out once.
            engine_lines: EngineLines { geo: true; engines: UiState.new_site_engines }
            onEngine_toggled: key => UiState.toggle_new_site_engine(key)
        }
        GradientButton {
            id: start
            objectName: "start_button"
            label: Tr.t("Démarrer le Référencement")
            icon: Icons.rocket
            width: parent.width
            height: 48
            enabled: body.start_enabled
            onClicked: UiState.submit_new_site()
        }
    }
}
