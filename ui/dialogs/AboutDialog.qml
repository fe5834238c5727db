import QtQuick
import Pivomark

// The About card: the program's logo, name and version, what it does, and
// its publisher, the links to the web site, the support, the contact
// address and the components' licences, then the toolkit's credit and the
// copyright line. The close button, the scrim and Escape close it, and so
// does the support row on its way to the support page.
DialogFrame {
    id: about
    objectName: "about_dialog"
    card_max_width: 540
    padding: 22
    spacing: 14
    clip_content: false
    // The publisher, as the build names it (not translated).
    readonly property string publisher_name: "Pivomark SAS"
    readonly property string publisher_address: "Paris, France"
    onDismissed: UiState.about_open = false

    Row {
        width: about.content_width
        spacing: 14
        RoundedBox {
            width: 64
            height: 64
            radius: 16
            gradient: Theme.brand_gradient_soft
            Image {
                objectName: "about_logo"
                x: 8
                y: 8
                width: 48
                height: 48
                sourceSize: Qt.size(96, 96)
                fillMode: Image.PreserveAspectFit
                source: Icons.app_logo
                Accessible.role: Accessible.Graphic
            }
        }
        Column {
            width: about.content_width - 64 - 30 - 28
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            TextLabel {
                objectName: "about_title"
                width: parent.width
                text: UiState.brand_name
                px: 20
                font.weight: Font.ExtraBold
                // A name too long for its column goes on to more lines
                // rather than under the close button.
                wrapMode: Text.Wrap
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                objectName: "about_version"
                width: parent.width
                text: Tr.t("Version {}", UiState.app_version)
                px: 13
                font.weight: Font.Bold
                color: Theme.primary_text
                horizontalAlignment: Theme.align_start
            }
        }
        Item {
            objectName: "about_close"
            width: 30
            height: 30
            Rectangle {
                anchors.fill: parent
                radius: Theme.radius_sm
                color: close_area.containsMouse ? Theme.surface_subtle : "transparent"
            }
            Icon { x: 7; y: 7; width: 16; height: 16; source: Icons.x; color: Theme.text_secondary }
            MouseArea {
                id: close_area
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: UiState.about_open = false
            }
        }
    }
    TextLabel {
        width: about.content_width
        text: Tr.t("Pivomark SEO + GEO : ajoutez et mettez à jour vos sites sur Google, Yahoo & Bing et sur les moteurs d'intelligence artificielle, suivez vos visites avec Zeza Vevivozar et vos statistiques SEO.")
        px: 13
        color: Theme.text_secondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
    Divider { width: about.content_width }
    Column {
        objectName: "about_publisher"
        width: about.content_width
        spacing: 2
        TextLabel {
            width: parent.width
            text: Tr.t("Éditeur")
            px: 11
            font.weight: Font.Bold
            color: Theme.text_tertiary
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            objectName: "about_publisher_name"
            width: parent.width
            text: about.publisher_name
            px: 13
            font.weight: Font.Bold
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            objectName: "about_publisher_address"
            width: parent.width
            text: about.publisher_address
            px: 12.5
            color: Theme.text_secondary
            horizontalAlignment: Theme.align_start
        }
    }
    Column {
        width: about.content_width
        AboutLinkRow {
            objectName: "about_site"
            width: parent.width
            icon: Icons.globe
            label: Tr.t("Site internet")
            value: UiState.about_site_url.replace(/^https?:\/\//, "")
            // The French brand's address: opening adapts it to the UI language's brand.
            onClicked: UiState.open_url(UiState.about_site_link)
        }
        AboutLinkRow {
            objectName: "about_support"
            width: parent.width
            icon: Icons.headset
            label: Tr.t("Support")
            value: Tr.t("Contacter le support")
            // The card gives way to the support page it opens.
            onClicked: {
                UiState.about_open = false
                UiState.open_page("support")
            }
        }
        AboutLinkRow {
            objectName: "about_email"
            width: parent.width
            icon: Icons.mail
            label: Tr.t("E-mail")
            value: UiState.about_contact_link.replace(/^mailto:/, "")
            onClicked: UiState.open_url("mailto:contact@pivomark.fr")
        }
        AboutLinkRow {
            objectName: "about_licences"
            width: parent.width
            icon: Icons.file_text
            label: Tr.t("Licences tierces")
            value: Tr.t("Voir les licences des composants")
            onClicked: UiState.show_third_party_licences()
        }
    }
    Divider { width: about.content_width }
    TextLabel {
        objectName: "about_toolkit"
        width: about.content_width
        text: Tr.t("Réalisé avec Qt")
        px: 11.5
        font.weight: Font.DemiBold
        color: Theme.text_secondary
        horizontalAlignment: Text.AlignHCenter
    }
    TextLabel {
        objectName: "about_copyright"
        width: about.content_width
        text: Tr.t("© 2026 {}. Tous droits réservés.", about.publisher_name)
        px: 11.5
        color: Theme.text_tertiary
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
