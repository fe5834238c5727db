import QtQuick
import Pivomark

// Shown in place of the site form while the new site is prepared: a
// miniature browser window on the typed address whose page shimmers while
// its screenshot is made, the title, the status line the preparation steps
// advance, and a word on how long it can take. Screen readers meet the
// three texts and the screenshot's waiting line; the rest of the window is
// drawing.
Item {
    id: panel
    implicitHeight: 420
    // The narrowest the panel can be: the title and the status line each on
    // its one line, the note down to its longest word. A narrower panel
    // keeps the miniature window 300 px wide from its left edge.
    readonly property real min_width: Math.max(Math.ceil(title.implicitWidth), Math.ceil(status.implicitWidth),
                                               Math.ceil(TextWidths.one_line(Graphemes.longest_unbreakable(note.text), note.font).width))

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: panel.width
        spacing: 12

        Item {
            width: panel.width
            height: 186
            Item {
                id: browser
                objectName: "browser_window"
                x: Math.max(0, panel.width - 300) / 2
                width: 300
                height: 186
                Shadow { target: window_frame; radius: 12; offset_y: 2; blur: 10; color: "#180F172A" }
                Rectangle {
                    id: window_frame
                    anchors.fill: parent
                    radius: 12
                    color: Theme.surface_raised
                }
                // The typed address in the bar's pill is drawing too.
                SiteBrowserBar {
                    objectName: "browser_bar"
                    width: 300
                    height: 20.46
                    address: UiState.new_site_url
                    address_read: false
                }
                Rectangle {
                    objectName: "browser_page"
                    y: 20.46
                    width: 300
                    height: 165.54
                    color: Theme.surface_subtle
                    clip: true
                    Rectangle {
                        width: 135
                        height: parent.height
                        x: (AnimationClock.elapsed_ms % 1400) / 1400 * 435 - 135
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "#00FFFFFF" }
                            GradientStop { position: 0.5; color: "#66FFFFFF" }
                            GradientStop { position: 1; color: "#00FFFFFF" }
                        }
                    }
                    CaptureBlock {
                        objectName: "screenshot_capture"
                        anchors.centerIn: parent
                        width: 300
                        message: Tr.t("Capture en cours de génération…")
                        message_color: Theme.text_tertiary
                        spinner_announced: false
                    }
                }
                // The bar, the page and its sweeping band end on the
                // window's rounded corners (the card's surface around them),
                // under the window's border.
                FrameCorners { radius: 12; color: Theme.surface_raised }
                Rectangle {
                    objectName: "browser_border"
                    anchors.fill: parent
                    radius: 12
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.border
                }
            }
        }
        TextLabel {
            id: title
            objectName: "preparation_title"
            width: panel.width
            px: Theme.type_lg
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("Préparation de votre référencement")
        }
        TextLabel {
            id: status
            objectName: "preparation_status"
            width: panel.width
            color: Theme.text_secondary
            horizontalAlignment: Text.AlignHCenter
            text: UiState.preparation_status
        }
        // Wrapped over the panel's width, it is stacked at its one-line
        // height: a second line runs into the room below the stack.
        TextLabel {
            id: note
            objectName: "preparation_note"
            width: panel.width
            height: TextWidths.one_line(text, font).height
            px: 12
            color: Theme.text_tertiary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Tr.t("Cela peut prendre jusqu'à une minute : nous vérifions votre site et réalisons sa capture d'écran.")
        }
    }
}
