import QtQuick
import QtQuick.Layouts
import Pivomark

// One page-speed measure on one line over its gauge: the measure's short
// name in bold, a word on what it measures, its explanation behind a help
// mark, then at the far end the change against the previous period and the
// value with its rating ("bon", "moyen" or "lent") in the rating's colour.
// The gauge fills `fill_ratio` of the width in that colour, never less than
// 3 % of it. Where the line is short, only the word on what it measures
// gives way: it goes on to a second line, down to its "…"; the other texts
// keep their whole width.
Item {
    id: row
    property string metric_name: ""
    property string description: ""
    property string help_text: ""
    property string value_text: ""
    property int rating: 0
    property real fill_ratio: 0
    property var trend: ({ kind: "", text: "", up: false })
    readonly property string rating_word: rating === 0 ? Tr.t("bon") : rating === 1 ? Tr.t("moyen") : Tr.t("lent")
    readonly property color rating_color: rating === 0 ? "#16A34A" : rating === 1 ? Theme.warning : "#DC2626"
    readonly property real fill_width: width * Math.max(0.03, Math.min(1, fill_ratio))

    // The narrowest the line can be: every part at its own width, 6 px
    // apart (the free space counts as a part of no width).
    readonly property real minimum_width: {
        const parts = [Math.ceil(name_text.implicitWidth), description_text.Layout.minimumWidth, 0,
                       Math.ceil(value_label.implicitWidth)]
        if (help.active) parts.push(16)
        if (trend_part.active) parts.push(Math.ceil(trend_part.implicitWidth))
        return parts.reduce((sum, w) => sum + w, 0) + 6 * (parts.length - 1)
    }

    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight + 4 + 8

    RowLayout {
        id: line
        width: row.width
        spacing: 6

        TextLabel {
            id: name_text
            objectName: "metric_name"
            Layout.fillHeight: true
            text: row.metric_name
            px: 12.5
            font.weight: Font.Bold
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: description_text
            objectName: "metric_description"
            Layout.alignment: Qt.AlignVCenter
            // It may give way, never grow past its whole width; given less,
            // it takes a second line.
            Layout.fillWidth: true
            Layout.preferredHeight: (width + 0.5 < Layout.preferredWidth ? 2 : 1) * Math.ceil(name_text.implicitHeight)
            Layout.minimumWidth: Math.min(Math.ceil(description_metrics.advanceWidth), Math.ceil(ellipsis.advanceWidth))
            Layout.preferredWidth: Math.ceil(description_metrics.advanceWidth)
            Layout.maximumWidth: Math.ceil(description_metrics.advanceWidth)
            text: row.description
            px: 12.5
            color: Theme.text_secondary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
        Loader {
            id: help
            objectName: "metric_help"
            active: row.help_text !== ""
            visible: active
            Layout.minimumWidth: 16
            Layout.maximumWidth: 16
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            Layout.alignment: Qt.AlignVCenter
            sourceComponent: HelpTip {
                inset: 0.5
                text: row.help_text
                open_leftward: false
            }
        }
        TextMetrics { id: description_metrics; text: row.description; font: description_text.font }
        TextMetrics { id: ellipsis; text: "…"; font: description_text.font }
        Item {
            Layout.fillWidth: true
        }
        Loader {
            id: trend_part
            objectName: "metric_trend"
            active: row.trend.text !== ""
            visible: active
            Layout.alignment: Qt.AlignVCenter
            sourceComponent: TrendBadge {
                rating: row.trend.kind
                text: row.trend.text
                up: row.trend.up
            }
        }
        TextLabel {
            id: value_label
            objectName: "metric_value"
            Layout.fillHeight: true
            text: row.value_text + " \u00b7 " + row.rating_word
            px: 12.5
            font.weight: Font.Bold
            color: row.rating_color
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
    }
    Rectangle {
        objectName: "metric_track"
        y: line.height + 4
        width: row.width
        height: 8
        radius: 4
        color: Theme.dark_mode ? "#1AFFFFFF" : "#EEF0F4"

        Rectangle {
            objectName: "metric_fill"
            width: row.fill_width
            height: 8
            radius: 4
            color: row.rating_color
        }
    }
}
