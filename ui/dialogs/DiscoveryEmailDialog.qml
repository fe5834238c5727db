import QtQuick
import Pivomark

// The end of a discovery visit: an e-mail address for the brand's offers,
// with an explicit consent, then a thank-you once it was sent. The scrim
// does nothing; Escape is the later button in the form (not while sending,
// unless the program is closing) and the close button in the thanks.
DialogFrame {
    id: prompt
    objectName: "discovery_email_prompt"
    card_max_width: 520
    scrim_closes: false
    readonly property bool thanked: UiState.discovery_email_state === "merci"
    readonly property bool at_exit: UiState.discovery_email_at_exit
    readonly property bool can_submit: UiState.discovery_email_consent && UiState.discovery_email_address !== ""
                                       && !UiState.discovery_email_sending
    readonly property bool later_enabled: !UiState.discovery_email_sending || at_exit

    function toggle_consent() {
        UiState.discovery_email_consent = !UiState.discovery_email_consent
        UiState.discovery_email_error = ""
    }

    // While the address is being sent Escape is not the dialog's, unless the
    // program is closing.
    escape_closes: thanked || later_enabled
    onDismissed: {
        if (thanked) UiState.quit_after_discovery_email()
        else UiState.postpone_discovery_email()
    }

    Loader {
        active: !prompt.thanked
        visible: active
        width: prompt.content_width
        sourceComponent: Component {
            Column {
                objectName: "discovery_email_form"
                spacing: 16
                Item {
                    objectName: "discovery_email_header"
                    width: parent.width
                    height: Math.max(52, title_column.implicitHeight)
                    RoundedBox {
                        width: 52
                        height: 52
                        radius: 14
                        gradient: Theme.brand_gradient_soft
                        Icon { x: 13; y: 13; width: 26; height: 26; source: Icons.gift; color: Theme.primary }
                    }
                    Column {
                        id: title_column
                        x: 66
                        width: parent.width - 66
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        TextLabel {
                            objectName: "discovery_email_badge"
                            width: parent.width
                            text: Tr.t("FIN DU MODE DÉCOUVERTE")
                            px: Theme.type_xs
                            font.weight: Font.ExtraBold
                            font.letterSpacing: 0.6
                            color: Theme.primary_text
                            horizontalAlignment: Theme.align_start
                        }
                        TextLabel {
                            objectName: "discovery_email_title"
                            width: parent.width
                            text: Tr.t("Recevez nos offres et réductions")
                            px: 20
                            font.weight: Font.ExtraBold
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Theme.align_start
                        }
                    }
                }
                TextLabel {
                    width: parent.width
                    height: Math.max(38, implicitHeight)
                    text: Tr.t("Laissez votre adresse mail : vous recevrez nos offres du moment et des réductions sur les packs du logiciel.")
                    color: Theme.text_secondary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Theme.align_start
                }
                TextField {
                    objectName: "discovery_email_field"
                    width: parent.width
                    label: Tr.t("Votre adresse mail")
                    placeholder: Tr.t("vous@exemple.fr")
                    show_icon: true
                    icon: Icons.mail
                    text: UiState.discovery_email_address
                    error: UiState.discovery_email_error
                    enabled: !UiState.discovery_email_sending
                    onEdited: (value) => {
                        UiState.discovery_email_address = value
                        UiState.discovery_email_error = ""
                    }
                    onAccepted: if (prompt.can_submit) UiState.submit_discovery_email()
                    // Escape while typing leaves the prompt as it is: at the
                    // program's close it would end the program.
                    Keys.onEscapePressed: (event) => event.accepted = true
                }
                Item {
                    width: parent.width
                    height: Math.max(18, consent_column.implicitHeight)
                    Rectangle {
                        objectName: "discovery_email_consent"
                        y: 1
                        width: 18
                        height: 18
                        radius: 5
                        color: UiState.discovery_email_consent ? Theme.primary : Theme.surface_raised
                        border.width: UiState.discovery_email_consent ? 0 : 1.5
                        border.color: Theme.border_strong
                        Accessible.role: Accessible.CheckBox
                        Accessible.checkable: true
                        Accessible.checked: UiState.discovery_email_consent
                        Accessible.name: Tr.t("J'accepte de recevoir les offres et réductions par e-mail")
                        Loader {
                            active: UiState.discovery_email_consent
                            visible: active
                            x: 2.5
                            y: 2.5
                            sourceComponent: Component {
                                Icon { width: 13; height: 13; source: Icons.check; color: Theme.white }
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: !UiState.discovery_email_sending
                            cursorShape: Qt.PointingHandCursor
                            onClicked: prompt.toggle_consent()
                        }
                    }
                    Column {
                        id: consent_column
                        x: 28
                        width: parent.width - 28
                        spacing: 4
                        TextLabel {
                            objectName: "discovery_email_consent_text"
                            width: parent.width
                            height: Math.max(51, implicitHeight)
                            // The French and English sentences name Pivomark, the others Quillstone.
                            text: Tr.t("J'accepte de recevoir par e-mail les offres et réductions de Pivomark. Je peux me désinscrire à tout moment, en un clic, depuis chaque e-mail.")
                            px: Theme.type_sm
                            color: Theme.text_secondary
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Theme.align_start
                            MouseArea {
                                anchors.fill: parent
                                enabled: !UiState.discovery_email_sending
                                cursorShape: Qt.PointingHandCursor
                                onClicked: prompt.toggle_consent()
                            }
                        }
                        TextLabel {
                            objectName: "discovery_email_privacy"
                            width: parent.width
                            text: Tr.t("Lire la politique de confidentialité")
                            px: Theme.type_sm
                            font.weight: Font.DemiBold
                            color: Theme.primary_text
                            elide: Text.ElideRight
                            horizontalAlignment: Theme.align_start
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                // The French brand's address: opening adapts it to the UI language's brand.
                                onClicked: UiState.open_url("https://www.pivomark.fr/politiques-confidentialite.html")
                            }
                        }
                    }
                }
                // The quiet later button, then the offers button, packed at the end.
                Row {
                    anchors.right: parent.right
                    height: 40
                    spacing: 10
                    ContentButton {
                        objectName: "discovery_email_later"
                        text: prompt.at_exit ? Tr.t("Non merci") : Tr.t("Plus tard")
                        hover_color: Theme.surface_muted
                        enabled: prompt.later_enabled
                        opacity: enabled ? 1 : 0.5
                        onClicked: UiState.postpone_discovery_email()
                    }
                    GradientButton {
                        objectName: "discovery_email_submit"
                        height: 40
                        side_padding: 16
                        px: Theme.type_base
                        label: Tr.t("Recevoir les offres")
                        icon: Icons.mail
                        busy: UiState.discovery_email_sending
                        enabled: prompt.can_submit
                        onClicked: UiState.submit_discovery_email()
                    }
                }
            }
        }
    }
    Loader {
        active: prompt.thanked
        visible: active
        width: prompt.content_width
        sourceComponent: Component {
            Column {
                objectName: "discovery_email_thanks"
                spacing: 16
                Rectangle {
                    objectName: "discovery_email_thanks_badge"
                    x: (parent.width - width) / 2
                    width: 56
                    height: 56
                    radius: 28
                    color: Theme.success_soft
                    Icon { x: 14; y: 14; width: 28; height: 28; source: Icons.check; color: Theme.success_text }
                }
                TextLabel {
                    width: parent.width
                    text: Tr.t("Merci !")
                    px: 20
                    font.weight: Font.ExtraBold
                    horizontalAlignment: Text.AlignHCenter
                }
                TextLabel {
                    objectName: "discovery_email_thanks_message"
                    width: parent.width
                    height: Math.max(38, implicitHeight)
                    text: Tr.t("C'est noté : nos prochaines offres et réductions arriveront à l'adresse mail indiquée.")
                    color: Theme.text_secondary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
                // Centred; a label wider than the card keeps its button from the start.
                GradientButton {
                    objectName: "discovery_email_close"
                    x: Math.max(0, parent.width - width) / 2
                    height: 40
                    side_padding: 16
                    px: Theme.type_base
                    label: prompt.at_exit ? Tr.t("Fermer") : Tr.t("Continuer")
                    onClicked: UiState.quit_after_discovery_email()
                }
            }
        }
    }
}
