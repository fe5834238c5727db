import QtQuick
import Pivomark

// The red-tinted box under a form that cannot be sent: a warning header,
// one bulleted line per problem, and, while `duplicate_site_id` names a site
// the user already has, a button to that site's update form. Showing it
// leaves the page's scroll position alone. `min_width` is the narrowest the
// box goes without a text running out of it: the header on its one line, a
// problem's longest word beside its bullet, the button with its whole label
// (a label on one line), each in the box's padding; the forms widen for it. Its implicit
// width is what it asks for at ease: the header, the widest problem on one
// line beside its bullet, or the button at its own width.
Rectangle {
    id: box
    property var problems: []
    property int duplicate_site_id: 0
    readonly property real min_width: 28 + Math.max(17 + 8 + header_title.implicitWidth, lines_min_width,
                                                    update_existing.item ? update_existing.item.implicitWidth : 0)
    // A problem line breaks only between words.
    readonly property real lines_min_width: widest_line(function(text) {
        var words = text.split(/\s+/), widest = 0
        for (var k = 0; k < words.length; ++k) widest = Math.max(widest, line_metrics.advanceWidth(words[k]))
        return widest
    })
    readonly property real lines_preferred_width: widest_line(function(text) { return line_metrics.advanceWidth(text) })
    implicitWidth: 28 + Math.max(17 + 8 + header_title.implicitWidth, lines_preferred_width,
                                 update_existing.item ? update_existing.item.implicitWidth : 0)
    // The widest problem line (indent, bullet, spacing and its text measured
    // by `text_width`), 0 with no problem.
    function widest_line(text_width) {
        var list = box.problems || []
        var widest = 0
        for (var i = 0; i < list.length; ++i) widest = Math.max(widest, text_width(String(list[i])))
        return list.length > 0 ? 25 + line_metrics.advanceWidth("•") + 8 + Math.ceil(widest) : 0
    }
    // The lines' own font, as their texts have it.
    TextLabel { id: line_font; px: 13; visible: false }
    FontMetrics {
        id: line_metrics
        font: line_font.font
    }

    // One line per entry, kept in place: a changed entry changes the text
    // of its line, extra lines go from the end, new ones come at the end.
    function sync_lines() {
        var list = box.problems || []
        while (lines.count > list.length) lines.remove(lines.count - 1)
        for (var i = 0; i < list.length; ++i) {
            var text = String(list[i])
            if (i >= lines.count) lines.append({ text: text })
            else if (lines.get(i).text !== text) lines.setProperty(i, "text", text)
        }
    }
    Component.onCompleted: sync_lines()
    onProblemsChanged: sync_lines()

    ListModel { id: lines }

    implicitHeight: stack.implicitHeight + 28
    radius: Theme.radius_md
    color: Theme.danger_soft
    border.width: 1
    border.color: Qt.alpha(Theme.danger, 0.2)

    Column {
        id: stack
        x: 14
        y: 14
        width: box.width - 28
        spacing: 6
        Row {
            objectName: "error_box_header"
            width: parent.width
            spacing: 8
            Icon { width: 17; height: 17; source: Icons.triangle_alert; color: Theme.danger_text }
            TextLabel {
                id: header_title
                width: parent.width - 25
                px: 13
                font.weight: Font.Bold
                color: Theme.danger_text
                horizontalAlignment: Theme.align_start
                text: Tr.t("Veuillez corriger les points suivants :")
            }
        }
        Repeater {
            model: lines
            // 25 px in, under the header's title.
            delegate: FormErrorLine {
                required property string text
                x: 25
                width: stack.width - 25
                problem: text
            }
        }
        Loader {
            id: update_existing
            objectName: "update_existing"
            active: box.duplicate_site_id > 0
            visible: active
            width: stack.width
            height: active ? 36 : 0
            sourceComponent: Item {
                implicitWidth: 25 + update_button.implicitWidth
                ContentButton {
                    id: update_button
                    objectName: "update_existing_button"
                    x: 25
                    y: 4
                    // The room after the indent, never less than the
                    // padding, the icon and the spacing before the label.
                    width: Math.max(2 * padding + icon_room, Math.min(implicitWidth, stack.width - 25))
                    height: 32
                    padding: 12
                    radius: 9
                    icon: Icons.refresh_cw
                    icon_size: 15
                    label_px: Theme.type_sm
                    text: Tr.t("Mettre à jour le référencement existant")
                    face_color: Theme.surface_raised
                    hover_color: Theme.surface_muted
                    border_width: 1
                    onClicked: UiState.open_site_update(box.duplicate_site_id)
                }
            }
        }
    }
}
