import QtQuick
import QtQuick.Layouts
import Pivomark

// The expert set-up offer (page "expert"): the hero card, the three steps,
// then the offer card beside the call-to-action card. In French the card
// gives the support telephone number with a button that copies it; in the
// other languages it invites the user to write to the support.
PageScrollView {
    id: page
    readonly property real side: 32
    readonly property real column_width: contentWidth - 2 * side
    // The telephone line and the button that copies the number are French only.
    readonly property bool expert_phone_line_shown: UiState.lang_code === "fr"
    readonly property bool expert_copy_button_shown: UiState.lang_code === "fr"
    // The support line, in its display form (not translated).
    readonly property string support_number: UiState.support_phone
    // Raised once the number is on the clipboard; the page area passes it on.
    signal number_copied()

    // Below the widest unbreakable content, the page scrolls sideways.
    content_min_width: 2 * side + Math.max(process_header.implicitWidth,
                                           3 * Math.max(step_1.Layout.minimumWidth, step_2.Layout.minimumWidth,
                                                    step_3.Layout.minimumWidth) + 24,
                                           lower.min_width)
    content_height: filler.y + page.bottom_space

    Column {
        id: column
        x: page.side
        y: 8
        width: page.column_width
        spacing: 24

        PageCard {
            objectName: "expert_hero"
            width: parent.width
            height: hero_texts.height + 68
            Column {
                id: hero_texts
                x: 34
                y: 34
                width: parent.width - 68
                spacing: 10
                TextLabel {
                    objectName: "expert_hero_title"
                    width: parent.width
                    px: Theme.type_2xl
                    font.weight: Font.ExtraBold
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Tr.t("Accélérez votre croissance avec un paramétrage SEO Expert.")
                }
                TextLabel {
                    objectName: "expert_hero_subtitle"
                    width: parent.width
                    px: Theme.type_md
                    color: Theme.text_secondary
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Tr.t("Laissez notre équipe exploiter la pleine puissance du logiciel pour vous.\nNous configurons, optimisons et positionnons votre site pour un succès maximal.")
                }
            }
        }

        TextLabel {
            id: process_header
            objectName: "expert_process_header"
            width: parent.width
            px: 20
            font.weight: Font.ExtraBold
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("Un processus simple en 3 étapes")
        }

        Row {
            id: steps
            objectName: "expert_steps"
            readonly property real card_width: (width - 24) / 3
            readonly property real card_height: Math.max(step_1.implicitHeight, step_2.implicitHeight,
                                                         step_3.implicitHeight)
            width: parent.width
            height: card_height
            spacing: 12
            StepCard {
                id: step_1
                objectName: "expert_step_1"
                width: steps.card_width
                height: steps.card_height
                icon: Icons.phone_call
                title: Tr.t("1. Prise de contact")
                description: Tr.t("Contactez-nous par téléphone pour discuter de vos objectifs et de votre site web. Cet échange initial est crucial pour la suite.")
            }
            StepCard {
                id: step_2
                objectName: "expert_step_2"
                width: steps.card_width
                height: steps.card_height
                icon: Icons.search_check
                title: Tr.t("2. Analyse et Stratégie")
                description: Tr.t("Notre équipe réalise un audit complet de vos pages et sélectionne les mots-clés les plus pertinents et stratégiques pour votre activité.")
            }
            StepCard {
                id: step_3
                objectName: "expert_step_3"
                width: steps.card_width
                height: steps.card_height
                icon: Icons.wand_sparkles
                title: Tr.t("3. Optimisation Complète")
                description: Tr.t("Nous rédigeons et configurons vos titres, méta-descriptions et mots-clés directement dans le logiciel pour un impact maximal.")
            }
        }

        // The offer and the call to action side by side in equal halves,
        // each never narrower than its one-line texts and its benefits' longest
        // words ask.
        Item {
            id: lower
            objectName: "expert_lower_row"
            readonly property real offer_min_width: {
                var widest = Math.ceil(offer_heading.implicitWidth)
                var offers = offer_list.children
                for (var i = 0; i < offers.length; ++i)
                    widest = Math.max(widest, offers[i].Layout.minimumWidth)
                return widest + 56
            }
            readonly property real min_width: offer_min_width + 24 + call_to_action.min_width
            readonly property real offer_width: Math.max(offer_min_width,
                                                         Math.min(width - 24 - call_to_action.min_width, (width - 24) / 2))
            readonly property real offer_height: offer_list.height + 56
            width: parent.width
            height: Math.max(offer_height, call_to_action.content_height)

            PageCard {
                objectName: "expert_offer"
                width: lower.offer_width
                height: lower.height
                Column {
                    id: offer_list
                    x: 28
                    y: 28
                    width: parent.width - 56
                    spacing: 12
                    TextLabel {
                        id: offer_heading
                        objectName: "expert_offer_heading"
                        width: parent.width
                        px: 19
                        font.weight: Font.ExtraBold
                        horizontalAlignment: Theme.align_start
                        text: Tr.t("Ce que nous faisons pour vous :")
                    }
                    // The four benefits, each the offer's own row.
                    BenefitRow {
                        objectName: "expert_benefit"
                        width: offer_list.width
                        height: implicitHeight
                        title: Tr.t("Recherche de mots-clés à fort potentiel")
                        description: Tr.t("Nous identifions les termes que vos clients utilisent réellement pour vous trouver.")
                    }
                    BenefitRow {
                        objectName: "expert_benefit"
                        width: offer_list.width
                        height: implicitHeight
                        title: Tr.t("Optimisation des titres et descriptions")
                        description: Tr.t("Nous créons des balises percutantes qui augmentent votre taux de clic sur Google.")
                    }
                    BenefitRow {
                        objectName: "expert_benefit"
                        width: offer_list.width
                        height: implicitHeight
                        title: Tr.t("Configuration experte dans le logiciel")
                        description: Tr.t("Nous appliquons tous les réglages pour vous, sans que vous ayez à toucher une seule ligne.")
                    }
                    BenefitRow {
                        objectName: "expert_benefit"
                        width: offer_list.width
                        height: implicitHeight
                        title: Tr.t("Un gain de temps considérable")
                        description: Tr.t("Concentrez-vous sur votre entreprise, nous nous occupons de votre visibilité.")
                    }
                }
            }

            Item {
                id: call_to_action
                objectName: "expert_call_to_action"
                x: lower.offer_width + 24
                width: lower.width - 24 - lower.offer_width
                height: lower.height
                readonly property real content_height: cta_column.height + 64
                // The telephone number, the opening hours and the buttons
                // never wrap.
                readonly property real min_width: Math.max(phone_line.item ? phone_line.item.implicitWidth : 0,
                                                           hours_row.implicitWidth, buttons.implicitWidth) + 64

                Shadow {
                    target: cta_face
                    radius: 14
                    offset_y: 12
                    blur: 30
                    color: "#504B47C2"
                }
                RoundedBox {
                    id: cta_face
                    objectName: "expert_cta_face"
                    anchors.fill: parent
                    radius: 14
                    gradient: ({ angle: 45, stops: [[0, "#4B47C2"], [1, "#4B76D8"]] })
                }
                Column {
                    id: cta_column
                    x: 32
                    y: Math.max(32, (call_to_action.height - height) / 2)
                    width: parent.width - 64
                    spacing: 10
                    TextLabel {
                        objectName: "expert_cta_title"
                        width: parent.width
                        px: 21
                        color: Theme.white
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: Tr.t("Prêt à passer à la vitesse supérieure ?")
                    }
                    TextLabel {
                        objectName: "expert_cta_invitation"
                        width: parent.width
                        px: 14
                        color: "#E0FFFFFF"
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: Tr.t("Appelez-nous pour un premier échange sans engagement.")
                    }
                    Loader {
                        id: phone_line
                        objectName: "expert_phone_line"
                        active: page.expert_phone_line_shown
                        visible: active
                        width: parent.width
                        sourceComponent: Item {
                            implicitWidth: phone_row.implicitWidth
                            implicitHeight: Math.max(number.implicitHeight, 28) + 12
                            Row {
                                id: phone_row
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 6
                                spacing: 12
                                Icon { width: 28; height: 28; source: Icons.phone_call; color: Theme.white }
                                TextLabel {
                                    id: number
                                    objectName: "expert_phone_number"
                                    horizontalAlignment: Theme.align_start
                                    px: Theme.type_3xl
                                    font.weight: Font.ExtraBold
                                    color: Theme.white
                                    text: page.support_number
                                }
                            }
                        }
                    }
                    Item {
                        objectName: "expert_hours"
                        width: parent.width
                        height: Math.max(15, hours.implicitHeight)
                        Row {
                            id: hours_row
                            objectName: "expert_hours_row"
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 8
                            Icon {
                                y: (parent.height - 15) / 2
                                width: 15
                                height: 15
                                source: Icons.clock
                                color: "#C0FFFFFF"
                            }
                            TextLabel {
                                id: hours
                                px: 13
                                color: "#C0FFFFFF"
                                horizontalAlignment: Theme.align_start
                                text: Tr.t("Du Lundi au Vendredi, de 9h30 à 18h00")
                            }
                        }
                    }
                    Item {
                        objectName: "expert_buttons"
                        width: parent.width
                        height: 52
                        Row {
                            id: buttons
                            y: 12
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 10
                            Loader {
                                objectName: "expert_copy_number"
                                active: page.expert_copy_button_shown
                                visible: active
                                sourceComponent: ExpertActionButton {
                                    icon: Icons.copy
                                    text: Tr.t("Copier le numéro")
                                    // Copied from the page's own field, which
                                    // keeps no selection afterwards.
                                    onClicked: {
                                        number_field.selectAll()
                                        number_field.copy()
                                        number_field.deselect()
                                        page.number_copied()
                                    }
                                }
                            }
                            ExpertActionButton {
                                objectName: "expert_support"
                                icon: Icons.message_square
                                text: Tr.t("Écrire au support")
                                onClicked: UiState.open_page("support")
                            }
                        }
                    }
                    // The number, held in a 1 px field the copy button
                    // copies from (the column ends 11 px under the buttons).
                    // The group hides it; the field itself stays opaque, so
                    // that a screen reader is not told it is not shown and
                    // meets a read-only text input whose value is the number.
                    Item {
                        objectName: "expert_number_group"
                        width: 1
                        height: 1
                        opacity: 0
                        TextInput {
                            id: number_field
                            objectName: "expert_number_field"
                            width: 1
                            height: 1
                            readOnly: true
                            Accessible.role: Accessible.EditableText
                            Accessible.readOnly: readOnly
                            activeFocusOnTab: false
                            color: palette.text
                            selectionColor: palette.highlight
                            selectedTextColor: palette.highlightedText
                            text: page.support_number
                        }
                    }
                }
            }
        }
    }
    // The column's last cell, empty, 24 px after the lower row like any
    // other cell; it takes the height the cells leave.
    Item {
        id: filler
        objectName: "expert_page_filler"
        x: page.side
        y: column.y + column.height + column.spacing
        width: page.column_width
        height: Math.max(0, page.filler_bottom - y)
    }
}
