import QtQuick
import Pivomark

// The column chart of a daily series (the dashboard's visits, the
// statistics' 30 days): one column per value across the plot area, which
// leaves 34 px on the left for the scale and 22 px below for the labels.
// A column shows its main bar, a second bar for `second_series` while
// `second_shown` is set, and a bubble with its value while it is hovered.
Item {
    id: chart
    property var series: []         // numbers, one per column
    property var second_series: []  // numbers of the compared period, same order
    property var labels: []         // optional texts under the columns
    property string unit: Tr.t("visites")
    property int hovered_index: -1  // -1: no column hovered
    property bool second_shown: false
    property color bar_color: Theme.primary
    property color second_color: Theme.border_strong

    readonly property real plot_height: height - 22 - 8 - 8
    readonly property real plot_width: width - 34
    readonly property real top_value: Math.max(1, max_of(series), second_shown ? max_of(second_series) : 0)

    function max_of(values) {
        var top = 0
        for (var i = 0; i < (values ? values.length : 0); ++i)
            if (isFinite(values[i]) && values[i] > top) top = values[i]
        return top
    }
    // The width of either bar in a column of that width.
    function bar_width(column_width) { return Math.min(column_width * 0.58, 34) }
    function bar_height(value) {
        return isFinite(value) && value > 0 ? plot.height * Math.min(1, value / top_value) : 0
    }

    implicitWidth: 600
    implicitHeight: 200

    TextLabel {
        objectName: "chart_top_value"
        width: 30
        y: 8 - height / 2
        px: Theme.type_xs
        color: Theme.text_tertiary
        horizontalAlignment: Text.AlignRight
        text: Math.round(chart.top_value).toString()
    }

    Item {
        id: plot
        objectName: "plot_area"
        x: 34
        y: 8
        width: chart.plot_width
        height: chart.plot_height

        Rectangle {
            width: parent.width
            height: 1
            y: parent.height
            color: Theme.border
        }

        Row {
            id: bars
            objectName: "chart_columns"
            anchors.fill: parent
            spacing: 0

            Repeater {
                id: columns
                model: chart.series

                Item {
                    id: column
                    objectName: "chart_column"
                    readonly property int column_index: index
                    readonly property real value: modelData
                    readonly property real second_value: chart.second_series && index < chart.second_series.length
                                                         ? chart.second_series[index] : 0
                    readonly property bool hovered: chart.hovered_index === index
                    readonly property real main_top: plot.height - chart.bar_height(value)
                    width: columns.count > 0 ? bars.width / columns.count : 0
                    height: bars.height

                    Loader {
                        objectName: "second_bar"
                        active: chart.second_shown
                        visible: active
                        sourceComponent: Rectangle {
                            readonly property real w: chart.bar_width(column.width)
                            x: (column.width - w) * 0.5 - 0.42 * w
                            y: plot.height - height
                            width: w
                            height: chart.bar_height(column.second_value)
                            radius: Math.min(4, w / 2)
                            color: chart.second_color
                        }
                    }

                    Rectangle {
                        objectName: "main_bar"
                        readonly property real w: chart.bar_width(column.width)
                        x: (column.width - w) * 0.5
                        y: column.main_top
                        width: w
                        height: plot.height - column.main_top
                        radius: Math.min(4, w / 2)
                        color: chart.bar_color
                        opacity: chart.hovered_index < 0 || column.hovered ? 1 : 0.55
                    }

                    TextLabel {
                        objectName: "column_label"
                        visible: chart.labels && index < chart.labels.length
                        width: column.width
                        y: plot.height + 6
                        px: Theme.type_xs
                        color: Theme.text_tertiary
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: visible ? chart.labels[index] : ""
                    }

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: chart.hovered_index = column.column_index
                        onExited: if (chart.hovered_index === column.column_index) chart.hovered_index = -1
                    }

                    Loader {
                        objectName: "hover_bubble"
                        active: column.hovered
                        visible: active
                        z: 2
                        sourceComponent: Rectangle {
                            id: bubble
                            readonly property real text_measured_width: Math.ceil(bubble_text.implicitWidth)
                            readonly property real w: Math.max(text_measured_width + 20, 64)
                            x: (column.width - w) * 0.5
                            y: column.main_top - 40
                            width: w
                            height: 32
                            radius: Theme.radius_sm
                            color: Theme.text_primary

                            TextLabel {
                                id: bubble_text
                                objectName: "bubble_text"
                                x: (bubble.w - width) * 0.5
                                y: (32 - height) * 0.5
                                px: Theme.type_sm
                                font.weight: Font.DemiBold
                                color: Theme.surface
                                text: Math.round(column.value) + " " + chart.unit
                            }
                        }
                    }
                }
            }
        }
    }
}
