import QtQuick
import QtQuick.Layouts
import Pivomark

// A job that went to its end: a green card, 330 px high (230 px for a ping,
// which shows its kind badge instead of the site's window), with the title
// and the sentence of its kind and the actions that follow from it: the
// saved sitemap and its folder, pinging other URLs, or the list of the
// account's sites after a referencing or its update; then the dashboard,
// through the card's own `primary_clicked`.
// A light disc shows in its top-right corner; the page's colour in the
// corners keeps the disc and the buttons inside the rounded outline.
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

    // The face's gradient and its disc.
    readonly property var face_stops: [[0, "#059669"], [0.55, "#10B981"], [1, "#14B8A6"]]
    readonly property color disc_color: "#14FFFFFF"
    readonly property real card_height: ping ? 230 : 330
    // The dashboard button's label, and its click, whose handler opens the
    // dashboard.
    readonly property string primary_label: Tr.t("Tableau de bord")
    signal primary_clicked()
    onPrimary_clicked: UiState.open_page("dashboard")

    implicitHeight: card_height
    // Towards the page it asks for at least its parts' heights at its width,
    // 10 px between them and its 28 px paddings.
    Layout.minimumHeight: (ping ? kind_badge.Layout.minimumHeight : site_window.Layout.minimumHeight)
                          + title_label.implicitHeight + sentence_label.implicitHeight + actions.implicitHeight
                          + 3 * column.spacing + 56
    // The narrowest it may be: its badge or the site's window, the whole
    // title, the sentence's longest unbreakable piece and the action buttons
    // on their one row, 28 px inside each side.
    Layout.minimumWidth: 56 + Math.ceil(Math.max(ping ? 64 : 210, title_label.implicitWidth,
                                                 longest_piece.implicitWidth, actions.implicitWidth))
    clip: true

    RoundedBox {
        objectName: "finish_face"
        anchors.fill: parent
        radius: 20
        gradient: ({ angle: 135, stops: card.face_stops })
    }
    Rectangle {
        id: disc
        objectName: "finish_circle"
        x: card.width - 260
        y: -120
        width: 360
        height: 360
        radius: 180
        color: card.disc_color
    }

    Column {
        id: column
        x: 28
        y: (card.height - height) / 2
        width: card.width - 56
        spacing: 10

        // The badge asks for exactly 64 px of height and at least 64 of width.
        Loader {
            id: kind_badge
            objectName: "finish_kind_badge"
            active: card.ping
            visible: active
            x: (column.width - 64) / 2
            width: 64
            height: 64
            Layout.minimumWidth: 64
            Layout.minimumHeight: 64
            Layout.maximumHeight: 64
            sourceComponent: Rectangle {
                radius: 32
                color: "#2EFFFFFF"
                Icon {
                    x: 17
                    y: 17
                    width: 30
                    height: 30
                    source: Icons.party_popper
                    color: Theme.white
                }
            }
        }
        Loader {
            id: site_window
            objectName: "finish_site_window"
            active: !card.ping
            visible: active
            x: Math.max(0, (column.width - 210) / 2)
            width: 210
            height: 134
            // Exactly 134 px high; at least and preferably 210 px wide; it
            // takes what a layout gives it either way.
            Layout.minimumWidth: 210
            Layout.preferredWidth: 210
            Layout.minimumHeight: 134
            Layout.preferredHeight: 134
            Layout.maximumHeight: 134
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: JobCaptureFrame { objectName: "finish_capture" }
        }
        TextLabel {
            id: title_label
            objectName: "finish_title"
            width: column.width
            text: card.title
            px: 24
            font.weight: Font.Bold
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
        }
        TextLabel {
            id: sentence_label
            objectName: "finish_sentence"
            width: column.width
            text: card.sentence
            px: 13.5
            color: "#D9FFFFFF"
            // Wraps between words onto as many lines as it needs, a long
            // site address at its hyphens and slashes.
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        // The buttons keep their widths on one line, centred; the card is
        // never narrower than the row.
        Row {
            id: actions
            objectName: "finish_actions"
            x: (column.width - width) / 2
            topPadding: 6
            spacing: 10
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
                active: card.kind === "new" || card.kind === "update"
                visible: active
                sourceComponent: FinishActionButton {
                    text: Tr.t("Voir mes référencements")
                    icon: Icons.globe
                    onClicked: UiState.open_page("sites")
                }
            }
            FinishActionButton {
                objectName: "finish_dashboard"
                text: card.primary_label
                accent: false
                onClicked: card.primary_clicked()
            }
        }
    }
    FrameCorners { radius: 20; color: Theme.bg_app }
    // Measures only: the sentence's longest piece on one line.
    TextLabel {
        id: longest_piece
        visible: false
        text: Graphemes.longest_unbreakable(card.sentence)
        px: 13.5
    }
}
