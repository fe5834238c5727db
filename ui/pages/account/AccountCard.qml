import QtQuick
import Pivomark

// The status message of the account screens (a failed load, a saved or
// refused form): a 16 px icon 10 px in, the message in 12.5 px 8 px after it.
StatusNotice {
    padding: 10
    icon_size: 16
    gap: 8
    text_px: 12.5
}
