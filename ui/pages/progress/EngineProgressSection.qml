import QtQuick
import QtQuick.Layouts
import Pivomark

// The running job engine by engine: the heading, then one card per engine
// in a wrapping flow, two a line, three when the width passes 1100 px.
Column {
    id: section
    property var engines: UiState.engine_progress
    readonly property int per_line: width > 1100 ? 3 : 2
    readonly property real card_width: (width - (per_line - 1) * 14) / per_line
    spacing: 12
    Layout.minimumWidth: heading.Layout.minimumWidth

    SectionHeading {
        id: heading
        objectName: "engines_heading"
        width: section.width
        title: Tr.t("Progression par moteur")
        subtitle: UiState.job_kind === "ping" ? Tr.t("Chaque URL est signalée à chaque moteur sélectionné")
                                              : Tr.t("Chaque mot-clé est soumis à chaque moteur sélectionné")
    }
    CardFlow {
        objectName: "engines_flow"
        width: section.width
        Repeater {
            model: section.engines
            EngineProgressCard {
                width: section.card_width
                key: model.key
                engine_state: model.state
                done: model.done
                total: model.total
            }
        }
    }
}
