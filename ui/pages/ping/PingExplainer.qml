import QtQuick
import QtQuick.Layouts
import Pivomark

// How a ping works, beside the form on wide pages: three numbered steps and
// how the pings are counted.
PageCard {
    id: card
    implicitHeight: steps.implicitHeight
    // Its rows' least and largest heights with the paddings and gaps.
    Layout.minimumHeight: steps.Layout.minimumHeight
    Layout.maximumHeight: steps.Layout.maximumHeight

    StackedBlocks {
        id: steps
        width: parent.width
        side_padding: 16
        top_padding: 14
        bottom_padding: 14
        spacing: 12
        SectionHeading {
            Layout.fillWidth: true
            title: Tr.t("Comment ça marche ?")
        }
        NumberedStep {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            number: 1
            title: Tr.t("Collez vos URLs")
            description: Tr.t("Une adresse complète par ligne, commençant par http:// ou https://.")
        }
        NumberedStep {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            number: 2
            title: Tr.t("Choisissez les moteurs")
        }
        NumberedStep {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            number: 3
            title: Tr.t("Suivez le PING en direct")
            description: Tr.t("Chaque URL est signalée moteur par moteur. Un rapport vous est envoyé par e-mail.")
        }
        Rectangle {
            objectName: "ping_credit_note"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(16, note.implicitHeight) + 24
            radius: 10
            color: Theme.primary_soft
            Icon {
                x: 12
                y: 12
                width: 16
                height: 16
                source: Icons.info
                color: Theme.primary_text
            }
            TextLabel {
                id: note
                x: 36
                y: 12
                width: parent.width - 48
                text: Tr.t("1 URL pingée = 1 crédit PING, quel que soit le nombre de moteurs.")
                px: Theme.type_sm
                color: Theme.primary_text
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
        }
    }
}
