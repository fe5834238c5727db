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

    // The width a flow of cards of these widths prefers, in model order: as
    // many cards and their 12 px gaps as make the arrangement about square
    // (the root of the summed squares of each card with its gap). 0 for none.
    function preferred_flow_width(widths) {
        if (widths.length === 0) return 0
        let squares = 0
        for (const w of widths) squares += (w + 12) * (w + 12)
        const target = Math.fround(Math.sqrt(squares))
        let preferred = widths[0]
        for (let i = 1; i < widths.length && preferred + 12 < target; ++i) preferred += widths[i] + 12
        return preferred
    }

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
        // The widest card at least; the width that makes the cards about
        // square at best.
        Layout.minimumWidth: cards.count > 0 ? section.card_width : 0
        Layout.preferredWidth: section.preferred_flow_width(Array(cards.count).fill(section.card_width))
        Repeater {
            id: cards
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
