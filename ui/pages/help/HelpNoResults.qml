import QtQuick
import QtQuick.Layouts
import Pivomark

// What a help search that matches nothing shows in place of the sections:
// a large muted magnifier, the title and a hint, centred on one line each.
// It is never narrower than its longer line, 40 px in from either side.
Item {
    id: state
    objectName: "help_no_results"
    implicitHeight: column.implicitHeight + 2 * 40
    Layout.minimumWidth: Math.max(Math.ceil(title.implicitWidth), Math.ceil(hint.implicitWidth), 44) + 80
    implicitWidth: Layout.minimumWidth

    Column {
        id: column
        x: 40
        y: 40
        width: state.width - 80
        spacing: 10
        Item {
            width: parent.width
            height: 44
            Icon {
                objectName: "help_no_results_icon"
                x: Math.max(0, (parent.width - 44) / 2)
                width: 44
                height: 44
                source: Icons.search
                color: Theme.text_tertiary
            }
        }
        TextLabel {
            id: title
            objectName: "help_no_results_title"
            width: parent.width
            text: Tr.t("Aucun résultat trouvé")
            px: 18
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
        }
        TextLabel {
            id: hint
            objectName: "help_no_results_hint"
            width: parent.width
            text: Tr.t("Essayez avec d'autres mots-clés.")
            px: 14
            color: Theme.text_secondary
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
