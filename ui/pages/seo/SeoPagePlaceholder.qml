import QtQuick
import Pivomark

// The hint of the empty page-address field: on one line, or on two when the
// field is narrower (the 40 px field holds two), elided only after the
// second; a hint cut so shows whole in a tooltip under the pointer.
TextLabel {
    id: hint
    objectName: "seo_page_placeholder"
    text: Tr.t("Auditer une page précise (ex : https://www.exemple.fr/contact)")
    px: 13
    color: Theme.text_tertiary
    wrapMode: Text.Wrap
    maximumLineCount: 2
    elide: Text.ElideRight
    horizontalAlignment: Theme.align_start
    verticalAlignment: Text.AlignVCenter
    Loader {
        objectName: "seo_page_hint_tooltip"
        anchors.fill: parent
        active: hint.truncated
        sourceComponent: TooltipArea { text: hint.text }
    }
}
