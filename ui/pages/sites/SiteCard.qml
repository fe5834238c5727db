import QtQuick
import QtQuick.Layouts
import Pivomark

// One site of the sites list: its screenshot framed as a small browser
// window (or the logo while there is none) with its status and "Nouveau"
// badges, its title, address, description, age and keyword count, and the
// four actions: update, statistics, open in the browser and delete. The
// card is `width` wide and 0.52 × width + 196 high; every length follows
// the width. Actions pass the row's id and address exactly as it holds them.
Item {
    id: card
    property var row: ({})
    readonly property string main_action_label: Tr.t("Mettre à jour")
    readonly property real shot_height: 0.52 * width
    readonly property real frame_height: shot_height - 10
    readonly property bool has_bar: frame_height >= 58
    readonly property real bar_height: has_bar ? Math.max(12, Math.min(0.11 * frame_height, 26)) : 0
    readonly property string picture: String(row.screenshot_url || "")
    readonly property bool has_screenshot: row.has_screenshot === true
    readonly property bool can_delete: row.can_delete === true
    readonly property bool hovered: card_pointer.hovered
    // Its four actions, in the action bar's order; the card answers each
    // with the state's own callback.
    signal update_clicked()
    signal analytics_clicked()
    signal open_clicked()
    signal delete_clicked()
    onUpdate_clicked: UiState.open_site_update(card.row.id)
    onAnalytics_clicked: UiState.open_site_analytics(card.row.url)
    onOpen_clicked: UiState.open_site_address(card.row.url)
    onDelete_clicked: UiState.request_site_deletion(card.row.id, card.row.url)

    height: 0.52 * width + 196
    // What it reports when measured: always its own width and height, and
    // its natural size, the wider of its texts and of its action bar, and
    // the height its texts ask at its width.
    Layout.minimumWidth: width
    Layout.maximumWidth: width
    Layout.minimumHeight: height
    Layout.maximumHeight: height
    implicitWidth: Math.max(texts.implicitWidth + 32, update_button.implicitWidth + 136)
    implicitHeight: shot_height + 14 + title_text.implicitHeight + 6 + address_row.implicitHeight + 6 + 36 + 6
                    + 2 + details_row.implicitHeight + 16 + 1 + 54

    Shadow {
        target: frame
        radius: 14
        offset_y: card.hovered ? 8 : 3
        blur: card.hovered ? 26 : 14
        color: Theme.shadow
        Behavior on offset_y { NumberAnimation { duration: 160; easing.type: Easing.Linear } }
        Behavior on blur { NumberAnimation { duration: 160; easing.type: Easing.Linear } }
    }
    Rectangle {
        id: frame
        objectName: "card_frame"
        anchors.fill: parent
        radius: 14
        color: Theme.surface_raised
        border.width: 1
        border.color: card.hovered ? Theme.border_strong : Theme.border
        Behavior on border.color { ColorAnimation { duration: 160; easing.type: Easing.Linear } }

        // Tracks the pointer over the whole card, its buttons included; it
        // takes no click.
        HoverHandler { id: card_pointer }

        // Screenshot block.
        Item {
            objectName: "card_shot_block"
            width: card.width
            height: card.shot_height
            Shadow {
                target: shot_frame
                radius: 12
                offset_y: 2
                blur: card.has_bar ? 10 : 0
                color: "#170F172A"
            }
            Rectangle {
                id: shot_frame
                objectName: "card_shot_frame"
                x: 10
                y: 10
                width: Math.max(0, card.width - 20)
                height: Math.max(0, card.frame_height)
                radius: 12
                color: Theme.surface_raised
                Item {
                    objectName: "card_image_area"
                    y: card.bar_height
                    width: shot_frame.width
                    height: Math.max(0, shot_frame.height - card.bar_height)
                    clip: true
                    RoundedBox {
                        anchors.fill: parent
                        gradient: Theme.brand_gradient_soft
                    }
                    // Exactly one of the two, as the row says.
                    Loader {
                        objectName: "card_screenshot"
                        active: card.has_screenshot
                        visible: active
                        width: parent.width
                        height: parent.height
                        sourceComponent: SiteCardScreenshot {
                            card_width: card.width
                            area_height: parent.height
                            source: "image://shot/" + encodeURIComponent(card.picture) + "?r=" + UiState.pictures_revision
                        }
                    }
                    Loader {
                        objectName: "card_logo"
                        active: !card.has_screenshot
                        visible: active
                        width: parent.width
                        height: parent.height
                        sourceComponent: SiteCardLogoPlaceholder {
                            frame_height: card.frame_height
                            bar_height: card.bar_height
                        }
                    }
                }
                Loader {
                    objectName: "card_browser_bar"
                    active: card.has_bar
                    visible: active
                    width: shot_frame.width
                    height: card.bar_height
                    sourceComponent: SiteBrowserBar { address: String(card.row.domain || "") }
                }
                FrameCorners { radius: 12; color: Theme.surface_raised }
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.border
                }
            }
            RowLayout {
                objectName: "card_badges"
                x: 20
                y: card.bar_height + 18
                width: Math.max(0, card.width - 40)
                height: 24
                // The badges are pushed against the row's end; the room
                // before them takes no gap of its own: 6 px lie between the
                // two badges only.
                spacing: 0
                LayoutMirroring.enabled: false
                Item { Layout.fillWidth: true; Layout.minimumWidth: 0 }
                Badge {
                    objectName: "card_status"
                    kind: String(card.row.status || "")
                    text: String(card.row.status_label || "")
                    show_dot: true
                    Layout.preferredHeight: 24
                    // Beneath the badge's own tint, so that a translucent
                    // tint stays readable over any screenshot.
                    Shadow {
                        z: -2
                        target: parent
                        radius: 12
                        blur: 6
                        color: "#1F000000"
                    }
                    Rectangle { objectName: "card_status_disc"; z: -1; anchors.fill: parent; radius: height / 2; color: Theme.surface_raised }
                }
                Loader {
                    objectName: "card_new_badge"
                    active: card.row.is_new === true
                    visible: active
                    Layout.leftMargin: 6
                    // Squeezed like the status badge: never beyond its natural
                    // width, never below its own minimum.
                    Layout.fillWidth: true
                    Layout.preferredWidth: item ? item.implicitWidth : 0
                    Layout.maximumWidth: item ? item.implicitWidth : 0
                    Layout.minimumWidth: item ? item.Layout.minimumWidth : 0
                    Layout.preferredHeight: 24
                    sourceComponent: Badge {
                        kind: "success"
                        show_icon: true
                        icon: Icons.sparkles
                        text: Tr.t("Nouveau")
                        Rectangle { objectName: "card_status_disc"; z: -1; anchors.fill: parent; radius: height / 2; color: Theme.surface_raised }
                    }
                }
            }
        }

        // Text column: 14 px top padding, then title, address, description
        // and details 6 px apart.
        ColumnLayout {
            id: texts
            objectName: "card_texts"
            x: 16
            y: card.shot_height + 14
            width: Math.max(0, card.width - 32)
            height: 141 - 30
            spacing: 6
            TextLabel {
                id: title_text
                objectName: "card_title"
                Layout.fillWidth: true
                text: String(card.row.title || "")
                px: 14.5
                font.weight: Font.Bold
                color: Theme.text_primary
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
            RowLayout {
                id: address_row
                Layout.fillWidth: true
                spacing: 6
                LayoutMirroring.enabled: false
                Icon {
                    Layout.preferredWidth: 13
                    Layout.preferredHeight: 13
                    source: Icons.globe
                    color: Theme.primary_text
                }
                TextLabel {
                    objectName: "card_domain"
                    Layout.fillWidth: true
                    text: String(card.row.domain || "")
                    px: 12.5
                    font.weight: Font.Medium
                    color: Theme.primary_text
                    elide: Text.ElideRight
                    horizontalAlignment: Theme.align_start
                }
            }
            // Two lines in a 36 px box. The text keeps its own height, so it
            // is cut by its line count alone: a font whose line is a little
            // over 18 px (the Japanese one) still shows both lines.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 36
                Layout.maximumHeight: 36
                implicitWidth: card_description.implicitWidth
                implicitHeight: 36
                TextLabel {
                    id: card_description
                    objectName: "card_description"
                    width: parent.width
                    text: String(card.row.description || "")
                    px: 12.5
                    color: Theme.text_secondary
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    horizontalAlignment: Theme.align_start
                }
            }
            RowLayout {
                id: details_row
                Layout.fillWidth: true
                Layout.topMargin: 2
                spacing: 12
                LayoutMirroring.enabled: false
                // A layout, not a Row: an empty age keeps its place and the
                // gap after the clock.
                RowLayout {
                    spacing: 5
                    Icon {
                        Layout.preferredWidth: 13
                        Layout.preferredHeight: 13
                        source: Icons.clock
                        color: Theme.text_tertiary
                    }
                    TextLabel {
                        objectName: "card_age"
                        text: String(card.row.updated_ago || "")
                        px: 11.5
                        color: Theme.text_tertiary
                        horizontalAlignment: Theme.align_start
                    }
                }
                Loader {
                    objectName: "card_keywords"
                    active: Number(card.row.keywords_count || 0) > 0
                    visible: active
                    sourceComponent: Row {
                        spacing: 5
                        Icon {
                            width: 13
                            height: 13
                            anchors.verticalCenter: parent.verticalCenter
                            source: Icons.search
                            color: Theme.text_tertiary
                        }
                        TextLabel {
                            objectName: "card_keywords_text"
                            text: String(Math.floor(Number(card.row.keywords_count))) + Tr.t(" mots-clés")
                            px: 11.5
                            color: Theme.text_tertiary
                            horizontalAlignment: Theme.align_start
                        }
                    }
                }
                Item { Layout.fillWidth: true }
            }
            Item { Layout.fillHeight: true }
        }

        Divider {
            objectName: "card_divider"
            y: card.shot_height + 141
            width: card.width
        }

        // Action bar: the update button takes what the three square
        // buttons leave.
        Item {
            objectName: "card_actions"
            y: card.shot_height + 142
            width: card.width
            height: 54
            SiteCardAction {
                id: update_button
                objectName: "card_update"
                x: 12
                y: 10
                width: Math.max(0, card.width - 136)
                height: 32
                wide: true
                icon: Icons.refresh_cw
                text: card.main_action_label
                onClicked: card.update_clicked()
            }
            Repeater {
                model: [
                    { name: "card_analytics", icon: Icons.chart_line },
                    { name: "card_open", icon: Icons.external_link },
                    { name: "card_delete", icon: Icons.trash_2 },
                ]
                SiteCardAction {
                    required property int index
                    required property var modelData
                    objectName: modelData.name
                    x: card.width - 120 + index * 38
                    y: 10
                    width: 34
                    height: 34
                    icon: modelData.icon
                    danger: index === 2
                    enabled: index !== 2 || card.can_delete
                    opacity: enabled ? 1 : 0.4
                    onClicked: {
                        if (index === 0) card.analytics_clicked()
                        else if (index === 1) card.open_clicked()
                        else card.delete_clicked()
                    }
                }
            }
        }
    }
}
