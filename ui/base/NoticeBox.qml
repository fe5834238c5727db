import QtQuick
import Pivomark

// The tinted message block of the login screen: a StatusNotice whose text is
// `message`.
StatusNotice {
    property string message: ""
    text: message
}
