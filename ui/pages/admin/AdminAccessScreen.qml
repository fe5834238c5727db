import QtQuick
import Pivomark

// The administrator's screen (page "admin"): who is connected right now and
// what runs, refreshed on demand and every 15 seconds by the admin logic,
// with the list of the chosen tab, and the search for a client account
// with its results. The screen keeps its own vertical offset.
PageScrollView {
    id: page
    shares_offset: false
    readonly property real side: Theme.page_inset
    readonly property real content_width: width - 2 * side
    readonly property bool refresh_enabled: !UiState.admin_live_loading
    readonly property bool search_enabled: !UiState.admin_searching
    readonly property string live_status: UiState.admin_live_error !== ""
        ? UiState.admin_live_error
        : UiState.admin_live_updated_at !== ""
          ? Tr.t("Mis à jour à ") + UiState.admin_live_updated_at + Tr.t(" · actualisation automatique toutes les 15 secondes")
          : Tr.t("Chargement…")

    // The page's bottom room (the launcher's lane, which the view adds, included).
    content_height: results.y + results.height + page.bottom_space
    content_min_width: 2 * side + 560

    RoundedBox {
        id: header_card
        objectName: "admin_header_card"
        x: page.side
        y: 8
        width: page.content_width
        height: Math.max(44, header_texts.implicitHeight) + 2 * 14
        radius: Theme.radius_lg
        gradient: Theme.brand_gradient_soft
        border_width: 1
        border_color: Theme.border

        RoundedBox {
            id: header_tile
            x: 16
            y: 14
            width: 44
            height: 44
            radius: 12
            gradient: Theme.brand_gradient
            Icon {
                anchors.centerIn: parent
                width: 22
                height: 22
                source: Icons.shield_check
                color: Theme.white
            }
        }
        Column {
            id: header_texts
            x: header_tile.x + header_tile.width + 12
            // Centred on the tile while shorter than it.
            y: 14 + Math.max(0, 44 - implicitHeight) / 2
            width: parent.width - x - 16
            spacing: 3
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
        y: header_card.y + header_card.height + 12
        width: page.content_width
        height: live_list.y + live_list.height + 18

        // The title and status beside the refresh button, which stays centred
        // on them when the status wraps.
        readonly property real header_height: Math.max(live_texts.implicitHeight, refresh_button.height)
        Column {
            id: live_texts
            x: 18
            y: 16
            width: parent.width - 36 - refresh_button.width - 10
            spacing: 2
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
                color: UiState.admin_live_error !== "" ? Theme.warning_text : Theme.text_tertiary
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
        }
        PageButton {
            id: refresh_button
            objectName: "admin_refresh_button"
            x: parent.width - 18 - width
            y: live_texts.y + (live_card.header_height - height) / 2
            kind: "outline"
            icon: Icons.refresh_cw
            // Icon and spinner in the label's colour, the spinner a size under the icon.
            icon_color: Theme.text_primary
            busy_size: 14
            text: Tr.t("Actualiser")
            busy: UiState.admin_live_loading
            enabled: page.refresh_enabled
            // The hand stays over it while a refresh runs.
            hand_while_disabled: true
            onClicked: UiState.refresh_admin_live_view()
        }
        Row {
            id: tabs
            x: 18
            y: live_texts.y + live_card.header_height + 12
            width: parent.width - 36
            spacing: 10
            readonly property real tab_width: (width - 2 * spacing) / 3
            LiveStatTab {
                id: web_tab
                objectName: "live_tab_web"
                width: tabs.tab_width
                key: "web"
                accent: "#16A34A"
                icon: Icons.globe
                title: Tr.t("Connecté(s) au site")
                subtitle: UiState.admin_live_web_on_progress > 0
                          ? Tr.t("{} sur la page Progression", UiState.admin_live_web_on_progress) : ""
                count: UiState.admin_live_web_count
            }
            LiveStatTab {
                id: app_tab
                objectName: "live_tab_rerezez"
                width: tabs.tab_width
                key: "rerezez"
                accent: Theme.primary
                icon: Icons.monitor
                title: Tr.t("Connecté(s) au logiciel")
                subtitle: UiState.admin_live_rerezez_platforms !== "" ? UiState.admin_live_rerezez_platforms : Tr.t("Windows")
                count: UiState.admin_live_rerezez_count
            }
            LiveStatTab {
                id: running_tab
                objectName: "live_tab_running"
                width: tabs.tab_width
                key: "running"
                accent: "#0891B2"
                icon: Icons.rocket
                title: Tr.t("En cours")
                subtitle: Tr.t("comme sur le site")
                count: UiState.admin_live_running_count
            }
        }
        Loader {
            id: live_message
            objectName: "admin_live_platforms"
            active: UiState.admin_live_platforms !== ""
            visible: active
            x: 18
            y: tabs.y + tabs.height + 12
            width: parent.width - 36
            sourceComponent: TextLabel {
                // Its counts read from the right in right to left, each
                // "WEB 3" kept whole.
                text: Theme.rtl ? Tr.right_to_left_cells(UiState.admin_live_platforms, " \u00B7 ")
                                : UiState.admin_live_platforms
                px: Theme.type_sm
                font.weight: Font.Bold
                color: Theme.text_secondary
                horizontalAlignment: Theme.align_start
            }
        }
        Column {
            id: live_list
            objectName: "admin_live_list"
            x: 18
            y: (live_message.active ? live_message.y + live_message.height : tabs.y + tabs.height) + 12
            width: parent.width - 36
            spacing: 6
            readonly property var lists: ({
                web: { model: UiState.admin_live_web_users,
                       empty: Tr.t("Aucun client connecté au site en ce moment.") },
                rerezez: { model: UiState.admin_live_rerezez_users,
                           empty: Tr.t("Aucun client connecté au logiciel en ce moment.") },
                running: { model: UiState.admin_live_jobs,
                           empty: Tr.t("Aucun référencement, mise à jour ou sitemap en cours.") }
            })
            // Only the three keys choose a list: a word such as "toString" is
            // a member of every object, not one of the tabs.
            readonly property var shown: lists.hasOwnProperty(UiState.admin_live_tab)
                                         ? lists[UiState.admin_live_tab] : null
            Loader {
                objectName: "admin_live_empty"
                active: live_list.shown !== null && live_list.shown.model.count === 0
                visible: active
                width: parent.width
                sourceComponent: TextLabel {
                    text: live_list.shown.empty
                    px: Theme.type_sm
                    color: Theme.text_tertiary
                    horizontalAlignment: Theme.align_start
                }
            }
            Repeater {
                objectName: "admin_live_rows"
                model: live_list.shown !== null ? live_list.shown.model : null
                AdminLiveRow {
                    width: live_list.width
                    entry: model
                }
            }
        }
    }

    PageCard {
        id: search_card
        objectName: "admin_search_card"
        x: page.side
        y: live_card.y + live_card.height + 12
        width: page.content_width
        height: status_line.y + status_line.height + 16

        TextField {
            id: search_field
            objectName: "admin_search_field"
            x: 18
            y: 18
            width: parent.width - 36 - search_button.width - 10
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
            height: 40
            kind: "primary"
            radius: 10
            padding: 16
            icon: Icons.search
            icon_size: 17
            busy_size: 16
            text: Tr.t("Rechercher")
            label_px: Theme.type_base
            busy: UiState.admin_searching
            enabled: page.search_enabled
            // The hand stays over it while a search runs.
            hand_while_disabled: true
            onClicked: UiState.search_admin_clients()
        }
        TextLabel {
            id: status_line
            objectName: "admin_search_status"
            x: 18
            y: search_field.y + Math.max(search_field.height, search_button.height) + 12
            width: parent.width - 36
            text: UiState.admin_searching ? Tr.t("Recherche…") : UiState.admin_search_status
            px: 12
            color: Theme.text_tertiary
            horizontalAlignment: Theme.align_start
            elide: Text.ElideRight
        }
    }

    // The results: pulsing bars while the first search runs, the no-result
    // block after an empty one, else one row per client.
    Column {
        id: results
        objectName: "admin_results"
        x: page.side
        y: search_card.y + search_card.height + 12
        width: page.content_width
        spacing: 12
        readonly property bool empty: UiState.admin_clients.count === 0
        Loader {
            objectName: "admin_search_placeholder"
            active: results.empty && UiState.admin_searching
            visible: active
            width: parent.width
            sourceComponent: Column {
                spacing: 8
                Repeater {
                    model: 3
                    LoadingBlock { width: results.width; height: 64 }
                }
            }
        }
        Loader {
            objectName: "admin_no_result"
            active: results.empty && !UiState.admin_searching
            visible: active
            width: parent.width
            sourceComponent: EmptyState {
                width: results.width
                icon: Icons.users
                title: Tr.t("Aucun client trouvé")
                message: Tr.t("Essayez une autre recherche (adresse mail, nom ou domaine du site).")
            }
        }
        Repeater {
            objectName: "admin_client_rows"
            model: UiState.admin_clients
            AdminClientRow {
                width: results.width
                client: model
            }
        }
    }
}
