import QtQuick
import QtQuick.Layouts
import Pivomark

// The new site's address, title, description and keywords, with the live
// keyword count and a writing tip. Every field lives in UiState, so the
// texts and errors survive the form being hidden and shown again.
Column {
    id: form
    spacing: 12
    // An address is written the same in every language.
    readonly property string example_address: "https://www.votre-site.fr"
    // The narrowest the form can be: the largest least width of its rows
    // (the heading's and the keyword count's lines whole, each field's own,
    // the tip's longest word beside its icon); the page scrolls sideways
    // below it.
    readonly property real min_width: Math.max(heading.implicitWidth, url_field.Layout.minimumWidth,
                                               title_field.Layout.minimumWidth, description_area.Layout.minimumWidth,
                                               keywords_area.Layout.minimumWidth, checker.implicitWidth,
                                               tip_box.min_width)

    SectionHeading {
        id: heading
        width: form.width
        title: Tr.t("Informations sur votre site")
        subtitle: Tr.t("Adresse, titre, description et mots-clés de votre page.")
    }
    TextField {
        id: url_field
        objectName: "site_url"
        width: form.width
        label: Tr.t("Adresse du site (URL)")
        hint: Tr.t("Le protocole http(s) est ajouté automatiquement si vous l'omettez.")
        placeholder: form.example_address
        show_icon: true
        icon: Icons.globe
        text: UiState.new_site_url
        error: UiState.new_site_url_error
        onEdited: value => UiState.new_site_url_edited(value)
    }
    TextField {
        id: title_field
        objectName: "site_title"
        width: form.width
        label: Tr.t("Titre du site")
        hint: Tr.t("Un titre clair qui contient votre activité et votre ville fonctionne le mieux.")
        placeholder: Tr.t("Ex. : Boulangerie Corvel — pain artisanal à Lyon")
        text: UiState.new_site_title
        error: UiState.new_site_title_error
        onEdited: value => UiState.new_site_title = value
    }
    TextArea {
        id: description_area
        objectName: "site_description"
        width: form.width
        label: Tr.t("Description")
        placeholder: Tr.t("Décrivez votre activité en quelques phrases : produits, services, zone géographique…")
        input_height: 100
        text: UiState.new_site_description
        error: UiState.new_site_description_error
        onEdited: value => UiState.new_site_description = value
    }
    TextArea {
        id: keywords_area
        objectName: "site_keywords"
        width: form.width
        label: Tr.t("Mots-clés")
        placeholder: Tr.t("boulangerie lyon, pain artisanal, viennoiseries, pâtisserie maison, …")
        input_height: 150
        text: UiState.new_site_keywords
        error: UiState.new_site_keywords_error
        onEdited: value => UiState.new_site_keywords_edited(value)
    }
    KeywordChecker {
        id: checker
        objectName: "keyword_checker"
        width: form.width
        height: implicitHeight
        count: UiState.new_site_keyword_count
        min: UiState.keywords_min
        max: UiState.keywords_max
    }
    Rectangle {
        id: tip_box
        objectName: "keyword_tip"
        // Its longest word, the icon, the gap and the side paddings.
        readonly property real min_width: Math.ceil(tip_word.advanceWidth) + 55
        width: form.width
        height: Math.max(17, tip.implicitHeight) + 28
        radius: 12
        color: Theme.info_soft
        Icon {
            objectName: "keyword_tip_icon"
            x: 14
            y: 14
            width: 17
            height: 17
            source: Icons.info
            color: Theme.info_text
        }
        TextLabel {
            id: tip
            x: 41
            y: 14
            width: parent.width - 55
            px: Theme.type_sm
            color: Theme.info_text
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
            text: Tr.t("Astuce : mélangez des expressions précises (« boulangerie bio lyon 6 ») et plus générales (« pain artisanal »). Les expressions longues sont plus faciles à positionner.")
        }
        TextMetrics { id: tip_word; font: tip.font; text: Graphemes.longest_unbreakable(tip.text) }
    }
}
