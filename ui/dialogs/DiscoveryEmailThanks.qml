import QtQuick
import Pivomark

// The thanks of the discovery e-mail dialog once the address was taken: a
// green check, "Merci !", where the offers will go, and one button,
// "Fermer" at the program's close, "Continuer" otherwise.
Column {
    id: thanks
    objectName: "discovery_email_thanks"
    spacing: 16
    readonly property string button_label: UiState.discovery_email_at_exit ? Tr.t("Fermer") : Tr.t("Continuer")
    readonly property bool hovered: close_button.hovered
    signal close_clicked()

    onClose_clicked: UiState.quit_after_discovery_email()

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
        id: close_button
        objectName: "discovery_email_close"
        x: Math.max(0, parent.width - width) / 2
        height: 40
        side_padding: 16
        px: Theme.type_base
        label: thanks.button_label
        onClicked: thanks.close_clicked()
    }
}
