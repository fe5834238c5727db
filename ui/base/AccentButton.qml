import QtQuick
import Pivomark

// The filled indigo button with its soft indigo shadow: white icon and
// label, darker under the pointer and darker still while pressed, the
// shadow spreading from 8 to 14 px while hovered.
ContentButton {
    content_color: Theme.white
    face_color: Theme.primary
    hover_color: Theme.primary_deep
    pressed_color: Theme.primary_deeper
    shadow_color: "#404F46E5"
}
