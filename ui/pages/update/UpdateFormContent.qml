import QtQuick
import Pivomark

// The texts resubmitted to the engines: the section heading (the
// automatic-update settings' in the "config" mode), the site's title, its
// description and its keywords with their live count against the allowed
// range. Every edit goes to UiState at once.
Column {
    id: form
    property bool config_mode: false
    // The heading keeps its lines whole, and the keyword count its line:
    // the form is never narrower.
    readonly property real min_width: Math.max(heading.implicitWidth, checker.implicitWidth)
    spacing: 12

    SectionHeading {
        id: heading
        width: form.width
        title: form.config_mode ? Tr.t("Configuration de la MAJ automatique") : Tr.t("Contenu du référencement")
        subtitle: form.config_mode
                  ? Tr.t("Ces informations seront utilisées à chaque mise à jour automatique (tous les 3 jours).")
                  : Tr.t("Ajustez le titre, la description et vos mots-clés avant de relancer les moteurs.")
    }
    TextField {
        objectName: "update_title"
        width: form.width
        label: Tr.t("Titre du site")
        placeholder: Tr.t("Titre de votre site")
        text: UiState.update_title
        onEdited: value => UiState.set_majauto_config_field("title", value)
    }
    TextArea {
        objectName: "update_description"
        width: form.width
        label: Tr.t("Description")
        placeholder: Tr.t("Description de votre activité")
        input_height: 110
        text: UiState.update_description
        onEdited: value => UiState.set_majauto_config_field("description", value)
    }
    TextArea {
        objectName: "update_keywords"
        width: form.width
        label: Tr.t("Mots-clés")
        placeholder: Tr.t("Séparez vos mots-clés par des virgules")
        input_height: 170
        text: UiState.update_keywords
        onEdited: value => UiState.set_majauto_config_field("keywords", value)
    }
    KeywordChecker {
        id: checker
        objectName: "update_keyword_checker"
        width: form.width
        height: implicitHeight
        count: UiState.auto_update_keyword_count
        min: UiState.keywords_min
        max: UiState.keywords_max
    }
}
