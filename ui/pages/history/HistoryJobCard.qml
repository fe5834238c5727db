import QtQuick
import QtQuick.Layouts
import Pivomark

// One past job of the history list: the kind's icon on a tinted tile, the
// bold "kind · site" title over the optional wrapped detail, the date on
// wide pages and the result badge. The tile and the badge stay at the top
// of a card made taller by its detail. Display only.
Rectangle {
    id: card
    property var row: ({})
    property bool wide: false

    readonly property string kind_key: row.kind || ""
    readonly property string result_key: row.result || ""
    readonly property string detail_text: row.detail || ""
    readonly property string kind_icon: kind_key === "new" ? Icons.circle_plus
                                      : kind_key === "ping" ? Icons.radio_tower
                                      : kind_key === "sitemap" ? Icons.network
                                      : kind_key === "module" ? Icons.sparkles : Icons.refresh_cw
    readonly property string badge_kind: result_key === "ok" ? "success" : result_key === "erreur" ? "danger" : "warning"
    readonly property real content_height: Math.max(34, texts.implicitHeight, date_loader.item ? date_loader.item.implicitHeight : 0, 24)

    // For a measure over rows not made (the page's least width): the fonts
    // of the date and of the badge's label, and the least width of a card
    // whose date and label are `date` and `label` px long on one line: the
    // tile, the texts at none (the title ends in "…"), the date while shown
    // and the badge at its least, with the gaps and the side paddings.
    readonly property font label_font: badge.label_font
    readonly property font date_font: date_loader.item ? date_loader.item.font : badge.label_font
    function least_width(date, label) {
        return 14 + 34 + 12 + 12 + (wide ? Math.ceil(date) + 12 : 0) + Math.min(60, badge.natural_width(label)) + 14
    }

    implicitHeight: Math.max(content_height + 16, 54)
    height: implicitHeight
    radius: 12
    color: Theme.surface_raised
    border.width: 1
    border.color: Theme.border

    RowLayout {
        x: 14
        y: 8
        width: card.width - 28
        height: card.height - 16
        spacing: 12
        LayoutMirroring.enabled: false

        Rectangle {
            objectName: "history_kind_tile"
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            Layout.alignment: Qt.AlignTop
            radius: 10
            color: Theme.surface_muted
            Icon {
                objectName: "history_kind_icon"
                x: 8.5
                y: 8.5
                width: 17
                height: 17
                source: card.kind_icon
                color: Theme.primary
            }
        }
        Item {
            id: texts
            // Only the room the date and the badge leave; the title and
            // the detail centred together in the band, 2 px apart.
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.fillHeight: true
            implicitHeight: text_lines.implicitHeight
            Column {
                id: text_lines
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                TextLabel {
                    objectName: "history_title"
                    width: parent.width
                    text: (card.row.kind_label || "") + " · " + (card.row.site || "")
                    textFormat: Text.PlainText
                    px: 13.5
                    font.weight: Font.Bold
                    color: Theme.text_primary
                    elide: Text.ElideRight
                    horizontalAlignment: Theme.align_start
                }
                Loader {
                    objectName: "history_detail"
                    active: card.detail_text !== ""
                    visible: active
                    width: parent.width
                    sourceComponent: TextLabel {
                        text: card.detail_text
                        textFormat: Text.PlainText
                        px: 12
                        color: Theme.text_secondary
                        wrapMode: Text.Wrap
                        horizontalAlignment: Theme.align_start
                    }
                }
            }
        }
        Loader {
            id: date_loader
            objectName: "history_date"
            active: card.wide
            visible: active
            Layout.fillHeight: true
            Layout.preferredWidth: item ? item.implicitWidth : 0
            sourceComponent: TextLabel {
                text: card.row.date || ""
                textFormat: Text.PlainText
                px: 12
                color: Theme.text_tertiary
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
            }
        }
        Badge {
            id: badge
            objectName: "history_badge"
            Layout.alignment: Qt.AlignTop
            Layout.minimumWidth: Math.min(implicitWidth, 60)
            kind: card.badge_kind
            text: card.row.result_label || ""
            show_dot: true
        }
    }
}
