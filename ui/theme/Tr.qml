pragma Singleton
import QtQuick
import PivomarkState

// UI messages: the French text is the key; the current catalogue language
// (UiState.ui_lang) picks the translation, French when the cell is empty.
// Reading ui_lang here makes every binding that calls t() follow a switch.
QtObject {
    // Fills the "{}" of text, left to right, with values; a value is put in
    // as it is (a "{}" or "$&" inside it stays text), a "{}" without a value
    // stays in place.
    function fill(text, values) {
        var parts = text.split("{}")
        var s = parts[0]
        for (var i = 1; i < parts.length; ++i)
            s += (i - 1 < values.length ? String(values[i - 1]) : "{}") + parts[i]
        return s
    }
    // A text from outside (the service's, an e-mail's, the update's) put
    // into a sentence: without bidirectional controls and between U+2068
    // and U+2069, so that it keeps its own direction and leaves the
    // sentence's order alone.
    function isolated(text) {
        return "\u2068" + String(text).replace(/[\u202A-\u202E\u2066-\u2069]/g, "") + "\u2069"
    }
    // A row of cells joined by `separator`, for a right-to-left line: it
    // reads from the right whatever its first cell is written in, and each
    // cell keeps its own direction, so that the cells keep their order.
    function right_to_left_cells(text, separator) {
        return "\u200F" + String(text).split(separator).map(cell => "\u2068" + cell + "\u2069").join(separator)
    }
    // A text without values is the message itself: filling nothing leaves
    // every "{}" in place.
    function t(key) {
        const text = UiTexts.text(key, UiState.ui_lang)
        return arguments.length < 2 ? text : fill(text, Array.prototype.slice.call(arguments, 1))
    }
    // The singular form only for exactly 1 (0 takes the plural); n fills the
    // first "{}", the arguments after the two forms fill the next ones.
    function plural(n, one, other) {
        var values = [n].concat(Array.prototype.slice.call(arguments, 3))
        return fill(UiTexts.text(Number(n) === 1 ? one : other, UiState.ui_lang), values)
    }
}
