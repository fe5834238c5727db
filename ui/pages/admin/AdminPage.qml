import QtQuick
import QtQuick.Layouts
import Pivomark

// The administrator's screen (page "admin"): who is connected right now and
// what runs, refreshed on demand and every 15 seconds by the admin logic,
// with the list of the chosen tab, and the search for a client account
// with its results. The screen keeps its own vertical offset.
PageScrollView {
    id: page
    shares_offset: false
    readonly property real side: Theme.page_margin
    // The panels keep the page's least width in a narrower window.
    readonly property real content_width: Math.max(width, content_min_width) - 2 * side
    readonly property string refresh_label: Tr.t("Actualiser")
    readonly property string search_label: Tr.t("Rechercher")
    // The buttons' pointer states, false while their request runs.
    readonly property bool refresh_hovered: refresh_button.hovered
    readonly property bool search_hovered: search_button.hovered
    readonly property bool search_pressed: search_button.pressed
    readonly property string live_status: UiState.admin_live_error !== ""
        ? UiState.admin_live_error
        : UiState.admin_live_updated_at !== ""
          ? Tr.t("Mis à jour à ") + UiState.admin_live_updated_at + Tr.t(" · actualisation automatique toutes les 15 secondes")
          : Tr.t("Chargement…")

    // The page's bottom room (the launcher's lane, which the view adds, included).
    content_height: results.y + results.height + page.bottom_space
    // The largest least width that the given rows report.
    function widest_least_width(items) {
        var widest = 0
        for (var i = 0; i < items.length; ++i)
            widest = Math.max(widest, items[i].Layout.minimumWidth)
        return widest
    }
    // Never narrower than the widest least width of the panels and result
    // rows: a narrower window scrolls sideways rather than cutting them.
    content_min_width: 2 * side + Math.max(header_card.least_width, live_card.least_width,
                                           search_card.least_width, results.least_width)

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
        // The badge, its gap and the paddings beside the one-line title.
        readonly property real least_width: 88 + Math.ceil(page_title.implicitWidth)

        RoundedBox {
            id: header_tile
            objectName: "admin_header_badge"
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
                id: page_title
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
        height: live_list.visible ? live_list.y + live_list.height : live_list.first_y - 12

        // The title and status beside the refresh button, which stays centred
        // on them when the status wraps.
        readonly property real header_height: Math.max(live_texts.implicitHeight, refresh_button.height)
        // The panel has no inner padding: the one-line title beside the
        // button, the three tabs' least widths, the one-line message and
        // notice, the rows.
        readonly property real least_width: Math.ceil(Math.max(
            live_title.implicitWidth + 10 + refresh_button.implicitWidth,
            web_tab.Layout.minimumWidth + app_tab.Layout.minimumWidth + running_tab.Layout.minimumWidth + 20,
            live_message.item ? live_message.item.implicitWidth : 0,
            live_empty.item ? live_empty.item.implicitWidth : 0,
            live_list.least_width))
        Column {
            id: live_texts
            width: parent.width - refresh_button.width - 10
            spacing: 2
            TextLabel {
                id: live_title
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
            x: parent.width - width
            y: (live_card.header_height - height) / 2
            kind: "outline"
            // The content row centred to the half pixel: the icon 8.5 px down.
            snap_to_pixels: false
            icon: Icons.refresh_cw
            // Icon and spinner in the label's colour, the spinner a size under the icon.
            icon_color: Theme.text_primary
            busy_size: 14
            text: page.refresh_label
            busy: UiState.admin_live_loading
            enabled: !UiState.admin_live_loading
            // The hand stays over it while a refresh runs.
            hand_while_disabled: true
            onClicked: UiState.admin_live_refresh()
        }
        // Each tab takes the width its texts ask for and an equal share of
        // what is left.
        RowLayout {
            id: tabs
            y: live_card.header_height + 12
            width: parent.width
            height: 74
            spacing: 10
            AdminLiveTab {
                id: web_tab
                Layout.fillHeight: true
                objectName: "live_tab_web"
                Layout.fillWidth: true
                key: "web"
                accent: "#16A34A"
                icon: Icons.globe
                label: Tr.t("Connecté(s) au site")
                hint: UiState.admin_live_web_on_progress > 0
                          ? Tr.t("{} sur la page Progression", UiState.admin_live_web_on_progress) : ""
                count: UiState.admin_live_web_count
            }
            AdminLiveTab {
                id: app_tab
                Layout.fillHeight: true
                objectName: "live_tab_rerezez"
                Layout.fillWidth: true
                key: "rerezez"
                accent: Theme.primary
                icon: Icons.monitor
                label: Tr.t("Connecté(s) au logiciel")
                hint: UiState.admin_live_platforms !== "" ? UiState.admin_live_platforms : Tr.t("Windows")
                count: UiState.admin_live_rerezez_count
            }
            AdminLiveTab {
                id: running_tab
                Layout.fillHeight: true
                objectName: "live_tab_running"
                Layout.fillWidth: true
                key: "running"
                accent: "#0891B2"
                icon: Icons.rocket
                label: Tr.t("En cours")
                hint: Tr.t("comme sur le site")
                count: UiState.admin_live_running_count
            }
        }
        Loader {
            id: live_message
            objectName: "admin_live_message"
            active: UiState.admin_live_message !== ""
            visible: active
            y: tabs.y + tabs.height + 12
            width: parent.width
            sourceComponent: TextLabel {
                text: UiState.admin_live_message
                px: Theme.type_sm
                font.weight: Font.Bold
                color: Theme.text_secondary
                horizontalAlignment: Theme.align_start
            }
        }
        // The chosen tab's notice while its list is empty, then its list, each
        // a cell of the panel 12 px after the one before; a key that is none
        // of the tabs shows neither.
        Loader {
            id: live_empty
            objectName: "admin_live_empty"
            active: live_list.shown !== null && live_list.shown.model.count === 0
            visible: active
            y: live_list.first_y
            width: parent.width
            sourceComponent: TextLabel {
                text: live_list.shown.empty
                px: Theme.type_sm
                color: Theme.text_tertiary
                horizontalAlignment: Theme.align_start
            }
        }
        Item {
            id: live_list
            objectName: "admin_live_list"
            // Under the message line, or the tabs while there is none.
            readonly property real first_y: (live_message.active ? live_message.y + live_message.height
                                                             : tabs.y + tabs.height) + 12
            visible: shown !== null
            y: live_empty.active ? live_empty.y + live_empty.height + 12 : first_y
            width: parent.width
            height: live_rows.height
            readonly property real least_width: page.widest_least_width(live_rows.made)
            readonly property var lists: ({
                web: { model: UiState.admin_live_web,
                       empty: Tr.t("Aucun client connecté au site en ce moment.") },
                rerezez: { model: UiState.admin_live_rerezez,
                           empty: Tr.t("Aucun client connecté au logiciel en ce moment.") },
                running: { model: UiState.admin_live_running,
                           empty: Tr.t("Aucun référencement, mise à jour ou sitemap en cours.") }
            })
            // Only the three keys choose a list: a word such as "toString" is
            // a member of every object, not one of the tabs.
            readonly property var shown: lists.hasOwnProperty(UiState.admin_live_tab)
                                         ? lists[UiState.admin_live_tab] : null
            InViewList {
                id: live_rows
                objectName: "admin_live_rows"
                width: parent.width
                spacing: 6
                model: live_list.shown !== null ? live_list.shown.model : null
                delegate: AdminLiveRow {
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
        height: status_line.y + status_line.height
        // The field's icon and paddings, the gap and the whole button.
        readonly property real least_width: search_field.row_width + 10 + search_button.implicitWidth

        TextField {
            id: search_field
            objectName: "admin_search_field"
            width: parent.width - search_button.width - 10
            show_icon: true
            icon: Icons.search
            placeholder: Tr.t("E-mail, prénom, nom, société ou URL d'un site…")
            text: UiState.admin_search_text
            onEdited: (text) => UiState.admin_search_text = text
            onAccepted: UiState.admin_search()
        }
        PageButton {
            id: search_button
            objectName: "admin_search_button"
            x: parent.width - width
            height: 40
            kind: "primary"
            // The content row centred to the half pixel: the icon 11.5 px down.
            snap_to_pixels: false
            radius: 10
            padding: 16
            icon: Icons.search
            icon_size: 17
            busy_size: 16
            text: page.search_label
            label_px: Theme.type_base
            busy: UiState.admin_searching
            enabled: !UiState.admin_searching
            // The hand stays over it while a search runs.
            hand_while_disabled: true
            onClicked: UiState.admin_search()
        }
        TextLabel {
            id: status_line
            objectName: "admin_search_status"
            y: Math.max(search_field.height, search_button.height) + 12
            width: parent.width
            text: UiState.admin_searching ? Tr.t("Recherche…") : UiState.admin_search_status
            px: 12
            color: Theme.text_tertiary
            horizontalAlignment: Theme.align_start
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
        readonly property real least_width: Math.max(page.widest_least_width(results.children),
                                                     page.widest_least_width(client_rows.made))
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
        InViewList {
            id: client_rows
            objectName: "admin_client_rows"
            width: parent.width
            spacing: 12
            model: UiState.admin_clients
            delegate: AdminClientRow {
                width: results.width
                client: model
            }
        }
    }
}
