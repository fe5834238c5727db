import QtQuick
import Pivomark

// The hint of the empty page-address field, on one line, elided when the
// field is narrower.
TextLabel {
    objectName: "seo_page_placeholder"
    text: Tr.t("Auditer une page précise (ex : https://www.exemple.fr/contact)")
    px: 13
    color: Theme.text_tertiary
    elide: Text.ElideRight
    horizontalAlignment: Theme.align_start
    verticalAlignment: Text.AlignVCenter
}
