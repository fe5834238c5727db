import QtQuick
import QtQuick.Layouts
import Pivomark

// The 52 px red-tinted bar of a page whose data did not load: the warning
// icon, the error on one line (elided) and "Réessayer", which raises
// `retry_clicked`. With `wraps` the bar grows with the error wrapped over
// its lines, the button (and the icon, left out unless `wrapped_icon`)
// staying at the top: 14 px around the content, a one-line error giving
// 60 px. A wrapped error stands at the top of its row, or where
// `wrapped_alignment` puts it.
Rectangle {
    id: banner
    property string message: ""
    property string retry_label: Tr.t("Réessayer")
    property bool wraps: false
    property bool wrapped_icon: false
    // Where the wrapped error stands in a row the button makes taller.
    property int wrapped_alignment: Text.AlignTop
    // False gives the button the new theme's face at once on a theme
    // switch; the pointer's changes fade either way.
    property bool theme_fades: true
    // The button asks for its label's width rounded up to a whole pixel.
    property bool whole_pixel_button: false
    signal retry_clicked()
    implicitHeight: wraps ? Math.max(error_message.implicitHeight, 32) + 28 : 52
    // The least width of the bar: the one-line bar's icon, "…" for the
    // error and the whole button, with the paddings and the two gaps; the
    // wrapped bar's paddings, the icon and its gap when shown, the error's
    // longest word, the gap and the whole button. Only the one-line bar
    // holds it as its own layout minimum: a page that scrolls sideways reads
    // the wrapped one.
    readonly property real minimum_width: wraps
        ? 28 + (wrapped_icon ? 28 : 0) + Math.ceil(longest_word.advanceWidth) + 10 + Math.ceil(retry.implicitWidth)
        : 18 + Math.ceil(ellipsis.advanceWidth) + retry.implicitWidth + 46
    Layout.minimumWidth: wraps ? 0 : minimum_width
    // The width the bar would like: the error on one line beside the icon
    // (when shown) and the whole button, with the paddings and the gaps.
    readonly property real preferred_width: content_row.implicitWidth + content_row.anchors.leftMargin
                                            + content_row.anchors.rightMargin
    TextMetrics { id: ellipsis; font: error_message.font; text: "…" }
    TextMetrics { id: longest_word; font: error_message.font; text: Graphemes.longest_unbreakable(banner.message) }
    radius: 12
    color: Theme.danger_soft

    RowLayout {
        id: content_row
        anchors.fill: parent
        anchors.leftMargin: banner.wraps ? 14 : 16
        anchors.rightMargin: banner.wraps ? 14 : 10
        anchors.topMargin: banner.wraps ? 14 : 0
        anchors.bottomMargin: banner.wraps ? 14 : 0
        spacing: 10
        Icon {
            visible: !banner.wraps || banner.wrapped_icon
            objectName: "error_icon"
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            Layout.alignment: banner.wraps ? Qt.AlignTop : Qt.AlignVCenter
            source: Icons.triangle_alert
            color: Theme.danger_text
        }
        TextLabel {
            id: error_message
            objectName: "error_message"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: banner.message
            px: 13
            color: Theme.danger_text
            elide: banner.wraps ? Text.ElideNone : Text.ElideRight
            wrapMode: banner.wraps ? Text.WordWrap : Text.NoWrap
            verticalAlignment: banner.wraps ? banner.wrapped_alignment : Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
        ContentButton {
            id: retry
            objectName: "error_retry"
            // The error gives way (it elides), never the button.
            Layout.preferredWidth: implicitWidth
            Layout.minimumWidth: implicitWidth
            Layout.preferredHeight: 32
            Layout.alignment: banner.wraps ? Qt.AlignTop : Qt.AlignVCenter
            height: 32
            text: banner.retry_label
            padding: 12
            label_px: Theme.type_sm
            radius: 9
            theme_fades: banner.theme_fades
            whole_pixel_label: banner.whole_pixel_button
            face_color: Theme.surface_raised
            hover_color: Theme.surface_muted
            border_width: 1
            onClicked: banner.retry_clicked()
        }
    }
}
