import QtQuick
import Pivomark

// The keyword count under a keyword list: a status line (too few, valid,
// beyond the plan's limit), the count over the maximum, and a thin bar
// filled by the count relative to the maximum. It shows the three numbers it
// is given and counts nothing itself. The status takes the line's start and
// the count its end in every language; only the texts' alignment follows
// the reading direction. An 8 px gap keeps the two apart, since in Hebrew the
// right-aligned status ends where the count begins.
Item {
    id: checker
    property int count: 0
    property int min: 0
    property int max: 0

    readonly property bool too_few: count < min
    readonly property bool too_many: !too_few && count > max
    readonly property string status: too_few
        ? Tr.plural(min - count, "Encore {} mot-clé minimum", "Encore {} mots-clés minimum")
        : too_many ? Tr.t("Limite de votre pack dépassée") : Tr.t("Parfait, votre liste est valide")
    readonly property color status_color: too_few ? Theme.text_tertiary : too_many ? Theme.danger_text : Theme.success_text
    readonly property color bar_color: count > max ? Theme.danger : count >= min ? Theme.success : Theme.primary
    readonly property real ratio: max > 0 ? count / max : 0

    readonly property real gap: 8

    // Never narrower than both texts whole on their line: the embedder
    // counts this width in its own smallest width.
    implicitWidth: status_text.implicitWidth + gap + count_text.implicitWidth
    implicitHeight: Math.max(status_text.implicitHeight, count_text.implicitHeight) + 12

    TextLabel {
        id: status_text
        objectName: "keyword_status"
        // The rest of the line, never less than the whole status.
        width: Math.max(implicitWidth, checker.width - checker.gap - count_text.width)
        px: 12
        font.weight: Font.DemiBold
        color: checker.status_color
        horizontalAlignment: Theme.align_start
        text: checker.status
    }
    TextLabel {
        id: count_text
        objectName: "keyword_count"
        x: Math.max(checker.width - width, status_text.width + checker.gap)
        px: 12
        font.weight: Font.Bold
        color: checker.count > checker.max ? Theme.danger_text : Theme.text_secondary
        horizontalAlignment: Theme.align_start
        text: checker.count + " / " + checker.max + Tr.t(" mots-clés")
    }
    ProgressBar {
        objectName: "keyword_bar"
        y: checker.height - 6
        width: checker.width
        height: 6
        value: checker.ratio
        fill_color: checker.bar_color
    }
}
