import QtQuick
import Pivomark

// The advice under the update form: update the referencing every week, or
// turn the automatic update on. On the soft brand gradient, in both modes.
RoundedBox {
    id: advice
    radius: 14
    gradient: Theme.brand_gradient_soft
    border_width: 1
    border_color: Theme.border
    // The narrowest the card goes: the title on its line after the icon and
    // the 8 px gap, or the body's longest word, inside the 16 px paddings;
    // its natural width has the body on one line.
    readonly property real min_width: Math.max(title.implicitWidth + 25,
        TextWidths.widest_on_one_line([Graphemes.longest_unbreakable(body.text)], body.font)) + 32
    implicitWidth: Math.max(title.implicitWidth + 25, body.implicitWidth) + 32
    implicitHeight: body.y + body.implicitHeight + 14
    height: implicitHeight

    Icon {
        objectName: "rhythm_icon"
        x: 16
        y: 14
        width: 17
        height: 17
        source: Icons.calendar
        color: Theme.primary_text
    }
    TextLabel {
        id: title
        objectName: "rhythm_title"
        x: 41
        y: 14
        // The rest of the row after the icon, never less than the title's
        // line: in Hebrew the title ends at the row's far edge like the body.
        width: Math.max(implicitWidth, advice.width - 32 - 25)
        height: Math.max(17, implicitHeight)
        horizontalAlignment: Theme.align_start
        text: Tr.t("Le bon rythme")
        px: 14
        font.weight: Font.Bold
    }
    TextLabel {
        id: body
        objectName: "rhythm_body"
        x: 16
        y: title.y + title.height + 8
        width: advice.width - 32
        text: Tr.t("Pour améliorer progressivement votre positionnement, lancez la mise à jour de votre référencement chaque semaine — ou activez la mise à jour automatique.")
        px: Theme.type_sm
        color: Theme.text_secondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
}
