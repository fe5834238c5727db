import QtQuick
import QtQuick.Layouts
import Pivomark

// The card that asks for the Zeza Vevivozar tracking script on the sites
// that still lack it: why (never installed, or stopped reporting: the first
// site decides), one script row per listed site, how many more sites wait,
// where to paste the script on four kinds of site, and the buttons that
// check the installation and open Zeza Vevivozar.
Item {
    id: guide
    // Bumped by every change of the onboarding rows: a first row replaced
    // in place (same number of rows) has to be read again too.
    property int rows_revision: 0
    readonly property bool script_stale: first_row_stale(rows_revision)
    function first_row_stale(revision) {
        var rows = UiState.analytics_onboarding_items
        return rows.count > 0 && rows.get(0).stale === true
    }
    Connections {
        target: UiState.analytics_onboarding_items
        function onDataChanged() { ++guide.rows_revision }
        function onRowsInserted() { ++guide.rows_revision }
        function onRowsRemoved() { ++guide.rows_revision }
        function onModelReset() { ++guide.rows_revision }
    }
    readonly property bool checking: UiState.analytics_status_loading
    readonly property string check_label: checking ? Tr.t("Vérification…") : Tr.t("Vérifier l'installation")
    readonly property color stripe: script_stale ? Theme.danger : Theme.warning
    readonly property var platform_ids: ["wordpress", "wix", "shopify", "html"]
    // Raised by "Ouvrir Zeza Vevivozar"; the card answers it by opening the
    // statistics page.
    signal open_analytics()
    onOpen_analytics: UiState.open_page("analytics")

    function instruction(id) {
        switch (id) {
        case "wix": return Tr.t("Wix : Paramètres › Code personnalisé › « + Ajouter du code ». Collez le script, choisissez « Toutes les pages » et l'emplacement « Body - fin », puis Appliquer.")
        case "shopify": return Tr.t("Shopify : Boutique en ligne › Thèmes › « … » › Modifier le code › theme.liquid. Collez le script juste avant </body>, puis Enregistrer.")
        case "html": return Tr.t("Site HTML : collez le script juste avant la balise </body> de chaque page (ou du pied de page commun), puis remettez les fichiers en ligne.")
        default: return Tr.t("WordPress : le plus simple est notre extension en un clic (Zeza Vevivozar › Script de suivi › « Extension WordPress »), puis Extensions › Ajouter › Téléverser › Activer. Sinon : extension « WPCode », script dans la zone « Pied de page / Footer ».")
        }
    }

    implicitHeight: column.implicitHeight + 28
    // Across, what its column needs and the 24 and 16 px on either side.
    Layout.minimumWidth: column.Layout.minimumWidth + 40

    Shadow {
        target: card
        radius: 14
        offset_y: 4
        blur: 18
        color: Theme.shadow
    }
    Rectangle {
        id: card
        objectName: "guide_card"
        anchors.fill: parent
        radius: 14
        color: Theme.surface_raised
        border.width: 1.5
        // The border alone follows the user's dark-theme choice itself, even
        // where the theme is held light.
        border.color: guide.script_stale ? (Theme.dark_mode ? "#66EF4444" : "#FECACA")
                                         : (Theme.dark_mode ? "#66F59E0B" : "#FCD9A0")
        // The 5 px stripe on the left follows the card's rounded corners,
        // inside its border: the card's inner shape, seen through a 5 px
        // wide window.
        Item {
            objectName: "guide_stripe"
            width: 5
            height: card.height
            clip: true
            Rectangle {
                x: card.border.width
                y: card.border.width
                width: card.width - 2 * card.border.width
                height: card.height - 2 * card.border.width
                radius: card.radius - card.border.width
                color: guide.stripe
            }
        }
    }
    ColumnLayout {
        id: column
        x: 24
        y: 14
        width: guide.width - 40
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            RoundedBox {
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignTop
                radius: 12
                gradient: Theme.brand_gradient
                Icon { x: 11; y: 11; width: 22; height: 22; source: Icons.chart_line; color: Theme.white }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 3
                TextLabel {
                    objectName: "guide_headline"
                    Layout.fillWidth: true
                    text: guide.script_stale ? Tr.t("Le script ne remonte plus de visites")
                                             : Tr.t("Installez Zeza Vevivozar pour voir vos visites")
                    px: 17
                    font.weight: Font.ExtraBold
                    color: Theme.text_primary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Theme.align_start
                }
                TextLabel {
                    objectName: "guide_description"
                    Layout.fillWidth: true
                    text: guide.script_stale
                          ? Tr.t("Aucune visite reçue depuis plus de 7 jours : le script a sans doute été retiré de vos pages (thème modifié, nouvelle version du site…). Collez à nouveau le script ci-dessous.")
                          : Tr.t("Vos visiteurs en temps réel : IP, provenance, pages vues, appareils et zones géographiques. Inclus dans votre pack, invisible pour vos visiteurs, 2 minutes à installer.")
                    px: 13
                    color: Theme.text_secondary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Theme.align_start
                }
            }
        }
        Repeater {
            model: UiState.analytics_onboarding_items
            TrackingScriptNotice {
                required property var model
                objectName: "guide_site_row"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                notice_row: ({ site: model.site, last_visit: model.last_visit, snippet: model.snippet, url: model.url, stale: model.stale })
            }
        }
        Loader {
            objectName: "guide_more_sites"
            active: UiState.analytics_onboarding_more > 0
            visible: active
            Layout.fillWidth: true
            sourceComponent: TextLabel {
                text: "+ " + UiState.analytics_onboarding_more
                      + (UiState.analytics_onboarding_more >= 2
                         ? Tr.t(" autres sites sans visite : leur script est dans Zeza Vevivozar.")
                         : Tr.t(" autre site sans visite : son script est dans Zeza Vevivozar."))
                px: Theme.type_sm
                color: Theme.text_secondary
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            RowLayout {
                spacing: 12
                TextLabel {
                    objectName: "guide_platform_label"
                    text: Tr.t("Où coller le script ?")
                    px: 13
                    font.weight: Font.Bold
                    color: Theme.text_primary
                    horizontalAlignment: Theme.align_start
                    Layout.alignment: Qt.AlignVCenter
                }
                SegmentTabs {
                    objectName: "guide_platforms"
                    Layout.preferredWidth: 360
                    labels: [Tr.t("WordPress"), Tr.t("Wix"), Tr.t("Shopify"), "HTML"]
                    values: guide.platform_ids
                    Binding on current_value { value: UiState.analytics_install_platform }
                    onSelected: value => UiState.analytics_install_platform = value
                }
                Item { Layout.fillWidth: true }
            }
            TextLabel {
                objectName: "guide_instruction"
                Layout.fillWidth: true
                text: guide.instruction(UiState.analytics_install_platform)
                px: Theme.type_sm
                color: Theme.text_secondary
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Item {
                id: check
                objectName: "guide_check_button"
                readonly property bool hovered: check_touch.containsMouse && !guide.checking
                // Its icon, label, gap and paddings, which its row never cuts.
                Layout.preferredWidth: check_row.implicitWidth + 32
                Layout.minimumWidth: Layout.preferredWidth
                Layout.preferredHeight: 40
                Shadow {
                    objectName: "guide_check_shadow"
                    target: check_face
                    radius: 10
                    offset_y: 3
                    blur: check.hovered ? 14 : 8
                    color: "#404F46E5"
                    Behavior on blur { NumberAnimation { duration: 120 } }
                }
                Rectangle {
                    objectName: "guide_check_body"
                    anchors.fill: parent
                    radius: 10
                    color: check.hovered ? Theme.primary_deep : Theme.primary
                    Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
                }
                RoundedBox {
                    id: check_face
                    objectName: "guide_check_face"
                    anchors.fill: parent
                    radius: 10
                    gradient: Theme.brand_gradient
                    opacity: check.hovered ? 0.92 : 1
                }
                Row {
                    id: check_row
                    x: 16
                    height: 40
                    spacing: 8
                    Loader {
                        objectName: "guide_check_spinner"
                        active: guide.checking
                        visible: active
                        y: 12
                        sourceComponent: LoadingSpinner { width: 16; height: 16; color: Theme.white }
                    }
                    Loader {
                        objectName: "guide_check_icon"
                        active: !guide.checking
                        visible: active
                        y: 11.5
                        sourceComponent: Icon { width: 17; height: 17; source: Icons.refresh_cw; color: Theme.white }
                    }
                    Loader {
                        active: guide.check_label !== ""
                        visible: active
                        sourceComponent: TextLabel {
                            objectName: "guide_check_label"
                            height: 40
                            text: guide.check_label
                            font.weight: Font.DemiBold
                            color: Theme.white
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Theme.align_start
                        }
                    }
                }
                MouseArea {
                    id: check_touch
                    objectName: "guide_check_touch"
                    anchors.fill: parent
                    enabled: !guide.checking
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: UiState.refresh_analytics_status()
                }
            }
            ContentButton {
                objectName: "guide_open_button"
                Layout.preferredWidth: implicitWidth
                Layout.minimumWidth: implicitWidth
                Layout.preferredHeight: 40
                text: Tr.t("Ouvrir Zeza Vevivozar")
                icon: Icons.chevron_right
                icon_after: true
                face_color: Theme.surface_raised
                hover_color: Theme.surface_muted
                border_width: 1
                onClicked: guide.open_analytics()
            }
            TextLabel {
                objectName: "guide_check_result"
                Layout.fillWidth: true
                text: UiState.analytics_check_message
                px: Theme.type_sm
                color: Theme.text_secondary
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
            }
        }
    }
}
