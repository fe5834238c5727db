import QtQuick
import QtQuick.Layouts
import Pivomark

// A site whose monitoring stopped, with its "Réactiver la surveillance"
// button. While any re-activation runs every button is dimmed and deaf; the
// one of the site being re-activated shows a spinner.
RowLayout {
    id: reac
    property var row: ({})  // {site, site_ref}
    readonly property string site_ref: row && row.site_ref !== undefined ? row.site_ref : ""
    readonly property bool idle: UiState.guardian_reactivating_site === ""
    readonly property bool busy: UiState.guardian_reactivating_site === site_ref
    readonly property bool hot: touch.containsMouse && idle && !busy
    readonly property string label: Tr.t("Réactiver la surveillance")
    // "…" alone for the site, then the whole button.
    readonly property real minimum_width: site_text.Layout.minimumWidth + spacing + button.Layout.preferredWidth
    signal activate()
    spacing: 8
    onActivate: UiState.reactivate_guardian_site(site_ref)

    TextLabel {
        id: site_text
        objectName: "reactivation_site"
        Layout.fillWidth: true
        // Down to "…" alone before the button gives way.
        Layout.minimumWidth: Math.ceil(site_ellipsis.advanceWidth)
        Layout.preferredHeight: 32
        px: 12
        font.weight: Font.DemiBold
        text: reac.row && reac.row.site !== undefined ? reac.row.site : ""
        elide: Text.ElideRight
        TextMetrics { id: site_ellipsis; text: "…"; font: site_text.font }
        horizontalAlignment: Theme.align_start
        verticalAlignment: Text.AlignVCenter
    }
    Item {
        id: button
        objectName: "reactivation_button"
        Layout.preferredWidth: button_row.implicitWidth + 24
        Layout.preferredHeight: 32
        opacity: reac.idle ? 1.0 : 0.5
        Rectangle {
            objectName: "reactivation_button_background"
            anchors.fill: parent
            radius: 9
            color: reac.hot ? Theme.primary_soft_hover : Theme.primary_soft
            Behavior on color { ColorAnimation { duration: 120 } }
        }
        RowLayout {
            id: button_row
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 8
            Loader {
                objectName: "reactivation_spinner"
                active: reac.busy
                visible: active
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                sourceComponent: LoadingSpinner {
                    width: 14
                    height: 14
                    color: Theme.primary_text
                }
            }
            Loader {
                objectName: "reactivation_label_slot"
                active: reac.label !== ""
                visible: active
                Layout.preferredWidth: item ? Math.ceil(item.implicitWidth) : 0
                Layout.preferredHeight: 32
                sourceComponent: TextLabel {
                    objectName: "reactivation_label"
                    height: 32
                    px: 12
                    font.weight: Font.DemiBold
                    color: Theme.primary_text
                    text: reac.label
                    horizontalAlignment: Theme.align_start
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        MouseArea {
            id: touch
            objectName: "reactivation_touch"
            anchors.fill: parent
            hoverEnabled: true
            enabled: reac.idle && !reac.busy
            cursorShape: reac.idle ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: reac.activate()
        }
    }
}
