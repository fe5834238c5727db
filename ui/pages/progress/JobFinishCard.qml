import QtQuick
import Pivomark

// A job that went to its end: a green card, 330 px high (230 px for a ping,
// which shows its kind badge instead of the site's window), with the title
// and the sentence of its kind and the actions that follow from it: the
// saved sitemap and its folder, pinging other URLs, or the list of the
// account's sites; then the dashboard.
Item {
    id: card
    readonly property string kind: UiState.job_kind
    readonly property bool ping: kind === "ping"
    readonly property string title: kind === "new" ? Tr.t("Lancement terminé avec succès !")
        : ping ? Tr.t("PING terminé avec succès !")
        : kind === "sitemap" ? Tr.t("Sitemap généré avec succès !")
        : Tr.t("Mise à jour terminée avec succès !")
    readonly property string sentence: ping
        ? Tr.t("Les moteurs ont été notifiés de vos URLs. Le rapport vous a été envoyé par e-mail.")
        : kind === "sitemap"
          ? Tr.t("Le fichier sitemap.xml est enregistré sur votre ordinateur et vous a été envoyé par e-mail.")
          : UiState.job_target + Tr.t(" est désormais optimisé auprès des moteurs sélectionnés.")

    implicitHeight: ping ? 230 : 330

    Shadow {
        target: face
        radius: Theme.radius_lg
        offset_y: 4
        blur: 14
        color: "#4010B981"
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.radius_lg
        gradient: Gradient {
            GradientStop { position: 0; color: "#10B981" }
            GradientStop { position: 1; color: "#059669" }
        }
    }

    Column {
        id: column
        x: 28
        y: Math.max(20, (card.height - height) / 2)
        width: card.width - 56
        spacing: 12

        Loader {
            objectName: "finish_kind_badge"
            active: card.ping
            visible: active
            x: (column.width - 64) / 2
            width: 64
            height: 64
            sourceComponent: Rectangle {
                radius: 32
                color: "#33FFFFFF"
                Icon {
                    anchors.centerIn: parent
                    width: 30
                    height: 30
                    source: Icons.radio_tower
                    color: Theme.white
                }
            }
        }
        Loader {
            objectName: "finish_site_window"
            active: !card.ping
            visible: active
            x: Math.max(0, (column.width - 210) / 2)
            width: 210
            height: 134
            sourceComponent: JobCaptureFrame { objectName: "finish_capture" }
        }
        TextLabel {
            objectName: "finish_title"
            width: column.width
            text: card.title
            px: Theme.type_xl
            font.weight: Font.Bold
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        TextLabel {
            objectName: "finish_sentence"
            width: column.width
            text: card.sentence
            px: Theme.type_base
            color: "#ECFDF5"
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Flow {
            id: actions
            objectName: "finish_actions"
            x: Math.max(0, (column.width - width) / 2)
            width: Math.min(column.width, one_line_width)
            spacing: 10
            // The row's width when every button stands on one line.
            readonly property real one_line_width: {
                var w = 0, n = 0
                for (var i = 0; i < children.length; ++i)
                    if (children[i].visible) { w += children[i].width; ++n }
                return w + Math.max(0, n - 1) * spacing
            }
            Loader {
                objectName: "finish_open_sitemap"
                active: card.kind === "sitemap"
                visible: active
                sourceComponent: FinishActionButton {
                    text: Tr.t("Ouvrir le sitemap")
                    icon: Icons.file_code
                    onClicked: UiState.open_sitemap_or_folder()
                }
            }
            Loader {
                objectName: "finish_folder"
                active: card.kind === "sitemap"
                visible: active
                sourceComponent: FinishActionButton {
                    text: Tr.t("Dossier")
                    icon: Icons.folder_open
                    accent: false
                    content_color: Theme.white
                    hover_color: "#26FFFFFF"
                    onClicked: UiState.open_sitemaps_folder()
                }
            }
            Loader {
                objectName: "finish_ping_more"
                active: card.ping
                visible: active
                sourceComponent: FinishActionButton {
                    text: Tr.t("Pinger d'autres URLs")
                    icon: Icons.radio_tower
                    onClicked: UiState.open_page("ping")
                }
            }
            Loader {
                objectName: "finish_sites"
                active: card.kind !== "ping" && card.kind !== "sitemap"
                visible: active
                sourceComponent: FinishActionButton {
                    text: Tr.t("Voir mes référencements")
                    icon: Icons.globe
                    onClicked: UiState.open_page("sites")
                }
            }
            FinishActionButton {
                objectName: "finish_dashboard"
                text: Tr.t("Tableau de bord")
                icon: Icons.layout_dashboard
                accent: false
                content_color: Theme.white
                border_width: 1
                border_color: "#80FFFFFF"
                hover_color: "#26FFFFFF"
                onClicked: UiState.open_page("dashboard")
            }
        }
    }
}
