import QtQuick
import Pivomark

// The tinted message block of the login screen: a StatusNotice whose text is
// `message`, as high as its wrapped text and the two paddings (the icon may
// reach into the bottom padding of a one-line notice).
StatusNotice {
    property string message: ""
    text: message
    implicitHeight: message_height + 2 * padding
}
