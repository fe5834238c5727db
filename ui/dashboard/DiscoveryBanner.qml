import QtQuick
import QtQuick.Layouts
import Pivomark

// The discovery-mode card: the sparkles tile, what the sample data are and
// that nothing is sent, the three feature badges on a dashboard wider than
// 1020 px, and "J'ai un compte", which leaves discovery mode.
Item {
    id: banner
    property bool show_badges: false
    property string account_button_text: Tr.t("J'ai un compte")
    implicitHeight: content.implicitHeight + 28
    // At its least: the tile, the texts at the badges' least width, the
    // whole button, the two gaps and the 20 + 16 px beside the row.
    Layout.minimumWidth: 36 + 44 + 12 + text_column.Layout.minimumWidth + 12 + account_button.implicitWidth

    Shadow {
        target: card
        radius: 14
        offset_y: 4
        blur: 18
        color: Theme.shadow
    }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 14
        color: Theme.surface_raised
        border.width: 1
        border.color: Theme.dark_mode ? "#664F46E5" : "#C7D2FE"
    }
    RowLayout {
        id: content
        x: 20
        y: 14
        width: banner.width - 36
        spacing: 12
        RoundedBox {
            objectName: "discovery_tile"
            Layout.preferredWidth: 44
            Layout.minimumWidth: 44
            Layout.preferredHeight: 44
            Layout.alignment: Qt.AlignTop
            radius: 12
            gradient: Theme.brand_gradient
            Icon { x: 11; y: 11; width: 22; height: 22; source: Icons.sparkles; color: Theme.white }
        }
        // The texts and the badges one under the other, each as high as its
        // lines at the column's width: the column is as high as they are.
        Column {
            id: text_column
            objectName: "discovery_text_column"
            Layout.fillWidth: true
            // The text column keeps at least the badge row's least width and
            // asks for its natural width.
            Layout.minimumWidth: badges.item ? badges.item.minimum_width : 0
            Layout.preferredWidth: badges.item ? badges.item.implicitWidth : 0
            Layout.preferredHeight: implicitHeight
            Layout.alignment: Qt.AlignVCenter
            spacing: 6
            TextLabel {
                objectName: "discovery_title"
                width: parent.width
                text: Tr.t("Mode découverte : vous explorez le logiciel avec des données d'exemple")
                px: Theme.type_md
                font.weight: Font.Bold
                color: Theme.text_primary
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                objectName: "discovery_text"
                width: parent.width
                text: Tr.t("Tout fonctionne comme dans votre espace client : ajoutez un site, lancez un référencement, suivez la progression, analysez une page avec DIR Uviro ou demandez conseil à l'assistant IA. Rien n'est envoyé.")
                px: Theme.type_sm
                color: Theme.text_secondary
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
            Loader {
                id: badges
                objectName: "discovery_badges"
                active: banner.show_badges
                visible: active
                width: parent.width
                height: active ? 26 : 0
                // The badges side by side, 8 px apart, packed at the start:
                // the row asks for their widths and gaps; in a narrow column
                // each badge gives way, down to 60 px (or its own width when
                // smaller).
                sourceComponent: Item {
                    readonly property real minimum_width: badge_row.Layout.minimumWidth
                    implicitWidth: badge_row.implicitWidth
                    implicitHeight: 26
                    RowLayout {
                        id: badge_row
                        objectName: "discovery_badge_row"
                        width: Math.min(parent.width, implicitWidth)
                        height: parent.height
                        spacing: 8
                        Repeater {
                            model: [
                                { icon: Icons.globe, kind: "primary", text: Tr.t("Google, Bing, Yahoo… + ChatGPT, Gemini, Perplexity") },
                                { icon: Icons.activity, kind: "success", text: Tr.t("Résultats en temps réel") },
                                { icon: Icons.shield_check, kind: "neutral", text: Tr.t("Sans engagement") },
                            ]
                            Badge {
                                required property var modelData
                                objectName: "discovery_badge"
                                Layout.alignment: Qt.AlignTop
                                Layout.topMargin: 2
                                Layout.preferredHeight: 24
                                show_icon: true
                                icon: modelData.icon
                                kind: modelData.kind
                                text: modelData.text
                            }
                        }
                    }
                }
            }
        }
        ContentButton {
            id: account_button
            objectName: "discovery_account_button"
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: implicitWidth
            Layout.minimumWidth: implicitWidth
            Layout.preferredHeight: 32
            height: 32
            text: banner.account_button_text
            padding: 12
            label_px: Theme.type_sm
            radius: 9
            face_color: Theme.surface_raised
            hover_color: Theme.surface_muted
            border_width: 1
            onClicked: UiState.leave_discovery()
        }
    }
}
