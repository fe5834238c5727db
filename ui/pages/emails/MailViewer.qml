import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import Pivomark

// The open e-mail: its subject, date and type, the copy and close buttons,
// then its formatted body (the styled text the program wrote from the
// e-mail, never the e-mail's own markup) with the e-mail's pictures under
// it, or a loading placeholder while the e-mail is being fetched. The mode
// button swaps the formatted body for the plain text, where any part can be
// selected. An e-mail written in HTML is also prepared for its original
// view: a notice says so meanwhile, then the card keeps a framed area over
// which the program lays the web view's window, and tells where that area
// is in the window every 60 ms. A right-click on the formatted body opens
// the copy menu.
PageCard {
    id: viewer
    property bool select_mode: false
    // The page's width inside its margins, which bounds the pictures.
    property real inner_width: width
    readonly property bool formatted_shown: !UiState.mail_view_loading && !select_mode
                                            && !UiState.mail_view_web_shown
    implicitHeight: body_column.y + body_column.height + 14

    Column {
        id: header
        x: 16
        y: 14
        width: Math.max(0, buttons.x - 16 - 8)
        spacing: 4
        TextLabel {
            objectName: "mail_viewer_subject"
            width: parent.width
            text: UiState.mail_view_subject
            px: 16
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            horizontalAlignment: Theme.align_start
        }
        Row {
            height: Math.max(24, date.implicitHeight)
            spacing: 8
            Badge {
                objectName: "mail_viewer_kind"
                anchors.verticalCenter: parent.verticalCenter
                // A long type gives way to the date, down to 60 px at most.
                width: Math.max(Layout.minimumWidth, Math.min(implicitWidth, header.width - 8 - date.implicitWidth))
                kind: "primary"
                text: UiState.mail_view_type
            }
            TextLabel {
                id: date
                objectName: "mail_viewer_date"
                anchors.verticalCenter: parent.verticalCenter
                text: UiState.mail_view_date
                px: 12
                color: Theme.text_tertiary
                horizontalAlignment: Theme.align_start
            }
        }
    }
    Row {
        id: buttons
        x: viewer.width - 16 - width
        y: 14
        spacing: 8
        PageButton {
            objectName: "mail_viewer_mode"
            kind: "outline"
            // The icons keep their half-pixel places: 15 px centred in 32 px.
            snap_to_pixels: false
            icon: Icons.square_pen
            icon_color: Theme.text_primary
            text: viewer.select_mode ? Tr.t("Mise en forme") : Tr.t("Sélectionner")
            onClicked: viewer.select_mode = !viewer.select_mode
        }
        PageButton {
            objectName: "mail_viewer_copy"
            kind: "outline"
            snap_to_pixels: false
            icon: Icons.copy
            icon_color: Theme.text_primary
            text: Tr.t("Copier")
            // Copies whatever the e-mail kept, the subject and date at least:
            // the handler's message tells whether the copy went through.
            enabled: !UiState.mail_view_loading
            opacity: UiState.mail_view_loading ? 0.5 : 1
            onClicked: UiState.copy_text(UiState.mail_view_copy_text)
        }
        PageButton {
            objectName: "mail_viewer_close"
            width: 34
            height: 34
            kind: "plain"
            // The 17 px icon centred in 34 px, at 8.5 px.
            snap_to_pixels: false
            icon: Icons.x
            icon_size: 17
            onClicked: UiState.open_mail_id = 0
        }
    }
    Rectangle {
        id: separator
        objectName: "mail_viewer_separator"
        x: 16
        y: Math.max(header.y + header.height, buttons.y + 34) + 12
        width: viewer.width - 32
        height: 1
        color: Theme.border
    }
    Column {
        id: body_column
        x: 16
        y: separator.y + 1 + 12
        width: viewer.width - 32
        spacing: 12
        Loader {
            objectName: "mail_viewer_loading"
            active: UiState.mail_view_loading
            visible: active
            width: parent.width
            sourceComponent: Column {
                spacing: 8
                Repeater {
                    model: [18, 18, 120]
                    LoadingBlock { width: body_column.width; height: modelData; radius: 8 }
                }
            }
        }
        Loader {
            objectName: "mail_viewer_original"
            active: !UiState.mail_view_loading && !viewer.select_mode && UiState.mail_view_web_shown
            visible: active
            width: parent.width
            sourceComponent: MailWebViewHost {
                width: body_column.width
            }
        }
        Loader {
            objectName: "mail_viewer_preparing"
            active: viewer.formatted_shown && UiState.mail_view_preparing
            visible: active
            width: parent.width
            sourceComponent: TextLabel {
                text: Tr.t("Préparation de l'affichage d'origine de l'e-mail…")
                px: 12
                color: Theme.text_tertiary
                horizontalAlignment: Theme.align_start
            }
        }
        Loader {
            active: viewer.formatted_shown
            visible: active
            width: parent.width
            sourceComponent: TextLabel {
                id: body_text
                objectName: "mail_viewer_body"
                width: body_column.width
                // Rich text ignores linkColor: its links take their colour from a
                // style sheet.
                readonly property string link_sheet: "<style>a { color: " + Theme.primary_text + "; }</style>"
                text: link_sheet + UiState.mail_view_rich_text
                textFormat: Text.RichText
                px: 14
                wrapMode: Text.Wrap
                linkColor: Theme.primary_text
                horizontalAlignment: Theme.align_start
                // An e-mail's links lead out of the program only (web and mail
                // addresses); nothing in an e-mail steers the program itself.
                onLinkActivated: (link) => UiState.open_url(link)
                MouseArea {
                    objectName: "mail_viewer_menu_area"
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onPressed: (mouse) => viewer.open_menu(body_text, mouse.x, mouse.y)
                }
                // A click gives the body the keys (it is no Tab stop), so that
                // the keyboard's menu key opens the same menu at its corner.
                TapHandler { onTapped: body_text.forceActiveFocus() }
                Keys.onMenuPressed: viewer.open_menu(body_text, 0, 0)
            }
        }
        Loader {
            objectName: "mail_viewer_selectable"
            active: !UiState.mail_view_loading && viewer.select_mode
            visible: active
            width: parent.width
            sourceComponent: SelectableText {
                width: body_column.width
                text: UiState.mail_view_selectable_text
                font_size: 14.5
            }
        }
        Loader {
            id: picture_slot
            active: viewer.formatted_shown
            visible: active
            width: parent.width
            sourceComponent: InViewList {
                objectName: "mail_viewer_images"
                width: body_column.width
                spacing: 8
                model: UiState.mail_view_images
                delegate: MailImageTile {
                    required property string modelData
                    address: modelData
                    limit: Math.min(520, viewer.inner_width - 40)
                }
            }
        }
        TextLabel {
            id: footnote
            objectName: "mail_viewer_footnote"
            width: parent.width
            // An empty picture list still holds its cell, with its gap,
            // which the column leaves out for an empty item.
            topPadding: picture_slot.active && picture_slot.height === 0 ? body_column.spacing : 0
            text: Tr.t("Le suivi d'ouverture et de clics est désactivé dans le logiciel : les liens mènent directement à leur adresse finale.")
            px: 11
            color: Theme.text_tertiary
            horizontalAlignment: Theme.align_start
        }
    }
    // The least width the card asks of the page: the footnote on its one
    // line, the buttons beside an empty title, or the widest picture made,
    // inside the 16 px paddings.
    readonly property real least_width: Math.max(footnote.implicitWidth, buttons.width + 8, widest_picture) + 32
    readonly property real widest_picture: {
        const rows = picture_slot.item ? picture_slot.item.made : []
        let widest = 0
        for (let i = 0; i < rows.length; ++i) widest = Math.max(widest, rows[i].width)
        return widest
    }
    function open_menu(item, x, y) {
        const menu = menu_component.createObject(item)
        menu.popup(x, y)
        return menu
    }
    Component {
        id: menu_component
        Controls.Menu {
            objectName: "mail_viewer_menu"
            onClosed: destroy()
            Controls.MenuItem {
                text: Tr.t("Copier l'e-mail")
                onTriggered: UiState.copy_text(UiState.mail_view_copy_text)
            }
            Controls.MenuItem {
                text: Tr.t("Copier le sujet")
                onTriggered: UiState.copy_text(UiState.mail_view_subject)
            }
            Controls.MenuItem {
                text: Tr.t("Sélectionner une partie du texte")
                onTriggered: viewer.select_mode = true
            }
        }
    }
}
