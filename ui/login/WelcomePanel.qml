import QtQuick
import QtQuick.Layouts
import Pivomark

// The left part of the login screen: the product on its violet-to-pink
// gradient (brand, headline, pitch, three features, footer). It looks the
// same in both themes; only the texts' alignment follows the language.
Item {
    id: panel
    property bool wide: false

    readonly property real pad: wide ? 56 : 40
    readonly property real content_width: Math.max(0, width - 2 * pad)
    readonly property real pitch_gap: wide ? 36 : 24
    // The content stack with its two flexible spaces at 0.
    readonly property real minimum_height: 2 * pad + Math.max(46, brand.implicitHeight) + headline.implicitHeight + 14
                                           + pitch.implicitHeight + pitch_gap + features.implicitHeight
                                           + footer.implicitHeight
    clip: true

    RoundedBox {
        anchors.fill: parent
        gradient: ({ angle: 140, stops: [[0, "#312E81"], [0.45, Theme.primary], [0.75, "#7C3AED"], [1, "#B12FAB"]] })
    }
    Rectangle {
        objectName: "welcome_upper_circle"
        x: panel.width - 260
        y: -120
        width: 420
        height: 420
        radius: 210
        color: "#10FFFFFF"
    }
    Rectangle {
        objectName: "welcome_lower_circle"
        x: -140
        y: panel.height - 220
        width: 360
        height: 360
        radius: 180
        color: "#0CFFFFFF"
    }

    ColumnLayout {
        id: stack
        x: panel.pad
        y: panel.pad
        width: panel.content_width
        height: Math.max(0, panel.height - 2 * panel.pad)
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.minimumHeight: 46
            spacing: 12
            Rectangle {
                objectName: "welcome_logo_box"
                Layout.preferredWidth: 46
                Layout.preferredHeight: 46
                radius: 13
                color: Theme.white
                Image {
                    objectName: "welcome_logo"
                    x: 6
                    y: 6
                    width: 34
                    height: 34
                    sourceSize: Qt.size(68, 68)
                    source: Icons.app_logo
                }
            }
            TextLabel {
                id: brand
                objectName: "welcome_brand"
                Layout.fillWidth: true
                text: UiState.brand_name
                px: 18
                font.weight: Font.Bold
                color: Theme.white
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
            }
        }
        Item { Layout.fillHeight: true }
        TextLabel {
            id: headline
            objectName: "welcome_headline"
            Layout.fillWidth: true
            text: Tr.t("Votre référencement,\npiloté depuis votre bureau.")
            px: panel.wide ? 34 : 30
            font.weight: Font.Bold
            color: Theme.white
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
        Item { Layout.preferredHeight: 14 }
        TextLabel {
            id: pitch
            objectName: "welcome_pitch"
            Layout.fillWidth: true
            text: Tr.t("Améliorez la visibilité de vos sites sur Google, Bing, Yahoo et les IA génératives, suivez chaque moteur en temps réel et gardez une longueur d'avance.")
            px: 14.5
            color: "#CCFFFFFF"
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
        Item { Layout.preferredHeight: panel.pitch_gap }
        ColumnLayout {
            id: features
            objectName: "welcome_features"
            Layout.fillWidth: true
            spacing: panel.wide ? 18 : 14
            FeatureRow {
                Layout.fillWidth: true
                icon: Icons.zap
                title: Tr.t("Référencement en quelques clics")
                text: Tr.t("URL, mots-clés, moteurs : le logiciel s'occupe du reste.")
            }
            FeatureRow {
                Layout.fillWidth: true
                icon: Icons.activity
                title: Tr.t("Progression moteur par moteur")
                text: Tr.t("Suivez chaque étape en direct, mettez en pause ou annulez.")
            }
            FeatureRow {
                Layout.fillWidth: true
                icon: Icons.shield_check
                title: Tr.t("Vos données restent synchronisées")
                text: Tr.t("Même compte, mêmes sites que sur le logiciel en ligne.")
            }
        }
        Item { Layout.fillHeight: true }
        TextLabel {
            id: footer
            objectName: "welcome_footer"
            Layout.fillWidth: true
            text: "© " + UiState.brand_name
            px: 11.5
            color: "#80FFFFFF"
            horizontalAlignment: Theme.align_start
        }
    }
}
