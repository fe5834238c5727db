import QtQuick
import Pivomark

// One line of the guardian's status list: the curve, a group heading, the
// figures, or (any other state, the empty one too) a site or check line,
// chosen by the exact word in `etat`.
Item {
    id: status_view
    property var row: ({})  // {aide, etat, libelle, texte, trace}
    readonly property string etat: field("etat")
    implicitHeight: section.item ? section.item.implicitHeight : 0
    readonly property real minimum_width: section.item ? section.item.minimum_width : 0

    function field(name) { return row && row[name] !== undefined ? row[name] : "" }

    Loader {
        id: section
        width: status_view.width
        sourceComponent: status_view.etat === "courbe" ? curve_section
                       : status_view.etat === "groupe" ? heading_section
                       : status_view.etat === "chiffres" ? figures_section
                       : check_section
    }
    Component {
        id: curve_section
        GuardianCurveRow { view: status_view }
    }
    Component {
        id: heading_section
        GuardianGroupHeading { view: status_view }
    }
    Component {
        id: figures_section
        GuardianFiguresRow { view: status_view }
    }
    Component {
        id: check_section
        GuardianCheckRow { view: status_view }
    }
}
