import QtQuick
import Pivomark

// The wizard's start button: the brand-gradient button with a rocket.
GradientButton {
    label: Tr.t("Démarrer le Référencement")
    icon: Icons.rocket
    label_px: Theme.type_md
    implicitHeight: 48
}
