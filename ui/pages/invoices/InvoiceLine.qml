import QtQuick
import QtQuick.Layouts
import Pivomark

// One invoice of an open month, 58 px high: the file tile, the name over
// its date, the "Enregistrée" badge once the PDF is saved, and the button
// that downloads it, shows the download running or opens the saved file.
Rectangle {
    id: line
    objectName: "invoice_line"
    property var invoice: ({})
    property bool is_last: false

    readonly property bool downloading: invoice.downloading === true
    readonly property bool saved: invoice.saved === true
    readonly property bool action_hovered: button_touch.containsMouse && !downloading
    readonly property string action_label: downloading ? Tr.t("Téléchargement…")
                                         : saved ? Tr.t("Ouvrir") : Tr.t("Télécharger")
    readonly property string action_icon: saved ? Icons.file_text : Icons.download

    implicitHeight: 58
    height: 58
    color: hover.hovered ? Theme.surface_subtle : Theme.surface_raised

    // Anywhere over the line, its button included.
    HoverHandler { id: hover }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 40
        anchors.rightMargin: 14
        spacing: 12
        LayoutMirroring.enabled: false

        Rectangle {
            objectName: "invoice_tile"
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            radius: 9
            color: Theme.primary_soft
            Icon {
                x: 8.5
                y: 8.5
                width: 17
                height: 17
                source: Icons.file_text
                color: Theme.primary_text
            }
        }
        // Narrowed as far as the elision mark, so that a long name shortens
        // rather than pushing the badge and the button out. The date line is
        // never shortened.
        ColumnLayout {
            objectName: "invoice_texts"
            Layout.fillWidth: true
            Layout.minimumWidth: ellipsis.advanceWidth
            spacing: 2
            TextMetrics { id: ellipsis; text: "…"; font: name_label.font }
            TextLabel {
                id: name_label
                objectName: "invoice_name"
                Layout.fillWidth: true
                text: line.invoice.name || ""
                px: 13.5
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                objectName: "invoice_date"
                Layout.fillWidth: true
                text: Tr.t("Date : {}", line.invoice.date || "")
                px: 12
                color: Theme.text_secondary
                horizontalAlignment: Theme.align_start
            }
        }
        Loader {
            objectName: "invoice_saved_badge"
            active: line.saved
            visible: active
            Layout.preferredWidth: item ? item.implicitWidth : 0
            Layout.minimumWidth: item ? Math.min(item.implicitWidth, 60) : 0
            Layout.preferredHeight: 24
            sourceComponent: Badge {
                kind: "success"
                show_icon: true
                icon: Icons.check
                text: Tr.t("Enregistrée")
            }
        }
        Rectangle {
            id: button_face
            objectName: "invoice_button"
            Layout.preferredWidth: button_row.implicitWidth + 24
            Layout.preferredHeight: 32
            radius: 9
            border.width: 1
            border.color: Theme.border_strong
            color: line.action_hovered ? Theme.surface_muted : Theme.surface_raised
            Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
            Row {
                id: button_row
                objectName: "invoice_button_content"
                anchors.centerIn: parent
                spacing: 8
                Loader {
                    objectName: "invoice_spinner"
                    active: line.downloading
                    visible: active
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: LoadingSpinner { width: 14; height: 14; color: Theme.text_primary }
                }
                Loader {
                    objectName: "invoice_button_icon"
                    active: !line.downloading
                    visible: active
                    anchors.verticalCenter: parent.verticalCenter
                    // Its 15 px stand 8.5 px below the face's top, not on a whole pixel.
                    anchors.alignWhenCentered: false
                    sourceComponent: Icon {
                        width: 15
                        height: 15
                        source: line.action_icon
                        color: Theme.text_primary
                    }
                }
                TextLabel {
                    objectName: "invoice_button_label"
                    height: 32
                    text: line.action_label
                    px: 12.5
                    font.weight: Font.DemiBold
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Theme.align_start
                }
            }
            MouseArea {
                id: button_touch
                anchors.fill: parent
                enabled: !line.downloading
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: UiState.download_invoice(line.invoice.id)
            }
        }
    }
    Loader {
        active: !line.is_last
        visible: active
        y: 57
        width: line.width
        sourceComponent: Divider {}
    }
}
