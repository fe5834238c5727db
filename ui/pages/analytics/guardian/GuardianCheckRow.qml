import QtQuick
import QtQuick.Layouts
import Pivomark

// A site heading (the site in bold, its last check at the far end, 8 px of
// air above) or a check or outage line: a state dot, the label in a 190 px
// column, the help tip when there is help, and the detail.
Item {
    id: check
    property Item view
    readonly property string etat: view ? view.field("etat") : ""
    readonly property string aide: view ? view.field("aide") : ""
    readonly property bool site_line: etat === "site"
    readonly property real top_inset: site_line ? 8 : 0
    // Its fixed parts and the detail's longest word, 8 px apart: the card
    // asks the page for it, so the detail is never given less.
    readonly property real minimum_width: (site_line ? 0 : 10 + 8) + label.Layout.preferredWidth
                                          + (tip.active ? 8 + 16 : 0) + 8 + Math.ceil(detail_word.advanceWidth)
    // The tallest part at the widths the line gives them.
    implicitHeight: top_inset + Math.max(site_line ? 0 : 10, aide !== "" && !site_line ? 16 : 0,
                                         label.implicitHeight, detail.implicitHeight)

    function state_color(word) {
        switch (word) {
        case "ok": return "#16A34A"
        case "alerte": return "#DC2626"
        case "attention": return Theme.warning
        case "panne": return "#F97316"
        default: return "#9CA3AF"
        }
    }

    RowLayout {
        id: line
        y: check.top_inset
        width: check.width
        height: check.height - check.top_inset
        spacing: 8
        Loader {
            objectName: "guardian_state_dot"
            active: !check.site_line
            visible: active
            Layout.preferredWidth: 10
            Layout.preferredHeight: 10
            Layout.alignment: Qt.AlignTop
            sourceComponent: Rectangle {
                width: 10
                height: 10
                radius: 5
                color: check.state_color(check.etat)
            }
        }
        TextLabel {
            id: label
            objectName: "guardian_check_label"
            Layout.preferredWidth: check.site_line ? Math.ceil(implicitWidth) : 190
            Layout.fillHeight: true
            px: check.site_line ? 13.5 : 12.5
            font.weight: check.site_line ? Font.Bold : Font.DemiBold
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
            verticalAlignment: Text.AlignVCenter
            text: check.view ? check.view.field("libelle") : ""
        }
        Loader {
            id: tip
            objectName: "guardian_check_tip"
            active: !check.site_line && check.aide !== ""
            visible: active
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            Layout.alignment: Qt.AlignTop
            sourceComponent: HelpTip {
                width: 16
                height: 16
                text: check.aide
                open_leftward: false
            }
        }
        TextLabel {
            id: detail
            objectName: "guardian_check_detail"
            Layout.fillWidth: true
            Layout.fillHeight: true
            px: check.site_line ? 11.5 : 12.5
            color: check.etat === "alerte" ? "#DC2626" : check.site_line ? Theme.text_tertiary : Theme.text_secondary
            wrapMode: Text.WordWrap
            // A site's last check sits at the far end whatever the language.
            horizontalAlignment: check.site_line ? Text.AlignRight : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            text: check.view ? check.view.field("texte") : ""
            TextMetrics { id: detail_word; font: detail.font; text: Graphemes.longest_unbreakable(detail.text) }
        }
    }
}
