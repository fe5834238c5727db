import QtQuick
import Pivomark

// Every base widget in each of its states, for the offscreen pictures of
// tst_gallery.qml (light, dark and right to left).
Rectangle {
    id: gallery
    width: 1280
    height: 1180
    color: Theme.bg_app

    ListModel {
        id: log_lines
        ListElement { time: "09:12:04"; text: "Connexion à Google Search Console" }
        ListElement { time: "09:12:06"; text: "Sitemap envoyé : 42 URL" }
        ListElement { time: "09:12:09"; text: "Bing : indexation demandée" }
    }

    Component.onCompleted: focused_field.forceActiveFocus()

    component Caption: TextLabel {
        px: Theme.type_xs
        font.weight: Font.DemiBold
        color: Theme.text_tertiary
    }

    Column {
        x: 24
        y: 20
        width: 390
        spacing: 14

        Caption { text: "Badge" }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: ["success", "auto", "warning", "auto_expiree", "danger", "info", "primary", "manuel", "neutral", "Success"]
                Badge { kind: modelData; text: modelData }
            }
            Badge { kind: "success"; text: "Actif"; show_dot: true }
            Badge { kind: "info"; text: "Icône"; show_icon: true; icon: Icons.info }
            Badge { kind: "warning"; text: "Les deux"; show_dot: true; show_icon: true; icon: Icons.triangle_alert }
            Badge { kind: "primary"; text: "" }
            Badge { kind: "danger"; width: 70; text: "Un libellé bien trop long pour la place" }
        }

        Caption { text: "Avatar, Icon, LoadingSpinner" }
        Row {
            spacing: 12
            Avatar { text: "JD" }
            Avatar { size: 48; text: "AB" }
            Icon { source: Icons.rocket }
            Icon { source: Icons.globe; color: Theme.primary; width: 24; height: 24 }
            Icon { source: Icons.icon_by_name("sitemap"); color: Theme.success }
            LoadingSpinner { }
            LoadingSpinner { width: 16; height: 16; color: Theme.danger }
            Image { source: Icons.engine_logo("google"); width: 96; height: 28; fillMode: Image.PreserveAspectFit }
            Image { source: Icons.engine_logo("ChatGPT"); width: 24; height: 24 }
        }

        Caption { text: "ProgressBar" }
        ProgressBar { width: parent.width; value: 0.35 }
        ProgressBar { width: parent.width; value: 0.8; gradient: true }
        ProgressBar { width: parent.width; value: -0.5 }
        ProgressBar { width: parent.width; value: 1.7; height: 12; fill_color: Theme.success }

        Caption { text: "StatusNotice, NoticeBox, HintBox" }
        StatusNotice { width: parent.width; text: "Adresse mail ou mot de passe incorrect." }
        StatusNotice { width: parent.width; kind: "success"; text: "Un lien de connexion vient de vous être envoyé par e-mail. Pensez à regarder dans les courriers indésirables." }
        NoticeBox { width: parent.width; kind: "warning"; message: "Votre abonnement arrive à échéance." }
        StatusNotice { width: parent.width; kind: "info"; text: "" }
        HintBox { width: parent.width; text: "Collez le script <b>avant</b> la balise de fin <i>head</i>. <a href=\"https://example.com\">Aide</a>" }

        Caption { text: "TwoStateIcon" }
        Flow {
            width: parent.width
            spacing: 12
            TwoStateIcon { on: Theme.dark; on_source: Icons.sun; off_source: Icons.moon }
        }

        Caption { text: "EmptyState, BackToSignInLink" }
        EmptyState {
            width: parent.width
            icon: Icons.globe
            title: "Aucun site pour l'instant"
            message: "Ajoutez votre premier site pour lancer son référencement."
        }
        BackToSignInLink { width: parent.width; height: 24 }
    }

    Column {
        x: 440
        y: 20
        width: 380
        spacing: 14

        Caption { text: "TextField" }
        TextField { width: parent.width; label: "Adresse mail"; placeholder: "prenom@exemple.fr" }
        TextField { width: parent.width; label: "Mot de passe"; password: true; text: "secret123"; hint: "8 caractères au moins." }
        TextField { width: parent.width; label: "SIREN"; text: "123"; error: "Le numéro doit compter 9 chiffres."; hint: "Caché par l'erreur" }
        TextField { width: parent.width; show_icon: true; icon: Icons.search; placeholder: "Rechercher dans le sujet des e-mails…"; compact: true }
        TextField { width: parent.width; label: "Désactivé"; text: "lecture seule"; enabled: false; password: true }
        TextField { id: focused_field; width: parent.width; label: "Avec le focus"; text: "saisie" }

        Caption { text: "TextArea" }
        TextArea { width: parent.width; label: "Mots-clés"; placeholder: "Un mot-clé par ligne" }
        TextArea { width: parent.width; input_height: 80; text: "plombier lyon\nplombier urgence\nchauffe-eau\nfuite d'eau\nrobinetterie"; error: "Trop de mots-clés." }

        Caption { text: "SeriesChart" }
        SeriesChart {
            width: parent.width
            height: 130
            bars: [12, 18, 9, 22, 30, 26, 14, 19, 24, 28, 33, 21, 17, 25].map(function(v, i) {
                return { label: (i + 1) + " mars", axis_label: (i + 1).toString(), ratio: v / 40, value: v }
            })
            previous_ratios: [10, 12, 11, 15, 20, 22, 13, 16, 18, 19, 25, 20, 15, 18].map(function(v) { return v / 40 })
            previous_values: [10, 12, 11, 15, 20, 22, 13, 16, 18, 19, 25, 20, 15, 18]
            grid_labels: ["40", "30", "20", "10", "0"]
            hovered_index: 7
        }

        Caption { text: "JournalChip, SampleBarList, CaptureBlock, UpdateDatesBlock" }
        Row {
            spacing: 8
            JournalChip { text: "" }
            JournalChip { text: "Ordinateur" }
            JournalChip { text: "Chrome · Paris" }
        }
        Row {
            spacing: 24
            SampleBarList { width: 140; row_height: 6 }
            CaptureBlock { width: 200; message: "Capture en cours…" }
        }
        UpdateDatesBlock { last_update: "12/11/2026"; next_update: "15/11/2026"; automatic: true }
    }

    Column {
        x: 850
        y: 20
        width: 406
        spacing: 14

        Caption { text: "LogConsole" }
        LogConsole { width: parent.width; lines: log_lines; live: true }
        LogConsole { width: parent.width; counts_urls: true; title: "Console d'exploration avec un titre vraiment très long" }

        Caption { text: "FeatureRow" }
        RoundedBox {
            width: parent.width
            height: features.height + 32
            radius: Theme.radius_xl
            gradient: Theme.brand_gradient
            Column {
                id: features
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12
                FeatureRow { width: parent.width; icon: Icons.rocket; title: "Référencement en quelques clics"; text: "URL, mots-clés, moteurs : le logiciel s'occupe du reste." }
                FeatureRow { width: parent.width; icon: Icons.activity; title: "Progression moteur par moteur"; text: "" }
            }
        }

        Caption { text: "CardFlow, SiteCardSkeleton" }
        CardFlow {
            width: parent.width
            Repeater {
                model: 3
                SiteCardSkeleton { width: 120 }
            }
        }

    }
}
