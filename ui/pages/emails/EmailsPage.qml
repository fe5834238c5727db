import QtQuick
import QtQuick.Layouts
import Pivomark

// The e-mails (page "emails"): the header card with the subject search and
// the status line, then the open e-mail's viewer, the loading placeholder
// or the empty state, the rows of the current page and the pager.
PageScrollView {
    id: page
    readonly property real side: Theme.page_margin
    readonly property real content_width: contentWidth - 2 * side
    readonly property int row_count: UiState.mail_rows.count
    readonly property real empty_list_gap: row_count === 0 ? 12 : 0
    readonly property string status_text: UiState.mail_list_error !== "" ? UiState.mail_list_error
        : UiState.mail_list_loading ? Tr.t("Chargement…")
        : Tr.plural(UiState.mail_total, "{} e-mail", "{} e-mails") + " · "
          + Tr.t("page {} sur {}", UiState.mail_page, UiState.mail_page_count)

    function search() { UiState.search_mails() }

    // The page's bottom padding below the last block, the launcher's lane
    // (which the scroll view adds) counted in.
    content_height: column.y + column.height + page.bottom_space
    // A drag flicks the page; over the open e-mail's selectable text it
    // selects instead, as that text keeps the pointer it pressed on.
    interactive: true
    // The column's least width is its widest block's: the search card's
    // row, the open e-mail (whose footnote keeps one line), the empty state,
    // the rows and the pager. A narrow window scrolls sideways to it.
    content_min_width: 2 * side + Math.max(header_card.least_width,
                                           viewer_slot.item ? viewer_slot.item.least_width : 0,
                                           empty_slot.item ? empty_slot.item.Layout.minimumWidth : 0,
                                           row_list.widest_least_width,
                                           pager.item ? pager.item.least_width : 0)

    // While an e-mail is open, the band of the window the page covers, every
    // 60 ms: the web view's window of the e-mail's original stays inside it
    // while the page scrolls.
    Timer {
        objectName: "mails_area_timer"
        interval: 60
        repeat: true
        running: UiState.open_mail_id !== 0
        onTriggered: {
            const top = page.mapToItem(null, 0, 0).y
            UiState.mail_area_top = top
            UiState.mail_area_bottom = top + page.height
        }
    }

    Column {
        id: column
        x: page.side
        y: 8
        width: page.content_width
        spacing: 12
        // The row list is a block of the column even without a row, 0 px
        // high with its 12 px gap; the column leaves such an item out, so
        // its gap is kept here, or above the pager when one follows.
        bottomPadding: pager.active ? 0 : page.empty_list_gap

        PageCard {
            id: header_card
            objectName: "mails_header_card"
            readonly property real least_width: 16 + field.Layout.minimumWidth + 10 + search_button.width + 16
            width: parent.width
            height: 16 + search_row.height + 10 + status.height + 16
            Item {
                id: search_row
                x: 16
                y: 16
                width: parent.width - 32
                height: Math.max(field.height, 40)
                TextField {
                    id: field
                    objectName: "mails_search_field"
                    width: parent.width - 10 - search_button.width
                    show_icon: true
                    icon: Icons.search
                    placeholder: Tr.t("Rechercher dans le sujet des e-mails…")
                    text: UiState.mail_search
                    onEdited: (text) => UiState.mail_search = text
                    onAccepted: page.search()
                }
                PageButton {
                    id: search_button
                    objectName: "mails_search_button"
                    snap_to_pixels: false
                    x: parent.width - width
                    height: 40
                    kind: "primary"
                    theme_fades: false
                    radius: 10
                    padding: 16
                    label_px: 13.5
                    icon_size: 17
                    busy_size: 16
                    icon: Icons.search
                    text: Tr.t("Rechercher")
                    // While a page is fetched the busy indicator stands in
                    // for the icon and clicks are refused.
                    busy: UiState.mail_list_loading
                    enabled: !UiState.mail_list_loading
                    onClicked: page.search()
                }
            }
            TextLabel {
                id: status
                objectName: "mails_status_line"
                x: 16
                y: search_row.y + search_row.height + 10
                width: parent.width - 32
                text: page.status_text
                px: 12
                color: UiState.mail_list_error !== "" ? Theme.danger_text : Theme.text_tertiary
                // A long error goes on over further lines; the card grows.
                wrapMode: Text.WordWrap
                horizontalAlignment: Theme.align_start
            }
        }

        Loader {
            id: viewer_slot
            objectName: "mail_viewer"
            active: UiState.open_mail_id !== 0
            visible: active
            width: parent.width
            // The pictures are bounded by the visible width, not by the width
            // the footnote may give the page.
            sourceComponent: MailViewer { width: column.width; inner_width: page.width - 2 * page.side }
        }

        Loader {
            objectName: "mails_placeholder"
            active: UiState.mail_list_loading && page.row_count === 0
            visible: active
            width: parent.width
            sourceComponent: Column {
                spacing: 8
                Repeater {
                    model: 3
                    LoadingBlock { width: column.width; height: 60; radius: 8 }
                }
            }
        }

        Loader {
            id: empty_slot
            objectName: "mails_empty_state"
            active: !UiState.mail_list_loading && page.row_count === 0 && UiState.mail_list_error === ""
            visible: active
            width: parent.width
            sourceComponent: EmptyState {
                width: column.width
                height: implicitHeight
                icon: Icons.mail
                title: Tr.t("Aucun e-mail")
                message: UiState.mail_search !== "" ? Tr.t("Aucun e-mail ne correspond à votre recherche.")
                                                    : Tr.t("Nous ne vous avons encore envoyé aucun e-mail.")
            }
        }

        // The row list and the pager after it.
        Column {
            width: parent.width
            spacing: 12
            topPadding: pager.active ? page.empty_list_gap : 0
            InViewList {
                id: row_list
                objectName: "mails_rows"
                width: parent.width
                spacing: 6
                model: UiState.mail_rows
                delegate: MailRowCard {
                    required property int id
                    required property string subject
                    required property string date_label
                    required property string type_label
                    width: column.width
                    mail: ({ id: id, subject: subject, date_label: date_label, type_label: type_label })
                }
            }

            Loader {
                id: pager
                objectName: "mails_pager"
                active: UiState.mail_page_count > 1
                visible: active
                width: parent.width
                sourceComponent: Item {
                    width: column.width
                    height: 32
                    readonly property real least_width: pager_row.width
                    Row {
                        id: pager_row
                        anchors.centerIn: parent
                        spacing: 10
                        PageButton {
                            objectName: "mails_pager_previous"
                            kind: "outline"
                            text: Tr.t("Précédent")
                            enabled: UiState.mail_page > 1 && !UiState.mail_list_loading
                            opacity: enabled ? 1 : 0.5
                            onClicked: UiState.show_mail_page(UiState.mail_page - 1)
                        }
                        TextLabel {
                            objectName: "mails_pager_position"
                            anchors.verticalCenter: parent.verticalCenter
                            text: UiState.mail_page + " / " + UiState.mail_page_count
                            px: 13
                            color: Theme.text_secondary
                            horizontalAlignment: Theme.align_start
                        }
                        PageButton {
                            objectName: "mails_pager_next"
                            kind: "outline"
                            text: Tr.t("Suivant")
                            enabled: UiState.mail_page < UiState.mail_page_count && !UiState.mail_list_loading
                            opacity: enabled ? 1 : 0.5
                            onClicked: UiState.show_mail_page(UiState.mail_page + 1)
                        }
                    }
                }
            }
        }
    }
}
