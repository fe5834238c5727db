import QtQuick
import QtQuick.Layouts
import Pivomark

// One line of the dashboard's activity feed: the site's screenshot (the
// rocket on its cloud while the store has none) covering the whole 64 × 44
// preview and cut by the frame's rounded, bordered edge, over a thin 2 px
// shadow edge, its domain over a dot (green for a "new" site) and the
// event's label, and the event's time at the end. The whole row opens the
// site's update form. The row asks for its texts on one line; at its least
// the thumbnail and the time stay whole and the two lines keep their "…".
Item {
    id: row
    property var item: ({ screenshot: "", has_screenshot: false, site_id: 0, domain: "", label: "", when: "", kind: "" })
    readonly property bool hovered: touch.containsMouse
    // The paddings (8 + 8), the 64 px thumbnail and two gaps of 12; the
    // event line is its 7 px dot and 6 px gap before the label.
    readonly property real fixed_width: 104 + Math.ceil(when_text.implicitWidth)
    implicitWidth: fixed_width + Math.ceil(Math.max(domain_text.implicitWidth, 13 + label_text.implicitWidth))
    Layout.minimumWidth: fixed_width + Math.ceil(Math.max(domain_dots.advanceWidth, 13 + label_dots.advanceWidth))
    height: 60
    TextMetrics { id: domain_dots; text: "…"; font: domain_text.font }
    TextMetrics { id: label_dots; text: "…"; font: label_text.font }

    Rectangle {
        id: activity_background
        objectName: "activity_row_background"
        anchors.fill: parent
        radius: 10
        color: row.hovered ? Theme.surface_muted : "transparent"
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 12
        Item {
            Layout.preferredWidth: 64
            Layout.minimumWidth: 64
            Layout.preferredHeight: 44
            Shadow {
                objectName: "activity_thumbnail_shadow"
                target: thumb
                radius: 8
                offset_y: 2
                blur: 0
                color: "#180F172A"
            }
            Rectangle {
                id: thumb
                objectName: "activity_thumbnail"
                anchors.fill: parent
                radius: 8
                color: Theme.surface_raised
                RoundedBox {
                    objectName: "activity_thumbnail_tint"
                    anchors.fill: parent
                    radius: 8
                    gradient: Theme.brand_gradient_soft
                }
                Loader {
                    objectName: "activity_screenshot"
                    active: row.item?.has_screenshot === true
                    visible: active
                    anchors.fill: parent
                    sourceComponent: Image {
                        width: 64
                        height: 44
                        fillMode: Image.PreserveAspectCrop
                        verticalAlignment: Image.AlignTop
                        smooth: true
                        // The row may outlive its data for a moment when the feed is replaced.
                        source: row.item ? "image://shot/" + encodeURIComponent(row.item.screenshot) + "?r=" + UiState.pictures_revision : ""
                    }
                }
                Loader {
                    objectName: "activity_logo"
                    active: row.item?.has_screenshot !== true
                    visible: active
                    x: 22.1
                    y: 12.1
                    sourceComponent: Image {
                        width: 19.8
                        height: 19.8
                        sourceSize: Qt.size(40, 40)
                        source: Icons.screenshot_placeholder
                    }
                }
                // The picture ends on the frame's curve: its corners take
                // what lies around the frame, and the frame's edge is drawn
                // over it.
                FrameCorners {
                    radius: 8
                    color: activity_background.color.a > 0 ? activity_background.color : Theme.surface_raised
                }
                Rectangle {
                    objectName: "activity_thumbnail_edge"
                    anchors.fill: parent
                    radius: 8
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.border
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 3
            TextLabel {
                id: domain_text
                objectName: "activity_domain"
                Layout.fillWidth: true
                text: row.item?.domain ?? ""
                px: 13.5
                font.weight: Font.DemiBold
                color: Theme.text_primary
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Rectangle {
                    objectName: "activity_dot"
                    Layout.preferredWidth: 7
                    Layout.preferredHeight: 7
                    Layout.alignment: Qt.AlignVCenter
                    radius: 4
                    color: row.item?.kind === "new" ? Theme.success : Theme.primary
                }
                TextLabel {
                    id: label_text
                    objectName: "activity_label"
                    Layout.fillWidth: true
                    text: row.item?.label ?? ""
                    px: 12
                    color: Theme.text_secondary
                    elide: Text.ElideRight
                    horizontalAlignment: Theme.align_start
                }
            }
        }
        TextLabel {
            id: when_text
            objectName: "activity_when"
            Layout.fillHeight: true
            Layout.minimumWidth: implicitWidth
            text: row.item?.when ?? ""
            px: 12
            color: Theme.text_tertiary
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
    }
    MouseArea {
        id: touch
        objectName: "activity_touch"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: if (row.item) UiState.open_site_update(row.item.site_id)
    }
}
