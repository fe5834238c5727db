import QtQuick
import QtQuick.Layouts
import Pivomark

// The invoices (page "invoices"): the summary card (the number of invoices
// and where their PDF files are saved) beside the billing card with its
// account and folder buttons, then the billing-history card whose header
// reloads the list, over the load error, the placeholders of a first load,
// the empty state or the invoices by year and month (one of each open).
PageScrollView {
    id: page
    // A drag scrolls this page too, as do the wheel and the scroll bars.
    interactive: contentHeight > height || contentWidth > width
    readonly property real side: Theme.page_margin
    readonly property real column_width: contentWidth - 2 * side
    readonly property int count: UiState.invoice_rows.count
    readonly property string count_text: count + Tr.t(count > 1 ? " factures au total" : " facture au total")
    // The labels of the page's three buttons.
    readonly property string account_label: Tr.t("Gérer mon compte")
    readonly property string folder_label: Tr.t("Dossier")
    readonly property string refresh_label: Tr.t("Actualiser")

    content_height: history.y + history.height + bottom_space
    // The count card with its circle and its count line beside the save
    // note's card, the history's heading whole beside its button, 6 px in,
    // inside the card's 16 px, and the year list's least width inside them.
    content_min_width: 2 * side + Math.max(16 + 54 + 12 + count_line.implicitWidth + 16 + 12 + 300,
                                           32 + 6 + heading.implicitWidth + refresh_button.width,
                                           32 + (years_slot.item ? years_slot.item.least_width : 0))

    Item {
        id: cards_row
        x: page.side
        y: 8
        width: page.column_width
        height: 96

        PageCard {
            id: summary_card
            objectName: "invoices_summary_card"
            width: parent.width - 12 - billing_card.width
            height: parent.height

            RoundedBox {
                id: count_circle
                objectName: "invoices_count_circle"
                x: 16
                y: 14
                width: 54
                height: 54
                radius: 27
                gradient: Theme.brand_gradient
                TextLabel {
                    objectName: "invoices_count_number"
                    anchors.centerIn: parent
                    text: String(page.count)
                    px: 20
                    font.weight: Font.ExtraBold
                    color: Theme.white
                    Accessible.name: text
                }
            }
            // The two lines stand centred in the 68 px beside the circle.
            Item {
                x: 16 + 54 + 12
                y: 14
                width: parent.width - 16 - 54 - 12 - 16
                height: parent.height - 2 * 14
                Column {
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    TextLabel {
                        id: count_line
                        objectName: "invoices_count_line"
                        width: parent.width
                        text: page.count_text
                        px: 16
                        font.weight: Font.Bold
                        horizontalAlignment: Theme.align_start
                    }
                    TextLabel {
                        objectName: "invoices_storage_line"
                        width: parent.width
                        text: Tr.t("Les PDF sont enregistrés dans votre dossier Téléchargements › Pivomark")
                        px: Theme.type_sm
                        color: Theme.text_secondary
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Theme.align_start
                    }
                }
            }
        }

        PageCard {
            id: billing_card
            objectName: "invoices_billing_card"
            x: summary_card.width + 12
            width: 300
            height: parent.height

            Column {
                x: 16
                width: 268
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                TextLabel {
                    objectName: "invoices_billing_title"
                    width: 268
                    text: Tr.t("Informations de facturation")
                    px: Theme.type_base
                    font.weight: Font.Bold
                    horizontalAlignment: Theme.align_start
                }
                Row {
                    id: billing_buttons
                    width: 268
                    spacing: 8
                    // What the two buttons' icons and labels need, their
                    // padding left out: when the usual 12 px at both ends would
                    // not leave both labels whole, the buttons narrow their
                    // padding (by half pixels) until they do.
                    readonly property real content_need: account_button.content_width + folder_button.content_width
                    readonly property real button_padding:
                        Math.min(12, Math.floor((width - spacing - content_need) / 2) / 2)
                    // The account button takes the width its label asks for, as far
                    // as the folder button leaves it room.
                    PageButton {
                        id: account_button
                        objectName: "invoices_account_button"
                        padding: billing_buttons.button_padding
                        width: Math.min(implicitWidth, 268 - 8 - folder_button.implicitWidth)
                        kind: "outline"
                        theme_fades: false
                        icon_color: content_color
                        icon: Icons.user
                        text: page.account_label
                        onClicked: {
                            UiState.account_tab = "compte"
                            UiState.open_page("account")
                        }
                    }
                    PageButton {
                        id: folder_button
                        objectName: "invoices_folder_button"
                        padding: billing_buttons.button_padding
                        width: 268 - 8 - account_button.width
                        kind: "outline"
                        theme_fades: false
                        icon_color: content_color
                        icon: Icons.folder_open
                        text: page.folder_label
                        onClicked: UiState.open_invoices_folder()
                    }
                }
            }
        }
    }

    PageCard {
        id: history
        objectName: "invoices_history_card"
        x: page.side
        y: cards_row.y + cards_row.height + 12
        width: page.column_width
        height: history_column.height + 2 * 16

        Column {
            id: history_column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 4

            Item {
                id: header
                width: parent.width
                height: Math.max(heading.height, refresh_button.height)

                SectionHeading {
                    id: heading
                    objectName: "invoices_history_heading"
                    // 6 px in from the start; it takes all the width the button leaves.
                    x: 6
                    width: parent.width - 6 - refresh_button.width
                    title: Tr.t("Historique de facturation")
                    subtitle: Tr.t("Consultez et téléchargez toutes vos factures")
                }
                PageButton {
                    id: refresh_button
                    objectName: "invoices_refresh_button"
                    x: parent.width - width
                    kind: "outline"
                    theme_fades: false
                    icon_color: content_color
                    icon: Icons.refresh_cw
                    text: page.refresh_label
                    onClicked: UiState.refresh_invoices()
                }
            }
            Loader {
                objectName: "invoices_error"
                active: UiState.invoices_error !== ""
                visible: active
                width: parent.width
                sourceComponent: TextLabel {
                    text: UiState.invoices_error
                    px: 13
                    color: Theme.danger_text
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Theme.align_start
                }
            }
            Loader {
                objectName: "invoices_placeholder"
                active: UiState.invoices_loading
                visible: active
                width: parent.width
                sourceComponent: Column {
                    spacing: 10
                    Repeater {
                        model: 4
                        LoadingBlock { width: parent.width; height: 52; radius: 8 }
                    }
                }
            }
            Loader {
                objectName: "invoices_empty"
                active: !UiState.invoices_loading && page.count === 0
                visible: active
                width: parent.width
                sourceComponent: EmptyState {
                    icon: Icons.receipt
                    title: Tr.t("Aucune facture pour l'instant")
                    message: Tr.t("Vos factures apparaîtront ici après votre premier achat.")
                }
            }
            Loader {
                id: years_slot
                objectName: "invoices_years"
                active: !UiState.invoices_loading && UiState.invoice_years.count > 0
                visible: active
                width: parent.width
                sourceComponent: Item {
                    height: years_column.height
                    // The widest least width of its years.
                    readonly property real least_width: years_column.widest_least_width
                    InViewList {
                        id: years_column
                        width: parent.width
                        model: UiState.invoice_years
                        delegate: YearGroup {
                            required property var model
                            required property int index
                            width: years_column.width
                            year: model
                            is_last: index === years_column.count - 1
                        }
                    }
                    // The first and last years end on the frame's rounded corners.
                    FrameCorners {
                        objectName: "invoices_years_corners"
                        radius: 12
                    }
                    Rectangle {
                        objectName: "invoices_years_frame"
                        anchors.fill: parent
                        radius: 12
                        color: "transparent"
                        border.width: 1
                        border.color: Theme.border
                    }
                }
            }
        }
    }
}
