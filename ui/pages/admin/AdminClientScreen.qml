import QtQuick
import Pivomark

// The administrator's screen (page "admin"): who is connected right now and
// what runs, refreshed on demand and every 15 seconds by the admin logic,
// and the search for a client account. The screen keeps its own vertical
// offset.
PageScrollView {
    id: page
    shares_offset: false
    readonly property real side: Theme.page_inset
    readonly property real content_width: width - 2 * side
    readonly property bool refresh_enabled: !UiState.admin_live_refreshing
    readonly property bool search_enabled: !UiState.admin_search_loading
    readonly property string live_status: UiState.admin_live_notice !== ""
        ? UiState.admin_live_notice
        : UiState.admin_live_updated_at !== ""
          ? Tr.t("Mis à jour à ") + UiState.admin_live_updated_at + Tr.t(" · actualisation automatique toutes les 15 secondes")
          : Tr.t("Chargement…")

    content_height: search_card.y + search_card.height + 112
    content_min_width: 2 * side + 560

    PageCard {
        id: header_card
        objectName: "admin_header_card"
        x: page.side
        y: 8
        width: page.content_width
        height: Math.max(48, header_texts.implicitHeight) + 2 * 18

        Rectangle {
            id: header_tile
            x: 18
            y: 18
            width: 48
            height: 48
            radius: 12
            color: Theme.primary_soft
            Icon {
                anchors.centerIn: parent
                width: 22
                height: 22
                source: Icons.user_cog
                color: Theme.primary_text
            }
        }
        Column {
            id: header_texts
            x: header_tile.x + header_tile.width + 14
            y: 18
            width: parent.width - x - 18
            spacing: 4
            TextLabel {
                objectName: "admin_title"
                width: parent.width
                text: Tr.t("Mode admin · connexion aux comptes clients")
                px: Theme.type_md
                font.weight: Font.Bold
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                objectName: "admin_description"
                width: parent.width
                text: Tr.t("Recherchez un client par e-mail, nom, société ou site, puis connectez-vous à son compte pour l'assister. Chaque connexion est journalisée et limitée à 2 heures.")
                px: Theme.type_sm
                color: Theme.text_secondary
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
        }
    }

    PageCard {
        id: live_card
        objectName: "admin_live_card"
        x: page.side
        y: header_card.y + header_card.height + 16
        width: page.content_width
        height: tabs.y + tabs.height + 18

        Column {
            id: live_texts
            x: 18
            y: 16
            width: parent.width - 36 - refresh_button.width - 12
            spacing: 3
            TextLabel {
                objectName: "admin_live_title"
                width: parent.width
                text: Tr.t("En direct")
                px: Theme.type_md
                font.weight: Font.Bold
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                objectName: "admin_live_status"
                width: parent.width
                text: page.live_status
                px: 12
                color: UiState.admin_live_notice !== "" ? Theme.warning_text : Theme.text_tertiary
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
        }
        PageButton {
            id: refresh_button
            objectName: "admin_refresh_button"
            x: parent.width - 18 - width
            y: 16
            kind: "outline"
            icon: Icons.refresh_cw
            text: Tr.t("Actualiser")
            enabled: page.refresh_enabled
            onClicked: UiState.refresh_admin_live_view()
        }
        Row {
            id: tabs
            x: 18
            y: Math.max(live_texts.y + live_texts.implicitHeight, refresh_button.y + refresh_button.height) + 14
            width: parent.width - 36
            spacing: 12
            readonly property real tab_width: (width - 2 * spacing) / 3
            LiveStatTab {
                objectName: "live_tab_web"
                width: tabs.tab_width
                key: "web"
                accent: Theme.success
                icon: Icons.globe
                title: Tr.t("Connecté(s) au site")
                subtitle: UiState.admin_live_progress_count > 0
                          ? Tr.t("{} sur la page Progression", UiState.admin_live_progress_count) : ""
                count: UiState.admin_live_web_count
            }
            LiveStatTab {
                objectName: "live_tab_rerezez"
                width: tabs.tab_width
                key: "rerezez"
                accent: Theme.primary
                icon: Icons.monitor
                title: Tr.t("Connecté(s) au logiciel")
                subtitle: UiState.admin_live_platforms !== "" ? UiState.admin_live_platforms : Tr.t("Windows")
                count: UiState.admin_live_rerezez_count
            }
            LiveStatTab {
                objectName: "live_tab_running"
                width: tabs.tab_width
                key: "running"
                accent: Theme.info
                icon: Icons.rocket
                title: Tr.t("En cours")
                subtitle: Tr.t("comme sur le site")
                count: UiState.admin_live_running_count
            }
        }
    }

    PageCard {
        id: search_card
        objectName: "admin_search_card"
        x: page.side
        y: live_card.y + live_card.height + 16
        width: page.content_width
        height: status_line.y + status_line.height + 16

        TextField {
            id: search_field
            objectName: "admin_search_field"
            x: 18
            y: 18
            width: parent.width - 36 - search_button.width - 12
            show_icon: true
            icon: Icons.search
            placeholder: Tr.t("E-mail, prénom, nom, société ou URL d'un site…")
            text: UiState.admin_search_text
            onEdited: (text) => UiState.admin_search_text = text
            onAccepted: UiState.search_admin_clients()
        }
        PageButton {
            id: search_button
            objectName: "admin_search_button"
            x: parent.width - 18 - width
            y: 18
            height: search_field.frame_height
            kind: "primary"
            radius: 10
            icon: Icons.search
            text: Tr.t("Rechercher")
            enabled: page.search_enabled
            onClicked: UiState.search_admin_clients()
        }
        TextLabel {
            id: status_line
            objectName: "admin_search_status"
            x: 18
            y: search_field.y + search_field.height + 10
            width: parent.width - 36
            text: UiState.admin_search_loading ? Tr.t("Recherche…") : UiState.admin_clients_count_text
            px: 12
            color: Theme.text_tertiary
            horizontalAlignment: Theme.align_start
            elide: Text.ElideRight
        }
    }
}
