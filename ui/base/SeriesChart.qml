import QtQuick
import Pivomark

// The bar chart of a series of periods (the dashboard's 14 days, the
// statistics' 30): one column per row of `bars` {label, axis_label, ratio,
// value}, the ratio being the value over the axis maximum, grid lines with
// the `grid_labels` from the top line down to the baseline, a thinned row of
// period labels, a grey bar of the previous period beside each bar while
// `previous_ratios` has a value for it, and over the hovered bar a bubble
// with the value, the unit, the period and "avant : {}". While
// `placeholder` is set every bar stands dimmed at 30 % of the plot.
Item {
    id: chart
    property var bars: []
    property var previous_ratios: []
    property var previous_values: []
    property var grid_labels: []
    // The default unit reads the same in every language.
    property string unit: "visites"
    property bool placeholder: false
    property int hovered_index: -1
    // The hovered bar's column, which holds the chart's one bubble while
    // it stands; it lets go of a column that goes.
    property Item hovered_column: null
    // The grey of the previous period's bars (a legend shows it too).
    readonly property color previous_color: Theme.dark_mode ? "#9964748B" : "#CBD5E1"

    // The bars' indigo, brighter on the hovered bar; every bar draws one
    // of these two.
    readonly property Gradient bar_gradient: Gradient {
        GradientStop { position: 0; color: Theme.dark_mode ? "#CC6366F1" : "#818CF8" }
        GradientStop { position: 1; color: Theme.dark_mode ? "#884F46E5" : "#6366F1" }
    }
    readonly property Gradient hovered_gradient: Gradient {
        GradientStop { position: 0; color: "#6366F1" }
        GradientStop { position: 1; color: Theme.primary }
    }

    readonly property real plot_width: width - 34
    readonly property real plot_height: height - 38
    readonly property int bar_count: columns.count

    // The width of either bar in a column of that width.
    function bar_width(column_width) { return Math.min(column_width * 0.58, 34) }
    function bar_height(ratio) {
        return placeholder ? plot_height * 0.3 : Math.max(plot_height * (isFinite(ratio) ? ratio : 0), 3)
    }
    // The period labels shown: every `label_step`-th column from
    // `first_label`, a long series counted back from its last column; all
    // three worked out at once, so that the labels are made once for a new
    // number of columns.
    readonly property var label_plan: {
        const n = bar_count
        const step = n >= 17 ? (width > 700 ? 3 : 5) : (width > 560 ? 1 : 2)
        const first = n >= 17 ? (n - 1) % step : 0
        return { step: step, first: first, count: n > first ? Math.floor((n - 1 - first) / step) + 1 : 0 }
    }
    readonly property int label_step: label_plan.step
    readonly property int first_label: label_plan.first
    readonly property int label_count: label_plan.count
    // A row's period label, from a list model or a plain array.
    function axis_text(i) {
        const row = bars.get ? bars.get(i) : bars[i]
        return row ? row.axis_label : ""
    }
    function list_value(list, i) { return list && i < list.length ? list[i] : undefined }
    function bubble_text(value, label, i) {
        let text = Math.round(value).toString() + " " + unit + " · " + label
        if (previous_values && i < previous_values.length) {
            const before = Number(list_value(previous_values, i))
            text += " · " + Tr.t("avant : {}").replace("{}", isFinite(before) ? Math.round(before).toString() : "0")
        }
        return text
    }

    implicitWidth: 600
    implicitHeight: 200

    Repeater {
        objectName: "grid_lines"
        model: chart.grid_labels
        Item {
            objectName: "grid_line"
            required property int index
            required property var modelData
            readonly property int line_count: chart.grid_labels.length
            readonly property bool is_baseline: index === line_count - 1
            x: 0
            y: line_count < 2 ? 7.5 : 8 + chart.plot_height * index / (line_count - 1) - 0.5
            width: chart.width
            height: 1
            Rectangle {
                objectName: "grid_rule"
                x: 34
                width: chart.width - 34
                height: 1
                color: parent.is_baseline ? Theme.border_strong : Theme.border
            }
            TextLabel {
                objectName: "grid_label"
                y: -7
                width: 26
                text: modelData
                px: 10.5
                color: Theme.text_tertiary
                horizontalAlignment: Text.AlignRight
            }
        }
    }

    Row {
        id: plot
        objectName: "plot_area"
        x: 34
        y: 8
        width: chart.plot_width
        height: chart.plot_height

        Repeater {
            id: columns
            model: chart.bars

            Item {
                id: column
                objectName: "chart_column"
                required property int index
                required property var model
                // A list model's row, or an object of a plain array.
                readonly property var row: model.modelData !== undefined ? model.modelData : model
                readonly property real ratio: row.ratio
                readonly property bool hovered: chart.hovered_index === index
                readonly property real bar_w: chart.bar_width(width)
                readonly property var previous_ratio: chart.list_value(chart.previous_ratios, index)
                readonly property real bar_top: bar.y
                width: columns.count > 0 ? plot.width / columns.count : 0
                height: plot.height
                onHoveredChanged: {
                    if (hovered) chart.hovered_column = column
                    else if (chart.hovered_column === column) chart.hovered_column = null
                }
                Component.onCompleted: if (hovered) chart.hovered_column = column

                Loader {
                    objectName: "second_bar"
                    active: !chart.placeholder && column.previous_ratio !== undefined
                    visible: active
                    sourceComponent: Rectangle {
                        readonly property real r: Number(column.previous_ratio)
                        x: (column.width - column.bar_w) / 2 - 0.42 * column.bar_w
                        y: chart.plot_height - height
                        width: column.bar_w
                        // A previous period without visits leaves no stub.
                        height: isFinite(r) && r > 0 ? Math.max(chart.plot_height * r, 3) : 0
                        radius: 6
                        color: chart.previous_color
                        Behavior on height { NumberAnimation { duration: 450; easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }
                    }
                }
                Rectangle {
                    id: bar
                    objectName: "main_bar"
                    x: (column.width - column.bar_w) / 2
                    y: chart.plot_height - height
                    width: column.bar_w
                    height: chart.bar_height(column.ratio)
                    radius: 6
                    opacity: chart.placeholder ? 0.25 : chart.hovered_index < 0 || column.hovered ? 1 : 0.55
                    gradient: column.hovered ? chart.hovered_gradient : chart.bar_gradient
                    Behavior on height { NumberAnimation { duration: 450; easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }
                    Behavior on opacity { NumberAnimation { duration: 120 } }
                }
            }
        }
    }

    // The period labels under their columns, 44 px wide and centred; only
    // the labels shown are made.
    Repeater {
        objectName: "axis_labels"
        model: chart.label_count
        TextLabel {
            required property int index
            readonly property int column_index: chart.first_label + index * chart.label_step
            readonly property real column_width: chart.bar_count > 0 ? chart.plot_width / chart.bar_count : 0
            objectName: "axis_label"
            x: plot.x + (column_index + 0.5) * column_width - 22
            y: plot.y + chart.plot_height + 8
            width: 44
            // A changed row changes the list's revision.
            text: (chart.bars.revision, chart.axis_text(column_index))
            px: 10
            color: chart.hovered_index === column_index ? Theme.text_primary : Theme.text_tertiary
            horizontalAlignment: Text.AlignHCenter
            Accessible.name: text
        }
    }

    // Hovering: the column under the pointer, across the plot's height.
    MouseArea {
        objectName: "plot_touch"
        x: plot.x
        y: plot.y
        width: plot.width
        height: chart.plot_height
        hoverEnabled: true
        function follow(x) {
            const n = columns.count
            chart.hovered_index = containsMouse && n > 0 && x >= 0 && x < width ? Math.floor(x * n / width) : -1
        }
        onContainsMouseChanged: follow(mouseX)
        onPositionChanged: (mouse) => follow(mouse.x)
    }

    // The bubble over the hovered bar, placed in that bar's column.
    Loader {
        objectName: "hover_bubble"
        parent: chart.hovered_column ? chart.hovered_column : chart
        active: chart.hovered_column !== null
        visible: active
        z: 2
        sourceComponent: Rectangle {
            id: bubble
            readonly property Item column: chart.hovered_column
            // The column's row, none once its model row is gone.
            readonly property var row: column ? column.row : null
            readonly property real text_measured_width: Math.ceil(bubble_text.implicitWidth)
            readonly property real w: Math.max(text_measured_width + 20, 64)
            x: ((column ? column.width : 0) - w) * 0.5
            y: (column ? column.bar_top : 0) - 40
            width: w
            height: 32
            radius: 8
            color: Theme.dark_mode ? "#F1F5F9" : Theme.text_primary
            TextLabel {
                id: bubble_text
                objectName: "bubble_text"
                x: (bubble.w - width) * 0.5
                y: (32 - height) * 0.5
                px: 11
                font.weight: Font.DemiBold
                color: Theme.dark_mode ? "#0F172A" : Theme.white
                text: bubble.row ? chart.bubble_text(bubble.row.value, bubble.row.label, bubble.column.index) : ""
            }
        }
    }
}
